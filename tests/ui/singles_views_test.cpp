/*
 * Exercises SinglesView and its paging bar inside a shown page: page counts, clicks on buttons and
 * move pictures, how many singles a page asks its provider for, edit-mode clicks, drawing and DPI
 * scaling. The fixture parents the view to a page, and the bar is placed on that page beside the
 * view, so clicks go to the bar widget directly. showCount wraps marksOf in a provider that counts
 * its calls in asked. cellOver builds the expected cell pictures from Pictures::Cell over the
 * column's stripe, and these are compared pixel for pixel with cells cut from a grab of the view.
 * A last test checks the page-button picture on its own.
 */
#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "UiFixture.h"
#include "app/Screen.h"
#include "app/basStandard.h"
#include "engine/clsDrawMultiMenu.h"
#include "ui/views/PagingBarView.h"
#include "ui/views/Pictures.h"
#include "ui/views/SinglesView.h"
#include "ui/views/ViewColours.h"

namespace brenvik::ui {
namespace {

QPoint centre(const Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The cell picture as the drawing shows it: over its column's stripe.
QImage cellOver(int slot, int outcome, int value) {
    QImage image(Pictures::CellWidth, Pictures::CellHeight, QImage::Format_ARGB32);
    // Odd slots lie on StripeA and even slots on StripeB, matching the stripe checks in the
    // drawing test.
    image.fill(slot % 2 == 1 ? ViewColours::StripeA() : ViewColours::StripeB());
    QPainter p(&image);
    p.drawPixmap(0, 0, Pictures::Cell(outcome, value, 1.0));
    return image;
}

QImage cellIn(const QImage& shot, const Rect& r) {
    return shot.copy(r.x, r.y, r.w, r.h);
}

// Single n picks outcome (n + j) % 3 in match j; the pattern decided the odd matches.
MultiMarks marksOf(int32_t n) {
    // For example, in single 13, match 5: (13 + 5) % 3 = 0, so outcome 0 is marked with value 4,
    // since 5 is odd.
    MultiMarks m{};
    for (int j = 1; j <= 13; ++j)
        m[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex((n + j) % 3, j))] =
            j % 2 == 1 ? 4 : 2;
    return m;
}

class SinglesViews : public test::UiTest {
  protected:
    SinglesViews() {
        SetDrawingColors();
        page.resize(800, 600);
        view = new SinglesView(&page);
        view->move(0, 5);
        // Showing the page and handling its events first lays out the bar, which is a child of
        // page rather than of the view.
        page.show();
        QApplication::processEvents();
    }

    PagingBarView& bar() { return *view->pagingBar(); }
    // The codes as these tests use them: 3 moves one page on, 4 moves to the last page and 2 moves
    // one page back.
    void clickMove(int code) {
        QTest::mouseClick(&bar(), Qt::LeftButton, Qt::NoModifier,
                          centre(bar().geometry().Move(code)));
    }
    void clickPageButton(int number) {
        QTest::mouseClick(&bar(), Qt::LeftButton, Qt::NoModifier,
                          centre(bar().geometry().PageButton(number)));
    }
    void showCount(int32_t count) {
        // Every call of the provider adds to asked, which shows how many singles a page draws.
        view->setSingles(count, [this](int32_t n) {
            ++asked;
            return marksOf(n);
        });
    }

