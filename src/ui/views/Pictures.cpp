/*
 * Draws the views' pictures with QPainter into transparent pixmaps and keeps them in a
 * process-wide QHash. Each public function checks its arguments, builds a Key from a kind, two
 * parameters, the logical size and the ratio in thousandths, and passes an Art lambda to render.
 * render returns a cached pixmap when the key matches, and otherwise paints a new one and stores
 * it. The drawing helpers share slot, digit and kanaLines. The cache only grows until Clear.
 */
#include "ui/views/Pictures.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

#include "ui/views/ViewColours.h"
#include "ui/views/ViewFonts.h"

namespace brenvik::ui {

namespace {

// Printed ink of the sheet: the slots' frames and digits.
const QColor kInk(226, 32, 44);
// The frame colour of the sheet's slots, lighter than kInk.
const QColor kSlotFrame(236, 104, 112);
const QColor kPink = ViewColours::BrandPink();
const QColor kRed = ViewColours::BrandRed();

// The marks by value 1..5, each with a darker edge.
struct MarkColour {
    QColor fill, edge;
};
// Indexed by value minus 1; drawCell uses it only for values 1 to 5.
const MarkColour kMarks[] = {
    {{120, 190, 250}, {70, 140, 215}},  // 1 light blue
    {{34, 34, 38}, {10, 10, 12}},       // 2 black
    {{248, 138, 138}, {220, 90, 95}},   // 3 light red
    {{36, 62, 170}, {20, 36, 120}},     // 4 dark blue
    {{252, 218, 46}, {212, 170, 10}},   // 5 yellow
};

// The kind keeps the key spaces apart, so Title 0 and PageMove 0 are different entries.
enum class Kind : quint8 { Cell, Button, Title, Shortcut, PageMove, Result, PageButton };

// The meaning of a and b depends on the kind: outcome and value for Cell, or page and
// size*10+state for PageButton.
struct Key {
    Kind kind;
    int a, b;
    int w, h;
    // The ratio is stored as whole thousandths, so keys compare exactly: 1.25 is stored as 1250.
    int dprMilli;
    bool operator==(const Key&) const = default;
};

// Defined in the same namespace as Key so that QHash finds it by argument-dependent lookup.
size_t qHash(const Key& k, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(k.kind), k.a, k.b, k.w, k.h, k.dprMilli);
}

QHash<Key, QPixmap>& cache() {
    static QHash<Key, QPixmap> pictures;
    return pictures;
}

using Art = std::function<void(QPainter&, QSizeF)>;

// A transparent pixmap of `size` logical pixels at `dpr`, painted by `art` in logical pixels.
QPixmap render(const Key& key, const Art& art) {
    auto& pictures = cache();
    // A hit returns the stored pixmap; QPixmap is implicitly shared, so no pixels are copied.
    if (auto it = pictures.constFind(key); it != pictures.constEnd()) return *it;
    const qreal dpr = key.dprMilli / 1000.0;
    // Device size is rounded up, e.g. 11 x 25 at 1.5 gives 17 x 38. The small subtraction keeps a
    // product that should be whole but comes out a hair above, such as 30.0000001, at 30 rather
    // than 31.
    QPixmap pixmap(qCeil(key.w * dpr - 1e-6), qCeil(key.h * dpr - 1e-6));
    // With the ratio set, the painter and later drawPixmap calls work in logical pixels.
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        art(p, QSizeF(key.w, key.h));
    }
    pictures.insert(key, pixmap);
    return pixmap;
}

int milli(qreal dpr) {
    // A ratio of zero or below counts as 1.0, so 0 gives 1000 and 1.5 gives 1500.
    return qRound((dpr > 0 ? dpr : 1.0) * 1000);
}

// A mark slot with its frame on whole-pixel edges (strokes on the half pixel).
void slot(QPainter& p, const QRectF& r, const QColor& frame, const QColor& fill) {
    p.setPen(QPen(frame, 1));
    p.setBrush(fill);
    // A 1 px pen is centred on its path, so insetting by half a pixel puts the stroke on whole
    // pixels: an 11 px wide slot strokes 0.5 to 10.5.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
}

void digit(QPainter& p, const QRectF& r, int outcome, const QColor& colour) {
    p.setPen(colour);
    // Rects at least 10 wide get 12 px digits, so an 11 px cell uses 12.
    p.setFont(ViewFonts::PictureLatin(r.width() >= 10 ? 12 : 10));
    p.drawText(r, Qt::AlignCenter, QString::number(outcome));
}

