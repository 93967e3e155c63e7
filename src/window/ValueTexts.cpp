/*
 * Formats numbers for display. Percentages get four significant digits, yen amounts get thousands
 * grouping and two decimals, and return percentages get two decimals. Non-finite yen and return
 * values show "-".
 */
#include "window/ValueTexts.h"

#include <cmath>
#include <cstdio>

#include "payout/NumberFormat.h"

namespace brenvik::ValueTexts {

std::string Percent(double fraction) {
    // Written as a negation so that NaN, zero and negative values all give "0".
    if (!(fraction > 0)) return "0";
    char buffer[32];
    // For example, 0.123456 becomes "12.35".
    std::snprintf(buffer, sizeof buffer, "%.4g", fraction * 100);
    return buffer;
}

std::string Yen(double yen) {
    if (!std::isfinite(yen)) return "-";
    if (std::abs(yen) >= 1e15) {  // beyond any pool; no cents to show
        char wide[64];
        std::snprintf(wide, sizeof wide, "%.0f", yen);
        return wide;
    }
    // Both whole and rest come from one rounded magnitude, so 1234.5 becomes 123450 cents, whole
    // 1234 and rest 50, giving Thousands(1234) + ".50".
    const double cents = std::nearbyint(std::abs(yen) * 100);
    const auto whole = static_cast<int64_t>(cents / 100);
    const auto rest = static_cast<int>(cents - static_cast<double>(whole) * 100);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, ".%02d", rest);
    // The minus sign appears only when the rounded amount is non-zero, so -0.004 shows as "0.00".
    return std::string(yen < 0 && cents > 0 ? "-" : "") + NumberFormat::Thousands(whole) + buffer;
}

std::string ReturnPercent(double percent) {
    if (!std::isfinite(percent)) return "-";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", percent);
    return buffer;
}

}  // namespace brenvik::ValueTexts
