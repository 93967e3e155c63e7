/*
 * Turns the program's drawing colours, stored as 0xRRGGBB, into opaque QColor values, filling in
 * start-up defaults when a view paints before they were set. It also fills a line segment solid or
 * every other pixel, and gives the device pixels per view pixel of a painter.
 */
#include "ui/views/ViewColours.h"

#include "ui/views/ViewScale.h"

#include <QPaintDevice>
#include <QPainter>
#include <QVarLengthArray>

#include "app/basStandard.h"

namespace brenvik::ui::ViewColours {

namespace {

const Colors& colours() {
    // A view painted before start-up set the colours (a test, a benchmark) gets the same.
    if (drawingColors().ColorLine == 0 && drawingColors().ColorStripeA == 0) SetDrawingColors();
    return drawingColors();
}

}  // namespace

QColor FromRgb(uint32_t rgb) {
    // The alpha byte is forced to 255, so every colour is opaque.
    return QColor::fromRgb(static_cast<QRgb>(rgb | 0xFF000000u));
}

QColor Line() {
    return FromRgb(colours().ColorLine);
}
QColor StripeA() {
    return FromRgb(colours().ColorStripeA);
}
QColor StripeB() {
    return FromRgb(colours().ColorStripeB);
}
QColor Notice() {
    return FromRgb(colours().ColorNotice);
}

void FillLine(QPainter& p, const LineSeg& line, const QColor& colour) {
    const QRect r = toQRect(LinePixels(line));
    if (!line.dotted) {
        p.fillRect(r, colour);
        return;
    }
    // One pixel on, one off, starting on the line's first pixel.
    QVarLengthArray<QRect, 512> dots;
    const bool vertical = r.height() > r.width();
    const int length = vertical ? r.height() : r.width();
    for (int i = 0; i < length; i += 2)
        dots.append(vertical ? QRect(r.x(), r.y() + i, r.width(), 1)
                             : QRect(r.x() + i, r.y(), 1, r.height()));
    // Pen and brush are set for the dots only; save and restore keep the caller's.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRects(dots.constData(), static_cast<int>(dots.size()));
    p.restore();
}

qreal DeviceRatio(const QPainter& p) {
    const qreal device = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const qreal scale = p.worldTransform().m11();
    // The x scale of the world transform counts; a scale not above 0 counts as 1. A device ratio
    // of 1.25 with scale 2 gives 2.5; without a device, 1.
    return device * (scale > 0 ? scale : 1.0);
}

}  // namespace brenvik::ui::ViewColours
