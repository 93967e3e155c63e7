#include <gtest/gtest.h>

#include <sstream>

#include "CliRun.h"
#include "cli/Cli.h"
#include "files/FilesSupport.h"
#include "files/clsTFileKVR.h"
#include "lottery/clsTotoNo.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

using clitest::Outcome;
using clitest::run;
using clitest::split;

int32_t numberOf(const char* outcomes) {
    clsTotoNo::Composition c{};
    for (std::size_t m = 1; m <= 13; ++m) c[m] = static_cast<uint8_t>(outcomes[m - 1] - '0');
    return clsTotoNo().GetByteNo(c);
}

VoteRecord votes() {
    VoteRecord v;
    v.Kaisaikai = 1234;
    v.AsOf = DateTime::fromFields(2021, 5, 1, 13, 50, 0);
    for (std::size_t m = 1; m <= 13; ++m) {
        v.Matches[m].Home = "ホーム";
        v.Matches[m].Away = "アウェイ";
        const int64_t votes[3] = {2000, 5000 - 100 * static_cast<int64_t>(m), 3000};
        for (std::size_t k = 0; k < 3; ++k)
            v.Matches[m].Outcomes[k].Votes = Currency::fromInteger(votes[k]);
    }
    return v;
}

// The final vote status of round 1201, as the cache keeps it.
std::string finalVoteFile() {
    return std::string(BRENVIK_TEST_DATA_DIR) + "/official/pages/vote_final/expected.xml";
}

const char* outcomesOf(int32_t number) {
    static std::string text;
    const auto c = clsTotoNo().GetNoByte(number);
    text.clear();
    for (std::size_t m = 1; m <= 13; ++m) text += static_cast<char>('0' + c[m]);
    return text.c_str();
}

class PayoutCli : public ::testing::Test {
  protected:
    // The singles as a CSV file of round 1201, whose vote status may be cached: the file's
    // singles stand as they are, the vote status is the round's.
    std::string singlesFile(const std::vector<int32_t>& singles, bool cacheVote) {
        std::string text;
        for (const int32_t n : singles) {
            const std::string o = outcomesOf(n);
            for (std::size_t m = 0; m < 13; ++m) text += (m ? "," : "") + o.substr(m, 1);
            text += "\r\n";
        }
        dir.write("Qel-1201.csv", text);
        if (cacheVote)
            dir.write("SysData/toto_Vote/toto_vote_1201.xml", test::readBytes(finalVoteFile()));
        return (dir.path() / "Qel-1201.csv").string();
    }
    // A data file of an empty multi (so no singles) with the vote status in it.
    std::string emptyPrediction(const VoteRecord& vote) {
        return clitest::emptyPrediction(dir, vote);
    }
    test::TempProgramFolder dir;
};

TEST_F(PayoutCli, PayoutPrintsColumns0To23OfEverySingle) {
    const std::vector<int32_t> singles = {numberOf("1111111111111"), numberOf("0210210210210")};
    const std::string path = singlesFile(singles, true);
    Outcome r = run({"payout", path});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Number, the 13 outcomes, the 1等, 2等 and 3等 estimates of round 1201's final votes,
    // the matches lost so far, the counts of "1", "0" and "2", and the favourite counts.
    EXPECT_EQ(r.out,
              "1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t5,893,997\t51,077\t4,828\t1\t13\t0\t0"
              "\t9\t4\t4\n"
              "2\t0\t2\t1\t0\t2\t1\t0\t2\t1\t0\t2\t1\t0\t25,718,279,515\t83,334,370\t2,904,579"
              "\t1\t4\t5\t4\t4\t4\t9\n");

    // With a result, column 17 counts the matches already lost.
    r = run({"payout", path, "1111111111---"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(split(split(r.out, '\n')[0], '\t')[17], "1");
    EXPECT_EQ(split(split(r.out, '\n')[1], '\t')[17], "8");
}

TEST_F(PayoutCli, PayoutWithoutSinglesListsTheReferenceSingles) {
    const Outcome r = run({"payout", emptyPrediction(votes())});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = split(r.out, '\n');
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].substr(0, 28), "3\t2\t2\t2\t2\t2\t2\t2\t2\t2\t2\t2\t2\t2\t");
}

TEST_F(PayoutCli, PayoutNeedsAVoteStatusAndADataFile) {
    Outcome r = run({"payout", emptyPrediction(VoteRecord{})});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "投票状況データがみつかりません。\n投票状況をダウンロードして下さい。\n");
    dir.write("other.kvr", "not a data file\r\n");
    r = run({"payout", (dir.path() / "other.kvr").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Brenvikのファイルではありません。"), std::string::npos);
    EXPECT_EQ(r.out, "");
}

TEST_F(PayoutCli, GradePrintsTheCountsAndThePrizeCounter) {
    const std::vector<int32_t> singles = {numberOf("1111111111111"), numberOf("1111111111110"),
                                          numberOf("2111111111110"), numberOf("2211111111110"),
                                          numberOf("0000000000000")};
    const std::string path = singlesFile(singles, false);
    // Match 12 void, match 13 not yet played.
    Outcome r = run({"grade", path, "111111111113-"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "1等\t2\n2等\t1\n3等\t1\n4等\t0\n等外\t1\n"
              "１等  　　２口\n２等  　　１口\n３等  　　１口\n等外  　　１口\n");
}

// The stored singles of a data file are not used: its multi and pattern make them again.
TEST_F(PayoutCli, ADataFilesSinglesAreMadeFromItsMultiAndPattern) {
    dir.copyShippedSysData();
    dir.write("p.kvr", test::readBytes(test::fixturePath("prediction.kvr")));
    const std::string path = (dir.path() / "p.kvr").string();
    // Two doubles and a triple expand to 12 singles; the file stores 3 others.
    Outcome r = run({"grade", path, "-------------"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find("2等")), "1等\t12\n");
    r = run({"open", path});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(split(r.out, '\n').size(), 15u + 12u);
    EXPECT_NE(r.out.find("\n1,2,1,1,0,2,1,0,2,1,0,2,0\n"), std::string::npos);
    r = run({"clip", path});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\\:1,200"), std::string::npos) << r.out;
}

TEST_F(PayoutCli, BadArgumentsGiveTheUsage) {
    const std::string path = singlesFile({1}, true);
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"payout"},
                                               {"payout", path, "111"},
                                               {"payout", path, "1", "2"},
                                               {"grade", path},
                                               {"grade", path, "11111111111x1"}}) {
        const Outcome r = run(args);
        EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage: brenvik-cli"), std::string::npos);
    }
}

}  // namespace
}  // namespace brenvik
