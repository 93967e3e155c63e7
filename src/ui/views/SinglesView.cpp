/*
 * Keeps one page of at most ten singles as marks in page_, read from the owner's marksOf_ for the
 * numbers paging_ puts on that page, and paints it through SinglesPainter. Every page change goes
 * through showPage: move paging_, reload the ten marks, update the bar, repaint, then emit
 * pageChanged only if the first number shown moved. The painter works in 96-DPI view pixels:
 * paint, hit tests and repaint rectangles convert through scale_. Clicks count only in edit mode
 * and only on filled columns; after cellClicked the view reads that single again, so the owner
 * must have stored the edit by then.
 */
#include "ui/views/SinglesView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/views/PagingBarView.h"

namespace brenvik::ui {

SinglesView::SinglesView(QWidget* parent) : QWidget(parent), scale_(ViewScale::Screen()) {
    // The painter fills the whole exposed area itself, so Qt need not clear it first; mouse
    // tracking delivers moves without a pressed button, which the cursor change needs.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFixedSize(scale_.toWidget(geometry_.Width(), geometry_.Height()));
    // Places the paging bar 5 view pixels below as a sibling; this must run before bar_ is used on
    // the next lines.
    PagingBarView::siblingBelow(this, SinglesGeometry::BarGap, bar_);
    bar_->setDrawSize(geometry_.DrawSize(), buttonVisible_);
    connect(bar_, &PagingBarView::pageClicked, this, [this](int page) { MovePage(page); });
    connect(bar_, &PagingBarView::moveClicked, this, [this](int code) {
        // The bar's move code is read by paging_; showPage then loads the page paging_ landed on.
        paging_.PageMove(code);
        showPage(paging_.Page());
    });
    // Before any setSingles marksOf_ is empty; loadPage only calls it for numbers paging_ reports
    // in range.
    loadPage();
}

SinglesView::~SinglesView() {
    // The bar is a sibling, not a child, so Qt would not delete it with the view.
    delete bar_;
}

void SinglesView::setDrawSize(int drawSize) {
    const SinglesGeometry next(drawSize);
    const ViewScale scale = ViewScale::Screen();
    // Screen DPI can change as well as draw size; when neither did, this skips the resize and full
    // repaint.
    if (next.DrawSize() == geometry_.DrawSize() && scale.x == scale_.x && scale.y == scale_.y)
        return;
    geometry_ = next;
    scale_ = scale;
    setFixedSize(scale_.toWidget(geometry_.Width(), geometry_.Height()));
    bar_->setDrawSize(geometry_.DrawSize(), buttonVisible_);
    update();
}

void SinglesView::setButtonVisible(bool visible) {
    buttonVisible_ = visible;
    bar_->setDrawSize(geometry_.DrawSize(), buttonVisible_);
    // Hands the bar the current page again so it redraws its buttons at the new setting.
    bar_->setPaging(paging_);
}

void SinglesView::setSingles(int32_t count, MarksOf marksOf) {
    marksOf_ = std::move(marksOf);
    // Without a function the count becomes 0, so loadPage never calls an empty marksOf_.
    paging_.SetCount(marksOf_ ? count : 0);
    // Always reloads, even on page 1, because the singles themselves changed; pageChanged still
    // fires only if the first number moves.
    showPage(1);
}

void SinglesView::Clear() {
    setSingles(0, {});
}

void SinglesView::MovePage(int32_t page) {
    paging_.MovePage(page);
    showPage(paging_.Page());
}

void SinglesView::TopPage() {
    MovePage(1);
}
void SinglesView::PreviousPage() {
    // On page 1 this asks for page 0 and on the last page for one past it; paging_ is relied on to
    // keep the page within 1..page count.
    MovePage(paging_.Page() - 1);
}
void SinglesView::NextPage() {
    MovePage(paging_.Page() + 1);
}
void SinglesView::EndPage() {
    MovePage(paging_.PageCount());
}

void SinglesView::showPage(int32_t page) {
    // Taken before moving, to tell whether the page really changed.
    const int32_t before = page_.firstNumber;
    paging_.MovePage(page);
    loadPage();
    bar_->setPaging(paging_);
    update();
    if (page_.firstNumber != before) emit pageChanged(paging_.Page());
}

void SinglesView::loadPage() {
    // Slots are numbered 1..10; marks index is slot - 1. If page 3 starts at 21 and there are 23
    // singles, slots 1..3 hold 21..23, filled ends at 3, and slots 4..10 are cleared to empty
    // columns.
    page_.firstNumber = paging_.SlotNumber(1);
    page_.filled = 0;
    for (int32_t slot = 1; slot <= SinglesGeometry::Slots; ++slot) {
        const int32_t n = paging_.SlotNumber(slot);
        MultiMarks& marks = page_.marks[static_cast<std::size_t>(slot - 1)];
        if (paging_.InRange(n)) {
            marks = marksOf_(n);
            page_.filled = slot;
        } else {
            marks = {};
        }
    }
}

void SinglesView::refreshSingle(int32_t single) {
    // Slots hold consecutive numbers: with firstNumber 21, single 23 is slot 3; singles off this
    // page or in empty slots are ignored.
    const int32_t slot = single - page_.firstNumber + 1;
    if (slot < 1 || slot > page_.filled) return;
    page_.marks[static_cast<std::size_t>(slot - 1)] = marksOf_(single);
    // Only that single's stripe is repainted, not the page.
    updateView(geometry_.Stripe(slot));
}

void SinglesView::updateView(const Rect& r) {
    // Grown by a widget pixel on every side so edges rounded by the scaling are repainted too.
    update(scale_.toWidget(toQRect(r)).adjusted(-1, -1, 1, 1));
}

int32_t SinglesView::editableCellAt(const QPointF& widgetPos) const {
    // Outside edit mode no cell counts, so neither clicks nor the hand cursor react.
    if (!editMode_) return 0;
    const QPoint p = scale_.toView(widgetPos);
    const int32_t number = geometry_.HitTest(p.x(), p.y());
    const auto cell = SingleCell::FromNumber(number);
    // Cells of empty columns are refused, as is any point that is not a cell.
    if (!cell || cell->slot > page_.filled) return 0;
    return number;
}

void SinglesView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    scale_.apply(p);
    // The painter is already scaled, so the exposed rectangle is handed over in view pixels.
    SinglesPainter::Paint(p, geometry_, page_, scale_.toView(event->rect()));
}

void SinglesView::mousePressEvent(QMouseEvent* event) {
    // Every press is accepted so none reaches the parent widget.
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    const auto cell = SingleCell::FromNumber(editableCellAt(event->position()));
    if (!cell) return;
    // The slot becomes the single's number through paging_.
    const int32_t n = paging_.SlotNumber(cell->slot);
    emit cellClicked(n, cell->match, cell->outcome);
    // The owner has stored the edit (or refused it): show what it holds now.
    refreshSingle(n);
}

void SinglesView::mouseMoveEvent(QMouseEvent* event) {
    const bool pointing = editableCellAt(event->position()) != 0;
    // The cursor is only set or unset when the pointing state changes, not on every move.
    if (pointing == pointing_) return;
    pointing_ = pointing;
    if (pointing)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void SinglesView::leaveEvent(QEvent* event) {
    // No move events come once the pointer has left, so the hand cursor is reset here.
    if (pointing_) {
        pointing_ = false;
        unsetCursor();
    }
    QWidget::leaveEvent(event);
}

}  // namespace brenvik::ui
