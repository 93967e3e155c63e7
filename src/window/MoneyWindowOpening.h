#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/FileDialogs.h"
#include "engine/MultiTypes.h"
#include "engine/SingleRecord.h"
#include "official/VoteRecord.h"
#include "payout/MoneyListModel.h"
#include "window/ViewGeometry.h"

namespace brenvik {

struct Settings;

// Where the payout window opens and how wide its columns are, from the settings.
struct MoneyWindowPlacement {
    bool applied = false;                             // a stored position was found
    double left = 0, top = 0, width = 0, height = 0;  // twips
    std::array<int32_t, MoneyListModel::ColumnCount> widths{};
    bool widthsApplied = false;  // stored column widths were found
    // How many columns the stored widths cover: settings written before the value columns
    // hold 24.
    int32_t widthsStored = 0;
};

// What the payout window is opened with.
struct MoneyShowArguments {
    std::vector<int32_t> singles;  // selection numbers, in list order
    MoneyListModel::ResultFilter filter{};
};

// The payout window's decisions that need no window: whether and with what it opens, its
// caption and status texts, where a stored placement puts it, and what its save dialog asks.
class MoneyWindowOpening {
  public:
    // 推定配当 after the multi has been converted: nullopt after the information box when there
    // is no vote status; otherwise the singles (the three reference singles when there are
    // none) and the filter of the result marks.
    static std::optional<MoneyShowArguments> Prepare(const VoteRecord& vote,
                                                     const std::vector<SingleRecord>& singles,
                                                     const MultiMarks& resultMarks);

    // " 第" + round + "回 " + as-of "yyyy/mm/dd hh:nn" + " 推定配当".
    static std::string Caption(const VoteRecord& vote);
    // " パターン総数: " + rows (the text the window opens with), and with values of the
    // public's view the note that says so.
    static std::string InitialStatusText(const MoneyListModel& list);
    // The full status text; `keyCode` is the key being pressed (0 for none): 33 to 40 move
    // the cursor, while they are held the selection count reads "Enter". With values it goes
    // on with the ticked singles' EV and their expected return:
    // " ／ 期待値計: 567.24円 ／ 回収率: 189.08%" (回収率 "-" while nothing is ticked).
    static std::string StatusText(const MoneyListModel& list, int32_t keyCode = 0);
    static bool IsNavigationKey(int32_t keyCode) { return keyCode >= 33 && keyCode <= 40; }
    // After the status text when a match's tickets differ from the round's by more than
    // 0.5 % (the status bar's tip names the matches); the values are still computed.
    static constexpr const char* VoteCountNote = " ／ 注意: 投票口数が試合ごとに違います";

    // The dialog of シングル保存 for the window's round: the user folder and "Qel-" + round +
    // ".csv".
    static FileDialogRequest SaveRequest(int32_t round);

    // Twips per pixel at a logical DPI (15 at 96 DPI).
    static double TwipsPerPixel(double dpi);
    // The outer rectangle (pixels) a stored placement gives, shrunk to fit the screen it lies
    // on; nullopt when none was stored or when its title strip would lie off every screen (the
    // window then opens over its owner).
    static std::optional<Rect> RestoredRect(const MoneyWindowPlacement& placement, double dpiX,
                                            double dpiY, const std::vector<Rect>& screens);
    // left, top, width and height in twips, for WindowMoney.
    static std::array<double, 4> StoredRect(const Rect& frame, double dpiX, double dpiY);

    // WindowMoney (left, top, width, height) and WindowMoneyColumn (widths by index, negatives
    // skipped). A value that is not a list of whole numbers (or a WindowMoney of fewer than
    // four, or without a size) is ignored, as is a column width beyond MaxColumnWidth.
    static MoneyWindowPlacement ReadPlacement(const Settings& settings);
    // The numbers of a stored list; nullopt when empty or when any piece is no whole number.
    static std::optional<std::vector<int32_t>> WholeNumbers(const std::string& text);
    static constexpr int32_t MaxColumnWidth = 10000;
    // The window's rectangle rounded to whole twips and the widths of columns 0 to 27.
    static void StorePlacement(Settings& settings, double left, double top, double width,
                               double height,
                               const std::array<int32_t, MoneyListModel::ColumnCount>& widths);

    // How much of the top of the window must lie on a screen to be reachable by its title.
    static constexpr int32_t GripWidth = 40;
    static constexpr int32_t GripHeight = 20;
};

}  // namespace brenvik
