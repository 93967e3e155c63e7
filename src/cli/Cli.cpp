/*
 * Dispatches the brenvik-cli command line. run() handles help and version, looks the first
 * argument up in a fixed name-to-handler table, and calls the handler with the remaining arguments
 * and both streams. Handlers return Ok, Failed or BadArguments, and argument errors print the
 * usage text on standard error. The pattern commands defined here parse their arguments first,
 * then load the program data, then drive a PatternSelection: ShowMultiHelp builds the list for the
 * marks, SelectPatternID picks a pattern and SetQelData expands it into singles.
 */
#include "cli/Cli.h"

#include "cli/Arguments.h"

#include <functional>
#include <map>
#include <optional>

#include "app/Utf8.h"
#include "app/basMain.h"
#include "app/basStandard.h"
#include "cli/FileCommands.h"
#include "cli/FolderCommands.h"
#include "cli/Library.h"
#include "cli/OfficialCommands.h"
#include "cli/PayoutCommands.h"
#include "cli/PrintCommand.h"
#include "cli/StreamMessages.h"
#include "cli/ValueCommands.h"
#include "engine/PatternSelection.h"
#include "engine/PatternTable.h"
#include "engine/basPattern.h"

namespace brenvik::cli {
namespace {

// Holds references only; run keeps the argument vector and streams alive for the whole handler
// call.
struct Context {
    const std::vector<std::string>& args;  // after the command name
    std::ostream& out;
    std::ostream& err;
};

using Command = std::function<int(Context&)>;

// The plain text of the help panel's last non-empty print (colour marks removed).
std::string lastHelpText(const PatternSelection& selection) {
    // Walks the prints from the last one back and returns the first non-empty one, stripped of
    // marks. The result is empty when every print is empty or there are none.
    const auto& prints = selection.Help().Prints();
    for (auto it = prints.rbegin(); it != prints.rend(); ++it) {
        if (it->empty()) continue;
        std::string plain;
        for (std::size_t i = 0; i < it->size(); ++i) {
            // A backslash drops itself and the character after it, so "\1abc\/" gives "abc". A
            // backslash that is the last character is kept as text.
            if ((*it)[i] == '\\' && i + 1 < it->size()) {
                ++i;  // "\digit" is a colour, "\/" ends the line
                continue;
            }
            plain += (*it)[i];
        }
        return plain;
    }
    return {};
}

int badArguments(Context& c) {
    c.err << usage();
    return BadArguments;
}

int cmdCheck(Context& c) {
    // check takes no arguments. It prints "ok" only once loadProgramData succeeds; on failure,
    // loadProgramData writes its own errors to err.
    if (!c.args.empty()) return badArguments(c);
    if (!loadProgramData(c.err)) return Failed;
    c.out << "ok\n";
    return Ok;
}

// The pattern list of a multi; false (with the help text on standard error) when it has none.
bool listPatterns(Context& c, const MultiMarks& marks, PatternSelection& selection) {
    // With no pattern present, the help panel's last line says why, and it is echoed to standard
    // error.
    selection.ShowMultiHelp(marks);
    if (!selection.PatternPresent()) {
        c.err << lastHelpText(selection) << '\n';
        return false;
    }
    return true;
}

int cmdPatterns(Context& c) {
    // Arguments are validated before the library is loaded, so a mistyped call fails with
    // BadArguments without loading anything.
    if (c.args.size() != 1) return badArguments(c);
    const auto marks = parseMulti(c.args[0]);
    if (!marks) return badArguments(c);
    if (!loadProgramData(c.err)) return Failed;
    PatternSelection selection;
    if (!listPatterns(c, *marks, selection)) return Failed;
    const auto& rows = selection.lstQel();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // ListToPattern maps row i of the list to its PatternTable index, so the printed ID is the
        // table's, not the row number.
        const int32_t index = selection.ListToPattern()[i];
        c.out << PatternTable().at(index).ID << '\t' << rows[i] << '\n';
    }
    return Ok;
}

int cmdExpand(Context& c) {
    if (c.args.size() != 2) return badArguments(c);
    const auto marks = parseMulti(c.args[0]);
    const auto id = parseNumber(c.args[1]);
    if (!marks || !id) return badArguments(c);
    if (!loadProgramData(c.err)) return Failed;
    PatternSelection selection;
    // The ID is stored in the selection before the list is built, so the selection already holds
    // it when ShowMultiHelp runs.
    selection.LoadedPatternID(*id);
    if (!listPatterns(c, *marks, selection)) return Failed;
    // An ID that is not among this multi's patterns is a Failed exit, not an argument error.
    if (!selection.SelectPatternID(*id)) {
        c.err << "パターンID：" << *id << " はこのマルチのパターンリストにありません。\n";
        return Failed;
    }
    // Expands the chosen pattern under these marks into the selection's Singles.
    selection.SetQelData(*marks);
    std::string line;
    for (const SingleRecord& s : selection.Singles()) {
        line.clear();
        for (int m = 1; m <= 13; ++m) {
            if (m > 1) line += ',';
            // Outcome is indexed by match 1 to 13, with slot 0 unused. Each value is written as
            // one character, giving lines such as "1,0,2,...".
            line += static_cast<char>('0' + s.Outcome[static_cast<std::size_t>(m)]);
        }
        line += '\n';
        c.out << line;
    }
    return Ok;
}

int cmdReport(Context& c) {
    if (c.args.empty() || c.args.size() > 2) return badArguments(c);
    const auto id = parseNumber(c.args[0]);
    // N defaults to 0 when omitted. A second argument that is not a number is BadArguments.
    const auto n = c.args.size() == 2 ? parseNumber(c.args[1]) : std::optional<int32_t>(0);
    if (!id || !n) return badArguments(c);
    if (!loadProgramData(c.err)) return Failed;
    const int32_t index = PatternTable().findID(*id);
    // findID returns 0 for an unknown ID, so index 0 is treated as "not found".
    if (index == 0) {
        c.err << "パターンID：" << *id << " が見つかりません。\n";
        return Failed;
    }
    // The pattern view's choice of text.
    const PatternRecord& p = PatternTable().at(index);
    // For a KindPlain pattern the condition is KindPlain whatever N is. Otherwise N itself must be
    // 0 to 13, KindComposite or KindPlain. ReportText still receives the given N either way.
    const int32_t condition = p.Kind == KindPlain ? KindPlain : *n;
    if ((condition < 0 || condition > 13) && condition != KindComposite && condition != KindPlain) {
        c.err << "brenvik-cli: no report for condition " << condition
              << " (0 to 13, 9999 or 10000)\n";
        return Failed;
    }
    std::string text = basPattern::ReportText(p, *n);
    // An empty report is a failed one (a shape beyond 13 matches); its error was shown.
    if (text.empty()) return Failed;
    // After toLf, a line break is added only when the text does not already end with one.
    text = toLf(text);
    c.out << text;
    if (!text.empty() && text.back() != '\n') c.out << '\n';
    return Ok;
}

const std::map<std::string, Command>& commands() {
    // Built once on first use; lookup is by exact, case-sensitive name. The lambdas adapt handlers
    // declared in other files, which take the arguments and streams directly instead of a Context.
    static const std::map<std::string, Command> table = {
        {"check", cmdCheck},
        {"patterns", cmdPatterns},
        {"expand", cmdExpand},
        {"report", cmdReport},
        {"print", [](Context& c) { return runPrint(c.args, c.out, c.err); }},
        {"open", [](Context& c) { return openCommand(c.args, c.out, c.err); }},
        {"save-kvr", [](Context& c) { return saveKvrCommand(c.args, c.out, c.err); }},
        {"clip", [](Context& c) { return clipCommand(c.args, c.out, c.err); }},
        {"payout", [](Context& c) { return payoutCommand(c.args, c.out, c.err); }},
        {"grade", [](Context& c) { return gradeCommand(c.args, c.out, c.err); }},
        {"value", [](Context& c) { return valueCommand(c.args, c.out, c.err); }},
        {"best", [](Context& c) { return bestCommand(c.args, c.out, c.err); }},
        {"calibrate", [](Context& c) { return calibrateCommand(c.args, c.out, c.err); }},
        {"page", [](Context& c) { return cmdPage(c.args, c.out, c.err); }},
        {"fetch", [](Context& c) { return cmdFetch(c.args, c.out, c.err); }},
        {"folders", [](Context& c) { return foldersCommand(c.args, c.out, c.err); }},
        {"import-portable", [](Context& c) { return importPortableCommand(c.args, c.out, c.err); }},
    };
    return table;
}

}  // namespace

