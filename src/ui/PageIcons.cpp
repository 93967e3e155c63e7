/*
 * Paints the tool bar's page icons and the round list's sale-state icons with QPainter into the
 * caller's rectangle. Each function insets that rectangle by fixed pixel amounts, so the drawings
 * are sized for small icons. The selected flag changes colour through ink, or through the mark
 * sheet's background. The painter's pen, brush and, for the state icon, antialiasing are left as
 * the function set them.
 */
#include "ui/PageIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include "ui/views/ViewColours.h"

namespace brenvik::ui {
namespace {

// The brand colours are read once, at static initialisation.
const QColor kLine = ViewColours::BrandRed();
const QColor kStripe = ViewColours::BrandPink();

// Unselected icons draw their lines in a fixed grey instead of the brand red.
QColor ink(bool selected) {
    return selected ? kLine : QColor(90, 90, 90);
}

}  // namespace

void DrawRoundListIcon(QPainter& p, const QRect& r, bool selected) {
    // A calendar sheet.
    const QRectF sheet = QRectF(r).adjusted(3, 5, -3, -1);
    p.setPen(QPen(ink(selected), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.fillRect(QRectF(sheet.left(), sheet.top(), sheet.width(), 6), ink(selected));
    // Two rings, 7 pixels in from each side, run from 2 below the rectangle's top to 3 into the
    // sheet.
    for (double x : {sheet.left() + 7, sheet.right() - 7})
        p.drawLine(QPointF(x, r.top() + 2), QPointF(x, sheet.top() + 3));
    p.setPen(Qt::NoPen);
    p.setBrush(ink(selected));
    // Four by three day boxes sit below the 6-pixel band. With a 26-pixel sheet, cw is (26-6)/4 =
    // 5 and ch is (26-12)/3, about 4.67, and each box is drawn 3 pixels smaller.
    const double cw = (sheet.width() - 6) / 4, ch = (sheet.height() - 12) / 3;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(sheet.left() + 3 + col * cw + 1, sheet.top() + 9 + row * ch, cw - 3,
                              ch - 3));
}

void DrawMultiIcon(QPainter& p, const QRect& r, bool selected) {
    // A mark sheet: three columns of cells, some marked twice in a row.
    const QRectF area = QRectF(r).adjusted(4, 1, -4, -1);
    p.setPen(QPen(kLine, 1));
    p.setBrush(selected ? kStripe : Qt::white);
    p.drawRect(area);
    const double cw = area.width() / 3, ch = area.height() / 6;
    // In this table, 1 draws a dark filled cell and 0 a white one.
    static const int marks[6][3] = {{1, 0, 0}, {1, 1, 0}, {0, 0, 1},
                                    {1, 1, 1}, {0, 1, 0}, {1, 0, 1}};
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 3; ++col) {
            // Each cell is inset 3 pixels on either side and 1.5 pixels above and below within its
            // grid slot.
            const QRectF cell(area.left() + col * cw + 3, area.top() + row * ch + 1.5, cw - 6,
                              ch - 3);
            p.setPen(QPen(kLine, 0.8));
            p.setBrush(marks[row][col] ? QBrush(QColor(30, 30, 30)) : QBrush(Qt::white));
            p.drawRect(cell);
        }
}

void DrawSingleIcon(QPainter& p, const QRect& r, bool selected) {
    // A column of singles: one mark per row.
    const QRectF area = QRectF(r).adjusted(2, 1, -2, -1);
    const double rowH = area.height() / 5;
    // This array holds the chosen column, 0 to 2, for each of the five rows.
    static const int pick[5] = {0, 2, 1, 0, 2};
    for (int row = 0; row < 5; ++row) {
        const QRectF line(area.left(), area.top() + row * rowH, area.width(), rowH);
        // Even rows get the pink stripe and odd rows stay white.
        p.fillRect(line, row % 2 ? QColor(255, 255, 255) : kStripe);
        p.setPen(QPen(ink(selected), 1));
        p.drawLine(line.bottomLeft(), line.bottomRight());
        const double cw = area.width() / 3;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        // A 5-pixel dot is centred in the chosen third of the row.
        p.drawEllipse(
            QRectF(area.left() + pick[row] * cw + cw / 2 - 2.5, line.center().y() - 2.5, 5, 5));
    }
}

void DrawCheckIcon(QPainter& p, const QRect& r, bool selected) {
    // A tick over a sheet.
    const QRectF sheet = QRectF(r).adjusted(4, 3, -4, -1);
    p.setPen(QPen(ink(selected), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    // Four light rules divide the sheet into fifths.
    for (int i = 1; i < 5; ++i) {
        const double y = sheet.top() + i * sheet.height() / 5;
        p.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
    }
    QPainterPath tick;
    tick.moveTo(sheet.left() + 4, sheet.center().y());
    tick.lineTo(sheet.center().x() - 2, sheet.bottom() - 5);
    // The tick's end goes 2 pixels beyond the sheet's top-right corner.
    tick.lineTo(sheet.right() + 2, sheet.top() - 2);
    p.setPen(QPen(kLine, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void DrawRoundStateIcon(QPainter& p, const QRect& r, int state) {
    // A ticket: grey once sold out, green on sale, blue before the sale, struck out in red
    // when the round is not held.
    static const QColor fill[4] = {QColor(190, 190, 190), QColor(96, 192, 96),
                                   QColor(128, 128, 255), QColor(255, 255, 255)};
    const QRectF ticket = QRectF(r).adjusted(2.5, 4.5, -2.5, -4.5);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(state == 3 ? QColor(200, 60, 60) : QColor(80, 80, 80), 1));
    // A state outside 0 to 3 falls back to the grey fill, but the pen and strike tests still use
    // the raw value, so 7 draws grey with a notch.
    p.setBrush(fill[state >= 0 && state <= 3 ? state : 0]);
    p.drawRoundedRect(ticket, 2, 2);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    const double notch = ticket.left() + ticket.width() * 0.3;
    // The dotted notch sits at 30% of the ticket's width and is left off for rounds that are not
    // held.
    if (state != 3)
        p.drawLine(QPointF(notch, ticket.top() + 1), QPointF(notch, ticket.bottom() - 1));
    if (state == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(ticket.center().x() + 3, ticket.center().y()), 2.5, 2.5);
    } else if (state == 3) {
        p.setPen(QPen(QColor(220, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(ticket.topLeft() + QPointF(3, 1), ticket.bottomRight() - QPointF(3, 1));
        p.drawLine(ticket.bottomLeft() + QPointF(3, -1), ticket.topRight() - QPointF(3, -1));
    }
}

}  // namespace brenvik::ui
