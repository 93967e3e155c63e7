#pragma once
#include <cstdint>
#include <string>

#include "app/Currency.h"

namespace brenvik::NumberFormat {

// "#,##0": digits with "," every three places, a leading "-" for negatives.
std::string Thousands(int64_t value);
// The same for a currency value, rounded to the whole number as the classic format does
// (half away from zero).
std::string Thousands(Currency value);
// Reads such a text back ("1,234" -> 1234); false for anything else.
bool ParseThousands(const std::string& text, int64_t& value);

// A probability (0..1) as a percentage with four significant digits: "12.35", "0.004836",
// "1.594e-05"; "0" for zero.
std::string SignificantPercent(double fraction);
// Yen with two decimals and thousands separators: "1,234.56".
std::string Yen(double yen);
// A number with two decimals: "189.08"; "-" for no number.
std::string TwoDecimals(double value);

// The digits of a non-negative number in full-width form (０ to ９).
std::string FullWidthDigits(int64_t value);

}  // namespace brenvik::NumberFormat
