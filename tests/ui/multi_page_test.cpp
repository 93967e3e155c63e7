// The main window driven with the mouse as a player uses it: the round list, the mark sheet
// with its role popup, the pattern list, the file commands and the view sizes.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "Screenshots.h"
#include "UiFixture.h"
#include "app/clsFileStream.h"
#include "engine/PatternTable.h"
#include "lottery/CurrentRound.h"
#include "ui/CheckPage.h"
#include "ui/MultiPage.h"
#include "ui/RoundListPage.h"
#include "ui/frmMain.h"
#include "ui/frmMoney.h"
#include "ui/frmPrint.h"
#include "ui/frmView.h"
#include "ui/views/GameListView.h"
#include "ui/views/MarkSheetView.h"

namespace brenvik::ui {
namespace {

PatternRecord pattern(int32_t id, int32_t d, int32_t t, int32_t kind,
                      std::vector<std::string> codes) {
    PatternRecord p;
    p.ID = id;
    p.Listed = 1;
    p.Doubles = d;
    p.Triples = t;
    p.Kind = kind;
    p.Codes = std::move(codes);
    p.Pct12 = 100;
    p.ListText = "P" + std::to_string(id);
    p.Note = " note " + std::to_string(id);
    return p;
}

class MultiPageTest : public test::UiTest {
  protected:
    MultiPageTest() {
        savedLibrary_ = PatternTable();
        // Shapes of one double (plain and reduced) and of thirteen singles.
        PatternTable() =
            PatternLibrary({pattern(1, 0, 0, KindPlain, {}), pattern(2, 1, 0, KindPlain, {}),
                            pattern(3, 1, 0, 0, {"0"})});
        const std::string pages = std::string(BRENVIK_TEST_DATA_DIR) + "/official/pages/";
        folder.write("SysData/toto_Schedule/toto_schedule_1201.xml",
                     clsFileStream::ReadWholeFile(pages + "schedule_normal/expected.xml"));
        folder.write("SysData/toto_Vote/toto_vote_1201.xml",
                     clsFileStream::ReadWholeFile(pages + "vote_final/expected.xml"));
        std::filesystem::create_directories(folder.path() / "UserData/Brenvik");
        std::filesystem::create_directories(folder.path() / "SysData/Temp");
    }
    ~MultiPageTest() override {
        PatternTable() = savedLibrary_;
        CurrentRound() = 0;
    }

    // A press at the middle of a cell, as the player clicks it.
    static void clickCell(MarkSheetView* sheet, int outcome, int match,
                          Qt::MouseButton button = Qt::LeftButton) {
        const Rect r = sheet->geometry().Cell(outcome, match);
        QTest::mouseClick(sheet, button, {}, QPoint(r.x + r.w / 2, r.y + r.h / 2));
    }
    static void clickButton(MarkSheetView* sheet, SheetButton button) {
        const Rect r = sheet->geometry().Button(button);
        QTest::mouseClick(sheet, Qt::LeftButton, {}, QPoint(r.x + r.w / 2, r.y + r.h / 2));
    }
    // Chooses the item of the role popup once it is open; records what was ticked.
    void answerRolePopup(const QString& item) {
        QTimer::singleShot(0, [this, item] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            ticked_.clear();
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->isChecked()) ticked_ += a->text();
                if (a->text() == item) chosen = a;
            }
            if (!chosen) {
                menu->close();
                return;
            }
            // As the player does: the item under the mouse, then a click on it.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        });
    }
    static uint8_t mark(frmMain& w, int outcome, int match) {
        const int base = outcome == 1 ? 0 : outcome == 0 ? 13 : 26;
        return w.state().marks()[static_cast<std::size_t>(base + match)];
    }

    test::FileDialogRecorder dialogs;
    QString ticked_;

