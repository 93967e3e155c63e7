#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Currency.h"
#include "official/ResultRecord.h"
#include "official/VoteRecord.h"
#include "payout/ValueTypes.h"

namespace brenvik {

// The model's expected winners of a round's actual result beside the official counts: how far
// the independence of the public's picks holds for the player's own data.
struct CalibrationRow {
    int32_t Round = 0;
    int64_t N = 0;                       // tickets sold, as the value model takes it
    std::array<double, 4> Expected{};    // by grade 1..3: N x F_d(result)
    std::array<Currency, 4> Official{};  // by grade 1..3: the result's 当せん口数

    // Expected / official; none where the official count is 0.
    std::optional<double> Ratio(int32_t grade) const;
};

// One round from its vote status and result. A void match (中止) is right for every
// ticket: a_i = 1. Fails for a missing vote status or result, different rounds, a round
// called off, a match without votes.
ValueResult<CalibrationRow> Calibrate(const VoteRecord& vote, const ResultRecord& result);

struct CalibrationReport {
    std::vector<CalibrationRow> Rows;   // in round order
    std::vector<std::string> Warnings;  // "第N回: " + why a round is left out or doubtful
};

// The rounds whose result is cached (the result store's folder), ascending.
std::vector<int32_t> CachedResultRounds();

// Every round whose result and vote status are both cached, in round order; a round without
// a cached vote status is left out without a word, one that cannot be calibrated with a
// warning. Nothing (cancelled) when the hook stopped it.
ValueResult<CalibrationReport> CalibrateCachedRounds(const ProgressHook& hook = {});

// round, N, then per grade the expected winners (%.9g) and the official count, tab
// separated: the command line's line.
std::string CalibrationLine(const CalibrationRow& row);

}  // namespace brenvik
