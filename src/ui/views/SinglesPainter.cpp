/*
 * Paints a page of singles in view pixels, limited to the exposed area. It lays down a white
 * background and per-slot stripes, then the lines and the number labels, and finally each slot's
 * 13 x 3 cells as cached pictures from Pictures at the painter's device ratio. Every layer is
 * skipped where it misses the exposed rect, so partial repaints stay cheap.
 */
#include "ui/views/SinglesPainter.h"

#include <QPainter>

#include "engine/clsDrawMultiMenu.h"
#include "ui/views/Pictures.h"
#include "ui/views/ViewColours.h"
#include "ui/views/ViewFonts.h"
#include "ui/views/ViewScale.h"

namespace brenvik::ui {

void SinglesPainter::Paint(QPainter& p, const SinglesGeometry& geometry,
                           const SinglesPageMarks& page, const QRect& exposed) {
    const QRect drawing(0, 0, geometry.Width(), geometry.Height());
    // An empty exposed rect means the whole drawing.
    const QRect area = exposed.isEmpty() ? drawing : exposed & drawing;
    // Cell pictures are fetched at the device's ratio, so they land on whole device pixels.
    const qreal dpr = ViewColours::DeviceRatio(p);

    p.fillRect(area, Qt::white);
    for (int slot = 1; slot <= SinglesGeometry::Slots; ++slot)
        p.fillRect(area & toQRect(geometry.Stripe(slot)), SinglesGeometry::StripeA(slot)
                                                              ? ViewColours::StripeA()
                                                              : ViewColours::StripeB());
    const QColor line = ViewColours::Line();
    for (const LineSeg& seg : geometry.Lines())
        if (area.intersects(toQRect(LinePixels(seg)))) ViewColours::FillLine(p, seg, line);

    // One size for the whole page, the one its longest number fits (digits are equally wide),
    // inside the lines on both sides of the column.
    const int W = geometry.Grid().W;
    // A run of zeros as long as the page's last number, e.g. "000" when it is 104; with equally
    // wide digits, this sizes every label.
    const QString widest(QString::number(page.firstNumber + SinglesGeometry::Slots - 1).size(),
                         QLatin1Char('0'));
    // The width the numbers must fit leaves 2 px on each side of the column.
    p.setFont(ViewFonts::FitToWidth(ViewFonts::Mincho(14, true), widest, W - 4));
    p.setPen(ViewColours::Notice());
    for (int slot = 1; slot <= SinglesGeometry::Slots; ++slot) {
        const QRect label = toQRect(geometry.NumberLabel(slot));
        if (!area.intersects(label)) continue;
        p.drawText(label, Qt::AlignCenter | Qt::TextSingleLine,
                   QString::number(page.firstNumber + slot - 1));
    }

    for (int slot = 1; slot <= SinglesGeometry::Slots; ++slot) {
        if (!area.intersects(toQRect(geometry.Stripe(slot)))) continue;
        // Slots past page.filled show empty cells whatever their marks hold.
        const bool filled = slot <= page.filled;
        const MultiMarks& marks = page.marks[static_cast<std::size_t>(slot - 1)];
        for (int match = 1; match <= 13; ++match)
            for (int outcome : {1, 0, 2}) {
                const QRect cell = toQRect(geometry.Cell(slot, match, outcome));
                if (!area.intersects(cell)) continue;
                // CellIndex maps the outcome and match to the cell's index in the slot's marks.
                const int value = filled ? marks[static_cast<std::size_t>(
                                               clsDrawMultiMenu::CellIndex(outcome, match))]
                                         : 0;
                // The pixmap carries its ratio, so it covers the cell's logical size.
                p.drawPixmap(cell.topLeft(), Pictures::Cell(outcome, value, dpr));
            }
    }
}

}  // namespace brenvik::ui
