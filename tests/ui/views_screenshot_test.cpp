#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdlib>

#include "Screenshots.h"
#include "UiFixture.h"
#include "ViewSamples.h"
#include "ui/views/GameListPainter.h"
#include "ui/views/GameListView.h"
#include "ui/views/GameNoPainter.h"
#include "ui/views/GameNoView.h"
#include "ui/views/HelpTextView.h"
#include "ui/views/MarkSheetPainter.h"
#include "ui/views/MarkSheetView.h"
#include "ui/views/Pictures.h"
#include "window/MainLayout.h"

namespace brenvik::ui {
namespace {

// Pictures of the views for a person to look at, each checked for what it shows.
using test::PixelsLike;
using test::SaveScreenshot;
using test::ScreenshotPath;
using test::Shows;

// A painter's output at a device pixel ratio, as a screen of that ratio would show it.
template <typename Paint>
QImage saveImage(QSize size, qreal dpr, const QString& name, Paint paint) {
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        paint(p);
    }
    EXPECT_TRUE(image.save(ScreenshotPath(name))) << name.toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The device pixels of a rectangle given in points.
QRect device(const Rect& r, qreal dpr) {
    return QRect(QPoint(qRound(r.x * dpr), qRound(r.y * dpr)),
                 QPoint(qRound(r.right() * dpr) - 1, qRound(r.bottom() * dpr) - 1));
}

bool dark(QColor c) {
    return c.red() < 80 && c.green() < 80 && c.blue() < 80;
}
bool reddish(QColor c) {
    return c.red() > 170 && c.green() < 140 && c.blue() < 140;
}
// The vote bar's parts: home blue, draw yellow, away red, in bands of lighter and darker.
bool homeBar(QColor c) {
    return c.blue() > c.red() + 25 && c.blue() > c.green() + 25;
}
bool drawBar(QColor c) {
    return c.red() > c.blue() + 25 && c.green() > c.blue() + 25;
}
bool awayBar(QColor c) {
    return c.red() > c.green() + 25 && c.red() > c.blue() + 25;
}
// The lines and names are red and black: blue or yellow is a bar.
bool barOnly(QColor c) {
    return homeBar(c) || drawBar(c);
}

// The share of a part of a bar, from `from` to `to` (fractions of its width), that looks like
// a colour.
double shareLike(const QImage& shot, const Rect& bar, double from, double to,
                 bool (*looks)(QColor)) {
    const QRect part(QPoint(bar.x + static_cast<int>(bar.w * from) + 1, bar.y),
                     QPoint(bar.x + static_cast<int>(bar.w * to) - 2, bar.bottom() - 1));
    return static_cast<double>(PixelsLike(shot, part, looks)) / (part.width() * part.height());
}

class ViewScreenshots : public test::UiTest {};

TEST_F(ViewScreenshots, MarkSheets) {
    for (int size : {1, 2}) {
        SCOPED_TRACE(size);
        MarkSheetView sheet;
        sheet.setDrawSize(size);
        sheet.setMarks(test::sampleMarks());
        const SheetGeometry g(size);
        QImage shot = SaveScreenshot(sheet, QStringLiteral("views_sheet_%1").arg(size));
        EXPECT_EQ(shot.size(), QSize(g.Width(), g.Height()));
        test::ExpectSheetShows(shot, {}, g, test::sampleMarks(), SheetKind::Marking);
        sheet.setKind(SheetKind::Result);
        shot = SaveScreenshot(sheet, QStringLiteral("views_sheet_%1_result").arg(size));
        test::ExpectSheetShows(shot, {}, g, test::sampleMarks(), SheetKind::Result);
        const QImage sharp =
            saveImage(QSize(g.Width(), g.Height()), 1.5,
                      QStringLiteral("views_sheet_%1_dpr15").arg(size), [&](QPainter& p) {
                          MarkSheetPainter::Paint(p, g, test::sampleMarks(), SheetKind::Marking);
                      });
        // At a ratio of 1.5: match 1's "1" is a black bar, its "0" the red digit.
        EXPECT_GT(PixelsLike(sharp, device(g.Cell(1, 1), 1.5), dark), 80);
        EXPECT_EQ(PixelsLike(sharp, device(g.Cell(0, 1), 1.5), dark), 0);
        EXPECT_GT(PixelsLike(sharp, device(g.Cell(0, 1), 1.5), reddish), 8);
    }
}

TEST_F(ViewScreenshots, MatchLists) {
    const ScheduleRecord schedule = test::sampleSchedule();
    const VoteRecord votes = test::sampleVotes();
    // Match 1 votes 50 / 30 / 20, match 6 3.1 / 6.2 / 90.7: each part of a bar in its colour.
    auto expectBars = [](const QImage& shot, const GameListGeometry& g) {
        const Rect bar1 = g.Bar(1);
        EXPECT_GT(shareLike(shot, bar1, 0.0, 0.5, homeBar), 0.6);
        EXPECT_GT(shareLike(shot, bar1, 0.5, 0.8, drawBar), 0.6);
        EXPECT_GT(shareLike(shot, bar1, 0.8, 1.0, awayBar), 0.6);
        EXPECT_GT(shareLike(shot, g.Bar(6), 0.1, 1.0, awayBar), 0.6);
    };
    for (int size : {1, 2}) {
        SCOPED_TRACE(size);
        GameListView list;
        list.setDrawSize(size);
        list.setSchedule(schedule);
        list.setVote(votes);
        QImage shot = SaveScreenshot(list, QStringLiteral("views_games_%1").arg(size));
        expectBars(shot, list.geometry());
        list.setGraphTextVisible(true);
        shot = SaveScreenshot(list, QStringLiteral("views_games_%1_texts").arg(size));
        expectBars(shot, list.geometry());
        // The percentages are written over the bars.
        EXPECT_GT(PixelsLike(shot, device(list.geometry().Bar(1), 1.0), dark), 10);
        list.setDateVisible(false);
        shot = SaveScreenshot(list, QStringLiteral("views_games_%1_nodate_texts").arg(size));
        EXPECT_EQ(shot.width(), 163);
        expectBars(shot, list.geometry());
        list.setGraphVisible(false);
        shot = SaveScreenshot(list, QStringLiteral("views_games_%1_nodate_nobars").arg(size));
        for (int row = 1; row <= 13; ++row)
            EXPECT_EQ(PixelsLike(shot, device(list.geometry().Bar(row), 1.0), barOnly), 0) << row;

        GameListText text;
        text.SetData(schedule);
        text.SetVote(votes);
        const GameListGeometry g(size, true);
        const QImage sharp =
            saveImage(QSize(g.Width(), g.Height()), 1.5,
                      QStringLiteral("views_games_%1_texts_dpr15").arg(size), [&](QPainter& p) {
                          GameListPainter::Paint(p, g, text, {true, true});
                      });
        EXPECT_GT(PixelsLike(sharp, device(g.Bar(1), 1.5), homeBar), 100);
    }
    // A round not cached yet: numbers only, white bars.
    GameListView empty;
    const QImage shot = SaveScreenshot(empty, QStringLiteral("views_games_2_empty"));
    for (int row = 1; row <= 13; ++row)
        EXPECT_EQ(PixelsLike(shot, device(empty.geometry().Bar(row), 1.0), barOnly), 0) << row;
}

TEST_F(ViewScreenshots, CountBoxesAndHelpText) {
    GameNoView box;
    GameNoText text;
    text.GameNo(1234);
    text.DoubleCount(3);
    text.TripleCount(10);
    box.setText(text);
    // The round above the line at y 30, the counts below it.
    const QRect round(1, 1, box.width() - 2, 29), counts(1, 31, box.width() - 2, box.height() - 32);
    auto ink = [](QColor c) { return c.red() < 150 && c.green() < 150; };
    const QImage wt = SaveScreenshot(box, QStringLiteral("views_count_wt"));
    EXPECT_EQ(box.text().RoundLabel(), "1234");
    EXPECT_EQ(box.text().CountLabel(), std::string("W: 3") + GameNoText::LineBreak + "T:10");
    EXPECT_GT(PixelsLike(wt, round, ink), 40);
    EXPECT_GT(PixelsLike(wt, counts, ink), 20);
    text.SingleCount(7);
    box.setText(text);
    const QImage single = SaveScreenshot(box, QStringLiteral("views_count_single"));
    EXPECT_EQ(box.text().CountLabel(), std::string("SINGLE") + GameNoText::LineBreak + "   7");
    EXPECT_EQ(single.copy(round), wt.copy(round));
    EXPECT_NE(single.copy(counts), wt.copy(counts));

    // The view draws over its parent; give the picture the page's white.
    QWidget page;
    page.setAutoFillBackground(true);
    page.setPalette(QPalette(Qt::white));
    page.resize(300, 140);
    auto* help = new HelpTextView(&page);
    help->resize(300, 140);
    help->setText(test::sampleHelp());
    const QImage shot = SaveScreenshot(page, QStringLiteral("views_help"));
    // Each colour of the text shows: \5 the caption, \2 the W, \3 the T, \1 the grey line,
    // \6 and \7 the two mouse buttons.
    for (int colour : {1, 2, 3, 5, 6, 7}) {
        const PictureTextColour c = PictureTextColours[static_cast<std::size_t>(colour)];
        EXPECT_GT(PixelsLike(shot, shot.rect(),
                             [&c](QColor p) {
                                 return std::abs(p.red() - c.red) < 24 &&
                                        std::abs(p.green() - c.green) < 24 &&
                                        std::abs(p.blue() - c.blue) < 24;
                             }),
                  5)
            << "colour " << colour;
    }
}

TEST_F(ViewScreenshots, PictureSheet) {
    // Every picture, at 1x and at a ratio of 1.5, then the 1x sheet blown up 4 times.
    for (qreal dpr : {1.0, 1.5}) {
        saveImage(QSize(320, 164), dpr,
                  QStringLiteral("views_pictures_%1").arg(dpr == 1.0 ? "1x" : "15x"),
                  [&](QPainter& p) {
                      int x = 4;
                      for (int outcome : {1, 0, 2})
                          for (int value = 0; value < Pictures::CellValues; ++value, x += 14)
                              p.drawPixmap(x, 4, Pictures::Cell(outcome, value, dpr));
                      x = 4;
                      for (int size : {1, 2})
                          for (SheetButton b :
                               {SheetButton::Random, SheetButton::Cancel, SheetButton::Dload}) {
                              p.drawPixmap(x, 34, Pictures::Button(b, size, dpr));
                              x += size == 1 ? 60 : 42;
                          }
                      p.drawPixmap(4, 68, Pictures::TitleDate(dpr));
                      p.drawPixmap(44, 66, Pictures::TitleHomeVsAway(dpr));
                      // The shortcut panel as the multi page places it; the plain and
                      // disabled SAVE beside it.
                      using S = Pictures::Shortcut;
                      const MainLayout::Shortcut panel = MainLayout::ShortcutPictures();
                      const QPoint o(4, 90);
                      auto put = [&](const Rect& r, S s) {
                          p.drawPixmap(o + QPoint(r.x, r.y), Pictures::ShortcutPicture(s, dpr));
                      };
                      put(panel.imgFileMulti, S::MultiTitle);
                      put(panel.imgFileMultiSave, S::SaveOverwrite);
                      put(panel.imgFileMultiLoad, S::Load);
                      put(panel.imgFileSingle, S::SingleTitle);
                      put(panel.imgFileSingleSave, S::SaveDisabled);
                      put(panel.imgFileSingleLoad, S::Load);
                      p.drawPixmap(140, 90, Pictures::ShortcutPicture(S::Save, dpr));
                      x = 210;
                      using M = Pictures::PageMove;
                      for (M m : {M::First, M::Previous, M::Next, M::Last}) {
                          p.drawPixmap(x, 90, Pictures::PageMovePicture(m, dpr));
                          x += 27;
                      }
                      using R = Pictures::Result;
                      x = 210;
                      for (R r : {R::Hit, R::Miss, R::Grade}) {
                          p.drawPixmap(x, 124, Pictures::ResultPicture(r, QSize(34, 30), dpr));
                          x += 36;
                      }
                  });
    }
    QImage sheet(ScreenshotPath(QStringLiteral("views_pictures_1x")));
    ASSERT_FALSE(sheet.isNull());
    // The sheet read back shows each cell picture where it was put, and the page buttons.
    sheet = sheet.convertToFormat(QImage::Format_ARGB32);
    int x = 4;
    for (int outcome : {1, 0, 2})
        for (int value = 0; value < Pictures::CellValues; ++value, x += 14)
            EXPECT_TRUE(Shows(sheet, {x, 4}, Pictures::Cell(outcome, value, 1.0)))
                << outcome << " " << value;
    x = 210;
    for (Pictures::PageMove m : {Pictures::PageMove::First, Pictures::PageMove::Previous,
                                 Pictures::PageMove::Next, Pictures::PageMove::Last}) {
        EXPECT_TRUE(Shows(sheet, {x, 90}, Pictures::PageMovePicture(m, 1.0)));
        x += 27;
    }
    EXPECT_TRUE(
        sheet.scaled(sheet.size() * 4).save(ScreenshotPath(QStringLiteral("views_pictures_zoom"))));
}

}  // namespace
}  // namespace brenvik::ui
