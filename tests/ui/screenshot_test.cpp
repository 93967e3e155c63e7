#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <QAction>
#include <QHeaderView>
#include <QMainWindow>
#include <QTableView>
#include <random>

#include "UiFixture.h"
#include "engine/PatternTable.h"
#include "payout/VoteFixture.h"
#include "ui/frmAbout.h"
#include "ui/frmLoadQel.h"
#include "ui/frmMain.h"
#include "ui/frmMoney.h"
#include "ui/frmOption.h"
#include "ui/frmPrint.h"
#include "ui/frmView.h"

namespace brenvik::ui {
namespace {

// Pictures of the windows for a person to look at; the test checks only that they exist.
QString save(QWidget& w, const char* name) {
    w.show();
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(BRENVIK_SCREENSHOT_DIR));
    const QString path = QStringLiteral(BRENVIK_SCREENSHOT_DIR "/%1.png").arg(name);
    EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
    return path;
}

class ScreenshotTest : public test::UiTest {};

TEST_F(ScreenshotTest, JapaneseFontsAreSubstituted) {
    // Without the substitution Latin text would come out in DejaVu and kana in a fallback.
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), "IPAPGothic");
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("ＭＳ ゴシック"))).family().toStdString(),
              "IPAGothic");
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("ＭＳ 明朝"))).family().toStdString(), "IPAMincho");
}

TEST_F(ScreenshotTest, MainWindow) {
    frmMain w;
    save(w, "frmMain");
    // The open File menu shows the item captions and shortcuts.
    QMenu* file = w.menu().mnuFile;
    file->popup(w.mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    save(*file, "frmMain_menuFile");
    file->hide();
    QMenu* view = w.menu().mnuView;
    view->popup(w.mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    save(*view, "frmMain_menuView");
    view->hide();
}

TEST_F(ScreenshotTest, OptionDialog) {
    frmOption d;
    save(d, "frmOption");
}

TEST_F(ScreenshotTest, LoadingWindow) {
    frmLoadQel w;
    w.ShowNow();
    EXPECT_TRUE(w.isVisible());
    auto* notice = w.findChild<QLabel*>("lblCopyright");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Copyright (C) 2026 Talvenmoore")));
    save(w, "frmLoadQel");
}

TEST_F(ScreenshotTest, PayoutWindow) {
    std::mt19937 rng(3);
    std::vector<int32_t> singles;
    for (int n = 0; n < 40; ++n) singles.push_back(n * 39000 + 5);
    frmMoney w;
    ASSERT_TRUE(w.Open(test::randomVotes(1234, rng), singles, MoneyListModel::AllPossible()));
    w.resize(900, 420);
    w.ColumnClick(14);
    w.ColumnClick(14);
    for (int r : {0, 1, 4})
        w.lvwMain()->model()->setData(w.lvwMain()->model()->index(r, 0), Qt::Checked,
                                      Qt::CheckStateRole);
    w.lvwMain()->selectRow(2);
    save(w, "frmMoney");
}

TEST_F(ScreenshotTest, PrintWindow) {
    frmPrint w(nullptr, MarkSheetPrint(std::vector<int32_t>(25, 0), 45, "A", "yosou.kvr"));
    save(w, "frmPrint");
}

class ScreenshotMain : public QMainWindow, public PatternViewOwner {
  public:
    int32_t GetSelectQel() const override { return 1; }
    bool GetTopWindow() const override { return false; }
    QAction* PatternCheckerItem() const override { return nullptr; }
};

TEST_F(ScreenshotTest, PatternViewAndAboutBox) {
    PatternRecord p;
    p.ID = 1;
    p.Doubles = 3;
    p.Triples = 1;
    p.Kind = 1;
    p.Codes = {"0000", "0110", "1011", "1102", "0121", "1000"};
    PatternTable() = PatternLibrary({p});
    ScreenshotMain main;
    main.setGeometry(0, 0, 795, 509);
    main.show();
    frmView* v = frmView::mnuTool_PatternChecker(main, &main, true);
    save(*v, "frmView");
    v->close();
    PatternTable() = PatternLibrary();

    frmAbout about(nullptr, false, "1.0.0");
    save(about, "frmAbout");
}

}  // namespace
}  // namespace brenvik::ui
