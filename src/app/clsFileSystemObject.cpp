/*
 * Gives the program file-system helpers over std::filesystem: joining and splitting paths,
 * existence tests, folder creation, wildcard listing and moves. GetFullPath resolves relative
 * paths against the program folder before any lookup. listMatches is the shared lookup behind
 * FileExists, FolderExists, GetFileList and ShellMove: it splits a path into its folder and last
 * piece, then either checks the piece directly or scans the folder with MatchesPattern.
 * ToRuntimeError turns std::error_code values into the program's RuntimeError numbers, both here
 * and in clsFileStream. Errors are reported through report_ or swallowed, and the methods return
 * false or an empty list instead of throwing.
 */
#include "app/clsFileSystemObject.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "app/ProgramFolder.h"
#include "app/Utf8.h"

namespace brenvik {
namespace fs = std::filesystem;
namespace {

// A '*' or '?' anywhere in the last piece switches the lookup from a direct status check to a
// folder scan.
bool hasWildcard(const std::string& piece) {
    return piece.find_first_of("*?") != std::string::npos;
}

// A path that merely does not exist is no error; anything else is.
bool isNotFound(const std::error_code& ec) {
    // not_a_directory covers a path that runs through a file, such as "a.txt/b", which is just as
    // absent.
    return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
}

// A NUL inside the text would silently cut the name the system sees.
void checkPath(const std::string& path) {
    if (path.find('\0') != std::string::npos) err::raise(err::PathFileAccess);
}

struct SplitPath {
    std::string folder;  // "/" for the root
    std::string piece;   // may be empty ("dir/" lists the folder)
};

// Examples: "a/b" gives {"a","b"}, "/x" gives {"/","x"}, "x" gives {".","x"}, and "dir/" gives
// {"dir",""}.
SplitPath split(const std::string& full) {
    const auto pos = full.rfind('/');
    if (pos == std::string::npos) return {".", full};
    return {pos == 0 ? "/" : full.substr(0, pos), full.substr(pos + 1)};
}

enum class Want { NormalFiles, AnyEntry };

bool wanted(const fs::directory_entry& entry, Want want) {
    std::error_code ec;
    const auto st = entry.status(ec);  // follows links; a broken link is no file
    if (ec) return false;
    // AnyEntry accepts a file or a folder alike; NormalFiles accepts only regular files, so
    // folders never appear in GetFileList.
    return want == Want::AnyEntry ? fs::exists(st) : fs::is_regular_file(st);
}

// Names in the folder of `full` that match its last piece, in listing order. Throws a
// RuntimeError for failures other than "not there".
std::vector<std::string> listMatches(const std::string& full, Want want, bool firstOnly) {
    checkPath(full);
    const SplitPath sp = split(full);
    std::vector<std::string> names;
    std::error_code ec;
    // A plain name needs one status call and no listing, and if present it comes back as the name
    // itself; the status call follows links.
    if (!sp.piece.empty() && !hasWildcard(sp.piece)) {
        const auto st = fs::status(full, ec);
        if (ec) {
            if (isNotFound(ec)) return names;
            throw clsFileSystemObject::ToRuntimeError(ec);
        }
        if (want == Want::AnyEntry ? fs::exists(st) : fs::is_regular_file(st))
            names.push_back(sp.piece);
        return names;
    }
    if (sp.piece.empty() && want == Want::AnyEntry) {
        // "dir/" as a folder test: the folder itself.
        const auto st = fs::status(sp.folder, ec);
        if (ec && !isNotFound(ec)) throw clsFileSystemObject::ToRuntimeError(ec);
        // The folder path comes back instead of a name; the only caller that reaches this case,
        // FolderExists, just tests whether the list is empty.
        if (!ec && fs::exists(st)) names.push_back(sp.folder);
        return names;
    }
    // "dir/" with NormalFiles lists every regular file in dir, as the pattern "*" would.
    const std::string pattern = sp.piece.empty() ? "*" : sp.piece;
    fs::directory_iterator it(sp.folder, ec);
    if (ec) {
        if (isNotFound(ec)) return names;
        throw clsFileSystemObject::ToRuntimeError(ec);
    }
    // An error from advancing is checked at the top of the next pass and again after the loop, so
    // a listing that fails partway throws instead of returning part of the list.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) throw clsFileSystemObject::ToRuntimeError(ec);
        const std::string name = it->path().filename().string();
        if (!clsFileSystemObject::MatchesPattern(name, pattern) || !wanted(*it, want)) continue;
        names.push_back(name);
        if (firstOnly) break;
    }
    if (ec) throw clsFileSystemObject::ToRuntimeError(ec);
    return names;
}

// Moves one entry; a folder onto an existing folder merges into it, as the shell does.
bool moveEntry(const fs::path& from, const fs::path& to, bool allYes) {
    std::error_code ec;
    // symlink_status makes a link at the destination count as an entry of its own, not as its
    // target.
    const auto toStatus = fs::symlink_status(to, ec);
    if (fs::exists(toStatus)) {
        if (fs::equivalent(from, to, ec)) return false;
        const bool fromFolder = fs::is_directory(fs::symlink_status(from, ec));
        if (fs::is_directory(toStatus) != fromFolder) return false;  // never a folder by a file
        if (fromFolder) {
            std::vector<fs::path> children;
            // The children are collected before any of them moves, so the folder is not changed
            // while it is being listed.
            for (const auto& child : fs::directory_iterator(from, ec)) children.push_back(child);
            if (ec) return false;
            bool ok = true;
            for (const auto& child : children)
                ok = moveEntry(child, to / child.filename(), allYes) && ok;
            // The source folder is removed only if every child moved; otherwise it stays, holding
            // what could not be moved.
            if (ok) fs::remove(from, ec);
            return ok && !ec;
        }
        // Without the yes-to-all answer the shell would ask; nobody is there to answer.
        if (!allYes) return false;
        fs::remove_all(to, ec);
        if (ec) return false;
    }
    fs::rename(from, to, ec);
    if (!ec) return true;
    // Only a cross-device error is worth another try; any other rename error ends the move of this
    // entry.
    if (ec != std::errc::cross_device_link) return false;
    // Another file system: copy, then remove the source only once the copy is whole.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove_all(to, ignored);
        return false;
    }
    fs::remove_all(from, ec);
    return !ec;
}

}  // namespace

