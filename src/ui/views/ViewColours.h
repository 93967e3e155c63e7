#pragma once

#include <QColor>
#include <QRect>

#include "window/ViewGeometry.h"

class QPainter;

namespace brenvik::ui::ViewColours {

// The drawing colours of the views (set at start-up; their defaults until then).
QColor Line();
QColor StripeA();
QColor StripeB();
QColor Notice();
QColor FromRgb(uint32_t rgb);
// The program's own red and pink (page buttons, title strips, the file pictures).
inline QColor BrandRed() {
    return QColor(254, 55, 67);
}
inline QColor BrandPink() {
    return QColor(254, 217, 211);
}

// The line's pixels filled with `colour`; every other pixel of a dotted line.
void FillLine(QPainter& p, const LineSeg& line, const QColor& colour);
// The device pixels per view pixel the painter draws at: its device's ratio times its scale.
qreal DeviceRatio(const QPainter& p);

}  // namespace brenvik::ui::ViewColours
