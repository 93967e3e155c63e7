/*
 * Reads and writes whole files, keeping text as CP932 on disk and UTF-8 in memory.
 * WriteFileReplacing writes a hidden, uniquely named temporary file beside the target, flushes it
 * to disk and then renames it over the target, so a failed save leaves the previous file as it
 * was. On non-Windows systems each save holds an flock on its temporary until the rename, and
 * removeAbandonedTemporaries deletes only temporaries whose lock it can take. The public Save and
 * Load methods resolve names against the program folder and report exceptions through report_,
 * returning false instead of throwing.
 */
#include "app/clsFileStream.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "app/Cp932.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brenvik {
namespace fs = std::filesystem;
namespace {

// errno has to be read right after the failing call, before another call changes it;
// ToRuntimeError then maps it, for example ENOSPC to err::DiskFull.
RuntimeError lastSystemError() {
    return clsFileSystemObject::ToRuntimeError(std::error_code(errno, std::generic_category()));
}

// A failed write names the file it could not write.
[[noreturn]] void failWriting(const std::string& path, const RuntimeError& e) {
    // The error number and source are kept, so a caller still sees, for example, DiskFull, with
    // the path on its own line after the description.
    throw RuntimeError(e.number(), e.description() + "\r\n" + path, e.source());
}

// Example: "/data/Brenvik.ini" gives "/data/.Brenvik.ini.tmp" and a bare "Brenvik.ini" gives
// ".Brenvik.ini.tmp"; staying in the target's folder keeps the final rename within one file
// system.
std::string temporaryPrefix(const std::string& target) {
    const auto pos = target.rfind('/');
    const std::string folder = pos == std::string::npos ? std::string() : target.substr(0, pos + 1);
    const std::string name = pos == std::string::npos ? target : target.substr(pos + 1);
    return folder + "." + name + ".tmp";
}

// The seed is drawn once per process and separates processes, while the atomic counter separates
// saves within one process.
std::string temporaryName(const std::string& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    return temporaryPrefix(target) + std::to_string(seed) + "-" + std::to_string(counter++);
}

// Whether a name is one of the temporary names of the target: the prefix, digits, "-",
// digits.
bool isTemporaryOf(const std::string& name, const std::string& prefixName) {
    // With prefix ".a.ini.tmp", ".a.ini.tmp123-4" passes; "…tmp123-" and "…tmp-4" fail on where
    // the dash is, and "…tmp1-2-3" fails because its second dash is not a digit.
    if (name.compare(0, prefixName.size(), prefixName) != 0) return false;
    const std::string rest = name.substr(prefixName.size());
    const auto dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return false;
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return false;
    return true;
}

// The file a path names in the end: a symbolic link is followed to its target (which need not
// exist yet), so that saving writes the target and keeps the link.
std::string followLinks(const std::string& path) {
    fs::path p = path;
    // Forty hops bounds a cycle of links; a relative link target is taken from the folder holding
    // the link, not from the working directory.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p.string();
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) throw clsFileSystemObject::ToRuntimeError(ec);
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    err::raise(err::PathFileAccess);  // a loop of links
}

#if !defined(_WIN32)
// Temporary files of earlier saves of this target that no save holds any more: left by a
// save that was killed. A save in progress holds a lock on its own file until it is renamed.
void removeAbandonedTemporaries(const std::string& target) {
    const std::string prefix = temporaryPrefix(target);
    const auto pos = prefix.rfind('/');
    const std::string folder = pos == std::string::npos ? std::string(".") : prefix.substr(0, pos);
    const std::string prefixName = pos == std::string::npos ? prefix : prefix.substr(pos + 1);
    std::error_code ec;
    // A folder that cannot be listed, or an error partway through, just ends the cleanup; it never
    // fails the save.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isTemporaryOf(name, prefixName)) continue;
        const std::string path = it->path().string();
        // O_NOFOLLOW makes a link carrying a temporary's name fail to open, so it is skipped, and
        // O_NONBLOCK keeps the open from waiting on a FIFO.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat held {};
        struct stat named {};
        // The file is deleted only if it is a regular file, no save holds its lock, and its name
        // still refers to the very file that was locked, which the inode and device comparison
        // confirms.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            ::unlink(path.c_str());
        ::close(fd);
    }
}
#endif

// Closes the file on every path out.
struct FileCloser {
    std::FILE* f;
    ~FileCloser() {
        if (f) std::fclose(f);
    }
};

}  // namespace

