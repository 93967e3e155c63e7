/*
 * Turns a round's vote status into a PublicView: each match's outcome shares, its ticket total and
 * the round's ticket count N. It fails with a message on a missing round, a negative or empty
 * match, or a count past MaxTickets. N comes from the record's total when that rounds above zero,
 * and otherwise from the mean of the thirteen match totals. Any match total farther than
 * MatchTicketTolerance from N adds a warning, not a failure.
 */
#include "payout/PublicView.h"

#include <cmath>

#include "payout/NumberFormat.h"

namespace brenvik {
namespace {

// More tickets than this (a trillion yen) is no real round; it would only make the prize
// sums long.
constexpr double MaxTickets = 1e10;

std::string matchName(std::size_t i) {
    return "第" + std::to_string(i) + "試合";
}

}  // namespace

ValueResult<PublicView> ReadPublicView(const VoteRecord& vote) {
    using Result = ValueResult<PublicView>;
    if (vote.Kaisaikai == 0) return Result::fail("投票状況データがみつかりません。");
    PublicView view;
    view.Round = vote.Kaisaikai;
    double sum = 0;
    for (std::size_t i = 1; i <= 13; ++i) {
        const auto& o = vote.Matches[i].Outcomes;
        double total = 0;
        for (const VoteOutcome& v : o) {
            if (v.Votes < Currency())
                return Result::fail(matchName(i) + "の投票口数が負の数です。");
            total += v.Votes.toDouble();
        }
        if (total <= 0) return Result::fail(matchName(i) + "の投票がありません。");
        if (total > MaxTickets) return Result::fail(matchName(i) + "の投票口数が大きすぎます。");
        view.MatchTickets[i] = total;
        // Each share is divided by the match's own total, which is above zero here, so each row of
        // Q sums to 1 up to rounding.
        for (std::size_t k = 0; k < 3; ++k) view.Q[i][k] = o[k].Votes.toDouble() / total;
        sum += total;
    }
    const Currency total = vote.VoteUnits.Total;
    if (total.toDouble() > MaxTickets) return Result::fail("投票口数 (合計) が大きすぎます。");
    if (total.roundToInteger() > 0) {
        view.N = total.roundToInteger();
    } else {
        // Example: match totals summing to 1,300,013 give N = llround(100,001.0) = 100001.
        view.N = std::llround(sum / 13);
        view.NFromMatches = true;
        if (view.N <= 0) return Result::fail("投票がありません。");
    }
    const auto n = static_cast<double>(view.N);
    for (std::size_t i = 1; i <= 13; ++i) {
        if (std::abs(view.MatchTickets[i] - n) <= MatchTicketTolerance * n) continue;
        view.Warnings.push_back(
            matchName(i) + "の投票口数 " +
            NumberFormat::Thousands(static_cast<int64_t>(std::llround(view.MatchTickets[i]))) +
            " が" + (view.NFromMatches ? "平均 " : "総投票口数 ") +
            NumberFormat::Thousands(view.N) + " と0.5%を超えて違います。");
    }
    return Result::ok(std::move(view));
}

}  // namespace brenvik
