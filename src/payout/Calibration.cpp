/*
 * Compares the value model's expected number of winners per grade with the official counts, for
 * rounds whose vote status and result are both cached. Calibrate takes, for each match, the share
 * of the public that picked the actual outcome (a) and the share that picked another (b), both
 * from ReadPublicView. It passes these to PublicShares and scales the three grade shares by the
 * tickets sold. CachedResultRounds finds rounds by listing the result cache folder.
 * CalibrateCachedRounds loads and calibrates each round and collects warnings, and CalibrationLine
 * formats one row as text.
 */
#include "payout/Calibration.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "official/clsXmlResult.h"
#include "official/clsXmlVote.h"
#include "payout/PublicView.h"
#include "payout/ValueModel.h"

namespace brenvik {

std::optional<double> CalibrationRow::Ratio(int32_t grade) const {
    // The grade is the array index itself, so only 1..3 are meaningful (at throws above 3). A
    // non-positive official count gives no ratio instead of a division. Expected 12.5 against
    // official 10 gives 1.25.
    const double official = Official.at(static_cast<std::size_t>(grade)).toDouble();
    if (official <= 0) return std::nullopt;
    return Expected.at(static_cast<std::size_t>(grade)) / official;
}

ValueResult<CalibrationRow> Calibrate(const VoteRecord& vote, const ResultRecord& result) {
    using Result = ValueResult<CalibrationRow>;
    // A result whose round is 0 counts as not loaded.
    if (result.Kaisaikai == 0) return Result::fail("くじ結果データがみつかりません。");
    // Only a vote round that is set and differs from the result's fails here.
    if (vote.Kaisaikai != 0 && vote.Kaisaikai != result.Kaisaikai)
        return Result::fail("投票状況とくじ結果の開催回が違います。");
    if (result.CalledOff) return Result::fail("全試合中止の回です。");
    const ValueResult<PublicView> pub = ReadPublicView(vote);
    if (!pub) return Result::fail(pub.error);
    std::array<double, 14> a{}, b{};
    for (std::size_t i = 1; i <= 13; ++i) {
        const uint8_t k = result.Matches[i].LotResult;
        // LotResult 3 is a void match, where every ticket is right: a = 1 and b = 0. Results 0..2
        // index the public's shares Q, and b adds the two other outcomes; for k = 1 that is
        // Q[i][2] + Q[i][0]. Any other value fails the round.
        if (k == 3) {
            a[i] = 1;
            b[i] = 0;
        } else if (k <= 2) {
            a[i] = pub->Q[i][k];
            b[i] = pub->Q[i][(k + 1) % 3] + pub->Q[i][(k + 2) % 3];
        } else {
            return Result::fail("第" + std::to_string(i) + "試合のくじ結果が正しくありません。");
        }
    }
    const std::array<double, 3> f = PublicShares(a, b);
    CalibrationRow row;
    row.Round = result.Kaisaikai;
    row.N = pub->N;
    for (std::size_t g = 1; g <= 3; ++g) {
        // f is indexed from 0 while the row's arrays use grades 1..3, so index 0 stays zero.
        row.Expected[g] = static_cast<double>(pub->N) * f[g - 1];
        row.Official[g] = result.Winners[g];
    }
    return Result::ok(row);
}

std::vector<int32_t> CachedResultRounds() {
    namespace fs = std::filesystem;
    std::vector<int32_t> rounds;
    // The cache's folder as the result store names its files.
    const fs::path folder = fs::path(clsXmlResult().GetFileName(1, "")).parent_path();
    std::error_code ec;
    // An error opening or advancing the folder ends the listing with the rounds found so far, so a
    // missing folder gives an empty list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string head = "toto_result_", tail = ".xml";
        // Only names shaped toto_result_<something>.xml with at least one character between prefix
        // and suffix get further.
        if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
            name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        const std::string digits =
            name.substr(head.size(), name.size() - head.size() - tail.size());
        // At most nine digits keeps std::stoi inside int32_t. toto_result_0123.xml gives round
        // 123, while round 0 is dropped below.
        if (digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;  // a group's file, or no round at all
        const int32_t round = std::stoi(digits);
        if (round > 0) rounds.push_back(round);
    }
    // Sorting and then removing duplicates gives ascending unique rounds, so files for 12 and 012
    // count once.
    std::sort(rounds.begin(), rounds.end());
    rounds.erase(std::unique(rounds.begin(), rounds.end()), rounds.end());
    return rounds;
}

ValueResult<CalibrationReport> CalibrateCachedRounds(const ProgressHook& hook) {
    CalibrationReport report;
    const std::vector<int32_t> rounds = CachedResultRounds();
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        // Before each round the hook gets the rounds done so far and the total. A false returns
        // stopped, and the rows gathered so far are discarded.
        if (hook && !hook(static_cast<int64_t>(i), static_cast<int64_t>(rounds.size())))
            return ValueResult<CalibrationReport>::stopped();
        const int32_t round = rounds[i];
        const std::string prefix = "第" + std::to_string(round) + "回: ";
        clsXmlVote vote;
        if (!vote.XmlLoad(vote.GetFileName(round, ""))) continue;
        clsXmlResult result;
        if (!result.XmlLoad(result.GetFileName(round, ""))) {
            report.Warnings.push_back(prefix + "くじ結果データを読めません。");
            continue;
        }
        const ValueResult<CalibrationRow> row = Calibrate(vote.Vote(), result.Result());
        if (!row) {
            report.Warnings.push_back(prefix + row.error);
            continue;
        }
        // Calibrate returned a row only after its own ReadPublicView of this vote succeeded. This
        // second call is made just for the warnings.
        const ValueResult<PublicView> pub = ReadPublicView(vote.Vote());
        for (const std::string& w : pub->Warnings) report.Warnings.push_back(prefix + w);
        report.Rows.push_back(*row);
    }
    return ValueResult<CalibrationReport>::ok(std::move(report));
}

std::string CalibrationLine(const CalibrationRow& row) {
    std::string line = std::to_string(row.Round) + '\t' + std::to_string(row.N);
    for (std::size_t g = 1; g <= 3; ++g) {
        char buffer[64];
        // Each expected count is printed with up to nine significant digits between tabs, followed
        // by the official count's text. A line therefore has eight tab separated fields.
        std::snprintf(buffer, sizeof buffer, "\t%.9g\t", row.Expected[g]);
        line += buffer;
        line += row.Official[g].toString();
    }
    return line;
}

}  // namespace brenvik
