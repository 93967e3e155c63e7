#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/MultiTypes.h"

namespace brenvik::cli {

// The values the commands take on the command line; nothing for anything else.

// 13 groups of three mark digits 0 to 3 (outcomes 1, 0, 2), joined by ",".
std::optional<MultiMarks> parseMulti(const std::string& text);
// A whole number in the 32-bit range, with an optional "-".
std::optional<int32_t> parseNumber(const std::string& text);
// Up to nine digits (a round; 0 included).
std::optional<int32_t> parseRound(const std::string& text);

}  // namespace brenvik::cli
