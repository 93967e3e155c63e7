#include "window/MoneyWindowOpening.h"

#include <algorithm>
#include <cmath>

#include "app/ProgramFolder.h"

namespace brenvik {

std::optional<MoneyShowArguments> MoneyWindowOpening::Prepare(
    const VoteRecord& vote, const std::vector<SingleRecord>& singles,
    const MultiMarks& resultMarks) {
    if (!MoneyListModel::CheckVote(vote)) return std::nullopt;
    MoneyShowArguments args;
    args.singles = MoneyListModel::OpeningSingles(singles);
    args.filter = MoneyListModel::BuildResultFilter(resultMarks);
    return args;
}

FileDialogRequest MoneyWindowOpening::SaveRequest(int32_t lngRound) {
    FileDialogRequest r;
    r.title = "名前を付けて保存";
    r.filterDescription = "CSVファイル(*.csv)";
    r.filterPattern = "*.csv";
    r.folder = programFolder().userFilesFolder();
    r.proposedName = MoneyListModel::ProposedFileName(lngRound);
    return r;
}

double MoneyWindowOpening::TwipsPerPixel(double dpi) {
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

std::optional<Rect> MoneyWindowOpening::RestoredRect(const MoneyWindowPlacement& placement,
                                                     double dpiX, double dpiY,
                                                     const std::vector<Rect>& screens) {
    if (!placement.applied) return std::nullopt;
    const double tx = TwipsPerPixel(dpiX), ty = TwipsPerPixel(dpiY);
    // Whole pixels, in a range where sums of positions and sizes cannot overflow.
    auto px = [](double twips, double perPixel) {
        return static_cast<int32_t>(std::clamp(std::nearbyint(twips / perPixel), -1e6, 1e6));
    };
    Rect r{px(placement.left, tx), px(placement.top, ty), px(placement.width, tx),
           px(placement.height, ty)};
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    for (const Rect& s : screens) {
        const int32_t overlapX = std::min(r.right(), s.right()) - std::max(r.x, s.x);
        const bool topOnScreen = r.y >= s.y && r.y + GripHeight <= s.bottom();
        if (!topOnScreen || overlapX < std::min(GripWidth, r.w)) continue;
        // Larger than its screen: keep the corner, shrink to what the screen shows.
        r.w = std::min(r.w, s.w);
        r.h = std::min(r.h, s.bottom() - r.y);
        return r;
    }
    return std::nullopt;
}

std::array<double, 4> MoneyWindowOpening::StoredRect(const Rect& frame, double dpiX, double dpiY) {
    const double tx = TwipsPerPixel(dpiX), ty = TwipsPerPixel(dpiY);
    return {frame.x * tx, frame.y * ty, frame.w * tx, frame.h * ty};
}

}  // namespace brenvik
