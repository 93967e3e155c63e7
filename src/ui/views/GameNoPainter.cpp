#include "ui/views/GameNoPainter.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/views/ViewColours.h"
#include "ui/views/ViewFonts.h"

namespace brenvik::ui {

void GameNoPainter::Paint(QPainter& p, const GameNoText& text) {
    p.fillRect(QRect(0, 0, Width, Height), Qt::white);
    const QColor line = ViewColours::Line();
    p.fillRect(QRect(0, 0, Width, 1), line);
    p.fillRect(QRect(0, Height - 1, Width, 1), line);
    p.fillRect(QRect(0, 0, 1, Height), line);
    p.fillRect(QRect(Width - 1, 0, 1, Height), line);
    p.fillRect(QRect(0, 30, Width, 1), line);

    p.setFont(ViewFonts::Gothic(15));
    p.setPen(QColor(64, 64, 64));
    p.drawText(QRect(0, 6, Width, 24), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
               QString::fromStdString(text.RoundLabel()));

    // Two lines of the count label, each centred; blanks count, so the digits line up under
    // the caption as the label's fixed-pitch font sets them.
    const QFont countFont = ViewFonts::Gothic(10);
    p.setFont(countFont);
    p.setPen(QColor(64, 64, 128));
    const QStringList lines =
        QString::fromStdString(text.CountLabel()).split(QString::fromLatin1(GameNoText::LineBreak));
    const int lineHeight = QFontMetrics(countFont).height();
    int y = 31;
    for (const QString& lineText : lines) {
        p.drawText(QRect(0, y, Width, lineHeight), Qt::AlignHCenter | Qt::AlignTop, lineText);
        y += lineHeight;
    }
}

}  // namespace brenvik::ui
