/*
 * Formats the calibration rows as table cells: expected winners with one decimal, official counts
 * with separators, and ratios of expected to official with two decimals, "-" where nothing
 * officially won. Column order follows Titles: round, sales, then three columns per grade.
 */
#include "window/CalibrationTable.h"

#include <cmath>
#include <cstdio>

#include "payout/NumberFormat.h"

namespace brenvik {
namespace {

std::string oneDecimal(double v) {
    // Rounded to tenths first, then split: 1234.56 gives 12346 tenths, whole 1234 and rest 6, so
    // "1,234.6".
    const double tenths = std::nearbyint(v * 10);
    const auto whole = static_cast<int64_t>(tenths / 10);
    const auto rest = static_cast<int>(tenths - static_cast<double>(whole) * 10);
    return NumberFormat::Thousands(whole) + "." + std::to_string(rest);
}

std::string ratio(double expected, double official) {
    // With no official winners there is nothing to divide by, so the cell shows "-".
    return official > 0 ? NumberFormat::TwoDecimals(expected / official) : "-";
}

}  // namespace

const CalibrationTable::Row& CalibrationTable::Titles() {
    static const Row titles = {"開催回",  "販売口数", "1等予測", "1等実際", "1等比", "2等予測",
                               "2等実際", "2等比",    "3等予測", "3等実際", "3等比"};
    return titles;
}

CalibrationTable::Row CalibrationTable::Texts(const CalibrationRow& row) {
    Row texts;
    texts[0] = std::to_string(row.Round);
    texts[1] = NumberFormat::Thousands(row.N);
    for (std::size_t g = 1; g <= 3; ++g) {
        // Each grade takes three columns after the first two: grade 1 starts at 2, grade 2 at 5,
        // grade 3 at 8.
        const std::size_t c = 2 + 3 * (g - 1);
        texts[c] = oneDecimal(row.Expected[g]);
        texts[c + 1] = NumberFormat::Thousands(row.Official[g]);
        texts[c + 2] = ratio(row.Expected[g], row.Official[g].toDouble());
    }
    return texts;
}

std::array<std::string, 4> CalibrationTable::TotalRatios(const std::vector<CalibrationRow>& rows) {
    // Index 0 stays empty so that the index is the grade.
    std::array<std::string, 4> ratios{};
    for (std::size_t g = 1; g <= 3; ++g) {
        double expected = 0, official = 0;
        for (const CalibrationRow& r : rows) {
            expected += r.Expected[g];
            official += r.Official[g].toDouble();
        }
        // The ratio of the sums, not the mean of the per-round ratios; with no rows every grade
        // shows "-".
        ratios[g] = ratio(expected, official);
    }
    return ratios;
}

std::string CalibrationTable::Explanation() {
    return "投票状況とくじ結果がそろっている開催回について、実際の結果に対してモデルが見込んだ"
           "当せん口数（各試合の投票率どおりに独立に買われたとした場合）と、公式の当せん口数です。"
           "\r\n"
           "比 = 予測 / 実際。1 "
           "を超えるほど、モデルは当せん口数を多めに（配当を低めに）見積もっています。";
}

}  // namespace brenvik