    QWidget page;
    SinglesView* view = nullptr;
    int asked = 0;
};

TEST_F(SinglesViews, ZeroSinglesShowOnePageOfEmptyColumns) {
    for (int size : {1, 2}) {
        SCOPED_TRACE(size);
        view->setDrawSize(size);
        view->Clear();
        // With no singles the view still shows one page with one button, labelled 1/1.
        EXPECT_EQ(bar().state().label, QStringLiteral("1/1"));
        EXPECT_EQ(bar().state().visibleButtons, 1);
        EXPECT_EQ(view->shownPage().firstNumber, 1);
        EXPECT_EQ(view->shownPage().filled, 0);
        // Every cell shows the empty slot of its outcome.
        const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const SinglesGeometry& g = view->geometry();
        // Slots 1 and 10 are the first and last columns, lying on different stripes; match 7 is
        // one row checked in each.
        for (int slot : {1, 10})
            for (int outcome : {1, 0, 2}) {
                const Rect c = g.Cell(slot, 7, outcome);
                EXPECT_EQ(cellIn(shot, c), cellOver(slot, outcome, 0)) << slot << " " << outcome;
            }
        // The second page's button is not there.
        QSignalSpy pages(view, &SinglesView::pageChanged);
        // Neither the absent second button nor the next picture moves a one-page view, so
        // pageChanged never fires.
        clickPageButton(2);
        clickMove(3);
        EXPECT_EQ(pages.count(), 0);
        EXPECT_EQ(view->paging().Page(), 1);
    }
}

TEST_F(SinglesViews, TwentyFiveSinglesEndOnAPageOfFiveAndFiveEmptyColumns) {
    showCount(25);
    // 25 singles need three pages, each with its own button.
    EXPECT_EQ(bar().state().visibleButtons, 3);
    EXPECT_EQ(bar().state().label, QStringLiteral("1/3"));
    clickPageButton(3);
    EXPECT_EQ(view->paging().Page(), 3);
    EXPECT_EQ(view->shownPage().firstNumber, 21);
    EXPECT_EQ(view->shownPage().filled, 5);
    // marks is indexed from zero by slot: index 4 is slot 5, which holds single 25, and index 5 is
    // the first empty slot.
    EXPECT_EQ(view->shownPage().marks[4], marksOf(25));
    EXPECT_EQ(view->shownPage().marks[5], MultiMarks{});
    // On the last page, NextPage and both the next and last pictures leave the view on page 3.
    view->NextPage();
    clickMove(3);
    clickMove(4);
    EXPECT_EQ(view->paging().Page(), 3);
    EXPECT_EQ(bar().state().label, QStringLiteral("3/3"));
    clickMove(2);
    EXPECT_EQ(bar().state().label, QStringLiteral("2/3"));
    clickMove(1);
    EXPECT_EQ(view->paging().Page(), 1);
    view->PreviousPage();
    EXPECT_EQ(view->paging().Page(), 1);
}

TEST_F(SinglesViews, PagesBeyondTenAreReachedByTheMovePicturesOnly) {
    // 150 singles make 15 pages, but the bar shows at most ten buttons.
    showCount(150);
    EXPECT_EQ(bar().state().visibleButtons, 10);
    clickPageButton(10);
    EXPECT_EQ(view->paging().Page(), 10);
    clickMove(3);
    EXPECT_EQ(view->paging().Page(), 11);
    // Page 11 starts at (11 − 1) × 10 + 1 = 101.
    EXPECT_EQ(view->shownPage().firstNumber, 101);
    view->NextPage();  // the arrow key
    EXPECT_EQ(view->paging().Page(), 12);
    clickMove(4);
    EXPECT_EQ(bar().state().label, QStringLiteral("15/15"));
    EXPECT_EQ(bar().state().visibleButtons, 10);
    // The ten buttons fill the bar: there is no room for an eleventh.
    EXPECT_EQ(bar().width(), 10 * view->geometry().Grid().W);
    view->TopPage();
    EXPECT_EQ(view->paging().Page(), 1);
    view->EndPage();
    EXPECT_EQ(view->paging().Page(), 15);
    // A page past the end is clamped to the last page, 15.
    view->MovePage(99);
    EXPECT_EQ(view->paging().Page(), 15);
}

TEST_F(SinglesViews, EachClickOfADoubleClickMoves) {
    showCount(100);
    // As a window system sends it: press, release, double click, release.
    const QPoint next = centre(bar().geometry().Move(3));
    // Together these events make one double click as a window system sends it. Its two clicks take
    // page 1 to page 3.
    QTest::mouseClick(&bar(), Qt::LeftButton, Qt::NoModifier, next);
    QTest::mouseDClick(&bar(), Qt::LeftButton, Qt::NoModifier, next);
    QTest::mouseRelease(&bar(), Qt::LeftButton, Qt::NoModifier, next);
    EXPECT_EQ(view->paging().Page(), 3);
    // Pressed on one picture and released on another: no move.
    QTest::mousePress(&bar(), Qt::LeftButton, Qt::NoModifier, centre(bar().geometry().Move(3)));
    // A press and a release on different pictures make no click.
    QTest::mouseRelease(&bar(), Qt::LeftButton, Qt::NoModifier, centre(bar().geometry().Move(4)));
    EXPECT_EQ(view->paging().Page(), 3);
}

TEST_F(SinglesViews, APageAsksForItsTenSinglesOnly) {
    // 1,594,323 singles give 159,433 pages, the last holding three singles.
    showCount(1594323);
    asked = 0;
    view->EndPage();
    // Only the three singles on the last page are asked for, not the whole range.
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(view->shownPage().firstNumber, 1594321);
    EXPECT_EQ(bar().state().label, QStringLiteral("159433/159433"));
    asked = 0;
    view->MovePage(80000);
    // A full page asks for exactly its ten singles.
    EXPECT_EQ(asked, 10);
}

TEST_F(SinglesViews, EditModeClickReportsTheSingleAndShowsTheOwnersEdit) {
    std::vector<MultiMarks> singles;
    for (int32_t n = 1; n <= 25; ++n) singles.push_back(marksOf(n));
    view->setSingles(25,
                     [&singles](int32_t n) { return singles[static_cast<std::size_t>(n - 1)]; });
    // The owner's rule of an edit: the clicked outcome becomes the match's only mark.
    QObject::connect(view, &SinglesView::cellClicked, [&](int n, int match, int outcome) {
        MultiMarks& marks = singles[static_cast<std::size_t>(n - 1)];
        for (const int o : {1, 0, 2}) marks[clsDrawMultiMenu::CellIndex(o, match)] = 0;
        marks[clsDrawMultiMenu::CellIndex(outcome, match)] = 2;
    });
    QSignalSpy clicks(view, &SinglesView::cellClicked);
    const SinglesGeometry& g = view->geometry();

    view->MovePage(2);
    // Page 2 holds singles 11 to 20, so slot 3 is single 13.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre(g.Cell(3, 5, 2)));
    EXPECT_EQ(clicks.count(), 0);  // not in edit mode
    EXPECT_EQ(singles[12], marksOf(13));

    view->setEditMode(true);
    // Only the left button edits, even in edit mode.
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, centre(g.Cell(3, 5, 2)));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre(g.Cell(3, 5, 2)));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0], (QList<QVariant>{13, 5, 2}));
    MultiMarks expected = marksOf(13);
    // The three cells of match 5 are indexes 5, 18 and 31. All three are cleared, and outcome 2's
    // cell, 31, gets the 2 the handler sets.
    expected[5] = expected[18] = 0;
    expected[31] = 2;
    EXPECT_EQ(singles[12], expected);
    EXPECT_EQ(view->shownPage().marks[2], expected);
    const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const Rect cell = g.Cell(3, 5, 2);
    // The redrawn cell shows outcome 2 at value 2 over slot 3's stripe.
    EXPECT_EQ(cellIn(shot, cell), cellOver(3, 2, 2));

    // Columns beyond the count and points beside the cells edit nothing.
    view->EndPage();
    // On page 3, slot 6 lies past single 25, and (20, 10) lies beside the cells; neither click
    // emits a signal.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre(g.Cell(6, 1, 1)));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(clicks.count(), 1);
    // Slot 5 of page 3 is single 25.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre(g.Cell(5, 13, 0)));
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[1], (QList<QVariant>{25, 13, 0}));
}

