/*
 * Checks HitGridGeometry for both draw sizes: its size, the bar's top, sample cells of its 10
 * slots by 15 rows, and that its one-pixel lines and its cells together cover every pixel exactly
 * once.
 */
#include <gtest/gtest.h>

#include "window/HitGridGeometry.h"

namespace brenvik {
namespace {

TEST(HitGridGeometry, SizeLinesAndCellsPerDrawSize) {
    struct Case {
        int32_t drawSize;
        int32_t width, height, barTop;
        Rect number1, match1, grade10;
    };
    // The grid's rows line up with the result sheet's beside it.
    const Case cases[] = {
        {1, 681, 529, 534, {1, 1, 67, 37}, {1, 39, 67, 34}, {613, 494, 67, 34}},
        {2, 481, 460, 465, {1, 1, 47, 24}, {1, 26, 47, 30}, {433, 429, 47, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawSize);
        // Cells sit on a pitch of width + 1: slot 10 starts at 1 + 9 × 68 = 613 and the width is
        // 10 × 68 + 1 = 681. Row 1 is taller (37 in size 1), row 15 starts at 39 + 13 × 35 = 494,
        // and the bar top is the height plus 5.
        const HitGridGeometry g(c.drawSize);
        EXPECT_EQ(g.Width(), c.width);
        EXPECT_EQ(g.Height(), c.height);
        EXPECT_EQ(g.BarTop(), c.barTop);
        EXPECT_EQ(g.Cell(1, 1), c.number1);
        EXPECT_EQ(g.Cell(1, 2), c.match1);
        EXPECT_EQ(g.Cell(10, 15), c.grade10);
        EXPECT_EQ(g.Cell(0, 1), Rect{});
        EXPECT_EQ(g.Cell(1, 16), Rect{});
        EXPECT_FALSE(g.Bar().HasButtons());
        EXPECT_EQ(g.Bar().Move(1), (Rect{0, 0, 25, 25}));

        // Every line is one pixel on the cells' edges: the cells and lines tile the grid.
        std::vector<std::vector<int>> covered(static_cast<std::size_t>(c.height),
                                              std::vector<int>(static_cast<std::size_t>(c.width)));
        auto cover = [&](const Rect& r) {
            for (int32_t y = r.y; y < r.bottom(); ++y)
                for (int32_t x = r.x; x < r.right(); ++x)
                    ++covered[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        };
        for (const LineSeg& line : g.Lines()) {
            EXPECT_EQ(line.width, 1);
            const Rect px = LinePixels(line);
            EXPECT_TRUE(px.w == 1 || px.h == 1);
            // Lines cross each other: count each pixel of a line once.
            for (int32_t y = px.y; y < px.bottom(); ++y)
                for (int32_t x = px.x; x < px.right(); ++x)
                    covered[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 1;
        }
        for (int32_t slot = 1; slot <= 10; ++slot)
            for (int32_t row = 1; row <= 15; ++row) cover(g.Cell(slot, row));
        // A pixel counted 0 is uncovered, and one counted 2 belongs to a line and a cell or to two
        // cells; either is wrong.
        int wrong = 0;
        for (const auto& row : covered)
            for (int n : row) wrong += n != 1;
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace brenvik
