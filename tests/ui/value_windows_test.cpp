// The value against the public in the windows, driven as a player uses them: the 予想確率
// dialog, the payout window's value columns and 期待値の高い順にチェック, 期待値の高いシングル,
// the player's bars beside the vote bars, the calibration report, and the figures kept through
// opening and saving a data file.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "Screenshots.h"
#include "UiFixture.h"
#include "app/Cp932.h"
#include "app/clsFileStream.h"
#include "engine/PatternTable.h"
#include "lottery/CurrentRound.h"
#include "official/clsXmlResult.h"
#include "official/clsXmlVote.h"
#include "ui/CheckPage.h"
#include "ui/MultiPage.h"
#include "ui/frmCalibration.h"
#include "ui/frmMain.h"
#include "ui/frmMoney.h"
#include "ui/frmProbability.h"
#include "ui/frmResult.h"
#include "ui/frmValueCount.h"
#include "ui/toolkit/QtClipboard.h"
#include "ui/views/GameListView.h"
#include "window/MoneyWindowOpening.h"

namespace brenvik::ui {
namespace {

// The final vote status of round 1201 with each match's counts made to add up to the
// round's tickets, as the operator's figures do.
VoteRecord roundVote() {
    // Reads the final vote page of round 1201 from the test data.
    clsXmlVote xml;
    EXPECT_TRUE(xml.XmlLoad(std::string(BRENVIK_TEST_DATA_DIR) +
                            "/official/pages/vote_final/expected.xml"));
    VoteRecord v = xml.Vote();
    // n is the round's total tickets, rounded to a whole number, and is shared out over each
    // match's three outcomes.
    const int64_t n = v.VoteUnits.Total.roundToInteger();
    for (std::size_t m = 1; m <= 13; ++m) {
        auto& o = v.Matches[m].Outcomes;
        // Ratio is a percentage, so dividing by 100 × Scale turns raw × n into a ticket count,
        // truncated. With n = 1000 and ratios 37.14 and 17.76, the first two outcomes get 371 and
        // 177 and the third gets the remainder, 452. The three always add up to n.
        const int64_t draw = n * o[0].Ratio.raw() / (100 * Currency::Scale);
        const int64_t home = n * o[1].Ratio.raw() / (100 * Currency::Scale);
        o[0].Votes = Currency::fromInteger(draw);
        o[1].Votes = Currency::fromInteger(home);
        o[2].Votes = Currency::fromInteger(n - draw - home);
    }
    return v;
}

// Runs `drive` on the next modal window of type W once `open` has opened it; a modal window
// still open after five seconds is closed so that a failing test cannot hang.
template <typename W>
bool whileModal(QWidget& guard, const std::function<void()>& open,
                const std::function<void(W&)>& drive) {
    bool seen = false;
    // A zero-delay timer fires only once the event loop runs, which happens inside the modal loop
    // that open() starts. At that point activeModalWidget is the new dialog. If it is not a W,
    // drive is skipped and the function returns false.
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            seen = true;
            drive(*w);
        }
    });
    // Parented to guard, so the timer is dropped if guard is destroyed first. It closes whatever
    // modal is open at five seconds.
    QTimer::singleShot(5000, &guard, [] {
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    // Blocks until the modal window closes, so seen is final when it is returned.
    open();
    return seen;
}

std::string oddsLines() {
    std::string text;
    // Thirteen tab-separated lines, one per match: odd matches get the first set of odds and even
    // matches the second. The dialog turns 1.80 / 3.50 / 4.40 into 51.99 / 26.74 / 21.27, each
    // inverse odd over their sum: 0.5556 / 1.0686 = 0.5199. It turns 3.20 / 3.30 / 2.25 into 29.48
    // / 28.59 / 41.93.
    for (int m = 1; m <= 13; ++m) text += m % 2 ? "1.80\t3.50\t4.40\n" : "3.20\t3.30\t2.25\n";
    return text;
}

class ValueWindowsTest : public test::UiTest {
  protected:
    ValueWindowsTest() {
        // The shared pattern table is kept and replaced by an empty library for the test, then put
        // back in the destructor.
        saved_ = PatternTable();
        PatternTable() = PatternLibrary(std::vector<PatternRecord>{});
        const std::string pages = std::string(BRENVIK_TEST_DATA_DIR) + "/official/pages/";
        // The schedule and the vote status of round 1201 written here are what make frmMain open
        // on round 1201.
        folder.write("SysData/toto_Schedule/toto_schedule_1201.xml",
                     clsFileStream::ReadWholeFile(pages + "schedule_normal/expected.xml"));
        clsXmlVote xml;
        xml.Vote(roundVote());
        folder.write("SysData/toto_Vote/toto_vote_1201.xml", "");
        EXPECT_TRUE(xml.XmlSave(xml.GetFileName(1201, "")));
        std::filesystem::create_directories(folder.path() / "UserData/Brenvik");
        std::filesystem::create_directories(folder.path() / "SysData/Temp");
    }
    ~ValueWindowsTest() override {
        PatternTable() = saved_;
        // Clears the current round so the next test does not start on 1201.
        CurrentRound() = 0;
    }
    // Enters the odds through the dialog's paste button and OK.
    void enterOdds(frmMain& w) {
        // The odds go through the clipboard because the dialog's paste button reads them from
        // there.
        QGuiApplication::clipboard()->setText(QString::fromStdString(oddsLines()));
        EXPECT_TRUE(whileModal<frmProbability>(
            w, [&] { w.menu().mnuTool_Probability->trigger(); },
            [](frmProbability& d) {
                d.cmdPasteOdds->click();
                d.cmdOK->click();
            }));
    }

    // Answers the file dialogs: each choose() call gives the name the next Open or Save As dialog
    // returns.
    test::FileDialogRecorder dialogs;
    QtClipboard clipboard_;
    PatternLibrary saved_;
};

TEST_F(ValueWindowsTest, TheProbabilityDialogShowsEditsAndStores) {
    frmMain w;
    w.show();
    ASSERT_EQ(w.state().round(), 1201);
    ASSERT_FALSE(w.state().figures());
    QGuiApplication::clipboard()->setText(QString::fromStdString(oddsLines()));

    bool checked = false;
    EXPECT_TRUE(whileModal<frmProbability>(
        w, [&] { w.menu().mnuTool_Probability->trigger(); },
        [&](frmProbability& d) {
            // The public's shares of match 1 (37.14 : 17.76 : 45.10 for 1 : 0 : 2) and empty
            // fields: no figures yet.
            EXPECT_EQ(d.lblPublic[1][0]->text(), QStringLiteral("37.14"));
            EXPECT_EQ(d.lblPublic[1][2]->text(), QStringLiteral("45.10"));
            EXPECT_EQ(d.txtPlayer[1][0]->text(), QString());
            EXPECT_TRUE(d.cmdCopyPublic->isEnabled());
            // Typing figures shows the ratios, coloured above 1.
            QTest::keyClicks(d.txtPlayer[1][0], "60");
            QTest::keyClicks(d.txtPlayer[1][1], "20");
            QTest::keyClicks(d.txtPlayer[1][2], "20");
            // The ratio is the player's figure over the public's share: 60 / 37.14 = 1.62 and 20 /
            // 45.10 = 0.44. Only the value above 1 is drawn in red.
            EXPECT_EQ(d.lblRatio[1][0]->text(), QStringLiteral("1.62"));
            EXPECT_EQ(d.lblRatio[1][2]->text(), QStringLiteral("0.44"));
            EXPECT_EQ(d.lblRatio[1][0]->palette().color(QPalette::WindowText), QColor(176, 0, 0));
            EXPECT_EQ(d.lblRatio[1][2]->palette().color(QPalette::WindowText), QColor(Qt::black));
            // OK with a row missing names the match and keeps the dialog open.
            d.cmdOK->click();
            // Match 2 is the first match with no figures typed, so it is the one named.
            EXPECT_EQ(boxes.boxes.back().text, "第2試合の予想確率: 入力されていません。");
            EXPECT_TRUE(d.isVisible());
            // Starting from the public, then the odds from the clipboard.
            d.cmdCopyPublic->click();
            EXPECT_EQ(d.txtPlayer[1][0]->text(), QStringLiteral("37.14"));
            d.cmdPasteOdds->click();
            // The pasted odds overwrite the copied public shares: 1.80 / 3.50 / 4.40 gives 51.99.
            EXPECT_EQ(d.txtPlayer[1][0]->text(), QStringLiteral("51.99"));
            EXPECT_EQ(d.txtPlayer[2][2]->text(), QStringLiteral("41.93"));
            // No result of round 1200 cached: the pool has no carry-over unless the player
            // gives one.
            EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblCarryNote"))->text(),
                      QStringLiteral("空欄のときは 0円（前回の結果がありません）"));
            // Typed with thousands separators, the carry-over is read back as 3e8 once OK stores
            // it.
            QTest::keyClicks(d.txtCarry, "300,000,000");
            test::SaveScreenshot(d, "value_probability_dialog");
            checked = true;
            d.cmdOK->click();
        }));
    ASSERT_TRUE(checked);
    ASSERT_TRUE(w.state().figures());
    // Line(1) joins match 1's three figures with colons.
    EXPECT_EQ(w.state().figures()->Line(1), "51.99:26.74:21.27");
    EXPECT_TRUE(w.state().modified());
    EXPECT_EQ(w.state().valueRequest().FirstCarryOver, 3e8);

    // キャンセル changes nothing, whatever was typed.
    w.state().setModified(false);
    const PlayerFigures before = *w.state().figures();
    EXPECT_TRUE(whileModal<frmProbability>(
        w, [&] { w.menu().mnuTool_Probability->trigger(); },
        [](frmProbability& d) {
            EXPECT_EQ(d.txtCarry->text(), QStringLiteral("300,000,000"));
            d.txtPlayer[3][0]->setText(QStringLiteral("99"));
            d.txtCarry->setText(QStringLiteral("7"));
            d.cmdCancel->click();
        }));
    EXPECT_EQ(*w.state().figures(), before);
    EXPECT_EQ(w.state().firstCarryOver(), 3e8);
    EXPECT_FALSE(w.state().modified());

    // Bad odds on the clipboard: a message, the fields as they were.
    QGuiApplication::clipboard()->setText(
        QString::fromStdString("1.5 2.0\n" + oddsLines().substr(oddsLines().find('\n') + 1)));
    EXPECT_TRUE(whileModal<frmProbability>(
        w, [&] { w.menu().mnuTool_Probability->trigger(); },
        [&](frmProbability& d) {
            d.cmdPasteOdds->click();
            // The failed paste leaves match 1 at the value stored by the earlier OK.
            EXPECT_EQ(d.txtPlayer[1][0]->text(), QStringLiteral("51.99"));
            d.cmdCancel->click();
        }));
    EXPECT_NE(boxes.boxes.back().text.find("1行目「1.5 2.0」: 値が3つではありません。"),
              std::string::npos);
}

