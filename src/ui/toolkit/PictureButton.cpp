/*
 * Draws a fixed 64×64 button itself: a rounded frame, a picture drawn by a callback in a 34×34
 * area, and the caption below it. Selection and hover change the colours; selection also makes the
 * caption bold.
 */
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/Widgets.h"

#include <QPainter>
#include <utility>

namespace brenvik::ui {

PictureButton::PictureButton(const QString& caption, Picture picture, QWidget* parent)
    : QAbstractButton(parent), picture_(std::move(picture)) {
    setText(caption);
    setFixedSize(64, 64);
    handCursor(this);
    // The button never takes keyboard focus.
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setSelected(bool on) {
    // An unchanged state returns early and does not trigger a repaint.
    if (selected_ == on) return;
    selected_ = on;
    update();
}

void PictureButton::enterEvent(QEnterEvent* event) {
    hover_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    hover_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect().adjusted(1, 1, -1, -1);
    QColor back = selected_ ? QColor(254, 217, 211) : QColor(255, 255, 255);
    // The hover tint applies only to an unselected button.
    if (hover_ && !selected_) back = QColor(255, 240, 236);
    p.setPen(selected_ ? QColor(254, 55, 67) : QColor(200, 200, 200));
    p.setBrush(back);
    p.drawRoundedRect(r, 6, 6);

    // The picture is centred horizontally: r is 62 wide, so its left edge is 1 + (62 - 34) / 2 =
    // 15.
    const QRect pictureArea(r.left() + (r.width() - 34) / 2, r.top() + 5, 34, 34);
    if (picture_) {
        // Saving and restoring the painter keeps the callback's pen, brush and transform out of
        // the caption drawing.
        p.save();
        picture_(p, pictureArea, selected_);
        p.restore();
    }
    p.setPen(isEnabled() ? QColor(40, 40, 40) : QColor(160, 160, 160));
    QFont f = font();
    if (selected_) f.setBold(true);
    p.setFont(f);
    // The caption fills the area from 2 pixels below the picture to the frame's bottom edge.
    p.drawText(
        QRect(r.left(), pictureArea.bottom() + 2, r.width(), r.bottom() - pictureArea.bottom() - 2),
        Qt::AlignHCenter | Qt::AlignTop, text());
}

}  // namespace brenvik::ui
