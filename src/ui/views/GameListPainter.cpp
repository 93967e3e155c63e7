/*
 * Paints the match list in layers over a white fill: the title pictures, the visible non-empty
 * labels, the dotted lines, the vote bars of rows 1 to 13, and the solid lines last. Each item is
 * skipped when its rectangle misses the painted area. VoteBarPainter draws the bars for the
 * public's vote, the player's, or both side by side in the bar's two halves.
 */
#include "ui/views/GameListPainter.h"

#include <QPainter>

#include "ui/views/Pictures.h"
#include "ui/views/ViewColours.h"
#include "ui/views/ViewFonts.h"
#include "ui/views/ViewScale.h"
#include "ui/views/VoteBarPainter.h"

namespace brenvik::ui {

namespace {

Qt::Alignment alignment(TextAlign align) {
    switch (align) {
        case TextAlign::Centre:
            return Qt::AlignHCenter;
        case TextAlign::Right:
            return Qt::AlignRight;
        case TextAlign::Left:
            break;
    }
    // Left, and any value outside the named cases, aligns left.
    return Qt::AlignLeft;
}

}  // namespace

QFont GameListPainter::LabelFont() {
    return ViewFonts::Mincho(11);
}

void GameListPainter::Paint(QPainter& p, const GameListGeometry& geometry, const GameListText& text,
                            const Options& options, const QRect& exposed) {
    const QRect list(0, 0, geometry.Width(), geometry.Height());
    // An empty exposed rectangle means the whole list; otherwise only its overlap with the list is
    // painted.
    const QRect area = exposed.isEmpty() ? list : exposed & list;
    const qreal dpr = ViewColours::DeviceRatio(p);
    p.fillRect(area, Qt::white);

    const QRect titleDate = toQRect(geometry.TitleDate());
    // The date title is drawn only when its rectangle has a positive size, so a geometry without
    // one leaves it out.
    if (titleDate.isValid() && area.intersects(titleDate))
        p.drawPixmap(titleDate.topLeft(), Pictures::TitleDate(dpr));
    const QRect titleHvsA = toQRect(geometry.TitleHomeVsAway());
    if (area.intersects(titleHvsA))
        p.drawPixmap(titleHvsA.topLeft(), Pictures::TitleHomeVsAway(dpr));

    p.setFont(LabelFont());
    p.setPen(Qt::black);
    for (const GameLabel& label : geometry.Labels()) {
        const QRect r = toQRect(label.rect);
        if (!label.visible || !area.intersects(r)) continue;
        const std::string& s = text.List(label.column, label.row);
        if (s.empty()) continue;
        // drawText clips to the rectangle; the name never wraps nor gets an ellipsis.
        p.drawText(r, alignment(label.align) | Qt::AlignTop | Qt::TextSingleLine,
                   QString::fromStdString(s));
    }

    // The dotted line between the names stays under the bars' boxes; the frame and the
    // group lines, which the boxes of the last row (and in the standard size of rows 3, 6
    // and 9) would cut, go over them.
    const QColor line = ViewColours::Line();
    // The lines are fetched once and walked twice: dotted ones before the bars, solid ones after.
    const auto lines = geometry.Lines();
    for (const LineSeg& seg : lines)
        if (seg.dotted && area.intersects(toQRect(LinePixels(seg))))
            ViewColours::FillLine(p, seg, line);

    // Example: with both shown, row 5's public bar goes in PublicHalf(5) and the player's in
    // PlayerHalf(5); with only one shown, that bar takes the whole Bar(5).
    const bool both = options.graphVisible && options.playerVisible;
    for (int row = 1; row <= 13; ++row) {
        // A row whose bar box misses the painted area is skipped entirely.
        if (!area.intersects(toQRect(geometry.BarBox(row)))) continue;
        if (options.graphVisible)
            VoteBarPainter::Paint(p, both ? geometry.PublicHalf(row) : geometry.Bar(row),
                                  text.Vote(row), options.graphTextVisible);
        if (!options.playerVisible) continue;
        const Rect bar = both ? geometry.PlayerHalf(row) : geometry.Bar(row);
        if (text.HasPlayer()) {
            VoteBarPainter::Paint(p, bar, text.Player(row), options.graphTextVisible);
            // A dark rule under the player's bar tells it from the public's.
            p.fillRect(QRect(bar.x, bar.bottom(), bar.w, 1), QColor(64, 64, 64));
        } else {
            // Without player figures, the bar's area is blanked 2 pixels beyond it above and
            // below, and the mark is drawn there in grey.
            const QRect r = toQRect(bar).adjusted(0, -2, 0, 2);
            p.fillRect(r, Qt::white);
            p.save();
            p.setFont(VoteBarPainter::TextFont());
            p.setPen(QColor(96, 96, 96));
            p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString::fromUtf8(PublicViewMark));
            p.restore();
        }
    }

    for (const LineSeg& seg : lines)
        if (!seg.dotted && area.intersects(toQRect(LinePixels(seg))))
            ViewColours::FillLine(p, seg, line);
}

}  // namespace brenvik::ui
