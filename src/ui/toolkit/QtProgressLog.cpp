/*
 * Runs a progress window for jobs that run on the user-interface thread, so every call updates the
 * list, bar or 中止 button and then repaints at once. The window and its children are built on first
 * use and reused for later jobs. While 中止 is shown, events are processed through an
 * application-wide filter that lets input reach only this window; otherwise all user input is held
 * back. A click on 中止 sets a flag that the job polls through cancelRequested, and allowCancel and
 * close reset it.
 */
#include "ui/toolkit/QtProgressLog.h"

#include <QApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "ui/toolkit/QtText.h"
#include "ui/toolkit/Widgets.h"

namespace brenvik::ui {

namespace {

// Drops input for every window but one.
class InputGate final : public QObject {
  public:
    explicit InputGate(QWidget* open) : open_(open) {}

    bool eventFilter(QObject* target, QEvent* event) override {
        // Passes every event that is not input, and input aimed at the open window or its
        // children; Close counts as input, so other windows cannot be closed meanwhile.
        if (!blocks(event->type()) || reachesOpenWindow(target)) return false;
        return true;
    }

  private:
    static bool blocks(QEvent::Type type) {
        switch (type) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::Close:
                return true;
            default:
                return false;
        }
    }

    bool reachesOpenWindow(QObject* target) const {
        // With no open window, every input event is dropped.
        if (!open_) return false;
        // Events can target the window's QWindow handle rather than a widget, so that handle is
        // matched too.
        if (target == open_->windowHandle()) return true;
        auto* widget = qobject_cast<QWidget*>(target);
        return widget && (widget == open_ || open_->isAncestorOf(widget));
    }

    QWidget* open_;
};

}  // namespace

void processEventsOnlyFor(QWidget* window) {
    InputGate gate(window);
    // The filter is on the stack and lives for this one processEvents pass, so it has to be
    // removed before it goes out of scope.
    QCoreApplication::instance()->installEventFilter(&gate);
    QApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&gate);
}

QtProgressLog::QtProgressLog() = default;
QtProgressLog::~QtProgressLog() = default;

void QtProgressLog::ensureWindow() {
    if (window_) return;
    window_ = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::WindowTitleHint);
    window_->setObjectName(QStringLiteral("frmProgress"));
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->resize(420, 220);
    auto* layout = new QVBoxLayout(window_.get());
    lines_ = new QListWidget(window_.get());
    lines_->setObjectName(QStringLiteral("lstProgress"));
    lines_->setSelectionMode(QAbstractItemView::NoSelection);
    bar_ = new QProgressBar(window_.get());
    bar_->setObjectName(QStringLiteral("barProgress"));
    bar_->setVisible(false);
    stop_ = new QPushButton(QStringLiteral("中止"), window_.get());
    stop_->setObjectName(QStringLiteral("cmdStop"));
    stop_->setVisible(false);
    // The button disables itself, so further clicks do nothing until allowCancel enables it again.
    QObject::connect(stop_, &QPushButton::clicked, [this] {
        cancelRequested_ = true;
        stop_->setEnabled(false);
    });
    layout->addWidget(lines_);
    layout->addWidget(bar_);
    layout->addWidget(stop_, 0, Qt::AlignRight);
}

void QtProgressLog::repaintNow() {
    sincePaint_.start();
    window_->repaint();
    if (!stop_->isHidden()) {
        processEventsOnlyFor(window_.get());
    } else {
        // Paint and relayout only; a click must not start another command in the middle.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void QtProgressLog::open(const std::string& title) {
    ensureWindow();
    // Stay above a main window that is kept on top.
    if (QWidget* active = QApplication::activeWindow())
        stayOnTopWith(window_.get(), staysOnTop(active));
    window_->setWindowTitle(toQ(title));
    lines_->clear();
    bar_->setVisible(false);
    window_->show();
    repaintNow();
}

void QtProgressLog::addLine(const std::string& text) {
    ensureWindow();
    lines_->addItem(toQ(text));
    lines_->scrollToBottom();
    repaintNow();
}

void QtProgressLog::setProgress(long long value, long long maximum) {
    ensureWindow();
    if (maximum <= 0) {
        bar_->setVisible(false);
    } else {
        // QProgressBar counts in int; scale long jobs down to per mille.
        const long long clamped = value < 0 ? 0 : (value > maximum ? maximum : value);
        bar_->setRange(0, 1000);
        // Example: value 3 of maximum 8 gives 3 * 1000 / 8 = 375; values outside 0..maximum are
        // clamped first.
        bar_->setValue(static_cast<int>(clamped * 1000 / maximum));
        bar_->setVisible(true);
    }
    // A long job reports often; a few repaints a second keep the window answering without
    // spending the job's time on painting.
    constexpr qint64 PaintInterval = 40;
    // Only intermediate values are throttled; a value of 0 or of maximum, a hidden bar, a window
    // never painted, or 40 ms since the last paint all repaint.
    if (maximum > 0 && value > 0 && value < maximum && sincePaint_.isValid() &&
        sincePaint_.elapsed() < PaintInterval)
        return;
    repaintNow();
}

void QtProgressLog::allowCancel(bool allowed) {
    ensureWindow();
    // Each job starts uncancelled with an enabled button, whatever the previous job left.
    cancelRequested_ = false;
    stop_->setEnabled(true);
    stop_->setVisible(allowed);
}

void QtProgressLog::close() {
    if (!window_) return;
    window_->hide();
    stop_->setVisible(false);
    cancelRequested_ = false;
    // Lets the hide take effect without handing user input to the program.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace brenvik::ui
