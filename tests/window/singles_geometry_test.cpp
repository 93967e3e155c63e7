/*
 * Covers the singles drawing, which is ten sheet columns side by side, and the paging bar under
 * it. It checks sizes, stripes, number labels and ruling lines per draw size, and cell rectangles.
 * It also checks HitTest, which packs slot, match and outcome into one number, and the bar's page
 * and move buttons with their hit test, which counts only the visible page buttons.
 */
#include <gtest/gtest.h>

#include "window/SinglesGeometry.h"

namespace brenvik {
namespace {

using Kind = PagingBarHit::Kind;

TEST(SinglesGeometry, ColumnsStripesLabelsAndLinesPerDrawSize) {
    struct Case {
        int32_t drawSize;
        int32_t width, height, barTop;
        Rect stripe1, stripe2, label10;
        int32_t thinLines[3];
    };
    // Width is ten sheet columns (10 × 68 = 680, 10 × 48 = 480), and the bar starts 5 below the
    // drawing. Stripes step one column per slot; StripeA holds for slots 1 and 9 but not 2.
    const Case cases[] = {
        {1, 680, 493, 498, {0, 38, 68, 455}, {68, 38, 68, 455}, {612, 0, 68, 38}, {143, 248, 353}},
        {2, 480, 428, 433, {0, 25, 48, 403}, {48, 25, 48, 403}, {432, 0, 48, 25}, {118, 211, 304}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawSize);
        const SinglesGeometry g(c.drawSize);
        EXPECT_EQ(g.Width(), c.width);
        EXPECT_EQ(g.Height(), c.height);
        EXPECT_EQ(g.BarTop(), c.barTop);
        EXPECT_EQ(g.Stripe(1), c.stripe1);
        EXPECT_EQ(g.Stripe(2), c.stripe2);
        EXPECT_TRUE(SinglesGeometry::StripeA(1));
        EXPECT_FALSE(SinglesGeometry::StripeA(2));
        EXPECT_TRUE(SinglesGeometry::StripeA(9));
        EXPECT_EQ(g.NumberLabel(10), c.label10);
        // Slot 0 has no stripe and slot 11 has no label.
        EXPECT_EQ(g.Stripe(0), Rect{});
        EXPECT_EQ(g.NumberLabel(11), Rect{});

        const int32_t r = c.width - 1, b = c.height - 1, H = g.Grid().H, W = g.Grid().W;
        std::vector<LineSeg> expected = {
            {0, 0, r, 0, 3}, {0, b, r, b, 3}, {0, 0, 0, b, 3}, {r, 0, r, b, 3}, {0, H, r, H, 2},
        };
        // Nine width-2 rules at multiples of Grid().W separate the ten columns, and only three
        // thin rows remain, against the sheet's five.
        for (int32_t k = 1; k <= 9; ++k) expected.push_back({k * W, 0, k * W, b, 2});
        for (int32_t y : c.thinLines) expected.push_back({0, y, r, y, 1});
        EXPECT_EQ(g.Lines(), expected);
    }
}

TEST(SinglesGeometry, CellsAreTheSheetsShiftedByColumn) {
    struct Case {
        int32_t drawSize, slot, match, outcome;
        Rect cell;
    };
    // A cell is the sheet's cell moved right by (slot − 1) column widths. For size 1, slot 10,
    // outcome 2: 51 + 9 × 68 = 663. For size 2, slot 3, match 5: x 33 + 2 × 48 = 129, y 28 + 4 ×
    // 31 = 152. The arguments come in the order slot, match, outcome.
    const Case cases[] = {
        {1, 1, 1, 1, {7, 43, 11, 25}},
        {1, 1, 1, 0, {29, 43, 11, 25}},
        {1, 10, 13, 2, {663, 463, 11, 25}},
        {2, 1, 1, 1, {3, 28, 11, 25}},
        {2, 3, 5, 2, {129, 152, 11, 25}},
        {2, 10, 13, 2, {465, 400, 11, 25}},
        {2, 0, 1, 1, {}},
        {2, 11, 1, 1, {}},
        {2, 1, 14, 1, {}},
        {2, 1, 1, 3, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SinglesGeometry(c.drawSize).Cell(c.slot, c.match, c.outcome), c.cell)
            << c.drawSize << " " << c.slot << " " << c.match << " " << c.outcome;
}

TEST(SinglesGeometry, HitTestNamesTheCellNumber) {
    struct Case {
        int32_t drawSize, x, y, number;
    };
    // A hit is slot × 1000 + match × 10 + outcome, so 10132 is slot 10, match 13, outcome 2. A
    // miss is 0, which no cell can give since slots start at 1.
    const Case cases[] = {
        {1, 7, 43, 1011},      // first pixel of slot 1's "1" of match 1
        {1, 673, 487, 10132},  // last pixel of slot 10's "2" of match 13
        {1, 6, 43, 0},         // left of it
        {1, 7, 42, 0},         // above it
        {1, 7 + 68, 43 + 35, 2021},
        {2, 129, 152, 3052},  // third column, "2" of match 5
        {2, 18 + 48 * 4, 28, 5010},
        {2, 20, 10, 0},   // header
        {2, 480, 30, 0},  // right of the drawing
        {2, -1, 30, 0},   // left of it
        {2, 3, 428, 0},   // under it
    };
    for (const Case& c : cases)
        EXPECT_EQ(SinglesGeometry(c.drawSize).HitTest(c.x, c.y), c.number)
            << c.drawSize << " at " << c.x << "," << c.y;
}

TEST(PagingBarGeometry, ButtonsAndMoveRow) {
    const PagingBarGeometry big(1, true), standard(2, true), grid(2, false);
    // Page buttons are 22 high and one column wide. A bar made without them has none, is 165 wide
    // (the move row alone) and is 25 high instead of 49.
    EXPECT_EQ(big.PageButton(1), (Rect{0, 0, 68, 22}));
    EXPECT_EQ(big.PageButton(10), (Rect{612, 0, 68, 22}));
    EXPECT_EQ(standard.PageButton(10), (Rect{432, 0, 48, 22}));
    EXPECT_EQ(standard.PageButton(11), Rect{});
    EXPECT_EQ(grid.PageButton(1), Rect{});
    EXPECT_EQ(big.Width(), 680);
    EXPECT_EQ(standard.Width(), 480);
    EXPECT_EQ(grid.Width(), 165);
    EXPECT_EQ(standard.Height(), 49);
    EXPECT_EQ(grid.Height(), 25);

    // |◀ ◀ label ▶ ▶| at 0, 25, 50, 115, 140; 24 under the buttons, else at the top.
    const int32_t lefts[] = {0, 25, 115, 140};
    // The move row lies 24 down under page buttons and at the top without them. Code 0 gives no
    // rectangle, and the label sits 4 below the row's top.
    for (int32_t code = 1; code <= 4; ++code) {
        EXPECT_EQ(standard.Move(code), (Rect{lefts[code - 1], 24, 25, 25})) << code;
        EXPECT_EQ(grid.Move(code), (Rect{lefts[code - 1], 0, 25, 25})) << code;
    }
    EXPECT_EQ(standard.Move(0), Rect{});
    EXPECT_EQ(standard.Label(), (Rect{50, 28, 65, 17}));
    EXPECT_EQ(grid.Label(), (Rect{50, 4, 65, 17}));
}

TEST(PagingBarGeometry, HitTestSeesOnlyTheButtonsShown) {
    struct Case {
        bool buttons;
        int32_t visible, x, y;
        PagingBarHit hit;
    };
    // A visible count above ten still shows ten buttons. y 22 and 23 form the gap above the move
    // row, and x 50..114 is the label, which is no move.
    const Case cases[] = {
        {true, 3, 0, 0, {Kind::PageButton, 1, 0}},
        {true, 3, 143, 21, {Kind::PageButton, 3, 0}},
        {true, 3, 144, 5, {}},  // page 4 is not shown
        {true, 10, 479, 5, {Kind::PageButton, 10, 0}},
        {true, 12, 479, 5, {Kind::PageButton, 10, 0}},
        {true, 10, 5, 22, {}},  // between the buttons and the move row
        {true, 0, 0, 24, {Kind::Move, 0, 1}},
        {true, 0, 49, 48, {Kind::Move, 0, 2}},
        {true, 0, 60, 30, {}},  // the label
        {true, 0, 115, 30, {Kind::Move, 0, 3}},
        {true, 0, 164, 48, {Kind::Move, 0, 4}},
        {true, 0, 165, 48, {}},
        {false, 10, 5, 5, {Kind::Move, 0, 1}},
        {false, 10, 150, 24, {Kind::Move, 0, 4}},
        {false, 10, 150, 25, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PagingBarGeometry(2, c.buttons).HitTest(c.x, c.y, c.visible), c.hit)
            << c.buttons << " " << c.visible << " at " << c.x << "," << c.y;
}

}  // namespace
}  // namespace brenvik
