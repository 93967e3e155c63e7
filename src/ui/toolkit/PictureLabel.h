#pragma once
#include <QLabel>

namespace brenvik::ui {

// A picture that acts as a button: a left click raises clicked, the pointer is a hand.
class PictureLabel : public QLabel {
    Q_OBJECT
  public:
    explicit PictureLabel(QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace brenvik::ui
