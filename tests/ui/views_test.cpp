/*
 * Checks the view layer by its pixels, sizes and signals: the cached cell and button pictures, the
 * painters drawn into a plain image, and the widgets that wrap them. Painter tests fill an image
 * gray, run one painter on it and read single pixels against known colours, so a stray untouched
 * pixel shows up as gray. Widget tests drive real mouse clicks and paint events through QTest and
 * check the emitted signals, the repainted regions and how the views scale with the screen's
 * logical DPI. SetDrawingColors must run before any painting, so the painters and widgets read the
 * expected palette.
 */
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "UiFixture.h"
#include "ViewSamples.h"
#include "app/Screen.h"
#include "app/basStandard.h"
#include "engine/clsDrawMultiMenu.h"
#include "ui/views/GameListPainter.h"
#include "ui/views/GameListView.h"
#include "ui/views/GameNoView.h"
#include "ui/views/HelpTextPainter.h"
#include "ui/views/HelpTextView.h"
#include "ui/views/MarkSheetPainter.h"
#include "ui/views/MarkSheetView.h"
#include "ui/views/Pictures.h"

namespace brenvik::ui {
namespace {

// Offsets are from the rect's top-left, so at(cell, w - 1, h - 1) is its last pixel.
QPoint at(const Rect& r, int dx = 0, int dy = 0) {
    return {r.x + dx, r.y + dy};
}

// Loose bounds, so antialiased digit edges still count as red.
bool isRed(QColor c) {
    return c.red() > 170 && c.green() < 120 && c.blue() < 120;
}

// A common format lets pixel reads and whole-image comparisons ignore the pixmap's native format.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// ---- Pictures

TEST(Pictures, EmptyCellsShowTheirOwnDigitInRed) {
    // Indexed by outcome, so each of the three digits can be compared with the other two
    // afterwards.
    QImage digits[3];
    for (int outcome : {1, 0, 2}) {
        const QImage cell = imageOf(Pictures::Cell(outcome, 0, 1.0));
        ASSERT_EQ(cell.size(), QSize(11, 25));
        int red = 0;
        // Counts red pixels in the 7 × 13 middle of the 11 × 25 cell, where the digit is drawn.
        for (int y = 6; y < 19; ++y)
            for (int x = 2; x < 9; ++x) red += isRed(cell.pixelColor(x, y));
        EXPECT_GE(red, 8) << "outcome " << outcome;
        // The slot is white around the digit.
        EXPECT_EQ(cell.pixelColor(5, 3), QColor(Qt::white)) << "outcome " << outcome;
        digits[outcome] = cell;
    }
    // Pairwise inequality: each outcome draws a digit of its own, not one shared image.
    EXPECT_NE(digits[0], digits[1]);
    EXPECT_NE(digits[1], digits[2]);
    EXPECT_NE(digits[0], digits[2]);
}

TEST(Pictures, MarkedCellsAreBarsOfTheirColour) {
    // The predicate is a plain function pointer, which the captureless lambdas below convert to.
    struct Case {
        int value;
        const char* what;
        bool (*looks)(QColor);
    };
    const Case cases[] = {
        {1, "light blue", [](QColor c) { return c.blue() > 200 && c.red() < 170; }},
        {2, "black", [](QColor c) { return c.red() < 70 && c.green() < 70 && c.blue() < 70; }},
        {3, "light red",
         [](QColor c) { return c.red() > 220 && c.green() < 170 && c.green() > 100; }},
        {4, "dark blue", [](QColor c) { return c.blue() > 140 && c.red() < 70 && c.green() < 90; }},
        {5, "yellow", [](QColor c) { return c.red() > 220 && c.green() > 180 && c.blue() < 100; }},
    };
    for (const Case& c : cases)
        for (int outcome : {1, 0, 2}) {
            const QImage cell = imageOf(Pictures::Cell(outcome, c.value, 1.0));
            // Centre, upper and lower points, so the colour must fill the bar and not only a
            // stripe of it.
            for (QPoint p : {QPoint(5, 12), QPoint(4, 5), QPoint(6, 20)})
                EXPECT_TRUE(c.looks(cell.pixelColor(p)))
                    << c.what << " outcome " << outcome << " at " << p.x() << "," << p.y() << " "
                    << cell.pixelColor(p).name().toStdString();
        }
    // A value no sheet uses shows the empty slot.
    EXPECT_EQ(imageOf(Pictures::Cell(1, 9, 1.0)), imageOf(Pictures::Cell(1, 0, 1.0)));
}

TEST(Pictures, DrawnOnceForEachRatioOnWholeDevicePixels) {
    // Empties the cache, so the count below sees only what this test draws.
    Pictures::Clear();
    const QPixmap once = Pictures::Cell(2, 3, 1.5);
    // The 11 × 25 cell at ratio 1.5 is 16.5 × 37.5 device pixels, rounded up to 17 × 38.
    EXPECT_EQ(once.size(), QSize(17, 38));
    EXPECT_EQ(once.devicePixelRatio(), 1.5);
    // The same key means the cache hands back the same pixmap rather than drawing it again.
    EXPECT_EQ(Pictures::Cell(2, 3, 1.5).cacheKey(), once.cacheKey());
    EXPECT_NE(Pictures::Cell(2, 3, 1.0).cacheKey(), once.cacheKey());
    // Two entries: value 3 at ratio 1.5 and at ratio 1.0.
    EXPECT_EQ(Pictures::CachedCount(), 2);
    EXPECT_EQ(Pictures::Button(SheetButton::Random, 1, 1.0).size(), QSize(57, 29));
    EXPECT_EQ(Pictures::Button(SheetButton::Dload, 2, 1.0).size(), QSize(39, 25));
    // Dividend has no picture at this size, so the call returns a null pixmap.
    EXPECT_TRUE(Pictures::Button(SheetButton::Dividend, 1, 1.0).isNull());
    EXPECT_EQ(Pictures::TitleHomeVsAway(2.0).size(), QSize(250, 40));
}

// ---- Painters

class ViewPainting : public test::UiTest {
  protected:
    template <typename Paint>
    static QImage paint(QSize size, Paint draw) {
        // Gray marks every pixel the painter did not touch.
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        QPainter p(&image);
        draw(p);
        return image;
    }
    // Colours of the sheet's frame and group lines (`line`) and of its match-row background
    // (`stripe`).
    const QColor line{254, 55, 67};
    const QColor stripe{254, 217, 211};
};

TEST_F(ViewPainting, SheetStripeLinesCellsAndButtons) {
    SetDrawingColors();
    // Draw size 1: a 68 × 563 sheet, the same size the widget test expects.
    const SheetGeometry g(1);
    const QImage sheet = paint(QSize(g.Width(), g.Height()), [&](QPainter& p) {
        MarkSheetPainter::Paint(p, g, test::sampleMarks(), SheetKind::Marking);
    });
    EXPECT_EQ(sheet.pixelColor(34, 19), QColor(Qt::white));   // header
    EXPECT_EQ(sheet.pixelColor(34, 40), stripe);              // match row, between cells
    EXPECT_EQ(sheet.pixelColor(65, 510), QColor(Qt::white));  // button row, right of random
    // The frame is two pixels wide on the left and right (x 0, 1, 66, 67), one pixel at top and
    // bottom (y 0, 562), and rows are split by lines at y 37/38, 143, 493 and 528.
    for (QPoint p : {QPoint(0, 100), QPoint(1, 100), QPoint(66, 100), QPoint(67, 100),
                     QPoint(34, 0), QPoint(34, 562), QPoint(34, 37), QPoint(34, 38),
                     QPoint(34, 143), QPoint(34, 493), QPoint(34, 528)})
        EXPECT_EQ(sheet.pixelColor(p), line) << p.x() << "," << p.y();
    EXPECT_EQ(sheet.pixelColor(2, 100), stripe);
    EXPECT_EQ(sheet.pixelColor(34, 144), stripe);
    // Each cell shows the picture of its mark: match 1's "1" is black, its "0" the red digit.
    const QImage black = imageOf(Pictures::Cell(1, 2, 1.0));
    const QImage empty0 = imageOf(Pictures::Cell(0, 0, 1.0));
    // Cuts an 11 × 25 cell from the sheet and compares it with the cached picture: match 1's
    // outcome-1 cell has the black bar at its centre, its outcome-0 cell the white slot above the
    // digit.
    EXPECT_EQ(sheet.copy(7, 43, 11, 25).convertToFormat(QImage::Format_ARGB32).pixel(5, 12),
              black.pixel(5, 12));
    EXPECT_EQ(sheet.copy(29, 43, 11, 25).convertToFormat(QImage::Format_ARGB32).pixel(5, 3),
              empty0.pixel(5, 3));
}

// Votes of 50/30/20 split a 136-pixel bar into 68, 41 and 27 pixels; 30% of 136 is 40.8, rounded
// to 41, and 20% is 27.2, rounded to 27.
TEST_F(ViewPainting, VoteBarPartsBandsAndLinesOverTheBars) {
    SetDrawingColors();
    GameListText text;
    text.SetData(test::sampleSchedule());
    text.SetVote(test::sampleVotes());  // match 1: 50 / 30 / 20
    // Both draw sizes give the bar the same pixel widths.
    for (int size : {1, 2}) {
        SCOPED_TRACE(size);
        const GameListGeometry g(size, true);
        const QImage list = paint(QSize(g.Width(), g.Height()), [&](QPainter& p) {
            GameListPainter::Paint(p, g, text, {true, false});
        });
        const Rect bar = g.Bar(1);  // parts 68, 41, 27 wide
        // Each part has a top edge, a lighter band below it and a darker band by y + 6.
        EXPECT_EQ(list.pixelColor(bar.x + 10, bar.y), QColor(160, 160, 225));
        EXPECT_EQ(list.pixelColor(bar.x + 10, bar.y + 1), QColor(190, 190, 255));
        EXPECT_EQ(list.pixelColor(bar.x + 10, bar.y + 6), QColor(106, 106, 171));
        // Part edges: blue ends at x + 67, yellow spans 68 to 108 (68 + 41 = 109), red spans 109
        // to 135 (109 + 27 = 136).
        EXPECT_EQ(list.pixelColor(bar.x + 67, bar.y + 3), QColor(160, 160, 225));
        EXPECT_EQ(list.pixelColor(bar.x + 68, bar.y + 3), QColor(225, 225, 160));
        EXPECT_EQ(list.pixelColor(bar.x + 108, bar.y + 3), QColor(225, 225, 160));
        EXPECT_EQ(list.pixelColor(bar.x + 109, bar.y + 3), QColor(225, 160, 160));
        EXPECT_EQ(list.pixelColor(bar.x + 135, bar.y + 3), QColor(225, 160, 160));
        // The box around the bar is white, the dotted line stays under it.
        EXPECT_EQ(list.pixelColor(bar.x + 68, bar.y - 1), QColor(Qt::white));
        EXPECT_EQ(list.pixelColor(bar.x + 68, bar.y - 2), QColor(Qt::white));
        // The frame and the group line under row 3 show over the boxes that reach them.
        EXPECT_EQ(list.pixelColor(100, g.Height() - 2), line);
        // Header height plus three row pitches is the y of the group line under row 3.
        EXPECT_EQ(list.pixelColor(100, g.Grid().H + 3 * g.Grid().R), line);
    }
}

TEST_F(ViewPainting, HelpTextRunsByColourAndLineWrappingAtTheWidth) {
    PictureText text;
    text.Left(8);
    text.Top(5);
    // \3 switches to colour 3 (pink), \0 to black, and \/ breaks the line.
    text.CPrint("\\3本命\\0対抗\\/穴");
    const int ascent = QFontMetrics(HelpTextPainter::TextFont()).ascent();
    const int pitch = HelpTextPainter::LineHeight();
    ASSERT_EQ(pitch, 16);  // 11 pt Mincho: 15 px characters on 16-px lines
    const QColor pink(255, 128, 128), black(0, 0, 0);
    struct Case {
        int width;
        std::vector<HelpTextRun> runs;
    };
    // At width 200, 対抗 starts at x 38 because each character is 15 px wide (8 + 2 × 15); 穴 starts
    // a new line one 16-px pitch lower, and every run's y is the top plus the font ascent.
    const Case cases[] = {
        {200,
         {{{8, 5 + ascent}, pink, QStringLiteral("本命")},
          {{38, 5 + ascent}, black, QStringLiteral("対抗")},
          {{8, 5 + pitch + ascent}, black, QStringLiteral("穴")}}},
        // 対 would end at 53: it starts the next line.
        {40,
         {{{8, 5 + ascent}, pink, QStringLiteral("本命")},
          {{8, 5 + pitch + ascent}, black, QStringLiteral("対抗")},
          {{8, 5 + 2 * pitch + ascent}, black, QStringLiteral("穴")}}},
    };
    // Runs are compared whole: position, colour and text.
    for (const Case& c : cases) EXPECT_EQ(HelpTextPainter::Runs(text, c.width), c.runs) << c.width;
}

// ---- Widgets

class ViewWidgets : public test::UiTest {
  protected:
    // Sets the palette before each widget test constructs and paints its views.
    ViewWidgets() { SetDrawingColors(); }
};

TEST_F(ViewWidgets, SizesPerDrawSize) {
    MarkSheetView sheet;
    GameListView list;
    GameNoView box;
    // A higher draw size is not larger: size 1 gives 68 × 563, size 2 gives 48 × 490.
    sheet.setDrawSize(1);
    list.setDrawSize(1);
    EXPECT_EQ(sheet.size(), QSize(68, 563));
    EXPECT_EQ(list.size(), QSize(213, 493));
    sheet.setDrawSize(2);
    list.setDrawSize(2);
    // Hiding the date column narrows the list to 163 at draw size 2.
    list.setDateVisible(false);
    EXPECT_EQ(sheet.size(), QSize(48, 490));
    EXPECT_EQ(list.size(), QSize(163, 428));
    // The game-number box stays 50 × 58 whatever the other views are set to.
    EXPECT_EQ(box.size(), QSize(50, 58));
}

TEST_F(ViewWidgets, PressingACellReportsItsOutcomeAndMatch) {
    // Every press is checked at both draw sizes, so the hit test follows the geometry of each.
    for (int size : {1, 2}) {
        MarkSheetView sheet;
        sheet.setDrawSize(size);
        sheet.show();
        QSignalSpy spy(&sheet, &MarkSheetView::cellPressed);
        const SheetGeometry& g = sheet.geometry();
        struct Press {
            int outcome, match;
            QPoint pos;
            Qt::MouseButton button;
        };
        const Press presses[] = {
            {1, 1, at(g.Cell(1, 1)), Qt::LeftButton},
            {0, 7, at(g.Cell(0, 7), 10, 24), Qt::LeftButton},  // its last pixel
            {2, 13, at(g.Cell(2, 13), 5, 12), Qt::RightButton},
            {2, 4, at(g.Cell(2, 4), 10, 0), Qt::MiddleButton},
        };
        for (const Press& press : presses) {
            QTest::mouseClick(&sheet, press.button, Qt::NoModifier, press.pos);
            // ASSERT before takeFirst, which also empties the spy, so each press is counted on its
            // own.
            ASSERT_EQ(spy.count(), 1) << size << " " << press.outcome << "," << press.match;
            const QList<QVariant> args = spy.takeFirst();
            EXPECT_EQ(args[0].toInt(), press.outcome);
            EXPECT_EQ(args[1].toInt(), press.match);
            EXPECT_EQ(args[2].value<Qt::MouseButton>(), press.button);
            // The fourth argument is the press in global coordinates, not widget-local ones.
            EXPECT_EQ(args[3].toPoint(), sheet.mapToGlobal(press.pos));
        }
        // Beside a cell, in the header, on a line: nothing.
        for (QPoint pos : {at(g.Cell(1, 1), 11, 0), QPoint(20, 5), QPoint(20, g.Grid().H)})
            QTest::mouseClick(&sheet, Qt::LeftButton, Qt::NoModifier, pos);
        EXPECT_EQ(spy.count(), 0);
    }
}

TEST_F(ViewWidgets, ButtonsClickByKind) {
    MarkSheetView sheet;
    sheet.setDrawSize(1);
    sheet.show();
    QSignalSpy random(&sheet, &MarkSheetView::randomClicked);
    QSignalSpy cancel(&sheet, &MarkSheetView::cancelClicked);
    QSignalSpy dload(&sheet, &MarkSheetView::dloadClicked);
    const SheetGeometry& g = sheet.geometry();
    // Random sits in row 14 and Cancel in row 15 of the sheet.
    const Rect row14 = g.Button(SheetButton::Random), row15 = g.Button(SheetButton::Cancel);

    // (56, 28) is the last pixel of the 57 × 29 Random button.
    QTest::mouseClick(&sheet, Qt::LeftButton, Qt::NoModifier, at(row14, 56, 28));
    QTest::mouseClick(&sheet, Qt::LeftButton, Qt::NoModifier, at(row15));
    // Only the left button clicks: after a left and a right press, cancel has one click.
    QTest::mouseClick(&sheet, Qt::RightButton, Qt::NoModifier, at(row15, 5, 5));
    EXPECT_EQ(random.count(), 1);
    EXPECT_EQ(cancel.count(), 1);

    // Pressed on one button and released on the other: no click.
    QTest::mousePress(&sheet, Qt::LeftButton, Qt::NoModifier, at(row14, 5, 5));
    QTest::mouseRelease(&sheet, Qt::LeftButton, Qt::NoModifier, at(row15, 5, 5));
    EXPECT_EQ(random.count(), 1);
    EXPECT_EQ(cancel.count(), 1);

    // On a result sheet the row-14 button emits dloadClicked instead of randomClicked; Cancel is
    // unchanged.
    sheet.setKind(SheetKind::Result);
    QTest::mouseClick(&sheet, Qt::LeftButton, Qt::NoModifier, at(row14, 20, 10));
    QTest::mouseClick(&sheet, Qt::LeftButton, Qt::NoModifier, at(row15, 20, 10));
    EXPECT_EQ(random.count(), 1);
    EXPECT_EQ(dload.count(), 1);
    EXPECT_EQ(cancel.count(), 2);
}

// Collects the regions a widget repaints.
class PaintRecorder : public QObject {
  public:
    // Union of every paint event's region since the last reset.
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the widget still receive and handle its paint event.
        return false;
    }
};

TEST_F(ViewWidgets, NewMarksRepaintOnlyTheCellsThatChanged) {
    MarkSheetView sheet;
    sheet.setDrawSize(1);
    sheet.show();
    // Flushes the first full paint after show, so the recorder only sees the repaint caused by
    // setMarks.
    QApplication::processEvents();
    PaintRecorder recorder;
    sheet.installEventFilter(&recorder);

    MultiMarks marks{};
    // CellIndex maps an outcome and a match to the index of its slot in MultiMarks.
    marks[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(0, 5))] = 2;
    sheet.setMarks(marks);
    QApplication::processEvents();
    const Rect cell = sheet.geometry().Cell(0, 5);
    ASSERT_FALSE(recorder.painted.isEmpty());
    // The repainted area is the changed cell grown by one pixel on each side, covering its border
    // lines.
    EXPECT_EQ(recorder.painted.boundingRect(),
              QRect(cell.x - 1, cell.y - 1, cell.w + 2, cell.h + 2));
    EXPECT_EQ(sheet.marks(), marks);