  private:
    PatternLibrary savedLibrary_;
};

TEST_F(MultiPageTest, TheRoundListOffersTheCachedRound) {
    frmMain w;
    w.show();
    EXPECT_EQ(w.page(), Page::RoundList);
    QTableWidget* list = w.roundListPage()->listView();
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->item(0, 0)->text().toStdString(), "第1201回");
    EXPECT_EQ(list->item(0, 2)->text().toStdString(), "販売終了");
    EXPECT_TRUE(list->item(0, 0)->isSelected());
    EXPECT_EQ(w.roundListPage()->roundEntry()->value(), 1201);
    // Schedule and vote status are cached, the result is not.
    EXPECT_FALSE(w.roundListPage()->downloadButton(0)->isEnabled());
    EXPECT_FALSE(w.roundListPage()->downloadButton(1)->isEnabled());
    EXPECT_TRUE(w.roundListPage()->downloadButton(2)->isEnabled());
    EXPECT_TRUE(w.menu().mnuData_OfficialDownload[2]->isEnabled());
    // Typing another round empties the match lists and the selection.
    w.roundListPage()->roundEntry()->setValue(1300);
    EXPECT_EQ(w.state().round(), 1300);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_TRUE(w.roundListPage()->downloadButton(0)->isEnabled());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0, 1)).center());
    EXPECT_EQ(w.state().round(), 1201);
    EXPECT_EQ(w.roundListPage()->roundEntry()->value(), 1201);
}

TEST_F(MultiPageTest, TheRoundListScrollsOnlyAsTheUserAsks) {
    // 40 more cached rounds, 1161 to 1200, before the fixture's 1201: the list scrolls.
    const std::string bytes = clsFileStream::ReadWholeFile(
        std::string(BRENVIK_TEST_DATA_DIR) + "/official/pages/schedule_normal/expected.xml");
    for (int n = 1161; n <= 1200; ++n) {
        std::string xml = bytes;
        xml.replace(xml.find("1201"), 4, std::to_string(n));
        folder.write("SysData/toto_Schedule/toto_schedule_" + std::to_string(n) + ".xml", xml);
    }
    frmMain w;
    w.show();
    QTableWidget* list = w.roundListPage()->listView();
    ASSERT_EQ(list->rowCount(), 41);
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // Every round has ended: the last row is offered, scrolled into view.
    EXPECT_EQ(w.state().round(), 1201);
    const auto rowVisible = [list](int row) {
        return list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
    };
    EXPECT_TRUE(rowVisible(40));

    bar->setValue(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 1)).center());
    EXPECT_EQ(w.state().round(), 1161);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(rowVisible(0));
    for (int k = 1; k <= 3; ++k) {
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(w.state().round(), 1161 + k);
        EXPECT_EQ(bar->value(), 0) << k;
        EXPECT_TRUE(rowVisible(k)) << k;
    }
    // Past the visible rows the list follows the key a row at a time.
    const int visibleRows = list->viewport()->height() / list->rowHeight(0);
    for (int k = 4; k <= visibleRows + 2; ++k) QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(w.state().round(), 1161 + visibleRows + 2);
    EXPECT_TRUE(rowVisible(visibleRows + 2));
    EXPECT_LE(bar->value(), 4);
    // A round typed in the entry is a change from elsewhere: its row goes to the top.
    w.roundListPage()->roundEntry()->setValue(1190);
    EXPECT_EQ(bar->value(), std::min(29, bar->maximum()));
    EXPECT_TRUE(rowVisible(29));
}

