/*
 * Builds and runs the estimated-payout dialog: a table view over MoneyTableModel, which wraps the
 * core list_, with menus, popups and a status bar. The static entry points make a dialog on the
 * stack, call Open to fill list_, the caption and the placement, optionally call OpenValues to add
 * the value columns, then exec it modally. Selection and checks live in list_. The view's
 * selection is copied into list_ by the selectionChanged handler and rebuilt from it by
 * SelectionFromList, and syncing_ stops the two from feeding each other. Placement is read in
 * ApplyPlacement, corrected for the frame at the first showEvent and written back once in done.
 */
#include "ui/frmMoney.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/FileDialogs.h"
#include "app/Messages.h"
#include "app/Screen.h"
#include "app/basIniFile.h"
#include "ui/MoneyTableModel.h"
#include "ui/frmValueCount.h"
#include "ui/toolkit/QtText.h"
#include "ui/toolkit/Widgets.h"
#include "window/DelayedProgress.h"
#include "window/MoneyWindowOpening.h"
#include "window/ValueTexts.h"

namespace brenvik::ui {
namespace {

// The key codes the status text knows: 33 page up ... 40 down; 0 for any other key.
int32_t keyCodeOf(int key) {
    switch (key) {
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        default:
            return 0;
    }
}

// One available rectangle per attached screen, in Qt's order, so RestoredRect can check a stored
// position against the screens that exist now.
std::vector<Rect> screenRects() {
    std::vector<Rect> rects;
    for (const QScreen* s : QGuiApplication::screens())
        rects.push_back(toRect(s->availableGeometry()));
    return rects;
}

// The designed client size: the columns side by side and about twenty rows.
constexpr int DesignWidth = 880;
constexpr int DesignHeight = 480;

}  // namespace

// owner_ is kept so that, without a stored position, the dialog can take the owner's frame;
// ownerOnTop goes to stayOnTopWith so the dialog is not hidden below an owner kept on top.
frmMoney::frmMoney(QWidget* owner, bool ownerOnTop) : QDialog(owner), owner_(owner) {
    setObjectName(QStringLiteral("frmMoney"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    stayOnTopWith(this, ownerOnTop);
    setSizeGripEnabled(false);

    // The table model reads list_ directly; list_ is declared before model_, so it exists when the
    // model is built, and the dialog owns the model as its Qt parent.
    model_ = new MoneyTableModel(list_, this);
    lvwMain_ = new QTableView(this);
    lvwMain_->setObjectName(QStringLiteral("lvwMain"));
    lvwMain_->setModel(model_);
    // Whole rows are selected, and ExtendedSelection allows shift and ctrl ranges; each change is
    // mirrored into list_ by the selectionChanged handler below.
    lvwMain_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwMain_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvwMain_->setShowGrid(true);
    lvwMain_->setWordWrap(false);
    lvwMain_->setTextElideMode(Qt::ElideRight);
    lvwMain_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lvwMain_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwMain_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A million rows: fixed row heights, so the view never measures rows it does not show.
    QHeaderView* rows = lvwMain_->verticalHeader();
    rows->setVisible(false);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the font's line height plus 4 pixels, e.g. a 16-pixel line gives 20-pixel
    // rows.
    rows->setDefaultSectionSize(lvwMain_->fontMetrics().height() + 4);
    QHeaderView* header = lvwMain_->horizontalHeader();
    header->setObjectName(QStringLiteral("colHeaders"));
    // A minimum of 0 lets a stored width of any size be applied as it stands.
    header->setMinimumSectionSize(0);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // These designed widths hold until ApplyPlacement replaces them with stored ones.
    for (int c = 0; c < MoneyListModel::ColumnCount; ++c)
        header->resizeSection(c, MoneyListModel::Columns()[static_cast<std::size_t>(c)].width);

    sbrMain_ = new QStatusBar(this);
    sbrMain_->setObjectName(QStringLiteral("sbrMain"));
    sbrMain_->setSizeGripEnabled(true);

    // BuildMenus must run before the layout, since it creates the menuBar_ that setMenuBar takes.
    BuildMenus();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(lvwMain_, 1);
    layout->addWidget(sbrMain_);
    resize(DesignWidth, DesignHeight);

    // Header clicks sort through ColumnClick, which ignores columns at or past FillerColumn.
    connect(header, &QHeaderView::sectionClicked, this, [this](int c) { ColumnClick(c); });
    connect(header, &QHeaderView::customContextMenuRequested, this, [this](const QPoint& p) {
        // The clicked column is kept in popupColumn_ so the popup's two actions know which column
        // to fit; a point outside any section gives -1 and no popup.
        popupColumn_ = lvwMain_->horizontalHeader()->logicalIndexAt(p);
        if (popupColumn_ >= 0) mnuPopup1->popup(lvwMain_->horizontalHeader()->mapToGlobal(p));
    });
    connect(lvwMain_, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& p) { mnuPopup->popup(lvwMain_->viewport()->mapToGlobal(p)); });
    connect(lvwMain_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                // While SelectionFromList or a reload rewrites the view's selection, the change
                // already comes from list_; copying it back would undo it, as clearing the view
                // first would deselect every row in list_.
                if (syncing_) return;
                // Only rows inside the changed ranges are touched, so changing one row among a
                // million costs one SetSelected call.
                for (const QItemSelectionRange& r : deselected)
                    for (int row = r.top(); row <= r.bottom(); ++row) list_.SetSelected(row, false);
                for (const QItemSelectionRange& r : selected)
                    for (int row = r.top(); row <= r.bottom(); ++row) list_.SetSelected(row, true);
                RefreshStatus();
            });
    connect(model_, &MoneyTableModel::CheckChanged, this, [this] { RefreshStatus(); });
    // Key presses reach eventFilter first, which lets the view act on the key and then refreshes
    // the status with the key's code.
    lvwMain_->installEventFilter(this);
    lvwMain_->setFocus();
}

frmMoney::~frmMoney() = default;

void frmMoney::BuildMenus() {
    menuBar_ = new QMenuBar(this);
    QMenu* mnuFile = menuBar_->addMenu(QStringLiteral("ファイル(&F)"));
    mnuFile_SingleSave = mnuFile->addAction(QStringLiteral("シングル保存(&S)"));
    mnuFile->addSeparator();
    mnuFile_Close = mnuFile->addAction(QStringLiteral("閉じる(&C)"));
    QMenu* mnuEdit = menuBar_->addMenu(QStringLiteral("編集(&E)"));
    mnuEdit_AllSelect = mnuEdit->addAction(QStringLiteral("すべて選択(&A)"));
    mnuEdit_SelectRev = mnuEdit->addAction(QStringLiteral("選択の反転(I)"));
    mnuEdit->addSeparator();
    mnuEdit_Check = mnuEdit->addAction(QStringLiteral("選択をチェック(&C)"));
    mnuEdit_UnCheck = mnuEdit->addAction(QStringLiteral("選択のチェックを解除(&X)"));
    mnuEdit->addSeparator();
    mnuEdit_CheckEV = mnuEdit->addAction(QStringLiteral("期待値の高い順にチェック(&E)..."));
    mnuEdit_CheckEV->setObjectName(QStringLiteral("mnuEdit_CheckEV"));
    // The expected-value check stays disabled until ShowValues fills the value columns.
    mnuEdit_CheckEV->setEnabled(false);
    QMenu* mnuView = menuBar_->addMenu(QStringLiteral("表示(&V)"));
    mnuView_AllAutoColumnTitle =
        mnuView->addAction(QStringLiteral("全ての列幅の自動調整(タイトル含)"));
    mnuView_AllAutoColumnItem = mnuView->addAction(QStringLiteral("全ての列幅の自動調整"));

    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    QAction* popupCheck = mnuPopup->addAction(QStringLiteral("選択をチェック(&C)"));
    QAction* popupUnCheck = mnuPopup->addAction(QStringLiteral("選択のチェックを解除(&X)"));
    mnuPopup1 = new QMenu(this);
    mnuPopup1->setObjectName(QStringLiteral("mnuPopup1"));
    QAction* popupAutoTitle = mnuPopup1->addAction(QStringLiteral("列幅の自動調整(タイトル含)"));
    QAction* popupAutoItem = mnuPopup1->addAction(QStringLiteral("列幅の自動調整"));

    connect(mnuFile_SingleSave, &QAction::triggered, this, [this] { mnuFile_SingleSave_Click(); });
    // Close rejects the dialog, which passes through done and so stores the placement.
    connect(mnuFile_Close, &QAction::triggered, this, &QDialog::reject);
    connect(mnuEdit_AllSelect, &QAction::triggered, this, [this] { mnuEdit_AllSelect_Click(); });
    connect(mnuEdit_SelectRev, &QAction::triggered, this, [this] { mnuEdit_SelectRev_Click(); });
    connect(mnuEdit_Check, &QAction::triggered, this, [this] { mnuEdit_Check_Click(); });
    connect(mnuEdit_UnCheck, &QAction::triggered, this, [this] { mnuEdit_UnCheck_Click(); });
    connect(mnuEdit_CheckEV, &QAction::triggered, this, [this] { mnuEdit_CheckEV_Click(); });
    connect(popupCheck, &QAction::triggered, this, [this] { mnuEdit_Check_Click(); });
    connect(popupUnCheck, &QAction::triggered, this, [this] { mnuEdit_UnCheck_Click(); });
    // -1 makes AutoColumn fit every column before FillerColumn.
    connect(mnuView_AllAutoColumnTitle, &QAction::triggered, this,
            [this] { AutoColumn(-1, true); });
    connect(mnuView_AllAutoColumnItem, &QAction::triggered, this,
            [this] { AutoColumn(-1, false); });
    connect(popupAutoTitle, &QAction::triggered, this, [this] { AutoColumn(popupColumn_, true); });
    connect(popupAutoItem, &QAction::triggered, this, [this] { AutoColumn(popupColumn_, false); });
}

void frmMoney::OpenFromMain(QWidget* owner, bool ownerOnTop, const VoteRecord& vote,
                            const std::vector<SingleRecord>& singles, const MultiMarks& resultMarks,
                            const ValueRequest& request) {
    // An empty result from Prepare means no window opens; otherwise its singles are moved into
    // ShowForm with its filter, and request is passed so the value columns are filled.
    auto args = MoneyWindowOpening::Prepare(vote, singles, resultMarks);
    if (!args) return;
    ShowForm(owner, ownerOnTop, vote, std::move(args->singles), args->filter, &request);
}

void frmMoney::ShowForm(QWidget* owner, bool ownerOnTop, const VoteRecord& vote,
                        std::vector<int32_t> singles, const MoneyListModel::ResultFilter& filter,
                        const ValueRequest* request) {
    // The dialog lives on the stack for the exec call only and is destroyed when ShowForm returns.
    frmMoney w(owner, ownerOnTop);
    // A failed Open returns before exec, so the dialog is never shown and showEvent never runs.
    if (!w.Open(vote, std::move(singles), filter)) return;
    // Values are added after Open, so list_ already holds the rows they fill; OpenValues' result
    // is ignored and the window opens either way.
    if (request) w.OpenValues(*request);
    w.exec();
}

bool frmMoney::OpenValues(const ValueRequest& request) {
    // A null setup.Model means no value model could be made, and setup.Error carries the reason
    // for the box.
    const ValueSetup setup = MakeValueModel(request);
    if (!setup.Model) {
        // The estimate stands; only the value columns stay empty.
        showWarning(" 推定配当", "期待値を計算できません。\r\n" + setup.Error);
        return false;
    }
    // Said in the status bar, with the matches in its tip: a box at every opening would
    // stand between the player and the list.
    QString tip;
    // Warnings are joined with newlines, none before the first: two warnings a and b give "a\nb".
    for (const std::string& w : setup.Warnings) tip += (tip.isEmpty() ? "" : "\n") + toQ(w);
    sbrMain_->setToolTip(tip);
    // voteWarning_ makes voteNote append VoteCountNote to every later status text.
    voteWarning_ = !setup.Warnings.empty();
    return ShowValues(*setup.Model);
}

bool frmMoney::ShowValues(const ValueModel& model) {
    bool filled = false;
    {
        // progress is scoped to this block, so its window is gone before the reload and widening
        // below.
        DelayedProgress progress(" 推定配当", "期待値を計算しています...");
        filled = list_.FillValues(model, progress.hook());
    }
    mnuEdit_CheckEV->setEnabled(filled);
    model_->Reload();
    // Widening starts at the later of FirstValueColumn and unstoredWidths_, so value columns whose
    // widths were stored keep them.
    if (filled) WidenToCells(std::max(unstoredWidths_, MoneyListModel::FirstValueColumn));
    sbrMain_->showMessage(toQ(MoneyWindowOpening::InitialStatusText(list_) + voteNote()));
    return filled;
}

bool frmMoney::Open(const VoteRecord& vote, std::vector<int32_t> singles,
                    const MoneyListModel::ResultFilter& filter) {
    if (!list_.Open(vote, std::move(singles), filter)) return false;
    // round_ is kept for the save request in mnuFile_SingleSave_Click.
    round_ = vote.Kaisaikai;
    model_->Reload();
    setWindowTitle(toQ(MoneyWindowOpening::Caption(vote)));
    sbrMain_->showMessage(toQ(MoneyWindowOpening::InitialStatusText(list_)));
    // Placement comes last, once list_ holds rows, since WidenToCells measures them.
    ApplyPlacement();
    return true;
}

void frmMoney::ApplyPlacement() {
    MoneyWindowPlacement placement;
    // A failure reading the settings falls back to a default placement rather than stopping the
    // open.
    try {
        placement = MoneyWindowOpening::ReadPlacement(basIniFile::values());
    } catch (const std::exception&) {
        placement = MoneyWindowPlacement{};  // keeps the designed widths and position
    }
    QHeaderView* header = lvwMain_->horizontalHeader();
    for (int c = 0; c < MoneyListModel::ColumnCount; ++c)
        header->resizeSection(c, placement.widths[static_cast<std::size_t>(c)]);
    // unstoredWidths_ is 0 when no stored widths were applied, so WidenToCells then measures every
    // column.
    unstoredWidths_ = placement.widthsApplied ? placement.widthsStored : 0;
    WidenToCells(unstoredWidths_);
    // RestoredRect converts the stored rectangle with the screen's DPI and checks it against the
    // current screens; an empty result means no usable stored position.
    restored_ = MoneyWindowOpening::RestoredRect(placement, brenvik::screen().logicalDpiX(),
                                                 brenvik::screen().logicalDpiY(), screenRects());
    // Without a stored position the window covers its owner.
    if (!restored_ && owner_) restored_ = toRect(owner_->frameGeometry());
    if (restored_) {
        move(restored_->x, restored_->y);
        // At least 1 pixel each way, so a zero or negative stored size still gives a valid size;
        // this outer size is applied before the frame is known and showEvent corrects it.
        resize(std::max(restored_->w, 1), std::max(restored_->h, 1));
    }
}

void frmMoney::WidenToCells(int first) {
    // The designed widths suit the design's font; the fonts here are wider, so a column whose
    // first rows would be cut opens wider. Measured here through the delegate, as the view
    // measures only the rows it shows and shows none before it is laid out.
    QStyleOptionViewItem option;
    option.initFrom(lvwMain_);
    option.font = lvwMain_->font();
    option.fontMetrics = QFontMetrics(option.font);
    // Only the first 64 rows are measured, so a million rows cost at most 64 size hints per
    // column.
    const int32_t rows = std::min<int32_t>(list_.RowCount(), 64);
    QHeaderView* header = lvwMain_->horizontalHeader();
    // The filler column and those after it are never widened.
    for (int c = first; c < MoneyListModel::FillerColumn; ++c) {
        int need = 0;
        for (int32_t r = 0; r < rows; ++r) {
            const QModelIndex index = model_->index(r, c);
            need = std::max(need,
                            lvwMain_->itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
        // One pixel more for the grid line.
        if (need + 1 > header->sectionSize(c)) header->resizeSection(c, need + 1);
    }
}

void frmMoney::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // placed_ makes the correction run at the first show only, and also lets StorePlacement store
    // later.
    if (placed_) return;
    placed_ = true;
    if (!restored_) return;
    // The stored rectangle is the outer one; the frame's size is known only now.
    const QRect frame = frameGeometry(), inner = geometry();
    // With a frame 8 pixels wider and 31 taller than the client, a stored 900 by 600 gives a
    // client of 892 by 569.
    resize(std::max(restored_->w - (frame.width() - inner.width()), 1),
           std::max(restored_->h - (frame.height() - inner.height()), 1));
    move(restored_->x, restored_->y);
}

void frmMoney::done(int r) {
    // Closing through reject, as the Close item does, reaches done, so the placement is stored
    // before the dialog ends.
    StorePlacement();
    QDialog::done(r);
}

void frmMoney::StorePlacement() {
    // Nothing is stored when the window was never shown, as its geometry was never placed, or when
    // it was already stored.
    if (!placed_ || stored_) return;
    stored_ = true;
    // The outer frame rectangle converted back with the screen's DPI; its four values are passed
    // in order to StorePlacement with every column's current width.
    const auto twips = MoneyWindowOpening::StoredRect(
        toRect(frameGeometry()), brenvik::screen().logicalDpiX(), brenvik::screen().logicalDpiY());
    std::array<int32_t, MoneyListModel::ColumnCount> widths{};
    for (int c = 0; c < MoneyListModel::ColumnCount; ++c)
        widths[static_cast<std::size_t>(c)] = lvwMain_->horizontalHeader()->sectionSize(c);
    MoneyWindowOpening::StorePlacement(basIniFile::values(), twips[0], twips[1], twips[2], twips[3],
                                       widths);
}

bool frmMoney::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwMain_ && event->type() == QEvent::KeyPress) {
        // The status text follows the key's effect on the selection, so the view handles the
        // key first.
        const int32_t code = keyCodeOf(static_cast<QKeyEvent*>(event)->key());
        // The filter is removed while the event is resent, so the view gets it directly instead of
        // coming back here; returning true stops the original from being delivered a second time.
        lvwMain_->removeEventFilter(this);
        QApplication::sendEvent(lvwMain_, event);
        lvwMain_->installEventFilter(this);
        // The code lets StatusText word the status for the navigation keys; any other key gives 0.
        RefreshStatus(code);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString frmMoney::statusText() const {
    return sbrMain_->currentMessage();
}

std::string frmMoney::voteNote() const {
    // Without a warning the note is empty and the status text stands unchanged.
    return voteWarning_ ? MoneyWindowOpening::VoteCountNote : "";
}

void frmMoney::RefreshStatus(int32_t keyCode) {
    sbrMain_->showMessage(toQ(MoneyWindowOpening::StatusText(list_, keyCode) + voteNote()));
}

void frmMoney::SelectionFromList() {
    // Runs of selected rows as ranges, the view's selection cleared first: Qt compares an old
    // selection with a new one range by range.
    QItemSelection selection;
    // Each range spans every column, as the view selects whole rows.
    const int last = MoneyListModel::ColumnCount - 1;
    const int32_t n = list_.RowCount();
    for (int32_t row = 0; row < n;) {
        if (!list_.Selected(row)) {
            ++row;
            continue;
        }
        int32_t end = row;
        while (end + 1 < n && list_.Selected(end + 1)) ++end;
        selection.append(QItemSelectionRange(model_->index(row, 0), model_->index(end, last)));
        row = end + 1;
    }
    // syncing_ keeps the handler from writing back while the view's selection is rebuilt; without
    // it, clearSelection would deselect every row in list_.
    syncing_ = true;
    lvwMain_->selectionModel()->clearSelection();
    if (!selection.isEmpty())
        lvwMain_->selectionModel()->select(selection, QItemSelectionModel::Select);
    syncing_ = false;
}

void frmMoney::ColumnClick(int column) {
    // Only sortable columns: -1 and the filler column or beyond are ignored.
    if (column < 0 || column >= MoneyListModel::FillerColumn) return;
    list_.ColumnClick(column);
    // A reload may reset the view's selection; syncing_ keeps that reset out of list_, and
    // SelectionFromList then puts list_'s selection back on the sorted rows.
    syncing_ = true;
    model_->Reload();
    syncing_ = false;
    SelectionFromList();
    // The indicator is set by hand from list_'s order, since list_ sorts, not the view.
    lvwMain_->horizontalHeader()->setSortIndicatorShown(true);
    lvwMain_->horizontalHeader()->setSortIndicator(
        column, list_.SortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmMoney::mnuEdit_AllSelect_Click() {
    // list_ changes first and the view follows through SelectionFromList, the reverse of selecting
    // with the mouse.
    list_.SelectAll();
    SelectionFromList();
    RefreshStatus();
    lvwMain_->setFocus();
}

void frmMoney::mnuEdit_SelectRev_Click() {
    list_.InvertSelection();
    SelectionFromList();
    RefreshStatus();
    lvwMain_->setFocus();
}

void frmMoney::mnuEdit_Check_Click() {
    list_.CheckSelected();
    // ChecksChanged lets the view repaint the check cells without a full reload, so the selection
    // stays.
    model_->ChecksChanged();
    RefreshStatus();
    lvwMain_->setFocus();
}

void frmMoney::mnuEdit_UnCheck_Click() {
    list_.UncheckSelected();
    model_->ChecksChanged();
    RefreshStatus();
    lvwMain_->setFocus();
}

void frmMoney::mnuEdit_CheckEV_Click() {
    // Without values or rows there is nothing to rank, so the item does nothing.
    if (!list_.HasValues() || list_.RowCount() == 0) return;
    frmValueCount::Question q;
    q.title = QStringLiteral(" 期待値の高い順にチェック");
    q.prompt = QStringLiteral("チェックするシングルの数 (1～%1):").arg(list_.RowCount());
    q.maximum = list_.RowCount();
    // The offered count is 50 or the row count if smaller: 30 rows give 30; the maximum is every
    // row.
    q.initial = std::min<int32_t>(list_.RowCount(), 50);
    if (list_.ValuesFromPublic()) q.note = QString::fromUtf8(ValueTexts::PublicViewNote);
    frmValueCount ask(this, q, staysOnTop(this));
    // Only an accepted dialog checks; focus returns to the list either way.
    if (ask.exec() == QDialog::Accepted) CheckByEV(ask.count());
    lvwMain_->setFocus();
}

void frmMoney::CheckByEV(int32_t n) {
    list_.CheckHighestEV(n);
    model_->ChecksChanged();
    RefreshStatus();
}

void frmMoney::AutoColumn(int column, bool withTitle) {
    QHeaderView* header = lvwMain_->horizontalHeader();
    auto fit = [&](int c) {
        if (c < 0 || c >= MoneyListModel::FillerColumn) return;
        // The view measures the rows it shows, as a list view sizes by its visible items.
        int width = static_cast<QAbstractItemView*>(lvwMain_)->sizeHintForColumn(c);
        // With the title, the header's own hint wins when wider, so the caption is not cut.
        if (withTitle) width = std::max(width, header->sectionSizeHint(c));
        // At least 1 pixel, so a column with nothing shown does not collapse to zero.
        header->resizeSection(c, std::max(width, 1));
    };
    if (column >= 0) {
        fit(column);
        return;
    }
    for (int c = 0; c < MoneyListModel::FillerColumn; ++c) fit(c);
}

void frmMoney::mnuFile_SingleSave_Click() {
    if (list_.CheckedCount() == 0) {
        // With nothing checked, an empty path lets SaveTicked give its warning without a file
        // dialog.
        list_.SaveTicked({});  // the warning that something must be ticked
    } else if (const auto path = fileDialogs().saveFile(MoneyWindowOpening::SaveRequest(round_))) {
        list_.SaveTicked(*path);
    }
    lvwMain_->setFocus();
}

}  // namespace brenvik::ui
