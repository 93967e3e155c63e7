/*
 * Shows a help text over the widgets beneath it and keeps its laid-out runs between paints.
 * setText and resizing mark the layout stale by setting the width to -1. The next paint lays the
 * text out again for the width in view pixels.
 */
#include "ui/views/HelpTextView.h"

#include <QPainter>

#include "ui/views/ViewScale.h"

namespace brenvik::ui {

HelpTextView::HelpTextView(QWidget* parent) : QWidget(parent) {
    // The mouse passes through to the widgets beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HelpTextView::setText(const PictureText& text) {
    text_ = text;
    laidOutWidth_ = -1;
    update();
}

void HelpTextView::resizeEvent(QResizeEvent* event) {
    laidOutWidth_ = -1;
    QWidget::resizeEvent(event);
}

void HelpTextView::paintEvent(QPaintEvent*) {
    const ViewScale scale = ViewScale::Screen();
    // The width is measured in view pixels, so wrapping matches the 96-DPI layout at any screen
    // scale.
    const int width = scale.toView(rect()).width();
    if (width != laidOutWidth_) {
        runs_ = HelpTextPainter::Runs(text_, width);
        laidOutWidth_ = width;
    }
    QPainter p(this);
    scale.apply(p);
    HelpTextPainter::Paint(p, runs_);
}

}  // namespace brenvik::ui
