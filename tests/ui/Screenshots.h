#pragma once
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <functional>

#include "engine/MultiTypes.h"
#include "engine/clsDrawMultiMenu.h"
#include "ui/views/Pictures.h"
#include "window/SheetGeometry.h"
#include "window/SinglesGeometry.h"

namespace brenvik::test {

// Where the UI tests leave pictures of the windows for a person to look at.
inline QString ScreenshotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(BRENVIK_SCREENSHOT_DIR));
    return QStringLiteral(BRENVIK_SCREENSHOT_DIR "/%1.png").arg(name);
}

// Shows the widget, lets it paint and saves its picture; returns the picture, for the test to
// check what it shows.
inline QImage SaveScreenshot(QWidget& w, const QString& name) {
    w.show();
    QApplication::processEvents();
    const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(shot.save(ScreenshotPath(name))) << name.toStdString();
    return shot;
}

// Whether the picture shows `expected` with its top left corner at `at`: every opaque pixel of
// `expected` as it is (the others let what is below show through).
inline testing::AssertionResult Shows(const QImage& shot, QPoint at, const QPixmap& expected) {
    const QImage want = expected.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (!shot.rect().contains(p))
                return testing::AssertionFailure()
                       << "outside the picture at " << p.x() << "," << p.y();
            if (qAlpha(want.pixel(x, y)) == 255 && shot.pixel(p) != want.pixel(x, y))
                return testing::AssertionFailure()
                       << "at " << p.x() << "," << p.y() << ": "
                       << shot.pixelColor(p).name(QColor::HexArgb).toStdString() << " for "
                       << want.pixelColor(x, y).name(QColor::HexArgb).toStdString();
        }
    return testing::AssertionSuccess();
}

// How many pixels of a rectangle of the picture look like a colour.
inline int PixelsLike(const QImage& shot, const QRect& r,
                      const std::function<bool(QColor)>& looks) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += looks(shot.pixelColor(x, y));
    return n;
}

// The colours the check views draw in, as a picture shows them: a hit blue, a miss red, a
// grade green.
inline bool LooksBlue(QColor c) {
    return c.blue() > 180 && c.red() < 140 && c.green() < 170;
}
inline bool LooksRed(QColor c) {
    return c.red() > 180 && c.green() < 140 && c.blue() < 140;
}
inline bool LooksGreen(QColor c) {
    return c.green() > 130 && c.red() < 110 && c.blue() < 130;
}

// Where a widget's top left corner lies in the picture of one of its ancestors.
inline QPoint OffsetIn(const QWidget& child, const QWidget& ancestor) {
    return child.mapTo(&ancestor, QPoint(0, 0));
}

// Whether the picture of `window` shows the check box or radio button's indicator ticked: dark
// pixels of a check mark or a dot inside it.
inline bool IndicatorShown(const QImage& shot, const QWidget& window, const QAbstractButton& b) {
    QStyleOptionButton option;
    option.initFrom(&b);
    const bool radio = qobject_cast<const QRadioButton*>(&b) != nullptr;
    const QRect r = b.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &b);
    const QRect inner = r.adjusted(3, 3, -3, -3).translated(OffsetIn(b, window));
    return PixelsLike(shot, inner, [](QColor c) {
               return c.red() < 110 && c.green() < 110 && c.blue() < 110;
           }) > 2;
}

// Every cell of a mark sheet whose top left corner is at `at` shows the picture of its mark,
// and the sheet's kind shows its own buttons.
inline void ExpectSheetShows(const QImage& shot, QPoint at, const SheetGeometry& g,
                             const MultiMarks& marks, SheetKind kind) {
    for (int match = 1; match <= 13; ++match)
        for (int outcome : {1, 0, 2}) {
            const Rect c = g.Cell(outcome, match);
            const int value =
                marks[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(outcome, match))];
            EXPECT_TRUE(Shows(shot, at + QPoint(c.x, c.y), ui::Pictures::Cell(outcome, value, 1.0)))
                << "match " << match << " outcome " << outcome << " mark " << value;
        }
    const SheetButton first = kind == SheetKind::Marking ? SheetButton::Random : SheetButton::Dload;
    for (SheetButton b : {first, SheetButton::Cancel}) {
        const Rect r = g.Button(b);
        EXPECT_TRUE(Shows(shot, at + QPoint(r.x, r.y), ui::Pictures::Button(b, g.DrawSize(), 1.0)))
            << "button " << static_cast<int>(b);
    }
}

// The same for the ten columns of a singles page: slot s shows the marks of marksOf(s), an
// empty column for nullopt.
inline void ExpectSinglesShow(const QImage& shot, QPoint at, const SinglesGeometry& g,
                              const std::function<MultiMarks(int slot)>& marksOf) {
    for (int slot = 1; slot <= SinglesGeometry::Slots; ++slot) {
        const MultiMarks marks = marksOf(slot);
        for (int match = 1; match <= 13; ++match)
            for (int outcome : {1, 0, 2}) {
                const Rect c = g.Cell(slot, match, outcome);
                const int value =
                    marks[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(outcome, match))];
                EXPECT_TRUE(
                    Shows(shot, at + QPoint(c.x, c.y), ui::Pictures::Cell(outcome, value, 1.0)))
                    << "slot " << slot << " match " << match << " outcome " << outcome;
            }
    }
}

}  // namespace brenvik::test
