/*
 * Builds the check page's hit grid from the row grid of its draw size: the 1-px lines to draw and
 * the inner rectangle of each cell.
 */
#include "window/HitGridGeometry.h"

namespace brenvik {

HitGridGeometry::HitGridGeometry(int32_t drawSize)
    : drawSize_(drawSize == 1 ? 1 : 2), grid_(RowGrid::For(drawSize_)) {}

std::vector<LineSeg> HitGridGeometry::Lines() const {
    const int32_t right = Width() - 1, bottom = Height() - 1;
    std::vector<LineSeg> lines;
    // Slots + 1 vertical lines at x = 0, W, ..., 10W, with the last one at Width() - 1.
    for (int32_t k = 0; k <= Slots; ++k) lines.push_back({k * grid_.W, 0, k * grid_.W, bottom, 1});
    lines.push_back({0, 0, right, 0, 1});
    for (int32_t i = 0; i <= 14; ++i) {
        // i = 14 gives y = H + 14R = Height() - 1, which is the bottom line.
        const int32_t y = grid_.H + i * grid_.R;
        lines.push_back({0, y, right, y, 1});
    }
    return lines;
}

Rect HitGridGeometry::Cell(int32_t slot, int32_t row) const {
    if (slot < 1 || slot > Slots || row < 1 || row > Rows) return {};
    const int32_t x = (slot - 1) * grid_.W + 1;
    if (row == 1) return {x, 1, grid_.W - 1, grid_.H - 1};
    // Row 2 starts at y = H + 1; each row below it moves down by R.
    return {x, grid_.H + (row - 2) * grid_.R + 1, grid_.W - 1, grid_.R - 1};
}

}  // namespace brenvik
