#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brenvik {

// Where the program's files live, decided once at start; every data path comes from here.
//
// Portable: one program folder holds everything: SysData (shipped data, settings and caches),
// ExData and UserData/Brenvik. That is the executable's folder when it holds a writable SysData
// (the build tree), or the folder BRENVIK_HOME names (tests, a copy on a stick).
//
// Installed: the shipped data is read in place from <prefix>/share/brenvik, found from the
// executable, and never written. The user's settings go to $XDG_CONFIG_HOME/brenvik, caches,
// temporary files, downloaded team names and extra pattern files to $XDG_DATA_HOME/brenvik,
// and the file dialogs start in the documents folder's Brenvik.
class ProgramFolder {
  public:
    enum class Layout { Portable, Installed };

    // The folders of an installed copy.
    struct InstalledFolders {
        std::string shipped;    // <prefix>/share/brenvik, read only
        std::string config;     // settings files
        std::string data;       // caches, Temp, downloaded team names, the user's ExData
        std::string cache;      // derived files that can be rebuilt at any time
        std::string documents;  // the user's own files
    };

    // What the layout is decided from, so that tests can give their own.
    struct Environment {
        std::function<std::string(const std::string&)> variable;  // "" when unset
        std::string executable;                                   // path of the running program
        std::string accountHome;  // the account's home, for a missing or relative HOME
    };
    static Environment systemEnvironment(const char* argv0);

    // Portable under BRENVIK_HOME or beside the executable, else installed. `notes` receives
    // what the user should be told: variables that were ignored and why.
    static ProgramFolder detect(const Environment& env, std::vector<std::string>& notes);
    // The installed folders for a prefix's share/brenvik, from the XDG variables.
    static InstalledFolders xdgFolders(const std::string& shipped, const Environment& env,
                                       std::vector<std::string>& notes);

    Layout layout() const { return layout_; }
    bool portable() const { return layout_ == Layout::Portable; }
    // Portable, with this program folder.
    void setPath(std::string folder);
    void setInstalled(InstalledFolders folders);
    const InstalledFolders& installed() const { return installed_; }

    // The folder relative names are taken from: the program folder, or (installed) the
    // per-user data folder, so that no relative name ever points into the installed tree.
    const std::string& path() const { return path_; }
    // A relative name joined to path() with "/".
    std::string join(const std::string& relative) const;

    // SysData of the shipped data, and a file in it (read only when installed).
    std::string shippedDataFolder() const;
    std::string shippedFile(const std::string& name) const;
    // A settings file: Brenvik.ini, Printer.ini, totoSettings.ini.
    std::string settingsFile(const std::string& name) const;
    // The per-user data folder (portable: SysData) and a name below it: the caches
    // toto_Schedule, toto_Vote, toto_Result and Vote, Temp, downloaded team-name tables.
    std::string dataFolder() const;
    std::string dataPath(const std::string& relative) const;
    // A shipped file the user may replace (the team names): the user's copy when there is
    // one, else the shipped one; of two versioned tables the newer. Replacements are written
    // to dataPath(name).
    std::string replaceableFile(const std::string& name) const;
    // The folders of extra pattern files, the user's first.
    std::vector<std::string> exDataFolders() const;
    // Where the file dialogs start; created when first used.
    std::string userFilesFolder() const;
    // Per-user cache of derived data (a form of shipped data that is faster to read, say);
    // anything in it may be deleted. Nothing creates it: its user does, when it writes.
    std::string cacheFolder() const;
    // The folders start-up creates when missing, parents first.
    std::vector<std::string> startupFolders() const;

  private:
    Layout layout_ = Layout::Portable;
    std::string path_ = ".";
    InstalledFolders installed_;
};

ProgramFolder& programFolder();

namespace xdg {
// The documents folder of a user-dirs.dirs text (XDG_DOCUMENTS_DIR="$HOME/..." or an
// absolute path); empty when the text names none.
std::string documentsFromUserDirs(const std::string& text, const std::string& home);
}  // namespace xdg

// The (Version, Revision) of a versioned table such as TeamName2.dat; none without Version.
std::optional<std::pair<long, long>> tableVersion(const std::string& text);

}  // namespace brenvik
