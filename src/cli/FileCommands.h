#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace brenvik {
class MainState;
}

namespace brenvik::cli {

// Opens a .kvr, .qel or .csv file (by its extension) into the window's working state, as
// the program's open commands do; false after the program's message on `err`.
bool openPrediction(const std::string& file, MainState& state, std::ostream& err);

// open FILE: what the program's open commands read from a .kvr, .qel or .csv file.
int openCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// save-kvr MULTI ID ROUND OUT [VOTEFILE]: the data file the program would save.
int saveKvrCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// clip FILE: the clipboard text the program would copy for the file's prediction.
int clipCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brenvik::cli