    recorder.painted = {};
    // Unchanged marks must schedule no repaint at all.
    sheet.setMarks(marks);  // the same marks again
    QApplication::processEvents();
    EXPECT_TRUE(recorder.painted.isEmpty());
    sheet.removeEventFilter(&recorder);
}

TEST_F(ViewWidgets, BarsShowAndHide) {
    GameListView list;
    list.setDrawSize(2);
    list.setSchedule(test::sampleSchedule());
    list.setVote(test::sampleVotes());
    const Rect bar = list.geometry().Bar(1);
    // grab() renders the widget, so the colour is the one the list actually paints.
    EXPECT_EQ(list.grab().toImage().pixelColor(bar.x + 10, bar.y), QColor(160, 160, 225));
    list.setGraphVisible(false);
    EXPECT_EQ(list.grab().toImage().pixelColor(bar.x + 10, bar.y), QColor(Qt::white));
    EXPECT_EQ(list.text().List(3, 1), " 札幌");
    // 50/30/20 percent are stored as 5000, 3000 and 2000.
    EXPECT_EQ(list.text().Vote(1), (VoteBarValues{5000, 3000, 2000}));
}

// A screen of 144 logical DPI: the views grow by half once, and clicks land on the same cells.
class Screen144 : public Screen {
  public:
    double logicalDpiX() const override { return 144; }
    double logicalDpiY() const override { return 144; }
};

