#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Cp932.h"
#include "app/basIniFile.h"
#include "files/FilesSupport.h"
#include "files/clsClipboard.h"
#include "lottery/CurrentRound.h"
#include "official/clsXmlSchedule.h"
#include "support/Recorders.h"
#include "window/MainState.h"

namespace brenvik {
namespace {

std::string fixtureBytes(const std::string& relative) {
    std::ifstream in(std::string(BRENVIK_TEST_DATA_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

PatternRecord pattern(int32_t id, int32_t d, int32_t t, int32_t kind,
                      std::vector<std::string> codes, uint8_t listed = 1) {
    PatternRecord p;
    p.ID = id;
    p.Listed = listed;
    p.Doubles = d;
    p.Triples = t;
    p.Kind = kind;
    p.Codes = std::move(codes);
    p.ListText = "P" + std::to_string(id);
    p.Note = " note " + std::to_string(id);
    return p;
}

// The shape of the fixture files (two doubles and a triple) with a plain, a reduced and a
// hidden pattern, and a one-double shape.
PatternLibrary smallLibrary() {
    return PatternLibrary({
        pattern(20199001, 2, 1, KindPlain, {}),
        pattern(50, 2, 1, 0, {"000", "011", "102", "110"}),
        pattern(51, 2, 1, 0, {"000"}, 0),
        pattern(60, 1, 0, KindPlain, {}),
    });
}

// Marks of the fixture multi: match 1 home 本命 draw 対抗, match 3 a triple, match 13 a
// double, every other match one mark.
MultiMarks fixtureMarks() {
    MultiMarks m{};
    const char* rows[] = {"120", "002", "123", "200", "020", "002", "200",
                          "020", "002", "200", "020", "002", "210"};
    for (std::size_t j = 1; j <= 13; ++j)
        for (std::size_t k = 0; k < 3; ++k)
            m[k * 13 + j] = static_cast<uint8_t>(rows[j - 1][k] - '0');
    return m;
}

class MainStateTest : public ::testing::Test {
  protected:
    MainStateTest() {
        basIniFile::MemoryInitialize();
        for (const char* sub : {"SysData/toto_Schedule", "SysData/toto_Vote", "SysData/toto_Result",
                                "SysData/Temp", "UserData/Brenvik"})
            std::filesystem::create_directories(folder.path() / sub);
        CurrentRound() = 0;
    }
    ~MainStateTest() override {
        CurrentRound() = 0;
        basIniFile::MemoryInitialize();
    }

    void cacheSchedule() {
        folder.write("SysData/toto_Schedule/toto_schedule_1201.xml",
                     fixtureBytes("official/pages/schedule_normal/expected.xml"));
    }
    void cacheVote() {
        folder.write("SysData/toto_Vote/toto_vote_1201.xml",
                     fixtureBytes("official/pages/vote_final/expected.xml"));
    }
    void cacheResult() {
        folder.write("SysData/toto_Result/toto_result_1201.xml",
                     fixtureBytes("official/pages/result_normal/expected.xml"));
    }
    std::string userFile(const std::string& name) {
        return (folder.path() / "UserData/Brenvik" / name).string();
    }
    void copyFixture(const std::string& name, const std::string& as) {
        folder.write("UserData/Brenvik/" + as, fixtureBytes("files/" + name));
    }

    test::TempProgramFolder folder;
    test::MessageRecorder boxes;
    test::FileDialogRecorder dialogs;
    test::FixedClock clock{DateTime::fromFields(2026, 3, 9, 12, 0, 0)};
    PatternLibrary library = smallLibrary();
};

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
        std::filesystem::remove_all(folder.path() / "SysData");
        for (const char* sub :
             {"SysData/toto_Schedule", "SysData/toto_Vote", "SysData/toto_Result"})
            std::filesystem::create_directories(folder.path() / sub);
        if (c.schedule) cacheSchedule();
        if (c.vote) cacheVote();
        if (c.result) cacheResult();
        if (c.notHeld) {
            test::MessageRecorder yes;
            yes.answer(true);
            clsXmlSchedule().XmlSave_NoGame(1201, "");
        }
        MainState s(library);
        s.InitializeQuiet();
        s.SetRoundEntry("7", RoundEntrySource::Typing);
        s.SetRoundEntry(c.entry, RoundEntrySource::Typing);
        EXPECT_EQ(s.Round(), c.round) << c.name;
        EXPECT_EQ(CurrentRound(), c.round) << c.name;
        EXPECT_EQ(s.NoGame(), c.noGame) << c.name;
        EXPECT_EQ(s.Availability(), c.available) << c.name;
        // A cached vote status becomes the current one; the match lists get the schedule.
        EXPECT_EQ(s.CurrentVote().Kaisaikai, c.vote && c.round ? 1201 : 0) << c.name;
        EXPECT_EQ(s.GameSchedule().Matches[1].Home.empty(), !(c.schedule && c.round)) << c.name;
        EXPECT_EQ(s.CountBox(0).RoundLabel(), c.round ? std::to_string(c.round) : "") << c.name;
        // The result sheet shows the official result when it is cached.
        EXPECT_EQ(s.cCMulti().GetMarks()[1], c.result && c.round ? 1 : 0) << c.name;
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainStateTest, OpeningOffersTheListsNextRoundAndRefreshesKeepTheRound) {
    cacheSchedule();
    folder.write("SysData/toto_Schedule/toto_schedule_1199.xml",
                 fixtureBytes("official/pages/schedule_normal/expected.xml"));
    MainState s(library);
    s.Initialize(nullptr);
    EXPECT_EQ(s.Page(), 0);
    EXPECT_EQ(s.Round(), 1201);  // every round has ended: the last row
    EXPECT_EQ(s.RoundEntry(), "1201");
    EXPECT_EQ(s.RoundList().SelectedIndex(), 1);
    EXPECT_FALSE(s.Modified());
    EXPECT_EQ(s.Caption(), " Talvenmoore  Brenvik ");

    // A row chosen in the list sets the round; a refresh of the list does not.
    s.RoundList().SelectIndex(0);
    EXPECT_EQ(s.RoundEntry(), "1199");
    s.RefreshRoundList();
    EXPECT_EQ(s.RoundEntry(), "1199");
    EXPECT_EQ(s.RoundList().SelectedIndex(), 0);
    // A typed round without a row deselects the list.
    EXPECT_FALSE(s.SetRoundEntry("1300", RoundEntrySource::Typing));
    EXPECT_EQ(s.RoundList().SelectedIndex(), -1);
}

TEST_F(MainStateTest, MarkingListsPatternsAndShowsTheModifiedIndicator) {
    MainState s(library);
    s.InitializeQuiet();
    EXPECT_FALSE(s.Selection().PatternPanelVisible());
    s.cMulti().SetMarks(fixtureMarks());
    EXPECT_TRUE(s.Modified());
    EXPECT_TRUE(s.OverwriteVisible());
    ASSERT_EQ(s.Selection().ListCount(), 2);  // the hidden pattern is not offered
    EXPECT_EQ(s.Selection().SelectedListIndex(), 1);
    EXPECT_EQ(s.CountBox(0).CountLabel(), "W: 2\nT: 1");
    s.lstQel_Click(1);
    EXPECT_EQ(s.Selection().GetPatternID(), 50);
    s.SetQelData();
    EXPECT_EQ(s.SingleCount(), 4);
    // A click on a cell of match 2 adds a double: the list is rebuilt for the new shape.
    s.cMulti().cMulti_MouseDown(1, 2, MouseLeft, 0);
    EXPECT_EQ(s.Selection().ListCount(), 0);
}

TEST_F(MainStateTest, LoadingEachFileKind) {
    cacheSchedule();
    copyFixture("prediction.kvr", "a.kvr");
    copyFixture("prediction.qel", "b.QEL");
    copyFixture("singles.csv", "Qel-123.csv");
    struct Case {
        const char* file;
        int32_t round;
        bool singleMode;
        int32_t page;
        int32_t singles;
        int32_t voteRound;
    };
    const Case cases[] = {
        // The data file's three stored singles are not used: its multi and pattern make 12.
        {"a.kvr", 1201, false, 1, 12, 1201},
        {"b.QEL", 1201, false, 1, 12, 0},
        {"Qel-123.csv", 123, true, 2, 2, 0},
    };
    for (const Case& c : cases) {
        MainState s(library);
        s.InitializeQuiet();
        s.cMulti().SetMarks(fixtureMarks());
        ASSERT_TRUE(s.OpenPath(userFile(c.file))) << c.file;
        EXPECT_EQ(s.Round(), c.round) << c.file;
        EXPECT_EQ(s.SingleMode(), c.singleMode) << c.file;
        EXPECT_EQ(s.Page(), c.page) << c.file;
        EXPECT_EQ(s.SingleCount(), c.singles) << c.file;
        EXPECT_EQ(s.CurrentVote().Kaisaikai, c.voteRound) << c.file;
        EXPECT_EQ(s.FileName(), userFile(c.file)) << c.file;
        EXPECT_FALSE(s.OverwriteVisible()) << c.file;
        EXPECT_FALSE(s.Loading()) << c.file;
        if (c.singleMode) {
            EXPECT_EQ(s.Marks(), MultiMarks{}) << c.file;
            EXPECT_EQ(s.CountBox(0).CountLabel(), "SINGLE\n   2") << c.file;
            EXPECT_EQ(s.Caption(), " Talvenmoore  Brenvik  [SINGLE MODE] - [Qel-123.csv]");
        } else {
            EXPECT_EQ(s.Marks(), fixtureMarks()) << c.file;
            EXPECT_EQ(s.Selection().GetPatternID(), 20199001) << c.file;
            EXPECT_EQ(s.Caption(), std::string(" Talvenmoore  Brenvik  - [") + c.file + "]");
        }
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainStateTest, AFileThatFailsToOpenLeavesThePredictionAsItWas) {
    folder.write("UserData/Brenvik/bad.qel", "GameNo = abc\r\n");
    folder.write("UserData/Brenvik/bad.csv", "1,2\r\n");
    folder.write("UserData/Brenvik/other.kvr", "not ours\r\n");
    MainState s(library);
    s.InitializeQuiet();
    s.cMulti().SetMarks(fixtureMarks());
    s.lstQel_Click(1);
    ASSERT_TRUE(s.FileSaveKVR(userFile("kept.kvr")));
    const std::string name = s.FileName();
    for (const char* file : {"bad.qel", "bad.csv", "other.kvr", "missing.kvr"}) {
        boxes.boxes.clear();
        EXPECT_FALSE(s.OpenPath(userFile(file))) << file;
        EXPECT_EQ(s.Marks(), fixtureMarks()) << file;
        EXPECT_EQ(s.Selection().GetPatternID(), 50) << file;
        EXPECT_EQ(s.SingleCount(), 4) << file;
        EXPECT_FALSE(s.SingleMode()) << file;
        EXPECT_EQ(s.FileName(), name) << file;
        EXPECT_FALSE(boxes.boxes.empty()) << file;  // and it says why
    }
    EXPECT_EQ(boxes.boxes.back().text, "ファイルが見つかりません。\r\n" + userFile("missing.kvr"));
}

TEST_F(MainStateTest, SingleModeRefusesTheMultiPageAndTheDataFile) {
    copyFixture("singles.csv", "s.csv");
    MainState s(library);
    s.InitializeQuiet();
    ASSERT_TRUE(s.LoadCsvFile(userFile("s.csv")));
    EXPECT_FALSE(s.ShowPage(1));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, " シングルモード実行中");
    EXPECT_EQ(boxes.boxes[0].text, "シングルデータからマルチデータには変換出来ません。");
    EXPECT_EQ(s.Page(), 2);
    EXPECT_FALSE(s.SaveAsCommand());
    EXPECT_TRUE(dialogs.requests.empty());

    // Singles are edited only here, and a save writes the edit.
    EXPECT_TRUE(s.EditSingle(2, 5, 0));
    EXPECT_FALSE(s.EditSingle(3, 5, 0));
    dialogs.choose(userFile("edited"));
    ASSERT_TRUE(s.CsvSaveCommand());
    EXPECT_EQ(folder.read("UserData/Brenvik/edited.csv"),
              "1,0,2,1,1,0,2,2,1,0,1,2,0\r\n2,2,2,2,0,2,2,2,2,2,2,2,2\r\n");

    // 新規作成 leaves single mode and starts again on the round list.
    s.NewPrediction();
    EXPECT_FALSE(s.SingleMode());
    EXPECT_EQ(s.Page(), 0);
    EXPECT_EQ(s.SingleCount(), 0);
    EXPECT_EQ(s.FileName(), "");
    EXPECT_TRUE(s.ShowPage(1));
    EXPECT_FALSE(s.EditSingle(1, 5, 0));
}

TEST_F(MainStateTest, SaveAndReopenThroughTheDialogs) {
    cacheSchedule();
    cacheVote();
    MainState s(library);
    s.InitializeQuiet();
    s.SetRoundEntry("1201", RoundEntrySource::Typing);
    s.cMulti().SetMarks(fixtureMarks());
    s.lstQel_Click(1);
    dialogs.choose(userFile("pred"));
    ASSERT_TRUE(s.SaveAsCommand());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const FileDialogRequest& save = dialogs.requests[0].request;
    EXPECT_TRUE(dialogs.requests[0].save);
    EXPECT_EQ(save.title, "名前を付けて保存");
    EXPECT_EQ(save.filterDescription, "データファイル(*.kvr)");
    EXPECT_EQ(save.filterPattern, "*.kvr");
    EXPECT_EQ(save.proposedName, "Qel-1201.kvr");
    EXPECT_EQ(save.folder, folder.str() + "/UserData/Brenvik");
    EXPECT_EQ(s.FileName(), userFile("pred.kvr"));
    EXPECT_FALSE(s.Modified());

    s.NewPrediction();
    EXPECT_EQ(s.Marks(), MultiMarks{});
    dialogs.choose(userFile("pred.kvr"));
    ASSERT_TRUE(s.OpenCommand());
    const FileDialogRequest& open = dialogs.requests[1].request;
    EXPECT_EQ(open.title, "ファイルを開く");
    EXPECT_EQ(open.filterDescription, "データファイル(*.kvr; *.qel)");
    EXPECT_EQ(open.filterPattern, "*.kvr; *.qel");
    EXPECT_EQ(s.Marks(), fixtureMarks());
    EXPECT_EQ(s.Selection().GetPatternID(), 50);
    EXPECT_EQ(s.SingleCount(), 4);
    EXPECT_EQ(s.CurrentVote().Kaisaikai, 1201);

    // Cancelling changes nothing.
    EXPECT_FALSE(s.OpenCommand());
    EXPECT_EQ(s.FileName(), userFile("pred.kvr"));
}

TEST_F(MainStateTest, AFailedSaveKeepsTheNameAndTheIndicator) {
    MainState s(library);
    s.InitializeQuiet();
    s.cMulti().SetMarks(fixtureMarks());
    ASSERT_TRUE(s.Modified());
    std::filesystem::create_directories(folder.path() / "UserData/Brenvik/dir.kvr");
    EXPECT_FALSE(s.FileSaveKVR(userFile("dir.kvr")));
    EXPECT_EQ(s.FileName(), "");
    EXPECT_TRUE(s.Modified());
    EXPECT_FALSE(boxes.boxes.empty());
}

TEST_F(MainStateTest, TheClipboardCopiesThePredictionAndSaysSo) {
    test::ClipboardRecorder clip;
    MainState s(library);
    s.InitializeQuiet();
    s.cMulti().SetMarks(fixtureMarks());
    ASSERT_TRUE(s.ClipCopyCommand());
    EXPECT_NE(clip.text.find("第0回 W:02 T:01 \\:1,200"), std::string::npos) << clip.text;
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "予想データをクリップボードにコピーしました。");
}

TEST_F(MainStateTest, NotHeldMarksComeAndGoWithTheirQuestions) {
    MainState s(library);
    s.Initialize(nullptr);
    s.SetRoundEntry("1210", RoundEntrySource::Typing);
    ASSERT_TRUE(s.Availability().SetNoGame);
    boxes.answer(true);
    s.SetNoGameCommand();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "第 1210 回を未開催に設定しますか？");
    EXPECT_TRUE(s.NoGame());
    EXPECT_EQ(s.Availability(), (DownloadAvailability{{false, false, false}, false, true}));
    ASSERT_EQ(s.RoundList().ListCount(), 1);
    EXPECT_EQ(s.RoundList().Rows()[0].PeriodText, "開催しません");
    EXPECT_EQ(s.RoundList().SelectedIndex(), 0);
    EXPECT_EQ(s.Round(), 1210);

    s.SetNoGameClearCommand();  // answered No: nothing changes
    EXPECT_TRUE(s.NoGame());
    boxes.answer(true);
    s.SetNoGameClearCommand();
    EXPECT_EQ(boxes.boxes.back().text, "第 1210 回の未開催を解除しますか？");
    EXPECT_FALSE(s.NoGame());
    EXPECT_EQ(s.RoundList().ListCount(), 0);
    EXPECT_EQ(s.Availability(), (DownloadAvailability{{true, true, true}, true, false}));
}

TEST_F(MainStateTest, TheCheckPageGradesOnEveryResultAndKeepsTheUsersMarks) {
    copyFixture("singles.csv", "Qel-1201.csv");
    MainState s(library);
    s.InitializeQuiet();
    ASSERT_TRUE(s.LoadCsvFile(userFile("Qel-1201.csv")));
    ASSERT_TRUE(s.ShowPage(3));
    // Before any result every single has 13 hits.
    EXPECT_EQ(s.Counts().Counts, (std::array<int32_t, 5>{2, 0, 0, 0, 0}));
    EXPECT_FALSE(s.Counts().Complete);
    // Single 1 is 1,0,2,1,1,0,2,2,1,0,1,2,0: its outcomes in matches 1 to 10, a void match 11
    // (all three cells) and misses in 12 and 13 give it 11 hits; single 2 (all 2) has 4.
    const int cell[3] = {13, 0, 26};  // outcome index 0 ("0"), 1 ("1"), 2 ("2")
    const int single1[13] = {1, 0, 2, 1, 1, 0, 2, 2, 1, 0, 1, 2, 0};
    for (int m = 1; m <= 10; ++m) s.cCMulti().cMulti_MouseDown(single1[m - 1], m, MouseLeft, 0);
    MultiMarks marks = s.cCMulti().GetMarks();
    for (int k : cell) marks[static_cast<std::size_t>(k + 11)] = 1;
    s.cCMulti().SetMarks(marks);
    s.cCMulti().cMulti_MouseDown(1, 12, MouseRight, 0);
    s.cCMulti().cMulti_MouseDown(1, 13, MouseLeft, 0);
    EXPECT_EQ(s.Counts().Counts, (std::array<int32_t, 5>{0, 0, 1, 0, 1}));
    EXPECT_TRUE(s.Counts().Complete);
    EXPECT_EQ(s.Check().DisplayCount(), 1);  // 1等 to 3等 shown at first
    s.SetPrizeShow(5, true);
    EXPECT_EQ(s.Check().DisplayCount(), 2);
    s.SetPrizeShow(3, false);
    EXPECT_EQ(s.Check().DisplaySingle(0), 2);

    // The marks are kept for the round and come back with it.
    EXPECT_TRUE(folder.exists("SysData/Temp/Brenvik_Result_1201.dat"));
    s.SetRoundEntry("1300", RoundEntrySource::Typing);
    EXPECT_EQ(s.cCMulti().GetMarks(), MultiMarks{});
    s.SetRoundEntry("1201", RoundEntrySource::Typing);
    EXPECT_EQ(s.cCMulti().GetMarks()[12], 4);  // home of match 12, by the right button
    EXPECT_EQ(s.cCMulti().GetMarks()[13], 2);
}

TEST_F(MainStateTest, ABrokenResultFileLeavesTheSheetEmptyWithItsMessage) {
    folder.write("SysData/Temp/Brenvik_Result_1201.dat", "0,9,0\r\n");
    MainState s(library);
    s.InitializeQuiet();
    s.SetRoundEntry("1200", RoundEntrySource::Typing);
    s.cCMulti().cMulti_MouseDown(1, 1, MouseLeft, 0);
    s.SetRoundEntry("1201", RoundEntrySource::Typing);
    EXPECT_EQ(s.cCMulti().GetMarks(), MultiMarks{});
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Brenvik_Result_1201.dat\r\nファイルの読込に失敗しました。");
    EXPECT_EQ(folder.read("SysData/Temp/Brenvik_Result_1201.dat"), "0,9,0\r\n");
}

TEST_F(MainStateTest, TheResultDownloadGradesAndAsksForTheWinnings) {
    cacheResult();
    copyFixture("singles.csv", "Qel-1201.csv");
    MainState s(library);
    s.InitializeQuiet();
    ASSERT_TRUE(s.LoadCsvFile(userFile("Qel-1201.csv")));
    int asked = 0;
    s.WinningsRequest.subscribe([&] { ++asked; });
    s.cCMulti().Clear();
    s.ShowPage(3);
    s.cCMulti().cMulti_DloadClick();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(s.Availability().Official[2]);  // nothing left to download
    EXPECT_TRUE(s.Counts().Complete);
    int32_t total = 0;
    for (int32_t c : s.WinningCounts()) total += c;
    EXPECT_EQ(total, 2);
}

}  // namespace
}  // namespace brenvik
