#pragma once

#include <QString>

#include "window/PagingBarGeometry.h"

class QPainter;

namespace brenvik::ui {

// What the paging bar shows besides its geometry.
struct PagingBarState {
    int visibleButtons = 0;  // page buttons 1..n drawn
    int page = 1;            // its button drawn as the current one
    int hoverButton = 0;     // page button under the mouse, 0 none
    int pressedMove = 0;     // move picture held down (drawn pushed in), 0 none
    QString label;           // "p/n"
};

// Paints the paging bar in 96-DPI pixels from (0, 0): the page buttons, the four move pictures
// and the page label ("ＭＳ 明朝" 11 pt, centred, smaller when "p/n" outgrows its 65 px). What
// it does not cover stays as it was: the bar is transparent around its pieces.
class PagingBarPainter {
  public:
    static void Paint(QPainter& p, const PagingBarGeometry& geometry, const PagingBarState& state);
};

}  // namespace brenvik::ui
