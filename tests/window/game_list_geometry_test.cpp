/*
 * Checks the pixel layout GameListGeometry derives from a draw size and a date-column flag:
 * picture size, both heading rectangles, frame and grid lines, and each label, bar box and bar of
 * the 13-row, four-column list. Each case builds a fresh geometry and compares whole values, so a
 * one-pixel shift anywhere fails. The last test pins how far bar boxes reach, which decides the
 * paint order.
 */
#include <gtest/gtest.h>

#include "window/GameListGeometry.h"

namespace brenvik {
namespace {

TEST(GameListGeometry, PictureTitlesAndLinesPerSizeAndDateColumn) {
    struct Case {
        int32_t drawSize;
        bool date;
        int32_t width, height;
        Rect titleDate, titleHvsA;
        std::vector<LineSeg> lines;
    };
    // Row pitch is 35 in size 1 and 31 in size 2, so the group lines sit three rows apart below
    // the header line: 38 + 3 × 35 = 143 and 25 + 3 × 31 = 118. Dropping the date column removes
    // its 50 pixels: width 213 becomes 163, the dividers 72 and 142 become 22 and 92, and the x =
    // 50 divider goes.
    const Case cases[] = {
        {1,
         true,
         213,
         493,
         {8, 12, 35, 16},
         {80, 10, 125, 20},
         {{0, 0, 212, 0, 3},
          {0, 492, 212, 492, 3},
          {0, 0, 0, 492, 3},
          {212, 0, 212, 492, 3},
          {0, 38, 212, 38, 2},
          {50, 0, 50, 492, 2},
          {72, 38, 72, 492, 1},
          {142, 38, 142, 492, 1, true},
          {0, 143, 212, 143, 1},
          {0, 248, 212, 248, 1},
          {0, 353, 212, 353, 1}}},
        {2,
         true,
         213,
         428,
         {8, 6, 35, 16},
         {80, 4, 125, 20},
         {{0, 0, 212, 0, 3},
          {0, 427, 212, 427, 3},
          {0, 0, 0, 427, 3},
          {212, 0, 212, 427, 3},
          {0, 25, 212, 25, 2},
          {50, 0, 50, 427, 2},
          {72, 25, 72, 427, 1},
          {142, 25, 142, 427, 1, true},
          {0, 118, 212, 118, 1},
          {0, 211, 212, 211, 1},
          {0, 304, 212, 304, 1}}},
        {2,
         false,
         163,
         428,
         {},
         {30, 4, 125, 20},
         {{0, 0, 162, 0, 3},
          {0, 427, 162, 427, 3},
          {0, 0, 0, 427, 3},
          {162, 0, 162, 427, 3},
          {0, 25, 162, 25, 2},
          {22, 25, 22, 427, 1},
          {92, 25, 92, 427, 1, true},
          {0, 118, 162, 118, 1},
          {0, 211, 162, 211, 1},
          {0, 304, 162, 304, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawSize << (c.date ? " with" : " without"));
        const GameListGeometry g(c.drawSize, c.date);
        EXPECT_EQ(g.Width(), c.width);
        EXPECT_EQ(g.Height(), c.height);
        EXPECT_EQ(g.TitleDate(), c.titleDate);
        EXPECT_EQ(g.TitleHomeVsAway(), c.titleHvsA);
        EXPECT_EQ(g.Lines(), c.lines);
    }
}

TEST(GameListGeometry, LabelsAndBars) {
    struct Case {
        int32_t drawSize;
        bool date;
        int32_t column, row;
        GameLabel label;
        Rect box, bar;
    };
    // Size 1 puts row 1 at y 47 and row 13 at 47 + 12 × 35 = 467. The bar box starts 15 below its
    // label, is 11 high and spans the home and away columns (136 wide); the bar sits 2 inside it
    // and is 7 high. Without the date column the date label keeps a box but its final flag is
    // false.
    const Case cases[] = {
        {1, true, ColumnDate, 1, {1, 1, {3, 47, 45, 17}, TextAlign::Centre, true}, {}, {}},
        {1, true, ColumnNumber, 1, {2, 1, {52, 47, 19, 17}, TextAlign::Right, true}, {}, {}},
        {1,
         true,
         ColumnHome,
         1,
         {3, 1, {74, 47, 66, 17}, TextAlign::Left, true},
         {74, 62, 136, 11},
         {74, 64, 136, 7}},
        {1,
         true,
         ColumnAway,
         13,
         {4, 13, {144, 467, 66, 17}, TextAlign::Left, true},
         {74, 482, 136, 11},
         {74, 484, 136, 7}},
        {2,
         true,
         ColumnHome,
         13,
         {3, 13, {74, 404, 66, 17}, TextAlign::Left, true},
         {74, 419, 136, 11},
         {74, 421, 136, 7}},
        {2, false, ColumnDate, 2, {1, 2, {3, 63, 45, 17}, TextAlign::Centre, false}, {}, {}},
        {2, false, ColumnNumber, 2, {2, 2, {2, 63, 19, 17}, TextAlign::Right, true}, {}, {}},
        {2,
         false,
         ColumnHome,
         2,
         {3, 2, {24, 63, 66, 17}, TextAlign::Left, true},
         {24, 78, 136, 11},
         {24, 80, 136, 7}},
        {2, false, ColumnAway, 2, {4, 2, {94, 63, 66, 17}, TextAlign::Left, true}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawSize << (c.date ? " with " : " without ")
                                        << c.column << "," << c.row);
        const GameListGeometry g(c.drawSize, c.date);
        EXPECT_EQ(g.Label(c.column, c.row), c.label);
        if (c.column == ColumnHome) {
            EXPECT_EQ(g.BarBox(c.row), c.box);
            EXPECT_EQ(g.Bar(c.row), c.bar);
        }
    }

    // Columns outside 1..4 and rows outside 1..13 give an empty label, and row 0 an empty bar box.
    const GameListGeometry g(1, true);
    EXPECT_EQ(g.Label(0, 1), GameLabel{});
    EXPECT_EQ(g.Label(5, 1), GameLabel{});
    EXPECT_EQ(g.Label(1, 14), GameLabel{});
    EXPECT_EQ(g.BarBox(0), Rect{});
    // Labels() runs row by row, four per row, so index 4 × (row − 1) + (column − 1) picks one:
    // home (column 3) of row 7 is 4 × 6 + 2.
    const auto labels = g.Labels();
    ASSERT_EQ(labels.size(), 52u);
    EXPECT_EQ(labels[4 * 6 + 2], g.Label(ColumnHome, 7));

    // Beside the player's probabilities the public's bar keeps the left half.
    EXPECT_EQ(g.PublicHalf(1), (Rect{74, 64, 66, 7}));
    // The player's half starts 4 past the public's end (74 + 66 = 140, then 144), matching the
    // away label's box; a row past 13 gives an empty rectangle.
    EXPECT_EQ(g.PlayerHalf(1), (Rect{144, 64, 66, 7}));
    EXPECT_EQ(GameListGeometry(2, false).PlayerHalf(2), (Rect{94, 80, 66, 7}));
    EXPECT_EQ(g.PlayerHalf(14), Rect{});
}

TEST(GameListGeometry, BarBoxesCoverTheNextRowOnlyInTheStandardSize) {
    // Lines under the boxes must be painted after the bars (the S boxes reach 2 rows into
    // the next row's top and hide the group lines otherwise).
    const GameListGeometry big(1, true), standard(2, true);
    EXPECT_LE(big.BarBox(3).bottom(), 143);
    EXPECT_GT(standard.BarBox(3).bottom(), 118);
    // Row 13's box reaches into the frame in both sizes.
    EXPECT_GT(big.BarBox(13).bottom(), 491);
    EXPECT_GT(standard.BarBox(13).bottom(), 426);
}

}  // namespace
}  // namespace brenvik