void drawCell(QPainter& p, QSizeF size, int outcome, int value) {
    const QRectF r(0, 0, size.width(), size.height());
    // Out-of-range values show the empty slot with the outcome's digit; a mark covers the digit
    // instead.
    if (value < 1 || value > 5) {
        slot(p, r, kSlotFrame, Qt::white);
        digit(p, r, outcome, kInk);
        return;
    }
    // A filled mark inside the printed frame, lighter at its top like a soft pencil stroke.
    slot(p, r, kSlotFrame, Qt::white);
    const MarkColour& m = kMarks[value - 1];
    // Inset 1.5 from the slot and another 0.5 for the stroke, so the mark's edge is centred 2 px
    // inside the frame's outer edge.
    const QRectF mark = r.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient shine(mark.topLeft(), mark.bottomLeft());
    shine.setColorAt(0, m.fill.lighter(112));
    shine.setColorAt(1, m.fill);
    p.setPen(QPen(m.edge, 1));
    p.setBrush(shine);
    p.drawRoundedRect(mark.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
}

// Kana set tight in the picture: centred lines, squeezed to fit `width`.
void kanaLines(QPainter& p, const QRectF& area, const QStringList& lines, int pixels,
               const QColor& colour, bool bold) {
    QFont font = ViewFonts::PictureKana(pixels, bold);
    p.setFont(font);
    qreal widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, QFontMetricsF(font).horizontalAdvance(line));
    // Too wide text is squeezed by stretch, never below 50%: the widest line at 40 px in a 30 px
    // area gives 75.
    if (widest > area.width()) {
        font.setStretch(qMax(50, qFloor(100 * area.width() / widest)));
        p.setFont(font);
    }
    p.setPen(colour);
    // Lines share the height equally: two lines in 25 px get 12.5 each.
    const qreal lineHeight = area.height() / lines.size();
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(area.left(), area.top() + i * lineHeight, area.width(), lineHeight),
                   Qt::AlignCenter, lines[i]);
}

void globe(QPainter& p, const QRectF& r) {
    const QColor sea(40, 120, 210), edge(24, 80, 160);
    // The light is offset up and left of centre, so the globe shines at its upper left.
    QRadialGradient light(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() / 1.6);
    light.setColorAt(0, sea.lighter(150));
    light.setColorAt(1, sea);
    p.setPen(QPen(edge, 1));
    p.setBrush(light);
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 190), 0.9));
    const QPointF c = r.center();
    p.drawEllipse(QRectF(c.x() - r.width() / 4, r.top(), r.width() / 2, r.height()));
    p.drawLine(QPointF(c.x(), r.top() + 0.5), QPointF(c.x(), r.bottom() - 0.5));
    // Three parallels; each half-length is the circle's half-chord, sqrt(0.25 - f*f) times the
    // width: 0.5 width at the equator, about 0.414 width at f = 0.28.
    for (qreal f : {-0.28, 0.0, 0.28}) {
        const qreal y = c.y() + f * r.height();
        const qreal half = std::sqrt(qMax(0.0, 0.25 - f * f)) * r.width();
        p.drawLine(QPointF(c.x() - half + 0.5, y), QPointF(c.x() + half - 0.5, y));
    }
}

void drawButton(QPainter& p, QSizeF size, SheetButton button) {
    // Draw size 1 buttons are 57 wide and size 2 are 39, so 45 separates them.
    const bool big = size.width() > 45;
    // The slot a player marks, as on the paper sheet.
    const QRectF box(0, (size.height() - (big ? 25 : 21)) / 2.0, big ? 11 : 9, big ? 25 : 21);
    slot(p, box, kSlotFrame, Qt::white);
    // The caption area starts just right of the slot: for the big button it begins at x 13 and is
    // 44 wide.
    const QRectF area(box.right() + (big ? 2 : 1), 0, size.width() - box.right() - (big ? 2 : 1),
                      size.height());
    switch (button) {
        case SheetButton::Random:
            kanaLines(p, area.adjusted(0, 1, 0, -1),
                      {QStringLiteral("ランダム"), QStringLiteral("チャンス")}, big ? 11 : 9, kInk,
                      false);
            break;
        case SheetButton::Cancel:
            kanaLines(p, area, {QStringLiteral("取消")}, big ? 15 : 12, kInk, true);
            break;
        case SheetButton::Dload: {
            const qreal d = big ? 23 : 19;
            globe(p, QRectF(area.center().x() - d / 2, (size.height() - d) / 2, d, d));
            break;
        }
        default:
            break;
    }
}

