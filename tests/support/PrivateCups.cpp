/*
 * Runs a private cupsd for printing tests, with its configuration, spool, logs, socket and PDF
 * output all under one temporary folder in /tmp. Start writes cupsd.conf and cups-files.conf,
 * forks cupsd in the foreground, points CUPS_SERVER at its socket and polls until the socket
 * accepts connections. Queues are added and removed by running lpadmin through popen against the
 * same socket. Each PDF queue also gets a settings file for the cups-pdf backend under /etc/cups.
 * Stop removes the queues, ends the server and deletes both the settings files and the folder; the
 * destructor calls it.
 */
#include "support/PrivateCups.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brenvik::test {
namespace fs = std::filesystem;
namespace {

// Fixed system paths; Missing reports any that are absent before a server is tried.
constexpr const char* Cupsd = "/usr/sbin/cupsd";
constexpr const char* Lpadmin = "/usr/sbin/lpadmin";
constexpr const char* PdfBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* PdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
// cups-pdf reads its settings from here only; a queue's own file is named after its device.
constexpr const char* BackendConfigFolder = "/etc/cups";

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Tries one connection to the Unix socket and closes it; true only when something is listening.
// The zero-initialised address keeps the copied path terminated.
bool answers(const std::string& socketPath) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// Reads the whole file in 8 KiB chunks; a file that cannot be opened gives "".
std::string readAll(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[8192];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

// Wraps s in single quotes so the shell started by popen passes it as one word.
std::string quoted(const std::string& s) {
    return "'" + s + "'";
}

}  // namespace

PrivateCups::~PrivateCups() {
    Stop();
}

// Names every missing file, comma separated, before checking for root. An empty result means all
// five files exist and the process runs as root.
std::string PrivateCups::Missing() {
    std::string missing;
    for (const char* path : {Cupsd, Lpadmin, PdfBackend, PdfPpd, "/usr/bin/pdftoppm"})
        if (!fs::exists(path)) missing += std::string(missing.empty() ? "" : ", ") + path;
    if (!missing.empty()) return "not installed (run scripts/setup.sh): " + missing;
    if (::geteuid() != 0) return "the cups-pdf backend runs only for a server started as root";
    return {};
}

bool PrivateCups::Start(std::string& error) {
    // Missing runs first, so Start fails with its reason before any folder is made.
    if (error = Missing(); !error.empty()) return false;
    // Short: a socket's path is limited to about a hundred bytes.
    char name[] = "/tmp/brenvik-cups-XXXXXX";
    if (!::mkdtemp(name)) {
        error = "no temporary folder";
        return false;
    }
    // The path is kept short for the socket. With the six-character suffix the folder is 24 bytes,
    // and "/cups.sock" makes the socket path 34.
    folder_ = name;
    socket_ = folder_ + "/cups.sock";
    // The filters run as the lp user and must reach the spool below this folder.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    // out receives the PDFs of the queues, and log also takes cups-pdf's own log through each
    // queue's settings file.
    for (const char* sub : {"conf/ppd", "spool/tmp", "cache", "state", "log", "out"})
        fs::create_directories(folder_ + "/" + sub);
    // The server listens only on the private socket. Every location allows all clients, so the
    // lpadmin calls below are accepted.
    writeFile(folder_ + "/conf/cupsd.conf",
              "Listen " + socket_ +
                  "\nLogLevel info\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    // Every folder cupsd reads or writes is placed under folder_, keeping the server apart from
    // the system's own CUPS state.
    writeFile(folder_ + "/conf/cups-files.conf",
              "ServerRoot " + folder_ + "/conf\nRequestRoot " + folder_ + "/spool\nTempDir " +
                  folder_ + "/spool/tmp\nCacheDir " + folder_ + "/cache\nStateDir " + folder_ +
                  "/state\nErrorLog " + folder_ + "/log/error_log\nAccessLog " + folder_ +
                  "/log/access_log\nPageLog " + folder_ +
                  "/log/page_log\nFileDevice No\nSystemGroup root\nSandboxing Relaxed\n");

    pid_ = ::fork();
    // The child sends its output to log/stdout for LogTail. With -f cupsd stays in the foreground,
    // so pid_ is cupsd itself and Stop can signal and reap it.
    if (pid_ == 0) {
        const std::string conf = folder_ + "/conf/cupsd.conf";
        const std::string files = folder_ + "/conf/cups-files.conf";
        const std::string log = folder_ + "/log/stdout";
        std::FILE* out = std::fopen(log.c_str(), "w");
        if (out) {
            ::dup2(::fileno(out), 1);
            ::dup2(::fileno(out), 2);
        }
        ::execl(Cupsd, Cupsd, "-f", "-c", conf.c_str(), "-s", files.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid_ < 0) {
        error = "fork failed";
        return false;
    }
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    // CUPS_SERVER, set just above, stays in this process's environment for the code under test and
    // anything it starts. Waiting takes 200 tries of 50 ms, the 10 s of the message. A server that
    // has already exited is reaped and reported with its log tail rather than waited on.
    for (int i = 0; i < 200; ++i) {
        if (answers(socket_)) return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error = "cupsd ended at once: " + LogTail();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    error = "cupsd did not answer within 10 s: " + LogTail();
    return false;
}

bool PrivateCups::run(const std::string& command, std::string& output) const {
    output.clear();
    // CUPS_SERVER is also put on the command line for the shell. 2>&1 folds error output into
    // output, so a failure message carries it.
    const std::string line = "CUPS_SERVER=" + quoted(socket_) + " " + command + " 2>&1";
    std::FILE* p = ::popen(line.c_str(), "r");
    if (!p) return false;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
    const int status = ::pclose(p);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool PrivateCups::AddPdfQueue(const std::string& name, bool makeDefault, std::string& error) {
    // For the queue name pdf1 the file is /etc/cups/cups-pdf-pdf1.conf, matching the device URI
    // cups-pdf:/pdf1 given to lpadmin below.
    const std::string config = std::string(BackendConfigFolder) + "/cups-pdf-" + name + ".conf";
    writeFile(config, "Out " + outputFolder() + "\nLabel 1\nGrp root\nLog " + folder_ +
                          "/log\nAnonDirName " + outputFolder() + "\n");
    // Recorded before lpadmin runs, so Stop deletes the file even when adding the queue fails.
    backendConfigs_.push_back(config);
    std::string out;
    if (!run(std::string(Lpadmin) + " -p " + quoted(name) + " -E -v " +
                 quoted("cups-pdf:/" + name) + " -P " + PdfPpd,
             out)) {
        error = "lpadmin: " + out;
        return false;
    }
    // Added only after lpadmin succeeds. A later failure of -d still leaves the queue listed, so
    // Stop removes it.
    queues_.push_back(name);
    if (makeDefault && !run(std::string(Lpadmin) + " -d " + quoted(name), out)) {
        error = "lpadmin -d: " + out;
        return false;
    }
    return true;
}

bool PrivateCups::RemoveQueue(const std::string& name, std::string& error) {
    std::string out;
    if (!run(std::string(Lpadmin) + " -x " + quoted(name), out)) {
        error = "lpadmin -x: " + out;
        return false;
    }
    // Erases every entry equal to name.
    queues_.erase(std::remove(queues_.begin(), queues_.end(), name), queues_.end());
    return true;
}

void PrivateCups::Stop() {
    std::string ignored;
    // A copy of queues_ is walked, because RemoveQueue erases from it. The queues go while the
    // server can still answer, and failures are ignored.
    if (pid_ > 0) {
        for (const std::string& q : std::vector<std::string>(queues_)) RemoveQueue(q, ignored);
        ::kill(pid_, SIGTERM);
        int status = 0;
        // SIGTERM gets up to 100 waits of 50 ms, 5 s in all; a server still running after that is
        // killed and reaped with a blocking wait.
        for (int i = 0; i < 100 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    std::error_code ec;
    // The settings files and the folder are removed even when no server ran, with errors swallowed
    // in ec. A second Stop finds pid_ at -1 and both lists and folder_ empty, and does nothing.
    for (const std::string& c : backendConfigs_) fs::remove(c, ec);
    backendConfigs_.clear();
    if (!folder_.empty()) fs::remove_all(folder_, ec);
    folder_.clear();
}

std::vector<std::string> PrivateCups::Pdfs() const {
    // Pairs sort by modification time, then by path for equal times. A missing or unreadable
    // folder gives an empty list.
    std::vector<std::pair<fs::file_time_type, std::string>> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(outputFolder(), ec))
        if (e.path().extension() == ".pdf")
            files.emplace_back(e.last_write_time(ec), e.path().string());
    std::sort(files.begin(), files.end());
    std::vector<std::string> paths;
    for (auto& f : files) paths.push_back(std::move(f.second));
    return paths;
}

std::string PrivateCups::WaitForPdfs(std::size_t count, std::chrono::seconds timeout) const {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::string pending;
    while (std::chrono::steady_clock::now() < end) {
        // Both conditions are needed: a file can appear before its job has finished. lpstat -o
        // printing nothing means no job is queued, and a failed lpstat counts as not done.
        const auto pdfs = Pdfs();
        // Done: the files are there and the server holds no job any more.
        if (pdfs.size() >= count && run("/usr/bin/lpstat -o", pending) && pending.empty())
            return pdfs.back();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

std::string PrivateCups::LogTail() const {
    const std::string text = readAll(folder_ + "/log/error_log") + readAll(folder_ + "/log/stdout");
    // Keeps the last 2000 bytes of the error log followed by cupsd's own output.
    return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

std::string PrivateCups::ReadFile(const std::string& path) {
    return readAll(path);
}

}  // namespace brenvik::test
