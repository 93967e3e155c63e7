/*
 * Turns integers, currency values and doubles into display texts (thousands groups, full-width
 * digits, percentages, yen, two decimals) and reads a grouped integer back. The yen and currency
 * forms reuse the integer grouping.
 */
#include "payout/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace brenvik::NumberFormat {

std::string Thousands(int64_t value) {
    // Work on the unsigned magnitude so that the smallest value has one too.
    const bool negative = value < 0;
    // Negation is done in unsigned arithmetic, so the smallest int64 gets a magnitude of 2^63,
    // which a signed negation could not hold.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits;
    int inGroup = 0;
    // Digits are collected from the lowest up and the result is reversed: 1234567 builds
    // "765,432,1" and returns "1,234,567". The do-while gives 0 its single digit.
    do {
        if (inGroup == 3) {
            digits += ',';
            inGroup = 0;
        }
        digits += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++inGroup;
    } while (magnitude != 0);
    if (negative) digits += '-';
    return {digits.rbegin(), digits.rend()};
}

std::string Thousands(Currency value) {
    const int64_t raw = value.raw();
    int64_t whole = raw / Currency::Scale;
    // % truncates toward zero, so the fraction carries the sign of raw, and the two tests round
    // half away from zero on either side.
    const int64_t fraction = raw % Currency::Scale;
    if (fraction >= Currency::Scale / 2) ++whole;
    if (fraction <= -Currency::Scale / 2) --whole;
    return Thousands(whole);
}

bool ParseThousands(const std::string& text, int64_t& value) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) i = 1;
    // An empty text and a lone "-" are rejected. Commas are skipped wherever they stand.
    if (i == text.size()) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') continue;
        if (c < '0' || c > '9') return false;
        if (__builtin_mul_overflow(v, 10, &v) || __builtin_add_overflow(v, c - '0', &v))
            return false;
    }
    value = negative ? -v : v;
    return true;
}

std::string FullWidthDigits(int64_t value) {
    std::string out;
    for (const char c : std::to_string(value)) {
        if (c >= '0' && c <= '9') {
            // U+FF10 + digit: EF BC 90..99 in UTF-8.
            out += "\xEF\xBC";
            out += static_cast<char>(0x90 + (c - '0'));
        } else {
            out += c;
        }
    }
    return out;
}

std::string SignificantPercent(double fraction) {
    // The negated test sends zero, negatives and NaN to "0". 0.1234567 prints "12.35".
    if (!(fraction > 0)) return "0";
    char buffer[32];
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
    // The value is rounded to whole cents before the split: 1234.567 gives 123457 cents, whole
    // 1234 and rest 57, so "1,234.57".
    const double cents = std::nearbyint(std::abs(yen) * 100);
    const auto whole = static_cast<int64_t>(cents / 100);
    const auto rest = static_cast<int>(cents - static_cast<double>(whole) * 100);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, ".%02d", rest);
    // The sign is kept only when some cent remains, so -0.001 shows "0.00" rather than "-0.00".
    return std::string(yen < 0 && cents > 0 ? "-" : "") + Thousands(whole) + buffer;
}

std::string TwoDecimals(double value) {
    if (!std::isfinite(value)) return "-";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

}  // namespace brenvik::NumberFormat
