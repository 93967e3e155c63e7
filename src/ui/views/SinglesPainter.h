#pragma once

#include <QRect>
#include <array>

#include "engine/MultiTypes.h"
#include "window/SinglesGeometry.h"

class QPainter;

namespace brenvik::ui {

// The ten singles of one page as the singles drawing shows them.
struct SinglesPageMarks {
    int32_t firstNumber = 1;  // the number of slot 1
    int32_t filled = 0;       // slots 1..filled hold singles; the others are empty columns
    std::array<MultiMarks, SinglesGeometry::Slots> marks{};  // values 0, 2, 4 per cell
};

// Paints the singles drawing in 96-DPI pixels from (0, 0): white, the stripes of the columns,
// the lines, each column's number ("ＭＳ 明朝" 14 pt bold in the notice colour, smaller when the
// page's numbers outgrow the column) and a cell picture per mark.
class SinglesPainter {
  public:
    // `exposed` (view pixels) limits what is painted; empty paints it all.
    static void Paint(QPainter& p, const SinglesGeometry& geometry, const SinglesPageMarks& page,
                      const QRect& exposed = QRect());
};

}  // namespace brenvik::ui
