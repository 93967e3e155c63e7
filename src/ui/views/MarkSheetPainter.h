#pragma once

#include <QRect>

#include "engine/MultiTypes.h"
#include "window/SheetGeometry.h"

class QPainter;

namespace brenvik::ui {

// Paints the mark sheet in 96-DPI pixels from (0, 0): white header and button rows, pink match
// rows, the lines, a cell picture per mark (MultiMarks values 0..5) and the buttons of the
// sheet's kind. The same code paints the screen and an image.
class MarkSheetPainter {
  public:
    // `exposed` (view pixels) limits the cells and buttons painted; empty paints them all.
    // `pressed` is drawn pushed in.
    static void Paint(QPainter& p, const SheetGeometry& geometry, const MultiMarks& marks,
                      SheetKind kind, const QRect& exposed = QRect(),
                      SheetButton pressed = SheetButton::None);
};

}  // namespace brenvik::ui
