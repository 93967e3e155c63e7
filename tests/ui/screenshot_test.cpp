#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTableView>
#include <map>
#include <random>
#include <string>

#include "Screenshots.h"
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

// Pictures of the windows for a person to look at, each checked for what it shows.
QImage save(QWidget& w, const char* name) {
    return test::SaveScreenshot(w, QString::fromUtf8(name));
}

bool dark(QColor c) {
    return c.red() < 110 && c.green() < 110 && c.blue() < 110;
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
    const QImage shot = save(w, "frmMain");
    // The tool bar shows page 0's button selected (pink inside a red frame), the others white.
    for (int i = 0; i < 4; ++i) {
        const QWidget* button = w.findChild<QWidget*>(QStringLiteral("imgMenu(%1)").arg(i));
        ASSERT_NE(button, nullptr) << i;
        const QPoint inside = test::OffsetIn(*button, w) + QPoint(5, 30);
        EXPECT_EQ(shot.pixelColor(inside), i == 0 ? QColor(254, 217, 211) : QColor(Qt::white)) << i;
    }
    // The open File menu shows the item captions and shortcuts.
    QMenu* file = w.menu().mnuFile;
    file->popup(w.mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    save(*file, "frmMain_menuFile");
    file->hide();
    // The View menu ticks the vote bars and the standard size, nothing else.
    QMenu* view = w.menu().mnuView;
    view->popup(w.mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    const QImage menu = save(*view, "frmMain_menuView");
    int ticked = 0;
    for (QAction* a : view->actions()) {
        if (a->isSeparator()) continue;
        const QRect item = view->actionGeometry(a);
        const QRect tick(item.left(), item.top() + 2, 20, item.height() - 4);
        const bool shown = test::PixelsLike(menu, tick, dark) > 4;
        EXPECT_EQ(shown, a->isChecked()) << a->text().toStdString();
        ticked += shown;
    }
    EXPECT_EQ(ticked, 2);
    EXPECT_TRUE(w.menu().mnuView_VoteGraph->isChecked());
    EXPECT_TRUE(w.menu().mnuView_Min->isChecked());
    view->hide();
}

TEST_F(ScreenshotTest, OptionDialog) {
    frmOption d;
    const QImage shot = save(d, "frmOption");
    // The defaults, each box showing its own state.
    const std::map<std::string, bool> defaults = {
        {"ヘッダを表示", true},
        {"金額を表示", true},
        {"試合番号を表示", true},
        {"試合内容を表示", true},
        {"マルチを表示", true},
        {"本命・対抗・穴を表示", true},
        {"前後の[ ]を表示", true},
        {"マルチ本命を表示", false},
        {"マーク説明を表示", true},
        {"シングル内容を表示", true},
        {"左選択時に本命・対抗・穴をマーク", false},
        {"インターネット接続時に警告する", true},
    };
    const auto checkBoxes = d.findChildren<QCheckBox*>();
    ASSERT_EQ(checkBoxes.size(), static_cast<qsizetype>(defaults.size()));
    for (const QCheckBox* box : checkBoxes) {
        const std::string text = box->text().toStdString();
        ASSERT_TRUE(defaults.count(text)) << text;
        EXPECT_EQ(box->isChecked(), defaults.at(text)) << text;
        EXPECT_EQ(test::IndicatorShown(shot, d, *box), defaults.at(text)) << text;
    }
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
    const QImage shot = save(w, "frmMoney");
    // Sorted by the 1等 payout, largest first; the ticks and the selection stay on their rows.
    QAbstractItemModel* model = w.lvwMain()->model();
    ASSERT_EQ(model->rowCount(), 40);
    auto payout = [&](int row) {
        return model->data(model->index(row, 14)).toString().remove(',').toLongLong();
    };
    for (int r = 1; r < 40; ++r) EXPECT_GE(payout(r - 1), payout(r)) << r;
    EXPECT_GT(payout(0), payout(39));
    for (int r = 0; r < 40; ++r)
        EXPECT_EQ(model->data(model->index(r, 0), Qt::CheckStateRole).toInt() == Qt::Checked,
                  r == 0 || r == 1 || r == 4)
            << r;
    EXPECT_EQ(w.statusText().toStdString(), " パターン総数: 40 ／ 選択数: 1 ／ チェック数: 3");
    // The selected row is drawn in the highlight colour, its neighbours are not.
    const QColor highlight = w.lvwMain()->palette().color(QPalette::Active, QPalette::Highlight);
    auto rowColour = [&](int row) {
        const QRect cell = w.lvwMain()->visualRect(model->index(row, 16));
        const QPoint at =
            test::OffsetIn(*w.lvwMain()->viewport(), w) + cell.topLeft() + QPoint(3, 2);
        return shot.pixelColor(at);
    };
    EXPECT_EQ(rowColour(2), highlight);
    EXPECT_NE(rowColour(1), highlight);
    EXPECT_NE(rowColour(3), highlight);
}

TEST_F(ScreenshotTest, PrintWindow) {
    frmPrint w(nullptr, MarkSheetPrint(std::vector<int32_t>(25, 0), 45, "A", "yosou.kvr"));
    const QImage shot = save(w, "frmPrint");
    // 25 singles are three sheets; round 45 in group A; every page is printed.
    EXPECT_EQ(w.txtStart->text().toStdString(), "1");
    EXPECT_EQ(w.txtEnd->text().toStdString(), "3");
    EXPECT_EQ(w.txtOpenNo->text().toStdString(), "45");
    EXPECT_EQ(w.cmbKumi->currentText().toStdString(), "Ａ組");
    EXPECT_TRUE(test::IndicatorShown(shot, w, *w.optPages0));
    EXPECT_FALSE(test::IndicatorShown(shot, w, *w.optPages1));
    for (QCheckBox* box :
         {w.chkOpenNo, w.chkOpenText, w.chkPageText, w.chkFileText, w.chkSendDataA})
        EXPECT_FALSE(test::IndicatorShown(shot, w, *box)) << box->text().toStdString();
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
    // The report under its condition (one miss of 本命): six entries 0000, 0001, 0002, 0010,
    // 0100, 1000, two of them codes (1等 33%). Entry 0000 holds code 0000 itself, 1000 one
    // change away, 0110 two, and three codes further off; entry 1000 itself, 0000 one change
    // away, 1011 and 1102 two.
    const std::string report = v->txtMain->toPlainText().toStdString();
    for (const char* line : {"条件マルチ 「条件：本命を１試合まで外すことを許す」\n",
                             "「当選確率」      [100:100:033:100:100]\n", "　　　１等  33%\n",
                             "\n 001  1  1  1   3  >>> 0000\n", "\n 006  1  1  2   2  >>> 1000\n"})
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    v->close();
    PatternTable() = PatternLibrary();

    frmAbout about(nullptr, false, "1.0.0");
    save(about, "frmAbout");
    EXPECT_EQ(about.lblVersion->text().toStdString(), "Version 1.0.0 [Final Version]");
    EXPECT_EQ(about.lblTitle->text().toStdString(), "Brenvik");
}

}  // namespace
}  // namespace brenvik::ui
