#pragma once

#include <QFont>
#include <QRect>

#include "window/GameListGeometry.h"
#include "window/GameListText.h"

class QPainter;

namespace brenvik::ui {

// Paints the match list in 96-DPI pixels from (0, 0): the title strips, the 52 labels in
// "ＭＳ 明朝" 11 pt (top-aligned and clipped to their 17-high boxes), the vote bars, and the
// solid lines last, since the bars' boxes reach over some of them.
class GameListPainter {
  public:
    struct Options {
        bool graphVisible = true;
        bool graphTextVisible = false;
        // The player's probabilities: beside the public's bar (in the bar's right half), or
        // alone where the public's bars are hidden; "p = q" without figures of the player's.
        bool playerVisible = false;
    };

    // What a player half says without figures.
    static constexpr const char* PublicViewMark = "p = q";

    static QFont LabelFont();
    // `exposed` (view pixels) limits what is painted; empty paints everything.
    static void Paint(QPainter& p, const GameListGeometry& geometry, const GameListText& text,
                      const Options& options, const QRect& exposed = QRect());
};

}  // namespace brenvik::ui
