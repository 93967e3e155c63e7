// The payout window over the core model: opening, sorting by a title click, ticking and saving,
// the status text and the stored placement.
#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include "UiFixture.h"
#include "lottery/CurrentRound.h"
#include "payout/VoteFixture.h"
#include "ui/frmMoney.h"
#include "window/MoneyWindowOpening.h"

namespace brenvik::ui {
namespace {

// For match m, outcome 0 gets 2000+10m votes, outcome 1 gets 5000-100m and outcome 2 gets 3000.
// Match 13, for example, gets 2130, 3700 and 3000. For every m from 1 to 13, outcome 1 has the
// most votes and outcome 0 the fewest, while the shares still differ from match to match.
VoteRecord skewedVotes(int32_t round = 300) {
    VoteRecord v = test::uniformVotes(round, 0, 0, 0);
    // Matches are indexed from 1 to 13, so entry 0 of Matches is left as uniformVotes made it.
    for (std::size_t m = 1; m <= 13; ++m) {
        v.Matches[m].Outcomes[0].Votes = Currency::fromInteger(2000 + 10 * static_cast<int64_t>(m));
        v.Matches[m].Outcomes[1].Votes =
            Currency::fromInteger(5000 - 100 * static_cast<int64_t>(m));
        v.Matches[m].Outcomes[2].Votes = Currency::fromInteger(3000);
    }
    return v;
}

// Singles n * 66,000 for n = 0..count-1: spread over the whole range.
std::vector<int32_t> spreadSingles(int count) {
    // With 24 rows the largest single is 23 * 66,000 = 1,518,000. In the saving test, rows 1 and 3
    // hold 66,000 and 198,000.
    std::vector<int32_t> singles;
    for (int n = 0; n < count; ++n) singles.push_back(n * 66000);
    return singles;
}

QString cell(const QTableView* view, int row, int column) {
    // Reads the display text as the model gives it, with formatting such as thousands separators
    // included.
    return view->model()->index(row, column).data().toString();
}

void clickTitle(QTableView* view, int column) {
    // sectionViewportPosition takes any horizontal scroll into account, and the click lands 5
    // pixels inside the section's left edge, at half the header's height.
    QHeaderView* h = view->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(column) + 5, h->height() / 2));
}

void clickRow(QTableView* view, int row, Qt::KeyboardModifiers modifiers = {}) {
    // The click goes to the centre of column 5, so the view's own selection handling runs just as
    // it does for a player's click.
    const QRect r = view->visualRect(view->model()->index(row, 5));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, r.center());
}

