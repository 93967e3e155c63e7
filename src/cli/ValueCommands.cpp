/*
 * Implements the value, best and calibrate commands. Arguments go through parseOptions, the
 * prediction is opened into a MainState, and modelFor builds a ValueModel from the file's request,
 * overridden by --probs, --odds or --carry. The resulting values are written as TSV lines by
 * printValues. Argument errors print the usage and return BadArguments, while later failures print
 * their message and return Failed.
 */
#include "cli/ValueCommands.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/Utf8.h"
#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/FileCommands.h"
#include "files/TextFile.h"
#include "payout/Calibration.h"
#include "payout/MoneyListModel.h"
#include "payout/ValueModel.h"
#include "window/MainState.h"
#include "window/ValueTexts.h"

namespace brenvik::cli {
namespace {

// A --probs or --odds file is 13 short lines; anything much longer is not one.
constexpr std::uintmax_t MaxFiguresFileBytes = 64 * 1024;

// Positional holds the arguments in their order. Each optional is set at most once, from the
// argument that follows its option.
struct ValueOptions {
    std::vector<std::string> positional;
    std::optional<std::string> probs, odds, carry;
    bool within = false;
};

// Options anywhere after the command, each once; --probs and --odds exclude each other.
std::optional<ValueOptions> parseOptions(const std::vector<std::string>& args, bool withinAllowed) {
    ValueOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The target points at the option slot that the next argument fills, or is null for
        // anything else.
        std::optional<std::string>* target = a == "--probs"   ? &o.probs
                                             : a == "--odds"  ? &o.odds
                                             : a == "--carry" ? &o.carry
                                                              : nullptr;
        if (target) {
            // A repeated option, or one with no value after it, fails: "--probs a --probs b" is
            // refused at the second.
            if (*target || i + 1 >= args.size()) return std::nullopt;
            *target = args[++i];
        } else if (a == "--within" && withinAllowed && !o.within) {
            o.within = true;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            return std::nullopt;
        } else {
            o.positional.push_back(a);
        }
    }
    if (o.probs && o.odds) return std::nullopt;
    return o;
}

// A figures file as text: UTF-8 as it is, anything else read as CP932.
std::optional<std::string> readFiguresFile(const std::string& name, std::ostream& err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path path = fs::absolute(name, ec);
    // A failed absolute path and a path that is no regular file both give the not-found message.
    if (ec || !fs::is_regular_file(path, ec)) {
        err << "ファイルが見つかりません。\n" << name << '\n';
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    // Files over 65536 bytes, or files whose size cannot be read, are refused before any reading.
    if (ec || size > MaxFiguresFileBytes) {
        err << "ファイルが大きすぎます (13行の値のファイルを指定して下さい)。\n" << name << '\n';
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Trimming to the bytes actually read makes a short read show up as a size mismatch below.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (!in.is_open() || bytes.size() != size) {
        err << "ファイルが読めません。\n" << name << '\n';
        return std::nullopt;
    }
    // Valid UTF-8 is returned unchanged. Any other bytes are converted by textfile::fromFileBytes.
    return utf8::isValid(bytes) ? bytes : textfile::fromFileBytes(bytes);
}

// The value model of the opened prediction with the options; nothing after the message.
std::optional<ValueModel> modelFor(const MainState& state, const ValueOptions& o,
                                   std::ostream& err) {
    // The file's own request is the base, and each given option replaces one part of it.
    ValueRequest request = state.valueRequest();
    if (o.probs) {
        const auto text = readFiguresFile(*o.probs, err);
        if (!text) return std::nullopt;
        ValueResult<PlayerFigures> figures = ParseProbabilityText(*text);
        if (!figures) {
            err << "予想確率のファイルが正しくありません。\n"
                << *o.probs << '\n'
                << figures.error << '\n';
            return std::nullopt;
        }
        request.Figures = std::move(*figures);
    } else if (o.odds) {
        const auto text = readFiguresFile(*o.odds, err);
        if (!text) return std::nullopt;
        const ValueResult<OutcomeTable> odds = ParseOddsText(*text);
        // A parse failure becomes a failed PlayerProbabilities carrying the parse error, so one
        // branch reports both kinds of failure.
        ValueResult<PlayerProbabilities> player =
            odds ? PlayerProbabilities::FromOdds(*odds)
                 : ValueResult<PlayerProbabilities>::fail(odds.error);
        if (!player) {
            err << "オッズのファイルが正しくありません。\n"
                << *o.odds << '\n'
                << player.error << '\n';
            return std::nullopt;
        }
        request.Player = std::move(*player);
    }
    if (o.carry) {
        const ValueResult<double> carry = ParseCarryOver(*o.carry);
        if (!carry) {
            err << carry.error << '\n';
            return std::nullopt;
        }
        request.FirstCarryOver = *carry;
    }
    ValueSetup setup = MakeValueModel(request);
    if (!setup.Model) {
        err << setup.Error << '\n';
        return std::nullopt;
    }
    // Warnings are printed but do not stop the command.
    for (const std::string& w : setup.Warnings) err << w << '\n';
    if (setup.Model->Player().FromPublic) err << ValueTexts::PublicViewCliNote << '\n';
    return std::move(setup.Model);
}

void printValues(const std::vector<SingleValue>& values, std::ostream& out) {
    std::string chunk;
    for (const SingleValue& v : values) {
        chunk += ValueLine(v);
        chunk += '\n';
        if (chunk.size() > (1u << 16)) {
            out << chunk;
            chunk.clear();
        }
    }
    out << chunk;
}

int badArguments(std::ostream& err) {
    err << usage();
    return BadArguments;
}

}  // namespace

int valueCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto o = parseOptions(args, false);
    // Value needs exactly one positional argument, FILE.
    if (!o || o->positional.size() != 1) return badArguments(err);
    MainState state;
    if (!openPrediction(o->positional[0], state, err)) return Failed;
    const auto model = modelFor(state, *o, err);
    if (!model) return Failed;
    // The singles the payout list shows: the file's, or the three reference singles.
    const std::vector<int32_t> singles = MoneyListModel::OpeningSingles(state.singles());
    const ValueResult<std::vector<SingleValue>> values = model->ValuesOf(singles);
    if (!values) {
        err << values.error << '\n';
        return Failed;
    }
    printValues(*values, out);
    return Ok;
}

int bestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto o = parseOptions(args, true);
    if (!o || o->positional.size() != 2) return badArguments(err);
    const auto n = parseNumber(o->positional[1]);
    // N must be a number from 1 to MaxBest. A bad N returns Failed with its own message, not the
    // usage.
    if (!n || *n < 1 || *n > ValueModel::MaxBest) {
        err << BestCountError() << '\n';
        return Failed;
    }
    MainState state;
    if (!openPrediction(o->positional[0], state, err)) return Failed;
    std::vector<int32_t> singles;
    // With --within, empty singles are reported before the model is built, so no figure-file
    // messages appear.
    if (o->within) {
        singles = state.singleNumbers();
        if (singles.empty()) {
            err << "ファイルにシングルがありません。\n";
            return Failed;
        }
    }
    const auto model = modelFor(state, *o, err);
    if (!model) return Failed;
    const ValueResult<std::vector<SingleValue>> best =
        o->within ? model->BestWithin(*n, singles) : model->Best(*n);
    if (!best) {
        err << best.error << '\n';
        return Failed;
    }
    printValues(*best, out);
    return Ok;
}

int calibrateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Calibrate takes no arguments at all.
    if (!args.empty()) return badArguments(err);
    const ValueResult<CalibrationReport> report = CalibrateCachedRounds();
    if (!report) {
        err << report.error << '\n';
        return Failed;
    }
    // Warnings go to the error stream and rows to the output, so the output holds only calibration
    // lines.
    for (const std::string& w : report->Warnings) err << w << '\n';
    for (const CalibrationRow& row : report->Rows) out << CalibrationLine(row) << '\n';
    return Ok;
}

}  // namespace brenvik::cli
