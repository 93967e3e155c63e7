/*
 * Tests Calibrate, which turns one round's public vote shares and its official result into
 * expected and official winner counts per grade, and rejects inputs that do not belong together
 * with a message. Tests CalibrateCachedRounds, which lists the saved result files in round order
 * and calibrates each round that also has a saved vote file. It collects called-off rounds as
 * warnings, reports progress through a callback and stops when the callback returns false. It also
 * checks the tab-separated line CalibrationLine writes for a row.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ValueFixture.h"
#include "official/clsXmlResult.h"
#include "official/clsXmlVote.h"
#include "payout/Calibration.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

// Public 50 : 30 : 20 (1 : 0 : 2) in every match, 1,000 tickets per match.
VoteRecord votes(int32_t round) {
    std::array<std::array<int64_t, 3>, 13> rows{};
    rows.fill({500, 300, 200});
    return test::votesOf(round, rows, 1000);
}

// Home wins but a draw in match 2 and a void match 5.
ResultRecord result(int32_t round) {
    ResultRecord r;
    r.Kaisaikai = round;
    for (std::size_t i = 1; i <= 13; ++i) r.Matches[i].LotResult = 1;
    r.Matches[2].LotResult = 0;
    // A lot result of 3 marks the match as void, and 4 is rejected further down.
    r.Matches[5].LotResult = 3;
    // Indexed by grade; slot 0 is not read by these tests.
    r.Winners = {Currency(), Currency::fromInteger(2), Currency::fromInteger(40),
                 Currency::fromInteger(300)};
    return r;
}

TEST(Calibration, AVoidMatchIsRightForEveryTicket) {
    const auto row = Calibrate(votes(1300), result(1300));
    ASSERT_TRUE(row) << row.error;
    EXPECT_EQ(row->Round, 1300);
    EXPECT_EQ(row->N, 1000);
    // Eleven home wins at 0.5, the draw at 0.3, the void match at 1.
    const double a = 0.5, b = 0.5, c = 0.3, e = 0.7;
    // f0 is the grade-1 share: 0.5^11 × 0.3 = 0.000146, so about 0.146 of the 1,000 tickets.
    const double f0 = std::pow(a, 11) * c;
    const double f1 = 11 * b * std::pow(a, 10) * c + e * std::pow(a, 11);
    // Two misses come from two of the eleven home matches (55 pairs), or from one of them together
    // with the draw.
    const double f2 = 55 * b * b * std::pow(a, 9) * c + 11 * b * e * std::pow(a, 10);
    EXPECT_TRUE(test::near(row->Expected[1], 1000 * f0, 1e-14));
    EXPECT_TRUE(test::near(row->Expected[2], 1000 * f1, 1e-14));
    EXPECT_TRUE(test::near(row->Expected[3], 1000 * f2, 1e-14));
    EXPECT_EQ(row->Official[2], Currency::fromInteger(40));
    // The ratio is expected over official: 1000·f2 / 300.
    EXPECT_TRUE(test::near(*row->Ratio(3), 1000 * f2 / 300, 1e-14));
    // The line holds round and N, then, for each grade, the expected count as %.9g followed by the
    // official count.
    EXPECT_EQ(
        CalibrationLine(*row), "1300\t1000\t" + [&] {
            char b9[200];
            std::snprintf(b9, sizeof b9, "%.9g\t2\t%.9g\t40\t%.9g\t300", 1000 * f0, 1000 * f1,
                          1000 * f2);
            return std::string(b9);
        }());

    // With no official grade-1 winners, Ratio(1) gives no value.
    ResultRecord none = result(1300);
    none.Winners[1] = Currency();
    EXPECT_FALSE(Calibrate(votes(1300), none)->Ratio(1));

    const struct {
        const char* name;
        VoteRecord vote;
        ResultRecord result;
        std::string error;
    } errors[] = {
        {"no result", votes(1300), ResultRecord{}, "くじ結果データがみつかりません。"},
        {"no vote status", VoteRecord{}, result(1300), "投票状況データがみつかりません。"},
        {"other rounds", votes(1299), result(1300), "投票状況とくじ結果の開催回が違います。"},
        {"called off", votes(1300),
         [] {
             ResultRecord r = result(1300);
             r.CalledOff = true;
             return r;
         }(),
         "全試合中止の回です。"},
        {"a lot result of 4", votes(1300),
         [] {
             ResultRecord r = result(1300);
             r.Matches[9].LotResult = 4;
             return r;
         }(),
         "第9試合のくじ結果が正しくありません。"},
    };
    for (const auto& k : errors) EXPECT_EQ(Calibrate(k.vote, k.result).error, k.error) << k.name;
}

TEST(Calibration, EveryCachedRoundInRoundOrder) {
    test::TempProgramFolder dir;
    test::MessageRecorder boxes;
    std::filesystem::create_directories(dir.path() / "SysData/toto_Result");
    std::filesystem::create_directories(dir.path() / "SysData/toto_Vote");
    // Empty cache folders give no rows, and no error.
    EXPECT_TRUE(CalibrateCachedRounds()->Rows.empty());
    const auto save = [](int32_t round, bool withVote, bool calledOff) {
        clsXmlResult r;
        ResultRecord record = result(round);
        record.CalledOff = calledOff;
        r.Result(record);
        ASSERT_TRUE(r.XmlSave(r.GetFileName(round, "")));
        if (!withVote) return;
        clsXmlVote v;
        v.Vote(votes(round));
        ASSERT_TRUE(v.XmlSave(v.GetFileName(round, "")));
    };
    save(1012, true, false);
    save(5, true, false);
    save(3, false, false);  // no vote status: left out
    save(7, true, true);    // called off
    // A file name with a group suffix is not taken as a round.
    dir.write("SysData/toto_Result/toto_result_012_A.xml", "a group's file");
    // Sorted by number, not by name, and round 3 is listed although it has no vote file.
    EXPECT_EQ(CachedResultRounds(), (std::vector<int32_t>{3, 5, 7, 1012}));

    std::vector<int64_t> steps;
    // The total counts every cached round (4), and done runs 0 to 3, once per round.
    const auto report = CalibrateCachedRounds([&](int64_t done, int64_t total) {
        EXPECT_EQ(total, 4);
        steps.push_back(done);
        return true;
    });
    ASSERT_TRUE(report);
    // Round 3 is skipped without a warning, and round 7 only gives a warning, leaving rows 5 and
    // 1012.
    ASSERT_EQ(report->Rows.size(), 2u);
    EXPECT_EQ(report->Rows[0].Round, 5);
    EXPECT_EQ(report->Rows[1].Round, 1012);
    EXPECT_EQ(report->Rows[1].Official[3], Currency::fromInteger(300));
    EXPECT_EQ(report->Warnings, std::vector<std::string>{"第7回: 全試合中止の回です。"});
    EXPECT_EQ(steps, (std::vector<int64_t>{0, 1, 2, 3}));
    EXPECT_TRUE(boxes.boxes.empty());

    EXPECT_TRUE(CalibrateCachedRounds([](int64_t, int64_t) { return false; }).cancelled);
}

}  // namespace
}  // namespace brenvik