TEST_F(ValueWindowsTest, PayoutWindowValueColumnsSortAndTickTheBest) {
    const VoteRecord vote = roundVote();
    std::vector<int32_t> singles;
    // Three hundred distinct single numbers, spaced evenly by a step of 5311.
    for (int n = 0; n < 300; ++n) singles.push_back(n * 5311);
    ValueRequest request;
    request.Vote = vote;
    request.Figures = [] {
        PlayerFigures f;
        // Every match gets 40 / 30 / 30, so the player's view differs from the public's on every
        // match.
        for (std::size_t m = 1; m <= 13; ++m) f.Text[m] = {"40", "30", "30"};
        return f;
    }();
    frmMoney w;
    ASSERT_TRUE(w.Open(vote, singles, MoneyListModel::AllPossible()));
    // OpenValues runs after Open, on the list that Open filled. It adds the probability and
    // expected-value columns, 24 to 27.
    ASSERT_TRUE(w.OpenValues(request));
    w.resize(1150, 480);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTableView* view = w.lvwMain();
    QAbstractItemModel* model = view->model();
    EXPECT_EQ(model->headerData(24, Qt::Horizontal).toString(), QStringLiteral("1等確率"));
    EXPECT_EQ(model->headerData(25, Qt::Horizontal).toString(), QStringLiteral("2等確率"));
    EXPECT_EQ(model->headerData(26, Qt::Horizontal).toString(), QStringLiteral("3等確率"));
    EXPECT_EQ(model->headerData(27, Qt::Horizontal).toString(), QStringLiteral("期待値"));
    EXPECT_EQ(model->index(0, 27).data().toString().toStdString(),
              w.list().Text(0, MoneyListModel::EVColumn));
    EXPECT_FALSE(model->index(0, 24).data().toString().isEmpty());

    // Two clicks on 期待値: highest first.
    for (int click = 0; click < 2; ++click) {
        QHeaderView* h = view->horizontalHeader();
        // Scrolls so that the 期待値 section is on screen before clicking it.
        view->scrollTo(model->index(0, 27));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(27) + 5, h->height() / 2));
    }
    EXPECT_EQ(w.list().SortColumn(), 27);
    EXPECT_TRUE(w.list().SortDescending());
    for (int r = 1; r < 300; ++r)
        ASSERT_GE(w.list().ValueNumber(r - 1, 27), w.list().ValueNumber(r, 27)) << r;

    // 期待値の高い順にチェック: the ten first rows now.
    ASSERT_TRUE(w.mnuEdit_CheckEV->isEnabled());
    EXPECT_TRUE(whileModal<frmValueCount>(
        w, [&] { w.mnuEdit_CheckEV->trigger(); },
        [](frmValueCount& d) {
            // The maximum equals the list's 300 rows.
            EXPECT_EQ(d.txtCount->maximum(), 300);
            EXPECT_EQ(d.optAll, nullptr);  // no choice of where to look
            d.txtCount->setValue(10);
            d.cmdOK->click();
        }));
    EXPECT_EQ(w.list().CheckedCount(), 10);
    double sum = 0;
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(model->index(r, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked) << r;
        sum += w.list().ValueNumber(r, 27);
    }
    EXPECT_EQ(model->index(10, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The checked total is the sum of the ten top rows, because the list is sorted highest first.
    EXPECT_NEAR(w.list().CheckedEV(), sum, 1e-9);
    EXPECT_NE(w.statusText().toStdString().find(" ／ チェック数: 10 ／ 期待値計: "),
              std::string::npos);
    // Figures were given, so the status has no public-view note.
    EXPECT_EQ(w.statusText().toStdString().find("p = q"), std::string::npos);
    test::SaveScreenshot(w, "value_money_window");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ValueWindowsTest, PayoutWindowFromTheMainWindowSaysWhenTheViewIsThePublics) {
    frmMain w;
    w.show();
    QString status;
    EXPECT_TRUE(whileModal<frmMoney>(
        w, [&] { w.menu().mnuTool_Money->trigger(); },
        [&](frmMoney& m) {
            status = m.statusText();
            m.close();
        }));
    // No singles: the three reference rows, with the public's view.
    EXPECT_EQ(status.toStdString(), " パターン総数: 3 ／ 予想確率なし: 投票率で計算 (p = q)");
    enterOdds(w);
    EXPECT_TRUE(whileModal<frmMoney>(
        w, [&] { w.menu().mnuTool_Money->trigger(); },
        [&](frmMoney& m) {
            status = m.statusText();
            m.close();
        }));
    // Once odds are entered the note is gone and only the count remains.
    EXPECT_EQ(status.toStdString(), " パターン総数: 3");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ValueWindowsTest, TheBestSinglesBecomeThePredictionsSingles) {
    frmMain w;
    w.show();
    enterOdds(w);
    EXPECT_TRUE(whileModal<frmValueCount>(
        w, [&] { w.menu().mnuTool_Best->trigger(); },
        [](frmValueCount& d) {
            // Here the count may go up to 10000, unlike the payout window's limit of its row
            // count.
            EXPECT_EQ(d.txtCount->maximum(), 10000);
            EXPECT_TRUE(d.optAll->isChecked());
            EXPECT_FALSE(d.optWithin->isEnabled());  // an empty multi has no singles
            EXPECT_FALSE(d.lblNote->isVisible());    // the player has figures
            test::SaveScreenshot(d, "value_best_dialog");
            d.txtCount->setValue(50);
            d.cmdOK->click();
        }));
    EXPECT_TRUE(w.state().singleMode());
    EXPECT_EQ(w.state().singleCount(), 50);
    EXPECT_EQ(w.page(), Page::Singles);
    EXPECT_TRUE(w.state().figures());  // the figures that chose them stay
    // The same as the model's own best list, in its order.
    const ValueSetup setup = MakeValueModel(w.state().valueRequest());
    ASSERT_TRUE(setup.Model);
    const auto best = setup.Model->Best(50);
    ASSERT_TRUE(best);
    std::vector<int32_t> expected;
    for (const SingleValue& v : *best) expected.push_back(v.Single);
    EXPECT_EQ(w.state().singleNumbers(), expected);
    test::SaveScreenshot(w, "value_best_singles_page");

    // Again among those 50 only: the 5 best of them are the first 5.
    EXPECT_TRUE(whileModal<frmValueCount>(
        w, [&] { w.menu().mnuTool_Best->trigger(); },
        [](frmValueCount& d) {
            ASSERT_TRUE(d.optWithin->isEnabled());
            d.optWithin->setChecked(true);
            d.txtCount->setValue(5);
            d.cmdOK->click();
        }));
    // The 50 singles are already in best-first order, so the 5 best among them are the first 5.
    EXPECT_EQ(w.state().singleNumbers(),
              std::vector<int32_t>(expected.begin(), expected.begin() + 5));
    EXPECT_TRUE(boxes.boxes.empty());

    // キャンセル: nothing changes.
    EXPECT_TRUE(whileModal<frmValueCount>(
        w, [&] { w.menu().mnuTool_Best->trigger(); },
        [](frmValueCount& d) { d.cmdCancel->click(); }));
    // Still the 5 left by the previous run.
    EXPECT_EQ(w.state().singleCount(), 5);
}

TEST_F(ValueWindowsTest, WithoutAVoteStatusTheBestSinglesAreRefused) {
    frmMain w;
    // No vote file exists for round 1300, so the command refuses before any dialog.
    w.state().setRoundEntry("1300", RoundEntrySource::Typing);
    w.menu().mnuTool_Best->trigger();  // no dialog opens: the box says why
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, " 期待値の高いシングル");
    EXPECT_EQ(boxes.boxes[0].text,
              "投票状況データがみつかりません。\r\n投票状況をダウンロードして下さい。");
    EXPECT_FALSE(w.state().singleMode());
}