void tag(QPainter& p, QSizeF size) {
    p.setPen(QPen(QColor(244, 150, 150), 1));
    p.setBrush(kPink);
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
}

void drawTitleDate(QPainter& p, QSizeF size) {
    tag(p, size);
    kanaLines(p, QRectF(2, 0, size.width() - 4, size.height()), {QStringLiteral("開催日")}, 10,
              QColor(170, 20, 30), true);
}

void drawTitleHomeVsAway(QPainter& p, QSizeF size) {
    tag(p, size);
    const qreal half = size.width() / 2;
    const QColor ink(170, 20, 30);
    // Each word gets a half minus 14 px, leaving a 20 px middle for VS: at 125 wide, left 4 to
    // 52.5, VS 52.5 to 72.5, right from 72.5.
    kanaLines(p, QRectF(4, 0, half - 14, size.height()), {QStringLiteral("ホーム")}, 12, ink, true);
    kanaLines(p, QRectF(half + 10, 0, half - 14, size.height()), {QStringLiteral("アウェイ")}, 12,
              ink, true);
    p.setPen(kRed);
    p.setFont(ViewFonts::PictureLatin(10));
    p.drawText(QRectF(half - 10, 0, 20, size.height()), Qt::AlignCenter, QStringLiteral("VS"));
}

// A folder (LOAD) or a disk (SAVE) in a 12 x 12 square.
void fileIcon(QPainter& p, const QRectF& r, bool save, const QColor& colour) {
    p.setPen(QPen(colour, 1));
    if (!save) {
        QPainterPath folder;
        folder.moveTo(r.left() + 0.5, r.top() + 2.5);
        folder.lineTo(r.left() + 4.5, r.top() + 2.5);
        folder.lineTo(r.left() + 5.5, r.top() + 4);
        folder.lineTo(r.right() - 0.5, r.top() + 4);
        folder.lineTo(r.right() - 0.5, r.bottom() - 1.5);
        folder.lineTo(r.left() + 0.5, r.bottom() - 1.5);
        folder.closeSubpath();
        p.setBrush(colour.lighter(175));
        p.drawPath(folder);
        return;
    }
    // The disk is a filled body with a white shutter at the top and a label in the full colour at
    // the bottom.
    const QRectF disk = r.adjusted(1.5, 0.5, -0.5, -0.5);
    p.setBrush(colour.lighter(175));
    p.drawRoundedRect(disk, 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(disk.left() + 2, disk.top(), disk.width() - 4, 4));
    p.setBrush(colour);
    p.drawRect(QRectF(disk.left() + 2.5, disk.bottom() - 4.5, disk.width() - 5, 4));
}