RuntimeError clsFileSystemObject::ToRuntimeError(const std::error_code& ec) {
    // Any code not listed becomes PathFileAccess; for example, EACCES and EROFS both become
    // PermissionDenied, and ENOENT becomes PathNotFound.
    int32_t number = err::PathFileAccess;
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
        ec == std::errc::read_only_file_system)
        number = err::PermissionDenied;
    else if (ec == std::errc::no_space_on_device)
        number = err::DiskFull;
    else if (ec == std::errc::file_too_large || ec == std::errc::io_error)
        number = err::DeviceIO;
    else if (isNotFound(ec))
        number = err::PathNotFound;
    return RuntimeError(number, err::describe(number));
}

bool clsFileSystemObject::MatchesPattern(const std::string& strName,
                                         const std::string& strPattern) {
    // Matching runs on decoded code points, so '?' matches one whole character, such as a Japanese
    // letter, rather than one byte; the comparison is case-sensitive.
    const auto name = utf8::decode(strName);
    const auto pat = utf8::decode(strPattern);
    // Greedy match with one backtrack point: linear enough for file names.
    std::size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == U'?' || pat[p] == name[n])) {
            ++n, ++p;
        } else if (p < pat.size() && pat[p] == U'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == U'*') ++p;
    return p == pat.size();
}

std::string clsFileSystemObject::GetFullPath(const std::string& strPath) const {
    // Only a leading '/' counts as absolute; every other path, including "./x", is joined to the
    // program folder.
    if (!strPath.empty() && strPath.front() == '/') return strPath;
    return BuildPath(programFolder().path(), strPath);
}

std::string clsFileSystemObject::BuildPath(const std::string& strFolder,
                                           const std::string& strName) const {
    // An empty folder would otherwise turn the name into a path from the root.
    if (strFolder.empty()) return strName;
    // "a" and "b" give "a/b", "a/" and "b" also give "a/b", and "" with "b" gives "b".
    if (strFolder.back() == '/') return strFolder + strName;
    return strFolder + "/" + strName;
}

bool clsFileSystemObject::FileExists(const std::string& strPath) const {
    try {
        if (strPath.empty()) return false;
        return !listMatches(GetFullPath(strPath), Want::NormalFiles, true).empty();
    } catch (const RuntimeError& e) {
        report_.error("FileExists", e);
    } catch (const std::exception& e) {
        report_.error("FileExists", e);
    }
    return false;
}

