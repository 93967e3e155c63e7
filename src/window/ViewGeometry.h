#pragma once
#include <cmath>
#include <cstdint>

namespace brenvik {

// Pixels at 96 DPI; the widgets scale them by the screen's DPI.
struct Rect {
    int32_t x = 0, y = 0, w = 0, h = 0;

    int32_t right() const { return x + w; }   // one past the last column
    int32_t bottom() const { return y + h; }  // one past the last row
    bool contains(int32_t px, int32_t py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    bool operator==(const Rect&) const = default;
};

// A straight line of the given pen width from (x1, y1) to (x2, y2).
struct LineSeg {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t width = 1;
    bool dotted = false;
    bool operator==(const LineSeg&) const = default;
};

// The pixels a straight (horizontal or vertical) line covers: `width` rows or columns
// centred on it (width 2 takes the one before), with square ends. A dotted line covers the
// same pixels, every other one drawn.
inline Rect LinePixels(const LineSeg& l) {
    const int32_t x1 = l.x1 < l.x2 ? l.x1 : l.x2, x2 = l.x1 < l.x2 ? l.x2 : l.x1;
    const int32_t y1 = l.y1 < l.y2 ? l.y1 : l.y2, y2 = l.y1 < l.y2 ? l.y2 : l.y1;
    const int32_t half = l.width / 2;
    return {x1 - half, y1 - half, x2 - x1 + l.width, y2 - y1 + l.width};
}

// The row grid shared by the mark sheet, the match lists and the singles: a header of H and
// one row of R per match. Draw size 1 is the enlarged view, 2 the standard and mark views.
struct RowGrid {
    int32_t H = 25;
    int32_t R = 31;
    int32_t W = 48;  // width of one sheet column

    static constexpr RowGrid For(int32_t drawSize) {
        return drawSize == 1 ? RowGrid{38, 35, 68} : RowGrid{25, 31, 48};
    }
    // Top of the row of match (or button row) `row`, 1-based.
    constexpr int32_t RowTop(int32_t row) const { return H + (row - 1) * R; }
};

// Whole pixels, halves to the even neighbour, the one rounding rule of every view.
inline int32_t RoundHalfEven(double value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace brenvik
