#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/views/PagingBarPainter.h"
#include "ui/views/ViewScale.h"
#include "window/SinglePaging.h"

namespace brenvik::ui {

// The paging bar of the singles and the hit grid (clsDrawSinglePage). It shows the paging it
// is given and reports clicks; the view above it moves the page. Attached to that view, it
// stays a sibling of it, a fixed distance below it, shown and hidden with it, so that the bar
// remains clickable where the page places other controls beside it.
class PagingBarView : public QWidget {
    Q_OBJECT
  public:
    explicit PagingBarView(QWidget* parent = nullptr);

    // Draw size 1 or 2 and whether the bar has page buttons; sizes the widget.
    void setDrawSize(int drawSize, bool buttons);
    const PagingBarGeometry& geometry() const { return geometry_; }
    // The buttons of pages 1..min(page count, 10) when the bar has buttons, and "p/n".
    void setPaging(const SinglePaging& paging);
    const PagingBarState& state() const { return state_; }

    // Keeps the bar `gap` view pixels below `anchor`, at its left, in its parent.
    void attachBelow(QWidget* anchor, int gap);
    // Puts into `bar` a bar in the view's parent (a sibling of the view), kept below it. The
    // view deletes it with itself; `bar` empties itself when the parent deletes it first.
    static void siblingBelow(QWidget* view, int gap, PagingBarView*& bar);

  signals:
    // A page button, left clicked.
    void pageClicked(int page);
    // A move picture (1 first, 2 previous, 3 next, 4 last), each click of a double click too.
    void moveClicked(int code);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PagingBarHit hitAt(const QPointF& widgetPos) const;
    void press(const QMouseEvent* event);
    void setHover(int page);
    void setPressedMove(int code);
    void followAnchor();
    void matchVisibility();

    PagingBarGeometry geometry_{2, true};
    PagingBarState state_;
    ViewScale scale_;
    PagingBarHit armed_;  // what the left press went down on
    QPointer<QWidget> anchor_;
    int gap_ = 0;
};

}  // namespace brenvik::ui
