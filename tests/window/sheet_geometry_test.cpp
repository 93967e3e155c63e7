/*
 * Pins down the mark sheet's drawing geometry for both draw sizes: its size, the shaded stripe,
 * the frame and ruling lines, and the pixels a line of a given width covers. It also covers the
 * cell and button rectangles and HitTest, which maps a pixel back to a cell, a button or nothing.
 * The hit tests walk the corner pixels of every cell, so cell rectangles and hit testing must stay
 * in step.
 */
#include <gtest/gtest.h>

#include "window/SheetGeometry.h"

namespace brenvik {
namespace {

using Kind = SheetHit::Kind;

TEST(SheetGeometry, SizesStripeAndLinesPerDrawSize) {
    struct Case {
        int32_t drawSize;
        int32_t width, height;
        Rect stripe;
        std::vector<int32_t> thinLines;  // y of the width-1 lines
    };
    const Case cases[] = {
        {1, 68, 563, {0, 38, 68, 455}, {143, 248, 353, 493, 528}},
        {2, 48, 490, {0, 25, 48, 403}, {118, 211, 304, 428, 459}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawSize);
        const SheetGeometry g(c.drawSize);
        EXPECT_EQ(g.Width(), c.width);
        EXPECT_EQ(g.Height(), c.height);
        EXPECT_EQ(g.Stripe(), c.stripe);
        // r and b are the last pixel column and row. The frame is width 3, the header rule at
        // Grid().H is width 2, and the listed rows are width 1.
        const int32_t r = c.width - 1, b = c.height - 1, H = g.Grid().H;
        std::vector<LineSeg> expected = {
            {0, 0, r, 0, 3}, {0, b, r, b, 3}, {0, 0, 0, b, 3}, {r, 0, r, b, 3}, {0, H, r, H, 2},
        };
        for (int32_t y : c.thinLines) expected.push_back({0, y, r, y, 1});
        EXPECT_EQ(g.Lines(), expected);
    }
}

TEST(SheetGeometry, LinePixelsCentreTheWidth) {
    // The frame shows two pixels inside the sheet, the header line takes the row above.
    EXPECT_EQ(LinePixels({0, 0, 67, 0, 3}), (Rect{-1, -1, 70, 3}));
    EXPECT_EQ(LinePixels({67, 0, 67, 562, 3}), (Rect{66, -1, 3, 565}));
    EXPECT_EQ(LinePixels({0, 38, 67, 38, 2}), (Rect{-1, 37, 69, 2}));
    EXPECT_EQ(LinePixels({0, 143, 67, 143, 1}), (Rect{0, 143, 68, 1}));
    // Ends given bottom first still yield a rectangle from row 38 down to 562, which is 525 rows.
    EXPECT_EQ(LinePixels({142, 562, 142, 38, 1, true}), (Rect{142, 38, 1, 525}));
}

TEST(SheetGeometry, CellsAndButtons) {
    struct Case {
        int32_t drawSize;
        int32_t outcome, match;
        Rect cell;
    };
    // Size 1 columns sit 22 apart (outcomes 1, 0, 2 at x 7, 29, 51) and matches 35 apart (match 7
    // at 43 + 6 × 35 = 253). Size 2 uses 15 and 31, putting match 13 at 28 + 12 × 31 = 400. Every
    // cell is 11 by 25.
    const Case cells[] = {
        {1, 1, 1, {7, 43, 11, 25}},
        {1, 0, 1, {29, 43, 11, 25}},
        {1, 2, 1, {51, 43, 11, 25}},
        {1, 2, 13, {51, 463, 11, 25}},
        {1, 0, 7, {29, 253, 11, 25}},
        {2, 1, 1, {3, 28, 11, 25}},
        {2, 0, 1, {18, 28, 11, 25}},
        {2, 2, 13, {33, 400, 11, 25}},
        // Out of range: no cell.
        {1, 3, 1, {}},
        {1, 1, 0, {}},
        {2, 0, 14, {}},
        {2, -1, 5, {}},
    };
    for (const Case& c : cells) {
        SCOPED_TRACE(testing::Message() << c.drawSize << " " << c.outcome << " " << c.match);
        EXPECT_EQ(SheetGeometry(c.drawSize).Cell(c.outcome, c.match), c.cell);
    }

    const SheetGeometry big(1), standard(2);
    // Random and Dload share one place, and Cancel and Dividend share the row below.
    EXPECT_EQ(big.Button(SheetButton::Random), (Rect{7, 496, 57, 29}));
    EXPECT_EQ(big.Button(SheetButton::Dload), (Rect{7, 496, 57, 29}));
    EXPECT_EQ(big.Button(SheetButton::Cancel), (Rect{7, 531, 57, 29}));
    EXPECT_EQ(big.Button(SheetButton::Dividend), big.Button(SheetButton::Cancel));
    EXPECT_EQ(standard.Button(SheetButton::Random), (Rect{5, 431, 39, 25}));
    EXPECT_EQ(standard.Button(SheetButton::Cancel), (Rect{5, 462, 39, 25}));
    EXPECT_EQ(standard.Button(SheetButton::None), Rect{});
    // Anything but 1 is the standard size.
    EXPECT_EQ(SheetGeometry(0).Width(), 48);
}

TEST(SheetGeometry, EveryPixelOfEveryCellHitsThatCell) {
    for (int32_t size : {1, 2}) {
        const SheetGeometry g(size);
        for (int32_t match = 1; match <= 13; ++match)
            for (int32_t outcome : {1, 0, 2}) {
                const Rect c = g.Cell(outcome, match);
                const SheetHit expected{Kind::Cell, outcome, match};
                // right() and bottom() are one past the last pixel, hence the − 1 for the far
                // corners and the plain values for the misses below.
                for (int32_t x : {c.x, c.right() - 1})
                    for (int32_t y : {c.y, c.bottom() - 1})
                        EXPECT_EQ(g.HitTest(x, y, SheetKind::Marking), expected)
                            << size << " " << outcome << " " << match << " " << x << "," << y;
                // The pixels just outside hit nothing.
                EXPECT_EQ(g.HitTest(c.x - 1, c.y, SheetKind::Marking).kind, Kind::Nothing);
                EXPECT_EQ(g.HitTest(c.right(), c.y, SheetKind::Marking).kind, Kind::Nothing);
                EXPECT_EQ(g.HitTest(c.x, c.y - 1, SheetKind::Marking).kind, Kind::Nothing);
                EXPECT_EQ(g.HitTest(c.x, c.bottom(), SheetKind::Marking).kind, Kind::Nothing);
            }
    }
}

TEST(SheetGeometry, HitTestButtonsAndEmptyPlaces) {
    struct Case {
        const char* what;
        int32_t drawSize;
        SheetKind kind;
        int32_t x, y;
        SheetHit hit;
    };
    const SheetHit nothing{};
    // A button hit carries outcome −1 and match 0 alongside the button.
    auto button = [](SheetButton b) { return SheetHit{Kind::Button, -1, 0, b}; };
    // The sheet kind decides which button owns a place: Random's spot reports Dload on a result
    // sheet. y 527 falls between the rows, the upper one ending at 524 and the lower one starting
    // at 531.
    const Case cases[] = {
        {"random, top left", 1, SheetKind::Marking, 7, 496, button(SheetButton::Random)},
        {"random, bottom right", 1, SheetKind::Marking, 63, 524, button(SheetButton::Random)},
        {"random's place on a result sheet", 1, SheetKind::Result, 30, 510,
         button(SheetButton::Dload)},
        {"cancel on a result sheet", 1, SheetKind::Result, 30, 540, button(SheetButton::Cancel)},
        {"cancel, bottom right", 2, SheetKind::Marking, 43, 486, button(SheetButton::Cancel)},
        {"left of cancel", 2, SheetKind::Marking, 4, 470, nothing},
        {"between the button rows", 1, SheetKind::Marking, 30, 527, nothing},
        {"header", 1, SheetKind::Marking, 10, 10, nothing},
        {"between two cells", 1, SheetKind::Marking, 20, 50, nothing},
        {"left of the sheet", 2, SheetKind::Marking, -1, 33, nothing},
        {"below the sheet", 2, SheetKind::Marking, 10, 490, nothing},
        {"far away", 1, SheetKind::Result, 100000, -100000, nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetGeometry(c.drawSize).HitTest(c.x, c.y, c.kind), c.hit) << c.what;
}

}  // namespace
}  // namespace brenvik
