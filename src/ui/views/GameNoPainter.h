#pragma once

#include "engine/GameNoText.h"

class QPainter;

namespace brenvik::ui {

// Paints the count box beside the sheet, 50 x 58 at 96 DPI: a frame, a line at y 30, the round
// in "ＭＳ ゴシック" 15 pt above it and the count label (SINGLE and the count, or W: and T:) in
// 10 pt below, both centred.
class GameNoPainter {
  public:
    static constexpr int Width = 50;
    static constexpr int Height = 58;

    static void Paint(QPainter& p, const GameNoText& text);
};

}  // namespace brenvik::ui
