#pragma once

#include <QWidget>

#include "engine/MultiTypes.h"
#include "ui/views/ViewScale.h"
#include "window/SheetGeometry.h"

namespace brenvik::ui {

// The drawn mark sheet (clsDrawMulti): 39 cells and two buttons on one surface. It shows the
// marks it is given and reports presses; the owner applies the editing rules and hands the
// new marks back with setMarks.
class MarkSheetView : public QWidget {
    Q_OBJECT
  public:
    explicit MarkSheetView(QWidget* parent = nullptr);

    // 1 enlarged, 2 standard; sizes the widget (scaled by the screen's DPI).
    void setDrawSize(int drawSize);
    int drawSize() const { return geometry_.DrawSize(); }
    // Marking: random and cancel buttons; Result: download and cancel.
    void setKind(SheetKind kind);
    SheetKind kind() const { return kind_; }
    // Values 0..5 per cell; only the cells that changed are repainted.
    void setMarks(const MultiMarks& marks);
    const MultiMarks& marks() const { return marks_; }
    const SheetGeometry& geometry() const { return geometry_; }

    // The sheet's button code of a mouse button: MouseLeft, MouseRight, else 0.
    static int32_t buttonCode(Qt::MouseButton button);

  signals:
    // Any mouse button pressed on any pixel of a cell: outcome code 1/0/2, match 1..13, and
    // where on the screen (for the role popup).
    void cellPressed(int outcomeCode, int match, Qt::MouseButton button, QPoint globalPos);
    // A left click (press and release) on a button.
    void randomClicked();
    void cancelClicked();
    void dloadClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    SheetHit hitAt(const QPointF& widgetPos) const;
    void updateView(const Rect& r);
    void setPressed(SheetButton button);

    SheetGeometry geometry_{2};
    SheetKind kind_ = SheetKind::Marking;
    MultiMarks marks_{};
    ViewScale scale_;
    SheetButton armed_ = SheetButton::None;    // the button the left press went down on
    SheetButton pressed_ = SheetButton::None;  // drawn pushed in: armed and under the mouse
    bool pointing_ = false;
};

}  // namespace brenvik::ui