TEST_F(ValueWindowsTest, ThePlayersBarsBesideTheVoteBars) {
    frmMain w;
    w.show();
    w.imgMenu_Click(1);
    GameListView* list = w.multiPage()->gameList();
    QAction* item = w.menu().mnuView_PlayerGraph;
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    // The menu's state is also stored in the ini values and is cleared again by the second
    // trigger.
    EXPECT_TRUE(basIniFile::values().AppPlayerGraph);
    EXPECT_TRUE(list->playerVisible());
    EXPECT_TRUE(w.checkPage()->gameList()->playerVisible());
    // Without figures the list says the view is the public's.
    EXPECT_EQ(list->toolTip().toStdString(), "予想確率なし: 投票率で計算 (p = q)");
    test::SaveScreenshot(*list, "value_game_list_public");
    enterOdds(w);
    EXPECT_TRUE(list->text().HasPlayer());
    // Bar values are hundredths of a percent: 51.99 % is 5199.
    EXPECT_EQ(list->text().Player(1), (VoteBarValues{5199, 2674, 2127}));
    EXPECT_EQ(list->toolTip().toStdString(), "左: 投票率　右: 予想確率");
    test::SaveScreenshot(*list, "value_game_list_player");
    w.menu().mnuView_VoteGraphText->trigger();
    test::SaveScreenshot(*list, "value_game_list_player_texts");
    item->trigger();
    EXPECT_FALSE(basIniFile::values().AppPlayerGraph);
    EXPECT_FALSE(list->playerVisible());
}

