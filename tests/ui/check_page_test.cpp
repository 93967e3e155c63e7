// Pages 2 and 3 of the main window as a player uses them: singles loaded from a CSV file,
// paged with the arrow keys and edited with a click, then checked against a result entered
// by hand or downloaded, with the winnings window.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "Screenshots.h"
#include "UiFixture.h"
#include "app/clsFileStream.h"
#include "engine/PatternTable.h"
#include "lottery/CurrentRound.h"
#include "ui/CheckPage.h"
#include "ui/SinglesPage.h"
#include "ui/frmMain.h"
#include "ui/frmResult.h"
#include "ui/views/HitGridView.h"
#include "ui/views/MarkSheetView.h"
#include "ui/views/PrizeView.h"
#include "ui/views/SinglesView.h"

namespace brenvik::ui {
namespace {

class CheckPageTest : public test::UiTest {
  protected:
    CheckPageTest() {
        std::filesystem::create_directories(folder.path() / "UserData/Brenvik");
        std::filesystem::create_directories(folder.path() / "SysData/Temp");
        // 25 singles: single n has an away win in match (n - 1) % 13 + 1, home wins elsewhere.
        std::string csv;
        for (int n = 1; n <= 25; ++n) {
            for (int m = 1; m <= 13; ++m)
                csv += std::string(m > 1 ? "," : "") + (m == (n - 1) % 13 + 1 ? "2" : "1");
            csv += "\r\n";
        }
        folder.write("UserData/Brenvik/Qel-1201.csv", csv);
    }
    ~CheckPageTest() override { CurrentRound() = 0; }

    std::string path(const std::string& name) const {
        return (folder.path() / "UserData/Brenvik" / name).string();
    }
    void openSingles(frmMain& w) {
        dialogs.choose(path("Qel-1201.csv"));
        w.menu().mnuFile_Csv_Open->trigger();
    }
    static void clickCell(MarkSheetView* sheet, int outcome, int match,
                          Qt::MouseButton button = Qt::LeftButton) {
        const Rect r = sheet->geometry().Cell(outcome, match);
        QTest::mouseClick(sheet, button, {}, QPoint(r.x + r.w / 2, r.y + r.h / 2));
    }

