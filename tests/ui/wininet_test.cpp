/*
 * Checks the download progress window on its own and inside a real download. One test opens it for
 * a topmost owner and checks its title, its lines and that closing hides it. The other serves a
 * slow HTTP reply on the loopback interface and presses Stop from a timer while GetHttpData runs,
 * checking that the download ends early and that the owner's other button got no click. Reopening
 * afterwards must clear the cancel request and enable Stop again.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>

#include "UiFixture.h"
#include "official/clsWinInet.h"
#include "ui/frmWinInet.h"

namespace brenvik::ui {
namespace {

using WinInetWindowTest = test::UiTest;

TEST_F(WinInetWindowTest, ShowsItsLinesWhileOpenAndHidesWhenClosed) {
    QWidget owner;
    // A topmost owner is what the progress window's own topmost flag is checked against.
    owner.setWindowFlag(Qt::WindowStaysOnTopHint);
    owner.show();
    QtOwnerWindow ownerWindow(&owner);
    frmWinInet progress;
    progress.openFor(&ownerWindow);
    progress.addLine("開催情報をダウンロードしています");
    progress.addLine("接続中");
    // appendText extends the last line, giving "接続中 ... OK", and adds no third line.
    progress.appendText(" ... OK");
    progress.setProgress(512, 2048);
    ASSERT_NE(progress.window(), nullptr);
    EXPECT_TRUE(progress.window()->isVisible());
    EXPECT_EQ(progress.window()->windowTitle().toStdString(), DownloadProgressCaption);
    // Topmost with its owner, so it never hides behind a topmost main window.
    EXPECT_TRUE(progress.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_EQ(progress.lines()->count(), 2);
    EXPECT_EQ(progress.lines()->item(1)->text().toStdString(), "接続中 ... OK");

    // The screenshot folder may not exist yet; the save below needs it.
    QDir().mkpath(QStringLiteral(BRENVIK_SCREENSHOT_DIR));
    EXPECT_TRUE(
        progress.window()->grab().save(QStringLiteral(BRENVIK_SCREENSHOT_DIR "/frmWinInet.png")));

    progress.close();
    // Closing may destroy the window or only hide it; both pass.
    EXPECT_TRUE(progress.window() == nullptr || !progress.window()->isVisible());
}

// One HTTP answer on 127.0.0.1 that announces a kilobyte and sends a byte every 50 ms.
class TrickleServer {
  public:
    // A zeroed address binds port 0, so the system picks a free port, which getsockname reads
    // back.
    TrickleServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len);
        ::listen(fd_, 1);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // stop_ ends the sending loop; shutting down and closing the listening socket wakes an accept
    // still waiting, so join can return.
    ~TrickleServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/page"; }

  private:
    // Serves one connection: it reads the request once without parsing it, announces 1000 bytes
    // and sends one every 50 ms, so the full body would take 50 s.
    void serve() {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        char buf[4096];
        (void)::recv(c, buf, sizeof buf, 0);
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";
        // MSG_NOSIGNAL turns a closed client into a failed send rather than a SIGPIPE, which ends
        // the loop.
        bool open = ::send(c, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        for (int i = 0; i < 1000 && open && !stop_; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            open = ::send(c, "x", 1, MSG_NOSIGNAL) > 0;
        }
        ::close(c);
    }

    int fd_ = -1;
    int port_ = 0;
    // Atomic because the test thread sets it while the server thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST_F(WinInetWindowTest, StopEndsTheDownloadAndOtherWindowsTakeNoInputMeanwhile) {
    TrickleServer server;
    QWidget owner;
    auto* other = new QPushButton(QStringLiteral("別のコマンド"), &owner);
    int otherClicks = 0;
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
    owner.show();
    QtOwnerWindow ownerWindow(&owner);
    frmWinInet progress;
    // Registers this window for the download; it is unregistered at the end of the test.
    setDownloadProgress(&progress);

    // Clicked while the download runs: first the main window's button, then 中止.
    QTimer::singleShot(300, [&] {
        QTest::mouseClick(other, Qt::LeftButton);
        QTest::mouseClick(progress.stopButton(), Qt::LeftButton);
    });
    clsWinInet net;
    std::string bytes;
    const auto start = std::chrono::steady_clock::now();
    // Must return well before the 50 s the full body would take; the bound below is 5 s.
    EXPECT_EQ(net.GetHttpData(server.url(), bytes, "", &ownerWindow), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(progress.cancelRequested());
    // The owner's button got no click while the progress window was open.
    EXPECT_EQ(otherClicks, 0);
    EXPECT_TRUE(progress.window() == nullptr || !progress.window()->isVisible());

    // The next download starts with the button ready again.
    progress.openFor(&ownerWindow);
    // openFor clears the previous cancel request and enables Stop again.
    EXPECT_FALSE(progress.cancelRequested());
    EXPECT_TRUE(progress.stopButton()->isEnabled());
    progress.close();
    setDownloadProgress(nullptr);
}

}  // namespace
}  // namespace brenvik::ui
