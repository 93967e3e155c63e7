#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "official/VoteRecord.h"
#include "payout/ValueTypes.h"

namespace brenvik {

// The public's view of a round from its vote status: each match's vote shares and the
// round's tickets sold.
struct PublicView {
    int32_t Round = 0;
    OutcomeTable Q{};                       // q(i, k) = V_k / N_i
    std::array<double, 14> MatchTickets{};  // N_i = V0 + V1 + V2, matches 1..13
    int64_t N = 0;                          // tickets sold
    bool NFromMatches = false;  // no 投票口数 (合計): N is the mean of the N_i, rounded
    // One text per match whose N_i differs from N by more than 0.5 %; the callers show
    // them (window and standard error) and go on.
    std::vector<std::string> Warnings;
};

// N_i may differ from N by this share before a warning.
inline constexpr double MatchTicketTolerance = 0.005;

// Fails with the program's text for a missing vote status (round 0), a match without votes
// or with a negative count, and a count beyond any real round.
ValueResult<PublicView> ReadPublicView(const VoteRecord& vote);

}  // namespace brenvik
