/*
 * Paints the mark sheet from its geometry and marks, limited to an exposed area. First come the
 * background, stripe and lines, then one cell picture for each of the 39 cells, then the two
 * buttons of the sheet's kind. The pressed button is drawn shifted by one pixel.
 */
#include "ui/views/MarkSheetPainter.h"

#include <QPainter>

#include "engine/clsDrawMultiMenu.h"
#include "ui/views/Pictures.h"
#include "ui/views/ViewColours.h"
#include "ui/views/ViewScale.h"

namespace brenvik::ui {

void MarkSheetPainter::Paint(QPainter& p, const SheetGeometry& geometry, const MultiMarks& marks,
                             SheetKind kind, const QRect& exposed, SheetButton pressed) {
    const QRect sheet(0, 0, geometry.Width(), geometry.Height());
    // An empty exposed rectangle means the whole sheet.
    const QRect area = exposed.isEmpty() ? sheet : exposed & sheet;
    const qreal dpr = ViewColours::DeviceRatio(p);

    p.fillRect(area, Qt::white);
    // The stripe is filled only where it meets the area.
    p.fillRect(area & toQRect(geometry.Stripe()), ViewColours::StripeA());
    const QColor line = ViewColours::Line();
    for (const LineSeg& seg : geometry.Lines())
        if (area.intersects(toQRect(LinePixels(seg)))) ViewColours::FillLine(p, seg, line);

    for (int match = 1; match <= 13; ++match)
        for (int outcome : {1, 0, 2}) {
            const QRect cell = toQRect(geometry.Cell(outcome, match));
            if (!area.intersects(cell)) continue;
            const int value =
                marks[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(outcome, match))];
            p.drawPixmap(cell.topLeft(), Pictures::Cell(outcome, value, dpr));
        }

    // The first button is random on a marking sheet and download on a result sheet; cancel always
    // follows.
    const SheetButton first = kind == SheetKind::Marking ? SheetButton::Random : SheetButton::Dload;
    for (SheetButton button : {first, SheetButton::Cancel}) {
        QRect r = toQRect(geometry.Button(button));
        if (!area.intersects(r)) continue;
        // A pressed button moves down and right by one pixel to look pushed in.
        if (button == pressed) r.translate(1, 1);
        p.drawPixmap(r.topLeft(), Pictures::Button(button, geometry.DrawSize(), dpr));
    }
}

}  // namespace brenvik::ui
