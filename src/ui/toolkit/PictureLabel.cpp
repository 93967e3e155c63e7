#include "ui/toolkit/PictureLabel.h"
#include "ui/toolkit/Widgets.h"

#include <QMouseEvent>

namespace brenvik::ui {

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {
    handCursor(this);
}

void PictureLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void PictureLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release on the picture, as with a button.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

}  // namespace brenvik::ui
