/*
 * Lays out and paints a PictureText in one font. PictureText::Layout places each token using
 * widths measured here. Runs then joins neighbouring tokens into coloured runs with baselines, and
 * Paint draws those runs. Callers can keep the runs and paint them again without laying the text
 * out anew.
 */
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

// Each distinct token string is measured once through the hash, since Layout and the run joining
// below ask for the same widths again.
std::vector<HelpTextRun> HelpTextPainter::Runs(const PictureText& text, int width) {
    const QFontMetrics metrics(TextFont());
    QHash<QString, int> widths;
    auto widthOf = [&](const QString& s) {
        auto it = widths.constFind(s);
        if (it == widths.constEnd()) it = widths.insert(s, metrics.horizontalAdvance(s));
        return *it;
    };
    const auto placed = text.Layout(
        width, [&](const std::string& token) { return widthOf(QString::fromStdString(token)); });
    const auto& tokens = text.Tokens();
    const int lineHeight = metrics.height();

    // Neighbouring characters of one colour on one line make one run.
    std::vector<HelpTextRun> runs;
    std::size_t i = 0;
    // A run grows while the next placed token is on the same line, starts exactly where the run
    // ends (x equals end) and has the same colour; any gap or colour change starts a new run.
    while (i < placed.size()) {
        const auto& first = placed[i];
        const int colour = tokens[first.token].colour;
        QString run = QString::fromStdString(tokens[first.token].text);
        int end = first.x + widthOf(run);
        std::size_t j = i + 1;
        while (j < placed.size() && placed[j].line == first.line && placed[j].x == end &&
               tokens[placed[j].token].colour == colour) {
            const QString s = QString::fromStdString(tokens[placed[j].token].text);
            run += s;
            end += widthOf(s);
            ++j;
        }
        // The colour number wraps around the palette with a modulo, so a number past the palette's
        // end picks an entry from its start.
        const auto& c =
            PictureTextColours[static_cast<std::size_t>(colour) % PictureTextColours.size()];
        runs.push_back({QPoint(first.x, text.Top() + first.line * lineHeight + metrics.ascent()),
                        QColor(c.red, c.green, c.blue), run});
        i = j;
    }
    return runs;
}

void HelpTextPainter::Paint(QPainter& p, const std::vector<HelpTextRun>& runs) {
    p.setFont(TextFont());
    for (const HelpTextRun& run : runs) {
        p.setPen(run.colour);
        p.drawText(run.baseline, run.text);
    }
}

void HelpTextPainter::Paint(QPainter& p, const PictureText& text, int width) {
    Paint(p, Runs(text, width));
}

}  // namespace brenvik::ui
