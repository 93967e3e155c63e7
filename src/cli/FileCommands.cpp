/*
 * Runs the commands that open or save a prediction file the way the main window does.
 * openPrediction loads settings, resets a MainState and opens the file. After that, open prints
 * the state's round, marks, pattern ID and singles, and clip copies the prediction through a
 * clipboard that captures the text. save-kvr instead builds a PatternSelection from the given
 * marks and ID and writes the data file through PredictionFiles.
 */
#include "cli/FileCommands.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/Clipboard.h"
#include "app/Utf8.h"
#include "app/basIniFile.h"
#include "app/clsFileSystemObject.h"
#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/Library.h"
#include "cli/StreamMessages.h"
#include "engine/PatternSelection.h"
#include "engine/clsBrenvik.h"
#include "engine/clsDrawMultiMenu.h"
#include "files/clsClipboard.h"
#include "files/clsFileMulti.h"
#include "files/clsFileSingle.h"
#include "files/clsTFileKVR.h"
#include "lottery/CurrentRound.h"
#include "official/clsXmlVote.h"
#include "window/MainState.h"
#include "window/PredictionFiles.h"

namespace brenvik::cli {
namespace {

// Names on the command line are relative to the working folder, not to the program folder.
std::string absolutePath(const std::string& name) {
    // If the path cannot be made absolute, the name is used unchanged.
    std::error_code ec;
    const auto p = std::filesystem::absolute(name, ec);
    return ec ? name : p.string();
}

std::string csvLine(const SingleRecord& s) {
    std::string line;
    for (std::size_t m = 1; m <= 13; ++m) {
        if (m > 1) line += ',';
        // Outcomes of matches 1 to 13 as decimal numbers separated by commas, with no line end.
        line += std::to_string(s.Outcome[m]);
    }
    return line;
}

// Keeps what the program would place on the clipboard.
class CapturedClipboard final : public Clipboard {
  public:
    // Registers itself as the program's clipboard for its lifetime and unregisters on destruction,
    // so only copies made while it exists are captured.
    CapturedClipboard() { setClipboard(this); }
    ~CapturedClipboard() override { setClipboard(nullptr); }
    void clear() override { text.clear(); }
    void setText(const std::string& t) override { text = t; }
    std::string text;
};

}  // namespace

bool openPrediction(const std::string& file, MainState& state, std::ostream& err) {
    // A CSV file's singles stand as they are; the other kinds are converted with the library.
    if (PredictionFiles::kindOf(file) != PredictionFiles::Kind::Csv && !loadProgramData(err))
        return false;
    basIniFile::LoadSettings();
    state.initializeQuiet();
    return state.openPath(absolutePath(file));
}

int openCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << usage();
        return BadArguments;
    }
    MainState state;
    if (!openPrediction(args[0], state, err)) return Failed;
    const MultiMarks marks = state.marks();
    out << "Kaisaikai=" << state.round() << '\n';
    for (std::size_t m = 1; m <= 13; ++m) {
        char line[32];
        const auto cell = [&](int32_t outcome) {
            // cell reads the mark for one outcome of match m. The line lists outcomes 1, 0, 2, the
            // same order parseMulti reads, giving for example "Multi01=120".
            return marks[static_cast<std::size_t>(
                clsDrawMultiMenu::CellIndex(outcome, static_cast<int32_t>(m)))];
        };
        std::snprintf(line, sizeof line, "Multi%02zu=%d%d%d\n", m, cell(1), cell(0), cell(2));
        out << line;
    }
    out << "PatternID=" << state.selection().LoadedPatternID() << '\n';
    std::string text;
    for (const SingleRecord& s : state.singles()) text += csvLine(s) + '\n';
    out << text;
    return Ok;
}

int saveKvrCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 4 && args.size() != 5) {
        err << usage();
        return BadArguments;
    }
    const auto marks = parseMulti(args[0]);
    const auto id = parseNumber(args[1]);
    const auto round = parseNumber(args[2]);
    if (!marks || !id || !round) {
        err << usage();
        return BadArguments;
    }
    if (!loadProgramData(err)) return Failed;
    // Without a vote file argument, the default-constructed VoteRecord is saved.
    VoteRecord vote;
    if (args.size() == 5) {
        clsXmlVote xml;
        if (!xml.XmlLoad(absolutePath(args[4]))) {
            err << "投票状況ファイルが読めません。\n" << absolutePath(args[4]) << '\n';
            return Failed;
        }
        vote = xml.Vote();
    }
    PatternSelection selection;
    selection.LoadedPatternID(*id);
    selection.ShowMultiHelp(*marks);
    // ID 0 is accepted only when the multi has no pattern list at all. Any other ID must be in the
    // list.
    if (!selection.SelectPatternID(*id) && (*id != 0 || selection.PatternPresent())) {
        err << "パターンID：" << *id << " はこのマルチのパターンリストにありません。\n";
        return Failed;
    }
    // As the Save As command: a name without the extension gets it.
    const std::string path = PredictionFiles::dataFilePath(absolutePath(args[3]));
    if (!PredictionFiles().saveData(path, *round, *marks, selection, vote)) return Failed;
    out << path << '\n';
    return Ok;
}

int clipCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << usage();
        return BadArguments;
    }
    MainState state;
    if (!openPrediction(args[0], state, err)) return Failed;
    // Created after the file is opened and before the copy, so its text is exactly what
    // copyToClipboard set.
    CapturedClipboard board;
    if (!state.copyToClipboard()) return Failed;
    out << toLf(board.text);
    return Ok;
}

}  // namespace brenvik::cli
