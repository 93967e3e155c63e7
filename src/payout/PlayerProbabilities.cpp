/*
 * Turns the player's figures, decimal odds or the public's shares into per-match probabilities
 * that sum to 1. Each failure names the match.
 */
#include "payout/PlayerProbabilities.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace brenvik {
namespace {

std::string matchFault(std::size_t match, FigureFault fault) {
    return "予想確率の第" + std::to_string(match) + "試合: " + FigureFaultText(fault) + "。";
}

}  // namespace

PlayerProbabilities PlayerProbabilities::Public(const PublicView& view) {
    PlayerProbabilities p;
    p.P = view.Q;
    p.FromPublic = true;
    return p;
}

ValueResult<PlayerProbabilities> PlayerProbabilities::FromFigures(const PlayerFigures& figures) {
    PlayerProbabilities p;
    for (std::size_t i = 1; i <= 13; ++i) {
        std::array<double, 3> v{};
        // CheckFigureRow ensures the values are non-negative and not all zero, so top is above 0
        // and the divisions are defined.
        const FigureFault fault = CheckFigureRow(figures.Text[i], &v);
        if (fault != FigureFault::None)
            return ValueResult<PlayerProbabilities>::fail(matchFault(i, fault));
        // Scaled by the largest first: weights near the top of the double range add up.
        const double top = std::max({v[0], v[1], v[2]});
        const double sum = v[0] / top + v[1] / top + v[2] / top;
        // For example, 45.5, 30 and 24.5 give 0.455, 0.30 and 0.245. ColumnOutcomes moves the
        // column order 1 0 2 to outcome codes.
        for (std::size_t c = 0; c < 3; ++c) p.P[i][ColumnOutcomes[c]] = v[c] / top / sum;
    }
    return ValueResult<PlayerProbabilities>::ok(p);
}

ValueResult<PlayerProbabilities> PlayerProbabilities::FromOdds(const OutcomeTable& odds) {
    PlayerProbabilities p;
    for (std::size_t i = 1; i <= 13; ++i) {
        for (std::size_t k = 0; k < 3; ++k) {
            const double o = odds[i][k];
            // The negated test also catches NaN.
            if (!(o > 0) || !std::isfinite(o))
                return ValueResult<PlayerProbabilities>::fail(
                    matchFault(i, FigureFault::NotPositive));
        }
        // 1 / o scaled by the smallest odd, which keeps tiny odds finite.
        const double low = std::min({odds[i][0], odds[i][1], odds[i][2]});
        double sum = 0;
        for (std::size_t k = 0; k < 3; ++k) sum += low / odds[i][k];
        // For example, odds 2, 3 and 6 give terms 1, 0.667 and 0.333 with sum 2, so 0.5, 0.333 and
        // 0.167. The odds are already indexed by outcome code.
        for (std::size_t k = 0; k < 3; ++k) p.P[i][k] = low / odds[i][k] / sum;
    }
    return ValueResult<PlayerProbabilities>::ok(p);
}

}  // namespace brenvik
