#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "payout/ValueTypes.h"

namespace brenvik {

// The player's own figures for a round as written: per match the values for outcomes 1, 0, 2
// (percentages or weights; each match is normalised to 1 where they are used). Kept as text
// so that a file writes back exactly what it read.
struct PlayerFigures {
    // [match 1..13][column: outcome 1, 0, 2]; slot 0 unused.
    std::array<std::array<std::string, 3>, 14> Text;

    // "45.5:30:24.5", the value of a match's line in the data file.
    std::string Line(std::size_t match) const;
    bool operator==(const PlayerFigures&) const = default;
};

// Why a row of figures cannot be used.
enum class FigureFault { None, Count, NotANumber, Negative, AllZero, NotPositive };

// The fault as the messages name it: "値が3つではありません", "数ではない値があります",
// "負の数があります", "すべて0です", "0以下のオッズがあります".
std::string FigureFaultText(FigureFault fault);

// A figure: a decimal number ("45.5", "30", "1e-3"), blanks around allowed; none for
// anything else (infinities and NaN included).
std::optional<double> ParseFigure(std::string_view text);

// Checks three figures of a match (weights: each at least 0, not all 0) and gives their
// values in the same order.
FigureFault CheckFigureRow(const std::array<std::string, 3>& texts,
                           std::array<double, 3>* values = nullptr);
// A data file's line value "a:b:c" as three trimmed texts.
FigureFault ParseFigureLine(std::string_view value, std::array<std::string, 3>& texts);

// The --probs file: 13 lines "p1,p0,p2" (percentages or weights). Blank lines are skipped;
// commas, semicolons, tabs and blanks (full-width ones too) all separate.
ValueResult<PlayerFigures> ParseProbabilityText(std::string_view text);

// Decimal odds, [match 1..13][outcome code], from 13 lines of three odds in the order 1 0 2
// (the --odds file and the clipboard paste); separators as above. Each odd is above 0.
ValueResult<OutcomeTable> ParseOddsText(std::string_view text);

// Figures that stand for probabilities [match][outcome code]: percentages with at most
// `decimals` decimals, trailing zeros cut ("45.5", "30").
PlayerFigures FiguresFromProbabilities(const OutcomeTable& p, int decimals = 2);

}  // namespace brenvik
