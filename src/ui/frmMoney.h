#pragma once
#include <QDialog>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/MultiTypes.h"
#include "engine/SingleRecord.h"
#include "payout/MoneyListModel.h"
#include "payout/ValueModel.h"
#include "window/ViewGeometry.h"

class QAction;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTableView;

namespace brenvik::ui {

class MoneyTableModel;

// The estimated-payout window: the singles with their estimated prize money per grade and
// their outcome profile, sortable by any column; ticked singles can be saved as a CSV file.
class frmMoney : public QDialog {
    Q_OBJECT
  public:
    // ownerOnTop: the main window is kept on top, so this window must be too.
    explicit frmMoney(QWidget* owner = nullptr, bool ownerOnTop = false);
    ~frmMoney() override;

    // 推定配当 and the check page's 推定 from the main window, after it has converted the multi:
    // without a vote status the information box; otherwise the window with the singles (or
    // the three reference singles) and the filter of the result marks, modal over the owner.
    // The value columns come from `request` (the prediction's vote status and figures).
    static void OpenFromMain(QWidget* owner, bool ownerOnTop, const VoteRecord& vote,
                             const std::vector<SingleRecord>& singles,
                             const MultiMarks& resultMarks, const ValueRequest& request);
    // Fills the window and shows it modally; returns when it is closed. The window does not
    // open when the estimate cannot be made (the error report for "ShowForm"). Without a
    // request the value columns stay empty.
    static void ShowForm(QWidget* owner, bool ownerOnTop, const VoteRecord& vote,
                         std::vector<int32_t> singles, const MoneyListModel::ResultFilter& filter,
                         const ValueRequest* request = nullptr);

    // Fills the list, caption and status bar and places the window; false (reported) when the
    // estimate cannot be made.
    bool Open(const VoteRecord& vote, std::vector<int32_t> singles,
              const MoneyListModel::ResultFilter& filter);
    // The value columns from the prediction's model (its warnings and errors in a box; work
    // past 0.3 s shows the progress window); false when there are none.
    bool OpenValues(const ValueRequest& request);
    bool ShowValues(const ValueModel& model);

    MoneyListModel& list() { return list_; }
    QTableView* lvwMain() const { return lvwMain_; }
    QString statusText() const;

    void mnuFile_SingleSave_Click();
    void mnuEdit_AllSelect_Click();
    void mnuEdit_SelectRev_Click();
    void mnuEdit_Check_Click();
    void mnuEdit_UnCheck_Click();
    // 期待値の高い順にチェック: asks N, then CheckByEV.
    void mnuEdit_CheckEV_Click();
    void CheckByEV(int32_t n);
    // Sizes one column (-1: every column) to its cells, with or without its title.
    void AutoColumn(int column, bool withTitle);
    void ColumnClick(int column);

    QAction* mnuFile_SingleSave = nullptr;
    QAction* mnuFile_Close = nullptr;
    QAction* mnuEdit_AllSelect = nullptr;
    QAction* mnuEdit_SelectRev = nullptr;
    QAction* mnuEdit_Check = nullptr;
    QAction* mnuEdit_UnCheck = nullptr;
    QAction* mnuEdit_CheckEV = nullptr;
    QAction* mnuView_AllAutoColumnTitle = nullptr;
    QAction* mnuView_AllAutoColumnItem = nullptr;
    QMenu* mnuPopup = nullptr;
    QMenu* mnuPopup1 = nullptr;

  public slots:
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void ApplyPlacement();
    // Widens the columns from `first` on whose first rows would be cut (those without a
    // stored width).
    void WidenToCells(int first = 0);
    void StorePlacement();
    void RefreshStatus(int32_t keyCode = 0);
    // The view's selection from the core model's (after a sort or an inversion).
    void SelectionFromList();
    void OnSelectionChanged();

    MoneyListModel list_;
    int32_t round_ = 0;  // the round of the vote status the window estimates from
    MoneyTableModel* model_ = nullptr;
    QTableView* lvwMain_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QStatusBar* sbrMain_ = nullptr;
    QWidget* owner_ = nullptr;
    std::optional<Rect> restored_;  // outer rectangle from the settings, applied once shown
    bool placed_ = false;
    bool syncing_ = false;  // the view's selection is being set from the core model
    bool stored_ = false;
    int popupColumn_ = -1;
    int unstoredWidths_ = 0;    // the first column without a stored width
    bool voteWarning_ = false;  // the vote counts of the matches disagree (the status says so)
    std::string voteNote() const;
};

}  // namespace brenvik::ui
