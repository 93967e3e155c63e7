/*
 * Implements the payout and grade commands on a prediction file. Both load the file into a
 * MainState through openPrediction and read an optional RESULT through parseResult into
 * MultiMarks, with one cell per outcome per match. payoutCommand checks the vote, picks the
 * singles and opens a MoneyListModel filtered by the result, then writes its rows as TSV.
 * gradeCommand grades the file's singles against the result and prints five counts followed by the
 * prize text lines.
 */
#include "cli/PayoutCommands.h"

#include "engine/clsDrawMultiMenu.h"

#include <optional>

#include "cli/Cli.h"
#include "cli/FileCommands.h"
#include "engine/MultiTypes.h"
#include "payout/MoneyListModel.h"
#include "window/MainState.h"
#include "window/clsCheckLogic.h"
#include "window/clsPrizeText.h"

namespace brenvik::cli {
namespace {

int badArguments(std::ostream& err) {
    err << usage();
    return BadArguments;
}

// RESULT: 13 characters, one per match: 0, 1, 2, 3 (void, all three outcomes) or "-" (no
// result yet); as the marks of the result multi.
std::optional<MultiMarks> parseResult(const std::string& text) {
    // Any length other than 13 is refused. A '3' sets all three cells of its match, and a '-'
    // leaves all three false.
    if (text.size() != 13) return std::nullopt;
    MultiMarks marks{};
    for (std::size_t j = 1; j <= 13; ++j) {
        const char c = text[j - 1];
        const bool home = c == '1' || c == '3';
        const bool draw = c == '0' || c == '3';
        const bool away = c == '2' || c == '3';
        // Any other character, such as 'x', rejects the whole text.
        if (!home && !draw && !away && c != '-') return std::nullopt;
        const auto match = static_cast<int32_t>(j);
        // Row 1 takes home, row 0 draw and row 2 away, for matches numbered 1 to 13.
        marks[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(1, match))] = home;
        marks[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(0, match))] = draw;
        marks[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(2, match))] = away;
    }
    return marks;
}

}  // namespace

int payoutCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Payout takes FILE with an optional RESULT, so it accepts one or two arguments.
    if (args.empty() || args.size() > 2) return badArguments(err);
    // With no RESULT the marks stay all false, the same as thirteen '-'.
    std::optional<MultiMarks> result = MultiMarks{};
    if (args.size() == 2) result = parseResult(args[1]);
    if (!result) return badArguments(err);
    MainState state;
    if (!openPrediction(args[0], state, err)) return Failed;
    if (!MoneyListModel::CheckVote(state.currentVote())) return Failed;
    std::vector<int32_t> singles = state.singleNumbers();
    // A file with no singles falls back to the opening singles of an empty list.
    if (singles.empty()) singles = MoneyListModel::OpeningSingles({});
    MoneyListModel list;
    if (!list.Open(state.currentVote(), std::move(singles),
                   MoneyListModel::BuildResultFilter(*result)))
        return Failed;
    std::string chunk;
    for (int32_t r = 0; r < list.RowCount(); ++r) {
        for (int32_t c = 0; c < MoneyListModel::EstimateColumnCount; ++c) {
            if (c > 0) chunk += '\t';
            chunk += list.Text(r, c);
        }
        chunk += '\n';
        if (chunk.size() > (1u << 16)) {
            out << chunk;
            chunk.clear();
        }
    }
    out << chunk;
    return Ok;
}

int gradeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) return badArguments(err);
    const auto result = parseResult(args[1]);
    if (!result) return badArguments(err);
    MainState state;
    if (!openPrediction(args[0], state, err)) return Failed;
    clsCheckLogic check;
    clsCheckLogic::ShowFlags show;
    show.fill(false);  // only the counts are printed
    const GradingCounts counts = check.Grade(state.singles(), *result, show);
    static const char* const names[] = {"1等", "2等", "3等", "4等", "等外"};
    // The counts are printed in the same order as the five names.
    for (std::size_t g = 0; g < 5; ++g) out << names[g] << '\t' << counts.Counts[g] << '\n';
    for (const std::string& line : clsPrizeText::Lines(counts)) out << line << '\n';
    return Ok;
}

}  // namespace brenvik::cli
