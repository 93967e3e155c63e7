#pragma once

#include <QWidget>

#include "ui/views/HitGridPainter.h"
#include "ui/views/PagingBarView.h"
#include "ui/views/ViewScale.h"

namespace brenvik::ui {

// The hit grid of the check page (clsSingleGrid) over the owner's clsCheckLogic, with its
// paging bar (no page buttons) as a sibling 5 below it: give the view a parent. The owner
// grades with the logic and then calls refresh(); the view pages through the logic's paging
// and reads the ten singles of the page it shows.
class HitGridView : public QWidget {
    Q_OBJECT
  public:
    explicit HitGridView(QWidget* parent = nullptr);
    ~HitGridView() override;

    // 1 enlarged, 2 standard; sizes the view and its bar (scaled by the screen's DPI).
    void setDrawSize(int drawSize);
    int drawSize() const { return geometry_.DrawSize(); }
    // The logic the grid shows, kept by its owner for as long as the view lives; nullptr shows
    // an empty grid.
    void setCheck(clsCheckLogic* check);
    // Shows the page the logic's paging is on (page 1 after a grading).
    void refresh();
    // 1 first, 2 previous, 3 next, 4 last.
    void PageMove(int32_t code);

    const HitGridCells& shownPage() const { return page_; }
    const HitGridGeometry& geometry() const { return geometry_; }
    PagingBarView* pagingBar() const { return bar_; }

  signals:
    void pageChanged(int page);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    HitGridGeometry geometry_{2};
    ViewScale scale_;
    clsCheckLogic* check_ = nullptr;
    clsCheckLogic empty_;  // shown while there is no logic
    HitGridCells page_;
    int32_t shown_ = 1;
    PagingBarView* bar_ = nullptr;  // a sibling; deleted with the view
};

}  // namespace brenvik::ui
