#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <vector>

#include "engine/PictureText.h"

class QPainter;

namespace brenvik::ui {

// One stretch of the help text in one colour on one line, with its baseline's start.
struct HelpTextRun {
    QPoint baseline;
    QColor colour;
    QString text;
    bool operator==(const HelpTextRun&) const = default;
};

// Paints a help text in "ＭＳ 明朝" 11 pt in its colours, from its Left and Top, wrapping a
// character that would pass `width` to a new line at Left.
class HelpTextPainter {
  public:
    static QFont TextFont();
    static int LineHeight();
    // Where the text goes in a box `width` wide; a view keeps these until the text or its
    // width changes.
    static std::vector<HelpTextRun> Runs(const PictureText& text, int width);
    static void Paint(QPainter& p, const std::vector<HelpTextRun>& runs);
    static void Paint(QPainter& p, const PictureText& text, int width);
};

}  // namespace brenvik::ui
