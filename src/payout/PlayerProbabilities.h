#pragma once
#include "payout/PlayerFigures.h"
#include "payout/PublicView.h"
#include "payout/ValueTypes.h"

namespace brenvik {

// The player's probability of each outcome of each match, normalised per match to 1.
struct PlayerProbabilities {
    OutcomeTable P{};
    // The player gave no figures and the public's shares stand in: every display says so.
    bool FromPublic = false;

    // p = q.
    static PlayerProbabilities Public(const PublicView& view);
    // Percentages or weights, each match divided by its sum.
    static ValueResult<PlayerProbabilities> FromFigures(const PlayerFigures& figures);
    // Decimal odds [match][outcome code]: p = (1 / o_k) / sum of 1 / o, which takes out the
    // bookmaker's margin.
    static ValueResult<PlayerProbabilities> FromOdds(const OutcomeTable& odds);
};

}  // namespace brenvik
