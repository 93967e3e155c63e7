/*
 * Turns command-line text into the values the commands take. Each parser returns nullopt for any
 * text it does not accept whole. parseMulti writes into the engine's mark array through
 * clsDrawMultiMenu::CellIndex, so the cell layout stays the engine's.
 */
#include "cli/Arguments.h"

#include "engine/clsDrawMultiMenu.h"

namespace brenvik::cli {

std::optional<MultiMarks> parseMulti(const std::string& text) {
    MultiMarks marks{};
    std::size_t pos = 0;
    // The text must be exactly 13 groups of three digits, with a comma between each group: 51
    // characters in all.
    for (int match = 1; match <= 13; ++match) {
        if (match > 1) {
            if (pos >= text.size() || text[pos] != ',') return std::nullopt;
            ++pos;
        }
        if (pos + 3 > text.size()) return std::nullopt;
        for (int column = 0; column < 3; ++column) {
            const char c = text[pos + static_cast<std::size_t>(column)];
            if (c < '0' || c > '3') return std::nullopt;
            // Columns 0, 1, 2 map to outcomes 1, 0, 2. For example, group "120" gives outcome 1
            // mark 1, outcome 0 mark 2 and outcome 2 mark 0.
            const int32_t outcome = column == 0 ? 1 : column == 1 ? 0 : 2;
            marks[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(outcome, match))] =
                static_cast<uint8_t>(c - '0');
        }
        pos += 3;
    }
    // Any text after the 13th group, such as a 14th group, rejects the whole string.
    if (pos != text.size()) return std::nullopt;
    return marks;
}

std::optional<int32_t> parseNumber(const std::string& text) {
    // "-2147483648" is the longest text of the range.
    if (text.empty() || text.size() > 11) return std::nullopt;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        // Eleven characters at most cannot overflow long long; the range check below then rejects
        // values such as "2147483648".
        v = v * 10 + (text[i] - '0');
    }
    if (text[0] == '-') v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<int32_t> parseRound(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int32_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // With nine digits at most, v stays at or below 999,999,999 and fits int32_t. Leading
        // zeros are accepted.
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace brenvik::cli