// The screen is swapped and the DPI cache reset before the views are built, then reset again after
// the scope below has destroyed them, so 144 DPI does not leak into later tests.
TEST_F(ViewWidgets, ScaledOnceByTheScreensLogicalDpi) {
    Screen144 screen144;
    setScreen(&screen144);
    basStandard::ResetDpiCache();
    {
        MarkSheetView sheet;
        sheet.setDrawSize(2);
        GameNoView box;
        // 48 × 490 at draw size 2 grows by 144/96 = 1.5 to 72 × 735, and the box from 50 × 58 to
        // 75 × 87.
        EXPECT_EQ(sheet.size(), QSize(72, 735));
        EXPECT_EQ(box.size(), QSize(75, 87));
        sheet.show();
        QSignalSpy spy(&sheet, &MarkSheetView::cellPressed);
        const Rect cell = sheet.geometry().Cell(2, 13);  // (33, 400) at 96 DPI
        // Cell (33, 400) at 96 DPI lands at (50, 601) on this screen; one pixel inside, it must
        // still report outcome 2, match 13.
        QTest::mouseClick(&sheet, Qt::LeftButton, Qt::NoModifier,
                          QPoint(cell.x * 3 / 2 + 1, cell.y * 3 / 2 + 1));
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
        EXPECT_EQ(spy.at(0).at(1).toInt(), 13);
        const QImage shot = sheet.grab().toImage();
        EXPECT_EQ(shot.size(), QSize(72, 735));
        // y 734 is the last row of the scaled sheet, where the bottom frame is drawn.
        EXPECT_EQ(shot.pixelColor(36, 735 - 1), QColor(254, 55, 67));  // the bottom frame
    }
    setScreen(nullptr);
    basStandard::ResetDpiCache();
}

