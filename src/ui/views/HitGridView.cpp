/*
 * Shows one page of a clsCheckLogic's hit grid, with a PagingBarView as a sibling below it.
 * refresh copies the current page's cells, hands the paging to the bar and repaints. It emits
 * pageChanged only when the page number moves. Clicks on the bar's move buttons come back through
 * PageMove, which pages the logic and then refreshes.
 */
#include "ui/views/HitGridView.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/views/PagingBarView.h"

namespace brenvik::ui {

HitGridView::HitGridView(QWidget* parent) : QWidget(parent), scale_(ViewScale::Screen()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(scale_.toWidget(geometry_.Width(), geometry_.Height()));
    // siblingBelow puts the bar in bar_, one gap below the view, so the view needs a parent for
    // the bar to share.
    PagingBarView::siblingBelow(this, HitGridGeometry::BarGap, bar_);
    // The bar is created with its page buttons off (false).
    bar_->setDrawSize(geometry_.DrawSize(), false);
    connect(bar_, &PagingBarView::moveClicked, this, [this](int code) { PageMove(code); });
    refresh();
}

HitGridView::~HitGridView() {
    // The bar is a sibling, not a child, so the view deletes it itself.
    delete bar_;
}

void HitGridView::setDrawSize(int drawSize) {
    const HitGridGeometry next(drawSize);
    const ViewScale scale = ViewScale::Screen();
    if (next.DrawSize() == geometry_.DrawSize() && scale.x == scale_.x && scale.y == scale_.y)
        return;
    geometry_ = next;
    scale_ = scale;
    setFixedSize(scale_.toWidget(geometry_.Width(), geometry_.Height()));
    bar_->setDrawSize(geometry_.DrawSize(), false);
    update();
}

void HitGridView::setCheck(clsCheckLogic* check) {
    check_ = check;
    refresh();
}

void HitGridView::refresh() {
    // With no logic set, the empty logic stands in, so paging and painting never dereference null.
    const clsCheckLogic& check = check_ ? *check_ : empty_;
    page_ = HitGridCells::From(check);
    bar_->setPaging(check.Paging());
    update();
    // shown_ starts at 1, so the signal is emitted only when the page number actually changes.
    if (check.Paging().Page() != shown_) {
        shown_ = check.Paging().Page();
        emit pageChanged(shown_);
    }
}

void HitGridView::PageMove(int32_t code) {
    clsCheckLogic& check = check_ ? *check_ : empty_;
    check.Paging().PageMove(code);
    refresh();
}

void HitGridView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    scale_.apply(p);
    HitGridPainter::Paint(p, geometry_, page_, scale_.toView(event->rect()));
}

}  // namespace brenvik::ui
