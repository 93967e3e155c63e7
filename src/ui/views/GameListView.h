#pragma once

#include <QWidget>

#include "official/ScheduleRecord.h"
#include "official/VoteRecord.h"
#include "ui/views/GameListPainter.h"
#include "ui/views/ViewScale.h"
#include "window/GameListGeometry.h"
#include "window/GameListText.h"

namespace brenvik::ui {

// The match list beside a sheet (clsGame): dates (optional), match numbers, the two sides and
// the vote bars, on the sheet's row grid. Clicking it does nothing.
class GameListView : public QWidget {
    Q_OBJECT
  public:
    explicit GameListView(QWidget* parent = nullptr);

    // 1 enlarged, 2 standard; sizes the widget (scaled by the screen's DPI).
    void setDrawSize(int drawSize);
    int drawSize() const { return geometry_.DrawSize(); }
    // With the date column the list is 213 wide, without it 163 (the check page).
    void setDateVisible(bool visible);
    bool dateVisible() const { return geometry_.DateVisible(); }

    void setSchedule(const ScheduleRecord& record);
    void setVote(const VoteRecord& record);
    void setGraphVisible(bool visible);
    bool graphVisible() const { return options_.graphVisible; }
    void setGraphTextVisible(bool visible);
    bool graphTextVisible() const { return options_.graphTextVisible; }
    // The player's figures (none: the public's view) and whether they are shown.
    void setPlayer(const std::optional<PlayerFigures>& figures);
    void setPlayerVisible(bool visible);
    bool playerVisible() const { return options_.playerVisible; }

    const GameListText& text() const { return text_; }
    const GameListGeometry& geometry() const { return geometry_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void relayout(const GameListGeometry& next);
    void updateView(const Rect& r);
    void updateBars();
    void refreshToolTip();

    GameListGeometry geometry_{2, true};
    GameListText text_;
    GameListPainter::Options options_;
    ViewScale scale_;
};

}  // namespace brenvik::ui
