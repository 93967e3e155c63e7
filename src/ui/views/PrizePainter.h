#pragma once

#include <QString>
#include <array>

class QPainter;

namespace brenvik::ui {

// Paints the prize counter, 100 x 60 at 96 DPI: four lines 15 high ("ＭＳ 明朝" 9 pt), the
// three prize grades on pale blue, the rest on grey, each text centred in its line.
class PrizePainter {
  public:
    static constexpr int Width = 100;
    static constexpr int Height = 60;
    static constexpr int LineHeight = 15;

    static void Paint(QPainter& p, const std::array<QString, 4>& lines);
};

}  // namespace brenvik::ui