TEST_F(SinglesViews, DrawingStripesNumbersThatFitAndMarks) {
    const QColor stripeA = ViewColours::StripeA(), stripeB = ViewColours::StripeB();
    const QColor notice = ViewColours::Notice();
    for (int size : {1, 2}) {
        SCOPED_TRACE(size);
        view->setDrawSize(size);
        showCount(1594323);
        // Slots 1 to 10 of page 159,433 are numbered 1594321 to 1594330, all seven digits wide.
        view->EndPage();  // 1594321 .. 1594330: seven digits
        const SinglesGeometry& g = view->geometry();
        const int W = g.Grid().W, H = g.Grid().H;
        const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shot.pixelColor(W / 2, H + 1), stripeA);
        EXPECT_EQ(shot.pixelColor(W + W / 2, H + 1), stripeB);
        // Each number stays inside its column's lines, also with seven digits.
        for (int slot = 1; slot <= 10; ++slot) {
            // left starts beyond every column and right before every column, so a right below 0
            // after the scan means no number pixel was found.
            int left = W * 10, right = -1;
            for (int y = 3; y < H - 1; ++y)
                for (int x = (slot - 1) * W; x < slot * W; ++x)
                    if (shot.pixelColor(x, y) == notice) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            ASSERT_GE(right, 0) << slot;
            // The number's leftmost pixel must be at least two past the column's first pixel, and
            // its rightmost pixel at least one before the column's last.
            EXPECT_GT(left, (slot - 1) * W + 1) << slot;
            EXPECT_LT(right, slot * W - 1) << slot;
        }
        // Slot 1 is single 1594321: match 1 decided by the pattern, the others of match 1 empty.
        const int picked = (1594321 + 1) % 3;
        for (int outcome : {1, 0, 2})
            EXPECT_EQ(cellIn(shot, g.Cell(1, 1, outcome)),
                      cellOver(1, outcome, outcome == picked ? 4 : 0))
                << outcome;
    }
}