TEST_F(ValueWindowsTest, TheFiguresSurviveOpenAndSaveInTheWindow) {
    frmMain w;
    w.show();
    enterOdds(w);
    const std::string first = folder.str() + "/UserData/Brenvik/first.kvr";
    // A choose() call before each file command answers that command's dialog: Save As, then Open,
    // then Save As again.
    dialogs.choose(first);
    w.menu().mnuFile_SaveAs->trigger();
    EXPECT_FALSE(w.state().modified());
    w.menu().mnuFile_new->trigger();
    // A new file drops the figures, so finding them after Open shows they were read back from the
    // file.
    EXPECT_FALSE(w.state().figures());
    dialogs.choose(first);
    w.menu().mnuFile_Open->trigger();
    ASSERT_TRUE(w.state().figures());
    EXPECT_EQ(w.state().figures()->Line(13), "51.99:26.74:21.27");
    const std::string second = folder.str() + "/UserData/Brenvik/second.kvr";
    dialogs.choose(second);
    w.menu().mnuFile_SaveAs->trigger();
    // The saved file is CP932, converted to UTF-8 before searching it.
    const std::string text = cp932::toUtf8(clsFileStream::ReadWholeFile(second));
    // Figures are saved one line per match inside a <予想確率> section, with CRLF line ends.
    EXPECT_NE(text.find("<予想確率>\r\n1 = 51.99:26.74:21.27\r\n2 = 29.48:28.59:41.93\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("13 = 51.99:26.74:21.27\r\n</予想確率>\r\n"), std::string::npos);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ValueWindowsTest, TheWinningsWindowOpensTheCalibration) {
    clsXmlResult result;
    ASSERT_TRUE(result.XmlLoad(std::string(BRENVIK_TEST_DATA_DIR) +
                               "/official/pages/result_normal/expected.xml"));
    std::filesystem::create_directories(folder.path() / "SysData/toto_Result");
    // Puts round 1201's result in the cache folder, where the calibration window finds its one
    // round.
    ASSERT_TRUE(result.XmlSave(result.GetFileName(1201, "")));
    // The winnings window reads round 1201 from the cache, with five zero amounts.
    frmResult winnings(nullptr, ResultWinnings::FromCache(1201, {0, 0, 0, 0, 0}), false);
    winnings.show();
    bool seen = false;
    EXPECT_TRUE(whileModal<frmCalibration>(
        winnings, [&] { winnings.cmdCalibration->click(); },
        [&](frmCalibration& d) {
            seen = true;
            ASSERT_EQ(d.grdRounds->rowCount(), 1);
            EXPECT_EQ(d.grdRounds->item(0, 0)->text(), QStringLiteral("1201"));
            EXPECT_EQ(d.grdRounds->horizontalHeaderItem(2)->text(), QStringLiteral("1等予測"));
            // Column 3 of round 1201's row is expected to show 3.
            EXPECT_EQ(d.grdRounds->item(0, 3)->text(), QStringLiteral("3"));
            EXPECT_TRUE(d.lblTotal->text().startsWith(QStringLiteral("全1回の合計での比")));
            test::SaveScreenshot(d, "value_calibration");
            // accept() closes the modal dialog so whileModal returns.
            d.accept();
        }));
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace brenvik::ui