void clsFileStream::WriteFileReplacing(const std::string& strFullPath,
                                       const std::string& bytBytes) {
    // An empty path, a path ending in a slash (a folder), or an embedded NUL is refused before
    // anything touches the disk.
    if (strFullPath.empty() || strFullPath.back() == '/' ||
        strFullPath.find('\0') != std::string::npos)
        failWriting(strFullPath,
                    RuntimeError(err::PathFileAccess, err::describe(err::PathFileAccess)));
    try {
        const std::string target = followLinks(strFullPath);
        std::error_code ec;
        const fs::file_status previous = fs::status(target, ec);
        // Only an existing regular file counts as being replaced; its permissions and owner are
        // copied to the new file below.
        const bool replacing = fs::is_regular_file(previous);
#if !defined(_WIN32)
        removeAbandonedTemporaries(target);
#endif
        std::string tmp;
        std::FILE* f = nullptr;
        // The "x" mode fails with EEXIST when the name is taken, so a clash moves on to the next
        // name; any other error, such as EACCES on the folder, ends the save at once.
        for (int attempt = 0; attempt < 20 && !f; ++attempt) {
            tmp = temporaryName(target);
            f = std::fopen(tmp.c_str(), "wbx");  // never opens a file someone else made
            if (!f && errno != EEXIST) throw lastSystemError();
        }
        if (!f) err::raise(err::PathFileAccess);
#if !defined(_WIN32)
        // Held until the file has its real name, so that no other save takes it for abandoned.
        ::flock(::fileno(f), LOCK_EX);
#endif
        // Comparing fwrite's count with the size makes a short write a failure; errno is saved at
        // once because the cleanup calls may overwrite it.
        bool written = std::fwrite(bytBytes.data(), 1, bytBytes.size(), f) == bytBytes.size();
        int writeErrno = written ? 0 : errno;
        if (written && std::fflush(f) != 0) written = false, writeErrno = errno;
#if !defined(_WIN32)
        // On the disk before it takes the file's name: a disk that fills up late still fails
        // here, with the previous file untouched.
        if (written && ::fsync(::fileno(f)) != 0) written = false, writeErrno = errno;
#endif
        // A failure of either call here is ignored, so the new file then keeps its default mode or
        // owner.
        if (written && replacing) {
            // The replaced file's permissions (and owner, where allowed) stay as they were.
            fs::permissions(tmp, previous.permissions(), ec);
#if !defined(_WIN32)
            struct stat st {};
            if (::stat(target.c_str(), &st) == 0)
                (void)!::fchown(::fileno(f), st.st_uid, st.st_gid);
#endif
        }
        // The temporary is closed and deleted before the throw, leaving the target intact; EIO is
        // used when the failing call left errno at zero.
        if (!written) {
            std::fclose(f);
            fs::remove(tmp, ec);
            throw clsFileSystemObject::ToRuntimeError(
                std::error_code(writeErrno ? writeErrno : EIO, std::generic_category()));
        }
        // The rename happens while the file is still open, so the lock lasts until the temporary
        // has the real name; on POSIX the rename replaces the target in one step.
        fs::rename(tmp, target, ec);
        const int closeErrno = std::fclose(f) == 0 ? 0 : errno;
        if (ec) {
            std::error_code ignored;
            fs::remove(tmp, ignored);
            throw clsFileSystemObject::ToRuntimeError(ec);
        }
        if (closeErrno != 0)
            throw clsFileSystemObject::ToRuntimeError(
                std::error_code(closeErrno, std::generic_category()));
    } catch (const RuntimeError& e) {
        // Only RuntimeError is caught and rethrown with the path appended; other exception types
        // pass through unchanged.
        failWriting(strFullPath, e);
    }
}

std::string clsFileStream::ReadWholeFile(const std::string& strFullPath) {
    // The folder check comes first because on some systems fopen opens a folder for reading and
    // the failure only appears at fread.
    if (strFullPath.find('\0') != std::string::npos) err::raise(err::PathFileAccess);
    std::error_code ec;
    if (fs::is_directory(strFullPath, ec)) err::raise(err::PathFileAccess);
    FileCloser file{std::fopen(strFullPath.c_str(), "rb")};
    if (!file.f) {
        if (errno == ENOENT) err::raise(err::FileNotFound);
        throw lastSystemError();
    }
    std::string bytes;
    char buf[65536];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, file.f)) > 0) bytes.append(buf, got);
    if (std::ferror(file.f)) throw lastSystemError();
    return bytes;
}

bool clsFileStream::save(const char* procedure, const std::string& strFileName,
                         const std::string& bytes) {
    try {
        // If the parent folder cannot be created, the save returns false without any report.
        const std::string path = fso_.GetFullPath(strFileName);
        if (!fso_.FolderCheck(fso_.GetParentFolderName(path))) return false;
        WriteFileReplacing(path, bytes);
        return true;
    } catch (const std::exception& e) {
        report_.error(procedure, e);
    }
    return false;
}

bool clsFileStream::SaveToFile(const std::string& strFileName, const std::string& strText) {
    try {
        // If cp932::fromUtf8 throws, the failure is reported under SaveToFile; failures inside
        // save are already reported there.
        return save("SaveToFile", strFileName, cp932::fromUtf8(strText));
    } catch (const std::exception& e) {
        report_.error("SaveToFile", e);
    }
    return false;
}

bool clsFileStream::SaveToBinaryFile(const std::string& strFileName, const std::string& bytBytes) {
    return save("SaveToBinaryFile", strFileName, bytBytes);
}

bool clsFileStream::load(const char* procedure, const std::string& strFileName,
                         std::string& bytes) {
    try {
        const std::string path = fso_.GetFullPath(strFileName);
        std::error_code ec;
        const bool exists = path.find('\0') == std::string::npos && fs::exists(path, ec);
        // A missing file, or a missing folder on the way, is reported only when errMessage_ is
        // set; any other status error falls through, so the error from ReadWholeFile is the one
        // reported.
        if (!exists && (!ec || ec == std::errc::no_such_file_or_directory ||
                        ec == std::errc::not_a_directory)) {
            if (errMessage_) report_.message(procedure, "ファイルが存在しません。\r\n" + path);
            return false;
        }
        bytes = ReadWholeFile(path);
        return true;
    } catch (const std::exception& e) {
        report_.error(procedure, e);
    }
    return false;
}

bool clsFileStream::LoadFromFile(const std::string& strFileName, std::string& strText) {
    std::string bytes;
    if (!load("LoadFromFile", strFileName, bytes)) return false;
    try {
        std::string text = cp932::toUtf8(bytes);
        // The text is cut at its first NUL, dropping everything after it; strText is left
        // unchanged on any failure.
        if (const auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
        strText = std::move(text);
        return true;
    } catch (const std::exception& e) {
        report_.error("LoadFromFile", e);
    }
    return false;
}

bool clsFileStream::LoadBytes(const std::string& strFileName, std::string& bytBytes) {
    return load("LoadBytes", strFileName, bytBytes);
}

}  // namespace brenvik
