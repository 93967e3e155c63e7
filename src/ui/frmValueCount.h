#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace brenvik::ui {

// Asks how many singles: 期待値の高いシングル (with the choice of all 3^13 singles or those of
// the current multi) and the payout window's 期待値の高い順にチェック.
class frmValueCount : public QDialog {
    Q_OBJECT
  public:
    struct Question {
        QString title;
        QString prompt;
        int maximum = 1;
        int initial = 1;
        bool askScope = false;
        int currentSingles = 0;  // the current multi's singles; 0: that choice is off
        QString note;            // a line under the question (the public's view), or empty
    };

    frmValueCount(QWidget* owner, const Question& question, bool topMost);

    int count() const;
    // Only the current multi's singles.
    bool within() const;

    QSpinBox* txtCount = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optWithin = nullptr;
    QLabel* lblNote = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

}  // namespace brenvik::ui
