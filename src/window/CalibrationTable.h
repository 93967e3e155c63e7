#pragma once
#include <array>
#include <string>
#include <vector>

#include "payout/Calibration.h"

namespace brenvik {

// The calibration report of the winnings window as texts: per cached round the model's
// expected winners of each grade for the actual result beside the official counts and their
// ratio.
class CalibrationTable {
  public:
    static constexpr std::size_t ColumnCount = 11;
    using Row = std::array<std::string, ColumnCount>;

    static constexpr const char* Title = " 予測の検証";
    // 開催回, 販売口数, then per grade 予測, 実際, 比.
    static const Row& Titles();
    // Expected winners with one decimal, official counts as whole numbers with separators,
    // the ratio expected / official with two decimals ("-" where none won).
    static Row Texts(const CalibrationRow& row);
    // The ratio of the sums over the rounds, per grade 1..3 ("-" without official winners).
    static std::array<std::string, 4> TotalRatios(const std::vector<CalibrationRow>& rows);
    // What the report says above its table.
    static std::string Explanation();
};

}  // namespace brenvik
