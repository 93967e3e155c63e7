#pragma once

#include <QWidget>
#include <array>

#include "ui/views/ViewScale.h"
#include "window/clsCheckLogic.h"

namespace brenvik::ui {

// The prize counter of the check page (clsPrize): the singles of 1等, 2等, 3等 and the rest.
class PrizeView : public QWidget {
    Q_OBJECT
  public:
    explicit PrizeView(QWidget* parent = nullptr);

    // ShowCounts.
    void setCounts(const GradingCounts& counts);
    const std::array<QString, 4>& lines() const { return lines_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::array<QString, 4> lines_;
    ViewScale scale_;
};

}  // namespace brenvik::ui