    test::FileDialogRecorder dialogs;
};

TEST_F(CheckPageTest, SinglesPageShowsPagesAndEditsInSingleMode) {
    frmMain w;
    w.show();
    openSingles(w);
    ASSERT_EQ(w.page(), Page::Singles);
    EXPECT_TRUE(w.pageContainer(Page::Multi)->isVisible());  // the match list stays at the left
    EXPECT_EQ(w.pageContainer(Page::Singles)->x(), 70 + 221);
    SinglesView* view = w.singlesPage()->singles();
    EXPECT_EQ(view->paging().PageCount(), 3);
    EXPECT_TRUE(view->editMode());

    // The arrow keys page from the tool bar.
    QWidget* bar = w.findChild<QWidget*>("picMenu");
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(view->paging().Page(), 3);
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(view->paging().Page(), 2);

    // The "0" cell of match 5 in the third column of page 2 is single 13.
    const Rect cell = view->geometry().Cell(3, 5, 0);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(cell.x + 5, cell.y + 12));
    EXPECT_EQ(w.state().singles()[12].Outcome[5], 0);
    EXPECT_EQ(w.state().singles()[12].Outcome[13], 2);  // its other matches stay
    EXPECT_EQ(w.state().singles()[11].Outcome[5], 1);   // and the other singles
    dialogs.choose(path("edited.csv"));
    w.menu().mnuFile_Csv_Save->trigger();
    const std::string saved = folder.read("UserData/Brenvik/edited.csv");
    EXPECT_EQ(saved.substr(12 * 27, 27), "1,1,1,1,0,1,1,1,1,1,1,1,2\r\n");
}

TEST_F(CheckPageTest, AResultEnteredByClicksGradesAndCounts) {
    frmMain w;
    w.show();
    openSingles(w);
    w.imgMenu_Click(3);
    ASSERT_EQ(w.page(), Page::Check);
    CheckPage* page = w.checkPage();
    // Before any result every single has 13 hits.
    EXPECT_EQ(page->prize()->lines()[0].toStdString(), "１等  　２５口");
    MarkSheetView* sheet = page->resultSheet();
    // Home wins in matches 1 to 10, a void match 11, away wins in 12 and 13.
    for (int m = 1; m <= 10; ++m) clickCell(sheet, 1, m);
    for (int m = 12; m <= 13; ++m) clickCell(sheet, 2, m, Qt::RightButton);
    MultiMarks marks = w.state().cCMulti().GetMarks();
    for (int k : {0, 13, 26}) marks[static_cast<std::size_t>(k + 11)] = 1;
    w.state().cCMulti().SetMarks(marks);
    EXPECT_EQ(sheet->marks(), w.state().cCMulti().GetMarks());
    // Singles 12, 13, 25 (away in 12 or 13) have 12 hits, the others 10 or 11 (a home win
    // missed in matches 12 and 13, and one more away win for singles 1-10 and 14-23).
    EXPECT_EQ(w.state().counts().Counts, (std::array<int32_t, 5>{0, 3, 2, 20, 0}));
    EXPECT_EQ(page->prize()->lines()[1].toStdString(), "２等  　　３口");
    EXPECT_EQ(page->prize()->lines()[3].toStdString(), "等外  　２０口");  // 10 hits are 等外
    EXPECT_EQ(w.state().check().DisplayCount(), 5);
    page->prizeBox(4)->click();
    EXPECT_EQ(w.state().check().DisplayCount(), 25);
    page->prizeBox(2)->click();
    EXPECT_EQ(w.state().check().DisplayCount(), 22);
    // The grid's first column is single 1 now: 10 hits, its away win in match 1 a miss.
    EXPECT_EQ(page->hitGrid()->shownPage().cells[0][0].text.toStdString(), "1");
    EXPECT_EQ(page->hitGrid()->shownPage().cells[0][1].color, HitColor::Red);
    EXPECT_EQ(page->hitGrid()->shownPage().cells[0][14].text.toStdString(), "4");
}

TEST_F(CheckPageTest, TheDownloadButtonShowsTheWinningsOfACachedResult) {
    const std::string pages = std::string(BRENVIK_TEST_DATA_DIR) + "/official/pages/";
    folder.write("SysData/toto_Result/toto_result_1201.xml",
                 clsFileStream::ReadWholeFile(pages + "result_normal/expected.xml"));
    int shown = 0;
    std::string balance;
    frmResult::SetShowHook([&](frmResult& r) {
        ++shown;
        balance = r.findChild<QLabel*>("lblGetMoneyTotal(1)")->text().toStdString();
    });
    frmMain w;
    w.show();
    openSingles(w);
    w.imgMenu_Click(3);
    const Rect r = w.checkPage()->resultSheet()->geometry().Button(SheetButton::Dload);
    QTest::mouseClick(w.checkPage()->resultSheet(), Qt::LeftButton, {},
                      QPoint(r.x + r.w / 2, r.y + r.h / 2));
    frmResult::SetShowHook({});
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(balance.empty());
    EXPECT_TRUE(w.state().counts().Complete);
}

// Pictures of pages 2 and 3 in both draw sizes for a person to look at, each checked for the
// singles, the result and the counts it shows.
TEST_F(CheckPageTest, Screenshots) {
    auto save = [](QWidget& w, const char* name) {
        return test::SaveScreenshot(w, QString::fromUtf8(name));
    };
    // Single n of the file picks "2" in match (n - 1) % 13 + 1 and "1" in the others.
    auto single = [](int n) {
        MultiMarks m{};
        for (int match = 1; match <= 13; ++match)
            m[static_cast<std::size_t>(
                clsDrawMultiMenu::CellIndex(match == (n - 1) % 13 + 1 ? 2 : 1, match))] = 2;
        return m;
    };
    frmMain w;
    w.show();
    openSingles(w);
    SinglesView* singles = w.singlesPage()->singles();
    QImage shot = save(w, "main_page2_standard");
    test::ExpectSinglesShow(shot, test::OffsetIn(*singles, w), singles->geometry(), single);
    w.imgMenu_Click(3);
    MarkSheetView* sheet = w.checkPage()->resultSheet();
    for (int m = 1; m <= 9; ++m) clickCell(sheet, 1, m);
    clickCell(sheet, 2, 10, Qt::RightButton);
    w.checkPage()->prizeBox(4)->click();
    // Results "1" in matches 1 to 9 and "2" in match 10, 11 to 13 still to come: singles 10
    // and 23 (their "2" in match 10) win 1等; 11 to 13, 24 and 25 miss match 10 only, 2等; the
    // others miss match 10 and their own "2", 3等.
    const std::array<QString, 4> prize = w.checkPage()->prize()->lines();
    EXPECT_EQ(prize[0].toStdString(), "１等  　　２口");
    EXPECT_EQ(prize[1].toStdString(), "２等  　　５口");
    EXPECT_EQ(prize[2].toStdString(), "３等  　１８口");
    shot = save(w, "main_page3_standard");
    test::ExpectSheetShows(shot, test::OffsetIn(*sheet, w), sheet->geometry(), sheet->marks(),
                           SheetKind::Result);
    w.menu().mnuView_Nomal->trigger();
    shot = save(w, "main_page3_enlarged");
    EXPECT_EQ(sheet->drawSize(), 1);
    test::ExpectSheetShows(shot, test::OffsetIn(*sheet, w), sheet->geometry(), sheet->marks(),
                           SheetKind::Result);
    w.imgMenu_Click(2);
    shot = save(w, "main_page2_enlarged");
    EXPECT_EQ(singles->drawSize(), 1);
    test::ExpectSinglesShow(shot, test::OffsetIn(*singles, w), singles->geometry(), single);
}

}  // namespace
}  // namespace brenvik::ui
