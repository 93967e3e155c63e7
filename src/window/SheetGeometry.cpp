/*
 * Lays out the mark sheet in 96-DPI pixels and maps a point back to a cell or button. Every
 * rectangle comes from the RowGrid of the draw size, and any size but 1 is treated as 2. Cells and
 * buttons are centred vertically in their rows through centredTop, and HitTest reuses Cell and
 * Button, so drawing and hit testing always agree.
 */
#include "window/SheetGeometry.h"

namespace brenvik {

SheetGeometry::SheetGeometry(int32_t drawSize)
    : drawSize_(drawSize == 1 ? 1 : 2), grid_(RowGrid::For(drawSize_)) {}

Rect SheetGeometry::Stripe() const {
    return {0, grid_.H, grid_.W, 13 * grid_.R};
}

std::vector<LineSeg> SheetGeometry::Lines() const {
    const int32_t right = Width() - 1, bottom = Height() - 1;
    std::vector<LineSeg> lines = {
        {0, 0, right, 0, 3},          {0, bottom, right, bottom, 3},   {0, 0, 0, bottom, 3},
        {right, 0, right, bottom, 3}, {0, grid_.H, right, grid_.H, 2},
    };
    // For draw size 2, the line after match 3 lies at 25 + 3 * 31 = 118; the line after 14 closes
    // the Random/Dload row.
    for (int32_t after : {3, 6, 9, 13, 14}) {
        const int32_t y = grid_.H + after * grid_.R;
        lines.push_back({0, y, right, y, 1});
    }
    return lines;
}

int32_t SheetGeometry::ColumnLeft(int32_t outcome) const {
    const bool big = drawSize_ == 1;
    switch (outcome) {
        case 1:
            return big ? 7 : 3;
        case 0:
            return big ? 29 : 18;
        case 2:
            return big ? 51 : 33;
        default:
            return -1;
    }
}

int32_t SheetGeometry::centredTop(int32_t row, int32_t height) const {
    // For draw size 2 and match 1: 25 + round((31 - 25) / 2) = 28; for a draw-size-1 button in row
    // 14: 38 + 13 * 35 + round((35 - 29) / 2) = 496.
    return grid_.RowTop(row) + RoundHalfEven((grid_.R - height) / 2.0);
}

Rect SheetGeometry::Cell(int32_t outcome, int32_t match) const {
    const int32_t left = ColumnLeft(outcome);
    if (left < 0 || match < 1 || match > 13) return {};
    return {left, centredTop(match, CellHeight), CellWidth, CellHeight};
}

int32_t SheetGeometry::ButtonWidth() const {
    return drawSize_ == 1 ? 57 : 39;
}
int32_t SheetGeometry::ButtonHeight() const {
    return drawSize_ == 1 ? 29 : 25;
}

Rect SheetGeometry::Button(SheetButton button) const {
    int32_t row = 0;
    switch (button) {
        case SheetButton::Random:
        case SheetButton::Dload:
            row = 14;
            break;
        case SheetButton::Cancel:
        case SheetButton::Dividend:
            row = 15;
            break;
        case SheetButton::None:
            return {};
    }
    return {drawSize_ == 1 ? 7 : 5, centredTop(row, ButtonHeight()), ButtonWidth(), ButtonHeight()};
}

SheetHit SheetGeometry::HitTest(int32_t x, int32_t y, SheetKind kind) const {
    SheetHit hit;
    // The header maps to row 0, and anything below match 13 falls through to the button test.
    const int32_t row = y < grid_.H ? 0 : (y - grid_.H) / grid_.R + 1;
    if (row >= 1 && row <= 13) {
        for (int32_t outcome : {1, 0, 2}) {
            if (Cell(outcome, row).contains(x, y)) {
                hit.kind = SheetHit::Kind::Cell;
                hit.outcome = outcome;
                hit.match = row;
                return hit;
            }
        }
        // A point in a match row but between cells hits nothing; buttons are not tried.
        return hit;
    }
    // Dividend is never tested, so it can never be hit.
    const SheetButton first = kind == SheetKind::Marking ? SheetButton::Random : SheetButton::Dload;
    for (SheetButton button : {first, SheetButton::Cancel}) {
        if (Button(button).contains(x, y)) {
            hit.kind = SheetHit::Kind::Button;
            hit.button = button;
            return hit;
        }
    }
    return hit;
}

}  // namespace brenvik
