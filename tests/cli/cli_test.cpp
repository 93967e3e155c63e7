/*
 * Runs the command line in this process through clitest::run, against a temporary program folder
 * that holds the shipped SysData, and checks exit code, stdout and stderr. Success gives 0 with
 * output; failed work gives 1 with a message on stderr; wrong arguments give 2 with the usage text
 * and an empty stdout. The commands covered are check, patterns, expand and report. Most tests use
 * Multi, one 13-match prediction whose pattern 20199001 is its plain multi.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "CliRun.h"
#include "cli/Cli.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

// A triple at match 1 (本命 1, 対抗 0, 穴 2), doubles at matches 2 and 3, one mark elsewhere.
const char* const Multi = "123,120,210,200,020,002,200,200,200,200,200,200,200";

using clitest::Outcome;
using clitest::run;

class Cli : public ::testing::Test {
  protected:
    // Each test starts from the shipped library, so removing or overwriting a single file isolates
    // one failure.
    void SetUp() override { dir.copyShippedSysData(); }
    test::TempProgramFolder dir;
};

TEST_F(Cli, CheckLoadsTheLibrary) {
    const Outcome r = run({"check"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "ok\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(Cli, CheckReportsTheStartUpMessage) {
    // Removing one team-name table makes check fail with the start-up message, which names the
    // missing file.
    std::filesystem::remove(dir.path() / "SysData/TeamName1.dat");
    const Outcome r = run({"check"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "データファイル(TeamName1.dat)が見つかりません\n");
}

TEST_F(Cli, CheckReportsABrokenLibrary) {
    // A library line that cannot be parsed marks the library as broken, and the message names the
    // file.
    dir.write("SysData/Qel.dat", "D01T00,1,x,1:2:3:4:5,1,10000,-,@\r\n");
    const Outcome r = run({"check"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find((dir.path() / "SysData/Qel.dat").string() + "ファイルが壊れています\n"),
              std::string::npos);
}

// The cases are wrong argument counts, a first match of 124 in place of 123, expand without a
// pattern ID, a non-numeric pattern ID, and extra arguments.
TEST_F(Cli, BadArgumentsGiveTheUsage) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{},
                                               {"nonsense"},
                                               {"patterns"},
                                               {"patterns", "123,120"},
                                               {"patterns", "124" + std::string(Multi + 3)},
                                               {"expand", Multi},
                                               {"expand", Multi, "x"},
                                               {"report"},
                                               {"report", "1", "2", "3"},
                                               {"check", "x"}}) {
        const Outcome r = run(args);
        EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage: brenvik-cli"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(Cli, PatternsListsIdAndRowText) {
    const Outcome r = run({"patterns", Multi});
    EXPECT_EQ(r.code, 0) << r.err;
    // The plain multi comes first; every row is the ID, a TAB and the list's row text.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
              "20199001\t  12: 100%: 100%: 100%: 100%: 100%: 通常マルチ\n");
    std::istringstream lines(r.out);
    // Each row is digits, a TAB, a four-character column, five three-character percentages, and
    // then the row's text.
    const std::regex row(R"(^\d+\t[ \d-]{4}(: [ \d-]{3}%){5}: .+$)");
    for (std::string l; std::getline(lines, l);) EXPECT_TRUE(std::regex_match(l, row)) << l;
}

TEST_F(Cli, PatternsOfAnIncompleteMultiFail) {
    // With 000 at match 1, that match has no mark, so no pattern list can be made and nothing is
    // printed.
    const Outcome r = run({"patterns", "000,120,210,200,020,002,200,200,200,200,200,200,200"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(r.err.empty());
}

TEST_F(Cli, ExpandWritesTheSinglesInCodeOrder) {
    const Outcome r = run({"expand", Multi, "20199001"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> got;
    for (std::string l; std::getline(lines, l);) got.push_back(l);
    // Two doubles and a triple give 2 × 2 × 3 = 12 singles.
    ASSERT_EQ(got.size(), 12u);
    // Codes 000, 001, 002, 010: doubles (matches 2, 3) first, then the triple (match 1).
    EXPECT_EQ(got[0], "1,1,0,1,0,2,1,1,1,1,1,1,1");
    EXPECT_EQ(got[1], "0,1,0,1,0,2,1,1,1,1,1,1,1");
    EXPECT_EQ(got[2], "2,1,0,1,0,2,1,1,1,1,1,1,1");
    EXPECT_EQ(got[3], "1,1,1,1,0,2,1,1,1,1,1,1,1");
    // Lines end in LF only.
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
}

TEST_F(Cli, ExpandRefusesAPatternOfAnotherShape) {
    const Outcome r = run({"expand", Multi, "10099001"});
    // A pattern of another shape yields no singles at all, not a partial list.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
}

TEST_F(Cli, ReportOfAPlainMultiAndOfAnUnknownId) {
    Outcome r = run({"report", "20199001"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "通常マルチです\n");
    // A condition argument does not change the plain multi's report.
    r = run({"report", "20199001", "3"});
    EXPECT_EQ(r.out, "通常マルチです\n");
    // An ID that no pattern has fails with exit code 1.
    r = run({"report", "123"});
    EXPECT_EQ(r.code, 1);
}

TEST_F(Cli, ReportsThatCannotBeMadeFailWithAMessage) {
    // A shape of 20 matches, which no multi has.
    dir.write("ExData/qel101.dat",
              "PatternList, 1, X, Y\r\nD10T10, 1, 990001, 0:0:0:0:0, 1, 0, 00000000000000000000, "
              "x\r\nPatternCount, 1\r\n");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The accepted conditions are 0 to 13, 9999 and 10000, so -1 and 14 lie just outside them.
    const Case cases[] = {
        {{"report", "990001"}, "メモリが不足しています。 ( 7 )\n"},
        {{"report", "20101001", "-1"},
         "brenvik-cli: no report for condition -1 (0 to 13, 9999 or 10000)\n"},
        {{"report", "20101001", "14"},
         "brenvik-cli: no report for condition 14 (0 to 13, 9999 or 10000)\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, 1) << c.args[1];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}

}  // namespace
}  // namespace brenvik
