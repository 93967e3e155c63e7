/*
 * Keeps the 予想確率 dialog's rows for matches 1 to 13 (index 0 is unused), the public's shares from
 * the vote status, and the carry-over text. Every change to a row's player texts goes through
 * refreshRatios, which recomputes that row's ratios from the typed figures and the public's
 * shares. Accept checks the texts only on OK and returns the trimmed figures, the parsed
 * carry-over or the first error.
 */
#include "window/ProbabilityDialogState.h"

#include <cmath>
#include <cstdio>

#include "official/FullWidth.h"
#include "payout/NumberFormat.h"
#include "payout/PlayerProbabilities.h"
#include "payout/PrizeRules.h"

namespace brenvik {
namespace {

// A figure as it will be read: full-width digits (an input method's) as plain ones, no
// blanks around.
std::string trimmed(const std::string& typed) {
    const std::string s = fullwidth::toHalfWidth(typed);
    // Only spaces and tabs are trimmed; a text made of nothing else becomes empty.
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string twoDecimals(double v) {
    char buffer[32];
    // Rounds to two places, so a share of 0.45678 shown as 45.678 percent reads "45.68".
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

bool rowEmpty(const ProbabilityRow& row) {
    for (const std::string& t : row.player)
        if (!trimmed(t).empty()) return false;
    return true;
}

}  // namespace

ProbabilityDialogState::ProbabilityDialogState(const VoteRecord& vote,
                                               const ScheduleRecord& schedule,
                                               const std::optional<PlayerFigures>& figures,
                                               const std::optional<ResultRecord>& previous,
                                               std::optional<double> firstCarry) {
    ValueResult<PublicView> view = ReadPublicView(vote);
    // Without shares, the reason becomes the only note and public_ stays empty, so the shares show
    // "-" and no ratios are computed.
    if (view) {
        notes_ = view->Warnings;
        public_ = std::move(*view);
    } else {
        notes_.push_back(view.error);
    }
    for (std::size_t m = 1; m <= 13; ++m) {
        ProbabilityRow& row = rows_[m];
        row.number = std::to_string(m);
        // The vote status names the sides as the page writes them; the schedule's short names
        // stand in without one.
        const bool fromVote = !vote.Matches[m].Home.empty() || !vote.Matches[m].Away.empty();
        const std::string& home = fromVote ? vote.Matches[m].Home : schedule.Matches[m].Home;
        const std::string& away = fromVote ? vote.Matches[m].Away : schedule.Matches[m].Away;
        // When both names are empty, the teams text is empty rather than " vs ".
        row.teams = home.empty() && away.empty() ? std::string() : home + " vs " + away;
        for (std::size_t c = 0; c < 3; ++c)
            row.publicPercent[c] =
                public_ ? twoDecimals(public_->Q[m][ColumnOutcomes[c]] * 100) : "-";
        if (figures) row.player = figures->Text[m];
        refreshRatios(static_cast<int>(m));
    }
    if (firstCarry)
        carryText_ = NumberFormat::Thousands(static_cast<int64_t>(std::llround(*firstCarry)));
    carryNote_ = previous ? "空欄のときは第" + std::to_string(previous->Kaisaikai) +
                                "回の結果の繰越金 " +
                                NumberFormat::Thousands(previous->CarryOver[1]) + "円"
                          : "空欄のときは 0円（前回の結果がありません）";
}

void ProbabilityDialogState::refreshRatios(int match) {
    ProbabilityRow& row = rows_.at(static_cast<std::size_t>(match));
    // Cleared first so that a row which becomes unusable shows no ratio left over from earlier
    // text.
    row.ratio = {};
    row.above = {};
    std::array<double, 3> v{};
    std::array<std::string, 3> texts;
    for (std::size_t c = 0; c < 3; ++c) texts[c] = trimmed(row.player[c]);
    if (!public_ || CheckFigureRow(texts, &v) != FigureFault::None) return;
    // Figures are divided by their sum, so they need not add up to 100. For example, 50, 30 and 20
    // give p of 0.5, 0.3 and 0.2, and against a q of 0.4 the first ratio reads "1.25".
    const double sum = v[0] + v[1] + v[2];
    for (std::size_t c = 0; c < 3; ++c) {
        const double p = v[c] / sum;
        const double q = public_->Q[static_cast<std::size_t>(match)][ColumnOutcomes[c]];
        if (q > 0) {
            row.ratio[c] = twoDecimals(p / q);
            // Coloured as shown: the public's shares copied at two decimals give ratios a
            // hair above 1 that read "1.00".
            row.above[c] = std::nearbyint(p / q * 100) > 100;
        } else if (p > 0) {
            // Nobody backed it: any belief in it beats the public.
            row.ratio[c] = "∞";
            row.above[c] = true;
        }
    }
}

void ProbabilityDialogState::SetText(int match, int column, const std::string& text) {
    // Out-of-range cells are ignored, and only the edited row is recomputed.
    if (match < 1 || match > 13 || column < 0 || column > 2) return;
    rows_[static_cast<std::size_t>(match)].player[static_cast<std::size_t>(column)] = text;
    refreshRatios(match);
}

void ProbabilityDialogState::setFigures(const PlayerFigures& figures) {
    for (int m = 1; m <= 13; ++m) {
        rows_[static_cast<std::size_t>(m)].player = figures.Text[static_cast<std::size_t>(m)];
        refreshRatios(m);
    }
}

void ProbabilityDialogState::CopyPublic() {
    if (public_) setFigures(FiguresFromProbabilities(public_->Q));
}

std::string ProbabilityDialogState::PasteOdds(const std::string& clipboardText) {
    const ValueResult<OutcomeTable> odds = ParseOddsText(clipboardText);
    // A parse failure is carried into p so that one check covers both steps. setFigures runs only
    // after both steps succeed.
    const ValueResult<PlayerProbabilities> p =
        odds ? PlayerProbabilities::FromOdds(*odds)
             : ValueResult<PlayerProbabilities>::fail(odds.error);
    if (!p)
        return "クリップボードのオッズを読めません。\r\n"
               "13試合分、1行に3つのオッズ（1 0 2 の順）を貼り付けて下さい。\r\n" +
               p.error;
    setFigures(FiguresFromProbabilities(p->P));
    return {};
}

ProbabilityDialogState::Accepted ProbabilityDialogState::Accept() const {
    std::optional<double> carry;
    // The carry-over is checked before the rows, so its error is reported even when a match is
    // also wrong.
    if (const std::string text = trimmed(carryText_); !text.empty()) {
        const ValueResult<double> parsed = ParseCarryOver(text);
        if (!parsed) return {std::nullopt, std::nullopt, parsed.error};
        carry = *parsed;
    }
    bool allEmpty = true;
    for (std::size_t m = 1; m <= 13; ++m) allEmpty = allEmpty && rowEmpty(rows_[m]);
    // Every field being empty is not an error: no figures come back, but a typed carry-over still
    // does.
    if (allEmpty) return {std::nullopt, carry, {}};
    PlayerFigures figures;
    for (std::size_t m = 1; m <= 13; ++m) {
        const ProbabilityRow& row = rows_[m];
        const std::string where = "第" + std::to_string(m) + "試合の予想確率: ";
        // Once any field is filled, every match needs figures, and the first empty or faulty row
        // ends the check.
        if (rowEmpty(row)) return {std::nullopt, std::nullopt, where + "入力されていません。"};
        std::array<std::string, 3> texts;
        for (std::size_t c = 0; c < 3; ++c) texts[c] = trimmed(row.player[c]);
        const FigureFault fault = CheckFigureRow(texts);
        if (fault != FigureFault::None)
            return {std::nullopt, std::nullopt, where + FigureFaultText(fault) + "。"};
        // The stored texts are the trimmed half-width ones, not the texts as typed.
        figures.Text[m] = texts;
    }
    return {figures, carry, {}};
}

}  // namespace brenvik