TEST_F(SinglesViews, TheBarFollowsTheViewAndItsButtons) {
    for (int size : {1, 2}) {
        view->setDrawSize(size);
        const SinglesGeometry& g = view->geometry();
        EXPECT_EQ(view->size(), QSize(g.Width(), g.Height()));
        EXPECT_EQ(bar().parentWidget(), &page);
        // The bar sits on page at BarTop below the view's top, as wide as the view and 49 pixels
        // high.
        EXPECT_EQ(bar().QWidget::geometry(), QRect(0, 5 + g.BarTop(), g.Width(), 49)) << size;
    }
    view->move(20, 10);
    // Moving the view moves the bar with it.
    EXPECT_EQ(bar().pos(), QPoint(20, 10 + view->geometry().BarTop()));
    view->setButtonVisible(false);
    showCount(150);
    // Without page buttons the bar shrinks to 165 × 25 and shows no buttons, even with 15 pages.
    EXPECT_EQ(bar().size(), QSize(165, 25));
    EXPECT_EQ(bar().state().visibleButtons, 0);
    view->hide();
    // The bar's visibility follows the view's, including after the page is hidden and shown again.
    EXPECT_TRUE(bar().isHidden());
    view->show();
    EXPECT_TRUE(bar().isVisible());
    page.hide();
    page.show();
    EXPECT_TRUE(bar().isVisible());
}

// A screen of 144 logical DPI: the view and its bar grow by half once, and clicks land on the
// same cells and buttons.
class Screen144 : public Screen {
  public:
    double logicalDpiX() const override { return 144; }
    double logicalDpiY() const override { return 144; }
};

TEST_F(SinglesViews, ScaledOnceByTheScreensLogicalDpi) {
    Screen144 screen144;
    setScreen(&screen144);
    // The DPI cache is reset after the screen changes, so the new scale is read. It is reset again
    // at the end, so later tests get the unscaled value.
    basStandard::ResetDpiCache();
    {
        // The inner scope destroys the scaled widgets before the screen is cleared.
        QWidget scaledPage;
        scaledPage.resize(800, 800);
        SinglesView scaled(&scaledPage);
        scaled.move(0, 8);
        scaledPage.show();
        EXPECT_EQ(scaled.size(), QSize(720, 642));
        PagingBarView& scaledBar = *scaled.pagingBar();
        EXPECT_EQ(scaledBar.size(), QSize(720, 74));
        EXPECT_EQ(scaledBar.pos(), QPoint(0, 8 + 642 + 8));
        scaled.setSingles(25, marksOf);
        scaled.setEditMode(true);
        auto scaledCentre = [](const Rect& r) {
            // Geometry rectangles are unscaled, so the click point is the rectangle's centre times
            // 1.5, kept in integers. For example, x = 10 and w = 20 give (20 + 20) × 3 / 4 = 30,
            // which is the centre 20 times 1.5.
            return QPoint((r.x * 2 + r.w) * 3 / 4, (r.y * 2 + r.h) * 3 / 4);
        };
        QTest::mouseClick(&scaledBar, Qt::LeftButton, Qt::NoModifier,
                          scaledCentre(scaledBar.geometry().PageButton(2)));
        EXPECT_EQ(scaled.paging().Page(), 2);
        QSignalSpy clicks(&scaled, &SinglesView::cellClicked);
        QTest::mouseClick(&scaled, Qt::LeftButton, Qt::NoModifier,
                          scaledCentre(scaled.geometry().Cell(3, 5, 2)));
        ASSERT_EQ(clicks.count(), 1);
        // The scaled click reports the same single, match and outcome as a click on an unscaled
        // view.
        EXPECT_EQ(clicks[0], (QList<QVariant>{13, 5, 2}));
    }
    setScreen(nullptr);
    basStandard::ResetDpiCache();
}

TEST(PageButtons, TheLongestCaptionFitsTheNarrowButton) {
    // White caption pixels keep off both edges of "10枚目" in 48 px.
    for (int size : {1, 2}) {
        // Page 10's button holds the longest caption.
        const QImage b = Pictures::PageButton(10, size, Pictures::PageButtonState::Normal, 1.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
        // Size 1 is drawn 68 pixels wide and size 2 the narrow 48 pixels, both 22 pixels high.
        ASSERT_EQ(b.size(), QSize(size == 1 ? 68 : 48, 22));
        int left = b.width(), right = -1;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                const QColor c = b.pixelColor(x, y);
                // Any near-white pixel counts as part of the caption.
                if (c.red() > 240 && c.green() > 240 && c.blue() > 240) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        ASSERT_GE(right, 0);
        // The caption keeps at least two pixels clear on each side; on the right this means right
        // ≤ width − 3.
        EXPECT_GE(left, 2) << size;
        EXPECT_LE(right, b.width() - 3) << size;
    }
}

}  // namespace
}  // namespace brenvik::ui
