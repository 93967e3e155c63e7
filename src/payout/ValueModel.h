#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "payout/PlayerProbabilities.h"
#include "payout/PrizeRules.h"
#include "payout/PublicView.h"
#include "payout/ValueTypes.h"

namespace brenvik {

// What one single is worth to the player.
struct SingleValue {
    int32_t Single = 0;         // selection number
    std::array<double, 4> G{};  // by grade 1..3: the player's probability that it wins it
    double EV = 0;              // expected prize of the 100-yen ticket, yen

    bool operator==(const SingleValue&) const = default;
};

// G and EV of every single, indexed by selection number.
struct AllSingleValues {
    std::vector<double> G1, G2, G3, EV;
    SingleValue At(int32_t single) const;
};

// The shares of the public's tickets with exactly 13, 12 and 11 matches right against a
// result, from the share a_i of the tickets right in match i and b_i = 1 - a_i (matches
// 1..13): F_0 = prod a_i, F_1 = sum_i b_i prod_{j != i} a_j, F_2 = sum_{i<j} b_i b_j prod a_l.
std::array<double, 3> PublicShares(const std::array<double, 14>& a,
                                   const std::array<double, 14>& b);

// The value of singles against the public. For a result r: lambda_d = N F_d(r) other
// winners of grade d + 1 are expected, prize_d(r) = E[min(pool / (1 + X), cap)] with
// X ~ Poisson(lambda_d), and the player's probability of r is P(r) = prod p(i, r_i). A single
// s wins grade d + 1 on the results that differ from it in exactly d matches:
// G_{d+1}(s) = sum of P(r) over them, EV(s) = sum over d of P(r) prize_d(r) over them.
class ValueModel {
  public:
    ValueModel(PublicView pub, PlayerProbabilities player, PrizeRules rules);

    const PublicView& Public() const { return public_; }
    const PlayerProbabilities& Player() const { return player_; }
    const PrizeRules& Rules() const { return rules_; }

    // Per result (a selection number).
    double Probability(int32_t result) const;
    std::array<double, 3> Shares(int32_t result) const;
    // prize_d(r) for d = 0, 1, 2.
    std::array<double, 3> Prizes(int32_t result) const;

    // One single from its 339 neighbouring results.
    SingleValue ValueOf(int32_t single) const;
    // Every single at once; nothing when the hook stopped it.
    std::optional<AllSingleValues> ComputeAll(const ProgressHook& hook = {}) const;
    // The singles of a list in its order (the payout window's rows, a file's singles).
    ValueResult<std::vector<SingleValue>> ValuesOf(std::span<const int32_t> singles,
                                                   const ProgressHook& hook = {}) const;

    // The n singles of highest EV among all 3^13, or among a list (each single once),
    // highest first; EVs equal to about twelve digits count as equal and go to the smaller
    // selection number. n from 1 to MaxBest.
    ValueResult<std::vector<SingleValue>> Best(int32_t n, const ProgressHook& hook = {}) const;
    ValueResult<std::vector<SingleValue>> BestWithin(int32_t n, std::span<const int32_t> singles,
                                                     const ProgressHook& hook = {}) const;
    static constexpr int32_t MaxBest = 10000;

    // Lists up to this long are summed single by single; longer ones through ComputeAll.
    static constexpr std::size_t SingleBySingleLimit = 2048;
    // The hook's total for ComputeAll.
    static int64_t ComputeAllSteps();

  private:
    void resultFigures(const std::array<uint8_t, 14>& digits, double& p,
                       std::array<double, 3>& shares) const;
    bool fillResults(std::vector<double>& p, std::vector<double>& w0, std::vector<double>& w1,
                     std::vector<double>& w2, const ProgressHook& hook) const;

    PublicView public_;
    PlayerProbabilities player_;
    PrizeRules rules_;
    std::array<GradePrize, 3> prize_;  // by d = grade - 1
};

// Everything a value command needs, gathered from the prediction and the options.
struct ValueRequest {
    VoteRecord Vote;
    std::optional<PlayerFigures> Figures;  // the data file's block
    // --probs / --odds / the dialog: these replace the figures when given.
    std::optional<PlayerProbabilities> Player;
    std::optional<ResultRecord> PreviousResult;  // CachedPreviousResult(round)
    std::optional<double> FirstCarryOver;        // the player's carry-over into 1等
};

// The model of a request, with the public's warnings to show; fails with the program's text.
struct ValueSetup {
    std::optional<ValueModel> Model;
    std::string Error;
    std::vector<std::string> Warnings;
};
ValueSetup MakeValueModel(const ValueRequest& request);

// The command line's line of a single: the 13 outcome digits, G_1, G_2, G_3 and EV, tab
// separated, the numbers printed with %.9g.
std::string ValueLine(const SingleValue& value);

// EV rounded to 40 significant bits: the order of the best list, in which values that differ
// only by the sums' rounding count as ties. The payout list sorts by it too.
double ValueRankKey(double ev);

// "件数は1から10,000までの数で指定して下さい。" for n outside 1..MaxBest.
std::string BestCountError();

}  // namespace brenvik
