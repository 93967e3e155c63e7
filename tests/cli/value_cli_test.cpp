// value, best and calibrate: their exact lines against figures computed here literally, result
// by result, from the definitions (no code of the model), and their answers to bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>

#include "CliRun.h"
#include "cli/Cli.h"
#include "files/FilesSupport.h"
#include "files/clsTFileKVR.h"
#include "lottery/clsTotoNo.h"
#include "official/clsXmlResult.h"
#include "official/clsXmlVote.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

using clitest::Outcome;
using clitest::run;
using clitest::split;

using Single = std::array<int, 14>;  // outcomes of matches 1..13
using Table = std::array<std::array<double, 3>, 14>;

// Digits go to indices 1..13 as they stand, as outcome codes 0, 1 and 2; index 0 stays 0.
Single singleOf(const char* digits) {
    Single s{};
    for (std::size_t m = 1; m <= 13; ++m) s[m] = digits[m - 1] - '0';
    return s;
}

// Base 3 with match 1 as the least significant digit: "2000000000000" gives 2 and "0100000000000"
// gives 3.
int32_t numberOf(const Single& s) {
    int32_t n = 0;
    for (int m = 13; m >= 1; --m) n = n * 3 + s[static_cast<std::size_t>(m)];
    return n;
}

// The round as the definitions take it: tickets, the public's and the player's shares by
// [match][outcome code], and each grade's pool and cap.
struct Round {
    // The number of tickets sold; the expected count of other winners is n times the public share
    // of the winning grade.
    double n = 0;
    Table q{}, p{};
    // Indexed by grade 1..3; index 0 is unused.
    std::array<double, 4> pool{};
    // Index 0 is unused. Grades 2 and 3 have no cap, so the infinity makes min(pool / (1 + x),
    // cap) just the share.
    std::array<double, 4> cap{0, std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::infinity()};
};

// E[min(pool / (1 + X), cap)] for X ~ Poisson(lambda), summed term by term around the mean.
double prize(double pool, double cap, double lambda) {
    // With lambda 0 no one else wins, so X is 0; returning here also avoids log(0).
    if (lambda == 0) return std::min(pool, cap);
    // The sum runs over lambda ± (40·sqrt(lambda) + 60), clipped at 0. For lambda 100 that is x =
    // 0..560.
    const double spread = 40 * std::sqrt(lambda) + 60;
    const int from = static_cast<int>(std::max(0.0, lambda - spread));
    const int to = static_cast<int>(lambda + spread);
    double sum = 0;
    for (int x = from; x <= to; ++x) {
        // The Poisson probability is computed in log space with lgamma, so large x overflows
        // neither the power nor the factorial.
        const double px = std::exp(-lambda + x * std::log(lambda) - std::lgamma(x + 1.0));
        // The pool is shared by 1 + x winners: this ticket and x others.
        sum += px * std::min(pool / (1 + x), cap);
    }
    return sum;
}

// g[1..3] are the probabilities of hitting each grade under the player's p, ev is the expected
// prize, and g[0] is unused.
struct Values {
    std::array<double, 4> g{};
    double ev = 0;
};

