/*
 * Converts between 96-DPI view pixels and widget pixels with the screen's separate x and y
 * factors. Sizes and rectangles round outwards, points round down, and an identity scale passes
 * rectangles and the painter through unchanged.
 */
#include "ui/views/ViewScale.h"

#include <QPainter>
#include <QtMath>

#include "app/basStandard.h"

namespace brenvik::ui {

ViewScale ViewScale::Screen() {
    return {basStandard::DpiScaleX(), basStandard::DpiScaleY()};
}

QSize ViewScale::toWidget(int width, int height) const {
    // The tiny subtraction keeps float error from adding a pixel: 200 at 1.25 gives 250, not 251.
    return {qCeil(width * x - 1e-6), qCeil(height * y - 1e-6)};
}

QRect ViewScale::toWidget(const QRect& view) const {
    if (isIdentity()) return view;
    // Left and top round down and right and bottom up, so every touched pixel is covered: x 3,
    // width 5 at 1.5 gives left 4 and right 12, width 8.
    const int left = qFloor(view.x() * x), top = qFloor(view.y() * y);
    const int right = qCeil((view.x() + view.width()) * x),
              bottom = qCeil((view.y() + view.height()) * y);
    return {left, top, right - left, bottom - top};
}

QPoint ViewScale::toView(const QPointF& widget) const {
    // A point belongs to the view pixel it falls inside.
    return {qFloor(widget.x() / x), qFloor(widget.y() / y)};
}

QRect ViewScale::toView(const QRect& widget) const {
    if (isIdentity()) return widget;
    const int left = qFloor(widget.x() / x), top = qFloor(widget.y() / y);
    const int right = qCeil((widget.x() + widget.width()) / x);
    const int bottom = qCeil((widget.y() + widget.height()) / y);
    return {left, top, right - left, bottom - top};
}

void ViewScale::apply(QPainter& p) const {
    if (!isIdentity()) p.scale(x, y);
}

}  // namespace brenvik::ui
