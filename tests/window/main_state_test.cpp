/*
 * Drives MainState, the main window's state, through round entry, marking, loading and saving
 * files, single mode, the not-held commands and the result sheet. Each test places cached official
 * files or user files in the fixture's temporary folder and then builds a MainState from the
 * fixture's library. The tests check what the window would show: round, page, download
 * availability, counts, captions and message boxes. The fixture's recorders capture message boxes
 * and file dialogs and supply their answers, so a test sets an answer before the call that asks.
 * The last test serves official pages from a loopback server and restores the global settings at
 * its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "MainStateFixture.h"
#include "app/Cp932.h"
#include "app/basIniFile.h"
#include "files/FilesSupport.h"
#include "files/clsClipboard.h"
#include "lottery/CurrentRound.h"
#include "official/basTotoSettings.h"
#include "official/clsXmlSchedule.h"
#include "support/LoopbackServer.h"

namespace brenvik {
namespace {

using test::fixtureBytes;
using test::fixtureMarks;
using test::MainStateTest;
using test::smallLibrary;

// Each case sets which official files are cached for round 1201 and whether 1201 is stored as not
// held, then types a round and checks the lookup. The availability reads as three official
// downloads followed by the set and clear flags for not held. With nothing cached, every download
// and the set command are offered, while a not-held round offers only the clear. Round 0 and a
// non-numeric entry such as 12a both leave the default, all false.
TEST_F(MainStateTest, RoundChangeLooksTheRoundUpAndSetsTheDownloads) {
    struct Case {
        const char* name;
        bool schedule, vote, result, notHeld;
        const char* entry;
        int32_t round;
        bool noGame;
        DownloadAvailability available;
    };
    const Case cases[] = {
        {"nothing cached",
         false,
         false,
         false,
         false,
         "1201",
         1201,
         false,
         {{true, true, true}, true, false}},
        {"schedule only",
         true,
         false,
         false,
         false,
         "1201",
         1201,
         false,
         {{false, true, true}, false, false}},
        {"all three",
         true,
         true,
         true,
         false,
         "1201",
         1201,
         false,
         {{false, false, false}, false, false}},
        {"not held",
         false,
         false,
         false,
         true,
         "1201",
         1201,
         true,
         {{false, false, false}, false, true}},
        {"round 0", true, true, true, false, "0", 0, false, {}},
        {"not a number counts as 0", true, false, false, false, "12a", 0, false, {}},
    };
    for (const Case& c : cases) {
        // The SysData tree is rebuilt for each case so that files cached by an earlier case cannot
        // affect the next lookup.
        std::filesystem::remove_all(folder.path() / "SysData");
        for (const char* sub :
             {"SysData/toto_Schedule", "SysData/toto_Vote", "SysData/toto_Result"})
            std::filesystem::create_directories(folder.path() / sub);
        if (c.schedule) cacheSchedule();
        if (c.vote) cacheVote();
        if (c.result) cacheResult();
        if (c.notHeld) {
            // A recorder of its own answers Yes for this step, which keeps the fixture's recorder
            // empty for the check after the loop.
            test::MessageRecorder yes;
            yes.answer(true);
            clsXmlSchedule().XmlSave_NoGame(1201, "");
        }
        MainState s(library);
        s.initializeQuiet();
        // Entering 7 first makes each case's entry a change from a known round, whatever
        // initialization selected.
        s.setRoundEntry("7", RoundEntrySource::Typing);
        s.setRoundEntry(c.entry, RoundEntrySource::Typing);
        EXPECT_EQ(s.round(), c.round) << c.name;
        EXPECT_EQ(CurrentRound(), c.round) << c.name;
        EXPECT_EQ(s.noGame(), c.noGame) << c.name;
        EXPECT_EQ(s.availability(), c.available) << c.name;
        // A cached vote status becomes the current one; the match lists get the schedule.
        EXPECT_EQ(s.currentVote().Kaisaikai, c.vote && c.round ? 1201 : 0) << c.name;
        EXPECT_EQ(s.gameSchedule().Matches[1].Home.empty(), !(c.schedule && c.round)) << c.name;
        // The count box labels the round and is empty for round 0; index 1 of the result marks
        // then reads 1 only when a result is cached and the round is nonzero.
        EXPECT_EQ(s.countBox(0).RoundLabel(), c.round ? std::to_string(c.round) : "") << c.name;
        // The result sheet shows the official result when it is cached.
        EXPECT_EQ(s.cCMulti().GetMarks()[1], c.result && c.round ? 1 : 0) << c.name;
    }
    // No case raised a message box, not even the non-numeric entry.
    EXPECT_TRUE(boxes.boxes.empty());
}

// The cached schedule for 1201 and a second one for 1199 give the round list two rows; since every
// round has ended, the last row, 1201, is selected and entered.
TEST_F(MainStateTest, OpeningOffersTheListsNextRoundAndRefreshesKeepTheRound) {
    cacheSchedule();
    folder.write("SysData/toto_Schedule/toto_schedule_1199.xml",
                 fixtureBytes("official/pages/schedule_normal/expected.xml"));
    MainState s(library);
    s.initialize(nullptr);
    EXPECT_EQ(s.page(), Page::RoundList);
    EXPECT_EQ(s.round(), 1201);  // every round has ended: the last row
    EXPECT_EQ(s.roundEntry(), "1201");
    EXPECT_EQ(s.roundList().SelectedIndex(), 1);
    EXPECT_FALSE(s.modified());
    EXPECT_EQ(s.caption(), " Talvenmoore  Brenvik ");

    // A row chosen in the list sets the round; a refresh of the list does not.
    s.roundList().SelectIndex(0);
    EXPECT_EQ(s.roundEntry(), "1199");
    // A refresh rebuilds the list but keeps the chosen row, 1199, selected and entered.
    s.refreshRoundList();
    EXPECT_EQ(s.roundEntry(), "1199");
    EXPECT_EQ(s.roundList().SelectedIndex(), 0);
    // A typed round without a row deselects the list.
    EXPECT_FALSE(s.setRoundEntry("1300", RoundEntrySource::Typing));
    EXPECT_EQ(s.roundList().SelectedIndex(), -1);
}

// Setting marks turns on the modified indicator and the overwrite offer. The pattern list leaves
// out hidden patterns, so only two are listed, with index 1 preselected.
TEST_F(MainStateTest, MarkingListsPatternsAndShowsTheModifiedIndicator) {
    MainState s(library);
    s.initializeQuiet();
    EXPECT_FALSE(s.selection().PatternPanelVisible());
    s.cMulti().SetMarks(fixtureMarks());
    EXPECT_TRUE(s.modified());
    EXPECT_TRUE(s.overwriteVisible());
    ASSERT_EQ(s.selection().ListCount(), 2);  // the hidden pattern is not offered
    EXPECT_EQ(s.selection().SelectedListIndex(), 1);
    EXPECT_EQ(s.countBox(0).CountLabel(), "W: 2\nT: 1");
    // List row 1 holds pattern 50; SetQelData applies it, cutting the full multi down to 4
    // singles.
    s.selectPattern(1);
    EXPECT_EQ(s.selection().GetPatternID(), 50);
    s.SetQelData();
    EXPECT_EQ(s.singleCount(), 4);
    // A click on a cell of match 2 adds a double: the list is rebuilt for the new shape.
    s.pressCell(Sheet::Prediction, 1, 2, MouseLeft);
    EXPECT_EQ(s.selection().ListCount(), 0);
}

// Each kind of user file is loaded over marks already set, to show that loading replaces them. The
// data file brings its vote status for round 1201 and the QEL file brings none. The CSV switches
// to single mode on the Singles page with round 123 and two singles.
TEST_F(MainStateTest, LoadingEachFileKind) {
    cacheSchedule();
    copyFixture("prediction.kvr", "a.kvr");
    copyFixture("prediction.qel", "b.QEL");
    copyFixture("singles.csv", "Qel-123.csv");
    struct Case {
        const char* file;
        int32_t round;
        bool singleMode;
        Page page;
        int32_t singles;
        int32_t voteRound;
    };
    const Case cases[] = {
        // The data file's three stored singles are not used: its multi and pattern make 12.
        {"a.kvr", 1201, false, Page::Multi, 12, 1201},
        {"b.QEL", 1201, false, Page::Multi, 12, 0},
        {"Qel-123.csv", 123, true, Page::Singles, 2, 0},
    };
    for (const Case& c : cases) {
        MainState s(library);
        s.initializeQuiet();
        s.cMulti().SetMarks(fixtureMarks());
        ASSERT_TRUE(s.openPath(userFile(c.file))) << c.file;
        EXPECT_EQ(s.round(), c.round) << c.file;
        EXPECT_EQ(s.singleMode(), c.singleMode) << c.file;
        EXPECT_EQ(s.page(), c.page) << c.file;
        EXPECT_EQ(s.singleCount(), c.singles) << c.file;
        EXPECT_EQ(s.currentVote().Kaisaikai, c.voteRound) << c.file;
        EXPECT_EQ(s.fileName(), userFile(c.file)) << c.file;
        EXPECT_FALSE(s.overwriteVisible()) << c.file;
        EXPECT_FALSE(s.loading()) << c.file;
        if (c.singleMode) {
            // Single mode clears the multi marks, and the count box shows SINGLE over the single
            // count.
            EXPECT_EQ(s.marks(), MultiMarks{}) << c.file;
            EXPECT_EQ(s.countBox(0).CountLabel(), "SINGLE\n   2") << c.file;
            EXPECT_EQ(s.caption(), " Talvenmoore  Brenvik  [SINGLE MODE] - [Qel-123.csv]");
        } else {
            EXPECT_EQ(s.marks(), fixtureMarks()) << c.file;
            EXPECT_EQ(s.selection().GetPatternID(), 20199001) << c.file;
            EXPECT_EQ(s.caption(), std::string(" Talvenmoore  Brenvik  - [") + c.file + "]");
        }
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// Each broken or missing file must fail without touching the prediction just saved as kept.kvr,
// and a message box must explain the failure. The marks, pattern 50, its four singles, the mode
// and the file name all stay. bad.qel has a non-numeric GameNo, bad.csv has too few values,
// other.kvr has foreign content and missing.kvr does not exist.
TEST_F(MainStateTest, AFileThatFailsToOpenLeavesThePredictionAsItWas) {
    folder.write("UserData/Brenvik/bad.qel", "GameNo = abc\r\n");
    folder.write("UserData/Brenvik/bad.csv", "1,2\r\n");
    folder.write("UserData/Brenvik/other.kvr", "not ours\r\n");
    MainState s(library);
    s.initializeQuiet();
    s.cMulti().SetMarks(fixtureMarks());
    s.selectPattern(1);
    // Saving first gives the state a file name, so the loop can check that a failed open keeps it.
    ASSERT_TRUE(s.FileSaveKVR(userFile("kept.kvr")));
    const std::string name = s.fileName();
    for (const char* file : {"bad.qel", "bad.csv", "other.kvr", "missing.kvr"}) {
        boxes.boxes.clear();
        EXPECT_FALSE(s.openPath(userFile(file))) << file;
        EXPECT_EQ(s.marks(), fixtureMarks()) << file;
        EXPECT_EQ(s.selection().GetPatternID(), 50) << file;
        EXPECT_EQ(s.singleCount(), 4) << file;
        EXPECT_FALSE(s.singleMode()) << file;
        EXPECT_EQ(s.fileName(), name) << file;
        EXPECT_FALSE(boxes.boxes.empty()) << file;  // and it says why
    }
    // The message for a missing file ends with the full path after a CRLF.
    EXPECT_EQ(boxes.boxes.back().text, "ファイルが見つかりません。\r\n" + userFile("missing.kvr"));
}

// After a CSV load, the Multi page and Save As are both refused: one message box appears, the page
// stays Singles and no save dialog opens.
TEST_F(MainStateTest, SingleModeRefusesTheMultiPageAndTheDataFile) {
    copyFixture("singles.csv", "s.csv");
    MainState s(library);
    s.initializeQuiet();
    ASSERT_TRUE(s.loadCsvFile(userFile("s.csv")));
    EXPECT_FALSE(s.showPage(Page::Multi));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, " シングルモード実行中");
    EXPECT_EQ(boxes.boxes[0].text, "シングルデータからマルチデータには変換出来ません。");
    EXPECT_EQ(s.page(), Page::Singles);
    EXPECT_FALSE(s.saveAsCommand());
    EXPECT_TRUE(dialogs.requests.empty());

    // Singles are edited only here, and a save writes the edit.
    EXPECT_TRUE(s.editSingle(2, 5, 0));
    EXPECT_FALSE(s.editSingle(3, 5, 0));
    // The chosen name has no extension; the save writes edited.csv with CRLF line ends.
    dialogs.choose(userFile("edited"));
    ASSERT_TRUE(s.csvSaveCommand());
    EXPECT_EQ(folder.read("UserData/Brenvik/edited.csv"),
              "1,0,2,1,1,0,2,2,1,0,1,2,0\r\n2,2,2,2,0,2,2,2,2,2,2,2,2\r\n");

    // 新規作成 leaves single mode and starts again on the round list.
    s.newPrediction();
    EXPECT_FALSE(s.singleMode());
    EXPECT_EQ(s.page(), Page::RoundList);
    EXPECT_EQ(s.singleCount(), 0);
    EXPECT_EQ(s.fileName(), "");
    // With single mode left, the Multi page is allowed again, and editSingle fails because no
    // singles remain.
    EXPECT_TRUE(s.showPage(Page::Multi));
    EXPECT_FALSE(s.editSingle(1, 5, 0));
}

// Saves through the Save As dialog and checks the request it sent, then clears the prediction and
// reopens it through the Open dialog.
TEST_F(MainStateTest, SaveAndReopenThroughTheDialogs) {
    cacheSchedule();
    cacheVote();
    MainState s(library);
    s.initializeQuiet();
    s.setRoundEntry("1201", RoundEntrySource::Typing);
    s.cMulti().SetMarks(fixtureMarks());
    s.selectPattern(1);
    dialogs.choose(userFile("pred"));
    ASSERT_TRUE(s.saveAsCommand());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const FileDialogRequest& save = dialogs.requests[0].request;
    EXPECT_TRUE(dialogs.requests[0].save);
    EXPECT_EQ(save.title, "名前を付けて保存");
    EXPECT_EQ(save.filterDescription, "データファイル(*.kvr)");
    EXPECT_EQ(save.filterPattern, "*.kvr");
    // The proposed name is built from the round, 1201; the chosen name pred gains the .kvr
    // extension.
    EXPECT_EQ(save.proposedName, "Qel-1201.kvr");
    EXPECT_EQ(save.folder, folder.str() + "/UserData/Brenvik");
    EXPECT_EQ(s.fileName(), userFile("pred.kvr"));
    // A successful save clears the modified indicator.
    EXPECT_FALSE(s.modified());

    s.newPrediction();
    EXPECT_EQ(s.marks(), MultiMarks{});
    dialogs.choose(userFile("pred.kvr"));
    ASSERT_TRUE(s.openCommand());
    const FileDialogRequest& open = dialogs.requests[1].request;
    EXPECT_EQ(open.title, "ファイルを開く");
    EXPECT_EQ(open.filterDescription, "データファイル(*.kvr; *.qel)");
    EXPECT_EQ(open.filterPattern, "*.kvr; *.qel");
    EXPECT_EQ(s.marks(), fixtureMarks());
    EXPECT_EQ(s.selection().GetPatternID(), 50);
    EXPECT_EQ(s.singleCount(), 4);
    // The vote status comes back with the data file, as in the loading test.
    EXPECT_EQ(s.currentVote().Kaisaikai, 1201);

    // Cancelling changes nothing.
    EXPECT_FALSE(s.openCommand());
    EXPECT_EQ(s.fileName(), userFile("pred.kvr"));
}

// A directory named dir.kvr sits where the file would go, so the write fails; the name stays empty
// and the indicator stays on.
TEST_F(MainStateTest, AFailedSaveKeepsTheNameAndTheIndicator) {
    MainState s(library);
    s.initializeQuiet();
    s.cMulti().SetMarks(fixtureMarks());
    ASSERT_TRUE(s.modified());
    std::filesystem::create_directories(folder.path() / "UserData/Brenvik/dir.kvr");
    EXPECT_FALSE(s.FileSaveKVR(userFile("dir.kvr")));
    EXPECT_EQ(s.fileName(), "");
    EXPECT_TRUE(s.modified());
    EXPECT_FALSE(boxes.boxes.empty());
}

TEST_F(MainStateTest, TheClipboardCopiesThePredictionAndSaysSo) {
    test::ClipboardRecorder clip;
    MainState s(library);
    s.initializeQuiet();
    s.cMulti().SetMarks(fixtureMarks());
    ASSERT_TRUE(s.clipCopyCommand());
    // No round was entered, so the text carries round 0. Two doubles and a triple make 2 × 2 × 3 =
    // 12 singles, shown as 1,200.
    EXPECT_NE(clip.text.find("第0回 W:02 T:01 \\:1,200"), std::string::npos) << clip.text;
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "予想データをクリップボードにコピーしました。");
}

// Round 1210 has no cached files, so setting it not held is offered. Answering Yes stores it, adds
// a list row whose period text marks it not held, selects that row and leaves only the clear flag
// on. The first clear is answered No; the second, answered Yes, removes the row and restores all
// the downloads.
TEST_F(MainStateTest, NotHeldMarksComeAndGoWithTheirQuestions) {
    MainState s(library);
    s.initialize(nullptr);
    s.setRoundEntry("1210", RoundEntrySource::Typing);
    ASSERT_TRUE(s.availability().SetNoGame);
    boxes.answer(true);
    s.setNoGameCommand();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "第 1210 回を未開催に設定しますか？");
    EXPECT_TRUE(s.noGame());
    EXPECT_EQ(s.availability(), (DownloadAvailability{{false, false, false}, false, true}));
    ASSERT_EQ(s.roundList().ListCount(), 1);
    EXPECT_EQ(s.roundList().Rows()[0].PeriodText, "開催しません");
    EXPECT_EQ(s.roundList().SelectedIndex(), 0);
    EXPECT_EQ(s.round(), 1210);

    s.setNoGameClearCommand();  // answered No: nothing changes
    EXPECT_TRUE(s.noGame());
    boxes.answer(true);
    s.setNoGameClearCommand();
    EXPECT_EQ(boxes.boxes.back().text, "第 1210 回の未開催を解除しますか？");
    EXPECT_FALSE(s.noGame());
    EXPECT_EQ(s.roundList().ListCount(), 0);
    EXPECT_EQ(s.availability(), (DownloadAvailability{{true, true, true}, true, false}));
}

// Grades two CSV singles against a result entered cell by cell on the result sheet, then checks
// the prize filter and how the marks are kept per round.
TEST_F(MainStateTest, TheCheckPageGradesOnEveryResultAndKeepsTheUsersMarks) {
    copyFixture("singles.csv", "Qel-1201.csv");
    MainState s(library);
    s.initializeQuiet();
    ASSERT_TRUE(s.loadCsvFile(userFile("Qel-1201.csv")));
    ASSERT_TRUE(s.showPage(Page::Check));
    // Before any result every single has 13 hits.
    EXPECT_EQ(s.counts().Counts, (std::array<int32_t, 5>{2, 0, 0, 0, 0}));
    EXPECT_FALSE(s.counts().Complete);
    // Single 1 is 1,0,2,1,1,0,2,2,1,0,1,2,0: its outcomes in matches 1 to 10, a void match 11
    // (all three cells) and misses in 12 and 13 give it 11 hits; single 2 (all 2) has 4.
    const int cell[3] = {13, 0, 26};  // outcome index 0 ("0"), 1 ("1"), 2 ("2")
    const int single1[13] = {1, 0, 2, 1, 1, 0, 2, 2, 1, 0, 1, 2, 0};
    // pressCell takes the sheet, then the outcome, then the match. Here the result copies single 1
    // in matches 1 to 10.
    for (int m = 1; m <= 10; ++m) s.pressCell(Sheet::Result, single1[m - 1], m, MouseLeft);
    MultiMarks marks = s.cCMulti().GetMarks();
    // Match 11 is made void by setting its cells directly: with one block of 13 per outcome, index
    // k + 11 reaches 24, 11 and 37.
    for (int k : cell) marks[static_cast<std::size_t>(k + 11)] = 1;
    s.cCMulti().SetMarks(marks);
    // Matches 12 and 13 both get outcome 1, which misses single 1's 2 and 0; match 12 uses the
    // right button and match 13 the left.
    s.pressCell(Sheet::Result, 1, 12, MouseRight);
    s.pressCell(Sheet::Result, 1, 13, MouseLeft);
    // Index 2 counts single 1 with 11 hits. The last index counts single 2, whose 2s in matches 3,
    // 7 and 8 plus the void match give 4 hits.
    EXPECT_EQ(s.counts().Counts, (std::array<int32_t, 5>{0, 0, 1, 0, 1}));
    EXPECT_TRUE(s.counts().Complete);
    // Only single 1 falls in the prizes shown at first. Showing prize 5 adds single 2, and hiding
    // prize 3 then leaves single 2 as the first one displayed.
    EXPECT_EQ(s.check().DisplayCount(), 1);  // 1等 to 3等 shown at first
    s.setPrizeShow(5, true);
    EXPECT_EQ(s.check().DisplayCount(), 2);
    s.setPrizeShow(3, false);
    EXPECT_EQ(s.check().DisplaySingle(0), 2);

    // The marks are kept for the round and come back with it.
    EXPECT_TRUE(folder.exists("SysData/Temp/Brenvik_Result_1201.dat"));
    s.setRoundEntry("1300", RoundEntrySource::Typing);
    EXPECT_EQ(s.cCMulti().GetMarks(), MultiMarks{});
    s.setRoundEntry("1201", RoundEntrySource::Typing);
    EXPECT_EQ(s.cCMulti().GetMarks()[12], 4);  // home of match 12, by the right button
    // The left button stored 2 on match 13, where the right button stored 4 on match 12.
    EXPECT_EQ(s.cCMulti().GetMarks()[13], 2);
}

// A damaged marks file for 1201 must leave the sheet empty, show one read error and stay as it was
// on disk.
TEST_F(MainStateTest, ABrokenResultFileLeavesTheSheetEmptyWithItsMessage) {
    folder.write("SysData/Temp/Brenvik_Result_1201.dat", "0,9,0\r\n");
    MainState s(library);
    s.initializeQuiet();
    s.setRoundEntry("1200", RoundEntrySource::Typing);
    // Marks made on round 1200 show that the empty sheet on 1201 comes from the failed read, not
    // from an untouched sheet.
    s.pressCell(Sheet::Result, 1, 1, MouseLeft);
    s.setRoundEntry("1201", RoundEntrySource::Typing);
    EXPECT_EQ(s.cCMulti().GetMarks(), MultiMarks{});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Brenvik_Result_1201.dat\r\nファイルの読込に失敗しました。");
    EXPECT_EQ(folder.read("SysData/Temp/Brenvik_Result_1201.dat"), "0,9,0\r\n");
}

// With the official result cached, the download button grades at once: both singles are counted,
// one winnings request is raised and no result download remains offered.
TEST_F(MainStateTest, TheResultDownloadGradesAndAsksForTheWinnings) {
    cacheResult();
    copyFixture("singles.csv", "Qel-1201.csv");
    MainState s(library);
    s.initializeQuiet();
    ASSERT_TRUE(s.loadCsvFile(userFile("Qel-1201.csv")));
    int asked = 0;
    s.WinningsRequest.subscribe([&] { ++asked; });
    s.cCMulti().Clear();
    s.showPage(Page::Check);
    s.pressResultDownload();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(s.availability().Official[2]);  // nothing left to download
    EXPECT_TRUE(s.counts().Complete);
    int32_t total = 0;
    for (int32_t c : s.winningCounts()) total += c;
    EXPECT_EQ(total, 2);
}

// Walks the result download button through no round, two failing pages and a declined question,
// then a successful download of a page with a void match.
TEST_F(MainStateTest, TheResultSheetsDownloadButton) {
    // The stores take the address when they are made.
    test::LoopbackServer server;
    basTotoSettings::values().totoOfficialResultUrl = server.url("/result?holdCntId=");
    // Each page is the HTML input of an official-page fixture, named by the case it covers.
    const auto page = [](const char* name) {
        return fixtureBytes(std::string("official/pages/") + name + "/input.html");
    };
    MainState s(library);
    s.initializeQuiet();
    int winnings = 0;
    s.WinningsRequest.subscribe([&] { ++winnings; });

    // No round: what to do.
    s.pressResultDownload();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(boxes.boxes[0].title, " 結果情報");
    EXPECT_EQ(boxes.boxes[0].text,
              "開催回が指定されていません。\r\n"
              "左上の[GameLoad]より試合データを読み込んでください。");

    struct Case {
        const char* page;
        bool answer;  // to the question before connecting
        MessageIcon icon;
        const char* text;  // nullptr: declined, only the question
    };
    const Case failures[] = {
        {"result_unpublished", true, MessageIcon::Information,
         "現在、この開催回のくじ結果は発表されていません。"},
        {"result_14th_match", true, MessageIcon::Warning,
         "インターネットよりダウンロードに失敗しました。"},
        {"result_normal", false, MessageIcon::Information, nullptr},
    };
    s.setRoundEntry("1201", RoundEntrySource::Typing);
    for (const Case& c : failures) {
        SCOPED_TRACE(c.page);
        // The same round address serves a different page in each case. The request count is kept
        // to show that declining the question sends no request.
        server.serve("/result?holdCntId=1201", page(c.page));
        const std::size_t requests = server.requests().size();
        boxes.boxes.clear();
        boxes.answer(c.answer);
        s.pressResultDownload();
        // No failure puts anything into the result sheet.
        EXPECT_EQ(s.resultMarks(), MultiMarks{});
        ASSERT_EQ(boxes.boxes.size(), c.text ? 2u : 1u);
        EXPECT_TRUE(boxes.boxes[0].question);
        if (c.text) {
            EXPECT_EQ(boxes.boxes[1].icon, c.icon);
            EXPECT_EQ(boxes.boxes[1].title, " 結果情報");
            EXPECT_EQ(boxes.boxes[1].text, c.text);
        } else {
            EXPECT_EQ(server.requests().size(), requests);
        }
    }
    EXPECT_EQ(winnings, 0);

    // A result: into the sheet, graded, the winnings window asked for. The user's kept marks
    // are neither read nor written while the result is cached.
    folder.write("SysData/Temp/Brenvik_Result_1201.dat", "x");
    server.serve("/result?holdCntId=1201", page("result_void_match"));
    // Turning off the connection dialog removes the question, so the download runs without any
    // box.
    basIniFile::values().NetConnectionDialog = 0;
    boxes.boxes.clear();
    s.pressResultDownload();
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(winnings, 1);
    const MultiMarks marks = s.resultMarks();
    EXPECT_EQ(marks[1], 1);                                       // 2-1: home
    EXPECT_EQ(marks[13 + 2], 1);                                  // 0-0: draw
    for (std::size_t k : {6u, 19u, 32u}) EXPECT_EQ(marks[k], 1);  // match 6 void
    EXPECT_FALSE(s.availability().Official[2]);
    // A press on the sheet does not outlast a round switch: after leaving 1201 and returning, the
    // downloaded marks come back and the file still holds x.
    s.pressCell(Sheet::Result, 2, 1, MouseLeft);
    s.setRoundEntry("1300", RoundEntrySource::Typing);
    s.setRoundEntry("1201", RoundEntrySource::Typing);
    EXPECT_EQ(s.resultMarks(), marks);
    EXPECT_EQ(folder.read("SysData/Temp/Brenvik_Result_1201.dat"), "x");
    // The result address is a global setting, so restoring the defaults keeps later tests off the
    // loopback server.
    basTotoSettings::SetTotoSettingsDefaults();
}

}  // namespace
}  // namespace brenvik