// G and EV of a single by walking its 339 neighbouring results one by one.
Values bruteForce(const Round& round, const Single& s) {
    Values v;
    // r is a result that differs from s in d matches. pr is r's probability under p. a[i] is the
    // public's share on r's outcome in match i and b[i] is the share against it.
    auto visit = [&](const Single& r, int d) {
        double pr = 1;
        std::array<double, 14> a{}, b{};
        for (std::size_t i = 1; i <= 13; ++i) {
            const auto k = static_cast<std::size_t>(r[i]);
            pr *= round.p[i][k];
            a[i] = round.q[i][k];
            b[i] = 1 - a[i];
        }
        double f = 0;  // the public's share with exactly 13 - d right
        // 13 right: the product of all 13 shares.
        if (d == 0) {
            f = 1;
            for (std::size_t i = 1; i <= 13; ++i) f *= a[i];
        } else if (d == 1) {
            for (std::size_t i = 1; i <= 13; ++i) {
                double t = b[i];
                for (std::size_t j = 1; j <= 13; ++j)
                    if (j != i) t *= a[j];
                f += t;
            }
        } else {
            // Exactly two wrong: the sum over the 78 pairs i < j.
            for (std::size_t i = 1; i <= 13; ++i)
                for (std::size_t j = i + 1; j <= 13; ++j) {
                    double t = b[i] * b[j];
                    for (std::size_t l = 1; l <= 13; ++l)
                        if (l != i && l != j) t *= a[l];
                    f += t;
                }
        }
        // d wrong means grade d + 1: 13 right is grade 1, 12 right is grade 2 and 11 right is
        // grade 3.
        const auto g = static_cast<std::size_t>(d + 1);
        v.g[g] += pr;
        v.ev += pr * prize(round.pool[g], round.cap[g], round.n * f);
    };
    // 339 results in all: 1 exact, 13 × 2 with one change, and 78 × 4 with two changes.
    visit(s, 0);
    for (std::size_t i = 1; i <= 13; ++i)
        for (int ki = 0; ki < 3; ++ki) {
            // Skipping s's own code makes each visited result differ from s in exactly the matches
            // changed.
            if (ki == s[i]) continue;
            Single r = s;
            r[i] = ki;
            visit(r, 1);
            // j starts after i, so each pair of changed matches is visited once.
            for (std::size_t j = i + 1; j <= 13; ++j)
                for (int kj = 0; kj < 3; ++kj) {
                    if (kj == s[j]) continue;
                    Single r2 = r;
                    r2[j] = kj;
                    visit(r2, 2);
                }
        }
    return v;
}

// One line of value or best: the 13 digits, then G1, G2, G3 and EV each in the form %.9g,
// each within a relative 1e-9 of the literal figure.
void expectLine(const std::string& line, const Single& s, const Values& v) {
    const auto cells = split(line, '\t');
    // 13 digits plus G1, G2, G3 and EV make 17 cells.
    ASSERT_EQ(cells.size(), 17u) << line;
    for (std::size_t m = 1; m <= 13; ++m) EXPECT_EQ(cells[m - 1], std::to_string(s[m])) << line;
    const double expected[4] = {v.g[1], v.g[2], v.g[3], v.ev};
    for (std::size_t c = 0; c < 4; ++c) {
        const std::string& text = cells[13 + c];
        // Reparsing the cell and printing it again with %.9g checks the exact form: "189.08"
        // survives this, but "189.080" would not.
        const double got = std::strtod(text.c_str(), nullptr);
        char again[64];
        std::snprintf(again, sizeof again, "%.9g", got);
        EXPECT_EQ(text, again) << "column " << 14 + c << " of " << line;
        // Nine digits: within half a unit of the ninth.
        EXPECT_NEAR(got, expected[c], 5.1e-9 * std::abs(expected[c]))
            << "column " << 14 + c << " of " << line;
    }
}

