#pragma once
#include <cstdint>
#include <vector>

#include "window/PagingBarGeometry.h"

namespace brenvik {

// The hit grid of the check page at 96 DPI for draw size 1 or 2: ten columns of fifteen rows
// (the single's number in the header row, the outcomes of matches 1..13, the grade label) on
// 1-px lines that line up with the result sheet's rows. Its paging bar, without page buttons,
// stands 5 below it.
class HitGridGeometry {
  public:
    static constexpr int32_t Slots = 10;
    static constexpr int32_t Rows = 15;
    static constexpr int32_t BarGap = 5;

    explicit HitGridGeometry(int32_t drawSize);

    int32_t DrawSize() const { return drawSize_; }
    const RowGrid& Grid() const { return grid_; }
    int32_t Width() const { return Slots * grid_.W + 1; }
    int32_t Height() const { return grid_.H + 14 * grid_.R + 1; }

    // Lines of width 1 at x = kW (k 0..10) and at the top of every row and the bottom.
    std::vector<LineSeg> Lines() const;
    // The inside of the cell of slot 1..10 and row 1..15; empty out of range.
    Rect Cell(int32_t slot, int32_t row) const;

    int32_t BarTop() const { return Height() + BarGap; }
    PagingBarGeometry Bar() const { return {drawSize_, false}; }

  private:
    int32_t drawSize_;
    RowGrid grid_;
};

}  // namespace brenvik
