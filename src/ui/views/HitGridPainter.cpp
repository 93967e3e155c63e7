/*
 * Copies one page of hit-grid cells out of a clsCheckLogic and paints the grid from them. Painting
 * is limited to the exposed area: lines and cells outside it are skipped. Each coloured cell gets
 * its result picture, and each cell's text is drawn centred over it.
 */
#include "ui/views/HitGridPainter.h"

#include <QPainter>

#include "ui/views/Pictures.h"
#include "ui/views/ViewColours.h"
#include "ui/views/ViewFonts.h"
#include "ui/views/ViewScale.h"

namespace brenvik::ui {

// Slots and rows are numbered from 1 in the logic and stored from 0 in the arrays.
HitGridCells HitGridCells::From(const clsCheckLogic& check) {
    HitGridCells page;
    for (int slot = 1; slot <= HitGridGeometry::Slots; ++slot)
        for (int row = 1; row <= HitGridGeometry::Rows; ++row) {
            const HitGridCell cell = check.Cell(slot, row);
            auto& out =
                page.cells[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(row - 1)];
            out.text = QString::fromStdString(cell.text);
            out.color = cell.color;
        }
    return page;
}

void HitGridPainter::Paint(QPainter& p, const HitGridGeometry& geometry, const HitGridCells& page,
                           const QRect& exposed) {
    const QRect grid(0, 0, geometry.Width(), geometry.Height());
    // An empty exposed rectangle means the whole grid.
    const QRect area = exposed.isEmpty() ? grid : exposed & grid;
    const qreal dpr = ViewColours::DeviceRatio(p);

    p.fillRect(area, Qt::white);
    const QColor line = ViewColours::Line();
    for (const LineSeg& seg : geometry.Lines())
        if (area.intersects(toQRect(LinePixels(seg)))) ViewColours::FillLine(p, seg, line);

    const QFont text = ViewFonts::Mincho(11);
    // The font for row 1's numbers fits the longest row-1 text of the page; for a longest "12345"
    // it fits "00000" into the cell width minus 3, so every number on the page gets the same size.
    int digits = 1;
    for (const auto& column : page.cells) digits = qMax(digits, int(column[0].text.size()));
    const QFont number =
        ViewFonts::FitToWidth(text, QString(digits, QLatin1Char('0')), geometry.Grid().W - 3);
    p.setPen(Qt::black);
    for (int slot = 1; slot <= HitGridGeometry::Slots; ++slot)
        for (int row = 1; row <= HitGridGeometry::Rows; ++row) {
            const QRect r = toQRect(geometry.Cell(slot, row));
            if (!area.intersects(r)) continue;
            const auto& cell =
                page.cells[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(row - 1)];
            if (cell.color != HitColor::White) {
                using R = Pictures::Result;
                // Blue gives the hit picture, red the miss picture, and any other non-white colour
                // the grade picture.
                const R picture = cell.color == HitColor::Blue  ? R::Hit
                                  : cell.color == HitColor::Red ? R::Miss
                                                                : R::Grade;
                p.drawPixmap(r.topLeft(), Pictures::ResultPicture(picture, r.size(), dpr));
            }
            if (cell.text.isEmpty()) continue;
            // Only row 1 uses the fitted number font; every other row uses the normal text font.
            p.setFont(row == 1 ? number : text);
            p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, cell.text);
        }
}

}  // namespace brenvik::ui
