#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/FileDialogs.h"
#include "engine/MultiTypes.h"
#include "engine/SingleRecord.h"
#include "official/VoteRecord.h"
#include "payout/MoneyListModel.h"
#include "window/ViewGeometry.h"

namespace brenvik {

// What the payout window is opened with.
struct MoneyShowArguments {
    std::vector<int32_t> singles;  // selection numbers, in list order
    MoneyListModel::ResultFilter filter{};
};

// The payout window's decisions that need no window: whether and with what it opens, where a
// stored placement puts it, and what its save dialog asks.
class MoneyWindowOpening {
  public:
    // 推定配当 after the multi has been converted: nullopt after the information box when there
    // is no vote status; otherwise the singles (the three reference singles when there are
    // none) and the filter of the result marks.
    static std::optional<MoneyShowArguments> Prepare(const VoteRecord& vote,
                                                     const std::vector<SingleRecord>& singles,
                                                     const MultiMarks& resultMarks);

    // The dialog of シングル保存: the user folder and "Qel-" + round + ".csv".
    static FileDialogRequest SaveRequest(int32_t lngRound);

    // Twips per pixel at a logical DPI (15 at 96 DPI).
    static double TwipsPerPixel(double dpi);
    // The outer rectangle (pixels) a stored placement gives, shrunk to fit the screen it lies
    // on; nullopt when none was stored or when its title strip would lie off every screen (the
    // window then opens over its owner).
    static std::optional<Rect> RestoredRect(const MoneyWindowPlacement& placement, double dpiX,
                                            double dpiY, const std::vector<Rect>& screens);
    // left, top, width and height in twips, for WindowMoney.
    static std::array<double, 4> StoredRect(const Rect& frame, double dpiX, double dpiY);

    // How much of the top of the window must lie on a screen to be reachable by its title.
    static constexpr int32_t GripWidth = 40;
    static constexpr int32_t GripHeight = 20;
};

}  // namespace brenvik
