/*
 * Works out what each single is worth. Per result it takes the player's probability and the
 * public's shares with 13, 12 and 11 right, which give the grade prizes; per single it sums over
 * the results that differ from it in 0, 1 or 2 matches. ValueOf does one single from its neighbour
 * list. ComputeAll fills p and the three weighted prizes for all results in one depth-first pass,
 * then HammingSums' Combine and Layers turn those into per-single EV and G. ValuesOf, Best and
 * BestWithin choose between the two paths, and the progress hook runs through all stages against
 * ComputeAllSteps.
 */
#include "payout/ValueModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <queue>
#include <unordered_set>

#include "app/VectorState.h"
#include "lottery/clsTotoNo.h"
#include "payout/HammingSums.h"

namespace brenvik {
namespace {

constexpr int32_t Count = clsTotoNo::kCount;

// Steps of the results' figures the hook sees: one per value of the top two matches.
constexpr int64_t ResultSteps = 9;

// 3^0 through 3^13; Pow3[m - 1] is the weight of match m's digit in a selection number, so match 1
// is the lowest digit.
constexpr std::array<int32_t, 14> Pow3 = {1,    3,    9,     27,    81,     243,    729,
                                          2187, 6561, 19683, 59049, 177147, 531441, 1594323};

// b = 1 - a as the sum of the other two shares, which keeps its digits when a is near 1.
double otherShares(const std::array<double, 3>& q, std::size_t k) {
    // Example: q = {0.2, 0.5, 0.3} and k = 1 give q[2] + q[0] = 0.3 + 0.2 = 0.5.
    return q[(k + 1) % 3] + q[(k + 2) % 3];
}

// One candidate for topN: the rank key, and the selection number that breaks ties.
struct Ranked {
    double key;
    int32_t single;
};

// Higher key first, then the smaller number.
bool ranksBefore(const Ranked& x, const Ranked& y) {
    return x.key > y.key || (x.key == y.key && x.single < y.single);
}

// The n best of `count` candidates given by `candidate(i)`, best first.
template <typename Candidate>
std::vector<Ranked> topN(std::size_t n, std::size_t count, Candidate candidate) {
    // The worst kept candidate on top.
    std::priority_queue<Ranked, std::vector<Ranked>, decltype(&ranksBefore)> kept(ranksBefore);
    // The queue's top is the worst kept candidate, because ranksBefore orders it. A new candidate
    // replaces the top only when it ranks strictly before it, so the size never goes past n.
    for (std::size_t i = 0; i < count; ++i) {
        const Ranked r = candidate(i);
        if (kept.size() < n) {
            kept.push(r);
        } else if (ranksBefore(r, kept.top())) {
            kept.pop();
            kept.push(r);
        }
    }
    std::vector<Ranked> best;
    best.reserve(kept.size());
    while (!kept.empty()) best.push_back(kept.top()), kept.pop();
    std::reverse(best.begin(), best.end());
    return best;
}

std::string outOfRange(int32_t single) {
    return "シングル番号が範囲外です: " + std::to_string(single);
}

}  // namespace

SingleValue AllSingleValues::At(int32_t single) const {
    const auto i = static_cast<std::size_t>(single);
    // G[0] stays 0 because grades are indexed 1..3; .at throws std::out_of_range for a single past
    // the vectors.
    return {single, {0, G1.at(i), G2.at(i), G3.at(i)}, EV.at(i)};
}

std::array<double, 3> PublicShares(const std::array<double, 14>& a,
                                   const std::array<double, 14>& b) {
    // The coefficients of prod (a_i + b_i t) up to t^2; every term is a product of shares,
    // so nothing cancels.
    double c0 = 1, c1 = 0, c2 = 0;
    for (std::size_t i = 1; i <= 13; ++i) {
        // Each match multiplies in one factor (a + b t). c2 is updated before c1 and c1 before c0,
        // so each update reads the old lower coefficients. Example with two matches, a = b = 0.5:
        // after match 1, c = (0.5, 0.5, 0); after match 2, c = (0.25, 0.5, 0.25).
        c2 = c2 * a[i] + c1 * b[i];
        c1 = c1 * a[i] + c0 * b[i];
        c0 *= a[i];
    }
    return {c0, c1, c2};
}

ValueModel::ValueModel(PublicView pub, PlayerProbabilities player, PrizeRules rules)
    : public_(std::move(pub)), player_(std::move(player)), rules_(std::move(rules)) {
    // Each GradePrize is built once from the round's pool and cap and is reused for every result;
    // prize_ is indexed by d = grade - 1.
    for (int32_t g = 1; g <= 3; ++g) prize_[static_cast<std::size_t>(g - 1)] = rules_.Prize(g);
}

int64_t ValueModel::ComputeAllSteps() {
    // Nine steps come from fillResults, one per digit pair of matches 13 and 12, then
    // HammingSums::Steps each for Combine and for Layers.
    return ResultSteps + 2 * HammingSums::Steps;
}

void ValueModel::resultFigures(const std::array<uint8_t, 14>& digits, double& p,
                               std::array<double, 3>& shares) const {
    std::array<double, 14> a{}, b{};
    p = 1;
    // Digit k of each match is taken as the result: p multiplies the player's probabilities, a_i
    // is the public's share on that outcome, and b_i is the rest.
    for (std::size_t i = 1; i <= 13; ++i) {
        const std::size_t k = digits[i];
        p *= player_.P[i][k];
        a[i] = public_.Q[i][k];
        b[i] = otherShares(public_.Q[i], k);
    }
    shares = PublicShares(a, b);
}

double ValueModel::Probability(int32_t result) const {
    double p = 0;
    std::array<double, 3> shares{};
    // Probability and Shares each rerun the whole of resultFigures and keep half of what it gives.
    resultFigures(clsTotoNo().GetNoByte(result), p, shares);
    return p;
}

std::array<double, 3> ValueModel::Shares(int32_t result) const {
    double p = 0;
    std::array<double, 3> shares{};
    resultFigures(clsTotoNo().GetNoByte(result), p, shares);
    return shares;
}

std::array<double, 3> ValueModel::Prizes(int32_t result) const {
    const std::array<double, 3> f = Shares(result);
    const auto n = static_cast<double>(rules_.N);
    // lambda_d = N F_d is the expected count of other public tickets winning grade d + 1. Example:
    // N = 1,000,000 and F_0 = 2e-6 give lambda_0 = 2.
    return {prize_[0](n * f[0]), prize_[1](n * f[1]), prize_[2](n * f[2])};
}

SingleValue ValueModel::ValueOf(int32_t single) const {
    const clsTotoNo numbers;
    // The index test below reads this list as the single itself, then 26 results one match away
    // (13 × 2), then 312 results two away (78 pairs × 4): 339 in all.
    const std::vector<int32_t> near = numbers.Get123List(single);
    SingleValue v;
    v.Single = single;
    const auto n = static_cast<double>(rules_.N);
    for (std::size_t j = 0; j < near.size(); ++j) {
        const std::size_t d = j == 0 ? 0 : j <= 26 ? 1 : 2;
        double p = 0;
        std::array<double, 3> shares{};
        resultFigures(numbers.GetNoByte(near[j]), p, shares);
        v.G[d + 1] += p;
        // A result the player rules out adds nothing, and its prize is never evaluated.
        if (p > 0) v.EV += p * prize_[d](n * shares[d]);
    }
    return v;
}

bool ValueModel::fillResults(std::vector<double>& p, std::vector<double>& w0,
                             std::vector<double>& w1, std::vector<double>& w2,
                             const ProgressHook& hook) const {
    // Depth first from match 13 (the highest digit) down to match 1, so that each prefix's
    // products are made once and the results come in number order. Per level: the player's
    // product and the coefficients of prod (a_i + b_i t) up to t^2.
    struct Level {
        double p, c0, c1, c2;
    };
    const auto n = static_cast<double>(rules_.N);
    std::array<Level, 14> level{};
    // The empty prefix: a player product of 1 and the polynomial 1.
    level[13] = {1, 1, 0, 0};  // before match 13
    int64_t done = 0;
    bool stopped = false;
    auto descend = [&](auto&& self, std::size_t match, int32_t base) -> void {
        const Level& up = level[match];
        for (std::size_t k = 0; k < 3; ++k) {
            // index adds digit k times 3^(match - 1), so at match 1 it is the full selection
            // number of the result.
            const int32_t index = base + static_cast<int32_t>(k) * Pow3[match - 1];
            const double pk = up.p * player_.P[match][k];
            // Where the player rules the results out, everything stays 0.
            if (pk != 0) {
                const double a = public_.Q[match][k];
                const double b = otherShares(public_.Q[match], k);
                // This is the same update as PublicShares, one match at a time; level[match - 1]
                // holds the figures after matches 13 down to match.
                const Level here{pk, up.c0 * a, up.c1 * a + up.c0 * b, up.c2 * a + up.c1 * b};
                if (match == 1) {
                    const auto i = static_cast<std::size_t>(index);
                    // In ComputeAll, p goes into G1's vector and w0 into EV's; each w_d is P(r)
                    // prize_d(r).
                    p[i] = here.p;
                    w0[i] = here.p * prize_[0](n * here.c0);
                    w1[i] = here.p * prize_[1](n * here.c1);
                    w2[i] = here.p * prize_[2](n * here.c2);
                } else {
                    level[match - 1] = here;
                    self(self, match - 1, index);
                    // Once the hook says stop, every level unwinds without touching further
                    // results.
                    if (stopped) return;
                }
            }
            // The hook is counted at match 12 for each digit, pruned or not. A digit of match 13
            // that the player rules out skips its three steps, though, because descent into match
            // 12 never happens.
            if (match == 12 && hook && !hook(++done, ComputeAllSteps())) {
                stopped = true;
                return;
            }
        }
    };
    descend(descend, 13, 0);
    return !stopped;
}

std::optional<AllSingleValues> ValueModel::ComputeAll(const ProgressHook& hook) const {
    ClearUpperVectorState();
    const auto size = static_cast<std::size_t>(Count);
    AllSingleValues all;
    all.G1.assign(size, 0.0);
    all.EV.assign(size, 0.0);  // w0 first, the sums in place
    std::vector<double> w1(size, 0.0), w2(size, 0.0);
    // fillResults leaves p per result in G1 and w0 in EV. Combine then turns w2, w1 and the w0 in
    // EV into the per-single EV in place, with its steps following fillResults' nine.
    if (!fillResults(all.G1, all.EV, w1, w2, hook)) return std::nullopt;
    if (!HammingSums::Combine(w2, w1, all.EV, hook, ResultSteps, ComputeAllSteps()))
        return std::nullopt;
    // w2 and w1 are spent: their room takes G_2 and G_3.
    all.G2 = std::move(w1);
    all.G3 = std::move(w2);
    // Layers turns the per-result probabilities in G1 into the three per-single G vectors, with
    // its steps following Combine's.
    if (!HammingSums::Layers(all.G1, all.G2, all.G3, hook, ResultSteps + HammingSums::Steps,
                             ComputeAllSteps()))
        return std::nullopt;
    return all;
}

ValueResult<std::vector<SingleValue>> ValueModel::ValuesOf(std::span<const int32_t> singles,
                                                           const ProgressHook& hook) const {
    using Result = ValueResult<std::vector<SingleValue>>;
    // Every number is checked before any work, so a bad one fails with its text instead of
    // throwing later in At.
    for (const int32_t s : singles)
        if (s < 0 || s >= Count) return Result::fail(outOfRange(s));
    std::vector<SingleValue> values;
    values.reserve(singles.size());
    // Up to SingleBySingleLimit, each single is summed from its own 339 results. Past it, one
    // ComputeAll over every result serves the whole list.
    if (singles.size() <= SingleBySingleLimit) {
        ClearUpperVectorState();
        for (std::size_t i = 0; i < singles.size(); ++i) {
            values.push_back(ValueOf(singles[i]));
            // The hook is called every 256 singles with the list's length as its total, so a list
            // shorter than 256 never calls it.
            if ((i + 1) % 256 == 0 && hook &&
                !hook(static_cast<int64_t>(i + 1), static_cast<int64_t>(singles.size())))
                return Result::stopped();
        }
        return Result::ok(std::move(values));
    }
    const std::optional<AllSingleValues> all = ComputeAll(hook);
    if (!all) return Result::stopped();
    for (const int32_t s : singles) values.push_back(all->At(s));
    return Result::ok(std::move(values));
}

ValueResult<std::vector<SingleValue>> ValueModel::Best(int32_t n, const ProgressHook& hook) const {
    using Result = ValueResult<std::vector<SingleValue>>;
    if (n < 1 || n > MaxBest) return Result::fail(BestCountError());
    const std::optional<AllSingleValues> all = ComputeAll(hook);
    if (!all) return Result::stopped();
    const std::vector<Ranked> best =
        topN(static_cast<std::size_t>(n), static_cast<std::size_t>(Count), [&](std::size_t i) {
            // The ranking uses EV rounded to 40 bits, so EVs that differ only by summing rounding
            // tie, and the smaller number wins the tie.
            return Ranked{ValueRankKey(all->EV[i]), static_cast<int32_t>(i)};
        });
    std::vector<SingleValue> values;
    values.reserve(best.size());
    for (const Ranked& r : best) values.push_back(all->At(r.single));
    return Result::ok(std::move(values));
}

ValueResult<std::vector<SingleValue>> ValueModel::BestWithin(int32_t n,
                                                             std::span<const int32_t> singles,
                                                             const ProgressHook& hook) const {
    using Result = ValueResult<std::vector<SingleValue>>;
    if (n < 1 || n > MaxBest) return Result::fail(BestCountError());
    // A single listed twice is one ticket to choose.
    std::vector<int32_t> distinct(singles.begin(), singles.end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    // ValuesOf checks the range and picks the path; a failure or a stop passes through unchanged.
    Result values = ValuesOf(distinct, hook);
    if (!values) return values;
    const std::vector<SingleValue>& v = *values;
    const std::vector<Ranked> best =
        topN(static_cast<std::size_t>(n), v.size(), [&](std::size_t i) {
            return Ranked{ValueRankKey(v[i].EV), v[i].Single};
        });
    std::vector<SingleValue> chosen;
    chosen.reserve(best.size());
    // `distinct` is sorted, so a single's row is found by its number.
    for (const Ranked& r : best)
        chosen.push_back(v[static_cast<std::size_t>(
            std::lower_bound(distinct.begin(), distinct.end(), r.single) - distinct.begin())]);
    return Result::ok(std::move(chosen));
}

ValueSetup MakeValueModel(const ValueRequest& request) {
    ValueSetup setup;
    // The public view is read first. Its warnings are kept in setup even when the player's figures
    // fail afterwards.
    ValueResult<PublicView> pub = ReadPublicView(request.Vote);
    if (!pub) {
        setup.Error = pub.error;
        return setup;
    }
    setup.Warnings = pub->Warnings;
    // By default the player takes the public's shares. Given probabilities win over the data
    // file's figures.
    PlayerProbabilities player = PlayerProbabilities::Public(*pub);
    if (request.Player) {
        player = *request.Player;
    } else if (request.Figures) {
        ValueResult<PlayerProbabilities> own = PlayerProbabilities::FromFigures(*request.Figures);
        if (!own) {
            setup.Error = own.error;
            return setup;
        }
        player = *own;
    }
    const PrizeRules rules = PrizeRules::For(
        pub->Round, pub->N, CarryOverInto(request.PreviousResult, request.FirstCarryOver));
    setup.Model.emplace(std::move(*pub.value), std::move(player), rules);
    return setup;
}

std::string ValueLine(const SingleValue& value) {
    const std::array<uint8_t, 14> digits = clsTotoNo().GetNoByte(value.Single);
    std::string line;
    line.reserve(80);
    for (std::size_t m = 1; m <= 13; ++m) {
        // Each outcome code 0, 1 or 2 is written as one character, match 1 first.
        line += static_cast<char>('0' + digits[m]);
        line += '\t';
    }
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.9g\t%.9g\t%.9g\t%.9g", value.G[1], value.G[2],
                  value.G[3], value.EV);
    line += buffer;
    return line;
}

double ValueRankKey(double ev) {
    int exponent = 0;
    const double fraction = std::frexp(ev, &exponent);
    // frexp gives ev = f·2^e with f in [0.5, 1). f·2^40 is rounded to an integer in the current
    // rounding mode and scaled back by 2^(e - 40), which keeps 40 of the 53 bits. Zero stays zero.
    return std::ldexp(std::nearbyint(std::ldexp(fraction, 40)), exponent - 40);
}

std::string BestCountError() {
    return "件数は1から10,000までの数で指定して下さい。";
}

}  // namespace brenvik
