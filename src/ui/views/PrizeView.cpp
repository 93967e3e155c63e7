/*
 * Keeps the counter's four texts built from the counts and repaints only when one of them changes;
 * PrizePainter draws them under the screen scale.
 */
#include "ui/views/PrizeView.h"

#include <QPainter>

#include "ui/views/PrizePainter.h"
#include "window/clsPrizeText.h"

namespace brenvik::ui {

PrizeView::PrizeView(QWidget* parent) : QWidget(parent), scale_(ViewScale::Screen()) {
    // The painter fills the whole area, so Qt need not erase it before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(scale_.toWidget(PrizePainter::Width, PrizePainter::Height));
    // Fills lines_ from default-constructed counts before the first paint.
    setCounts({});
}

void PrizeView::setCounts(const GradingCounts& counts) {
    const auto texts = clsPrizeText::Lines(counts);
    std::array<QString, 4> next;
    for (std::size_t i = 0; i < 4; ++i) next[i] = QString::fromStdString(texts[i]);
    if (next == lines_) return;
    lines_ = next;
    update();
}

void PrizeView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    scale_.apply(p);
    PrizePainter::Paint(p, lines_);
}

}  // namespace brenvik::ui
