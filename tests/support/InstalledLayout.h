/*
 * Builds a throwaway installed layout for tests: a temporary root holding
 * usr/share/brenvik/SysData copied from BRENVIK_SYSDATA_DIR, and an empty home. The constructor
 * asks ProgramFolder::xdgFolders for the folders an install under that root would use and installs
 * them in the global programFolder(). The environment it passes answers HOME with the fake home
 * and every other variable with an empty string. The destructor restores the saved ProgramFolder
 * and deletes the tree. The static helpers let a test write, read and snapshot files to compare a
 * folder before and after a run.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ProgramFolder.h"

namespace brenvik::test {

// An installed copy in a temporary folder: usr/share/brenvik/SysData holding the shipped data
// and an empty home, with the program folder set to that layout (XDG defaults under the home)
// for the object's life.
class InstalledLayout {
  public:
    // previous_ is copied before anything changes so the destructor can put the program folder
    // back whatever the test did to it.
    InstalledLayout() : previous_(programFolder()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brenvik-installed-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place in pattern's buffer, so root takes the created
        // name; on failure the constructor throws before any folder exists.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root = pattern;
        shipped = root / "usr/share/brenvik";
        home = root / "home";
        std::filesystem::create_directories(shipped / "SysData");
        std::filesystem::create_directories(home);
        std::filesystem::copy(BRENVIK_SYSDATA_DIR, shipped / "SysData",
                              std::filesystem::copy_options::recursive);
        ProgramFolder::Environment env;
        // Only HOME gets a value; every other variable reads as empty, so the XDG folders fall
        // back to their defaults under the fake home.
        env.variable = [h = home.string()](const std::string& name) {
            return name == "HOME" ? h : std::string();
        };
        std::vector<std::string> notes;
        // notes receives whatever xdgFolders reports and is then dropped.
        folders = ProgramFolder::xdgFolders(shipped.string(), env, notes);
        programFolder().setInstalled(folders);
    }
    ~InstalledLayout() {
        programFolder() = previous_;
        std::error_code ec;
        // Owner read, write and execute are added back to every entry below root first, so
        // remove_all is not stopped by something a test made read-only. Errors land in ec instead
        // of throwing, as this runs in a destructor.
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root, ec);
    }
    InstalledLayout(const InstalledLayout&) = delete;
    InstalledLayout& operator=(const InstalledLayout&) = delete;

    // Every entry below a folder with its bytes, to compare before and after.
    static std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
        std::map<std::string, std::string> entries;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
            // A folder maps to "(folder)", so an added or removed empty folder also shows up in a
            // comparison; keys are paths relative to folder.
            std::string bytes = "(folder)";
            if (e.is_regular_file()) {
                std::ifstream in(e.path(), std::ios::binary);
                std::ostringstream s;
                s << in.rdbuf();
                bytes = s.str();
            }
            entries[std::filesystem::relative(e.path(), folder).string()] = bytes;
        }
        return entries;
    }

    static void write(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is flushed and closed at the end of the statement, so the bytes are
        // on disk when write returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path root, shipped, home;
    ProgramFolder::InstalledFolders folders;

  private:
    ProgramFolder previous_;
};

}  // namespace brenvik::test
