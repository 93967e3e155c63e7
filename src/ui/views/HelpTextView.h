#pragma once

#include <QWidget>
#include <vector>

#include "engine/PictureText.h"
#include "ui/views/HelpTextPainter.h"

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
    void resizeEvent(QResizeEvent* event) override;

  private:
    PictureText text_;
    // Laid out for `laidOutWidth_`; the views beneath repaint it often, the text seldom.
    std::vector<HelpTextRun> runs_;
    int laidOutWidth_ = -1;
};

}  // namespace brenvik::ui
