#pragma once

#include <QWidget>
#include <functional>

#include "ui/views/PagingBarView.h"
#include "ui/views/SinglesPainter.h"
#include "ui/views/ViewScale.h"
#include "window/SinglePaging.h"

namespace brenvik::ui {

// The singles view (clsSingle): ten singles a page drawn as mark-sheet columns, with its paging
// bar as a sibling 5 below it (give the view a parent: the bar lives in the same one). The view
// holds no singles: it asks `marksOf` for the ten of the page it shows, so a page of 1.6 M
// singles costs ten look-ups. In edit mode a left press on a cell of a single reports
// cellClicked; the owner stores the edit, and the view reads that single again.
class SinglesView : public QWidget {
    Q_OBJECT
  public:
    // The marks of single n (1..count): values 0, 2 (from the multi), 4 (by the pattern).
    using MarksOf = std::function<MultiMarks(int32_t single)>;

    explicit SinglesView(QWidget* parent = nullptr);
    ~SinglesView() override;

    // 1 enlarged, 2 standard; sizes the view and its bar (scaled by the screen's DPI).
    void setDrawSize(int drawSize);
    int drawSize() const { return geometry_.DrawSize(); }
    // Page buttons in the bar (default on).
    void setButtonVisible(bool visible);
    bool buttonVisible() const { return buttonVisible_; }
    void setEditMode(bool on) { editMode_ = on; }
    bool editMode() const { return editMode_; }

    // SetSingles: `count` singles answered by `marksOf`; shows page 1.
    void setSingles(int32_t count, MarksOf marksOf);
    // No singles: page 1 of empty columns.
    void Clear();
    // Within 1..page count.
    void MovePage(int32_t page);
    void TopPage();
    void PreviousPage();
    void NextPage();
    void EndPage();
    // Reads single n again when it is on the page shown (after its owner changed it).
    void refreshSingle(int32_t single);

    const SinglePaging& paging() const { return paging_; }
    const SinglesPageMarks& shownPage() const { return page_; }
    const SinglesGeometry& geometry() const { return geometry_; }
    PagingBarView* pagingBar() const { return bar_; }

  signals:
    // Edit mode, a left press on a cell of single n: match 1..13, outcome index 0/1/2.
    void cellClicked(int single, int match, int outcomeIndex);
    void pageChanged(int page);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void loadPage();
    void showPage(int32_t page);
    void updateView(const Rect& r);
    // The cell number under a widget point that a click may edit, 0 for none.
    int32_t editableCellAt(const QPointF& widgetPos) const;

    SinglesGeometry geometry_{2};
    ViewScale scale_;
    SinglePaging paging_;
    SinglesPageMarks page_;
    MarksOf marksOf_;
    bool buttonVisible_ = true;
    bool editMode_ = false;
    bool pointing_ = false;
    PagingBarView* bar_ = nullptr;  // a sibling; deleted with the view
};

}  // namespace brenvik::ui
