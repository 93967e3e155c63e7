#pragma once

#include <cstdint>
#include <vector>

#include "window/ViewGeometry.h"

namespace brenvik {

enum class TextAlign { Left, Centre, Right };

// The columns of the match list, as numbered by its text table.
enum GameColumn : int32_t { ColumnDate = 1, ColumnNumber = 2, ColumnHome = 3, ColumnAway = 4 };

// One text label of the match list. The date labels exist without the date column too, but
// are not shown.
struct GameLabel {
    int32_t column = 0;  // 1..4
    int32_t row = 0;     // 1..13
    Rect rect;
    TextAlign align = TextAlign::Left;
    bool visible = true;
    bool operator==(const GameLabel&) const = default;
};

// The match list beside a sheet at 96 DPI: thirteen rows on the sheet's row grid with the
// date (optional), match number and the two sides, a vote bar under the names, and two title
// pictures in the header.
class GameListGeometry {
  public:
    static constexpr int32_t LabelHeight = 17;
    static constexpr int32_t BarWidth = 136;
    static constexpr int32_t BarHeight = 7;
    // The bar's white box reaches 2 above and 2 below the bar.
    static constexpr int32_t BarBoxHeight = BarHeight + 4;

    GameListGeometry(int32_t drawSize, bool dateVisible);

    int32_t DrawSize() const { return drawSize_; }
    bool DateVisible() const { return dateVisible_; }
    const RowGrid& Grid() const { return grid_; }
    int32_t Width() const { return dateVisible_ ? 213 : 163; }
    int32_t Height() const { return grid_.H + 13 * grid_.R; }

    // Column 1..4, row 1..13; an empty label out of range.
    GameLabel Label(int32_t column, int32_t row) const;
    // All 52, row by row.
    std::vector<GameLabel> Labels() const;

    // 開催日 (35 x 16; empty without the date column) and ホーム VS アウェイ (125 x 20).
    Rect TitleDate() const;
    Rect TitleHomeVsAway() const;

    // Frame (3), header line (2), the date column's line (2, full height), the solid line
    // before the names and the dotted one between them (1, from the header down) and the lines
    // after matches 3, 6 and 9 (1).
    std::vector<LineSeg> Lines() const;

    // The white box of the vote bar of match `row`: under the home label's bottom, 2 up.
    Rect BarBox(int32_t row) const;
    // The bar itself, 2 into its box.
    Rect Bar(int32_t row) const;
    // With the player's probabilities beside the public's: the bar's left half holds the
    // public's, the right half the player's, a small gap between them.
    static constexpr int32_t HalfBarWidth = 66;
    Rect PublicHalf(int32_t row) const;
    Rect PlayerHalf(int32_t row) const;

  private:
    int32_t shift() const { return dateVisible_ ? 0 : -50; }

    int32_t drawSize_;
    bool dateVisible_;
    RowGrid grid_;
};

}  // namespace brenvik