TEST_F(ViewWidgets, HelpTextLetsTheMouseThroughAndDrawsItsColours) {
    QWidget page;
    page.resize(200, 60);
    auto* help = new HelpTextView(&page);
    help->resize(200, 60);
    PictureText text;
    text.Left(8);
    text.Top(5);
    text.CPrint("\\3本命\\/");
    help->setText(text);
    page.show();
    // No child at a point over the help text: the view lets mouse events reach the page beneath.
    EXPECT_EQ(page.childAt(20, 10), nullptr);
    const QImage shot = help->grab().toImage();
    // Colour 3 (255, 128, 128), blended with the white below at the strokes' edges.
    auto pinkIn = [&shot](QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Pink at the stroke edges keeps red near 255 with equal green and blue, which
                // white and black pixels do not pass.
                n += c.red() >= 250 && c.green() == c.blue() && c.green() < 200;
            }
        return n;
    };
    // The two characters sit at (8, 5), two 15-px glyphs on one 16-px line.
    EXPECT_GT(pinkIn(QRect(8, 5, 30, 16)), 10);
    EXPECT_EQ(pinkIn(QRect(40, 0, 160, 60)), 0);
    EXPECT_EQ(pinkIn(QRect(0, 22, 200, 38)), 0);
}

}  // namespace
}  // namespace brenvik::ui
