/*
 * Small helpers shared by windows: the white background, mapping 96-DPI layout rectangles to
 * screen pixels, the stays-on-top flag, the hand cursor and the standard OK and キャンセル buttons.
 */
#include "ui/toolkit/Widgets.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "ui/views/ViewScale.h"

namespace brenvik::ui {

void whiteBackground(QWidget* widget) {
    // Without auto-fill, the palette's Window colour is not painted behind the widget.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, Qt::white);
    widget->setPalette(pal);
}

QRect scaled(const Rect& r) {
    return ViewScale::Screen().toWidget(toQRect(r));
}

void place(QWidget* widget, const Rect& r) {
    widget->setGeometry(scaled(r));
}

bool staysOnTop(const QWidget* owner) {
    // Looks at the top-level window, so any child of an on-top window counts; a null owner counts
    // as not on top.
    return owner && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void stayOnTopWith(QWidget* window, bool ownerOnTop) {
    window->setWindowFlag(Qt::WindowStaysOnTopHint, ownerOnTop);
}

void handCursor(QWidget* widget) {
    widget->setCursor(Qt::PointingHandCursor);
}

OkCancel okCancelButtons(QWidget* dialog) {
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    return {ok, cancel};
}

}  // namespace brenvik::ui
