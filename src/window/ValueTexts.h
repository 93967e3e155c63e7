#pragma once

namespace brenvik::ValueTexts {

// Said wherever values are shown without the player's figures.
inline constexpr const char* PublicViewNote = "予想確率なし: 投票率で計算 (p = q)";
// The command line's form of the note, on standard error.
inline constexpr const char* PublicViewCliNote =
    "予想確率がないため、投票率を予想確率として計算します (p = q)。";

}  // namespace brenvik::ValueTexts
