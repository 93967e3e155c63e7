#pragma once
#include <optional>
#include <string>

namespace brenvik {

// What an open or save dialog asks for: its title, one filter, the folder it starts in and
// the name it proposes.
struct FileDialogRequest {
    std::string title;
    std::string filterDescription;  // "CSVファイル(*.csv)"
    std::string filterPattern;      // "*.csv", several joined by "; "
    std::string folder;
    std::string proposedName;
};

// The system's file dialogs. An open dialog accepts only an existing file; a save dialog asks
// before replacing one. Both give the chosen path, nothing when cancelled. The program
// installs the Qt dialogs; tests a recorder with preset answers.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
};

FileDialogs& fileDialogs();
// nullptr restores the default, which cancels every dialog.
void setFileDialogs(FileDialogs* impl);

// name + "." + extension unless the name already ends in that extension (any letter case):
// "a.txt" gives "a.txt.csv", "a.CSV" stays.
std::string WithExtension(const std::string& strName, const std::string& strExtension);

}  // namespace brenvik
