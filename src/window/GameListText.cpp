/*
 * Holds what the match list draws: a 13 by 4 grid of label texts and two sets of 13 bar values,
 * one from the public vote and one from the player's own figures. SetData fills the labels from a
 * schedule, SetVote turns the vote ratios into bars, and SetPlayer turns the figures into bars.
 * The getters take 1-based rows and columns and return an empty text or zero bars out of range.
 * Match m of a record is read from index m, 1..13, and stored at index m - 1.
 */
#include "window/GameListText.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "payout/PlayerProbabilities.h"

namespace brenvik {

namespace {

// Returned by reference for out-of-range labels, so it has to outlive every caller.
const std::string kEmpty;

// A ratio (percent, scaled by 10,000) as hundredths of a percent, half to even. Only a
// broken cache could hold more than 100 percent; keep such a value within int32.
int32_t hundredths(const Currency& ratio) {
    // Example: 45.675 percent is raw 456750, so q = 4567 and r = 50; it is an exact half and q is
    // odd, so the result is 4568. Raw 456650 stays at 4566.
    const int64_t raw = ratio.raw();
    if (raw <= 0) return 0;
    int64_t q = raw / 100;
    const int64_t r = raw % 100;
    if (2 * r > 100 || (2 * r == 100 && q % 2 != 0)) ++q;
    constexpr int64_t cap = std::numeric_limits<int32_t>::max() / 4;
    return static_cast<int32_t>(q < cap ? q : cap);
}

}  // namespace

GameListText::GameListText() {
    // Only the number column is preset; the date and team columns stay empty until SetData.
    for (int32_t row = 1; row <= 13; ++row) labels_[row - 1][1] = std::to_string(row);
}

const std::string& GameListText::List(int32_t column, int32_t row) const {
    if (column < 1 || column > 4 || row < 1 || row > 13) return kEmpty;
    // The grid is stored row-major, with each row holding its four columns.
    return labels_[row - 1][column - 1];
}

bool GameListText::List(int32_t column, int32_t row, const std::string& text) {
    if (column < 1 || column > 4 || row < 1 || row > 13) return false;
    labels_[row - 1][column - 1] = text;
    return true;
}

std::string GameListText::DateText(const DateTime& date) {
    // A zero date gives an empty cell rather than "00/00".
    if (date.isZero()) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d", date.month(), date.day());
    return text;
}

void GameListText::SetData(const ScheduleRecord& record) {
    for (int32_t m = 1; m <= 13; ++m) {
        const ScheduleMatch& match = record.Matches[m];
        auto& row = labels_[m - 1];
        row[0] = DateText(match.MatchDate);
        // The number column is rewritten as well, so every column of all 13 rows is replaced.
        row[1] = std::to_string(m);
        row[2] = " " + match.Home;
        row[3] = " " + match.Away;
    }
}

VoteBarValues GameListText::Vote(int32_t row) const {
    if (row < 1 || row > 13) return {};
    return votes_[row - 1];
}

// Reorders the outcome codes into the bar's home, draw, away order.
VoteBarValues GameListText::BarValues(const VoteMatch& match) {
    // Outcomes are indexed by code: 0 draw, 1 home win, 2 away win.
    return {hundredths(match.Outcomes[1].Ratio), hundredths(match.Outcomes[0].Ratio),
            hundredths(match.Outcomes[2].Ratio)};
}

void GameListText::SetVote(const VoteRecord& record) {
    for (int32_t m = 1; m <= 13; ++m) votes_[m - 1] = BarValues(record.Matches[m]);
}

VoteBarValues GameListText::Player(int32_t row) const {
    if (row < 1 || row > 13) return {};
    return player_[row - 1];
}

void GameListText::SetPlayer(const std::optional<PlayerFigures>& figures) {
    // Resets first, so a missing or unreadable set of figures leaves zero bars and HasPlayer
    // false.
    player_ = {};
    hasPlayer_ = false;
    if (!figures) return;
    const ValueResult<PlayerProbabilities> p = PlayerProbabilities::FromFigures(*figures);
    if (!p) return;
    const auto part = [](double probability) {
        // A probability of 0.4567 gives 4567. std::lround rounds halves away from zero, unlike the
        // half-to-even rounding of the vote bars.
        return static_cast<int32_t>(std::lround(probability * 10000));
    };
    for (std::size_t m = 1; m <= 13; ++m)
        player_[m - 1] = {part(p->P[m][1]), part(p->P[m][0]), part(p->P[m][2])};
    hasPlayer_ = true;
}

}  // namespace brenvik