std::string usage() {
    // The same text is printed on standard error for every argument error, and on standard output
    // for --help.
    return "usage: brenvik-cli COMMAND [ARGUMENTS] | --help | --version\n"
           "  check                 run the start-up checks and load the pattern library\n"
           "  patterns MULTI        the pattern list of a multi: ID, TAB, row text\n"
           "  expand MULTI ID       the singles of a multi with the pattern ID, as CSV lines\n"
           "  report ID [N]         the analysis of pattern ID under condition N (default 0)\n"
           "  print FILE OUT.pdf [--test] [--round N]\n"
           "                        the mark sheets of a .kvr, .qel or .csv file's singles (or\n"
           "                        the test print) as a PDF, with the print settings\n"
           "                        (Printer.ini)\n"
           "  open FILE             a .kvr, .qel or .csv file as the program opens it: round,\n"
           "                        marks, pattern ID, then the singles as CSV lines\n"
           "  save-kvr MULTI ID ROUND OUT [VOTEFILE]\n"
           "                        the data file the program saves, with a cached vote file\n"
           "  clip FILE             the clipboard text of a file's prediction, with the\n"
           "                        settings of Brenvik.ini\n"
           "  payout FILE [RESULT]  the payout list of a file's singles, columns 0-23 as TSV\n"
           "  grade FILE RESULT     the five grade counts of a file's singles and the\n"
           "                        prize counter; RESULT is 13 of 0, 1, 2, 3 (void), - (none)\n"
           "  value FILE [--probs CSV | --odds CSV] [--carry YEN]\n"
           "                        each single of a file (as payout lists them): its 13\n"
           "                        outcomes, the player's chances G1, G2, G3 of 1等, 2等, 3等\n"
           "                        and its expected prize EV in yen, as TSV. The figures come\n"
           "                        from the file's 予想確率 block, from --probs (13 lines\n"
           "                        p1,p0,p2) or --odds (13 lines o1,o0,o2); without any the\n"
           "                        public's shares stand in. --carry: the carry-over into 1等\n"
           "  best FILE N [--within] [--probs CSV | --odds CSV] [--carry YEN]\n"
           "                        the N singles (1 to 10,000) of highest EV among all 3^13,\n"
           "                        or among the file's singles with --within, highest first\n"
           "  calibrate             per round whose vote status and result are cached: round,\n"
           "                        tickets, then per grade 1 to 3 the expected and the\n"
           "                        official winners, as TSV\n"
           "  page KIND FILE ROUND  a saved official page (UTF-8) read as a download: the cache\n"
           "                        file text the program would write for it\n"
           "  fetch KIND ROUND      download the official page, cache it as the program does,\n"
           "                        and print that text; KIND is schedule, vote or result\n"
           "  folders               where this copy reads and writes: role, TAB, folder\n"
           "  import-portable FOLDER\n"
           "                        copy a portable program folder's settings, caches, team\n"
           "                        names, ExData and UserData/Brenvik into this installed\n"
           "                        copy's folders (existing data kept, settings replaced\n"
           "                        with the old file as NAME.bak)\n"
           "MULTI is 13 groups of three mark digits (outcomes 1, 0, 2; 0 none, 1 favourite,\n"
           "2 contender or plain mark, 3 longshot) joined by \",\", e.g. 100,120,123,...\n";
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Kept alive for the whole call, so every command below runs while it exists.
    StreamMessages messages(err);
    // With no arguments, the usage is an error: it goes to standard error with BadArguments. With
    // --help or -h it is the answer: it goes to standard output with Ok.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        (args.empty() ? err : out) << usage();
        return args.empty() ? BadArguments : Ok;
    }
    if (args[0] == "--version") {
        out << "brenvik-cli " << basStandard::AppVersionText() << '\n';
        return Ok;
    }
    const auto it = commands().find(args[0]);
    if (it == commands().end()) {
        err << "brenvik-cli: unknown command '" << args[0] << "'\n" << usage();
        return BadArguments;
    }
    // The command name is dropped, so handlers see only their own arguments. For example, "expand
    // M 12" gives {"M", "12"}.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    Context c{rest, out, err};
    // Any std::exception escaping a handler becomes a message and a Failed exit. Exceptions of
    // other types are not caught here.
    try {
        return it->second(c);
    } catch (const std::exception& e) {
        err << "brenvik-cli: " << e.what() << '\n';
        return Failed;
    }
}

}  // namespace brenvik::cli
