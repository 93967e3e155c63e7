/*
 * Tests the inputs of the value model: the public view read from a vote record, the player's
 * figures and odds parsed into probabilities, the prize pools, caps and carry-overs of a round,
 * and the previous round's result read back from the cache. Each test builds a record or a pasted
 * text, passes it through one reader or rule function, and checks the values or the exact error
 * string it returns. Probability tables are indexed by outcome code (0 draw, 1 home win, 2 away
 * win), while vote rows and pasted lines list home, draw, away in that order.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ValueFixture.h"
#include "official/clsXmlResult.h"
#include "payout/PlayerProbabilities.h"
#include "payout/PrizeCap.h"
#include "payout/PrizeRules.h"
#include "payout/PublicView.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

using test::votesOf;

// Thirteen rows with the same count on all three outcomes, so every public share is 1/3.
std::array<std::array<int64_t, 3>, 13> evenVotes(int64_t each) {
    std::array<std::array<int64_t, 3>, 13> rows{};
    rows.fill({each, each, each});
    return rows;
}

TEST(PublicView, SharesTicketsAndWarnings) {
    auto rows = evenVotes(100000);
    // Row 0 is match 1, so its first count, 150000, becomes the home win share Q[1][1] = 150000 /
    // 300000.
    rows[0] = {150000, 100000, 50000};  // 1 : 0 : 2
    VoteRecord v = votesOf(1300, rows, 300000);
    const auto view = ReadPublicView(v);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->N, 300000);
    // N is the stated total of 300,000 and not a figure derived from the matches, so the flag
    // stays false.
    EXPECT_FALSE(view->NFromMatches);
    EXPECT_EQ(view->Q[1][1], 0.5);  // by outcome code: home win
    EXPECT_EQ(view->Q[1][0], 1.0 / 3);
    EXPECT_EQ(view->Q[1][2], 1.0 / 6);
    // The match's own tickets, 150000 + 100000 + 50000, equal the total, so no warning is raised.
    EXPECT_EQ(view->MatchTickets[1], 300000);
    EXPECT_TRUE(view->Warnings.empty());

    // 0.5 % of 300,000 is 1,500: 1,500 more is still fine, 1,501 fewer is not.
    v.Matches[2].Outcomes[0].Votes = Currency::fromInteger(101500);
    // Match 2 now has 301,500 tickets, exactly 0.5 % over, and passes; match 3 has 298,499, 1,501
    // under, and gets the only warning.
    v.Matches[3].Outcomes[2].Votes = Currency::fromInteger(98499);
    EXPECT_EQ(ReadPublicView(v)->Warnings,
              std::vector<std::string>{
                  "第3試合の投票口数 298,499 が総投票口数 300,000 と0.5%を超えて違います。"});

    // Each case breaks one field of an otherwise valid record and names the exact error
    // ReadPublicView must return.
    const struct {
        const char* name;
        void (*change)(VoteRecord&);
        std::string error;
    } errors[] = {
        {"no vote status", [](VoteRecord& r) { r.Kaisaikai = 0; },
         "投票状況データがみつかりません。"},
        {"a match without votes", [](VoteRecord& r) { r.Matches[13].Outcomes = {}; },
         "第13試合の投票がありません。"},
        {"a negative count",
         [](VoteRecord& r) { r.Matches[2].Outcomes[1].Votes = Currency::fromInteger(-5); },
         "第2試合の投票口数が負の数です。"},
        {"a count beyond any round",
         [](VoteRecord& r) { r.VoteUnits.Total = Currency::fromInteger(20'000'000'000); },
         "投票口数 (合計) が大きすぎます。"},
    };
    for (const auto& e : errors) {
        // A fresh record for every case, so one change never leaks into the next.
        VoteRecord bad = votesOf(1300, evenVotes(1000), 3000);
        e.change(bad);
        const auto result = ReadPublicView(bad);
        EXPECT_FALSE(result) << e.name;
        EXPECT_EQ(result.error, e.error) << e.name;
    }
}

// "-4" parses here, because negatives are refused per line rather than per figure; comma decimals,
// infinities, NaN, overflow and full-width digits are refused.
TEST(PlayerFigures, ParsesFiguresLiberally) {
    const struct {
        const char* text;
        std::optional<double> value;
    } figures[] = {{"45.5", 45.5}, {" 30 ", 30}, {"+2", 2},     {"1e-3", 0.001}, {"-4", -4},
                   {"0", 0},       {"", {}},     {"4,5", {}},   {"inf", {}},     {"nan", {}},
                   {"1-2", {}},    {".", {}},    {"1e999", {}}, {"４５", {}}};
    for (const auto& f : figures) EXPECT_EQ(ParseFigure(f.text), f.value) << f.text;

    // Commas, tabs, blanks, full-width ones, a byte order mark and blank lines.
    std::string text =
        "\xEF\xBB\xBF"
        "45.5,30,24.5\r\n\r\n";
    text += "１０\t２０\t７０\n";  // full-width digits
    for (int i = 3; i <= 13; ++i) text += "1 ， 1　1\r";
    // The byte order mark and the blank line are dropped, so the full-width line still counts as
    // match 2.
    const auto parsed = ParseProbabilityText(text);
    ASSERT_TRUE(parsed) << parsed.error;
    // Line rejoins a match's figures with colons after converting full-width digits to ASCII.
    EXPECT_EQ(parsed->Line(1), "45.5:30:24.5");
    EXPECT_EQ(parsed->Line(2), "10:20:70");
    EXPECT_EQ(parsed->Line(13), "1:1:1");
    // Each figure is divided by its line's sum: 45.5 / 100 = 0.455, and the first column goes to
    // outcome code 1.
    const auto p = PlayerProbabilities::FromFigures(*parsed);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->P[1][1], 0.455);  // the first column is the home win
    EXPECT_DOUBLE_EQ(p->P[1][0], 0.30);
    EXPECT_DOUBLE_EQ(p->P[1][2], 0.245);
    EXPECT_DOUBLE_EQ(p->P[2][2], 0.7);
    EXPECT_FALSE(p->FromPublic);

    // Twelve valid lines, one short of the thirteen required.
    const std::string twelve = [] {
        std::string t;
        for (int i = 1; i <= 12; ++i) t += "1,1,1\n";
        return t;
    }();
    const struct {
        const char* name;
        std::string text;
        std::string error;
    } bad[] = {
        {"12 lines", twelve, "13試合分（13行）の値が必要です（12行あります）。"},
        {"two values", twelve + "1,2\n", "13行目「1,2」: 値が3つではありません。"},
        {"a word", "\n" + twelve + "1,x,2\n", "14行目「1,x,2」: 数ではない値があります。"},
        {"negative", "1,-1,2\n" + twelve, "1行目「1,-1,2」: 負の数があります。"},
        {"all zero", twelve + "0,0.0,0\n", "13行目「0,0.0,0」: すべて0です。"},
    };
    for (const auto& b : bad) EXPECT_EQ(ParseProbabilityText(b.text).error, b.error) << b.name;
}

// Odds are decimal odds in home, draw, away order; FromOdds turns them into probabilities through
// their reciprocals.
TEST(PlayerFigures, OddsInOrderOneZeroTwo) {
    std::string paste = "2.00\t4.00\t4.00\r\n";
    for (int i = 2; i <= 13; ++i) paste += "1.5 3.0 6.0\r\n";
    // The trailing blank line is ignored rather than read as a fourteenth match.
    paste += "\r\n";  // the clipboard's last line end
    const auto odds = ParseOddsText(paste);
    ASSERT_TRUE(odds) << odds.error;
    EXPECT_EQ((*odds)[1][1], 2.0);  // home
    EXPECT_EQ((*odds)[1][0], 4.0);  // draw
    EXPECT_EQ((*odds)[1][2], 4.0);  // away
    const auto p = PlayerProbabilities::FromOdds(*odds);
    ASSERT_TRUE(p);
    // 1/2, 1/4, 1/4 sum to 1: no margin to remove.
    EXPECT_DOUBLE_EQ(p->P[1][1], 0.5);
    EXPECT_DOUBLE_EQ(p->P[1][0], 0.25);
    // 1/1.5 + 1/3 + 1/6 = 7/6: the margin comes off in proportion.
    EXPECT_DOUBLE_EQ(p->P[2][1], (1 / 1.5) / (7.0 / 6));
    EXPECT_DOUBLE_EQ(p->P[2][0], (1 / 3.0) / (7.0 / 6));
    EXPECT_DOUBLE_EQ(p->P[2][2], (1 / 6.0) / (7.0 / 6));

    std::string zero = paste;
    zero.replace(zero.find("6.0"), 3, "0");
    EXPECT_EQ(ParseOddsText(zero).error, "2行目「1.5 3.0 0」: 0以下のオッズがあります。");

    // Back to figures the data file can keep.
    const PlayerFigures f = FiguresFromProbabilities(p->P);
    EXPECT_EQ(f.Line(1), "50:25:25");
    EXPECT_EQ(f.Line(2), "57.14:28.57:14.29");

    // Figures at the ends of the number range still make probabilities.
    OutcomeTable tiny{};
    PlayerFigures huge;
    for (std::size_t i = 1; i <= 13; ++i) {
        // These odds are subnormal, and their reciprocals exceed the double range; the proportions
        // draw 1 : home 1/2 : away 1/4 still give draw 4/7.
        tiny[i] = {1e-310, 2e-310, 4e-310};
        // The sum 1e308 + 1e308 overflows, yet the result must be 0.5, 0.5 and 0.
        huge.Text[i] = {"1e308", "1e308", "0"};
    }
    const auto fromTiny = PlayerProbabilities::FromOdds(tiny);
    ASSERT_TRUE(fromTiny);
    EXPECT_DOUBLE_EQ(fromTiny->P[5][0], 4.0 / 7);
    const auto fromHuge = PlayerProbabilities::FromFigures(huge);
    ASSERT_TRUE(fromHuge);
    EXPECT_EQ(fromHuge->P[5][1], 0.5);
    EXPECT_EQ(fromHuge->P[5][2], 0.0);
}

TEST(PrizeRules, PoolsCapsAndCarryOver) {
    // 100 x R x S per ticket: 35, 7.5, 7.5 from round 261; 23.5 for 1等 up to round 155.
    PrizeRules r = PrizeRules::For(1300, 10'000'000, {});
    EXPECT_EQ(r.Pool[1], 350'000'000.0);
    EXPECT_EQ(r.Pool[2], 75'000'000.0);
    EXPECT_EQ(r.Pool[3], 75'000'000.0);
    EXPECT_EQ(r.Cap[1], 100'000'000.0);
    EXPECT_FALSE(r.Cap[2]);
    EXPECT_FALSE(r.Cap[3]);
    // Up to round 155 the 1等 rate is 23.5, so 1,000 tickets give 23,500; round 200 has no 3等 pool.
    EXPECT_EQ(PrizeRules::For(150, 1000, {}).Pool[1], 23'500.0);
    EXPECT_EQ(PrizeRules::For(200, 1000, {}).Pool[3], 0.0);

    ResultRecord previous;
    previous.Kaisaikai = 1299;
    previous.CarryOver = {Currency(), Currency::parse("1234567890.5"), Currency::fromInteger(7),
                          Currency()};
    // CarryOverInto takes each grade's carry-over from the previous round; nullopt keeps the
    // recorded 1等 figure.
    const auto carry = CarryOverInto(previous, std::nullopt);
    r = PrizeRules::For(1300, 10'000'000, carry);
    // The 1等 carry-over adds to the pool and, at round 1300, lifts the cap to 500 million.
    EXPECT_EQ(r.Pool[1], 350'000'000.0 + 1234567890.5);
    EXPECT_EQ(r.Pool[2], 75'000'007.0);
    EXPECT_EQ(r.Cap[1], 500'000'000.0);
    // The player's carry-over replaces 1等's only; 0 is a round without one.
    r = PrizeRules::For(1300, 10'000'000, CarryOverInto(previous, 0.0));
    EXPECT_EQ(r.Pool[1], 350'000'000.0);
    EXPECT_EQ(r.Pool[2], 75'000'007.0);
    EXPECT_EQ(r.Cap[1], 100'000'000.0);

    const struct {
        int32_t round;
        double carry;
        std::optional<double> cap;
    } caps[] = {{1, 0, 1e8},   {749, 0, 1e8}, {749, 1, 2e8},
                {750, 0, 1e8}, {750, 1, 5e8}, {0, 1, std::nullopt}};
    // Rounds up to 749 with a carry-over get a 200 million cap and rounds from 750 get 500
    // million; round 0 has no cap at all.
    for (const auto& c : caps) EXPECT_EQ(FirstPrizeCap(c.round, c.carry), c.cap) << c.round;
    const auto table = PrizeCapTable();
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_EQ(table[i].FirstRound, table[i - 1].LastRound + 1);  // no gaps, no overlaps

    // Thousands separators and blanks are accepted; "1e20" is refused along with negatives, words
    // and the empty string.
    EXPECT_EQ(*ParseCarryOver("1,200,000,000"), 1.2e9);
    EXPECT_EQ(*ParseCarryOver(" 0 "), 0.0);
    for (const char* bad : {"-1", "abc", "", "1e20"})
        EXPECT_EQ(ParseCarryOver(bad).error,
                  std::string("繰越金は0以上の金額（円）で指定して下さい: ") + bad);
}

TEST(PrizeRules, TheCarryOverComesFromThePreviousRoundsCache) {
    test::TempProgramFolder dir;
    test::MessageRecorder boxes;
    // The result folder is created first, so the save below has a directory to write into.
    std::filesystem::create_directories(dir.path() / "SysData/toto_Result");
    // Nothing has been saved yet, so the lookup for round 1299 finds nothing.
    EXPECT_FALSE(CachedPreviousResult(1300));
    ResultRecord r;
    r.Kaisaikai = 1299;
    r.CarryOver[1] = Currency::fromInteger(987654321);
    clsXmlResult xml;
    xml.Result(r);
    // The file name is built for round 1299, the round before 1300.
    ASSERT_TRUE(xml.XmlSave(xml.GetFileName(1299, "")));
    const auto cached = CachedPreviousResult(1300);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->CarryOver[1], Currency::fromInteger(987654321));
    // Round 1301 looks for round 1300, which was never saved, so nothing is found.
    EXPECT_FALSE(CachedPreviousResult(1301));
    // Neither the failed lookups nor the successful one may show a message box.
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace brenvik
