// The player's figures as part of the prediction: kept through open and save, marked modified
// when they change, and dropped where they no longer belong.
#include "MainStateFixture.h"
#include "app/Cp932.h"
#include "lottery/clsTotoNo.h"

namespace brenvik::test {
namespace {

PlayerFigures figuresOf(const char* first) {
    PlayerFigures f;
    for (std::size_t m = 1; m <= 13; ++m) f.Text[m] = {"50", "30", "20"};
    f.Text[1] = {first, "30", "24.5"};
    return f;
}

class FiguresTest : public MainStateTest {
  protected:
    // The fixture data file of round 1201 with a block of figures after its vote status.
    void writeDataFileWithFigures(const std::string& name) {
        std::string text = "\r\n<予想確率>\r\n1 = 45.5:30:24.5\r\n";
        for (int m = 2; m <= 13; ++m) text += std::to_string(m) + " = 50:30:20\r\n";
        text += "</予想確率>\r\n";
        folder.write("UserData/Brenvik/" + name,
                     fixtureBytes("files/prediction.kvr") + cp932::fromUtf8(text));
    }
    std::string read(const std::string& name) {
        return cp932::toUtf8(folder.read("UserData/Brenvik/" + name));
    }
};

TEST_F(FiguresTest, TheBlockSurvivesOpenAndSave) {
    writeDataFileWithFigures("with.kvr");
    MainState s(library);
    s.initializeQuiet();
    int changes = 0;
    s.FiguresChange.subscribe([&] { ++changes; });
    ASSERT_TRUE(s.openPath(userFile("with.kvr")));
    ASSERT_TRUE(s.figures());
    EXPECT_EQ(*s.figures(), figuresOf("45.5"));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(s.modified());

    ASSERT_TRUE(s.FileSaveKVR(userFile("saved.kvr")));
    const std::string saved = read("saved.kvr");
    EXPECT_NE(saved.find("</投票状況>\r\n\r\n<予想確率>\r\n1 = 45.5:30:24.5\r\n2 = 50:30:20\r\n"),
              std::string::npos);
    EXPECT_NE(saved.find("13 = 50:30:20\r\n</予想確率>\r\n"), std::string::npos);

    // Changed figures mark the prediction modified and are what the next save writes.
    s.setFigures(figuresOf("60"));
    EXPECT_TRUE(s.modified());
    EXPECT_EQ(changes, 2);
    ASSERT_TRUE(s.FileSaveKVR(userFile("saved.kvr")));
    EXPECT_NE(read("saved.kvr").find("1 = 60:30:24.5\r\n"), std::string::npos);
    // The same figures again change nothing.
    s.setFigures(figuresOf("60"));
    EXPECT_FALSE(s.modified());
    EXPECT_EQ(changes, 2);

    // Taking them away goes back to the public's view, and the file has no block.
    s.setFigures(std::nullopt);
    EXPECT_TRUE(s.modified());
    ASSERT_TRUE(s.FileSaveKVR(userFile("saved.kvr")));
    EXPECT_EQ(read("saved.kvr").find("予想確率"), std::string::npos);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(FiguresTest, WhereTheFiguresAreKeptAndWhereDropped) {
    cacheSchedule();
    writeDataFileWithFigures("with.kvr");
    copyFixture("prediction.kvr", "without.kvr");
    copyFixture("prediction.qel", "multi.qel");
    copyFixture("singles.csv", "Qel-1201.csv");
    copyFixture("singles.csv", "Qel-1202.csv");
    struct Case {
        const char* what;
        std::function<void(MainState&)> act;
        bool kept;
    };
    const Case cases[] = {
        {"新規作成", [](MainState& s) { s.newPrediction(); }, false},
        {"another round typed",
         [](MainState& s) { s.setRoundEntry("1202", RoundEntrySource::Typing); }, false},
        {"the same round again",
         [](MainState& s) { s.setRoundEntry("1201", RoundEntrySource::Typing); }, true},
        {"a data file without the block",
         [this](MainState& s) { s.openPath(userFile("without.kvr")); }, false},
        {"a multi file of the round", [this](MainState& s) { s.openPath(userFile("multi.qel")); },
         false},
        {"the round's singles as CSV",
         [this](MainState& s) { s.openPath(userFile("Qel-1201.csv")); }, true},
        {"another round's singles as CSV",
         [this](MainState& s) { s.openPath(userFile("Qel-1202.csv")); }, false},
        {"the best singles",
         [](MainState& s) {
             s.takeSingles({5, 7});
         },
         true},
        {"a pattern chosen", [](MainState& s) { s.selectPattern(1); }, true},
    };
    for (const Case& c : cases) {
        MainState s(library);
        s.initializeQuiet();
        ASSERT_TRUE(s.openPath(userFile("with.kvr"))) << c.what;
        c.act(s);
        EXPECT_EQ(s.figures().has_value(), c.kept) << c.what;
    }
}

TEST_F(FiguresTest, ThePlayersCarryOverBelongsToTheRound) {
    cacheSchedule();
    writeDataFileWithFigures("with.kvr");
    MainState s(library);
    s.initializeQuiet();
    ASSERT_TRUE(s.openPath(userFile("with.kvr")));
    int changes = 0;
    s.FiguresChange.subscribe([&] { ++changes; });
    s.setFirstCarryOver(250000000.0);
    EXPECT_EQ(s.valueRequest().FirstCarryOver, 250000000.0);
    EXPECT_EQ(changes, 1);
    // No file holds it: saving does not need it, so it does not mark the prediction.
    EXPECT_FALSE(s.modified());
    // Another file of the round keeps it; another round drops it.
    ASSERT_TRUE(s.openPath(userFile("with.kvr")));
    EXPECT_EQ(s.firstCarryOver(), 250000000.0);
    s.setRoundEntry("1202", RoundEntrySource::Typing);
    EXPECT_FALSE(s.firstCarryOver());
    EXPECT_FALSE(s.valueRequest().FirstCarryOver);
}

TEST_F(FiguresTest, TheBestSinglesBecomeThePredictionsSingles) {
    cacheSchedule();
    cacheVote();
    writeDataFileWithFigures("with.kvr");
    MainState s(library);
    s.initializeQuiet();
    ASSERT_TRUE(s.openPath(userFile("with.kvr")));
    const clsTotoNo no;
    ASSERT_TRUE(s.takeSingles({1594322, 0, 12345}));
    EXPECT_TRUE(s.singleMode());
    EXPECT_EQ(s.page(), Page::Singles);
    EXPECT_EQ(s.singleNumbers(), (std::vector<int32_t>{1594322, 0, 12345}));
    EXPECT_EQ(s.singles()[2].Outcome, no.GetNoByte(12345));
    EXPECT_EQ(s.singles()[2].DecidedMask, 0);
    EXPECT_EQ(s.countBox(0).CountLabel(), "SINGLE\n   3");
    EXPECT_EQ(s.marks(), MultiMarks{});
    EXPECT_EQ(s.round(), 1201);
    EXPECT_EQ(s.currentVote().Kaisaikai, 1201);
    EXPECT_EQ(s.fileName(), "");
    EXPECT_EQ(s.caption(), " Talvenmoore  Brenvik  [SINGLE MODE]");
    EXPECT_EQ(s.valueRequest().Vote.Kaisaikai, 1201);
    EXPECT_EQ(s.valueRequest().Figures, s.figures());

    // Nothing to take, or a number that is no single: nothing changes.
    EXPECT_FALSE(s.takeSingles({}));
    EXPECT_FALSE(s.takeSingles({3, 1594323}));
    EXPECT_EQ(s.singleCount(), 3);
}

}  // namespace
}  // namespace brenvik::test
