#pragma once

#include <QFont>

#include "window/GameListText.h"
#include "window/ViewGeometry.h"

class QPainter;

namespace brenvik::ui {

// Paints one vote bar: clears its box white, paints the three banded parts and, with texts
// on, writes each part's percentage in "MS UI Gothic" 9 pt, clipped to the box.
class VoteBarPainter {
  public:
    static QFont TextFont();
    static void Paint(QPainter& p, const Rect& bar, const VoteBarValues& values, bool texts);
};

}  // namespace brenvik::ui
