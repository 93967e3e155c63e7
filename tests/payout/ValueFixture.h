/*
 * Helpers for payout tests: they build a vote record from thirteen rows of counts, build a value
 * model or throw its error, split a selection number into per-match digits, and compare doubles
 * within a relative tolerance.
 */
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "official/VoteRecord.h"
#include "payout/ValueModel.h"

namespace brenvik::test {

// Votes per match in the order 1, 0, 2, tickets sold in the total.
inline VoteRecord votesOf(int32_t round, const std::array<std::array<int64_t, 3>, 13>& rows,
                          int64_t total) {
    // Matches are indexed 1..13, while the rows are indexed from 0.
    VoteRecord v;
    v.Kaisaikai = round;
    for (std::size_t m = 1; m <= 13; ++m)
        for (std::size_t c = 0; c < 3; ++c)
            v.Matches[m].Outcomes[ColumnOutcomes[c]].Votes = Currency::fromInteger(rows[m - 1][c]);
    v.VoteUnits.Total = Currency::fromInteger(total);
    return v;
}

inline ValueModel modelOf(const ValueRequest& request) {
    ValueSetup setup = MakeValueModel(request);
    // Throwing the setup's error text puts the reason into the test failure.
    if (!setup.Model) throw std::runtime_error(setup.Error);
    return *setup.Model;
}

// The selection number's digits, matches 1..13.
inline std::array<uint8_t, 14> digitsOf(int32_t number) {
    std::array<uint8_t, 14> d{};
    // Base 3 with match 1 as the lowest digit: 5 gives match 1 = 2, match 2 = 1, and 0 for the
    // rest.
    for (std::size_t m = 1; m <= 13; ++m, number /= 3) d[m] = static_cast<uint8_t>(number % 3);
    return d;
}

inline bool near(double actual, double expected, double relative) {
    // With expected 0, the 1e-300 floor leaves a near-exact match as the only pass.
    return std::abs(actual - expected) <= relative * std::max(std::abs(expected), 1e-300);
}

}  // namespace brenvik::test
