/*
 * Checks the value model against computations written independently of it: a brute force over all
 * 3^13 results, a Poisson series for the capped prize, a neighbour loop for the Hamming sums, and
 * a Monte Carlo of a whole round. A result at distance d ≤ 2 from a single wins grade d + 1; the
 * other winners are Poisson with λ = N·f, where f is the public's share of tickets at that
 * distance; the prize is E[min(pool / (1 + X), cap)]. Further tests cover Best and BestWithin
 * ordering and limits, the long and short list paths, the progress hook and cancellation, the
 * printed figures of a worked example, and setup errors and the output line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "ValueFixture.h"
#include "lottery/clsTotoNo.h"
#include "payout/HammingSums.h"
#include "payout/ValueModel.h"

namespace brenvik {
namespace {

using test::digitsOf;
using test::near;
using test::votesOf;

// The prize of the definition, E[min(pool / (1 + X), cap)], written another way than the
// model's: the uncapped closed form less what the cap takes from the first terms, in long
// double.
long double definitionPrize(long double pool, std::optional<double> cap, long double lambda) {
    // Without a pool no grade pays, whatever λ is.
    if (pool <= 0) return 0;
    // With λ = 0 nobody else wins, so the lone winner takes the pool, capped.
    if (lambda == 0) return cap ? std::min<long double>(pool, *cap) : pool;
    // The uncapped expectation of pool / (1 + X) is pool·(1 − e^−λ)/λ; expm1 keeps its digits when
    // λ is tiny.
    long double value = pool * -std::expm1(-lambda) / lambda;
    // Only the first terms can exceed the cap, because pool / (1 + x) falls as x grows; each such
    // term removes its Poisson weight times the excess.
    if (cap)
        for (long double x = 0; pool / (1 + x) > *cap; ++x)
            value -= std::exp(-lambda + x * std::log(lambda) - std::lgamma(x + 1)) *
                     (pool / (1 + x) - *cap);
    return value;
}

// G and EV of one single by brute force: every one of the 3^13 results, its distance to
// the single, and for the near ones the literal sums of the model.
SingleValue bruteForce(const ValueModel& m, int32_t single) {
    const auto s = digitsOf(single);
    const PublicView& pub = m.Public();
    const OutcomeTable& p = m.Player().P;
    const PrizeRules& rules = m.Rules();
    std::array<long double, 4> g{};
    long double ev = 0;
    // The digits start at all zeros, and every pass adds one in base 3, so each of the 3^13
    // results is visited once whatever the numbering of clsTotoNo.
    std::array<uint8_t, 14> r{};
    for (int32_t n = 0; n < clsTotoNo::kCount; ++n) {
        if (n > 0)
            for (std::size_t i = 1; i <= 13 && ++r[i] == 3; ++i) r[i] = 0;  // count in base 3
        int d = 0;
        for (std::size_t i = 1; i <= 13; ++i) d += r[i] != s[i];
        // Results more than two matches away from the single pay nothing.
        if (d > 2) continue;
        long double prob = 1;
        std::array<long double, 14> a{};
        for (std::size_t i = 1; i <= 13; ++i) {
            // The result's probability comes from the player's table; a holds the public's share
            // of each of its outcomes.
            prob *= p[i][r[i]];
            a[i] = pub.Q[i][r[i]];
        }
        // The public share of tickets that match r everywhere except at skip1 and skip2, where
        // they differ (1 − a); 0 skips nothing, because matches start at 1.
        const auto product = [&](std::size_t skip1, std::size_t skip2) {
            long double t = 1;
            for (std::size_t l = 1; l <= 13; ++l) t *= (l == skip1 || l == skip2) ? 1 - a[l] : a[l];
            return t;
        };
        // f is the public's share of tickets exactly d matches from r, which win the same grade as
        // the single.
        long double f = 0;
        if (d == 0) f = product(0, 0);
        if (d == 1)
            for (std::size_t i = 1; i <= 13; ++i) f += product(i, 0);
        if (d == 2)
            for (std::size_t i = 1; i <= 13; ++i)
                for (std::size_t j = i + 1; j <= 13; ++j) f += product(i, j);
        const std::size_t grade = static_cast<std::size_t>(d) + 1;
        g[grade] += prob;
        ev += prob * definitionPrize(rules.Pool[grade], rules.Cap[grade],
                                     static_cast<long double>(rules.N) * f);
    }
    SingleValue v;
    v.Single = single;
    for (std::size_t k = 1; k <= 3; ++k) v.G[k] = static_cast<double>(g[k]);
    v.EV = static_cast<double>(ev);
    return v;
}

int32_t numberOf(const std::array<uint8_t, 14>& digits) {
    return clsTotoNo().GetByteNo(digits);
}

// Every match 45 : 30 : 25 (1 : 0 : 2) shifted a little per match.
std::array<std::array<int64_t, 3>, 13> spreadVotes() {
    std::array<std::array<int64_t, 3>, 13> rows{};
    for (std::size_t i = 0; i < 13; ++i)
        rows[i] = {450000 + 9000 * static_cast<int64_t>(i), 300000,
                   250000 - 9000 * static_cast<int64_t>(i)};
    return rows;
}

TEST(ValueModel, AgreesWithTheBruteForceSums) {
    // Match 3 without draw votes and match 7 without away votes: a single with both has
    // nobody else on it or one match away (lambda 0 for 1等 and 2等).
    auto zeroVotes = spreadVotes();
    // Row 2 is match 3 and column 1 is its draw; row 6, column 2 is match 7's away win.
    zeroVotes[2][1] = 0;
    zeroVotes[6][2] = 0;
    // The lonely single bets on exactly those two empty outcomes, and home win everywhere else.
    std::array<uint8_t, 14> lonely{};
    lonely[3] = 0;
    lonely[7] = 2;
    for (std::size_t i = 1; i <= 13; ++i)
        if (i != 3 && i != 7) lonely[i] = 1;

    PlayerFigures figures;
    // Even matches give away a weight of "0", which must stay a probability of exactly zero.
    for (std::size_t i = 1; i <= 13; ++i) figures.Text[i] = {"40", "35.5", i % 2 ? "24.5" : "0"};
    const char* odds =
        "2.10 3.40 3.60\n1.85\t3.50\t4.20\n2.5,3.1,2.9\n1.5 4 6\n3 3.2 2.3\n2 3.3 3.9\n"
        "1.7 3.6 5\n2.2 3.2 3.3\n2.9 3.1 2.5\n1.95 3.4 4\n2.05 3.3 3.7\n2.4 3 3\n1.6 3.8 5.5\n";
    const auto fromOdds = PlayerProbabilities::FromOdds(*ParseOddsText(odds));
    ASSERT_TRUE(fromOdds);
    ResultRecord previous;
    // Round 799's carry-overs feed grades 1 to 3 of round 800.
    previous.Kaisaikai = 799;
    previous.CarryOver = {Currency(), Currency::fromInteger(4'000'000'000),
                          Currency::fromInteger(20'000'000), Currency::fromInteger(10'000'000)};

    struct Case {
        const char* name;
        ValueRequest request;
        std::vector<int32_t> singles;
    };
    std::vector<Case> cases;
    {
        // Without figures or odds the player's probabilities are the public's own.
        Case c{"p = q, no cap reached", {}, {numberOf(lonely)}};
        c.request.Vote = votesOf(1300, spreadVotes(), 1'000'000);
        cases.push_back(c);
    }
    {
        Case c{"lambda 0, the player's percentages", {}, {numberOf(lonely)}};
        c.request.Vote = votesOf(1300, zeroVotes, 1'000'000);
        c.request.Figures = figures;
        cases.push_back(c);
    }
    {
        Case c{"odds, a cap that binds", {}, {numberOf(lonely)}};
        // 12 million tickets make a 1等 pool of 420 million, above the 100 million cap.
        c.request.Vote = votesOf(1300, spreadVotes(), 12'000'000);
        c.request.Player = *fromOdds;
        cases.push_back(c);
    }
    {
        Case c{"a carry-over into every grade", {}, {numberOf(lonely)}};
        c.request.Vote = votesOf(800, zeroVotes, 2'000'000);
        c.request.Player = *fromOdds;
        c.request.PreviousResult = previous;
        cases.push_back(c);
    }
    for (Case& c : cases) {
        const ValueModel m = test::modelOf(c.request);
        // Every case also checks the first single, the last single and one in between.
        c.singles.push_back(0);
        c.singles.push_back(777777);
        c.singles.push_back(clsTotoNo::kCount - 1);
        const auto all = m.ComputeAll();
        ASSERT_TRUE(all) << c.name;
        for (const int32_t s : c.singles) {
            const SingleValue expected = bruteForce(m, s);
            // Both the single-by-single path and the whole-table path must match the brute force.
            for (const SingleValue& got : {m.ValueOf(s), all->At(s)}) {
                EXPECT_EQ(got.Single, s);
                for (std::size_t g = 1; g <= 3; ++g)
                    EXPECT_TRUE(near(got.G[g], expected.G[g], 1e-12))
                        << c.name << " single " << s << " G" << g << ": " << got.G[g] << " vs "
                        << expected.G[g];
                EXPECT_TRUE(near(got.EV, expected.EV, 1e-9))
                    << c.name << " single " << s << ": " << got.EV << " vs " << expected.EV;
            }
        }
    }
    // The cases reach what they are named after.
    const ValueModel capped = test::modelOf(cases[2].request);
    EXPECT_GT(capped.Rules().Pool[1], *capped.Rules().Cap[1]);
    const ValueModel carried = test::modelOf(cases[3].request);
    EXPECT_EQ(carried.Rules().Cap[1], 500'000'000.0);
    // 2 million tickets at 7.5 plus the 10 million carry-over.
    EXPECT_EQ(carried.Rules().Pool[3], 2'000'000 * 7.5 + 10'000'000);
    const ValueModel zero = test::modelOf(cases[1].request);
    const auto f = zero.Shares(numberOf(lonely));
    EXPECT_EQ(f[0], 0.0);
    EXPECT_EQ(f[1], 0.0);
    EXPECT_GT(f[2], 0.0);
    // With λ = 0 the 35 million pool, below its 100 million cap, goes whole to the single.
    EXPECT_EQ(zero.Prizes(numberOf(lonely))[0], 35'000'000.0);  // alone: the whole pool
    EXPECT_EQ(zero.Player().P[2][2], 0.0);                      // "0" weights
    EXPECT_TRUE(test::modelOf(cases[0].request).Player().FromPublic);
    EXPECT_FALSE(zero.Player().FromPublic);
}

// The series of the definition in long double, over the terms that matter.
long double seriesPrize(long double pool, long double cap, long double lambda) {
    // With λ = 0 only the x = 0 term remains.
    if (lambda == 0) return std::min(pool, cap);
    // Terms more than 60 standard deviations (plus 60) from the mean λ are negligible, so the sum
    // skips them.
    const long double spread = 60 * std::sqrt(lambda) + 60;
    long double sum = 0;
    for (long double x = std::max<long double>(0, std::floor(lambda - spread));
         x <= lambda + spread; ++x)
        sum += std::exp(-lambda + x * std::log(lambda) - std::lgamma(x + 1)) *
               std::min(pool / (1 + x), cap);
    return sum;
}

TEST(GradePrize, EqualsTheSeriesToNineDigits) {
    const struct {
        double pool, cap;
    } rules[] = {
        {35e6, 1e8},    // the cap above the pool never binds
        {1.5e8, 1e8},   // m = 0: only a lone winner is capped
        {3.5e8, 1e8},   // m = 2
        {3e8, 1e8},     // pool / cap whole: m = 2, x = 2 exactly at the cap
        {5.1e10, 1e8},  // m = 509
    };
    // The λ values cover zero, the tiny values where rounding tells, and the neighbourhood of m =
    // 509 for the largest pool.
    const double lambdas[] = {0,   1e-300, 1e-12, 1e-6, 1e-3, 0.3, 0.999, 1,   1.5,
                              2.5, 3,      3.2,   10,   50,   509, 510,   511, 2000};
    for (const auto& r : rules)
        for (const double lambda : lambdas) {
            const double got = GradePrize(r.pool, r.cap)(lambda);
            const long double expected = seriesPrize(r.pool, r.cap, lambda);
            EXPECT_TRUE(near(got, static_cast<double>(expected), 1e-9))
                << "pool " << r.pool << " cap " << r.cap << " lambda " << lambda << ": " << got
                << " vs " << static_cast<double>(expected);
        }
    // Without a cap the closed form, which keeps its digits for a tiny lambda.
    EXPECT_EQ(GradePrize(35e6, std::nullopt)(0), 35e6);
    // For a tiny λ, (1 − e^−λ)/λ ≈ 1 − λ/2.
    EXPECT_TRUE(near(GradePrize(35e6, std::nullopt)(1e-12), 35e6 * (1 - 0.5e-12), 1e-15));
    // For a huge λ the prize tends to pool / λ = 35e6 / 1e6.
    EXPECT_TRUE(near(GradePrize(35e6, std::nullopt)(1e6), 35.0, 1e-15));
    EXPECT_EQ(GradePrize(0, 1e8)(0), 0.0);  // no 3等 in rounds 198 to 260
    EXPECT_EQ(GradePrize(0, std::nullopt)(2.0), 0.0);
}

TEST(HammingSums, EqualTheNeighbourLoop) {
    const auto size = static_cast<std::size_t>(clsTotoNo::kCount);
    std::mt19937 rng(5);
    std::exponential_distribution<double> magnitude(0.5);
    std::uniform_real_distribution<double> unit(0, 1);
    std::array<std::vector<double>, 3> w;
    for (auto& layer : w) {
        layer.resize(size);
        // The weights span many magnitudes, so a summation that loses small terms shows up.
        for (double& x : layer) x = unit(rng) * std::exp(-magnitude(rng));
    }
    // near1 and scratch are copies, so w keeps its values for the reference loop below.
    std::vector<double> near1 = w[0], scratch = w[1], one(size), two(size);
    // Combine leaves in near1, for each single, w[0] at the single, plus w[1] over its distance-1
    // neighbours, plus w[2] over its distance-2 ones.
    ASSERT_TRUE(HammingSums::Combine(w[2], scratch, near1));
    // Layers puts the sums of w[0] over the distance-1 neighbours in one and over the distance-2
    // ones in two.
    ASSERT_TRUE(HammingSums::Layers(w[0], one, two));

    std::uniform_int_distribution<int32_t> pick(0, clsTotoNo::kCount - 1);
    std::vector<int32_t> singles = {0, clsTotoNo::kCount - 1};
    for (int i = 0; i < 300; ++i) singles.push_back(pick(rng));
    const clsTotoNo numbers;
    for (const int32_t s : singles) {
        const std::vector<int32_t> list = numbers.Get123List(s);
        long double combined = 0, d1 = 0, d2 = 0;
        for (std::size_t j = 0; j < list.size(); ++j) {
            const auto r = static_cast<std::size_t>(list[j]);
            // Get123List starts with the single itself, then its 26 neighbours at distance 1 (13 ×
            // 2), then those at distance 2.
            const std::size_t d = j == 0 ? 0 : j <= 26 ? 1 : 2;
            combined += w[d][r];
            if (d == 1) d1 += w[0][r];
            if (d == 2) d2 += w[0][r];
        }
        const auto i = static_cast<std::size_t>(s);
        EXPECT_TRUE(near(near1[i], static_cast<double>(combined), 1e-13)) << s;
        EXPECT_TRUE(near(one[i], static_cast<double>(d1), 1e-13)) << s;
        EXPECT_TRUE(near(two[i], static_cast<double>(d2), 1e-13)) << s;
    }
}

// The Monte Carlo of a small round: results drawn from the player's probabilities, the
// public's other winners of the grade drawn binomially from N tickets, the capped prize
// averaged. EV and G must lie within the estimate's confidence interval.
TEST(ValueModel, AgreesWithAMonteCarloOfTheRound) {
    std::array<std::array<int64_t, 3>, 13> rows{};
    for (std::size_t i = 0; i < 13; ++i)
        rows[i] = {40 + static_cast<int64_t>(i % 3) * 5, 35, 25 - static_cast<int64_t>(i % 3) * 5};
    ValueRequest request;
    request.Vote = votesOf(1200, rows, 20'000);
    // 35 × 20,000 = 700,000 plus 3e9 of carry-over gives a pool far above its 5e8 cap.
    request.FirstCarryOver = 3e9;  // a pool of 3.0007e9 against the cap of 5e8
    PlayerProbabilities player;
    std::array<uint8_t, 14> s{};
    for (std::size_t i = 1; i <= 13; ++i) {
        s[i] = static_cast<uint8_t>(i % 3);
        // The player puts 0.76 on the single's outcome of each match and 0.12 on each other.
        for (std::size_t k = 0; k < 3; ++k) player.P[i][k] = k == s[i] ? 0.76 : 0.12;
    }
    request.Player = player;
    const ValueModel m = test::modelOf(request);
    ASSERT_GT(m.Rules().Pool[1], *m.Rules().Cap[1]);
    const SingleValue v = m.ValueOf(numberOf(s));

    std::mt19937_64 rng(20260501);
    std::uniform_real_distribution<double> unit(0, 1);
    const int draws = 1000000;
    long double sum = 0, sumSquares = 0;
    std::array<int, 4> wins{};
    for (int n = 0; n < draws; ++n) {
        std::array<long double, 14> a{};
        int d = 0;
        for (std::size_t i = 1; i <= 13; ++i) {
            const double u = unit(rng);
            // The outcome is drawn by inverse CDF from the player's three probabilities.
            const std::size_t k = u < player.P[i][0]                    ? 0
                                  : u < player.P[i][0] + player.P[i][1] ? 1
                                                                        : 2;
            d += k != s[i];
            a[i] = m.Public().Q[i][k];
        }
        // Losing draws add nothing to the sum but still count in the mean, which is divided by all
        // draws.
        if (d > 2) {
            continue;
        }
        long double f = 0;  // the public's share of tickets with exactly d misses
        const auto product = [&](std::size_t x, std::size_t y) {
            long double t = 1;
            for (std::size_t l = 1; l <= 13; ++l) t *= (l == x || l == y) ? 1 - a[l] : a[l];
            return t;
        };
        if (d == 0) f = product(0, 0);
        for (std::size_t i = 1; d == 1 && i <= 13; ++i) f += product(i, 0);
        for (std::size_t i = 1; d == 2 && i <= 13; ++i)
            for (std::size_t j = i + 1; j <= 13; ++j) f += product(i, j);
        const std::size_t grade = static_cast<std::size_t>(d) + 1;
        // Counting other winners as a binomial over N tickets checks the model's Poisson
        // approximation too.
        std::binomial_distribution<int64_t> others(m.Rules().N, static_cast<double>(f));
        double prize = m.Rules().Pool[grade] / (1 + static_cast<double>(others(rng)));
        if (m.Rules().Cap[grade]) prize = std::min(prize, *m.Rules().Cap[grade]);
        ++wins[grade];
        sum += prize;
        sumSquares += static_cast<long double>(prize) * prize;
    }
    const double mean = static_cast<double>(sum / draws);
    const double sd = std::sqrt(static_cast<double>(sumSquares / draws) - mean * mean);
    // Four standard errors of the mean.
    const double halfWidth = 4 * sd / std::sqrt(draws);
    EXPECT_NEAR(v.EV, mean, halfWidth) << "EV " << v.EV << ", Monte Carlo " << mean;
    EXPECT_LT(halfWidth, 0.03 * v.EV);  // tight enough to mean something
    for (std::size_t g = 1; g <= 3; ++g) {
        const double share = static_cast<double>(wins[g]) / draws;
        // The share of wins is checked against the binomial standard error of a proportion.
        EXPECT_NEAR(v.G[g], share, 4 * std::sqrt(share * (1 - share) / draws)) << "G" << g;
    }
}

TEST(ValueModel, BestTakesTheHighestAndBreaksTiesBySmallerNumbers) {
    // Every match 40 : 30 : 30 for the public and 10 : 45 : 45 for the player: draw and away
    // win are alike, so singles with the same number of home wins are worth exactly the same.
    std::array<std::array<int64_t, 3>, 13> rows{};
    rows.fill({40000, 30000, 30000});
    ValueRequest request;
    request.Vote = votesOf(1300, rows, 100'000);
    PlayerFigures figures;
    for (std::size_t i = 1; i <= 13; ++i) figures.Text[i] = {"10", "45", "45"};
    request.Figures = figures;
    const ValueModel m = test::modelOf(request);
    const auto homeWins = [](int32_t s) {
        const auto d = digitsOf(s);
        return std::count(d.begin() + 1, d.end(), uint8_t{1});
    };
    // The best class by its first member: 0..13 home wins, the others draws.
    int bestHome = 0;
    double bestEV = -1;
    for (int h = 0; h <= 13; ++h) {
        std::array<uint8_t, 14> d{};
        // The first h matches are home wins and the rest are draws (code 0).
        for (int i = 1; i <= h; ++i) d[static_cast<std::size_t>(i)] = 1;
        const double ev = m.ValueOf(numberOf(d)).EV;
        if (ev > bestEV) bestEV = ev, bestHome = h;
    }
    // With no home wins every match is draw or away, which is 2^13 = 8,192 singles of equal value.
    ASSERT_EQ(bestHome, 0);  // 8,192 singles of equal value
    std::vector<int32_t> expected;
    // The first 50 numbers of the best class in ascending order are what Best must return.
    for (int32_t s = 0; s < clsTotoNo::kCount && expected.size() < 50; ++s)
        if (homeWins(s) == bestHome) expected.push_back(s);

    const auto best = m.Best(50);
    ASSERT_TRUE(best);
    ASSERT_EQ(best->size(), 50u);
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_EQ((*best)[i].Single, expected[i]) << i;
        EXPECT_TRUE(near((*best)[i].EV, bestEV, 1e-12));
    }

    // Within a list: each single once, ties to the smaller number, all when n is larger.
    const std::vector<int32_t> list = {expected[3], 1594321, expected[1],
                                       expected[3], 1,       expected[2]};
    const auto within = m.BestWithin(3, list);
    ASSERT_TRUE(within);
    ASSERT_EQ(within->size(), 3u);
    EXPECT_EQ((*within)[0].Single, expected[1]);
    EXPECT_EQ((*within)[1].Single, expected[2]);
    EXPECT_EQ((*within)[2].Single, expected[3]);
    // Six entries with one duplicate leave five singles, all of which are returned when n exceeds
    // them.
    const auto every = m.BestWithin(10000, list);
    ASSERT_TRUE(every);
    EXPECT_EQ(every->size(), 5u);
    for (std::size_t i = 1; i < every->size(); ++i)
        EXPECT_GE((*every)[i - 1].EV, (*every)[i].EV * (1 - 1e-12));

    for (const int32_t n : {0, -1, 10001}) {
        EXPECT_EQ(m.Best(n).error, "件数は1から10,000までの数で指定して下さい。") << n;
        EXPECT_FALSE(m.BestWithin(n, list)) << n;
    }
    const std::vector<int32_t> bad = {5, clsTotoNo::kCount};
    // 1594323 is kCount itself, one past the last single.
    EXPECT_EQ(m.BestWithin(1, bad).error, "シングル番号が範囲外です: 1594323");
    EXPECT_EQ(m.ValuesOf(std::vector<int32_t>{-1}).error, "シングル番号が範囲外です: -1");
}

TEST(ValueModel, ListsLongAndShortGiveTheSameValues) {
    ValueRequest request;
    request.Vote = votesOf(1300, spreadVotes(), 10'000'000);
    const ValueModel m = test::modelOf(request);
    // One more single than SingleBySingleLimit sends the call down the whole-table path, while 40
    // singles stay single by single.
    std::vector<int32_t> singles(ValueModel::SingleBySingleLimit + 1);
    for (std::size_t i = 0; i < singles.size(); ++i)
        singles[i] = static_cast<int32_t>((i * 7919) % clsTotoNo::kCount);
    const auto whole = m.ValuesOf(singles);  // through every single at once
    const auto part = m.ValuesOf(std::span(singles).first(40));
    ASSERT_TRUE(whole);
    ASSERT_TRUE(part);
    for (std::size_t i = 0; i < 40; ++i) {
        EXPECT_EQ((*part)[i].Single, singles[i]);
        EXPECT_EQ((*whole)[i].Single, singles[i]);
        EXPECT_TRUE(near((*whole)[i].EV, (*part)[i].EV, 1e-12)) << i;
        EXPECT_TRUE(near((*whole)[i].G[3], (*part)[i].G[3], 1e-12)) << i;
    }
}

TEST(ValueModel, TheHookSeesProgressAndCanStop) {
    ValueRequest request;
    request.Vote = votesOf(1300, spreadVotes(), 10'000'000);
    const ValueModel m = test::modelOf(request);
    std::vector<int64_t> seen;
    const auto all = m.ComputeAll([&](int64_t done, int64_t total) {
        EXPECT_EQ(total, ValueModel::ComputeAllSteps());
        seen.push_back(done);
        return true;
    });
    ASSERT_TRUE(all);
    ASSERT_EQ(static_cast<int64_t>(seen.size()), ValueModel::ComputeAllSteps());
    // The hook is called once per step, with done counting 1 to ComputeAllSteps.
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], static_cast<int64_t>(i + 1));

    // A false return cancels even on the last step; the hook is not called again, and the result
    // carries no error.
    for (const int64_t stopAt : {int64_t{3}, ValueModel::ComputeAllSteps()}) {
        int calls = 0;
        const auto best = m.Best(5, [&](int64_t, int64_t) { return ++calls < stopAt; });
        EXPECT_FALSE(best) << stopAt;
        EXPECT_TRUE(best.cancelled) << stopAt;
        EXPECT_TRUE(best.error.empty());
        EXPECT_EQ(calls, stopAt);
    }
}

// The worked example of docs/value.md, figure by figure as the note prints them.
TEST(ValueModel, TheWorkedExampleOfTheNote) {
    std::array<std::array<int64_t, 3>, 13> rows{};
    // The public has 50 : 30 : 20 (home, draw, away) on every match and the player 40 : 30 : 30;
    // all2 bets away everywhere.
    rows.fill({500000, 300000, 200000});
    ValueRequest request;
    request.Vote = votesOf(1500, rows, 1'000'000);
    PlayerFigures figures;
    for (std::size_t i = 1; i <= 13; ++i) figures.Text[i] = {"40", "30", "30"};
    request.Figures = figures;
    const ValueModel m = test::modelOf(request);
    EXPECT_EQ(m.Rules().Pool[1], 35'000'000.0);
    EXPECT_EQ(m.Rules().Pool[2], 7'500'000.0);
    EXPECT_EQ(m.Rules().Pool[3], 7'500'000.0);
    EXPECT_EQ(m.Rules().Cap[1], 100'000'000.0);

    std::array<uint8_t, 14> all2{};
    std::fill(all2.begin() + 1, all2.end(), uint8_t{2});
    const auto with = [&](std::vector<std::pair<std::size_t, uint8_t>> changes) {
        std::array<uint8_t, 14> r = all2;
        for (const auto& [match, outcome] : changes) r[match] = outcome;
        return numberOf(r);
    };
    const struct {
        int32_t result;
        int count;
        std::size_t d;
        const char* p;       // %.6e
        const char* f;       // %.6e
        const char* lambda;  // %.7g
        long long prize;     // whole yen
        const char* part;    // %.2f
    } rowsOfTheNote[] = {
        {numberOf(all2), 1, 0, "1.594323e-07", "8.192000e-10", "0.0008192", 34985668, "5.58"},
        {with({{1, 1}}), 13, 1, "2.125764e-07", "1.003520e-07", "0.100352", 7135959, "19.72"},
        {with({{1, 0}}), 13, 1, "1.594323e-07", "6.184960e-08", "0.0618496", 7272773, "15.07"},
        {with({{1, 1}, {2, 1}}), 78, 2, "2.834352e-07", "4.961280e-06", "4.96128", 1501119,
         "33.19"},
        {with({{1, 0}, {2, 0}}), 78, 2, "1.594323e-07", "2.010522e-06", "2.010522", 3230808,
         "40.18"},
        {with({{1, 1}, {2, 0}}), 156, 2, "2.125764e-07", "3.161088e-06", "3.161088", 2272051,
         "75.35"},
    };
    // The note's forms: %.6e, %.7g, %.2f and %.3e.
    const auto printed = [](char form, double x) {
        char b[64] = {};
        if (form == 'e') std::snprintf(b, sizeof b, "%.6e", x);
        if (form == 'g') std::snprintf(b, sizeof b, "%.7g", x);
        if (form == 'f') std::snprintf(b, sizeof b, "%.2f", x);
        if (form == 'E') std::snprintf(b, sizeof b, "%.3e", x);
        return std::string(b);
    };
    for (const auto& r : rowsOfTheNote) {
        const double p = m.Probability(r.result);
        const double f = m.Shares(r.result)[r.d];
        const double prize = m.Prizes(r.result)[r.d];
        EXPECT_EQ(printed('e', p), r.p) << r.count;
        EXPECT_EQ(printed('e', f), r.f) << r.count;
        EXPECT_EQ(printed('g', 1e6 * f), r.lambda) << r.count;
        EXPECT_EQ(std::llround(prize), r.prize) << r.count;
        EXPECT_EQ(printed('f', r.count * p * prize), r.part) << r.count;
    }
    // The note's sum for one match 1 and its prize.
    EXPECT_DOUBLE_EQ(m.Shares(with({{1, 1}}))[1],
                     0.5 * std::pow(0.2, 12) + 12 * 0.8 * 0.5 * std::pow(0.2, 11));
    EXPECT_EQ(std::llround(7'500'000 * -std::expm1(-0.100352) / 0.100352), 7135959);

    const SingleValue v = m.ValueOf(numberOf(all2));
    // The six rows cover every result within two matches (1 + 26 + 312), so EV is the sum of their
    // parts before each part is rounded.
    EXPECT_EQ(printed('f', v.EV), "189.08");
    EXPECT_EQ(printed('E', v.G[1]), "1.594e-07");
    // G2 = 13 × (2.125764e-07 + 1.594323e-07) = 4.836e-06.
    EXPECT_EQ(printed('E', v.G[2]), "4.836e-06");
    EXPECT_EQ(printed('E', v.G[3]), "6.771e-05");
    std::array<uint8_t, 14> all1{};
    std::fill(all1.begin() + 1, all1.end(), uint8_t{1});
    // Home wins everywhere is the public's favourite, with many sharing each prize, so its value
    // is low.
    EXPECT_EQ(printed('f', m.ValueOf(numberOf(all1)).EV), "5.31");
}

TEST(ValueModel, SetupAndLines) {
    ValueRequest request;
    EXPECT_EQ(MakeValueModel(request).Error, "投票状況データがみつかりません。");
    // With a total of 0, N is the mean of the thirteen match totals.
    request.Vote = votesOf(1300, spreadVotes(), 0);  // no total: the mean of the matches
    // Match 4 home was 450000 + 3 × 9000 = 477,000; the extra 6,000 makes that match 1,006,000
    // tickets.
    request.Vote.Matches[4].Outcomes[1].Votes = Currency::fromInteger(477000 + 6000);
    ValueSetup setup = MakeValueModel(request);
    ASSERT_TRUE(setup.Model);
    // 13,006,000 / 13 = 1,000,461.5, rounded to 1,000,462; match 4 then differs by about 0.55 %
    // and gets a warning.
    EXPECT_EQ(setup.Model->Rules().N, 1000462);  // 13,006,000 / 13
    EXPECT_EQ(setup.Warnings,
              std::vector<std::string>{
                  "第4試合の投票口数 1,006,000 が平均 1,000,462 と0.5%を超えて違います。"});
    request.Figures = PlayerFigures{};  // empty figures are no figures
    EXPECT_EQ(MakeValueModel(request).Error, "予想確率の第1試合: 数ではない値があります。");

    SingleValue v;
    // Base 3 with match 1 as the lowest digit: match 1 is 1, match 2 is 2 (×3) and match 13 is 2
    // (×3^12 = 531441).
    v.Single = 1 + 2 * 3 + 2 * 531441;
    v.G = {0, 0.001234567891, 0.25, 1e-12};
    v.EV = 12345.678901;
    // The line holds thirteen outcome codes, then G1 to G3 and EV to nine significant digits; G[0]
    // is not printed.
    EXPECT_EQ(ValueLine(v),
              "1\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t2\t0.00123456789\t0.25\t1e-12\t12345.6789");
}

}  // namespace
}  // namespace brenvik
