/*
 * Drives clsWinInet against loopback servers, both plain and TLS, and checks what a download
 * returns, what the servers saw and what reached the recorders. The fixture's recorders capture
 * message boxes, progress-window lines and ticks, and busy state. A TrustingTransport given the
 * test certificate lets the client accept that server, while one built without it does not. The
 * tests cover progress output, error pages, decoding by code, certificate checks, redirects,
 * allowed schemes, the body cap, three time-outs, the stop button and proxies, then the time-out
 * settings and the download question box.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "app/RuntimeError.h"
#include "official/basTotoSettings.h"
#include "official/clsHtmlGet.h"
#include "official/clsWinInet.h"
#include "support/LoopbackServer.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

using test::DownloadProgressRecorder;
using test::FakeOwner;
using test::LoopbackServer;
using test::MessageRecorder;
using test::TestCertificate;
using test::TrustingTransport;

// gtest builds a fresh fixture for each test, so every test starts with empty recorders.
struct NetFixture : ::testing::Test {
    MessageRecorder boxes;
    DownloadProgressRecorder window;
    test::BusyRecorder busy;
};

using Download = NetFixture;

TEST_F(Download, PlainHttpBringsTheBodyWithTheHeadersAndProgressLines) {
    LoopbackServer server;
    const std::string body(40000, 'x');  // more than one buffer step of the classic client
    server.serve("/page", body, "text/plain");
    TrustingTransport transport;
    FakeOwner owner;
    // The owner being topmost is expected to make the progress window topmost too.
    owner.topmost = true;

    clsWinInet net;
    net.ProgressDialogMessage("第1回 開催情報取得中 (オフィシャル)");
    std::string bytes;
    const std::string url = server.url("/page");
    EXPECT_EQ(net.GetHttpData(url, bytes, "", &owner), 40000);
    EXPECT_EQ(bytes, body);
    EXPECT_EQ(net.LastStatus(), 200);
    EXPECT_TRUE(net.LastError().empty());

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    // Every request carries a fixed agent and language, and asks for no caching in both header
    // forms.
    EXPECT_EQ(seen[0].agent, "Talvenmoore WinInet");
    EXPECT_EQ(seen[0].acceptLanguage, "ja-JP");
    EXPECT_EQ(seen[0].cacheControl, "no-cache");
    EXPECT_EQ(seen[0].pragma, "no-cache");

    // There are five lines, each with a leading blank: the dialog message, an opening marker, the
    // URL, a line ending in dots, and a closing marker. 40000 bytes give 40000/1024 + 1 = 40 dots.
    ASSERT_EQ(window.lines.size(), 5u);
    EXPECT_EQ(window.lines[0], " 第1回 開催情報取得中 (オフィシャル)");
    EXPECT_EQ(window.lines[1], " [コネクション開始]");
    EXPECT_EQ(window.lines[2], " " + url);
    EXPECT_EQ(window.lines[3].rfind(" 受信中 .", 0), 0u);
    EXPECT_EQ(window.lines[3], " 受信中 " + std::string(40000 / 1024 + 1, '.'));
    EXPECT_EQ(window.lines[4], " [コネクション終了]");
    // The window opened once, took topmost from the owner and was closed again. The owner was
    // repainted once, and the busy state was entered once and left.
    EXPECT_EQ(window.openCount, 1);
    EXPECT_TRUE(window.topmost);
    EXPECT_FALSE(window.opened);
    EXPECT_EQ(owner.repaints, 1);
    EXPECT_EQ(busy.begun, 1);
    EXPECT_EQ(busy.depth, 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Download, EmptyAddressAndHiddenWindow) {
    LoopbackServer server;
    server.serve("/page", "abc");
    TrustingTransport transport;
    clsWinInet net;
    std::string bytes = "old";
    // An empty address returns 0 and empties the output, before any window or request.
    EXPECT_EQ(net.GetHttpData("", bytes, "", nullptr), 0);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(window.openCount, 0);
    EXPECT_TRUE(server.requests().empty());

    // With the window turned off, nothing is written or ticked.
    net.ProgressOpen(false);
    EXPECT_EQ(net.GetHttpData(server.url("/page"), bytes, "", nullptr), 3);
    EXPECT_EQ(window.openCount, 0);
    EXPECT_TRUE(window.lines.empty());
    EXPECT_EQ(window.ticks, 0);
}

TEST_F(Download, ProgressCloseFalseKeepsTheWindowUntilSetTrue) {
    LoopbackServer server;
    server.serve("/a", "1");
    TrustingTransport transport;
    clsWinInet net;
    net.ProgressClose(false);
    std::string bytes;
    net.GetHttpData(server.url("/a"), bytes, "", nullptr);
    net.GetHttpData(server.url("/a"), bytes, "", nullptr);
    EXPECT_TRUE(window.opened);
    // Without a dialog message, each download writes four lines.
    EXPECT_EQ(window.lines.size(), 8u);  // both downloads' lines stay
    net.ProgressClose(true);
    EXPECT_FALSE(window.opened);
}

TEST_F(Download, ErrorPagesAndEmptyBodiesAreData) {
    LoopbackServer server;
    server.serve("/empty", "");
    TrustingTransport transport;
    clsWinInet net;
    std::string bytes;
    // A 404 is still a download: its 9-byte body is returned and the status is kept.
    EXPECT_EQ(net.GetHttpData(server.url("/missing"), bytes, "", nullptr), 9);
    EXPECT_EQ(bytes, "not found");
    EXPECT_EQ(net.LastStatus(), 404);

    EXPECT_EQ(net.GetHttpData(server.url("/empty"), bytes, "", nullptr), 0);
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(net.LastError().empty());
    // Empty bodies decode to empty strings without any warning.
    EXPECT_EQ(net.GetHttpDataString(server.url("/empty"), "", nullptr, 8), "");
    EXPECT_EQ(net.GetHttpDataStringUTF8(server.url("/empty"), "", nullptr), "");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Download, DecodingByCode) {
    LoopbackServer server;
    server.serve("/sjis", std::string("\x93\xfa\x96\x7b", 4), "text/plain");  // 日本 in CP932
    server.serve("/utf8", "日本\xff", "text/plain");
    TrustingTransport transport;
    clsWinInet net;
    // Code 0 decodes the bytes served as CP932, while code 8 and the UTF8 variant read UTF-8.
    EXPECT_EQ(net.GetHttpDataString(server.url("/sjis"), "", nullptr, 0), "日本");
    // An invalid byte becomes U+FFFD, as the platform's conversion does.
    EXPECT_EQ(net.GetHttpDataString(server.url("/utf8"), "", nullptr, 8), "日本\xEF\xBF\xBD");
    EXPECT_EQ(net.GetHttpDataStringUTF8(server.url("/utf8"), "", nullptr), "日本\xEF\xBF\xBD");
    EXPECT_TRUE(boxes.boxes.empty());

    // An unknown code gives an empty string and one warning box. The box's title names the class
    // and method, and its text carries the code.
    EXPECT_EQ(net.GetHttpDataString(server.url("/utf8"), "", nullptr, 5), "");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Warning);
    EXPECT_EQ(boxes.boxes[0].title, "Brenvik / clsWinInet / GetHttpDataString");
    EXPECT_EQ(boxes.boxes[0].text, "コード番号が異常です（5）");
}

TEST_F(Download, HttpsIsVerified) {
    const TestCertificate& cert = TestCertificate::get();
    LoopbackServer good(cert);
    good.serve("/p", "secure");
    LoopbackServer bad(TestCertificate::untrusted());
    bad.serve("/p", "forged");
    std::string bytes;
    clsWinInet net;
    {
        TrustingTransport transport(&cert);
        EXPECT_EQ(net.GetHttpData(good.url("/p"), bytes, "", nullptr), 6);
        EXPECT_EQ(bytes, "secure");
        // A certificate the client does not trust is a failed download.
        EXPECT_EQ(net.GetHttpData(bad.url("/p"), bytes, "", nullptr), 0);
        EXPECT_TRUE(bytes.empty());
        EXPECT_FALSE(net.LastError().empty());
        // The progress lines written so far stay; no box.
        EXPECT_EQ(window.lines.back(), " " + bad.url("/p"));
    }
    {
        TrustingTransport systemStore;
        // The default transport does not trust the test certificate, so even the good server
        // fails.
        EXPECT_EQ(net.GetHttpData(good.url("/p"), bytes, "", nullptr), 0);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Download, RedirectsUpToFiveAndNeverDownToHttp) {
    const TestCertificate& cert = TestCertificate::get();
    LoopbackServer plain;
    LoopbackServer secure(cert);
    TrustingTransport transport(&cert);
    plain.serve("/final", "plain");
    secure.serve("/final", "secure");
    // hopN redirects to hop(N-1) and hop1 redirects to /final, so hopN needs N redirects.
    for (int i = 1; i <= 6; ++i)
        plain.redirect("/hop" + std::to_string(i),
                       plain.url(i == 1 ? "/final" : "/hop" + std::to_string(i - 1)));
    secure.redirect("/up", plain.url("/final"));
    plain.redirect("/tls", secure.url("/final"));

    clsWinInet net;
    std::string bytes;
    EXPECT_EQ(net.GetHttpData(plain.url("/hop5"), bytes, "", nullptr), 5);
    EXPECT_EQ(bytes, "plain");
    EXPECT_EQ(net.GetHttpData(plain.url("/hop6"), bytes, "", nullptr), 0);
    // A redirect from http up to https is followed. One from https down to http fails without
    // fetching.
    EXPECT_EQ(net.GetHttpData(plain.url("/tls"), bytes, "", nullptr), 6);
    EXPECT_EQ(bytes, "secure");
    EXPECT_EQ(net.GetHttpData(secure.url("/up"), bytes, "", nullptr), 0);
    EXPECT_TRUE(bytes.empty());
    // hop5: six fetches; hop6: six before the sixth redirect is refused; tls: one; the
    // refused way down from https was never fetched.
    EXPECT_EQ(plain.requests().size(), 6u + 6u + 1u);
}

TEST_F(Download, OnlyHttpAndHttpsAddresses) {
    TrustingTransport transport;
    clsWinInet net;
    std::string bytes;
    // Addresses with any other scheme fail with 0 and an error text.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        EXPECT_EQ(net.GetHttpData(url, bytes, "", nullptr), 0) << url;
        EXPECT_FALSE(net.LastError().empty()) << url;
    }
}

TEST_F(Download, BodyAboveTheCapIsAFailedDownload) {
    LoopbackServer server;
    const std::size_t cap = HttpTransport::MaxBodyBytes;
    // A body exactly at the cap is accepted whole.
    server.serve("/cap", std::string(cap, 'a'), "application/octet-stream");
    // Without a length up front, so that the cap bites while the body streams in.
    server.handle("/over", [cap](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream",
                                         [cap](size_t offset, httplib::DataSink& sink) {
                                             // Writing 1 MiB pieces while the offset has not
                                             // passed the cap sends more than the cap in total.
                                             if (offset > cap) return false;
                                             const std::string piece(1 << 20, 'b');
                                             return sink.write(piece.data(), piece.size());
                                         });
    });
    TrustingTransport transport;
    clsWinInet net;
    net.ProgressOpen(false);
    std::string bytes;
    EXPECT_EQ(net.GetHttpData(server.url("/cap"), bytes, "", nullptr), static_cast<int32_t>(cap));
    // A body that grows past the cap while streaming fails and leaves no partial data.
    EXPECT_EQ(net.GetHttpData(server.url("/over"), bytes, "", nullptr), 0);
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(net.LastError().empty());
}

// Where a time-out is the behaviour, the bounds are loose: a time-out cannot fire before its
// time, and on a busy machine it may fire well after it; ten times the time-out is the limit.
using Clock = std::chrono::steady_clock;
constexpr auto OneSecond = std::chrono::milliseconds(1000);
constexpr auto TenTimesOneSecond = std::chrono::milliseconds(10000);

// Servers that stall hold back until the test lets them go, rather than for a fixed time.
struct Release {
    // Atomic because the test thread sets it while a server thread polls it.
    std::atomic<bool> released{false};
    // Waits up to a minute, in small steps, for the test to let go.
    void wait() const {
        // 6000 steps of 10 ms make up the minute.
        for (int i = 0; i < 6000 && !released; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
};

TEST_F(Download, SlowServerTimesOutWhileTheWindowStaysAlive) {
    Release release;
    LoopbackServer server;
    server.handle("/slow", [&release](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain",
                                         [&release](size_t offset, httplib::DataSink& sink) {
                                             if (offset > 0) {
                                                 // Then nothing until the client has given up.
                                                 release.wait();
                                                 sink.done();
                                                 return true;
                                             }
                                             return sink.write("first", 5);
                                         });
    });
    TrustingTransport transport;
    clsWinInet net;
    // The value is in seconds: one second without data ends the transfer.
    net.ReceiveTimeout(1);
    std::string bytes;
    const auto start = Clock::now();
    EXPECT_EQ(net.GetHttpData(server.url("/slow"), bytes, "", nullptr), 0);
    const auto took = Clock::now() - start;
    // The stalled handler is let go only after the call has been timed.
    release.released = true;
    EXPECT_GE(took, OneSecond - std::chrono::milliseconds(50));
    EXPECT_LT(took, TenTimesOneSecond);
    EXPECT_TRUE(bytes.empty());  // a partial page is no page
    EXPECT_FALSE(net.LastError().empty());
    // The window was repainted while nothing arrived.
    EXPECT_GE(window.ticks, 3);
    // The closing marker is still written after a failure.
    EXPECT_EQ(window.lines.back(), " [コネクション終了]");
}

// A server that sends a byte every 100 ms: never slow enough for the receive time-out, and
// never done (it ends when the client has gone).
void trickle(LoopbackServer& server, const std::string& path, std::size_t bytes = SIZE_MAX) {
    // With the default limit the handler never finishes. A smaller limit ends the body after that
    // many bytes, so five bytes take about half a second.
    server.handle(path, [bytes](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "text/plain", [bytes](size_t offset, httplib::DataSink& sink) {
                if (offset >= bytes) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return sink.write("x", 1);
            });
    });
}

TEST_F(Download, AWholeDownloadEndsAtItsTimeLimit) {
    LoopbackServer server;
    trickle(server, "/trickle");
    TrustingTransport transport;
    clsWinInet net;
    // One second for the whole download. The 100 ms trickle never trips the 30-second receive
    // time-out.
    net.TotalTimeout(1);
    std::string bytes;
    const auto start = Clock::now();
    EXPECT_EQ(net.GetHttpData(server.url("/trickle"), bytes, "", nullptr), 0);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, OneSecond - std::chrono::milliseconds(50));
    EXPECT_LT(took, TenTimesOneSecond);
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(net.LastError().empty());
    EXPECT_FALSE(window.opened);
}

TEST_F(Download, TheStopButtonEndsTheTransferAsAFailedDownload) {
    LoopbackServer server;
    trickle(server, "/trickle");
    trickle(server, "/short", 5);
    TrustingTransport transport;
    // The recorder reports a press of the stop button after three ticks.
    window.cancelAfterTicks = 3;
    clsWinInet net;
    // Only a safety net: without the stop the transfer would run to this limit.
    net.TotalTimeout(60);
    std::string bytes;
    EXPECT_EQ(net.GetHttpData(server.url("/trickle"), bytes, "", nullptr), 0);
    // The transfer ends at the first look at the button after it was pressed.
    EXPECT_EQ(window.ticks, 3);
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(net.LastError().empty());
    EXPECT_FALSE(window.opened);
    EXPECT_TRUE(boxes.boxes.empty());  // the caller tells the user, in its own words

    // Without the window there is no button, and nothing stops the download.
    net.ProgressOpen(false);
    EXPECT_EQ(net.GetHttpData(server.url("/short"), bytes, "", nullptr), 5);
}

TEST_F(Download, ClosedPortFailsWithoutReceivingLines) {
    int port = 0;
    {
        // The server is torn down at the end of this block, so its port is used after the server
        // has gone.
        LoopbackServer gone;
        port = gone.port();
    }
    TrustingTransport transport;
    clsWinInet net;
    std::string bytes;
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
    EXPECT_EQ(net.GetHttpData(url, bytes, "", nullptr), 0);
    // Only the opening marker and the URL are written, with no dot line or closing marker after
    // them.
    ASSERT_EQ(window.lines.size(), 2u);
    EXPECT_EQ(window.lines[1], " " + url);
    EXPECT_FALSE(window.opened);
}

TEST_F(Download, ProxyGivenOrFromTheEnvironment) {
    LoopbackServer proxy;
    // Registered under the full address, because a client speaking to an HTTP proxy sends the
    // absolute URL as the request target.
    proxy.handle("http://brenvik-proxy-test.invalid/page",
                 [](const httplib::Request&, httplib::Response& res) {
                     res.set_content("via proxy", "text/plain");
                 });
    TrustingTransport transport;
    clsWinInet net;
    std::string bytes;
    EXPECT_EQ(
        net.GetHttpData("http://brenvik-proxy-test.invalid/page", bytes, proxy.base(), nullptr), 9);
    EXPECT_EQ(bytes, "via proxy");

    // An empty proxy takes the system's settings.
    ::setenv("http_proxy", proxy.base().c_str(), 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    // The proxy comes from http_proxy, with both no_proxy spellings cleared so no exclusion list
    // can bypass it. The variable is removed right after this call so later tests do not inherit
    // it.
    const int32_t got =
        net.GetHttpData("http://brenvik-proxy-test.invalid/page", bytes, "", nullptr);
    ::unsetenv("http_proxy");
    EXPECT_EQ(got, 9);
    EXPECT_EQ(proxy.requests().size(), 2u);
}

TEST(DownloadSettings, TimeOutsInSecondsKeptInMilliseconds) {
    clsWinInet net;
    // Defaults are given in milliseconds: 15, 30 and 120 seconds, with the send time-out and
    // retries at 0.
    EXPECT_EQ(net.ConnectTimeout(), 15000);
    EXPECT_EQ(net.ReceiveTimeout(), 30000);
    EXPECT_EQ(net.SendTimeout(), 0);
    EXPECT_EQ(net.TotalTimeout(), 120000);
    EXPECT_EQ(net.ConnectRetries(), 0);
    // The whole download's limit comes from the site settings.
    TotoSettings& site = basTotoSettings::values();
    const TotoSettings saved = site;
    // A newly built clsWinInet takes its whole-download limit from the site settings, so 45 s
    // gives 45000.
    site.DownloadTimeLimit = 45;
    EXPECT_EQ(clsWinInet().TotalTimeout(), 45000);
    // Restored so that other tests see the saved settings.
    site = saved;
    // 2147483 s is 2147483000 ms, still below the 32-bit limit of 2147483647. One more second
    // would pass it.
    net.SendTimeout(2147483);
    EXPECT_EQ(net.SendTimeout(), 2147483000);
    try {
        net.ConnectTimeout(2147484);
        FAIL() << "no overflow";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
    // The failing setter leaves the old value in place.
    EXPECT_EQ(net.ConnectTimeout(), 15000);
}

TEST(DownloadQuestionBox, AsksWithTheSubjectAndGivesTheAnswer) {
    MessageRecorder boxes;
    // Without asking, the answer is yes and no box appears.
    EXPECT_TRUE(DownloadQuestion("開催情報", false));
    EXPECT_TRUE(boxes.boxes.empty());
    // Queues one yes for the next question box.
    boxes.answer(true);
    EXPECT_TRUE(DownloadQuestion("投票状況", true));
    EXPECT_FALSE(DownloadQuestion("くじ結果", true));  // no answer left: No
    // The third argument puts another fixed source name into both the title and the text.
    EXPECT_FALSE(DownloadQuestion("海外チーム名", true, true));
    ASSERT_EQ(boxes.boxes.size(), 3u);
    EXPECT_TRUE(boxes.boxes[0].question);
    // The title is the subject after a leading blank.
    EXPECT_EQ(boxes.boxes[0].title, " 投票状況");
    EXPECT_EQ(boxes.boxes[0].text,
              "インターネットより 投票状況 をダウンロードします。よろしいですか？");
    EXPECT_EQ(boxes.boxes[1].title, " くじ結果");
    EXPECT_EQ(boxes.boxes[2].title, "  Talvenmoore");
    EXPECT_EQ(boxes.boxes[2].text,
              "Talvenmooreより 海外チーム名 をダウンロードします。よろしいですか？");
}

}  // namespace
}  // namespace brenvik
