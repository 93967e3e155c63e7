/*
 * Runs page and fetch, which turn an official schedule, vote or result page into the cache text
 * the program would write, and print it with LF line ends. page parses a saved HTML file with the
 * clsHtml readers. fetch downloads through the clsSchedule, clsVote and clsResult stores, and a
 * cache the store could not write counts as a failure. Both check arguments, then the required
 * files and toto settings, then read and validate the page and render it with the matching clsXml
 * class. Invalid pages show the program's failure message and exit Failed.
 */
#include "cli/OfficialCommands.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <utility>

#include "app/Messages.h"
#include "app/basMain.h"
#include "cli/Arguments.h"
#include "cli/Cli.h"
#include "cli/StreamMessages.h"
#include "official/HttpTransport.h"
#include "official/basTotoSettings.h"
#include "official/clsHtmlResult.h"
#include "official/clsHtmlSchedule.h"
#include "official/clsHtmlVote.h"
#include "official/clsResult.h"
#include "official/clsSchedule.h"
#include "official/clsVote.h"
#include "official/clsXmlResult.h"
#include "official/clsXmlSchedule.h"
#include "official/clsXmlVote.h"

namespace brenvik::cli {
namespace {

enum class Kind { Schedule, Vote, Result };

std::optional<Kind> parseKind(const std::string& text) {
    if (text == "schedule") return Kind::Schedule;
    if (text == "vote") return Kind::Vote;
    if (text == "result") return Kind::Result;
    return std::nullopt;
}

// The official pages exist only for rounds from 1.
std::optional<int32_t> positiveRound(const std::string& text) {
    // Round 0 parses as a number but is rejected here, as is any text that is not digits.
    const auto round = parseRound(text);
    return round && *round > 0 ? round : std::nullopt;
}

int usageError(std::ostream& err) {
    err << usage();
    return BadArguments;
}

int fail(const FalseMessage& m) {
    // Shows the program's failure message through the message routine, then returns Failed.
    messages().show(m.icon, m.title, m.text);
    return Failed;
}

int print(std::ostream& out, const std::string& xml) {
    out << toLf(xml);
    return Ok;
}

// Interim vote figures are the program's for the session only.
void noteInterim(std::ostream& err) {
    err << "note: interim figures; the program writes no cache file for them\n";
}

// A saved page, held to the size a download may have: a bigger one was never a download.
bool readPageFile(const std::string& path, std::string& text, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "brenvik-cli: cannot read " << path << '\n';
        return false;
    }
    // Anything over MaxBodyBytes is refused. The reserve is capped at cap + 1, so a huge file does
    // not reserve its full size.
    constexpr std::size_t cap = HttpTransport::MaxBodyBytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) text.reserve(std::min(static_cast<std::size_t>(size), cap + 1));
    char chunk[1 << 16];
    // Reads in 64 KiB chunks. The gcount test keeps the final partial chunk, and the size check
    // after each append stops reading as soon as the cap is passed.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > cap) {
            err << "brenvik-cli: " << path << " is larger than a page download can be (" << cap
                << " bytes)\n";
            return false;
        }
    }
    // bad() separates a real read error from reaching the end of the file, which also ends the
    // loop.
    if (in.bad()) {
        err << "brenvik-cli: cannot read " << path << '\n';
        return false;
    }
    return true;
}

bool startUpChecks(std::ostream& err) {
    // CheckRequiredFiles returns text naming what is missing; an empty result lets the settings
    // load.
    if (const std::string missing = basMain::CheckRequiredFiles(); !missing.empty()) {
        err << missing << '\n';
        return false;
    }
    basTotoSettings::LoadTotoSettings();
    return true;
}

}  // namespace

int cmdPage(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) return usageError(err);
    const auto kind = parseKind(args[0]);
    const auto round = positiveRound(args[2]);
    if (!kind || !round) return usageError(err);
    std::string html;
    // The file is read before the start-up checks, so a missing or oversized page fails without
    // running them.
    if (!readPageFile(args[1], html, err)) return Failed;
    if (!startUpChecks(err)) return Failed;
    switch (*kind) {
        case Kind::Schedule: {
            clsHtmlSchedule reader;
            const bool read = reader.ReadPage(std::move(html), *round, "");
            // A page that parses but gives an incomplete schedule also fails. The message depends
            // on the round and on the reader's Unpublished() state.
            if (!read || !clsSchedule::IsComplete(reader.Schedule()))
                return fail(clsSchedule::FalseDialogMessage(*round, reader.Unpublished()));
            clsXmlSchedule xml;
            xml.Schedule(reader.Schedule());
            return print(out, xml.GetXmlString());
        }
        case Kind::Vote: {
            clsHtmlVote reader;
            bool final = false;
            // ReadPage sets final. Interim figures are still printed, with a note on standard
            // error.
            const bool read = reader.ReadPage(std::move(html), final);
            if (!read || !clsVote::IsValid(reader.Vote()))
                return fail(clsVote::FalseDialogMessage(*round, reader.Unpublished()));
            if (!final) noteInterim(err);
            clsXmlVote xml;
            xml.Vote(reader.Vote());
            return print(out, xml.GetXmlString(true));
        }
        case Kind::Result: {
            clsHtmlResult reader;
            const bool read = reader.ReadPage(std::move(html), "");
            if (!read || !clsResult::IsValid(reader.Result()))
                return fail(clsResult::FalseDialogMessage(*round, reader.Unpublished()));
            clsXmlResult xml;
            xml.Result(reader.Result());
            return print(out, xml.GetXmlString());
        }
    }
    // Reached only for a Kind value outside the three cases.
    return Failed;
}

int cmdFetch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) return usageError(err);
    const auto kind = parseKind(args[0]);
    const auto round = positiveRound(args[1]);
    if (!kind || !round) return usageError(err);
    if (!startUpChecks(err)) return Failed;
    // As the download commands: the download alone, without the question.
    switch (*kind) {
        case Kind::Schedule: {
            clsSchedule store;
            // Each store is initialised with nullptr before its download.
            store.Initialize(nullptr);
            if (!store.GetSchedule(*round, "", 2, false)) {
                store.FalseDialog(*round);
                return Failed;
            }
            // The program keeps what it downloads; a cache it could not write is a failure.
            if (store.CacheFailed()) return Failed;
            clsXmlSchedule xml;
            xml.Schedule(store.Schedule());
            return print(out, xml.GetXmlString());
        }
        case Kind::Vote: {
            clsVote store;
            store.Initialize(nullptr);
            if (!store.GetVote(*round, "", 2, false)) {
                store.FalseDialog(*round);
                return Failed;
            }
            if (store.CacheFailed()) return Failed;
            const VoteRecord record = store.Vote();
            // When CheckVoteFile fails for the record's round and group, the figures are noted as
            // interim but still printed.
            if (!store.CheckVoteFile(record.Kaisaikai, record.Group)) noteInterim(err);
            clsXmlVote xml;
            xml.Vote(record);
            return print(out, xml.GetXmlString(true));
        }
        case Kind::Result: {
            clsResult store;
            store.Initialize(nullptr);
            if (!store.GetResult(*round, "", 2, false)) {
                store.FalseDialog(*round);
                return Failed;
            }
            if (store.CacheFailed()) return Failed;
            clsXmlResult xml;
            xml.Result(store.Result());
            return print(out, xml.GetXmlString());
        }
    }
    return Failed;
}

}  // namespace brenvik::cli
