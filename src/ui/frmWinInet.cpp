/*
 * Implements the download progress window behind the DownloadProgress interface, together with
 * QtOwnerWindow, which adapts a Qt widget as a download's owner. install registers one instance
 * parented to the application. The widget is built lazily on first use, opened and centred over
 * the owner by openFor, and hidden again by close. Because the download runs on the UI thread,
 * each update repaints and pumps events for this window only. Repaints from appendText and
 * setProgress are throttled by an elapsed-time counter.
 */
#include "ui/frmWinInet.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/toolkit/QtProgressLog.h"
#include "ui/toolkit/QtText.h"
#include "ui/toolkit/Widgets.h"

namespace brenvik::ui {

namespace {

// Quarter turns of a globe: enough to show that the program still lives.
const char* const Frames[] = {"◐", "◓", "◑", "◒"};
// The shortest gap between throttled repaints, in milliseconds.
constexpr qint64 PaintIntervalMs = 50;

}  // namespace

bool QtOwnerWindow::isTopmost() const {
    return staysOnTop(window_);
}

void QtOwnerWindow::repaint() {
    if (window_) window_->repaint();
}

frmWinInet::frmWinInet() = default;

frmWinInet::~frmWinInet() {
    // The global is cleared only when it points at this object, so it never refers to a destroyed
    // window.
    if (&downloadProgress() == this) setDownloadProgress(nullptr);
}

// Parenting the object to the application deletes it with the application. On aboutToQuit it is
// unregistered and its widget destroyed while QApplication still exists.
void frmWinInet::install() {
    auto* window = new frmWinInet;
    window->setParent(QCoreApplication::instance());
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, window,
                     [window] {
                         setDownloadProgress(nullptr);
                         window->window_.reset();
                     });
    setDownloadProgress(window);
}

void frmWinInet::ensureWindow() {
    if (window_) return;
    // A parentless tool window owned by the unique_ptr; WA_ShowWithoutActivating keeps focus on
    // the owner when it appears.
    window_ = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::WindowTitleHint);
    window_->setObjectName(QStringLiteral("frmWinInet"));
    window_->setWindowTitle(toQ(DownloadProgressCaption));
    window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->resize(400, 180);
    auto* outer = new QVBoxLayout(window_.get());
    outer->setContentsMargins(0, 0, 0, 0);
    auto* picBase = new QFrame(window_.get());
    picBase->setObjectName(QStringLiteral("picBase"));
    picBase->setFrameShape(QFrame::StyledPanel);
    picBase->setAutoFillBackground(true);
    outer->addWidget(picBase);
    auto* row = new QHBoxLayout(picBase);
    imgEarthAni_ = new QLabel(picBase);
    imgEarthAni_->setObjectName(QStringLiteral("imgEarthAni"));
    imgEarthAni_->setText(QString::fromUtf8(Frames[0]));
    QFont big = imgEarthAni_->font();
    big.setPointSize(big.pointSize() * 2);
    imgEarthAni_->setFont(big);
    imgEarthAni_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    imgEarthAni_->setFixedWidth(40);
    lstMsg_ = new QListWidget(picBase);
    lstMsg_->setObjectName(QStringLiteral("lstMsg"));
    row->addWidget(imgEarthAni_);
    row->addWidget(lstMsg_);
    cmdStop_ = new QPushButton(QStringLiteral("中止"), window_.get());
    cmdStop_->setObjectName(QStringLiteral("cmdStop"));
    // The flag is read through cancelRequested. Disabling the button makes further clicks do
    // nothing until openFor enables it again.
    QObject::connect(cmdStop_, &QPushButton::clicked, [this] {
        cancelRequested_ = true;
        cmdStop_->setEnabled(false);
    });
    outer->addWidget(cmdStop_, 0, Qt::AlignRight);
    sincePaint_.start();
}

void frmWinInet::repaintNow() {
    window_->repaint();
    // Paint, and take a click on 中止; input for any other window is dropped, so that no
    // other command starts mid-download.
    processEventsOnlyFor(window_.get());
    // The throttle counts from the last real paint.
    sincePaint_.restart();
}

void frmWinInet::openFor(const OwnerWindow* owner) {
    ensureWindow();
    cancelRequested_ = false;
    cmdStop_->setEnabled(true);
    const auto* qtOwner = dynamic_cast<const QtOwnerWindow*>(owner);
    // For a non-Qt owner or none at all, the window is centred over the active window. Topmost
    // comes from the owner when one is given, otherwise from that active window.
    QWidget* parent = qtOwner ? qtOwner->widget() : QApplication::activeWindow();
    const bool topmost = owner ? owner->isTopmost() : staysOnTop(parent);
    // Position and stay-on-top are set only while the window is hidden, so a window already
    // showing keeps its place.
    if (!window_->isVisible()) {
        stayOnTopWith(window_.get(), topmost);
        if (parent) {
            const QRect area = parent->frameGeometry();
            window_->move(area.center() - window_->rect().center());
        }
    }
    window_->show();
    repaintNow();
}

void frmWinInet::addLine(const std::string& text) {
    ensureWindow();
    lstMsg_->addItem(toQ(text));
    // Selecting and scrolling to the last row keeps the newest line in view. addLine always
    // repaints, unlike appendText.
    lstMsg_->setCurrentRow(lstMsg_->count() - 1);
    lstMsg_->scrollToBottom();
    repaintNow();
}

void frmWinInet::appendText(const std::string& text) {
    ensureWindow();
    // An empty list has no line to extend, so the text starts a new one.
    if (lstMsg_->count() == 0) {
        addLine(text);
        return;
    }
    QListWidgetItem* last = lstMsg_->item(lstMsg_->count() - 1);
    last->setText(last->text() + toQ(text));
    // Dots come with every kilobyte; paint at a pace the eye can follow.
    if (sincePaint_.elapsed() >= PaintIntervalMs) repaintNow();
}

// Both values are ignored. Each call made 50 ms or more after the last paint advances the globe
// one frame, wrapping from 3 back to 0.
void frmWinInet::setProgress(long long, long long) {
    if (!window_ || !window_->isVisible()) return;
    if (sincePaint_.elapsed() < PaintIntervalMs) return;
    frame_ = (frame_ + 1) % 4;
    imgEarthAni_->setText(QString::fromUtf8(Frames[frame_]));
    repaintNow();
}

void frmWinInet::close() {
    if (!window_) return;
    window_->hide();
    lstMsg_->clear();
    // Pending events are processed without user input, so the hide takes effect without running
    // any other command.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace brenvik::ui