void drawShortcut(QPainter& p, QSizeF size, Pictures::Shortcut s) {
    using S = Pictures::Shortcut;
    if (s == S::MultiTitle || s == S::SingleTitle) {
        const QString text =
            s == S::MultiTitle ? QStringLiteral("MULTI") : QStringLiteral("SINGLE");
        QFont font = ViewFonts::PictureLatin(9);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
        p.setFont(font);
        p.setPen(kRed);
        p.drawText(QRectF(1, 0, size.width(), size.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   text);
        // The rule starts 6 px after the measured text and runs to the right edge.
        const qreal end = 4 + p.fontMetrics().horizontalAdvance(text) + 6;
        p.setPen(QPen(QColor(244, 170, 170), 1));
        p.drawLine(QPointF(end, size.height() / 2 + 0.5),
                   QPointF(size.width() - 1, size.height() / 2 + 0.5));
        return;
    }
    // Grey ink for the disabled save, red for the overwrite save, dark grey for the others.
    const bool disabled = s == S::SaveDisabled, overwrite = s == S::SaveOverwrite;
    const QColor ink = disabled ? QColor(170, 170, 170) : overwrite ? kRed : QColor(60, 60, 70);
    const QRectF frame(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient face(frame.topLeft(), frame.bottomLeft());
    face.setColorAt(0, overwrite ? QColor(255, 236, 232) : QColor(255, 255, 255));
    face.setColorAt(1, overwrite ? kPink : QColor(236, 236, 240));
    p.setPen(QPen(disabled ? QColor(215, 215, 215) : overwrite ? kRed : QColor(180, 180, 190), 1));
    p.setBrush(disabled ? QBrush(QColor(248, 248, 248)) : QBrush(face));
    p.drawRoundedRect(frame, 3, 3);
    // Titles returned above, so everything except Load is a save variant.
    const bool save = s != S::Load;
    fileIcon(p, QRectF(6, (size.height() - 12) / 2, 12, 12), save, ink);
    p.setPen(ink);
    p.setFont(ViewFonts::PictureLatin(10));
    p.drawText(QRectF(20, 0, size.width() - 24, size.height()), Qt::AlignCenter,
               save ? QStringLiteral("SAVE") : QStringLiteral("LOAD"));
    if (overwrite) {
        // Unsaved changes: a dot in the corner.
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(QRectF(size.width() - 7, 2, 4, 4));
    }
}

void drawPageMove(QPainter& p, QSizeF size, Pictures::PageMove move) {
    using M = Pictures::PageMove;
    const QRectF frame(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient face(frame.topLeft(), frame.bottomLeft());
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, kPink);
    p.setPen(QPen(QColor(244, 150, 150), 1));
    p.setBrush(face);
    p.drawRoundedRect(frame, 4, 4);
    const bool back = move == M::First || move == M::Previous;
    const bool end = move == M::First || move == M::Last;
    const qreal cy = size.height() / 2, w = 7, h = 10;
    // End arrows move 1.5 px away from their bar, so arrow and bar are centred as a pair: First at
    // 25 px puts the bar at 7.5 to 9.5 and the arrow at 10.5 to 17.5, centred on 12.5.
    const qreal cx = size.width() / 2 + (end ? (back ? 1.5 : -1.5) : 0);
    QPainterPath arrow;
    if (back) {
        arrow.moveTo(cx - w / 2, cy);
        arrow.lineTo(cx + w / 2, cy - h / 2);
        arrow.lineTo(cx + w / 2, cy + h / 2);
    } else {
        arrow.moveTo(cx + w / 2, cy);
        arrow.lineTo(cx - w / 2, cy - h / 2);
        arrow.lineTo(cx - w / 2, cy + h / 2);
    }
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawPath(arrow);
    if (end) {
        const qreal x = back ? cx - w / 2 - 3 : cx + w / 2 + 1;
        p.drawRect(QRectF(x, cy - h / 2, 2, h));
    }
}

void drawPageButton(QPainter& p, QSizeF size, int page, int drawSize,
                    Pictures::PageButtonState state) {
    using S = Pictures::PageButtonState;
    const QRectF frame(0.5, 0.5, size.width() - 1, size.height() - 1);
    const QColor base = state == S::Current ? QColor(150, 16, 26)
                        : state == S::Hover ? QColor(246, 84, 92)
                                            : kInk;
    QLinearGradient face(frame.topLeft(), frame.bottomLeft());
    // lighter(100) leaves the colour unchanged, so Current is flat and the other states are
    // lighter at the top.
    face.setColorAt(0, base.lighter(state == S::Current ? 100 : 118));
    face.setColorAt(1, base);
    p.setPen(QPen(base.darker(125), 1));
    p.setBrush(face);
    p.drawRoundedRect(frame, 3, 3);
    // The caption is set by the page buttons' own rule (white, 11 or 10 pt), not squeezed
    // into a picture font: "10枚目" must still fit the 48 px of the standard size.
    QFont font = ViewFonts::Mincho(drawSize == 1 ? 11 : 10);
    const QString caption = QString::number(page) + QStringLiteral("枚目");
    const qreal room = size.width() - 4;
    // FitToWidth runs only when the caption overflows the room left by 2 px on each side.
    if (QFontMetricsF(font).horizontalAdvance(caption) > room)
        font = ViewFonts::FitToWidth(font, caption, qFloor(room));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, caption);
}

void drawResult(QPainter& p, QSizeF size, Pictures::Result result) {
    // The largest centred square that leaves 5 px of margin.
    const qreal d = qMin(size.width(), size.height()) - 5;
    const QRectF r((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    if (result == Pictures::Result::Miss) {
        p.setPen(QPen(QColor(236, 84, 84), 2.2, Qt::SolidLine, Qt::RoundCap));
        // Each arm of the cross reaches 0.34 of the square from its centre.
        const qreal k = d * 0.34;
        const QPointF c = r.center();
        p.drawLine(c + QPointF(-k, -k), c + QPointF(k, k));
        p.drawLine(c + QPointF(-k, k), c + QPointF(k, -k));
        return;
    }
    const QColor ring =
        result == Pictures::Result::Hit ? QColor(70, 120, 235) : QColor(46, 170, 80);
    p.setPen(QPen(ring, 2.2));
    p.setBrush(Qt::NoBrush);
    // Inset by half the pen width, so the 2.2 px ring stays inside the square.
    p.drawEllipse(r.adjusted(1.1, 1.1, -1.1, -1.1));
}

}  // namespace

QPixmap Pictures::Cell(int outcome, int value, qreal dpr) {
    // Bad arguments are clamped to 0, which keeps the keys bounded and shows an empty slot.
    if (outcome < 0 || outcome > 2) outcome = 0;
    if (value < 0 || value >= CellValues) value = 0;
    return render({Kind::Cell, outcome, value, CellWidth, CellHeight, milli(dpr)},
                  [=](QPainter& p, QSizeF s) { drawCell(p, s, outcome, value); });
}

QPixmap Pictures::Button(SheetButton button, int drawSize, qreal dpr) {
    // Other buttons get a null pixmap, and nothing is cached for them.
    if (button != SheetButton::Random && button != SheetButton::Cancel &&
        button != SheetButton::Dload)
        return {};
    const SheetGeometry g(drawSize);
    // The key uses the draw size as SheetGeometry gives it back, and the size follows from it.
    return render({Kind::Button, static_cast<int>(button), g.DrawSize(), g.ButtonWidth(),
                   g.ButtonHeight(), milli(dpr)},
                  [=](QPainter& p, QSizeF s) { drawButton(p, s, button); });
}

QPixmap Pictures::TitleDate(qreal dpr) {
    // Fixed logical sizes; a separates the two titles.
    return render({Kind::Title, 0, 0, 35, 16, milli(dpr)}, drawTitleDate);
}

QPixmap Pictures::TitleHomeVsAway(qreal dpr) {
    return render({Kind::Title, 1, 0, 125, 20, milli(dpr)}, drawTitleHomeVsAway);
}

QSize Pictures::ShortcutSize(Shortcut shortcut) {
    return shortcut == Shortcut::MultiTitle || shortcut == Shortcut::SingleTitle ? QSize(64, 12)
                                                                                 : QSize(64, 20);
}

QPixmap Pictures::ShortcutPicture(Shortcut shortcut, qreal dpr) {
    const QSize size = ShortcutSize(shortcut);
    return render(
        {Kind::Shortcut, static_cast<int>(shortcut), 0, size.width(), size.height(), milli(dpr)},
        [=](QPainter& p, QSizeF s) { drawShortcut(p, s, shortcut); });
}

QPixmap Pictures::PageMovePicture(PageMove move, qreal dpr) {
    return render(
        {Kind::PageMove, static_cast<int>(move), 0, PageMoveSize, PageMoveSize, milli(dpr)},
        [=](QPainter& p, QSizeF s) { drawPageMove(p, s, move); });
}

QPixmap Pictures::PageButton(int page, int drawSize, PageButtonState state, qreal dpr) {
    // Any draw size other than 1 is treated as 2.
    const int size = drawSize == 1 ? 1 : 2;
    const int width = RowGrid::For(size).W;
    // b packs draw size and state: size 2 with state 2 (Hover) gives 22. Each page number is its
    // own entry.
    return render({Kind::PageButton, page, size * 10 + static_cast<int>(state), width,
                   PageButtonHeight, milli(dpr)},
                  [=](QPainter& p, QSizeF s) { drawPageButton(p, s, page, size, state); });
}

QPixmap Pictures::ResultPicture(Result result, QSize size, qreal dpr) {
    // An empty size yields a null pixmap and no cache entry.
    if (size.isEmpty()) return {};
    return render(
        {Kind::Result, static_cast<int>(result), 0, size.width(), size.height(), milli(dpr)},
        [=](QPainter& p, QSizeF s) { drawResult(p, s, result); });
}

void Pictures::Clear() {
    // Later calls paint their pictures again at whatever ratio they are given.
    cache().clear();
}

int Pictures::CachedCount() {
    return static_cast<int>(cache().size());
}

}  // namespace brenvik::ui
