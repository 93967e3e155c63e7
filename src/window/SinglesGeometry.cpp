/*
 * Lays ten mark-sheet columns side by side and maps points to single-cell numbers. Cell placement
 * and hit testing are delegated to a single SheetGeometry and shifted by (slot - 1) * W, so each
 * column matches the sheet exactly. HitTest finds the column, tests the point local to that column
 * as a marking sheet, and encodes the hit as a SingleCell number.
 */
#include "window/SinglesGeometry.h"

#include "window/SinglePaging.h"

namespace brenvik {

SinglesGeometry::SinglesGeometry(int32_t drawSize) : sheet_(drawSize) {}

Rect SinglesGeometry::Column(int32_t slot) const {
    if (slot < 1 || slot > Slots) return {};
    return {(slot - 1) * Grid().W, 0, Grid().W, Height()};
}

Rect SinglesGeometry::Stripe(int32_t slot) const {
    if (slot < 1 || slot > Slots) return {};
    return {(slot - 1) * Grid().W, Grid().H, Grid().W, 13 * Grid().R};
}

Rect SinglesGeometry::NumberLabel(int32_t slot) const {
    if (slot < 1 || slot > Slots) return {};
    return {(slot - 1) * Grid().W, 0, Grid().W, Grid().H};
}

std::vector<LineSeg> SinglesGeometry::Lines() const {
    const int32_t right = Width() - 1, bottom = Height() - 1, H = Grid().H;
    std::vector<LineSeg> lines = {
        {0, 0, right, 0, 3},          {0, bottom, right, bottom, 3}, {0, 0, 0, bottom, 3},
        {right, 0, right, bottom, 3}, {0, H, right, H, 2},
    };
    // Dividers are drawn only between columns; the frame covers x = 0 and the right edge.
    for (int32_t k = 1; k < Slots; ++k) {
        const int32_t x = k * Grid().W;
        lines.push_back({x, 0, x, bottom, 2});
    }
    // The drawing ends at match 13, so only the lines after matches 3, 6 and 9 are needed.
    for (int32_t after : {3, 6, 9}) {
        const int32_t y = H + after * Grid().R;
        lines.push_back({0, y, right, y, 1});
    }
    return lines;
}

Rect SinglesGeometry::Cell(int32_t slot, int32_t match, int32_t outcome) const {
    if (slot < 1 || slot > Slots) return {};
    Rect cell = sheet_.Cell(outcome, match);
    // A zero width is the empty rect the sheet returns for an outcome or match out of range.
    if (cell.w == 0) return {};
    cell.x += (slot - 1) * Grid().W;
    return cell;
}

int32_t SinglesGeometry::HitTest(int32_t x, int32_t y) const {
    // Bounding the point first keeps slot within 1..10 and keeps the button rows, which lie below
    // Height, out of reach.
    if (x < 0 || x >= Width() || y < 0 || y >= Height()) return 0;
    // For draw size 2 and x = 100: slot 100 / 48 + 1 = 3, local x 4, which lies in the "1" column
    // (3..13).
    const int32_t slot = x / Grid().W + 1;
    const SheetHit hit = sheet_.HitTest(x - (slot - 1) * Grid().W, y, SheetKind::Marking);
    if (hit.kind != SheetHit::Kind::Cell) return 0;
    return SingleCell{slot, hit.match, hit.outcome}.Number();
}

}  // namespace brenvik
