/*
 * Turns a round's result and the per-grade counts of singles into the label texts of the winnings
 * window. Compute formats the prizes of grades 1 to 3 and the summed carry-over, multiplies each
 * prize by its count, and sets the total won against the cost of every single. FromCache loads the
 * round into a clsResult store and passes the record, or nullptr when the lookup fails, in which
 * case every prize label stays "0".
 */
#include "window/ResultWinnings.h"

#include "official/clsResult.h"
#include "payout/NumberFormat.h"

namespace brenvik {

ResultWinnings ResultWinnings::Compute(const ResultRecord* result,
                                       const std::array<int32_t, 5>& counts) {
    ResultWinnings w;
    if (result) {
        for (std::size_t g = 1; g <= 3; ++g)
            w.lblMoney[g] = NumberFormat::Thousands(result->Prize[g]);
        w.lblNextMoney = NumberFormat::Thousands(result->CarryOver[1] + result->CarryOver[2] +
                                                 result->CarryOver[3]);
    }
    int64_t singles = 0;
    for (const int32_t c : counts) singles += c;
    // Every single costs 100, whatever its grade, so counts {1, 0, 2, 5, 92} give 100 singles and
    // a cost of 10000.
    w.Cost = 100 * singles;
    int64_t total = 0;
    for (std::size_t g = 1; g <= 3; ++g) {
        // Labels are 1-based and counts 0-based, so grade g reads counts[g - 1].
        w.lblCount[g] = std::to_string(counts[g - 1]);
        // The product of the two labels as they read, as the window computes it.
        int64_t prize = 0;
        int64_t count = 0;
        // The prize is parsed back from its label rather than taken from the record, so the
        // product is the one the two shown figures imply.
        NumberFormat::ParseThousands(w.lblMoney[g], prize);
        NumberFormat::ParseThousands(w.lblCount[g], count);
        const int64_t money = prize * count;
        w.lblGetMoney[g] = NumberFormat::Thousands(money);
        total += money;
    }
    const int64_t balance = total - w.Cost;
    w.lblGetMoneyTotal[0] = NumberFormat::Thousands(total);
    w.lblGetMoneyTotal[1] = NumberFormat::Thousands(balance);
    w.BalanceNegative = balance < 0;
    return w;
}

ResultWinnings ResultWinnings::FromCache(int32_t round, const std::array<int32_t, 5>& counts) {
    clsResult store;
    store.Initialize(nullptr);
    if (store.GetResult(round, "", 1, true)) {
        // The record is copied to a local so the pointer handed to Compute stays valid for the
        // whole call.
        const ResultRecord record = store.Result();
        return Compute(&record, counts);
    }
    return Compute(nullptr, counts);
}

}  // namespace brenvik
