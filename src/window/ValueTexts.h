#pragma once
#include <string>

namespace brenvik {

class MoneyListModel;

// The texts every value display shares: the note that the player's view is the public's, and
// the number forms of the value columns and sums.
namespace ValueTexts {

// Said wherever values are shown without the player's figures.
inline constexpr const char* PublicViewNote = "予想確率なし: 投票率で計算 (p = q)";
// The command line's form of the note, on standard error.
inline constexpr const char* PublicViewCliNote =
    "予想確率がないため、投票率を予想確率として計算します (p = q)。";

// A probability (0..1) as a percentage with four significant digits: "12.35", "0.004836",
// "1.594e-05"; "0" for zero.
std::string Percent(double fraction);
// Yen with two decimals and thousands separators: "1,234.56".
std::string Yen(double yen);
// A return in percent with two decimals: "189.08".
std::string ReturnPercent(double percent);

}  // namespace ValueTexts
}  // namespace brenvik
