/*
 * Runs folders, which prints this copy's folder roles, and import-portable, which copies a
 * portable copy's data into an installed one. Import reports through ImportLog, which prints a
 * line per file and counts copied and kept files. A failure is reported and remembered, but the
 * import carries on, so one bad file does not stop the rest. Data files go through importFile,
 * which never overwrites; settings go through importSettings, which replaces and keeps a .bak.
 * Both write through copyWhole's temporary file.
 */
#include "cli/FolderCommands.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/ProgramFolder.h"
#include "cli/Cli.h"

namespace brenvik::cli {
namespace fs = std::filesystem;
namespace {

// What an import did, printed line by line; a failed copy makes the command fail.
struct ImportLog {
    std::ostream& out;
    std::ostream& err;
    // copied and kept feed the final summary line; failed decides the exit code.
    int copied = 0;
    int kept = 0;
    bool failed = false;

    void copiedFile(const fs::path& from, const fs::path& to) {
        out << "copied\t" << from.string() << "\t" << to.string() << '\n';
        ++copied;
    }
    void keptFile(const fs::path& to) {
        out << "kept\t" << to.string() << '\n';
        ++kept;
    }
    void failure(const fs::path& to, const std::error_code& ec) {
        err << "brenvik-cli: cannot write " << to.string() << ": " << ec.message() << '\n';
        failed = true;
    }
};

std::string readAll(const fs::path& path) {
    // Read as raw bytes, so a settings comparison also counts line-end differences.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Copies through a temporary file in the target folder, so that a failed copy leaves no
// half-written file under the real name.
bool copyWhole(const fs::path& from, const fs::path& to, std::error_code& ec) {
    fs::create_directories(to.parent_path(), ec);
    if (ec) return false;
    // The temporary file sits beside the target, so the rename below stays within one folder.
    const fs::path temporary = to.string() + ".import-tmp";
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
    // The rename runs only after a complete copy. An error from either step removes the temporary
    // file.
    if (!ec) fs::rename(temporary, to, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

// A data file: copied when the target has none of that name.
void importFile(const fs::path& from, const fs::path& to, ImportLog& log) {
    std::error_code ec;
    // An existing file of the same name is kept, even if the portable one differs.
    if (fs::exists(to, ec)) {
        log.keptFile(to);
        return;
    }
    if (copyWhole(from, to, ec))
        log.copiedFile(from, to);
    else
        log.failure(to, ec);
}

// The plain files directly in a folder (the caches and user folders have no subfolders).
void importFolder(const fs::path& from, const fs::path& to, ImportLog& log) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return;
    std::vector<fs::path> files;
    // Not recursive: subfolders and non-regular entries are skipped. A listing error ends the scan
    // with the files found so far.
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // Sorted so the printed log has the same order whatever order the folder listing gives.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) importFile(f, to / f.filename(), log);
}

// A settings file: the portable one wins, the one it replaces stays as NAME.bak.
void importSettings(const fs::path& from, const fs::path& to, ImportLog& log) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return;
    if (fs::exists(to, ec)) {
        // Identical contents are logged as kept, and no backup is made.
        if (readAll(from) == readAll(to)) {
            log.keptFile(to);
            return;
        }
        // An existing .bak is overwritten. If the backup fails, the settings file is left as it
        // was and not replaced.
        fs::copy_file(to, to.string() + ".bak", fs::copy_options::overwrite_existing, ec);
        if (ec) {
            log.failure(to.string() + ".bak", ec);
            return;
        }
    }
    if (copyWhole(from, to, ec))
        log.copiedFile(from, to);
    else
        log.failure(to, ec);
}

}  // namespace

int foldersCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << usage();
        return BadArguments;
    }
    const ProgramFolder& f = programFolder();
    // The program folder is printed only for the portable layout.
    out << "layout\t" << (f.portable() ? "portable" : "installed") << '\n';
    if (f.portable()) out << "program\t" << f.path() << '\n';
    out << "shipped\t" << f.shippedDataFolder() << '\n'
        << "settings\t" << fs::path(f.settingsFile("Brenvik.ini")).parent_path().string() << '\n'
        << "data\t" << f.dataFolder() << '\n';
    for (const std::string& folder : f.exDataFolders()) out << "patterns\t" << folder << '\n';
    out << "cache\t" << f.cacheFolder() << '\n' << "documents\t" << f.userFilesFolder() << '\n';
    return Ok;
}

int importPortableCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    if (args.size() != 1) {
        err << usage();
        return BadArguments;
    }
    const ProgramFolder& target = programFolder();
    // Only an installed copy can be the target.
    if (target.portable()) {
        err << "brenvik-cli: import-portable copies into the folders of an installed program; "
               "this one runs portable from "
            << target.path() << '\n';
        return Failed;
    }
    std::error_code ec;
    fs::path root = fs::absolute(args[0], ec);
    if (ec) root = args[0];
    fs::path sysData = root / "SysData";
    // The SysData folder itself names its program folder as well.
    if (!fs::is_directory(sysData, ec) && root.filename() == "SysData" &&
        fs::is_directory(root, ec)) {
        sysData = root;
        root = root.parent_path();
    }
    if (!fs::is_directory(sysData, ec)) {
        err << "brenvik-cli: no SysData folder in " << root.string() << '\n';
        return Failed;
    }
    // Refuses to import the installed program's own shipped data into itself.
    if (fs::equivalent(sysData, target.shippedDataFolder(), ec)) {
        err << "brenvik-cli: " << sysData.string() << " is the installed program's own data\n";
        return Failed;
    }

    ImportLog log{out, err};
    for (const char* name : {"Brenvik.ini", "Printer.ini", "totoSettings.ini"})
        importSettings(sysData / name, target.settingsFile(name), log);
    for (const char* cache : {"toto_Schedule", "toto_Vote", "toto_Result", "Vote", "Temp"})
        importFolder(sysData / cache, target.dataPath(cache), log);
    // The user's own team names, and a downloaded table only when it is newer than the one
    // the installed program reads now.
    if (fs::is_regular_file(sysData / "TeamName3.dat", ec))
        importFile(sysData / "TeamName3.dat", target.dataPath("TeamName3.dat"), log);
    const fs::path downloaded = sysData / "TeamName2.dat";
    if (fs::is_regular_file(downloaded, ec)) {
        // The table is copied only when the portable one has a version and the installed one has
        // none or an older one. The comparison reads replaceableFile, the table the program reads
        // now, but the copy is written to dataPath.
        const auto theirs = tableVersion(readAll(downloaded));
        const auto ours = tableVersion(readAll(target.replaceableFile("TeamName2.dat")));
        if (theirs && (!ours || *ours < *theirs)) {
            const fs::path to = target.dataPath("TeamName2.dat");
            if (copyWhole(downloaded, to, ec))
                log.copiedFile(downloaded, to);
            else
                log.failure(to, ec);
        }
    }
    // Extra pattern files go into the first of the ExData folders.
    importFolder(root / "ExData", target.exDataFolders().front(), log);
    importFolder(root / "UserData" / "Brenvik", target.userFilesFolder(), log);

    out << log.copied << " copied, " << log.kept << " kept\n";
    // The summary is always printed; any failure then makes the exit Failed.
    return log.failed ? Failed : Ok;
}

}  // namespace brenvik::cli
