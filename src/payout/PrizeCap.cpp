#include "payout/PrizeCap.h"

#include <array>
#include <limits>

namespace brenvik {
namespace {

constexpr int32_t NoEnd = std::numeric_limits<int32_t>::max();

// Publicly stated figures: 100 million yen a ticket; with a carry-over 200 million before
// round 750 and 500 million from round 750.
constexpr std::array<PrizeCapRow, 2> Rows{{
    {1, 749, 100'000'000, 200'000'000},
    {750, NoEnd, 100'000'000, 500'000'000},
}};

}  // namespace

std::span<const PrizeCapRow> PrizeCapTable() {
    return Rows;
}

std::optional<double> FirstPrizeCap(int32_t round, double carryOverIntoFirst) {
    for (const PrizeCapRow& row : Rows) {
        if (round < row.FirstRound || round > row.LastRound) continue;
        const std::optional<int64_t>& cap = carryOverIntoFirst > 0 ? row.CapWithCarry : row.Cap;
        if (!cap) return std::nullopt;
        return static_cast<double>(*cap);
    }
    return std::nullopt;
}

}  // namespace brenvik
