#pragma once

#include <QFont>

#include "engine/PictureText.h"

class QPainter;

namespace brenvik::ui {

// Paints a help text in "ＭＳ 明朝" 11 pt in its colours, from its Left and Top, wrapping a
// character that would pass `width` to a new line at Left.
class HelpTextPainter {
  public:
    static QFont TextFont();
    static int LineHeight();
    static void Paint(QPainter& p, const PictureText& text, int width);
};

}  // namespace brenvik::ui
