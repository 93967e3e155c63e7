/*
 * Shows GameNoPainter's count box at the screen's scale. setText repaints only the half whose
 * label changed: the round above the line at y 30, or the count below it.
 */
#include "ui/views/GameNoView.h"

#include <QPainter>

#include "ui/views/GameNoPainter.h"

namespace brenvik::ui {

GameNoView::GameNoView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    rescale();
}

void GameNoView::rescale() {
    scale_ = ViewScale::Screen();
    setFixedSize(scale_.toWidget(GameNoPainter::Width, GameNoPainter::Height));
    update();
}

void GameNoView::setText(const GameNoText& text) {
    // Inside the frame, from y 1 to y 29, just above the dividing line.
    if (text.RoundLabel() != text_.RoundLabel()) update(scale_.toWidget(QRect(1, 1, 48, 29)));
    // From y 31 to the frame's bottom line at y 57.
    if (text.CountLabel() != text_.CountLabel()) update(scale_.toWidget(QRect(1, 31, 48, 26)));
    text_ = text;
}

void GameNoView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    scale_.apply(p);
    GameNoPainter::Paint(p, text_);
}

}  // namespace brenvik::ui
