#include <QApplication>
#include <QDir>
#include <QPainter>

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

// Pictures of the views for a person to look at; the tests check only that they were saved.
using test::SaveScreenshot;
using test::ScreenshotPath;

// A painter's output at a device pixel ratio, as a screen of that ratio would show it.
template <typename Paint>
void saveImage(QSize size, qreal dpr, const QString& name, Paint paint) {
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        paint(p);
    }
    EXPECT_TRUE(image.save(ScreenshotPath(name))) << name.toStdString();
}

class ViewScreenshots : public test::UiTest {};

TEST_F(ViewScreenshots, MarkSheets) {
    for (int size : {1, 2}) {
        MarkSheetView sheet;
        sheet.setDrawSize(size);
        sheet.setMarks(test::sampleMarks());
        SaveScreenshot(sheet, QStringLiteral("views_sheet_%1").arg(size));
        sheet.setKind(SheetKind::Result);
        SaveScreenshot(sheet, QStringLiteral("views_sheet_%1_result").arg(size));
        const SheetGeometry g(size);
        saveImage(QSize(g.Width(), g.Height()), 1.5,
                  QStringLiteral("views_sheet_%1_dpr15").arg(size), [&](QPainter& p) {
                      MarkSheetPainter::Paint(p, g, test::sampleMarks(), SheetKind::Marking);
                  });
    }
}

TEST_F(ViewScreenshots, MatchLists) {
    const ScheduleRecord schedule = test::sampleSchedule();
    const VoteRecord votes = test::sampleVotes();
    for (int size : {1, 2}) {
        GameListView list;
        list.setDrawSize(size);
        list.setSchedule(schedule);
        list.setVote(votes);
        SaveScreenshot(list, QStringLiteral("views_games_%1").arg(size));
        list.setGraphTextVisible(true);
        SaveScreenshot(list, QStringLiteral("views_games_%1_texts").arg(size));
        list.setDateVisible(false);
        SaveScreenshot(list, QStringLiteral("views_games_%1_nodate_texts").arg(size));
        list.setGraphVisible(false);
        SaveScreenshot(list, QStringLiteral("views_games_%1_nodate_nobars").arg(size));

        GameListText text;
        text.SetData(schedule);
        text.SetVote(votes);
        const GameListGeometry g(size, true);
        saveImage(QSize(g.Width(), g.Height()), 1.5,
                  QStringLiteral("views_games_%1_texts_dpr15").arg(size), [&](QPainter& p) {
                      GameListPainter::Paint(p, g, text, {true, true});
                  });
    }
    // A round not cached yet: numbers only, white bars.
    GameListView empty;
    SaveScreenshot(empty, QStringLiteral("views_games_2_empty"));
}

TEST_F(ViewScreenshots, CountBoxesAndHelpText) {
    GameNoView box;
    GameNoText text;
    text.GameNo(1234);
    text.DoubleCount(3);
    text.TripleCount(10);
    box.setText(text);
    SaveScreenshot(box, QStringLiteral("views_count_wt"));
    text.SingleCount(7);
    box.setText(text);
    SaveScreenshot(box, QStringLiteral("views_count_single"));

    // The view draws over its parent; give the picture the page's white.
    QWidget page;
    page.setAutoFillBackground(true);
    page.setPalette(QPalette(Qt::white));
    page.resize(300, 140);
    auto* help = new HelpTextView(&page);
    help->resize(300, 140);
    help->setText(test::sampleHelp());
    SaveScreenshot(page, QStringLiteral("views_help"));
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
    EXPECT_TRUE(
        sheet.scaled(sheet.size() * 4).save(ScreenshotPath(QStringLiteral("views_pictures_zoom"))));
}

}  // namespace
}  // namespace brenvik::ui
