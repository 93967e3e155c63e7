#include "ui/views/HelpTextView.h"

#include <QPainter>

#include "ui/views/HelpTextPainter.h"

namespace brenvik::ui {

HelpTextView::HelpTextView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HelpTextView::setText(const PictureText& text) {
    text_ = text;
    update();
}

void HelpTextView::paintEvent(QPaintEvent*) {
    const ViewScale scale = ViewScale::Screen();
    QPainter p(this);
    scale.apply(p);
    HelpTextPainter::Paint(p, text_, scale.toView(rect()).width());
}

}  // namespace brenvik::ui
