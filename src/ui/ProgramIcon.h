#pragma once
#include <QIcon>

class QPainter;

namespace brenvik::ui {

// The program's icon, the mark sheet of the multi page button: the window's icon and the
// icon files an install puts into the desktop's icon theme are drawn by this one function.
// The drawing is made for 64 pixels: larger sizes scale its lines, smaller ones shrink it as
// a picture.
void DrawProgramIcon(QPainter& p, int size);
QIcon ProgramIcon();

}  // namespace brenvik::ui
