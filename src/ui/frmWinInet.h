#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <memory>

#include "official/clsWinInet.h"

class QWidget;
class QListWidget;
class QLabel;
class QPushButton;

namespace brenvik::ui {

// A Qt window as the owner of a download.
class QtOwnerWindow final : public OwnerWindow {
  public:
    explicit QtOwnerWindow(QWidget* window) : window_(window) {}
    bool isTopmost() const override;
    void repaint() override;
    QWidget* widget() const { return window_; }

  private:
    QWidget* window_;
};

// The progress window of the downloads: its caption, the background picBase, the list of
// lines lstMsg, the decorative imgEarthAni, which turns while bytes are awaited, and the
// 中止 button cmdStop, which ends the transfer as a failed download. The download runs on the
// user-interface thread, so the window paints itself on every call; while it does, input
// reaches only this window, so that nothing else starts in the middle of a download.
class frmWinInet final : public QObject, public DownloadProgress {
    Q_OBJECT
  public:
    frmWinInet();
    ~frmWinInet() override;

    // The program's one window, installed as the downloads' progress window; it lets go of
    // itself when the application quits.
    static void install();

    void openFor(const OwnerWindow* owner) override;
    void addLine(const std::string& text) override;
    void appendText(const std::string& text) override;
    void setProgress(long long value, long long maximum) override;
    void close() override;
    bool cancelRequested() const override { return cancelRequested_; }

    // For tests: the window while it exists, its lines and its 中止 button.
    QWidget* window() const { return window_.get(); }
    QListWidget* lines() const { return lstMsg_; }
    QPushButton* stopButton() const { return cmdStop_; }

  private:
    void ensureWindow();
    void repaintNow();

    std::unique_ptr<QWidget> window_;
    QListWidget* lstMsg_ = nullptr;
    QLabel* imgEarthAni_ = nullptr;
    QPushButton* cmdStop_ = nullptr;
    bool cancelRequested_ = false;
    QElapsedTimer sincePaint_;
    int frame_ = 0;
};

}  // namespace brenvik::ui
