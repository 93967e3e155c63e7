#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace brenvik {

// The most one 1等 ticket can win, by round: one figure for a round without a carry-over into
// 1等, one for a round with a carry-over above 0. A missing figure means no cap. 2等 and 3等
// have none.
struct PrizeCapRow {
    int32_t FirstRound;
    int32_t LastRound;
    std::optional<int64_t> Cap;           // yen; no carry-over into 1等
    std::optional<int64_t> CapWithCarry;  // yen; a carry-over into 1等 above 0
};

// The rows in round order; kept beside the return rates of clsMoney::Parameters and corrected
// where an official source says otherwise.
std::span<const PrizeCapRow> PrizeCapTable();

// The per-ticket 1等 cap of a round, in yen; none for a round no row covers.
std::optional<double> FirstPrizeCap(int32_t round, double carryOverIntoFirst);

}  // namespace brenvik
