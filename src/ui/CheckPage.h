#pragma once
#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QPushButton;

namespace brenvik {
class MainState;
}

namespace brenvik::ui {

class GameListView;
class GameNoView;
class HitGridView;
class MarkSheetView;
class PrizeView;

// Page 3, the check (picCheckBase): the match list without dates, the count box, the result
// sheet with its download and cancel buttons, the hit grid, the prize counter, the five grade
// filters and the payout button. Every change of the result or of a filter grades again.
class CheckPage : public QWidget {
    Q_OBJECT
  public:
    CheckPage(MainState& state, QWidget* parent);

    void ApplyDrawSize(int32_t drawSize);

    GameListView* gameList() const { return picCGame_; }
    GameNoView* countBox() const { return picCGameNo_; }
    MarkSheetView* resultSheet() const { return picCMulti_; }
    HitGridView* hitGrid() const { return picCheck_; }
    PrizeView* prize() const { return picPrize_; }
    QCheckBox* prizeBox(int index) const { return chkPrize_[static_cast<std::size_t>(index - 1)]; }
    QPushButton* moneyButton() const { return cmdMoney_; }

    // The state's signals.
    void RefreshResultMarks();
    void RefreshGrading();
    void RefreshCountBox();

  signals:
    void MoneyClicked();

  private:
    MainState& state_;
    GameListView* picCGame_ = nullptr;
    GameNoView* picCGameNo_ = nullptr;
    MarkSheetView* picCMulti_ = nullptr;
    HitGridView* picCheck_ = nullptr;
    PrizeView* picPrize_ = nullptr;
    std::array<QCheckBox*, 5> chkPrize_{};
    QPushButton* cmdMoney_ = nullptr;
};

}  // namespace brenvik::ui