class ValueCli : public ::testing::Test {
  protected:
    // Round 1500 of 1,000,000 tickets (the final vote status of the fixtures with other
    // figures): in every match the public voted 50 : 30 : 20 for 1 : 0 : 2.
    static VoteRecord exampleVote() {
        // The vote_final fixture supplies the rest of the record; the round, units, sales and
        // every match's votes are overwritten.
        clsXmlVote xml;
        EXPECT_TRUE(xml.XmlLoad(std::string(BRENVIK_TEST_DATA_DIR) +
                                "/official/pages/vote_final/expected.xml"));
        VoteRecord v = xml.Vote();
        v.Kaisaikai = 1500;
        v.VoteUnits = {Currency::fromInteger(1000000), Currency::fromInteger(600000),
                       Currency::fromInteger(400000)};
        // 100,000,000 yen is the 1,000,000 tickets at 100 yen that exampleRound's pools assume.
        v.SalesAmount = {Currency::fromInteger(100000000), Currency::fromInteger(60000000),
                         Currency::fromInteger(40000000)};
        for (std::size_t m = 1; m <= 13; ++m) {
            // By outcome code: 0 gets 300,000, 1 gets 500,000 and 2 gets 200,000, the q of
            // exampleRound (0.3, 0.5, 0.2).
            const int64_t votes[3] = {300000, 500000, 200000};
            for (std::size_t k = 0; k < 3; ++k) {
                v.Matches[m].Outcomes[k].Votes = Currency::fromInteger(votes[k]);
                // Ratio is the percentage: 30, 50 and 20.
                v.Matches[m].Outcomes[k].Ratio = Currency::fromInteger(votes[k] / 10000);
            }
        }
        return v;
    }
    // The folder is created first so the save can succeed. A failed ASSERT here ends only this
    // helper, not the calling test.
    void cacheVote() {
        clsXmlVote xml;
        xml.Vote(exampleVote());
        std::filesystem::create_directories(dir.path() / "SysData/toto_Vote");
        ASSERT_TRUE(xml.XmlSave(xml.GetFileName(1500, "")));
    }
    // A data file of an empty multi with its own vote status.
    std::string dataFile(const VoteRecord& vote) { return clitest::emptyPrediction(dir, vote); }
    // One CRLF line of 13 comma-separated digits per single, named for round 1500, the round that
    // cacheVote stores.
    std::string singlesFile(const std::vector<const char*>& singles) {
        std::string text;
        for (const char* s : singles) {
            for (std::size_t m = 0; m < 13; ++m) text += (m ? "," : "") + std::string(1, s[m]);
            text += "\r\n";
        }
        return file("Qel-1500.csv", text);
    }
    std::string file(const std::string& name, const std::string& bytes) {
        dir.write(name, bytes);
        return (dir.path() / name).string();
    }
    // Thirteen lines by default, one per match.
    static std::string repeatLine(const std::string& line, int times = 13) {
        std::string text;
        for (int i = 0; i < times; ++i) text += line + "\r\n";
        return text;
    }
    // The round above with the player's 40 : 30 : 30 in every match and no carry-over.
    static Round exampleRound() {
        // q matches exampleVote. The player's 40 : 30 : 30 for outcomes 1 : 0 : 2 gives {0.3, 0.4,
        // 0.3} by code 0, 1, 2.
        Round r;
        r.n = 1e6;
        for (std::size_t m = 1; m <= 13; ++m) {
            r.q[m] = {0.3, 0.5, 0.2};
            r.p[m] = {0.3, 0.4, 0.3};
        }
        // 1e6 tickets x 100 yen x return rate 0.5 x shares 0.70, 0.15, 0.15.
        r.pool = {0, 35e6, 7.5e6, 7.5e6};
        // One grade-1 ticket is paid at most 1e8; grades 2 and 3 stay uncapped.
        r.cap[1] = 1e8;
        return r;
    }

    test::TempProgramFolder dir;
};

