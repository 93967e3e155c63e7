/*
 * Reads the window program's command line in two passes: the first only looks for help or version,
 * the second takes one file and refuses unknown options.
 */
#include "app/ProgramArguments.h"

#include "app/AppInfo.h"
#include "app/basStandard.h"

namespace brenvik {

ProgramArguments ParseProgramArguments(const std::vector<std::string>& args) {
    ProgramArguments result;
    // Help or version anywhere before "--" wins, even after an unknown option or a second file: "x
    // -q --help" gives Help.
    for (const std::string& a : args) {
        if (a == "--") break;
        if (a == "--help" || a == "-h") {
            result.action = ProgramArguments::Action::Help;
            return result;
        }
        if (a == "--version" || a == "-v") {
            result.action = ProgramArguments::Action::Version;
            return result;
        }
    }
    bool options = true;
    for (const std::string& a : args) {
        // After "--" every argument is a file, so "-- -a" opens a file named -a; a lone "-" counts
        // as a file even before it.
        if (options && a == "--") {
            options = false;
            continue;
        }
        if (options && a.size() > 1 && a.front() == '-') {
            result.action = ProgramArguments::Action::Error;
            result.error = "unknown option '" + a + "'";
            return result;
        }
        if (!result.file.empty()) {
            result.action = ProgramArguments::Action::Error;
            result.error = "one file at most";
            result.file.clear();
            return result;
        }
        // Empty arguments are passed over while no file has been taken.
        if (a.empty()) continue;
        result.file = a;
    }
    return result;
}

std::string ProgramUsage() {
    return std::string("usage: ") + app::ExeName +
           " [FILE]\n"
           "  FILE        a data file (.kvr), a multi file (.qel) or a CSV file of singles,\n"
           "              opened after start-up as the File menu opens it\n"
           "  --help      this text\n"
           "  --version   the program's version\n"
           "The window system's own options (-platform NAME, -style NAME, ...) are taken too.\n";
}

std::string ProgramVersionLine() {
    return std::string(app::ProductName) + " " + basStandard::AppVersionText() + "\n";
}

}  // namespace brenvik