bool clsFileSystemObject::FolderExists(const std::string& strPath) const {
    try {
        if (strPath.empty()) return false;
        // With AnyEntry this is true for any existing entry of that name, a file as well as a
        // folder.
        return !listMatches(GetFullPath(strPath), Want::AnyEntry, true).empty();
    } catch (const RuntimeError& e) {
        report_.error("FolderExists", e);
    } catch (const std::exception& e) {
        report_.error("FolderExists", e);
    }
    return false;
}

std::string clsFileSystemObject::GetFileName(const std::string& strPath) const {
    const auto pos = strPath.rfind('/');
    return pos == std::string::npos ? strPath : strPath.substr(pos + 1);
}

std::string clsFileSystemObject::GetExtensionName(const std::string& strPath) const {
    const std::string name = GetFileName(strPath);
    // Only the last name is searched, so a dot in a folder name is ignored: "a.tar.gz" gives "gz",
    // ".ini" gives "ini" and "Makefile" gives "".
    const auto pos = name.rfind('.');
    return pos == std::string::npos ? std::string() : name.substr(pos + 1);
}

std::string clsFileSystemObject::GetParentFolderName(const std::string& strPath) const {
    std::string s = strPath;
    // A trailing slash is dropped first, so "a/b/" gives "a"; a bare name gives an empty string,
    // and so does "/".
    if (!s.empty() && s.back() == '/') s.pop_back();
    const auto pos = s.rfind('/');
    if (pos == std::string::npos) return {};
    // A file directly in the root has the root as its folder.
    return pos == 0 ? "/" : s.substr(0, pos);
}

std::string clsFileSystemObject::ExtensionCheck(const std::string& strPath,
                                                const std::string& strExtension) const {
    // The comparison ignores case: "data.DAT" with "dat" stays as it is, while "data.txt" becomes
    // "data.txt.dat".
    if (utf8::equalsIgnoreCase(GetExtensionName(strPath), strExtension)) return strPath;
    return strPath + "." + strExtension;
}

bool clsFileSystemObject::FolderCheck(const std::string& strPath) const {
    try {
        const std::string full = GetFullPath(strPath);
        checkPath(full);
        std::error_code ec;
        // create_directories makes every missing level; its error is ignored because is_directory
        // decides, so an existing folder succeeds and a file in the way fails.
        fs::create_directories(full, ec);
        return fs::is_directory(full, ec);
    } catch (const std::exception&) {
        return false;
    }
}

int32_t clsFileSystemObject::GetFileList(const std::string& strPattern,
                                         std::vector<std::string>& lstFiles, bool blnSort) const {
    // The list is cleared first, so any failure, reported nowhere, leaves it empty and returns 0.
    lstFiles.clear();
    try {
        auto names = listMatches(GetFullPath(strPattern), Want::NormalFiles, false);
        if (blnSort) std::sort(names.begin(), names.end());  // bytes of UTF-8 = code points
        lstFiles = std::move(names);
    } catch (const std::exception&) {
        lstFiles.clear();
    }
    return static_cast<int32_t>(lstFiles.size());
}

bool clsFileSystemObject::ShellMove(const std::string& strSource, const std::string& strDestination,
                                    bool blnAllYes) const {
    try {
        const std::string src = GetFullPath(strSource);
        const std::string dst = GetFullPath(strDestination);
        checkPath(src);
        checkPath(dst);
        const SplitPath sp = split(src);
        // A source ending in a slash leaves no name to move and is refused.
        if (sp.piece.empty()) return false;
        const bool many = hasWildcard(sp.piece);
        const auto names = listMatches(src, Want::AnyEntry, false);
        if (names.empty()) return false;

        std::error_code ec;
        // A wildcard source always moves into dst as a folder, which is created if needed; a
        // single name moves into dst when dst is an existing folder and otherwise becomes dst
        // itself, with dst's parent created.
        const bool intoFolder = many || fs::is_directory(dst, ec);
        if (intoFolder) {
            fs::create_directories(dst, ec);
            if (!fs::is_directory(dst, ec)) return false;
        } else {
            const fs::path parent = fs::path(dst).parent_path();
            if (!parent.empty()) fs::create_directories(parent, ec);
        }
        bool ok = true;
        for (const auto& name : names) {
            const fs::path from = fs::path(sp.folder) / name;
            const fs::path to = intoFolder ? fs::path(dst) / name : fs::path(dst);
            // As in moveEntry, every match is tried, and the result is false if any one of them
            // failed.
            ok = moveEntry(from, to, blnAllYes) && ok;
        }
        return ok;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace brenvik
