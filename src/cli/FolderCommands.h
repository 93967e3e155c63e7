#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace brenvik::cli {

// folders: where this copy of the program reads and writes, one "role TAB folder" a line.
int foldersCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// import-portable FOLDER: copies the settings, caches, downloaded team names, extra pattern
// files and user files of a portable program folder (the one holding SysData) into the
// folders of this installed copy. Data files already there are kept; a settings file there is
// replaced and kept as NAME.bak. Shipped data is never copied: the package brings its own.
int importPortableCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err);

}  // namespace brenvik::cli
