#include "ui/views/HelpTextPainter.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include "ui/views/ViewFonts.h"

namespace brenvik::ui {

QFont HelpTextPainter::TextFont() {
    return ViewFonts::Mincho(11);
}

int HelpTextPainter::LineHeight() {
    return QFontMetrics(TextFont()).height();
}

void HelpTextPainter::Paint(QPainter& p, const PictureText& text, int width) {
    const QFont font = TextFont();
    const QFontMetrics metrics(font);
    QHash<QString, int> widths;
    const auto placed = text.Layout(width, [&](const std::string& token) {
        const QString s = QString::fromStdString(token);
        auto it = widths.constFind(s);
        if (it == widths.constEnd()) it = widths.insert(s, metrics.horizontalAdvance(s));
        return *it;
    });
    const auto& tokens = text.Tokens();
    const int lineHeight = metrics.height();
    p.setFont(font);

    // Neighbouring characters of one colour on one line are drawn as one run.
    std::size_t i = 0;
    while (i < placed.size()) {
        const auto& first = placed[i];
        const int colour = tokens[first.token].colour;
        QString run = QString::fromStdString(tokens[first.token].text);
        int end = first.x + widths.value(run);
        std::size_t j = i + 1;
        while (j < placed.size() && placed[j].line == first.line && placed[j].x == end &&
               tokens[placed[j].token].colour == colour) {
            const QString s = QString::fromStdString(tokens[placed[j].token].text);
            run += s;
            end += widths.value(s);
            ++j;
        }
        const auto& c =
            PictureTextColours[static_cast<std::size_t>(colour) % PictureTextColours.size()];
        p.setPen(QColor(c.red, c.green, c.blue));
        p.drawText(QPoint(first.x, text.Top() + first.line * lineHeight + metrics.ascent()), run);
        i = j;
    }
}

}  // namespace brenvik::ui
