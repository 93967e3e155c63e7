#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "window/ViewGeometry.h"

class QPainter;

namespace brenvik::ui {

// The layouts' rectangles and Qt's.
inline QRect toQRect(const Rect& r) {
    return QRect(r.x, r.y, r.w, r.h);
}
inline Rect toRect(const QRect& r) {
    return Rect{r.x(), r.y(), r.width(), r.height()};
}

// The screen's scale of the 96-DPI view pixels: logical DPI / 96, normally 1 (Qt already
// scales logical pixels to the device). Applied once, by the view's widget.
struct ViewScale {
    qreal x = 1.0;
    qreal y = 1.0;

    static ViewScale Screen();
    bool isIdentity() const { return x == 1.0 && y == 1.0; }
    // A view size or rectangle in widget pixels (rounded outwards).
    QSize toWidget(int width, int height) const;
    QRect toWidget(const QRect& view) const;
    // A widget point or rectangle in view pixels.
    QPoint toView(const QPointF& widget) const;
    QRect toView(const QRect& widget) const;
    void apply(QPainter& p) const;
};

}  // namespace brenvik::ui