TEST_F(ValueCli, ValueLinesOfTheFilesSinglesAgreeWithTheLiteralSums) {
    cacheVote();
    const std::vector<const char*> singles = {"2222222222222", "1111111111111", "1021021021021"};
    const std::string path = singlesFile(singles);
    // Columns are in the order of outcomes 1, 0, 2, so "40,30,30" becomes p = {0.3, 0.4, 0.3} by
    // code.
    const std::string probs = file("probs.csv", repeatLine("40,30,30"));
    Outcome r = run({"value", path, "--probs", probs});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    auto lines = split(r.out, '\n');
    // One line per single, in the file's order.
    ASSERT_EQ(lines.size(), 3u);
    const Round round = exampleRound();
    for (std::size_t i = 0; i < 3; ++i)
        expectLine(lines[i], singleOf(singles[i]), bruteForce(round, singleOf(singles[i])));
    // The worked example of the documentation, by hand: 189.08 yen and 5.31 yen.
    EXPECT_NEAR(std::strtod(split(lines[0], '\t')[16].c_str(), nullptr), 189.08, 0.005);
    EXPECT_NEAR(std::strtod(split(lines[1], '\t')[16].c_str(), nullptr), 5.31, 0.005);

    // A carry-over of 500,000,000 yen into 1等: the pool is 535,000,000 and one ticket wins at
    // most 500,000,000, so the cap binds when nobody else wins.
    r = run({"value", path, "--probs", probs, "--carry", "500,000,000"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The pool becomes 35e6 + 5e8 = 535e6 and the cap becomes 5e8; the --carry value is accepted
    // with comma separators.
    Round carried = round;
    carried.pool[1] += 5e8;
    carried.cap[1] = 5e8;
    lines = split(r.out, '\n');
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        expectLine(lines[i], singleOf(singles[i]), bruteForce(carried, singleOf(singles[i])));

    // Decimal odds: p = (1 / o) / sum of 1 / o.
    r = run({"value", path, "--odds", file("odds.csv", repeatLine("2.1 3.4 3.9"))});
    ASSERT_EQ(r.code, 0) << r.err;
    Round fromOdds = round;
    // inv = 0.47619 + 0.29412 + 0.25641 = 1.02672, so the player's shares by code are about
    // 0.2865, 0.4638 and 0.2497.
    const double inv = 1 / 2.1 + 1 / 3.4 + 1 / 3.9;
    for (std::size_t m = 1; m <= 13; ++m)
        fromOdds.p[m] = {1 / 3.4 / inv, 1 / 2.1 / inv, 1 / 3.9 / inv};
    lines = split(r.out, '\n');
    for (std::size_t i = 0; i < 3; ++i)
        expectLine(lines[i], singleOf(singles[i]), bruteForce(fromOdds, singleOf(singles[i])));

    // Without figures the public's shares stand in, and standard error says so.
    r = run({"value", path});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "予想確率がないため、投票率を予想確率として計算します (p = q)。\n");
    Round publicView = round;
    // Outputs are checked with p = q, the public's shares.
    publicView.p = publicView.q;
    lines = split(r.out, '\n');
    for (std::size_t i = 0; i < 3; ++i)
        expectLine(lines[i], singleOf(singles[i]), bruteForce(publicView, singleOf(singles[i])));
}

TEST_F(ValueCli, TheDataFilesBlockIsThePlayersFiguresUnlessOptionsReplaceThem) {
    dir.copyShippedSysData();
    KvrData data;
    data.Kaisaikai = 1500;
    data.Vote = exampleVote();
    data.Multi(2, 0) = 1;  // a multi of one single: 2 in match 1, 1 in the others
    for (int32_t i = 1; i < 13; ++i) data.Multi(1, static_cast<std::size_t>(i)) = 1;
    PlayerFigures figures;
    // The weights 4 : 3 : 3 normalise to the 0.4 : 0.3 : 0.3 of exampleRound, so the block alone
    // must give exampleRound's values.
    for (std::size_t m = 1; m <= 13; ++m) figures.Text[m] = {"4", "3", "3"};  // weights
    data.Figures = figures;
    const std::string path = (dir.path() / "p.kvr").string();
    ASSERT_TRUE(clsTFileKVR().Save(path, data, true));

    const Outcome fromBlock = run({"value", path});
    ASSERT_EQ(fromBlock.code, 0) << fromBlock.err;
    EXPECT_EQ(fromBlock.err, "");
    const Single s = singleOf("2111111111111");
    const auto lines = split(fromBlock.out, '\n');
    // The multi holds one single, so exactly one line is printed.
    ASSERT_EQ(lines.size(), 1u);
    expectLine(lines[0], s, bruteForce(exampleRound(), s));

    // "50 30 20" in order 1, 0, 2 equals the public's q, so the replacement is checked against p =
    // q; space separators are accepted too.
    const Outcome replaced = run({"value", path, "--probs", file("p.csv", repeatLine("50 30 20"))});
    ASSERT_EQ(replaced.code, 0) << replaced.err;
    Round publicView = exampleRound();
    publicView.p = publicView.q;
    expectLine(split(replaced.out, '\n').at(0), s, bruteForce(publicView, s));
}

TEST_F(ValueCli, BestListsTheHighestEvAndBreaksTiesBySelectionNumber) {
    cacheVote();
    const std::vector<const char*> own = {"1111111111111", "2222222222220", "0222222222222",
                                          "2222222222222"};
    const std::string path = singlesFile(own);
    const std::string probs = file("probs.csv", repeatLine("40,30,30"));
    const Round round = exampleRound();

    // Every match alike: a single's value depends only on how many 1s, 0s and 2s it has.
    // Rank all 3^13 singles by the literal EV of their kind, ties by the smaller number.
    std::map<std::array<int, 3>, double> evOfKind;
    std::vector<std::pair<double, int32_t>> ranked;
    // Singles with the same counts of 0s, 1s and 2s share one EV. The memo holds at most 105 kinds
    // (triples summing to 13), so bruteForce runs about 105 times instead of 3^13.
    ranked.reserve(clsTotoNo::kCount);
    for (int32_t n = 0; n < clsTotoNo::kCount; ++n) {
        std::array<int, 3> kind{};
        Single s{};
        // Match 1 is the lowest base-3 digit, the inverse of numberOf.
        for (int32_t m = 1, rest = n; m <= 13; ++m, rest /= 3) {
            s[static_cast<std::size_t>(m)] = rest % 3;
            ++kind[static_cast<std::size_t>(rest % 3)];
        }
        auto it = evOfKind.find(kind);
        if (it == evOfKind.end()) it = evOfKind.emplace(kind, bruteForce(round, s).ev).first;
        ranked.emplace_back(it->second, n);
    }
    // Only the top 20 are ordered: highest EV first, ties by the smaller number, the order best
    // must print.
    std::partial_sort(ranked.begin(), ranked.begin() + 20, ranked.end(),
                      [](const auto& x, const auto& y) {
                          return x.first > y.first || (x.first == y.first && x.second < y.second);
                      });

    Outcome r = run({"best", path, "20", "--probs", probs});
    ASSERT_EQ(r.code, 0) << r.err;
    auto lines = split(r.out, '\n');
    ASSERT_EQ(lines.size(), 20u);
    const clsTotoNo no;
    for (std::size_t i = 0; i < 20; ++i) {
        const auto digits = no.GetNoByte(ranked[i].second);
        Single s{};
        for (std::size_t m = 1; m <= 13; ++m) s[m] = digits[m];
        expectLine(lines[i], s, bruteForce(round, s));
    }

    // Among the file's singles only: the two 2-heavy singles tie, the smaller number first.
    ASSERT_LT(numberOf(singleOf("2222222222220")), numberOf(singleOf("0222222222222")));
    // --within ranks only the file's four singles. All-2 has the highest EV, and "1111111111111"
    // falls outside the three listed.
    r = run({"best", path, "3", "--within", "--probs", probs});
    ASSERT_EQ(r.code, 0) << r.err;
    lines = split(r.out, '\n');
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const char* expected[] = {"2222222222222", "2222222222220", "0222222222222"};
        expectLine(lines[i], singleOf(expected[i]), bruteForce(round, singleOf(expected[i])));
    }
}

