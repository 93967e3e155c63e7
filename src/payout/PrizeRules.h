#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "official/ResultRecord.h"
#include "payout/ValueTypes.h"
#include "payout/clsMoney.h"

namespace brenvik {

// The expected prize of one winning ticket of a grade when X other tickets win it too,
// X ~ Poisson(lambda): E[min(pool / (1 + X), cap)].
class GradePrize {
  public:
    GradePrize() = default;  // an empty pool: nothing to win
    GradePrize(double pool, std::optional<double> cap);

    // pool (1 - e^-lambda) / lambda without a cap (pool at lambda 0). With a cap that can
    // bind, m = floor(pool / cap) - 1 is the most other winners that still leave the capped
    // prize, and the value is cap P(X <= m) + pool / lambda P(X >= m + 2): the terms past m
    // are pool / (1 + x) P(X = x) = pool / lambda P(X = x + 1).
    double operator()(double lambda) const;

    double Pool() const { return pool_; }
    std::optional<double> Cap() const { return cap_; }

  private:
    double capped(double lambda) const;

    double pool_ = 0;
    std::optional<double> cap_;
    bool binds_ = false;  // the cap is below the pool
    double m_ = -1;
    double logFactM_ = 0;   // ln m!
    double logFactM1_ = 0;  // ln (m + 1)!
};

// The prize rules of a round: return rate and grade shares (clsMoney's table), each grade's
// pool for the round's tickets with the carry-over into it, and the 1等 cap.
struct PrizeRules {
    int32_t Round = 0;
    int64_t N = 0;                               // tickets sold (100 yen each)
    PrizeParameters Parameters;                  // R, S1..S3
    std::array<double, 4> CarryOver{};           // into the round by grade 1..3, yen
    std::array<double, 4> Pool{};                // N x 100 x R x S_g + carry-over, yen
    std::array<std::optional<double>, 4> Cap{};  // per ticket; 1等 only

    static PrizeRules For(int32_t round, int64_t tickets, const std::array<double, 4>& carryOver);
    GradePrize Prize(int32_t grade) const { return {Pool.at(grade), Cap.at(grade)}; }
};

// The carry-over into a round by grade 1..3: the previous round's 次回への繰越金 when its
// result is known, 1等's replaced by `firstOverride` when the player gave one.
std::array<double, 4> CarryOverInto(const std::optional<ResultRecord>& previous,
                                    std::optional<double> firstOverride);

// The cached result of the round before `round`; none when the cache does not hold it.
std::optional<ResultRecord> CachedPreviousResult(int32_t round);

// The player's carry-over into 1等 as typed ("1,200,000,000" or "1200000000"), yen.
ValueResult<double> ParseCarryOver(std::string_view text);

}  // namespace brenvik
