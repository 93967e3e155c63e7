#pragma once
#include <cstdint>

#include "window/ViewGeometry.h"

namespace brenvik {

// What a point of the paging bar is over: a page button (page 1..10) or a move picture
// (1 first, 2 previous, 3 next, 4 last, the codes of SinglePaging::PageMove).
struct PagingBarHit {
    enum class Kind { Nothing, PageButton, Move };
    Kind kind = Kind::Nothing;
    int32_t page = 0;
    int32_t move = 0;
    bool operator==(const PagingBarHit&) const = default;
};

// The paging bar under the singles and the hit grid, in 96-DPI pixels from the bar's top-left:
// the page buttons "N枚目" (W x 22) in a row at the top when the bar has them, then the move
// row |◀ ◀ p/n ▶ ▶| of 25 x 25 pictures with the page label between them. Without buttons
// the move row is the bar's top.
class PagingBarGeometry {
  public:
    static constexpr int32_t ButtonHeight = 22;
    static constexpr int32_t MoveRowBelowButtons = 24;
    static constexpr int32_t MoveSize = 25;
    static constexpr int32_t LabelLeft = 50;
    static constexpr int32_t LabelWidth = 65;
    static constexpr int32_t LabelHeight = 17;
    // The label's text sits in the middle of the pictures beside it, not at their tops.
    static constexpr int32_t LabelBelowRowTop = 4;
    static constexpr int32_t MaxButtons = 10;

    PagingBarGeometry(int32_t drawSize, bool buttons);

    int32_t DrawSize() const { return drawSize_; }
    bool HasButtons() const { return buttons_; }
    int32_t Width() const;
    int32_t Height() const { return MoveRowTop() + MoveSize; }

    // The button of page 1..10; empty without buttons or out of range.
    Rect PageButton(int32_t page) const;
    int32_t MoveRowTop() const { return buttons_ ? MoveRowBelowButtons : 0; }
    // The move picture of code 1..4; empty otherwise.
    Rect Move(int32_t code) const;
    Rect Label() const;

    // The button or picture under (x, y); only the first `visibleButtons` buttons count.
    PagingBarHit HitTest(int32_t x, int32_t y, int32_t visibleButtons) const;

  private:
    int32_t drawSize_;
    bool buttons_;
    int32_t columnWidth_;
};

}  // namespace brenvik
