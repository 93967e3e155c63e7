/*
 * Tests the check page's views on their own, outside the main window: the hit grid that lists
 * graded singles, its paging bar, and the prize counter. Each test grades singles with
 * clsCheckLogic and hands the result to a view placed on an 800 x 600 parent widget. It then reads
 * the view's shown page, label or lines, and samples the pixels of a grab of the view. The fixture
 * calls SetDrawingColors before any view is built.
 */
#include <QApplication>
#include <QTest>

#include "Screenshots.h"
#include "UiFixture.h"
#include "app/basStandard.h"
#include "engine/clsDrawMultiMenu.h"
#include "ui/views/HitGridView.h"
#include "ui/views/PagingBarView.h"
#include "ui/views/PrizeView.h"

namespace brenvik::ui {
namespace {

QPoint centre(const Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// Sets one cell of a sheet. The tests write 2 for a single's pick and 1 for a result, so a void
// match is a result with all three outcomes of that match set.
void mark(MultiMarks& m, int outcome, int match, uint8_t value) {
    m[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(outcome, match))] = value;
}

// Counts the pixels of a cell that look like the colour asked for.
int pixelsLike(const QImage& shot, const Rect& r, bool (*looks)(QColor)) {
    int n = 0;
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x) n += looks(shot.pixelColor(x, y));
    return n;
}
// The three colour detectors a grid cell is compared against; a Case with no detector expects none
// of them to match.
constexpr auto* blue = &test::LooksBlue;
constexpr auto* red = &test::LooksRed;
constexpr auto* green = &test::LooksGreen;

class CheckViews : public test::UiTest {
  protected:
    CheckViews() {
        SetDrawingColors();
        page.resize(800, 600);
    }
    QWidget page;
};

TEST_F(CheckViews, HitGridColoursHitsMissesAndWinningGrades) {
    // Single 1 picks "1" everywhere; single 2 "2" everywhere. Results: match 1 "1", match 2
    // void, match 3 "0", the rest not yet known.
    std::vector<MultiMarks> singles(2);
    for (int j = 1; j <= 13; ++j) {
        mark(singles[0], 1, j, 2);
        mark(singles[1], 2, j, 2);
    }
    MultiMarks result{};
    mark(result, 1, 1, 1);
    // Match 2 gets all three outcomes, which makes it void.
    for (int o : {1, 0, 2}) mark(result, o, 2, 1);
    mark(result, 0, 3, 1);
    clsCheckLogic check;
    // Single 1 hits match 1, counts the void match 2 and misses match 3, which leaves 12 hits with
    // ten results unknown (2等). Single 2 misses matches 1 and 3, which leaves 11 hits (3等).
    check.Grade(singles, result, {true, true, true, true, true});

    auto* grid = new HitGridView(&page);
    grid->move(0, 5);
    grid->setDrawSize(2);
    grid->setCheck(&check);
    page.show();
    QApplication::processEvents();
    const HitGridGeometry& g = grid->geometry();
    EXPECT_EQ(grid->size(), QSize(481, 460));
    // The grab is converted to ARGB32 before pixelColor reads it.
    const QImage shot = grid->grab().toImage().convertToFormat(QImage::Format_ARGB32);

    struct Case {
        int slot, row;
        const char* text;
        bool (*looks)(QColor);  // nullptr: white, no colour
    };
    // Row 1 holds the single's number, row m + 1 holds match m (blue hit, red miss, white unknown)
    // and row 15 holds the grade in green.
    const Case cases[] = {
        {1, 1, "1", nullptr}, {1, 2, "1", blue},   {1, 3, "1", blue}, {1, 4, "1", red},
        {1, 5, "1", nullptr}, {1, 15, "2", green},  // 12 hits: 2等
        {2, 2, "2", red},     {2, 3, "2", blue},   {2, 4, "2", red},  {2, 15, "3", green},
        {3, 1, "3", nullptr}, {3, 2, "", nullptr},  // beyond the list: number only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slot << "," << c.row);
        EXPECT_EQ(grid->shownPage().cells[c.slot - 1][c.row - 1].text, QString::fromUtf8(c.text));
        const Rect cell = g.Cell(c.slot, c.row);
        // Each cell is tested against all three detectors. The expected colour needs more than 20
        // pixels and the others none, so a cell painted in two colours fails.
        for (auto looks : {blue, red, green}) {
            const int n = pixelsLike(shot, cell, looks);
            if (looks == c.looks)
                EXPECT_GT(n, 20);
            else
                EXPECT_EQ(n, 0);
        }
    }
}

TEST_F(CheckViews, HitGridPagesWithItsBarWithoutButtons) {
    // 25 singles at ten a page give three pages: 1-10, 11-20 and 21-25.
    std::vector<MultiMarks> singles(25);
    for (auto& s : singles) mark(s, 1, 1, 2);
    clsCheckLogic check;
    check.Grade(singles, MultiMarks{}, {true, true, true, true, true});
    auto* grid = new HitGridView(&page);
    grid->move(10, 5);
    grid->setCheck(&check);
    page.show();
    PagingBarView& bar = *grid->pagingBar();
    for (int size : {1, 2}) {
        grid->setDrawSize(size);
        EXPECT_EQ(bar.QWidget::geometry(), QRect(10, 5 + grid->geometry().BarTop(), 165, 25));
    }
    EXPECT_EQ(bar.state().label, QStringLiteral("1/3"));
    EXPECT_EQ(bar.state().visibleButtons, 0);
    // Move(4) goes to the last page, where slot 1 is single 21 and slot 6 is beyond the list, so
    // it is empty.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, centre(bar.geometry().Move(4)));
    EXPECT_EQ(check.Paging().Page(), 3);
    EXPECT_EQ(grid->shownPage().cells[0][0].text, QStringLiteral("21"));
    EXPECT_EQ(grid->shownPage().cells[5][1].text, QString());
    // As the calls below show, PageMove takes 1 for the first page, 2 for back, 3 for forward and
    // 4 for the last page; forward stops at page 3.
    grid->PageMove(2);
    EXPECT_EQ(bar.state().label, QStringLiteral("2/3"));
    grid->PageMove(3);
    grid->PageMove(3);
    EXPECT_EQ(check.Paging().Page(), 3);
    grid->PageMove(1);
    EXPECT_EQ(check.Paging().Page(), 1);

    // Grading again goes back to the first page; an unchecked grade leaves the grid.
    grid->PageMove(4);
    check.Grade(singles, MultiMarks{}, {false, true, true, true, true});
    grid->refresh();
    EXPECT_EQ(bar.state().label, QStringLiteral("1/1"));
    EXPECT_EQ(grid->shownPage().cells[0][1].text, QString());
    grid->setCheck(nullptr);
    // With no check set, the grid still numbers its ten slots 1 to 10.
    EXPECT_EQ(grid->shownPage().cells[9][0].text, QStringLiteral("10"));
}

TEST_F(CheckViews, PrizeCounterLinesAndBackgrounds) {
    PrizeView prize;
    GradingCounts counts;
    // 等外 shows 3 + 4 = 7, the sum of the last two counts.
    counts.Counts = {12, 1234, 0, 3, 4};
    prize.setCounts(counts);
    EXPECT_EQ(prize.size(), QSize(100, 60));
    EXPECT_EQ(prize.lines()[0], QStringLiteral("１等  　１２口"));
    // Counts up to three digits show in full-width digits padded with full-width spaces; 1234
    // shows in half-width digits with a comma.
    EXPECT_EQ(prize.lines()[1], QStringLiteral("２等   1,234口"));
    EXPECT_EQ(prize.lines()[2], QStringLiteral("３等  　　０口"));
    EXPECT_EQ(prize.lines()[3], QStringLiteral("等外  　　７口"));
    const QImage shot = prize.grab().toImage();
    // Each line is 15 pixels high: rows 0-44 hold the three prize lines on light blue, and rows
    // 45-59 hold 等外 on grey.
    for (int y : {0, 14, 44}) EXPECT_EQ(shot.pixelColor(1, y), QColor(224, 224, 255)) << y;
    for (int y : {45, 59}) EXPECT_EQ(shot.pixelColor(1, y), QColor(224, 224, 224)) << y;
}

}  // namespace
}  // namespace brenvik::ui
