#pragma once

#include <QFont>

namespace brenvik::ui::ViewFonts {

// The views are laid out at 96 DPI, where a point is 4/3 pixel; sizes are given in pixels so
// that a view paints alike on a screen, an image and at any device pixel ratio (Windows rounds
// the same way: 11 pt is 15 px).
int PointsToPixels(int points);

// "ＭＳ 明朝", "ＭＳ ゴシック" and "MS UI Gothic" at a point size; the program maps them to the
// IPA fonts at start-up.
QFont Mincho(int points, bool bold = false);
QFont Gothic(int points, bool bold = false);
QFont UiGothic(int points);

// `font` made smaller, a pixel at a time, until `text` fits `width` pixels (never below
// `minPixels`); the font itself when it fits already.
QFont FitToWidth(const QFont& font, const QString& text, int width, int minPixels = 6);

// Digits and Latin capitals inside the drawn pictures, at a pixel size.
QFont PictureLatin(int pixels, bool bold = true);
// Kana and kanji inside the drawn pictures, at a pixel size.
QFont PictureKana(int pixels, bool bold = false);

}  // namespace brenvik::ui::ViewFonts
