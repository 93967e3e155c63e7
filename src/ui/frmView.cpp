/*
 * Shows the report for the pattern selected in the owner in a top-level text window with a menu
 * bar. mnuTool_PatternChecker toggles the view, closing the visible one or creating and showing a
 * new one. The view ticks the owner's menu item in Form_Load and unticks it on close and on
 * destruction. It is placed next to the owner once in Form_Load from its own width, and again on
 * first show once its frame sizes are known. Closing deletes the view.
 */
#include "ui/frmView.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/BusyPointer.h"
#include "app/Screen.h"
#include "engine/PatternTable.h"
#include "ui/toolkit/QtText.h"
#include "ui/toolkit/Widgets.h"
#include "window/PatternView.h"

namespace brenvik::ui {
namespace {

// The client size before the menu bar's height is added.
constexpr int DesignWidth = 312;
constexpr int DesignHeight = 214;

}  // namespace

frmView::frmView(PatternViewOwner& owner, QWidget* ownerWindow)
    : QWidget(ownerWindow, Qt::Window),
      owner_(owner),
      ownerWindow_(ownerWindow),
      item_(owner.PatternCheckerItem()) {
    setObjectName(QStringLiteral("frmView"));
    // Closing deletes the view, and the destructor's Untick then runs as well.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" パターンチェック"));
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));

    auto* bar = new QMenuBar(this);
    mnuExit = bar->addAction(QStringLiteral("閉じる(&C)"));
    mnuMulti = bar->addAction(QStringLiteral("マルチ"));
    mnuMultiEx = bar->addAction(QStringLiteral("条件マルチ"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuMulti, &QAction::triggered, this, [this] { mnuMulti_Click(); });
    connect(mnuMultiEx, &QAction::triggered, this, [this] { mnuMultiEx_Click(); });

    txtMain = new QPlainTextEdit(this);
    txtMain->setObjectName(QStringLiteral("txtMain"));
    txtMain->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = txtMain->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    txtMain->setPalette(palette);

    // The text box always fills the client area.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    layout->addWidget(txtMain);
    // The menu bar's height is added, so the text box keeps the design height.
    resize(DesignWidth, DesignHeight + bar->sizeHint().height());
    // Runs while the view is still hidden, so Form_Load's placement branch applies.
    Form_Load();
}

// Covers destruction without a close, for example when the owner window deletes its child. item_
// is a QPointer, so an item that is already gone is skipped.
frmView::~frmView() {
    Untick();
}

frmView* frmView::mnuTool_PatternChecker(PatternViewOwner& owner, QWidget* ownerWindow,
                                         bool patternPresent) {
    // A closed view waits for its deletion; only a shown one counts as open.
    frmView* open = nullptr;
    // Only direct children of ownerWindow are searched. Without an owner window nothing is found,
    // so each call opens another view.
    if (ownerWindow)
        for (frmView* v :
             ownerWindow->findChildren<frmView*>(QString(), Qt::FindDirectChildrenOnly))
            if (v->isVisible()) open = v;
    // The view keeps the item ticked exactly while it is open; asking the view rather than the
    // tick also holds when a checkable item has toggled itself before its command runs.
    if (open) {
        open->close();
        return nullptr;
    }
    if (!open) open = new frmView(owner, ownerWindow);
    open->show();
    // The report is filled in after show. OpensConditional of the selected pattern decides between
    // the plain and the conditional text.
    if (patternPresent) open->ShowReport(PatternView::OpensConditional(owner.GetSelectQel()));
    return open;
}

void frmView::Form_Load() {
    if (item_) item_->setChecked(true);
    // Placement uses only the client width here, because the frame is not known before the view is
    // shown.
    if (!isVisible() && ownerWindow_) {
        const Rect r = PatternView::Place(toRect(ownerWindow_->frameGeometry()), width(),
                                          brenvik::screen().logicalDpiY());
        move(r.x, r.y);
        resize(width(), std::max(r.h, 1));
    }
    // The view follows whether the owner's top window stays on top.
    stayOnTopWith(this, owner_.GetTopWindow());
}

void frmView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // placed_ limits this to the first show; later shows keep wherever the user moved the view.
    if (placed_ || !ownerWindow_) return;
    placed_ = true;
    // Outer rectangles: the frame's size is known once the window is shown.
    const QRect frame = frameGeometry(), inner = geometry();
    // dw and dh are the frame's extra width and height. When both are 0, the placement made in
    // Form_Load stands.
    const int dw = frame.width() - inner.width(), dh = frame.height() - inner.height();
    if (dw == 0 && dh == 0) return;
    const Rect r = PatternView::Place(toRect(ownerWindow_->frameGeometry()), frame.width(),
                                      brenvik::screen().logicalDpiY());
    // Place returns an outer height, so the frame height is subtracted to get the client height.
    // For example, r.h 500 and dh 30 resize the client to 470; the result is never less than 1.
    resize(inner.width(), std::max(r.h - dh, 1));
    move(r.x, r.y);
}

void frmView::closeEvent(QCloseEvent* event) {
    Untick();
    QWidget::closeEvent(event);
}

void frmView::Untick() {
    if (item_) item_->setChecked(false);
}

void frmView::ShowReport(bool conditional) {
    txtMain->clear();
    const int32_t i = owner_.GetSelectQel();
    // With selected index 0 the text box stays cleared.
    if (i == 0) return;
    BusyScope busy;
    txtMain->setPlainText(messageText(PatternView::Text(i, conditional)));
}

}  // namespace brenvik::ui
