#pragma once

#include <QWidget>

#include "engine/PictureText.h"
#include "ui/views/ViewScale.h"

namespace brenvik::ui {

// The help text of the multi page (clsPictureText): drawn from the text's Left and Top over
// whatever lies beneath, wrapping at the widget's width. The mouse passes through it.
class HelpTextView : public QWidget {
    Q_OBJECT
  public:
    explicit HelpTextView(QWidget* parent = nullptr);

    void setText(const PictureText& text);
    const PictureText& text() const { return text_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PictureText text_;
};

}  // namespace brenvik::ui
