#pragma once
#include <cstdint>
#include <vector>

#include "window/PagingBarGeometry.h"
#include "window/SheetGeometry.h"

namespace brenvik {

// The singles drawing at 96 DPI for draw size 1 or 2: ten columns of a mark sheet side by
// side (W each, the header with the single's number, then the thirteen match rows), with the
// cells where the sheet has them, so that column 1 lies exactly over the sheet. The paging
// bar stands 5 below it at its left.
class SinglesGeometry {
  public:
    static constexpr int32_t Slots = 10;
    static constexpr int32_t BarGap = 5;

    explicit SinglesGeometry(int32_t drawSize);

    int32_t DrawSize() const { return sheet_.DrawSize(); }
    const RowGrid& Grid() const { return sheet_.Grid(); }
    int32_t Width() const { return Slots * Grid().W; }
    int32_t Height() const { return Grid().H + 13 * Grid().R; }

    // Slot 1..10's column, its match rows (stripe A for odd slots, B for even ones) and its
    // number label (the header, the number centred in it). Empty out of range.
    Rect Column(int32_t slot) const;
    Rect Stripe(int32_t slot) const;
    static bool StripeA(int32_t slot) { return slot % 2 == 1; }
    Rect NumberLabel(int32_t slot) const;

    // Frame (3), the line under the header and between the columns (2), the lines after
    // matches 3, 6 and 9 (1).
    std::vector<LineSeg> Lines() const;

    // The cell of slot 1..10, match 1..13 and outcome index 0/1/2 (the outcome code: "0",
    // "1", "2"); empty out of range.
    Rect Cell(int32_t slot, int32_t match, int32_t outcome) const;
    // The cell number (slot * 1000 + match * 10 + outcome index) under (x, y), 0 for none.
    int32_t HitTest(int32_t x, int32_t y) const;

    int32_t BarTop() const { return Height() + BarGap; }
    PagingBarGeometry Bar(bool buttons) const { return {DrawSize(), buttons}; }

  private:
    SheetGeometry sheet_;
};

}  // namespace brenvik