TEST_F(MultiPageTest, MarkingWithTheMouse) {
    frmMain w;
    w.show();
    w.imgMenu_Click(1);
    MarkSheetView* sheet = w.multiPage()->sheet();
    // The match lists show the round's pairings and, off the round list, its vote status.
    EXPECT_EQ(w.multiPage()->gameList()->text().List(3, 1), " 札幌");
    EXPECT_EQ(w.checkPage()->gameList()->text().List(3, 1), " 札幌");
    EXPECT_GT(w.checkPage()->gameList()->text().Vote(1).home, 0);
    clickCell(sheet, 1, 1);
    EXPECT_EQ(mark(w, 1, 1), 2);
    EXPECT_EQ(sheet->marks(), w.state().marks());
    EXPECT_TRUE(w.state().overwriteVisible());
    clickCell(sheet, 1, 1);  // a second click clears the cell
    EXPECT_EQ(mark(w, 1, 1), 0);

    // With MarkLeft the first, second and third marks of a match take the three roles.
    basIniFile::values().MarkLeft = 1;
    for (int outcome : {0, 2, 1}) clickCell(sheet, outcome, 5);
    EXPECT_EQ(mark(w, 0, 5), 1);
    EXPECT_EQ(mark(w, 2, 5), 2);
    EXPECT_EQ(mark(w, 1, 5), 3);
}

TEST_F(MultiPageTest, TheRolePopupTicksTheRoleAndSetsTheChosenOne) {
    frmMain w;
    w.show();
    w.imgMenu_Click(1);
    MarkSheetView* sheet = w.multiPage()->sheet();
    clickCell(sheet, 1, 2);
    clickCell(sheet, 0, 2);
    answerRolePopup(QStringLiteral("本命"));
    clickCell(sheet, 0, 2, Qt::RightButton);
    EXPECT_EQ(ticked_.toStdString(), "対抗(自動)");
    EXPECT_EQ(mark(w, 0, 2), 1);
    EXPECT_EQ(sheet->marks(), w.state().marks());
    // 本命 for the home cell makes the draw a contender again.
    answerRolePopup(QStringLiteral("本命"));
    clickCell(sheet, 1, 2, Qt::RightButton);
    EXPECT_EQ(mark(w, 1, 2), 1);
    EXPECT_EQ(mark(w, 0, 2), 2);
    // A right click can add a mark; closing the popup without a choice changes nothing.
    answerRolePopup(QStringLiteral("穴"));
    clickCell(sheet, 2, 2, Qt::RightButton);
    EXPECT_EQ(ticked_.toStdString(), "");
    EXPECT_EQ(mark(w, 2, 2), 3);
    answerRolePopup(QString());
    clickCell(sheet, 2, 2, Qt::RightButton);
    EXPECT_EQ(mark(w, 2, 2), 3);
}

TEST_F(MultiPageTest, RandomCancelAndThePatternList) {
    frmMain w;
    w.show();
    w.imgMenu_Click(1);
    MultiPage* page = w.multiPage();
    MarkSheetView* sheet = page->sheet();
    EXPECT_FALSE(page->patternPanel()->isVisible());
    clickButton(sheet, SheetButton::Random);
    EXPECT_EQ(w.state().selection().ListCount(), 1);  // thirteen single marks
    clickButton(sheet, SheetButton::Cancel);
    EXPECT_EQ(w.state().marks(), MultiMarks{});

    // Thirteen marks with one double: two patterns, the first one chosen.
    for (int m = 1; m <= 13; ++m) clickCell(sheet, 1, m);
    clickCell(sheet, 2, 4);
    ASSERT_TRUE(page->patternPanel()->isVisible());
    QListWidget* list = page->patternList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(page->patternTitle()->text().toStdString(),
              " 口数 1-2等 1-3等　１等　２等　３等　 パターン名称");
    EXPECT_EQ(list->item(1)->text().toStdString(), "   1: 100%:   0%:   0%:   0%:   0%: P3");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(w.state().selection().SelectedListIndex(), 2);
    EXPECT_EQ(w.GetPatternID(), 3);
    EXPECT_EQ(page->patternNote()->text().toStdString(), " note 3");
    EXPECT_EQ(w.state().selection().DoubleCount(), 1);
}