TEST_F(ValueCli, BadInputIsNamedOnStandardErrorWithExitCode1) {
    const std::string singles = singlesFile({"2222222222222"});
    const std::string probs = file("probs.csv", repeatLine("40,30,30"));
    const std::string twelve = file("twelve.csv", repeatLine("40,30,30", 12));
    const std::string negative =
        file("neg.csv", "40,30,30\r\n-1,30,30\r\n" + repeatLine("1,1,1", 11));
    const std::string zeroOdds = file("odds.csv", repeatLine("2,0,3"));
    VoteRecord noVotes = exampleVote();
    // Match 3 is left with no votes, so the data file's own vote status has a match without votes.
    noVotes.Matches[3].Outcomes = {};
    const std::string withoutVotes = dataFile(noVotes);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool cacheVote;
        std::string err;
    };
    const Case cases[] = {
        {"no vote status", {"value", singles}, false, "投票状況データがみつかりません。\n"},
        {"a match without votes", {"value", withoutVotes}, true, "第3試合の投票がありません。\n"},
        {"twelve lines of figures",
         {"value", singles, "--probs", twelve},
         true,
         "予想確率のファイルが正しくありません。\n" + twelve +
             "\n13試合分（13行）の値が必要です（12行あります）。\n"},
        {"a negative figure",
         {"value", singles, "--probs", negative},
         true,
         "予想確率のファイルが正しくありません。\n" + negative +
             "\n2行目「-1,30,30」: 負の数があります。\n"},
        {"an odd of 0",
         {"best", singles, "1", "--odds", zeroOdds},
         true,
         "オッズのファイルが正しくありません。\n" + zeroOdds +
             "\n1行目「2,0,3」: 0以下のオッズがあります。\n"},
        {"a missing figures file",
         {"value", singles, "--probs", "nowhere.csv"},
         true,
         "ファイルが見つかりません。\nnowhere.csv\n"},
        {"N of 0", {"best", singles, "0"}, true, "件数は1から10,000までの数で指定して下さい。\n"},
        {"N of 10,001",
         {"best", singles, "10001", "--probs", probs},
         true,
         "件数は1から10,000までの数で指定して下さい。\n"},
        {"N not a number",
         {"best", singles, "ten"},
         true,
         "件数は1から10,000までの数で指定して下さい。\n"},
    };
    for (const Case& c : cases) {
        // Each case starts with no cached vote status and caches one only if asked, so the first
        // case finds none.
        std::filesystem::remove_all(dir.path() / "SysData/toto_Vote");
        if (c.cacheVote) cacheVote();
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, 1) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_EQ(r.err, c.err) << c.what;
    }

    // Arguments of the wrong shape get the usage.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"value"},
             {"value", singles, "--probs", probs, "--odds", probs},
             {"value", singles, "--probs"},
             {"value", singles, "--within"},
             {"best", singles},
             {"best", singles, "5", "--unknown"},
             {"calibrate", "1201"}}) {
        const Outcome r = run(args);
        EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage: brenvik-cli"), std::string::npos);
    }
}

