#pragma once
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

#include "window/ResultWinnings.h"

class QLabel;
class QPushButton;

namespace brenvik::ui {

// The winnings window: the round's prizes from the cached result, the user's singles per
// grade, their winnings against the cost of every single, and the carry-over.
class frmResult : public QDialog {
    Q_OBJECT
  public:
    // Opens the window modal over `ownerForm` (on top when the owner's window is) for the
    // round's cached result and the counts of 1等, 2等, 3等, 4等 and 等外 from the hit check;
    // returns when it is closed.
    static void ShowForm(QWidget* ownerForm, int32_t round, const std::array<int32_t, 5>& counts);

    // For tests: ShowForm hands the window to `hook` instead of running it; an empty hook
    // runs it again.
    using ShowHook = std::function<void(frmResult&)>;
    static void SetShowHook(ShowHook hook);

    frmResult(QWidget* parent, const ResultWinnings& figures, bool topMost);

    const ResultWinnings& figures() const { return figures_; }

    // 予測の検証: the calibration report of the cached rounds.
    QPushButton* cmdCalibration = nullptr;

  private:
    QLabel* figure(const QString& name, const std::string& text);

    ResultWinnings figures_;
};

}  // namespace brenvik::ui
