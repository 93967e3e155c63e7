/*
 * Prepares the estimated-payout window. It checks the vote status and builds the opening singles
 * and the result filter, and it composes the caption and the status line. It also converts the
 * window's placement between the twips the settings keep and on-screen pixels. ReadPlacement
 * parses the stored text, RestoredRect fits it onto a screen, and StoredRect with StorePlacement
 * turn the closing frame back into settings.
 */
#include "window/MoneyWindowOpening.h"

#include <algorithm>
#include <cmath>

#include <cstdio>

#include "app/Classic.h"
#include "app/ProgramFolder.h"
#include "app/basIniFile.h"
#include "payout/NumberFormat.h"
#include "window/PredictionFiles.h"
#include "window/ValueTexts.h"

namespace brenvik {

std::optional<MoneyShowArguments> MoneyWindowOpening::Prepare(
    const VoteRecord& vote, const std::vector<SingleRecord>& singles,
    const MultiMarks& resultMarks) {
    // A vote status that fails CheckVote gives no arguments, and the window is not opened.
    if (!MoneyListModel::CheckVote(vote)) return std::nullopt;
    MoneyShowArguments args;
    args.singles = MoneyListModel::OpeningSingles(singles);
    args.filter = MoneyListModel::BuildResultFilter(resultMarks);
    return args;
}

std::string MoneyWindowOpening::Caption(const VoteRecord& vote) {
    char asOf[32];
    std::snprintf(asOf, sizeof asOf, "%04d/%02d/%02d %02d:%02d", vote.AsOf.year(),
                  vote.AsOf.month(), vote.AsOf.day(), vote.AsOf.hour(), vote.AsOf.minute());
    return " 第" + std::to_string(vote.Kaisaikai) + "回 " + asOf + " 推定配当";
}

namespace {

std::string publicViewNote(const MoneyListModel& list) {
    return list.HasValues() && list.ValuesFromPublic()
               ? std::string(" ／ ") + ValueTexts::PublicViewNote
               : std::string();
}

}  // namespace

std::string MoneyWindowOpening::InitialStatusText(const MoneyListModel& list) {
    return " パターン総数: " + std::to_string(list.RowCount()) + publicViewNote(list);
}

std::string MoneyWindowOpening::StatusText(const MoneyListModel& list, int32_t keyCode) {
    // While a navigation key is held the selected count reads "Enter" instead of a number.
    const std::string selected =
        IsNavigationKey(keyCode) ? "Enter" : std::to_string(list.SelectedCount());
    std::string text = " パターン総数: " + std::to_string(list.RowCount()) +
                       " ／ 選択数: " + selected +
                       " ／ チェック数: " + std::to_string(list.CheckedCount());
    if (!list.HasValues()) return text;
    // For example, 4 tickets ticked with a CheckedEV of 480 give 480 / 4 = 120, shown as
    // "120.00%"; with none ticked the line shows "-", which also avoids dividing by zero.
    const int32_t ticked = list.CheckedCount();
    // EV is the prize of a 100-yen ticket: per ticket EV / 100 is the return.
    const std::string ret =
        ticked == 0
            ? "-"
            : NumberFormat::TwoDecimals(list.CheckedEV() / static_cast<double>(ticked)) + "%";
    // The total expected value reads 0 yen when no row is ticked.
    return text + " ／ 期待値計: " + NumberFormat::Yen(ticked == 0 ? 0 : list.CheckedEV()) +
           "円 ／ 回収率: " + ret + publicViewNote(list);
}

FileDialogRequest MoneyWindowOpening::SaveRequest(int32_t round) {
    return PredictionFiles::csvSaveRequest(programFolder().userFilesFolder(), round);
}

double MoneyWindowOpening::TwipsPerPixel(double dpi) {
    // A screen inch holds 1440 twips, so 96 dpi gives 15 twips per pixel; a dpi of zero or below
    // falls back to that same 15.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

std::optional<Rect> MoneyWindowOpening::RestoredRect(const MoneyWindowPlacement& placement,
                                                     double dpiX, double dpiY,
                                                     const std::vector<Rect>& screens) {
    // A placement that was never stored or was rejected gives nothing, and the window keeps its
    // default position.
    if (!placement.applied) return std::nullopt;
    const double tx = TwipsPerPixel(dpiX), ty = TwipsPerPixel(dpiY);
    // Whole pixels, in a range where sums of positions and sizes cannot overflow.
    auto px = [](double twips, double perPixel) {
        return static_cast<int32_t>(std::clamp(std::nearbyint(twips / perPixel), -1e6, 1e6));
    };
    // For example, a left of 1500 twips at 96 dpi becomes 1500 / 15 = 100 pixels.
    Rect r{px(placement.left, tx), px(placement.top, ty), px(placement.width, tx),
           px(placement.height, ty)};
    // A size that rounds to zero pixels or less is not restored.
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    // The first screen that shows the window's top edge with room for the grip, and at least
    // GripWidth pixels of its width (its whole width when it is narrower), takes it.
    for (const Rect& s : screens) {
        const int32_t overlapX = std::min(r.right(), s.right()) - std::max(r.x, s.x);
        const bool topOnScreen = r.y >= s.y && r.y + GripHeight <= s.bottom();
        if (!topOnScreen || overlapX < std::min(GripWidth, r.w)) continue;
        // Larger than its screen: keep the corner, shrink to what the screen shows.
        r.w = std::min(r.w, s.w);
        // For example, on a screen from y 0 to 1080, a top of 900 and a height of 400 shrink to
        // 180.
        r.h = std::min(r.h, s.bottom() - r.y);
        return r;
    }
    // No screen shows the title area, so the default position is used.
    return std::nullopt;
}

std::array<double, 4> MoneyWindowOpening::StoredRect(const Rect& frame, double dpiX, double dpiY) {
    const double tx = TwipsPerPixel(dpiX), ty = TwipsPerPixel(dpiY);
    // This is the inverse of the pixel conversion, with no rounding: 100 pixels at 96 dpi store as
    // 1500 twips.
    return {frame.x * tx, frame.y * ty, frame.w * tx, frame.h * ty};
}

MoneyWindowPlacement MoneyWindowOpening::ReadPlacement(const Settings& settings) {
    MoneyWindowPlacement placement;
    // The columns start with the widths from the column table, so any column the settings leave
    // out keeps its default.
    for (std::size_t c = 0; c < placement.widths.size(); ++c)
        placement.widths[c] = MoneyListModel::Columns()[c].width;
    // A hand-edited or damaged value is ignored as a whole, so that the window still opens.
    if (const auto rect = WholeNumbers(settings.WindowMoney);
        rect && rect->size() >= 4 && (*rect)[2] > 0 && (*rect)[3] > 0) {
        placement.applied = true;
        placement.left = (*rect)[0];
        placement.top = (*rect)[1];
        placement.width = (*rect)[2];
        placement.height = (*rect)[3];
    }
    if (const auto widths = WholeNumbers(settings.WindowMoneyColumn)) {
        // A single width above MaxColumnWidth rejects the whole list. A negative width keeps only
        // its own column's default, and widthsStored counts the columns the list covered.
        const bool sane = std::all_of(widths->begin(), widths->end(),
                                      [](int32_t w) { return w <= MaxColumnWidth; });
        for (std::size_t c = 0; sane && c < widths->size() && c < placement.widths.size(); ++c)
            if ((*widths)[c] >= 0) placement.widths[c] = (*widths)[c];
        placement.widthsApplied = sane;
        if (sane)
            placement.widthsStored = static_cast<int32_t>(
                std::min<std::size_t>(widths->size(), placement.widths.size()));
    }
    return placement;
}

std::optional<std::vector<int32_t>> MoneyWindowOpening::WholeNumbers(const std::string& text) {
    // An empty setting counts as nothing stored.
    if (text.empty()) return std::nullopt;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        const std::string piece = text.substr(start, comma - start);
        // Only whole numbers: StringToLongList would read a damaged piece as 0.
        if (!classic::isNumeric(piece) || piece.find_first_of(".eEdD&") != std::string::npos)
            return std::nullopt;
        try {
            (void)classic::toLong(piece);
        } catch (const std::exception&) {
            // A piece that toLong rejects by throwing also rejects the whole text.
            return std::nullopt;
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The text is converted only once every piece has passed.
    return basIniFile::StringToLongList(text);
}

void MoneyWindowOpening::StorePlacement(
    Settings& settings, double left, double top, double width, double height,
    const std::array<int32_t, MoneyListModel::ColumnCount>& widths) {
    settings.WindowMoney =
        basIniFile::LongListToString({classic::toLong(left), classic::toLong(top),
                                      classic::toLong(width), classic::toLong(height)});
    // Every column but the filler at the end.
    settings.WindowMoneyColumn = basIniFile::LongListToString(
        std::vector<int32_t>(widths.begin(), widths.begin() + MoneyListModel::FillerColumn));
}

}  // namespace brenvik