void tick(QTableView* view, int row) {
    // The tick goes through setData on the model instead of a click, so it changes the check state
    // without touching the selection.
    view->model()->setData(view->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

class MoneyWindowTest : public test::UiTest {
  protected:
    test::FileDialogRecorder dialogs;
};

TEST_F(MoneyWindowTest, ThreeReferenceSinglesWithoutSingles) {
    // Without singles, Prepare gives three reference rows. Row r shows the digit r in all thirteen
    // match columns and "1" in column 17, and the window title carries round 1234.
    const auto args = MoneyWindowOpening::Prepare(skewedVotes(1234), {}, MultiMarks{});
    ASSERT_TRUE(args);
    frmMoney w;
    ASSERT_TRUE(w.Open(skewedVotes(1234), args->singles, args->filter));
    w.show();
    QTableView* view = w.lvwMain();
    ASSERT_EQ(view->model()->rowCount(), 3);
    ASSERT_EQ(view->model()->columnCount(), 29);
    const char digits[] = "012";
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(cell(view, r, 0), QString::number(r + 1));
        for (int m = 1; m <= 13; ++m) EXPECT_EQ(cell(view, r, m), QString(QChar(digits[r])));
        EXPECT_EQ(cell(view, r, 17), QStringLiteral("1"));
        EXPECT_EQ(view->model()->index(r, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    }
    // Row 1's payout in column 14 is large enough to need a thousands separator in the "#,##0"
    // format.
    EXPECT_TRUE(cell(view, 1, 14).contains(QLatin1Char(',')));  // "#,##0"
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" 第1234回 2021/05/01 13:50 推定配当"));
    EXPECT_EQ(w.statusText(), QStringLiteral(" パターン総数: 3"));
    EXPECT_TRUE(view->showGrid());
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
    // Titles, widths and alignment of the designed columns.
    QHeaderView* h = view->horizontalHeader();
    EXPECT_EQ(view->model()->headerData(14, Qt::Horizontal).toString(), QStringLiteral("１等配当"));
    EXPECT_EQ(view->model()->headerData(23, Qt::Horizontal).toString(), QStringLiteral("0+波乱"));
    const int widths[29] = {50, 25, 25, 25, 25, 25, 25, 25, 25, 25, 30, 30, 30, 30, 90,
                            80, 80, 40, 25, 25, 25, 30, 30, 30, 70, 70, 70, 80, 1};
    // The designed widths, wider only where the shown cells need more in the fonts here.
    for (int c = 0; c < 29; ++c) {
        EXPECT_GE(h->sectionSize(c), widths[c]) << c;
        if (c >= 1 && c <= 13) {
            // The thirteen match columns (1 to 13) must keep their designed width exactly. The
            // other columns may only grow.
            EXPECT_EQ(h->sectionSize(c), widths[c]) << c;
        }
    }
    EXPECT_GE(h->sectionSize(14), QFontMetrics(view->font()).horizontalAdvance(cell(view, 1, 14)));
    EXPECT_EQ(view->model()->index(0, 14).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_EQ(view->model()->index(0, 5).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter,
              Qt::AlignHCenter);
}

TEST_F(MoneyWindowTest, ReachableGradeFromTheResultFilter) {
    // The result filter marks match 1 alone. The all-home-wins row (row 1) can still reach grade
    // 1, while rows 0 and 2 lose match 1 and reach at most grade 2.
    MultiMarks result{};
    result[1] = 1;  // match 1 ended in a home win
    const auto args = MoneyWindowOpening::Prepare(skewedVotes(), {}, result);
    ASSERT_TRUE(args);
    frmMoney w;
    ASSERT_TRUE(w.Open(skewedVotes(), args->singles, args->filter));
    EXPECT_EQ(cell(w.lvwMain(), 0, 17), QStringLiteral("2"));  // all draws: match 1 is lost
    EXPECT_EQ(cell(w.lvwMain(), 1, 17), QStringLiteral("1"));  // all home wins
    EXPECT_EQ(cell(w.lvwMain(), 2, 17), QStringLiteral("2"));
}

TEST_F(MoneyWindowTest, TwoTitleClicksSortUpThenDown) {
    frmMoney w;
    ASSERT_TRUE(w.Open(skewedVotes(), spreadSingles(24), MoneyListModel::AllPossible()));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTableView* view = w.lvwMain();
    // Row 5 is ticked before sorting, and its number from column 0 is kept, so the tick can be
    // followed through both sorts.
    tick(view, 5);
    const QString tickedNo = cell(view, 5, 0);
    // Value gives the list's own value of column 14, not the formatted text, so the order checks
    // compare payouts as numbers.
    auto money = [&](int row) { return w.list().Value(row, 14); };

    clickTitle(view, 14);
    for (int r = 1; r < 24; ++r) EXPECT_LE(money(r - 1), money(r)) << r;
    // The strict check rules out a list whose payouts are all equal, which would pass the ordering
    // check above without any sorting.
    EXPECT_LT(money(0), money(23));
    clickTitle(view, 14);
    for (int r = 1; r < 24; ++r) EXPECT_GE(money(r - 1), money(r)) << r;
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // The tick stays with its single.
    for (int r = 0; r < 24; ++r)
        EXPECT_EQ(view->model()->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked,
                  cell(view, r, 0) == tickedNo);
    clickTitle(view, MoneyListModel::FillerColumn);  // the filler column does not sort
    // Clicking the filler column must leave the sort column at 14.
    EXPECT_EQ(w.list().SortColumn(), 14);
}

TEST_F(MoneyWindowTest, StatusTextCountsRowsSelectionAndTicks) {
    frmMoney w;
    ASSERT_TRUE(w.Open(skewedVotes(), spreadSingles(24), MoneyListModel::AllPossible()));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTableView* view = w.lvwMain();
    clickRow(view, 2);
    // The click on row 2 selects one row, and ticking rows 4, 7 and 9 makes three checks.
    for (int r : {4, 7, 9}) tick(view, r);
    EXPECT_EQ(w.statusText(), QStringLiteral(" パターン総数: 24 ／ 選択数: 1 ／ チェック数: 3"));
    // While a cursor key moves the selection the count reads Enter.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(w.statusText(),
              QStringLiteral(" パターン総数: 24 ／ 選択数: Enter ／ チェック数: 3"));
    // The arrow key moves the selection from row 2 to row 3.
    EXPECT_TRUE(w.list().Selected(3));
    clickRow(view, 6, Qt::ControlModifier);
    // The control-click adds row 6, so rows 3 and 6 are now selected.
    EXPECT_EQ(w.statusText(), QStringLiteral(" パターン総数: 24 ／ 選択数: 2 ／ チェック数: 3"));

    w.mnuEdit_SelectRev->trigger();
    // Inverting the selection of 24 rows with 2 selected leaves 22 selected, in the list and in
    // the view alike.
    EXPECT_EQ(w.list().SelectedCount(), 22);
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 22);
    w.mnuEdit_Check->trigger();
    // Rows 4, 7 and 9 are among the 22, so ticking the selection gives 22 checks and no more.
    EXPECT_EQ(w.list().CheckedCount(), 22);  // all but rows 3 and 6, which were not ticked
    w.mnuEdit_AllSelect->trigger();
    w.mnuEdit_UnCheck->trigger();
    // With every row selected, unchecking clears all checks at once.
    EXPECT_EQ(w.statusText(), QStringLiteral(" パターン総数: 24 ／ 選択数: 24 ／ チェック数: 0"));
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 24);
}

