/*
 * Runs the command-line tool's page and fetch commands on saved official-site pages and compares
 * the results with each fixture folder's expected cache file. Page tests pass a local HTML file
 * with a kind and a round number, then check the exit code, standard output and standard error.
 * Fetch tests start a TinyServer, point the site settings at it with writeSettings, and check both
 * the printed text and the cache file written under SysData. A TinyServer's bodies must be
 * registered with serve before the command runs, because its accept loop reads that map from its
 * own thread.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "CliRun.h"
#include "app/Cp932.h"
#include "cli/Cli.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

// Each fixture folder under official/pages holds an input.html page and the expected.xml cache
// file it should produce.
std::string fixturePath(const std::string& folder, const std::string& file) {
    return std::string(BRENVIK_TEST_DATA_DIR) + "/official/pages/" + folder + "/" + file;
}

// Reads in binary mode, so CR bytes and CP932 bytes reach the caller unchanged; a file that cannot
// be opened gives an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The expected cache file as the command prints it: UTF-8 with LF line ends.
std::string expectedText(const std::string& folder) {
    // The fixture is stored in CP932, so it is converted before being compared with the command's
    // UTF-8 output. Dropping every CR then turns CRLF line ends into LF.
    std::string t = cp932::toUtf8(slurp(fixturePath(folder, "expected.xml")));
    std::string o;
    for (char c : t)
        if (c != '\r') o += c;
    return o;
}

using clitest::Outcome;
using clitest::run;

// A plain HTTP server on 127.0.0.1 answering fixed bodies by request target (404 otherwise),
// one connection at a time, for the test's lifetime.
class TinyServer {
  public:
    // Binding with a zero-filled sockaddr_in leaves sin_port at 0, so the kernel picks a free
    // port, which getsockname reads back. The backlog of 8 lets a few connections wait while one
    // is being served.
    TinyServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(fd_, 8) != 0)
            throw std::runtime_error("no server socket");
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // The thread starts last, once fd_ is listening and port_ is known.
        thread_ = std::thread([this] { loop(); });
    }
    // stop_ is set before shutdown and close, so that when a blocked accept returns with an error
    // the loop sees the flag and ends, and join returns.
    ~TinyServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    // Has no trailing slash; writeSettings appends the paths.
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Keys are exact request targets including the query string, e.g. "/result?holdCntId=1201".
    // Call this before the command runs, since the server thread reads the map without locking.
    void serve(const std::string& target, const std::string& body) { bodies_[target] = body; }

  private:
    // Reads only up to the blank line that ends the headers and ignores any request body. The
    // target is taken from the request line, the reply is sent, and the connection is closed.
    void loop() {
        while (!stop_) {
            const int c = ::accept(fd_, nullptr, nullptr);
            // A failed accept just loops again until stop_ is set.
            if (c < 0) continue;
            std::string request;
            char buf[4096];
            // A peer close or error (n <= 0) ends the read with whatever part of the request
            // arrived.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<std::size_t>(n));
            }
            // For "GET /vote?holdCntId=1201&commodityId=01 HTTP/1.1", sp is 3 and the target is
            // "/vote?holdCntId=1201&commodityId=01". With no second space, the length wraps past
            // npos and substr takes the rest of the request. With no space at all, the target is
            // empty.
            const std::size_t sp = request.find(' ');
            const std::string target =
                sp == std::string::npos
                    ? ""
                    : request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
            const auto it = bodies_.find(target);
            // Unregistered targets get a 404 whose body is "not found"; Content-Length always
            // matches the body sent.
            const std::string body = it == bodies_.end() ? "not found" : it->second;
            const std::string reply =
                std::string("HTTP/1.1 ") + (it == bodies_.end() ? "404 Not Found" : "200 OK") +
                "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            // send may write only part of the reply, so it loops until everything is sent.
            // MSG_NOSIGNAL makes a closed peer return an error, which ends the loop, instead of
            // raising SIGPIPE.
            std::size_t sent = 0;
            while (sent < reply.size()) {
                const ssize_t n = ::send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(c);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor writes it while the server thread reads it.
    std::atomic<bool> stop_{false};
    std::map<std::string, std::string> bodies_;  // set before the requests come
    std::thread thread_;
};

class OfficialCli : public ::testing::Test {
  protected:
    // Each test starts from a program folder holding the shipped SysData.
    void SetUp() override { dir.copyShippedSysData(); }
    // The test's own site settings, pointing at the server.
    void writeSettings(const std::string& base) {
        // Writes CRLF lines. Each URL ends in "holdCntId=" so the round number can follow. The
        // fetch test's vote target ends in "&commodityId=01", the value of the last setting.
        dir.write("SysData/totoSettings.ini",
                  "Version = 1\r\n"
                  "totoOfficialScheduleUrl = " +
                      base +
                      "/schedule?holdCntId=\r\n"
                      "totoOfficialVoteUrl = " +
                      base +
                      "/vote?holdCntId=\r\n"
                      "totoOfficialResultUrl = " +
                      base +
                      "/result?holdCntId=\r\n"
                      "totoOfficialTotoUrl = &commodityId=01\r\n");
    }
    test::TempProgramFolder dir;
};

TEST_F(OfficialCli, PagePrintsTheCacheFileItWouldWrite) {
    test::FixedClock clock(DateTime::fromFields(2026, 3, 5, 12, 0, 0));
    for (const auto& [kind, folder] :
         std::vector<std::pair<std::string, std::string>>{{"schedule", "schedule_cancelled"},
                                                          {"vote", "vote_final"},
                                                          {"result", "result_called_off"}}) {
        SCOPED_TRACE(folder);
        // Every kind is read as round 1202, and each must print its folder's expected text with
        // exit 0.
        const Outcome r = run({"page", kind, fixturePath(folder, "input.html"), "1202"});
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, expectedText(folder));
        EXPECT_EQ(r.err, "");
    }
    // Nothing is cached by reading a page.
    EXPECT_FALSE(dir.exists("SysData/toto_Schedule/toto_schedule_1202.xml"));

    // An interim vote page is still printed with exit 0, but standard error adds a note.
    const Outcome interim =
        run({"page", "vote", fixturePath("vote_interim", "input.html"), "1201"});
    EXPECT_EQ(interim.code, 0);
    EXPECT_EQ(interim.out, expectedText("vote_interim"));
    EXPECT_EQ(interim.err, "note: interim figures; the program writes no cache file for them\n");
}

// A page the store rejects exits 1, prints nothing on standard output, and writes the store's
// message on standard error.
TEST_F(OfficialCli, PageFailuresPrintTheStoresMessage) {
    test::FixedClock clock(DateTime::fromFields(2026, 3, 5, 12, 0, 0));
    struct Case {
        const char* kind;
        const char* folder;
        const char* err;
    };
    for (const Case& c :
         {Case{"schedule", "schedule_unpublished", "第77回 開催情報は発表されていません。\n"},
          Case{"vote", "vote_ratios_99_99", "インターネットよりダウンロードに失敗しました。\n"},
          Case{"result", "result_unpublished", "第77回 くじ結果は発表されていません。\n"}}) {
        SCOPED_TRACE(c.folder);
        const Outcome r = run({"page", c.kind, fixturePath(c.folder, "input.html"), "77"});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
    // An unknown kind ("odds") or a round that is not a number ("x") is a usage error with exit 2.
    // A missing input file is a run failure with exit 1.
    EXPECT_EQ(run({"page", "odds", fixturePath("vote_final", "input.html"), "1"}).code, 2);
    EXPECT_EQ(run({"page", "vote", fixturePath("vote_final", "input.html"), "x"}).code, 2);
    EXPECT_EQ(run({"page", "vote", "/nonexistent/page.html", "1"}).code, 1);
}

TEST_F(OfficialCli, FetchDownloadsThroughTheSiteSettingsAndCaches) {
    test::FixedClock clock(DateTime::fromFields(2026, 3, 9, 12, 0, 0));
    TinyServer server;
    // Only the result and vote targets are served, so the schedule fetch below gets the 404.
    server.serve("/result?holdCntId=1201", slurp(fixturePath("result_normal", "input.html")));
    server.serve("/vote?holdCntId=1201&commodityId=01",
                 slurp(fixturePath("vote_final", "input.html")));
    writeSettings(server.base());

    Outcome r = run({"fetch", "result", "1201"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expectedText("result_normal"));
    // The cache file keeps the fixture's raw bytes (CP932, CRLF), while standard output is
    // compared with the converted text.
    EXPECT_EQ(dir.read("SysData/toto_Result/toto_result_1201.xml"),
              slurp(fixturePath("result_normal", "expected.xml")));

    r = run({"fetch", "vote", "1201"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, expectedText("vote_final"));
    EXPECT_TRUE(dir.exists("SysData/toto_Vote/toto_vote_1201.xml"));

    // The server's bare "not found" answer is a failed download.
    r = run({"fetch", "schedule", "1201"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "インターネットよりダウンロードに失敗しました。\n");
}

TEST_F(OfficialCli, FetchFailsWhenItsCacheFileCannotBeWritten) {
    test::FixedClock clock(DateTime::fromFields(2026, 3, 9, 12, 0, 0));
    TinyServer server;
    server.serve("/result?holdCntId=1201", slurp(fixturePath("result_normal", "input.html")));
    writeSettings(server.base());
    // A file where the cache folder should be: no cache file can be written (root too).
    dir.write("SysData/toto_Result", "");
    const Outcome r = run({"fetch", "result", "1201"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    // The message is followed by the full path of the cache file that could not be written.
    EXPECT_EQ(r.err, "ファイルの保存に失敗しました。\n" + dir.str() +
                         "/SysData/toto_Result/toto_result_1201.xml\n");
}

}  // namespace
}  // namespace brenvik
