#pragma once
#include <QRect>

#include "ui/views/ViewScale.h"

class QPushButton;
class QWidget;

namespace brenvik::ui {

// The small things many windows do alike.

// White behind the widget and its children (the pages, panels and boxes of the program).
void whiteBackground(QWidget* widget);

// A rectangle of the 96-DPI layout in the screen's widget pixels.
QRect scaled(const Rect& r);
// Places the widget at a rectangle of the 96-DPI layout.
void place(QWidget* widget, const Rect& r);

// Whether the window of `owner` is kept above all others; its window flag is the one place
// that says so.
bool staysOnTop(const QWidget* owner);
// A window opened for an owner that stays on top stays on top too (before it is shown).
void stayOnTopWith(QWidget* window, bool ownerOnTop);

// The pointing hand over something that answers a click.
void handCursor(QWidget* widget);

// A dialog's OK, its default button, and キャンセル, named cmdOK and cmdCancel (the names the
// tests find them by); the caller connects and places them.
struct OkCancel {
    QPushButton* ok;
    QPushButton* cancel;
};
OkCancel okCancelButtons(QWidget* dialog);

}  // namespace brenvik::ui
