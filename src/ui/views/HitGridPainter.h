#pragma once

#include <QRect>
#include <QString>
#include <array>

#include "window/HitGridGeometry.h"
#include "window/clsCheckLogic.h"

class QPainter;

namespace brenvik::ui {

// The 10 x 15 cells of one page of the hit grid.
struct HitGridCells {
    struct Cell {
        QString text;
        HitColor color = HitColor::White;
    };
    std::array<std::array<Cell, HitGridGeometry::Rows>, HitGridGeometry::Slots> cells{};

    // The cells of the page `check`'s paging is on.
    static HitGridCells From(const clsCheckLogic& check);
};

// Paints the hit grid in 96-DPI pixels from (0, 0): white cells on 1-px lines, a hit's blue
// circle, a miss's red cross and a winning grade's green circle behind the texts ("ＭＳ 明朝"
// 11 pt, centred; the numbers smaller when the page's longest outgrows its cell).
class HitGridPainter {
  public:
    // `exposed` (view pixels) limits what is painted; empty paints it all.
    static void Paint(QPainter& p, const HitGridGeometry& geometry, const HitGridCells& page,
                      const QRect& exposed = QRect());
};

}  // namespace brenvik::ui
