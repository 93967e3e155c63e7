/*
 * Paints a paging bar from its geometry and state. The page buttons come first, up to the visible
 * count; then the four move pictures, with the pressed one shifted by a pixel; then the label,
 * shrunk to fit between them.
 */
#include "ui/views/PagingBarPainter.h"

#include <QPainter>

#include "ui/views/Pictures.h"
#include "ui/views/ViewColours.h"
#include "ui/views/ViewFonts.h"
#include "ui/views/ViewScale.h"

namespace brenvik::ui {

void PagingBarPainter::Paint(QPainter& p, const PagingBarGeometry& geometry,
                             const PagingBarState& state) {
    const qreal dpr = ViewColours::DeviceRatio(p);
    // The visible count is clamped to 0..MaxButtons, so a negative or too-large count never asks
    // the geometry for a missing button.
    const int shown = qBound(0, state.visibleButtons, PagingBarGeometry::MaxButtons);
    for (int page = 1; page <= shown; ++page) {
        using S = Pictures::PageButtonState;
        // Hover wins over current, so the page under the mouse shows its hover look even when it
        // is the current page.
        const S look = page == state.hoverButton ? S::Hover
                       : page == state.page      ? S::Current
                                                 : S::Normal;
        const Rect r = geometry.PageButton(page);
        p.drawPixmap(r.x, r.y, Pictures::PageButton(page, geometry.DrawSize(), look, dpr));
    }

    using M = Pictures::PageMove;
    // The first entry only pads index 0, so move codes 1..4 index the array directly.
    static constexpr M moves[] = {M::First, M::First, M::Previous, M::Next, M::Last};
    for (int code = 1; code <= 4; ++code) {
        const Rect r = geometry.Move(code);
        const int push = code == state.pressedMove ? 1 : 0;
        p.drawPixmap(r.x + push, r.y + push, Pictures::PageMovePicture(moves[code], dpr));
    }

    const Rect label = geometry.Label();
    // A pixel clear of the pictures on both sides.
    p.setFont(ViewFonts::FitToWidth(ViewFonts::Mincho(11), state.label, label.w - 2));
    p.setPen(Qt::black);
    p.drawText(toQRect(label), Qt::AlignCenter | Qt::TextSingleLine, state.label);
}

}  // namespace brenvik::ui
