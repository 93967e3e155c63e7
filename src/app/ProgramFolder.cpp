/*
 * Decides where the program's files live and maps each kind of file into that layout. detect picks
 * a portable layout, everything under one folder, or an installed one, a shipped share folder plus
 * per-user folders from the XDG rules, and its notes explain any environment value it ignored. The
 * Environment is passed in, so the choice can be driven without the real process environment;
 * systemEnvironment fills it from the process. The accessors give each path from whatever setPath
 * or setInstalled chose, and tableVersion lets a user's downloaded table give way to a newer
 * shipped one.
 */
#include "app/ProgramFolder.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include <pwd.h>

#ifndef BRENVIK_SHARE_FROM_BIN
// Relative to the executable's folder: /usr/bin gives /usr/share/brenvik once lexically
// normalised.
#define BRENVIK_SHARE_FROM_BIN "../share/brenvik"
#endif

namespace brenvik {
namespace fs = std::filesystem;
namespace {

// Stops at one character so "/" stays the root; "/a//" becomes "/a".
std::string withoutTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string joined(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// The error_code form gives false for a missing or unreadable path instead of throwing.
bool isFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// An absolute home: HOME, else the account's (HOME unset or relative), else the root.
std::string homeFolder(const ProgramFolder::Environment& env, std::vector<std::string>& notes) {
    const std::string home = env.variable("HOME");
    // A set but relative HOME such as home/u falls back to the account's home, or the root, with a
    // note; an unset HOME falls back silently.
    if (!home.empty() && home.front() == '/') return withoutTrailingSlashes(home);
    const std::string fallback =
        !env.accountHome.empty() && env.accountHome.front() == '/' ? env.accountHome : "/";
    if (!home.empty()) {
        notes.push_back("環境変数 HOME の値(" + home + ")は絶対パスではないため、" + fallback +
                        " を使います。");
    }
    return withoutTrailingSlashes(fallback);
}

// An XDG base folder: the variable's value when it is an absolute path and not a file, else
// the default (a relative value is ignored, as the base directory rules say).
std::string xdgBase(const ProgramFolder::Environment& env, const std::string& name,
                    const std::string& fallback, std::vector<std::string>& notes) {
    const std::string value = env.variable(name);
    if (value.empty()) return fallback;
    if (value.front() != '/') {
        notes.push_back("環境変数 " + name + " の値(" + value +
                        ")は絶対パスではないため無視します。");
        return fallback;
    }
    std::error_code ec;
    // A value that does not exist yet is kept; only an existing path that is not a folder is
    // refused.
    if (fs::exists(value, ec) && !fs::is_directory(value, ec)) {
        notes.push_back("環境変数 " + name + " の値(" + value +
                        ")はフォルダではないため無視します。");
        return fallback;
    }
    return withoutTrailingSlashes(value);
}

std::string readSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // At most 64 KiB is read, a longer file is cut there, and a missing file gives empty text.
    std::string text(64 * 1024, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

}  // namespace

ProgramFolder::Environment ProgramFolder::systemEnvironment(const char* argv0) {
    Environment env;
    env.variable = [](const std::string& name) {
        const char* value = std::getenv(name.c_str());
        return std::string(value ? value : "");
    };
    std::error_code ec;
    // The running executable from /proc, else argv[0] made absolute, else the current folder
    // joined with the program name.
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        if (argv0 && *argv0) exe = fs::absolute(argv0, ec);
        if (ec || exe.empty()) exe = fs::current_path(ec) / "brenvik";
    }
    env.executable = exe.string();
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir)
        env.accountHome = account->pw_dir;
    return env;
}

ProgramFolder ProgramFolder::detect(const Environment& env, std::vector<std::string>& notes) {
    ProgramFolder folder;
    // BRENVIK_HOME wins over everything and is taken as given, without checking that it exists.
    if (const std::string home = env.variable("BRENVIK_HOME"); !home.empty()) {
        folder.setPath(home);
        return folder;
    }
    const fs::path exeFolder = fs::path(env.executable).parent_path();
    const std::string sysData = (exeFolder / "SysData").string();
    // A SysData the user can write beside the executable: the build tree or a portable copy.
    if (isFolder(sysData) && access(sysData.c_str(), W_OK) == 0) {
        folder.setPath(exeFolder.string());
        return folder;
    }
    const std::string shipped = (exeFolder / BRENVIK_SHARE_FROM_BIN).lexically_normal().string();
    if (isFolder(joined(shipped, "SysData"))) {
        folder.setInstalled(xdgFolders(withoutTrailingSlashes(shipped), env, notes));
        return folder;
    }
    // Neither: the start-up check names what is missing beside the executable.
    folder.setPath(exeFolder.string());
    return folder;
}

ProgramFolder::InstalledFolders ProgramFolder::xdgFolders(const std::string& shipped,
                                                          const Environment& env,
                                                          std::vector<std::string>& notes) {
    const std::string home = homeFolder(env, notes);
    InstalledFolders f;
    f.shipped = shipped;
    const std::string configBase = xdgBase(env, "XDG_CONFIG_HOME", joined(home, ".config"), notes);
    // configBase is kept apart because user-dirs.dirs is read from it, not from the brenvik folder
    // below it.
    f.config = joined(configBase, "brenvik");
    f.data = joined(xdgBase(env, "XDG_DATA_HOME", joined(home, ".local/share"), notes), "brenvik");
    f.cache = joined(xdgBase(env, "XDG_CACHE_HOME", joined(home, ".cache"), notes), "brenvik");

    // The documents folder as the desktop names it, else ~/Documents. A user-dirs entry equal
    // to the home folder means "none".
    std::string documents =
        xdg::documentsFromUserDirs(readSmallFile(joined(configBase, "user-dirs.dirs")), home);
    // Sources in order: user-dirs.dirs, then XDG_DOCUMENTS_DIR when absolute, then home/Documents;
    // for HOME /home/u with neither, f.documents is /home/u/Documents/Brenvik.
    if (documents.empty()) {
        const std::string value = env.variable("XDG_DOCUMENTS_DIR");
        if (!value.empty() && value.front() == '/') documents = withoutTrailingSlashes(value);
    }
    if (documents.empty() || documents == home) documents = joined(home, "Documents");
    f.documents = joined(documents, "Brenvik");
    return f;
}

void ProgramFolder::setPath(std::string folder) {
    // Clearing installed_ keeps the accessors from mixing in folders of an earlier installed
    // layout; an empty folder becomes ".".
    layout_ = Layout::Portable;
    installed_ = {};
    folder = withoutTrailingSlashes(std::move(folder));
    path_ = folder.empty() ? "." : std::move(folder);
}

void ProgramFolder::setInstalled(InstalledFolders folders) {
    layout_ = Layout::Installed;
    installed_ = std::move(folders);
    // path_ points at the user's data folder, so join resolves there in this layout.
    path_ = installed_.data;
}

std::string ProgramFolder::join(const std::string& relative) const {
    return joined(path_, relative);
}

std::string ProgramFolder::shippedDataFolder() const {
    return joined(portable() ? path_ : installed_.shipped, "SysData");
}

std::string ProgramFolder::shippedFile(const std::string& name) const {
    return joined(shippedDataFolder(), name);
}

std::string ProgramFolder::settingsFile(const std::string& name) const {
    // Portable settings sit in SysData beside the shipped files; installed ones go in the config
    // folder.
    return portable() ? join("SysData/" + name) : joined(installed_.config, name);
}

std::string ProgramFolder::dataFolder() const {
    return portable() ? join("SysData") : installed_.data;
}

std::string ProgramFolder::dataPath(const std::string& relative) const {
    return joined(dataFolder(), relative);
}

std::string ProgramFolder::replaceableFile(const std::string& name) const {
    if (portable()) return shippedFile(name);
    const std::string own = dataPath(name);
    std::error_code ec;
    if (!fs::is_regular_file(own, ec)) return shippedFile(name);
    // A newer package may ship a newer table than the one the user downloaded.
    const auto ownVersion = tableVersion(readSmallFile(own));
    const auto shippedVersion = tableVersion(readSmallFile(shippedFile(name)));
    // The pairs compare version first, then revision: own (3, 12) against shipped (4, 0) takes the
    // shipped file; if either version cannot be read, the user's copy stays.
    if (ownVersion && shippedVersion && *ownVersion < *shippedVersion) return shippedFile(name);
    return own;
}

std::vector<std::string> ProgramFolder::exDataFolders() const {
    if (portable()) return {join("ExData")};
    return {joined(installed_.data, "ExData"), joined(installed_.shipped, "ExData")};
}

std::string ProgramFolder::userFilesFolder() const {
    return portable() ? join("UserData/Brenvik") : installed_.documents;
}

std::string ProgramFolder::cacheFolder() const {
    return portable() ? join("SysData/Cache") : installed_.cache;
}

std::vector<std::string> ProgramFolder::startupFolders() const {
    // Installed start-up folders add the config folder and keep Temp and ExData under the user's
    // data, never under the shipped folder.
    if (portable()) return {join("SysData"), join("SysData/Temp"), join("ExData")};
    return {installed_.config, installed_.data, joined(installed_.data, "Temp"),
            joined(installed_.data, "ExData")};
}

ProgramFolder& programFolder() {
    // One instance for the whole program, made on first call; it holds whatever layout was last
    // set on it.
    static ProgramFolder folder;
    return folder;
}

std::optional<std::pair<long, long>> tableVersion(const std::string& text) {
    // The keys are ASCII, so the CP932 bytes need no decoding here.
    std::optional<long> version, revision;
    std::size_t start = 0;
    // Scanning stops once both keys are found, and for each key the first valid line wins:
    // "Version = 3\r\nrevision=12" gives (3, 12), matched in any letter case.
    while (start < text.size() && !(version && revision)) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        auto trim = [](std::string t) {
            const auto a = t.find_first_not_of(" \t\r");
            const auto b = t.find_last_not_of(" \t\r");
            return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
        };
        std::string key = trim(line.substr(0, eq));
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::string value = trim(line.substr(eq + 1));
        // At most nine digits and no sign keep std::stol within any long; a value like -1 or 1.5
        // is passed over as if the line were absent.
        if (value.empty() || value.size() > 9 ||
            value.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (key == "version" && !version) version = std::stol(value);
        if (key == "revision" && !revision) revision = std::stol(value);
    }
    if (!version) return std::nullopt;
    // No version gives nothing; a missing revision counts as 0.
    return std::make_pair(*version, revision.value_or(0));
}

namespace xdg {

std::string documentsFromUserDirs(const std::string& text, const std::string& home) {
    // The file is shell text: a later assignment wins.
    static const std::string key = "XDG_DOCUMENTS_DIR=";
    std::string found;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        const auto first = line.find_first_not_of(" \t");
        // The key must start the line after blanks; a commented-out line starting with # never
        // matches.
        if (first == std::string::npos || line.compare(first, key.size(), key) != 0) continue;
        std::string value = line.substr(first + key.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
        // Trailing CR and spaces are stripped first, then the value must be wrapped in double
        // quotes; a later line failing these checks leaves an earlier result in place.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            const std::string rest = value.substr(5);
            // "$HOME/Docs" gives home + "/Docs" and "$HOME" alone gives home itself, while
            // "$HOMEX" is refused.
            if (!rest.empty() && rest.front() != '/') continue;
            found = withoutTrailingSlashes(home + rest);
        } else if (!value.empty() && value.front() == '/') {
            found = withoutTrailingSlashes(value);
        }
    }
    return found;
}

}  // namespace xdg

}  // namespace brenvik
