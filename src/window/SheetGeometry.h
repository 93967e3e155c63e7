#pragma once

#include <cstdint>
#include <vector>

#include "window/ViewGeometry.h"

namespace brenvik {

// The buttons below the thirteen match rows. Dividend has a slot (placed like Cancel) but no
// picture, so it is never drawn nor hit.
enum class SheetButton { None, Random, Cancel, Dload, Dividend };

// Which button row 14 carries: the marking multi gets Random, the result multi Dload; both
// get Cancel in row 15.
enum class SheetKind { Marking, Result };

// What a point of the sheet is over.
struct SheetHit {
    enum class Kind { Nothing, Cell, Button };
    Kind kind = Kind::Nothing;
    int32_t outcome = -1;  // code 1 home, 0 draw, 2 away (Cell)
    int32_t match = 0;     // 1..13 (Cell)
    SheetButton button = SheetButton::None;
    bool operator==(const SheetHit&) const = default;
};

// The mark sheet at 96 DPI for draw size 1 (enlarged) or 2 (standard and mark size): a white
// header row, thirteen pink match rows of three cells ("1", "0", "2" from the left) and two
// button rows.
class SheetGeometry {
  public:
    static constexpr int32_t CellWidth = 11;
    static constexpr int32_t CellHeight = 25;

    explicit SheetGeometry(int32_t drawSize);

    int32_t DrawSize() const { return drawSize_; }
    const RowGrid& Grid() const { return grid_; }
    int32_t Width() const { return grid_.W; }
    int32_t Height() const { return grid_.H + 15 * grid_.R; }

    // The thirteen match rows, filled with the first stripe colour.
    Rect Stripe() const;
    // Frame (width 3), the line under the header (2), and the lines after matches 3, 6, 9, 13
    // and the random row (1).
    std::vector<LineSeg> Lines() const;

    // Left of the column of outcome code 1, 0 or 2.
    int32_t ColumnLeft(int32_t outcome) const;
    // The cell of outcome code 1/0/2 and match 1..13; an empty rect out of range.
    Rect Cell(int32_t outcome, int32_t match) const;
    // Size of a button picture for this draw size (57 x 29 or 39 x 25).
    int32_t ButtonWidth() const;
    int32_t ButtonHeight() const;
    // Random and Dload in row 14, Cancel and Dividend in row 15; empty for None.
    Rect Button(SheetButton button) const;

    // The cell or button of the given kind of sheet under (x, y); every pixel of a cell or a
    // button picture counts.
    SheetHit HitTest(int32_t x, int32_t y, SheetKind kind) const;

  private:
    int32_t centredTop(int32_t row, int32_t height) const;

    int32_t drawSize_;
    RowGrid grid_;
};

}  // namespace brenvik
