#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "official/ScheduleRecord.h"
#include "official/VoteRecord.h"
#include "payout/PlayerFigures.h"

namespace brenvik {

// The three values of one vote bar, home win, draw and away win, in hundredths of a percent.
struct VoteBarValues {
    int32_t home = 0;
    int32_t draw = 0;
    int32_t away = 0;
    bool operator==(const VoteBarValues&) const = default;
};

// What the match list shows: 13 rows of date, match number, home and away texts, and the
// values of the 13 vote bars.
class GameListText {
  public:
    GameListText();

    // Column 1..4 (date, number, home, away), row 1..13; empty out of range.
    const std::string& List(int32_t column, int32_t row) const;
    // Sets one label; false (nothing changed) for a column or row out of range.
    bool List(int32_t column, int32_t row, const std::string& text);

    // The round's matches: "mm/dd" (empty without a date), the match number, and the two
    // sides each after one blank.
    void SetData(const ScheduleRecord& record);

    // Bar `row` 1..13; zeros out of range.
    VoteBarValues Vote(int32_t row) const;
    // Each ratio (a percentage) times 100, rounded half to even: 45.67 gives 4567. Ratios
    // below zero count as zero.
    void SetVote(const VoteRecord& record);

    // The player's probabilities of match `row` as bar values (hundredths of a percent);
    // zeros without figures.
    VoteBarValues Player(int32_t row) const;
    // The prediction has figures of its own; without them the view is the public's (p = q).
    bool HasPlayer() const { return hasPlayer_; }
    // Each match's figures divided by their sum; figures that cannot be read count as none.
    void SetPlayer(const std::optional<PlayerFigures>& figures);

    static VoteBarValues BarValues(const VoteMatch& match);
    static std::string DateText(const DateTime& date);

  private:
    std::array<std::array<std::string, 4>, 13> labels_;
    std::array<VoteBarValues, 13> votes_{};
    std::array<VoteBarValues, 13> player_{};
    bool hasPlayer_ = false;
};

}  // namespace brenvik
