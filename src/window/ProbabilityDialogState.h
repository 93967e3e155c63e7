#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "official/ResultRecord.h"
#include "official/ScheduleRecord.h"
#include "official/VoteRecord.h"
#include "payout/PlayerFigures.h"
#include "payout/PublicView.h"

namespace brenvik {

// One match of the 予想確率 dialog; the three-column arrays are in the order 1, 0, 2.
struct ProbabilityRow {
    std::string number;                        // "1" to "13"
    std::string teams;                         // "札幌 vs 仙台"
    std::array<std::string, 3> publicPercent;  // "45.67"; "-" without a vote status
    std::array<std::string, 3> player;         // the player's texts as typed
    std::array<std::string, 3> ratio;          // p / q as "1.23"; empty while it cannot be
    std::array<bool, 3> above{};               // p / q above 1: drawn in colour
};

// What the 予想確率 dialog shows and decides: the public's shares of the current vote status,
// the player's figures as they are typed, and per outcome the ratio p / q of the player's
// probability to the public's share. The dialog only draws it.
class ProbabilityDialogState {
  public:
    static constexpr const char* Title = " 予想確率";

    // `previous`: the previous round's cached result, whose carry-over into 1等 the pool gets
    // unless the player's own figure (`firstCarry`) replaces it.
    ProbabilityDialogState(const VoteRecord& vote, const ScheduleRecord& schedule,
                           const std::optional<PlayerFigures>& figures,
                           const std::optional<ResultRecord>& previous = std::nullopt,
                           std::optional<double> firstCarry = std::nullopt);

    const ProbabilityRow& Row(int match) const { return rows_.at(static_cast<std::size_t>(match)); }
    // The vote status gives the public's shares (投票率をコピー needs them).
    bool HasPublic() const { return public_.has_value(); }
    // The vote counts' warnings (a match's tickets off the round's by more than 0.5 %), and
    // why there are no shares when there are none.
    const std::vector<std::string>& Notes() const { return notes_; }

    // A text typed into the player's field of match 1..13, column 0..2 (outcome 1, 0, 2).
    void SetText(int match, int column, const std::string& text);
    // 投票率をコピー: the player's fields from the public's shares.
    void CopyPublic();
    // オッズを貼り付け: 13 lines of three decimal odds (1 0 2) become the probabilities they
    // stand for; an empty text when done, else the message (the fields stay as they were).
    std::string PasteOdds(const std::string& clipboardText);

    // The carry-over into 1等 as typed (empty: the cached one stands), and what stands when
    // the field is left empty.
    const std::string& CarryText() const { return carryText_; }
    void SetCarryText(const std::string& text) { carryText_ = text; }
    const std::string& CarryNote() const { return carryNote_; }

    // OK: the figures to store, or none when every field is empty (the public's view again);
    // `error` names the first match that cannot be used (nothing is stored then).
    struct Accepted {
        std::optional<PlayerFigures> figures;
        std::optional<double> firstCarry;  // none: the cached carry-over
        std::string error;
    };
    Accepted Accept() const;

  private:
    void refreshRatios(int match);
    void setFigures(const PlayerFigures& figures);

    std::optional<PublicView> public_;
    std::vector<std::string> notes_;
    std::array<ProbabilityRow, 14> rows_{};
    std::string carryText_;
    std::string carryNote_;
};

}  // namespace brenvik
