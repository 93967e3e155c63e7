/*
 * Computes the paging bar's rectangles in 96-DPI pixels and finds the button or move picture under
 * a point. The constructor fixes the draw size, whether the bar has buttons and the column width,
 * and every other method derives its rectangles from those three values and the class constants.
 */
#include "window/PagingBarGeometry.h"

#include <algorithm>

namespace brenvik {

PagingBarGeometry::PagingBarGeometry(int32_t drawSize, bool buttons)
    : drawSize_(drawSize == 1 ? 1 : 2),
      buttons_(buttons),
      columnWidth_(RowGrid::For(drawSize_).W) {}

int32_t PagingBarGeometry::Width() const {
    const int32_t moveRow = Move(4).right();
    return buttons_ ? std::max(MaxButtons * columnWidth_, moveRow) : moveRow;
}

Rect PagingBarGeometry::PageButton(int32_t page) const {
    if (!buttons_ || page < 1 || page > MaxButtons) return {};
    return {(page - 1) * columnWidth_, 0, columnWidth_, ButtonHeight};
}

Rect PagingBarGeometry::Move(int32_t code) const {
    // Index 0 is a filler so that a move code indexes the array directly: code 1 sits at 0, 2 at
    // 25, 3 at 115 and 4 at 140, which leaves 50 to 115 for the label.
    static constexpr int32_t lefts[] = {0, 0, MoveSize, LabelLeft + LabelWidth,
                                        LabelLeft + LabelWidth + MoveSize};
    if (code < 1 || code > 4) return {};
    return {lefts[code], MoveRowTop(), MoveSize, MoveSize};
}

Rect PagingBarGeometry::Label() const {
    return {LabelLeft, MoveRowTop() + LabelBelowRowTop, LabelWidth, LabelHeight};
}

PagingBarHit PagingBarGeometry::HitTest(int32_t x, int32_t y, int32_t visibleButtons) const {
    PagingBarHit hit;
    const int32_t shown = std::clamp(visibleButtons, 0, MaxButtons);
    for (int32_t page = 1; page <= shown; ++page)
        if (PageButton(page).contains(x, y)) {
            hit.kind = PagingBarHit::Kind::PageButton;
            hit.page = page;
            return hit;
        }
    for (int32_t code = 1; code <= 4; ++code)
        if (Move(code).contains(x, y)) {
            hit.kind = PagingBarHit::Kind::Move;
            hit.move = code;
            return hit;
        }
    return hit;
}

}  // namespace brenvik
