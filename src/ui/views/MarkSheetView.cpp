/*
 * Shows a mark sheet and turns mouse input into signals without changing any marks itself. A press
 * on a cell is reported at once. A left press on a button arms it, and the click signal is sent
 * only if the release happens over that same button. While a button is armed, mouse moves show it
 * pushed in only when the pointer is over it. setMarks and setKind repaint just the parts that
 * changed.
 */
#include "ui/views/MarkSheetView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "engine/clsDrawMultiMenu.h"
#include "ui/views/MarkSheetPainter.h"

namespace brenvik::ui {

int32_t MarkSheetView::buttonCode(Qt::MouseButton button) {
    // A middle or any other button gives 0.
    return button == Qt::LeftButton ? MouseLeft : button == Qt::RightButton ? MouseRight : 0;
}

MarkSheetView::MarkSheetView(QWidget* parent) : QWidget(parent), scale_(ViewScale::Screen()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are tracked with no button held, so the hand cursor follows the pointer over cells and
    // buttons.
    setMouseTracking(true);
    setFixedSize(scale_.toWidget(geometry_.Width(), geometry_.Height()));
}

void MarkSheetView::setDrawSize(int drawSize) {
    const SheetGeometry next(drawSize);
    const ViewScale scale = ViewScale::Screen();
    if (next.DrawSize() == geometry_.DrawSize() && scale.x == scale_.x && scale.y == scale_.y)
        return;
    geometry_ = next;
    scale_ = scale;
    // The button boxes move with the geometry, so any half-finished press is dropped.
    armed_ = SheetButton::None;
    pressed_ = SheetButton::None;
    setFixedSize(scale_.toWidget(geometry_.Width(), geometry_.Height()));
    update();
}

void MarkSheetView::setKind(SheetKind kind) {
    if (kind == kind_) return;
    kind_ = kind;
    // Only the first button's box is repainted; cancel stays in place whatever the kind.
    updateView(geometry_.Button(SheetButton::Random));
}

void MarkSheetView::setMarks(const MultiMarks& marks) {
    for (int match = 1; match <= 13; ++match)
        for (int outcome : {1, 0, 2}) {
            const auto i = static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(outcome, match));
            // Each differing cell is repainted, and the rest are left alone.
            if (marks[i] != marks_[i]) updateView(geometry_.Cell(outcome, match));
        }
    marks_ = marks;
}

void MarkSheetView::updateView(const Rect& r) {
    update(scale_.toWidget(toQRect(r)).adjusted(-1, -1, 1, 1));
}

void MarkSheetView::setPressed(SheetButton button) {
    // Both the old and the new button are repainted, so the push moves from one to the other.
    if (button == pressed_) return;
    if (pressed_ != SheetButton::None) updateView(geometry_.Button(pressed_));
    pressed_ = button;
    if (pressed_ != SheetButton::None) updateView(geometry_.Button(pressed_));
}

SheetHit MarkSheetView::hitAt(const QPointF& widgetPos) const {
    // Widget positions are mapped to view pixels before the hit test, because the geometry is in
    // 96-DPI pixels.
    const QPoint p = scale_.toView(widgetPos);
    return geometry_.HitTest(p.x(), p.y(), kind_);
}

void MarkSheetView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    scale_.apply(p);
    MarkSheetPainter::Paint(p, geometry_, marks_, kind_, scale_.toView(event->rect()), pressed_);
}

void MarkSheetView::mousePressEvent(QMouseEvent* event) {
    const SheetHit hit = hitAt(event->position());
    if (hit.kind == SheetHit::Kind::Cell) {
        // Every mouse button on a cell reports the press straight away; there is no release step
        // for cells.
        emit cellPressed(hit.outcome, hit.match, event->button(),
                         event->globalPosition().toPoint());
    } else if (hit.kind == SheetHit::Kind::Button && event->button() == Qt::LeftButton) {
        armed_ = hit.button;
        setPressed(hit.button);
    }
    event->accept();
}

void MarkSheetView::mouseReleaseEvent(QMouseEvent* event) {
    // Right-button releases, and releases with no armed button, are ignored.
    if (event->button() != Qt::LeftButton || armed_ == SheetButton::None) return;
    const SheetButton armed = armed_;
    armed_ = SheetButton::None;
    setPressed(SheetButton::None);
    const SheetHit hit = hitAt(event->position());
    // Releasing off the armed button cancels the click; the press has already been cleared above.
    if (hit.kind != SheetHit::Kind::Button || hit.button != armed) return;
    switch (armed) {
        case SheetButton::Random:
            emit randomClicked();
            break;
        case SheetButton::Cancel:
            emit cancelClicked();
            break;
        case SheetButton::Dload:
            emit dloadClicked();
            break;
        default:
            break;
    }
}

void MarkSheetView::mouseMoveEvent(QMouseEvent* event) {
    const SheetHit hit = hitAt(event->position());
    // Cells and buttons both count as pointing; the cursor changes only when that state flips.
    const bool pointing = hit.kind != SheetHit::Kind::Nothing;
    if (pointing != pointing_) {
        pointing_ = pointing;
        if (pointing)
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }
    // A pressed button looks pressed only while the mouse is over it.
    if (armed_ != SheetButton::None)
        setPressed(hit.kind == SheetHit::Kind::Button && hit.button == armed_ ? armed_
                                                                              : SheetButton::None);
}

void MarkSheetView::leaveEvent(QEvent* event) {
    // Only the cursor is reset; an armed press stays until the release.
    if (pointing_) {
        pointing_ = false;
        unsetCursor();
    }
    QWidget::leaveEvent(event);
}

}  // namespace brenvik::ui
