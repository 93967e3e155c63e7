/*
 * Paints one vote bar from a VoteBarLayout: the layout gives the background box, the three parts
 * and their colour bands, and with texts on it places each part's text using widths measured with
 * the 9 pt font. Painting always starts with the box, so a bar without votes shows just its
 * background.
 */
#include "ui/views/VoteBarPainter.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/views/ViewColours.h"
#include "ui/views/ViewFonts.h"
#include "ui/views/ViewScale.h"
#include "window/VoteBarLayout.h"

namespace brenvik::ui {

QFont VoteBarPainter::TextFont() {
    return ViewFonts::UiGothic(9);
}

void VoteBarPainter::Paint(QPainter& p, const Rect& bar, const VoteBarValues& values, bool texts) {
    VoteBarLayout layout(bar, values);
    const QRect box = toQRect(layout.BackgroundRect());
    p.fillRect(box, ViewColours::FromRgb(VoteBarLayout::Background));
    // Without votes only the empty box is painted.
    if (!layout.HasVotes()) return;
    for (const VoteBarPart& part : layout.Parts())
        for (const VoteBand& band : VoteBarLayout::Bands(part.rect, part.colour))
            p.fillRect(toQRect(band.rect), ViewColours::FromRgb(band.rgb));
    if (!texts) return;

    const QFont font = TextFont();
    const QFontMetrics metrics(font);
    // The layout measures through Qt's metrics and is told the line height; it fills in each
    // part's textX and textY.
    layout.PlaceTexts(
        [&metrics](const std::string& text) {
            return metrics.horizontalAdvance(QString::fromStdString(text));
        },
        metrics.height());
    // The clip, font and pen are set for the texts only; restore hands the caller's painter back
    // unchanged.
    p.save();
    p.setClipRect(box);
    p.setFont(font);
    p.setPen(Qt::black);
    for (const VoteBarPart& part : layout.Parts())
        p.drawText(QPoint(part.textX, part.textY + metrics.ascent()),
                   QString::fromStdString(part.text));
    p.restore();
}

}  // namespace brenvik::ui