TEST_F(ValueCli, CalibrateListsTheCachedRoundsExpectedAndOfficialWinners) {
    // Round 1201 as cached; round 1202 the same round with match 4 void; round 1203 with a vote
    // status only and round 1204 with a result only are left out.
    const std::string pages = std::string(BRENVIK_TEST_DATA_DIR) + "/official/pages/";
    clsXmlVote vote;
    ASSERT_TRUE(vote.XmlLoad(pages + "vote_final/expected.xml"));
    clsXmlResult result;
    ASSERT_TRUE(result.XmlLoad(pages + "result_normal/expected.xml"));
    std::filesystem::create_directories(dir.path() / "SysData/toto_Vote");
    std::filesystem::create_directories(dir.path() / "SysData/toto_Result");
    for (const int32_t round : {1201, 1202, 1203, 1204}) {
        VoteRecord v = vote.Vote();
        v.Kaisaikai = round;
        ResultRecord rr = result.Result();
        rr.Kaisaikai = round;
        // Setting LotResult to 3 makes match 4 void in round 1202.
        if (round == 1202) rr.Matches[4].LotResult = 3;
        clsXmlVote vx;
        vx.Vote(v);
        clsXmlResult rx;
        rx.Result(rr);
        if (round != 1204) {
            ASSERT_TRUE(vx.XmlSave(vx.GetFileName(round, "")));
        }
        if (round != 1203) {
            ASSERT_TRUE(rx.XmlSave(rx.GetFileName(round, "")));
        }
    }

    const Outcome r = run({"calibrate"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = split(r.out, '\n');
    // Only rounds 1201 and 1202 have both a vote status and a result.
    ASSERT_EQ(lines.size(), 2u) << r.out;
    const VoteRecord& v = vote.Vote();
    for (std::size_t row = 0; row < 2; ++row) {
        const auto cells = split(lines[row], '\t');
        ASSERT_EQ(cells.size(), 8u) << lines[row];
        EXPECT_EQ(cells[0], row == 0 ? "1201" : "1202");
        // The round's tickets, taken from VoteUnits.Total, are printed as an integer in cell 1.
        const double n = v.VoteUnits.Total.toDouble();
        EXPECT_EQ(cells[1], std::to_string(static_cast<int64_t>(n)));
        std::array<double, 14> a{}, b{};
        for (std::size_t i = 1; i <= 13; ++i) {
            const auto k = result.Result().Matches[i].LotResult;
            double total = 0;
            for (const VoteOutcome& o : v.Matches[i].Outcomes) total += o.Votes.toDouble();
            // a[i] is the public's share on the official outcome. The void match 4 in round 1202
            // counts as everyone right, with a share of 1.
            a[i] = row == 1 && i == 4 ? 1 : v.Matches[i].Outcomes[k].Votes.toDouble() / total;
            b[i] = 1 - a[i];
        }
        // f[0], f[1] and f[2] are the shares with 13, 12 and 11 right, all found in one pass over
        // i.
        double f[3] = {1, 0, 0};
        for (std::size_t i = 1; i <= 13; ++i) {
            f[0] *= a[i];
            double t1 = b[i];
            for (std::size_t j = 1; j <= 13; ++j) {
                if (j != i) t1 *= a[j];
                // t1 takes every j != i before this skip, so the pair terms cover only j > i.
                if (j <= i) continue;
                double t2 = b[i] * b[j];
                for (std::size_t l = 1; l <= 13; ++l)
                    if (l != i && l != j) t2 *= a[l];
                f[2] += t2;
            }
            f[1] += t1;
        }
        // Cells 2–3, 4–5 and 6–7 hold grades 1, 2 and 3. Each pair is the expected winners n·f in
        // %.9g form, then the official winner count as the result stores it.
        for (std::size_t g = 1; g <= 3; ++g) {
            const std::string& text = cells[2 * g];
            const double got = std::strtod(text.c_str(), nullptr);
            char again[64];
            std::snprintf(again, sizeof again, "%.9g", got);
            EXPECT_EQ(text, again);
            EXPECT_NEAR(got, n * f[g - 1], 5.1e-9 * n * f[g - 1]) << lines[row];
            EXPECT_EQ(cells[2 * g + 1], result.Result().Winners[g].toString());
        }
    }
}

TEST(ValueCliHelp, HelpAndTheManualPageListTheValueCommands) {
    const Outcome help = run({"--help"});
    ASSERT_EQ(help.code, 0);
    // The manual page lives in docs/brenvik-cli.1, two levels above the test-data folder.
    const std::string manual =
        test::readBytes(std::string(BRENVIK_TEST_DATA_DIR) + "/../../docs/brenvik-cli.1");
    // Each usage line must appear verbatim in the --help output, including its two-space indent.
    for (const char* usage :
         {"  value FILE [--probs CSV | --odds CSV] [--carry YEN]\n",
          "  best FILE N [--within] [--probs CSV | --odds CSV] [--carry YEN]\n", "  calibrate "})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
    // The manual uses the man macro .BI for commands with arguments and .B for calibrate.
    for (const char* entry : {".BI value ", ".BI best ", ".B calibrate\n"})
        EXPECT_NE(manual.find(entry), std::string::npos) << entry;
}

}  // namespace
}  // namespace brenvik
