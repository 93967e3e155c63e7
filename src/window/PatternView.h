#pragma once
#include <cstdint>
#include <string>

#include "window/ViewGeometry.h"

namespace brenvik {

// The pattern view's decisions: where it opens beside the main window and which text it shows.
class PatternView {
  public:
    // Outer rectangles in pixels. The view's right edge lies on the main window's; it starts
    // 22 twips (one pixel at 96 DPI) below the main window's top and ends at its bottom; its
    // width stays as designed.
    static Rect Place(const Rect& mainFrame, int32_t ownWidth, double dpiY);
    // The text for the pattern at a library index (0: none selected, an empty text), plain or
    // under the pattern's condition.
    static std::string Text(int32_t selectQel, bool conditional);
    // The form the view opens with for the selected pattern: the plain one for a pattern of
    // kind 0 (or none), the conditional one for any other kind.
    static bool OpensConditional(int32_t selectQel);

    static constexpr int32_t TopOffsetTwips = 22;
};

}  // namespace brenvik
