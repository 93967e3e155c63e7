// Arbitrary text into the readers of the player's figures (the --probs and --odds files, the
// pasted odds, a data file's line, a typed carry-over): what they accept is usable as
// probabilities, every match summing to 1.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "payout/PlayerProbabilities.h"
#include "payout/PrizeRules.h"

namespace {

void checkProbabilities(const brenvik::ValueResult<brenvik::PlayerProbabilities>& p) {
    if (!p) __builtin_trap();
    for (std::size_t i = 1; i <= 13; ++i) {
        double sum = 0;
        for (const double x : p->P[i]) {
            if (!(x >= 0 && x <= 1)) __builtin_trap();
            sum += x;
        }
        if (std::abs(sum - 1) > 1e-12) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto figures = brenvik::ParseProbabilityText(text);
    if (figures)
        checkProbabilities(brenvik::PlayerProbabilities::FromFigures(*figures));
    else if (figures.error.empty())
        __builtin_trap();
    const auto odds = brenvik::ParseOddsText(text);
    if (odds)
        checkProbabilities(brenvik::PlayerProbabilities::FromOdds(*odds));
    else if (odds.error.empty())
        __builtin_trap();
    std::array<std::string, 3> row;
    if (brenvik::ParseFigureLine(text, row) == brenvik::FigureFault::None &&
        brenvik::CheckFigureRow(row) != brenvik::FigureFault::None)
        __builtin_trap();
    const auto carry = brenvik::ParseCarryOver(text);
    if (carry && !(*carry >= 0)) __builtin_trap();
    return 0;
}
