/*
 * Fills the 100 x 60 counter white, then paints four 15 px bands, each with its background and its
 * text centred, shrunk to fit when it is too wide.
 */
#include "ui/views/PrizePainter.h"

#include <QPainter>

#include "ui/views/ViewColours.h"
#include "ui/views/ViewFonts.h"
#include "window/clsPrizeText.h"

namespace brenvik::ui {

void PrizePainter::Paint(QPainter& p, const std::array<QString, 4>& lines) {
    p.fillRect(QRect(0, 0, Width, Height), Qt::white);
    const QFont font = ViewFonts::Mincho(9);
    p.setPen(Qt::black);
    for (int i = 0; i < 4; ++i) {
        const QRect line(0, i * LineHeight, Width, LineHeight);
        // The first three bands use the prize background and the fourth the other one.
        p.fillRect(line, ViewColours::FromRgb(i < 3 ? clsPrizeText::PrizeBackground
                                                    : clsPrizeText::OtherBackground));
        const QString& text = lines[static_cast<std::size_t>(i)];
        // The lines are equally long up to 999,999; a count beyond that shrinks its line.
        p.setFont(ViewFonts::FitToWidth(font, text, Width - 2));
        p.drawText(line, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
}

}  // namespace brenvik::ui