TEST_F(MultiPageTest, SaveStartAgainAndReopen) {
    frmMain w;
    w.show();
    w.imgMenu_Click(1);
    MarkSheetView* sheet = w.multiPage()->sheet();
    for (int m = 1; m <= 13; ++m) clickCell(sheet, 1, m);
    clickCell(sheet, 0, 7);
    w.multiPage()->patternList()->setCurrentRow(1);
    const std::string path = (folder.path() / "UserData/Brenvik/mine.kvr").string();
    dialogs.choose((folder.path() / "UserData/Brenvik/mine").string());
    w.menu().mnuFile_SaveAs->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(w.windowTitle().toStdString(), " Talvenmoore  Brenvik  - [mine.kvr]");
    EXPECT_FALSE(w.state().overwriteVisible());
    const MultiMarks saved = w.state().marks();

    w.menu().mnuFile_new->trigger();
    EXPECT_EQ(w.page(), Page::RoundList);
    EXPECT_EQ(w.state().marks(), MultiMarks{});
    EXPECT_EQ(w.windowTitle().toStdString(), " Talvenmoore  Brenvik ");

    dialogs.choose(path);
    w.menu().mnuFile_Open->trigger();
    EXPECT_EQ(w.page(), Page::Multi);
    EXPECT_EQ(w.state().marks(), saved);
    EXPECT_EQ(w.multiPage()->sheet()->marks(), saved);
    EXPECT_EQ(w.GetPatternID(), 3);
    EXPECT_EQ(w.multiPage()->patternList()->currentRow(), 1);
    EXPECT_FALSE(w.state().overwriteVisible());
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].request.proposedName, "Qel-1201.kvr");
    // A click on the row already chosen is a choice too: the prediction is modified.
    QListWidget* list = w.multiPage()->patternList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(w.GetPatternID(), 3);
    EXPECT_TRUE(w.state().overwriteVisible());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MultiPageTest, MarkSizeShowsTheSheetAloneAndStandardBringsTheRestBack) {
    frmMain w;
    w.show();
    const MainMenu& m = w.menu();
    m.mnuView_Mark->trigger();
    EXPECT_EQ(w.page(), Page::Multi);
    EXPECT_FALSE(w.findChild<QWidget*>("picMenu")->isVisible());
    EXPECT_FALSE(w.findChild<QWidget*>("imgFileSingleLoad")->isVisible());
    EXPECT_FALSE(m.mnuFile_Csv_Open->isEnabled());
    EXPECT_EQ(w.multiPage()->x(), 0);
    EXPECT_EQ(w.centralWidget()->size(), QSize(275, 509));
    m.mnuView_Min->trigger();
    EXPECT_TRUE(w.findChild<QWidget*>("picMenu")->isVisible());
    EXPECT_TRUE(w.findChild<QWidget*>("imgFileSingleLoad")->isVisible());
    EXPECT_TRUE(m.mnuFile_Csv_Open->isEnabled());
    EXPECT_EQ(w.multiPage()->x(), 70);
    EXPECT_EQ(w.centralWidget()->size(), QSize(787, 509));
    // A window made larger by the player: the pages follow, the panel with them.
    w.resize(900, 600 + w.menuBar()->height());
    QApplication::processEvents();
    EXPECT_EQ(w.multiPage()->geometry(), QRect(70, 0, 900 - 2 - 70, 598));
    EXPECT_EQ(w.multiPage()->patternPanel()->geometry(), QRect(277, 598 - 234, 828 - 277 - 3, 234));
    m.mnuView_Nomal->trigger();
    EXPECT_EQ(w.centralWidget()->size(), QSize(1008, 582));
    EXPECT_EQ(w.multiPage()->sheet()->drawSize(), 1);
    EXPECT_EQ(w.multiPage()->sheet()->pos(), QPoint(221, 5));
    EXPECT_EQ(w.multiPage()->patternPanel()->geometry(), QRect(297, 346, 636, 234));
}

