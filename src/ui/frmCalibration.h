#pragma once
#include <QDialog>

#include "payout/Calibration.h"

class QLabel;
class QTableWidget;

namespace brenvik::ui {

// 予測の検証, from the winnings window: for every round whose vote status and result are
// cached, the model's expected winners of each grade beside the official counts.
class frmCalibration : public QDialog {
    Q_OBJECT
  public:
    // Reads the cached rounds (the progress window with 中止 past 0.3 s) and shows the report
    // modally; nothing when stopped.
    static void ShowForm(QWidget* owner);

    frmCalibration(QWidget* owner, const CalibrationReport& report, bool topMost);

    QTableWidget* grdRounds = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblNotes = nullptr;
};

}  // namespace brenvik::ui
