#pragma once
#include <QPointer>
#include <QWidget>

#include "ui/PatternViewOwner.h"

class QAction;
class QPlainTextEdit;

namespace brenvik::ui {

// The pattern view: the analysis report of the pattern selected in the main window, plain or
// under the pattern's condition, in a text window at the main window's right edge. It ticks
// the main window's menu item while it is open.
class frmView : public QWidget {
    Q_OBJECT
  public:
    // ownerWindow: the main window, which owns the view and implements `owner`.
    frmView(PatternViewOwner& owner, QWidget* ownerWindow);
    ~frmView() override;

    // The main window's command パターンチェック: closes the open view (its item is ticked);
    // otherwise opens one (without blocking) and, when the pattern list has patterns, shows the
    // selected pattern, under its condition when its kind is not 0. Returns the open view.
    static frmView* mnuTool_PatternChecker(PatternViewOwner& owner, QWidget* ownerWindow,
                                           bool patternPresent);

    void mnuMulti_Click() { ShowReport(false); }
    void mnuMultiEx_Click() { ShowReport(true); }
    void ShowReport(bool conditional);

    QPlainTextEdit* txtMain = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuMulti = nullptr;
    QAction* mnuMultiEx = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_Load();
    void Untick();

    PatternViewOwner& owner_;
    QPointer<QWidget> ownerWindow_;
    QPointer<QAction> item_;
    bool placed_ = false;
};

}  // namespace brenvik::ui
