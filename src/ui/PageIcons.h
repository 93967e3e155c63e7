#pragma once

class QPainter;
class QRect;

namespace brenvik::ui {

// The pictures of the four page buttons of the main window's tool bar.
void DrawRoundListIcon(QPainter& p, const QRect& r, bool selected);
void DrawMultiIcon(QPainter& p, const QRect& r, bool selected);
void DrawSingleIcon(QPainter& p, const QRect& r, bool selected);
void DrawCheckIcon(QPainter& p, const QRect& r, bool selected);

// The 22 x 20 icons of the round list's sale states: 0 ended, 1 on sale, 2 not yet on sale,
// 3 not held.
void DrawRoundStateIcon(QPainter& p, const QRect& r, int state);

}  // namespace brenvik::ui
