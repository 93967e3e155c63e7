/*
 * Lays out the match list at 96 DPI on the row grid of the chosen draw size. Its positions are
 * written for the list with the date column; without it every x after the date column moves 50
 * left through shift(), while date labels are still produced but marked invisible. Vote bar boxes,
 * bars and their halves are derived from the home label of the row, so an out-of-range row gives
 * empty rectangles all the way down.
 */
#include "window/GameListGeometry.h"

namespace brenvik {

GameListGeometry::GameListGeometry(int32_t drawSize, bool dateVisible)
    : drawSize_(drawSize == 1 ? 1 : 2), dateVisible_(dateVisible), grid_(RowGrid::For(drawSize_)) {}

GameLabel GameListGeometry::Label(int32_t column, int32_t row) const {
    // Out of range gives a default label, whose zero-width rect is what BarBox tests for.
    if (column < 1 || column > 4 || row < 1 || row > 13) return {};
    struct Column {
        int32_t left, width;
        TextAlign align;
    };
    // Lefts with the date column; without it everything after the date moves 50 left.
    static constexpr Column columns[] = {
        {3, 45, TextAlign::Centre},
        {52, 19, TextAlign::Right},
        {74, 66, TextAlign::Left},
        {144, 66, TextAlign::Left},
    };
    const Column& c = columns[column - 1];
    // The label is centred in its row: with a row height of 20, (20 - 17) / 2 = 1.5 rounds to 2.
    const int32_t top = grid_.RowTop(row) + RoundHalfEven((grid_.R - LabelHeight) / 2.0);
    GameLabel label;
    label.column = column;
    label.row = row;
    label.align = c.align;
    // The date column itself never moves; without it the home label starts at 74 - 50 = 24.
    label.rect = {column == ColumnDate ? c.left : c.left + shift(), top, c.width, LabelHeight};
    // The date labels keep their place but are not shown without the date column.
    label.visible = column != ColumnDate || dateVisible_;
    return label;
}

std::vector<GameLabel> GameListGeometry::Labels() const {
    std::vector<GameLabel> labels;
    labels.reserve(52);
    for (int32_t row = 1; row <= 13; ++row)
        for (int32_t column = 1; column <= 4; ++column) labels.push_back(Label(column, row));
    return labels;
}

Rect GameListGeometry::TitleDate() const {
    if (!dateVisible_) return {};
    // Centred in the header, one pixel lower.
    return {8, RoundHalfEven((grid_.H - 16) / 2.0 + 1), 35, 16};
}

// The title sits 80 from the left with the date column, 30 without.
Rect GameListGeometry::TitleHomeVsAway() const {
    return {80 + shift(), RoundHalfEven((grid_.H - 20) / 2.0 + 1), 125, 20};
}

std::vector<LineSeg> GameListGeometry::Lines() const {
    // right and bottom are the last pixels inside the list, so the frame lines lie on its edge.
    const int32_t right = Width() - 1, bottom = Height() - 1, H = grid_.H;
    std::vector<LineSeg> lines = {
        {0, 0, right, 0, 3},          {0, bottom, right, bottom, 3}, {0, 0, 0, bottom, 3},
        {right, 0, right, bottom, 3}, {0, H, right, H, 2},
    };
    if (dateVisible_) lines.push_back({50, 0, 50, bottom, 2});
    lines.push_back({72 + shift(), H, 72 + shift(), bottom, 1});
    // The final true makes the line between the names dotted.
    lines.push_back({142 + shift(), H, 142 + shift(), bottom, 1, true});
    for (int32_t after : {3, 6, 9}) {
        // The lines run under matches 3, 6 and 9, counted down from the header.
        const int32_t y = H + after * grid_.R;
        lines.push_back({0, y, right, y, 1});
    }
    return lines;
}

Rect GameListGeometry::BarBox(int32_t row) const {
    const Rect home = Label(ColumnHome, row).rect;
    // The home label is empty only for a row out of range.
    if (home.w == 0) return {};
    // The box starts 2 above the home label's bottom, so it overlaps the label.
    return {home.x, home.bottom() - 2, BarWidth, BarBoxHeight};
}

Rect GameListGeometry::Bar(int32_t row) const {
    const Rect box = BarBox(row);
    if (box.w == 0) return {};
    return {box.x, box.y + 2, BarWidth, BarHeight};
}

Rect GameListGeometry::PublicHalf(int32_t row) const {
    const Rect bar = Bar(row);
    if (bar.w == 0) return {};
    return {bar.x, bar.y, HalfBarWidth, bar.h};
}

Rect GameListGeometry::PlayerHalf(int32_t row) const {
    const Rect bar = Bar(row);
    if (bar.w == 0) return {};
    // The player's half ends at the bar's right edge; the pixels between the two halves form the
    // gap.
    return {bar.right() - HalfBarWidth, bar.y, HalfBarWidth, bar.h};
}

}  // namespace brenvik
