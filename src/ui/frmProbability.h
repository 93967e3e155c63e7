#pragma once
#include <QDialog>
#include <array>
#include <optional>

#include "payout/PlayerFigures.h"
#include "window/ProbabilityDialogState.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brenvik {
class MainState;
}

namespace brenvik::ui {

// 予想確率: one row per match with the public's shares, the player's figures to edit and per
// outcome the ratio p / q, coloured above 1. OK hands the figures to the prediction; キャンセル
// changes nothing.
class frmProbability : public QDialog {
    Q_OBJECT
  public:
    // Opens the dialog modal over `owner` for the prediction of `state`; on OK stores the
    // figures there (which marks the prediction modified when they changed).
    static void ShowForm(QWidget* owner, MainState& state);

    frmProbability(QWidget* owner, const ProbabilityDialogState& state, bool topMost);

    const ProbabilityDialogState& state() const { return state_; }
    // What OK accepted: the figures, or none for the public's view.
    const std::optional<PlayerFigures>& figures() const { return figures_; }
    // The carry-over into 1等 OK accepted (none: the cached one).
    std::optional<double> firstCarryOver() const { return firstCarry_; }

    // [match 1..13][column 0..2: outcome 1, 0, 2]
    std::array<std::array<QLineEdit*, 3>, 14> txtPlayer{};
    std::array<std::array<QLabel*, 3>, 14> lblPublic{};
    std::array<std::array<QLabel*, 3>, 14> lblRatio{};
    QLineEdit* txtCarry = nullptr;
    QPushButton* cmdCopyPublic = nullptr;
    QPushButton* cmdPasteOdds = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdCopyPublic_Click();
    void cmdPasteOdds_Click();
    void cmdOK_Click();

  private:
    void showRow(int match);

    ProbabilityDialogState state_;
    std::optional<PlayerFigures> figures_;
    std::optional<double> firstCarry_;
    bool filling_ = false;  // fields set from the state, not typed
};

}  // namespace brenvik::ui