TEST_F(MoneyWindowTest, SavingTwoTickedRowsWritesTwoLines) {
    // The main window's round is set to 45 so the test can show that the proposed file name uses
    // the window's own round (300, the default of skewedVotes). It is reset to 0 at the end for
    // later tests.
    CurrentRound() = 45;
    frmMoney w;
    ASSERT_TRUE(w.Open(skewedVotes(), spreadSingles(24), MoneyListModel::AllPossible()));
    w.show();
    // Nothing ticked: the warning, no dialog.
    w.mnuFile_SingleSave->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Warning);
    EXPECT_EQ(boxes.boxes[0].title, " シングルファイル保存");
    EXPECT_EQ(boxes.boxes[0].text,
              "保存対象データがありません。\r\n保存するためには最低でも１つのチェックが必要です。");
    EXPECT_TRUE(dialogs.requests.empty());

    tick(w.lvwMain(), 1);
    tick(w.lvwMain(), 3);
    // The file is written at the chosen path as it stands, with no extension added.
    const std::string path = folder.str() + "/UserData/Brenvik/new/picks";  // no extension added
    dialogs.choose(path);
    w.mnuFile_SingleSave->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(dialogs.requests[0].save);
    // The window's own round, not the main window's current one.
    EXPECT_EQ(dialogs.requests[0].request.proposedName, "Qel-300.csv");
    EXPECT_EQ(dialogs.requests[0].request.title, "名前を付けて保存");
    // Singles 66,000 and 198,000 in outcomes, match 1 first.
    EXPECT_EQ(folder.read("UserData/Brenvik/new/picks"),
              "0,1,1,2,1,1,0,0,1,0,1,0,0\r\n0,0,1,1,2,1,1,0,0,1,0,1,0\r\n");
    EXPECT_EQ(boxes.boxes.size(), 1u);
    // Cancelled: nothing written, no box.
    w.mnuFile_SingleSave->trigger();
    // The second request is recorded, but no path is chosen for it, so nothing more is written and
    // no box appears.
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    CurrentRound() = 0;
}

