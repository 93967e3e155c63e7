/*
 * Places the pattern view against the main window's right edge and picks the pattern report it
 * shows.
 */
#include "window/PatternView.h"

#include "engine/PatternTable.h"
#include "engine/basPattern.h"
#include "window/MoneyWindowOpening.h"

namespace brenvik {

Rect PatternView::Place(const Rect& mainFrame, int32_t ownWidth, double dpiY) {
    // At 96 DPI, 22 twips over 15 twips per pixel is 1.47, which rounds half-even to 1 pixel. The
    // height shrinks by the same offset so both bottoms line up.
    const int32_t offset = RoundHalfEven(TopOffsetTwips / MoneyWindowOpening::TwipsPerPixel(dpiY));
    return Rect{mainFrame.x + mainFrame.w - ownWidth, mainFrame.y + offset, ownWidth,
                mainFrame.h - offset};
}

std::string PatternView::Text(int32_t selectQel, bool conditional) {
    if (selectQel <= 0 || selectQel > PatternCount()) return {};
    return basPattern::ViewReport(PatternTable()(selectQel), conditional);
}

bool PatternView::OpensConditional(int32_t selectQel) {
    return selectQel >= 1 && selectQel <= PatternCount() && PatternTable()(selectQel).Kind != 0;
}

}  // namespace brenvik
