#pragma once

#include <QWidget>

#include "engine/GameNoText.h"
#include "ui/views/ViewScale.h"

namespace brenvik::ui {

// The count box beside a sheet (clsGameNo): the round and the count of singles, or of doubles
// and triples, as a GameNoText holds them.
class GameNoView : public QWidget {
    Q_OBJECT
  public:
    explicit GameNoView(QWidget* parent = nullptr);

    void setText(const GameNoText& text);
    const GameNoText& text() const { return text_; }
    // Sizes the widget again after the screen's DPI changed.
    void rescale();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    GameNoText text_;
    ViewScale scale_;
};

}  // namespace brenvik::ui