TEST_F(MoneyWindowTest, AutoSizedColumns) {
    frmMoney w;
    ASSERT_TRUE(w.Open(skewedVotes(), spreadSingles(24), MoneyListModel::AllPossible()));
    w.show();
    QHeaderView* h = w.lvwMain()->horizontalHeader();
    w.mnuView_AllAutoColumnItem->trigger();
    // Sized to its items alone, column 17 only needs to fit a single digit. Sizing to the titles
    // as well then has to widen it to the title's own size hint.
    const int itemOnly = h->sectionSize(17);  // "当数" over one digit
    w.mnuView_AllAutoColumnTitle->trigger();
    EXPECT_GT(h->sectionSize(17), itemOnly);
    EXPECT_GE(h->sectionSize(17), h->sectionSizeHint(17));
    EXPECT_EQ(h->sectionSize(MoneyListModel::FillerColumn), 1);  // the filler stays
    // The popup on a title sizes that column alone.
    h->resizeSection(14, 10);
    h->resizeSection(15, 10);
    emit h->customContextMenuRequested(QPoint(h->sectionViewportPosition(14) + 2, 5));
    // The popup is hidden before its second action is triggered, so the test does not wait on a
    // menu that is still open.
    w.mnuPopup1->hide();
    w.mnuPopup1->actions().at(1)->trigger();
    EXPECT_GT(h->sectionSize(14), 10);
    EXPECT_EQ(h->sectionSize(15), 10);
}

TEST_F(MoneyWindowTest, StoredPlacementReadAndWritten) {
    QWidget owner;
    owner.setGeometry(40, 30, 700, 420);
    // The stored values are divided by 15 to get the placement: 1500, 3000, 9000 and 4500 give the
    // frame (100, 200, 600, 300).
    basIniFile::values().WindowMoney = "1500,3000,9000,4500";
    // Widths stored before the value columns: those four keep their designed widths.
    basIniFile::values().WindowMoneyColumn =
        "60,20,25,25,25,25,25,25,25,25,30,30,30,30,90,80,80,40,25,25,25,30,30,30";
    {
        frmMoney w(&owner);
        ASSERT_TRUE(w.Open(skewedVotes(), spreadSingles(3), MoneyListModel::AllPossible()));
        w.show();
        EXPECT_EQ(w.frameGeometry(), QRect(100, 200, 600, 300));
        EXPECT_EQ(w.lvwMain()->horizontalHeader()->sectionSize(0), 60);
        EXPECT_EQ(w.lvwMain()->horizontalHeader()->sectionSize(1), 20);
        w.move(10, 20);
        w.lvwMain()->horizontalHeader()->resizeSection(23, 44);
        w.close();
    }
    // After move(10, 20), the position is stored multiplied by 15, giving 150 and 300, while the
    // size stays 9000 by 4500. The 28 widths written include the resized column 23 (44) and leave
    // out the filler column.
    EXPECT_EQ(basIniFile::values().WindowMoney, "150,300,9000,4500");
    EXPECT_EQ(
        basIniFile::values().WindowMoneyColumn,
        "60,20,25,25,25,25,25,25,25,25,30,30,30,30,90,80,80,40,25,25,25,30,30,44,70,70,70,80");

    // Damaged or off every screen: ignored, the window covers its owner.
    for (const char* stored : {"1,2,3", "x,y,100,100", "150000,3000,9000,4500"}) {
        // Three fields, non-numeric fields, or an x of 150000 / 15 = 10000 pixels that lies off
        // every screen are all ignored without a message box.
        basIniFile::values().WindowMoney = stored;
        frmMoney w(&owner);
        ASSERT_TRUE(w.Open(skewedVotes(), spreadSingles(3), MoneyListModel::AllPossible()));
        w.show();
        EXPECT_EQ(w.frameGeometry(), owner.frameGeometry()) << stored;
        EXPECT_TRUE(boxes.boxes.empty());
    }
}

TEST_F(MoneyWindowTest, OnTopWithTheMainWindowAndNoOpeningWithoutVotes) {
    // The second constructor argument alone decides whether the window stays on top.
    EXPECT_TRUE(frmMoney(nullptr, true).windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(frmMoney(nullptr, false).windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // No vote status: only the information box, no window (ShowForm would block).
    frmMoney::OpenFromMain(nullptr, false, VoteRecord{}, {}, MultiMarks{}, ValueRequest{});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, " 推定配当");
    // A match without votes: the opening's error report, and no window.
    VoteRecord broken = skewedVotes();
    // Match 4 is left with no outcomes, so Open fails and reports the error in a box whose title
    // names the form and method.
    broken.Matches[4].Outcomes = {};
    frmMoney w;
    EXPECT_FALSE(w.Open(broken, spreadSingles(3), MoneyListModel::AllPossible()));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_NE(boxes.boxes[1].title.find("frmMoney / ShowForm"), std::string::npos);
}

}  // namespace
}  // namespace brenvik::ui