// The subordinate windows open from the main window with what it holds.
TEST_F(MultiPageTest, TheToolsOpenTheirWindowsWithThePrediction) {
    frmMain w;
    w.show();
    w.imgMenu_Click(1);
    for (int m = 1; m <= 13; ++m) clickCell(w.multiPage()->sheet(), 1, m);
    clickCell(w.multiPage()->sheet(), 0, 1);  // one double: the plain pattern, 2 singles

    // The payout window over the round's cached vote status and the two singles.
    int32_t rows = -1;
    QTimer::singleShot(0, [&] {
        if (auto* money = qobject_cast<frmMoney*>(QApplication::activeModalWidget())) {
            rows = money->list().RowCount();
            money->close();
        }
    });
    QTimer::singleShot(5000, &w, [] {
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    w.menu().mnuTool_Money->trigger();
    EXPECT_EQ(rows, 2);

    // The print window with the two singles' numbers, the round and no file name.
    std::string lastPage;
    QTimer::singleShot(0, [&] {
        if (auto* print = qobject_cast<frmPrint*>(QApplication::activeModalWidget())) {
            lastPage = print->txtEnd->text().toStdString();
            print->reject();
        }
    });
    w.menu().mnuFile_Print->trigger();
    EXPECT_EQ(lastPage, "1");

    // The pattern view beside the window, ticked while it is open.
    QAction* checker = w.menu().mnuTool_PatternChecker;
    checker->trigger();
    auto* view = w.findChild<frmView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(checker->isChecked());
    EXPECT_EQ(view->txtMain->toPlainText().toStdString(), "通常マルチです");
    checker->trigger();
    EXPECT_FALSE(checker->isChecked());
    EXPECT_TRUE(boxes.boxes.empty());
}

// Pictures of the window for a person to look at: pages 0 and 1 in the three sizes, with a
// cached round, its vote bars and a marked multi with its pattern list; each checked for the
// marks it shows.
TEST_F(MultiPageTest, Screenshots) {
    auto save = [](QWidget& w, const char* name) {
        return test::SaveScreenshot(w, QString::fromUtf8(name));
    };
    basIniFile::values().AppVoteGraphText = true;
    frmMain w;
    w.show();
    save(w, "main_page0_standard");
    w.imgMenu_Click(1);
    MarkSheetView* sheet = w.multiPage()->sheet();
    QImage shot = save(w, "main_page1_standard_empty");
    test::ExpectSheetShows(shot, test::OffsetIn(*sheet, w), sheet->geometry(), MultiMarks{},
                           SheetKind::Marking);
    for (int m = 1; m <= 13; ++m) clickCell(sheet, m % 3 == 0 ? 0 : 1, m);
    clickCell(sheet, 2, 4);
    // A click marks a cell black: "1" in most matches, "0" in 3, 6, 9, 12, and "2" as well
    // in match 4, a double.
    MultiMarks marked{};
    for (int m = 1; m <= 13; ++m)
        marked[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(m % 3 == 0 ? 0 : 1, m))] = 2;
    marked[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(2, 4))] = 2;
    EXPECT_EQ(sheet->marks(), marked);
    shot = save(w, "main_page1_standard");
    test::ExpectSheetShows(shot, test::OffsetIn(*sheet, w), sheet->geometry(), marked,
                           SheetKind::Marking);
    w.menu().mnuView_Nomal->trigger();
    shot = save(w, "main_page1_enlarged");
    EXPECT_EQ(sheet->drawSize(), 1);
    test::ExpectSheetShows(shot, test::OffsetIn(*sheet, w), sheet->geometry(), marked,
                           SheetKind::Marking);
    w.imgMenu_Click(0);
    save(w, "main_page0_enlarged");
    w.menu().mnuView_Mark->trigger();
    shot = save(w, "main_page1_mark");
    EXPECT_TRUE(sheet->isVisible());
    test::ExpectSheetShows(shot, test::OffsetIn(*sheet, w), sheet->geometry(), marked,
                           SheetKind::Marking);
}

}  // namespace
}  // namespace brenvik::ui
