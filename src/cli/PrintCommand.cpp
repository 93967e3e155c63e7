#include "cli/PrintCommand.h"

#include <filesystem>
#include <optional>

#include "app/clsFileSystemObject.h"
#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/FileCommands.h"
#include "printing/MarkSheetPrint.h"
#include "printing/PrinterIni.h"
#include "ui/toolkit/QtPrinterBackend.h"
#include "window/MainState.h"

namespace brenvik::cli {
namespace {

struct Arguments {
    std::string file;
    std::string pdf;
    bool test = false;
    std::optional<int32_t> round;
};

std::optional<Arguments> parse(const std::vector<std::string>& args) {
    Arguments a;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--test") {
            a.test = true;
        } else if (args[i] == "--round") {
            if (i + 1 >= args.size()) return std::nullopt;
            a.round = parseRound(args[++i]);
            if (!a.round) return std::nullopt;
        } else if (args[i].rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) return std::nullopt;
    // Paths typed on the command line are relative to the working folder, not the program's.
    std::error_code ec;
    a.file = std::filesystem::absolute(positional[0], ec).string();
    a.pdf = std::filesystem::absolute(positional[1], ec).string();
    if (ec) return std::nullopt;
    return a;
}

// The singles of a prediction file as selection numbers, and its round: a data file's
// singles are made again from its multi and pattern, a CSV file's taken as they stand.
struct FileSingles {
    std::vector<int32_t> numbers;
    int32_t round = 0;
};

std::optional<FileSingles> readSingles(const std::string& path, std::ostream& err) {
    MainState state;
    if (!openPrediction(path, state, err)) return std::nullopt;
    state.SetQelData();
    return FileSingles{state.singleNumbers(), state.round()};
}

}  // namespace

int runPrint(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    const auto a = parse(args);
    if (!a) {
        err << usage();
        return BadArguments;
    }
    const clsFileSystemObject fso;
    FileSingles singles;
    if (!a->test) {
        auto read = readSingles(a->file, err);
        if (!read) return Failed;
        singles = std::move(*read);
    }
    PrinterSettings settings = PrinterIni::Defaults("");
    const std::string ini = PrinterIni::FilePath();
    if (fso.FileExists(ini) && !PrinterIni::Load(ini, "", settings)) return Failed;

    // Numbers that are no singles would print wrong sheets: refused as the payout list does.
    if (!MarkSheetPrint::CheckSingles(singles.numbers)) return Failed;

    const int32_t round = a->round.value_or(singles.round);
    const MarkSheetPrint print(std::move(singles.numbers), round, "", fso.GetFileName(a->file));
    const PrintRequest request = print.InitialRequest(settings);

    // A file is one document: the pages of separate print jobs follow one another in it, made
    // one at a time however many there are.
    std::string error;
    bool printed = false;
    if (a->test) {
        printed = ui::PrintJobToPdf(print.TestJob(request), a->pdf, error);
    } else {
        const PrintStream stream = print.Stream(request);
        if (stream.pageCount == 0) {
            err << "brenvik-cli: no singles to print in " << a->file << '\n';
            return Failed;
        }
        printed = ui::PrintStreamToPdf(stream, a->pdf, error);
    }
    if (!printed) {
        err << "brenvik-cli: " << error << '\n';
        return Failed;
    }
    return Ok;
}

}  // namespace brenvik::cli
