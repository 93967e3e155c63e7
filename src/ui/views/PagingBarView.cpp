/*
 * A widget that draws a paging bar, keeps itself just below an anchor widget and turns left clicks
 * into pageClicked and moveClicked signals. setDrawSize and setPaging update geometry_ and state_
 * and ask for a repaint, and paintEvent hands both to PagingBarPainter under scale_. A left press
 * arms the hit under the pointer, and the release emits only when it lands on that same hit. An
 * event filter on the anchor moves, reparents, shows and hides the bar as the anchor changes.
 */
#include "ui/views/PagingBarView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace brenvik::ui {

// Mouse tracking delivers moves with no button held, which the hover highlight and cursor need;
// the size comes from the default geometry.
PagingBarView::PagingBarView(QWidget* parent) : QWidget(parent), scale_(ViewScale::Screen()) {
    setMouseTracking(true);
    setFixedSize(scale_.toWidget(geometry_.Width(), geometry_.Height()));
}

void PagingBarView::setDrawSize(int drawSize, bool buttons) {
    const PagingBarGeometry next(drawSize, buttons);
    const ViewScale scale = ViewScale::Screen();
    // The screen scale is compared too, so a changed ratio still resizes the bar even when the
    // geometry is the same.
    if (next.DrawSize() == geometry_.DrawSize() && next.HasButtons() == geometry_.HasButtons() &&
        scale.x == scale_.x && scale.y == scale_.y)
        return;
    geometry_ = next;
    scale_ = scale;
    // A press armed or a hover taken under the old geometry could otherwise match a different
    // piece of the new one.
    armed_ = {};
    state_.hoverButton = 0;
    state_.pressedMove = 0;
    setFixedSize(scale_.toWidget(geometry_.Width(), geometry_.Height()));
    // The gap is converted through scale_, which may just have changed, so the position is worked
    // out again.
    followAnchor();
    update();
}

void PagingBarView::setPaging(const SinglePaging& paging) {
    const int buttons = paging.VisibleButtons(geometry_.HasButtons());
    const QString label = QString::fromStdString(paging.PageLabel());
    if (buttons == state_.visibleButtons && paging.Page() == state_.page && label == state_.label)
        return;
    state_.visibleButtons = buttons;
    state_.page = paging.Page();
    state_.label = label;
    // A hover beyond the buttons now drawn is dropped, e.g. hover 7 with only 5 buttons becomes 0.
    if (state_.hoverButton > buttons) state_.hoverButton = 0;
    update();
}

void PagingBarView::siblingBelow(QWidget* view, int gap, PagingBarView*& bar) {
    bar = new PagingBarView(view->parentWidget());
    // The view is the connection's context, so the lambda runs only while the view exists; it
    // writes through the reference, so the caller's pointer variable must outlive the view.
    connect(bar, &QObject::destroyed, view, [&bar] { bar = nullptr; });
    bar->attachBelow(view, gap);
}

void PagingBarView::attachBelow(QWidget* anchor, int gap) {
    // QPointer yields null when the previous anchor is already gone, so the filter is removed only
    // from a live widget.
    if (QWidget* before = anchor_.data()) before->removeEventFilter(this);
    anchor_ = anchor;
    gap_ = gap;
    if (!anchor) return;
    anchor->installEventFilter(this);
    // move() works in parent coordinates, so the bar has to share the anchor's parent to line up
    // with it.
    if (parentWidget() != anchor->parentWidget()) setParent(anchor->parentWidget());
    followAnchor();
    matchVisibility();
}

// A view shown or hidden by its own call takes the bar along; one that only follows its page
// leaves the bar to follow the same page.
void PagingBarView::matchVisibility() {
    const QWidget* anchor = anchor_.data();
    if (anchor && anchor->testAttribute(Qt::WA_WState_ExplicitShowHide))
        setVisible(!anchor->isHidden());
}

void PagingBarView::followAnchor() {
    const QWidget* anchor = anchor_.data();
    if (!anchor) return;
    // Only the vertical conversion of the gap is used.
    const QSize gap = scale_.toWidget(0, gap_);
    // The bar sits at the anchor's left edge, just below its bottom: an anchor at y 40 that is 100
    // high, with a gap that scales to 9, puts the bar at y 149.
    move(anchor->x(), anchor->y() + anchor->height() + gap.height());
}

bool PagingBarView::eventFilter(QObject* watched, QEvent* event) {
    QWidget* anchor = anchor_.data();
    if (anchor && watched == anchor) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
                followAnchor();
                break;
            case QEvent::Show:
            case QEvent::Hide:
                matchVisibility();
                break;
            case QEvent::ParentChange:
                // The anchor has moved to another parent, so the bar follows it there before
                // placing and showing itself again.
                setParent(anchor->parentWidget());
                followAnchor();
                matchVisibility();
                break;
            default:
                break;
        }
    }
    // Events are passed on and never swallowed, so the anchor still gets all of them.
    return QWidget::eventFilter(watched, event);
}

PagingBarHit PagingBarView::hitAt(const QPointF& widgetPos) const {
    // Widget coordinates go back to unscaled view pixels, and only the buttons actually drawn can
    // be hit.
    const QPoint p = scale_.toView(widgetPos);
    return geometry_.HitTest(p.x(), p.y(), state_.visibleButtons);
}

void PagingBarView::setHover(int page) {
    if (page == state_.hoverButton) return;
    state_.hoverButton = page;
    update();
}

void PagingBarView::setPressedMove(int code) {
    if (code == state_.pressedMove) return;
    state_.pressedMove = code;
    update();
}

void PagingBarView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    scale_.apply(p);
    PagingBarPainter::Paint(p, geometry_, state_);
}

void PagingBarView::press(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    armed_ = hitAt(event->position());
    // Only a move picture is drawn pushed in; a page button press shows nothing until release.
    setPressedMove(armed_.kind == PagingBarHit::Kind::Move ? armed_.move : 0);
}

void PagingBarView::mousePressEvent(QMouseEvent* event) {
    press(event);
    event->accept();
}

// The second press of a double click comes as a double click; it is one more click.
void PagingBarView::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event);
    event->accept();
}

void PagingBarView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || armed_.kind == PagingBarHit::Kind::Nothing) return;
    const PagingBarHit armed = armed_;
    // The press is disarmed before the check, so a release off the target cancels the click.
    armed_ = {};
    setPressedMove(0);
    // Releasing on a different piece, or on nothing, emits nothing.
    if (hitAt(event->position()) != armed) return;
    if (armed.kind == PagingBarHit::Kind::PageButton)
        emit pageClicked(armed.page);
    else
        emit moveClicked(armed.move);
}

void PagingBarView::mouseMoveEvent(QMouseEvent* event) {
    const PagingBarHit hit = hitAt(event->position());
    setHover(hit.kind == PagingBarHit::Kind::PageButton ? hit.page : 0);
    if (hit.kind != PagingBarHit::Kind::Nothing)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    // While a move picture is held, it looks pushed in only while the pointer is over it, so
    // dragging off and back toggles it.
    if (armed_.kind == PagingBarHit::Kind::Move) setPressedMove(hit == armed_ ? armed_.move : 0);
}

void PagingBarView::leaveEvent(QEvent* event) {
    // Leaving clears the hover and cursor but keeps an armed press, so the release still decides
    // the click.
    setHover(0);
    unsetCursor();
    QWidget::leaveEvent(event);
}

}  // namespace brenvik::ui
