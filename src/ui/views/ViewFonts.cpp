/*
 * Builds the views' fonts at pixel sizes derived from points at 96 DPI, so text measures alike on
 * any device. FitToWidth shrinks a font one pixel at a time until a text fits, remembering each
 * result by font, width and text so repeated paints skip the measuring.
 */
#include "ui/views/ViewFonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include "window/ViewGeometry.h"

namespace brenvik::ui::ViewFonts {

namespace {

QFont named(const QStringList& families, int pixels, bool bold) {
    QFont font;
    font.setFamilies(families);
    // A pixel size of 0 or less is raised to 1.
    font.setPixelSize(pixels > 0 ? pixels : 1);
    font.setBold(bold);
    return font;
}

}  // namespace

int PointsToPixels(int points) {
    // A point is 96 / 72 pixels: 9 pt gives 12 px, 14 pt 18.67 rounded to 19.
    return RoundHalfEven(points * 96.0 / 72.0);
}

QFont Mincho(int points, bool bold) {
    return named({QStringLiteral("ＭＳ 明朝")}, PointsToPixels(points), bold);
}

QFont Gothic(int points, bool bold) {
    return named({QStringLiteral("ＭＳ ゴシック")}, PointsToPixels(points), bold);
}

QFont UiGothic(int points) {
    return named({QStringLiteral("MS UI Gothic")}, PointsToPixels(points), false);
}

QFont FitToWidth(const QFont& font, const QString& text, int width, int minPixels) {
    // Views fit the same few texts again on every paint; measuring is the costly part.
    static QHash<QString, int> fitted;
    // The key holds the font, the width and the text, so the same text at another font or width is
    // measured anew.
    const QString key =
        font.key() + QLatin1Char('|') + QString::number(width) + QLatin1Char('|') + text;
    QFont result = font;
    if (auto it = fitted.constFind(key); it != fitted.constEnd()) {
        result.setPixelSize(*it);
        return result;
    }
    // A font given in points is converted here; the fonts built in this file always carry a pixel
    // size.
    int pixels = font.pixelSize() > 0 ? font.pixelSize() : PointsToPixels(font.pointSize());
    result.setPixelSize(pixels);
    // From 14 px, a text too wide at 14 and 13 but fitting at 12 ends at 12; at minPixels it stops
    // even if still too wide.
    while (pixels > minPixels && QFontMetricsF(result).horizontalAdvance(text) > width)
        result.setPixelSize(--pixels);
    // The cache is emptied whole once past 4096 entries, which bounds its size.
    if (fitted.size() > 4096) fitted.clear();
    fitted.insert(key, pixels);
    return result;
}

QFont PictureLatin(int pixels, bool bold) {
    // DejaVu's hinting keeps small digits sharp; the Gothic is the fallback.
    return named({QStringLiteral("DejaVu Sans"), QStringLiteral("ＭＳ ゴシック")}, pixels, bold);
}

QFont PictureKana(int pixels, bool bold) {
    return named({QStringLiteral("ＭＳ ゴシック")}, pixels, bold);
}

}  // namespace brenvik::ui::ViewFonts
