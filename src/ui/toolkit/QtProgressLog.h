#pragma once
#include <QElapsedTimer>
#include <memory>

#include "app/ProgressLog.h"

class QWidget;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace brenvik::ui {

// Lets the window system paint, and `window` alone take input, while long work runs on the
// user-interface thread: input meant for any other window is dropped, so that no other
// command starts in the middle of the work, while a 中止 button still answers.
void processEventsOnlyFor(QWidget* window);

// A small modeless window with the lines of a long job, a bar and, when the job allows it, a
// 中止 button. The job runs on the user-interface thread, so every call repaints the window.
class QtProgressLog final : public ProgressLog {
  public:
    QtProgressLog();
    ~QtProgressLog() override;
    void open(const std::string& title) override;
    void addLine(const std::string& text) override;
    void setProgress(long long value, long long maximum) override;
    void close() override;
    void allowCancel(bool allowed) override;
    bool cancelRequested() const override { return cancelRequested_; }

    // For tests: the window while it exists, and its 中止 button.
    QWidget* window() const { return window_.get(); }
    QPushButton* stopButton() const { return stop_; }

  private:
    void ensureWindow();
    void repaintNow();

    std::unique_ptr<QWidget> window_;
    QListWidget* lines_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QElapsedTimer sincePaint_;
    QPushButton* stop_ = nullptr;
    bool cancelRequested_ = false;
};

}  // namespace brenvik::ui
