#pragma once
#include <string>
#include <vector>

namespace brenvik {

// The window program's command line: brenvik [--help | --version] [FILE].
struct ProgramArguments {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    std::string file;   // opened after start-up as the File menu opens it; empty for none
    std::string error;  // for Action::Error
};

// The arguments after the program name, with the window system's own options already taken
// out. --help and --version win over anything else, so they are answered before a window
// system is needed.
ProgramArguments ParseProgramArguments(const std::vector<std::string>& args);

std::string ProgramUsage();
std::string ProgramVersionLine();

}  // namespace brenvik
