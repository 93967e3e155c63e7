/*
 * Shows the rounds in a three-column table, with a side column that holds a round number box and
 * the download buttons. User actions go into MainState, and the Refresh methods copy the state
 * back into the widgets and the Data menu's actions; the constructor runs them once so the page
 * starts in step. Each Refresh sets quiet_ while it changes widgets, so the Qt signals it causes
 * are not taken as user input. Place recomputes every rectangle from the current size on each
 * resize.
 */
#include "ui/RoundListPage.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>

#include "official/clsScheduleList.h"
#include "ui/MainMenu.h"
#include "ui/PageIcons.h"
#include "ui/toolkit/QtText.h"
#include "ui/toolkit/Widgets.h"
#include "window/MainState.h"

namespace brenvik::ui {
namespace {

// The right-hand column of the page: entry and download buttons.
constexpr int kSideWidth = 190;
constexpr int kMargin = 5;
// This fixed row height matches the 22 x 20 state icons.
constexpr int kRowHeight = 22;

// A fresh pixmap is painted on each call; RefreshRows calls this once per row.
QIcon stateIcon(int state) {
    QPixmap picture(22, 20);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    DrawRoundStateIcon(p, picture.rect(), state);
    return QIcon(picture);
}

QLabel* caption(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    // Plain text format keeps a caption from ever being read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

RoundListPage::RoundListPage(MainState& state, const MainMenu& menu, QWidget* parent)
    : QWidget(parent), state_(state), menu_(menu) {
    setObjectName(QStringLiteral("picGameList"));
    whiteBackground(this);

    // The three columns match clsScheduleList::Columns entries 0 to 2.
    picGameListView_ = new QTableWidget(0, 3, this);
    picGameListView_->setObjectName(QStringLiteral("picGameListView"));
    picGameListView_->setShowGrid(true);
    picGameListView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    picGameListView_->setSelectionMode(QAbstractItemView::SingleSelection);
    picGameListView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    picGameListView_->setIconSize(QSize(22, 20));
    picGameListView_->setWordWrap(false);
    picGameListView_->verticalHeader()->hide();
    picGameListView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    picGameListView_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    picGameListView_->horizontalHeader()->setHighlightSections(false);
    picGameListView_->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < 3; ++c) {
        const auto& column = clsScheduleList::Columns[static_cast<std::size_t>(c)];
        auto* title = new QTableWidgetItem(QString::fromUtf8(column.title));
        title->setTextAlignment((column.rightAligned ? Qt::AlignRight : Qt::AlignLeft) |
                                Qt::AlignVCenter);
        picGameListView_->setHorizontalHeaderItem(c, title);
        // The designed width is also the floor that RefreshRows keeps after fitting the columns.
        picGameListView_->setColumnWidth(c, column.width);
    }
    connect(picGameListView_, &QTableWidget::itemSelectionChanged, this,
            [this] { picGameListView_SelectionChanged(); });

    lblScheduleNo_ = caption("開催回", this);
    txtScheduleNo_ = new QSpinBox(this);
    txtScheduleNo_->setObjectName(QStringLiteral("txtScheduleNo"));
    txtScheduleNo_->setRange(0, 9999);
    txtScheduleNo_->setValue(0);
    txtScheduleNo_->setAlignment(Qt::AlignRight);
    // Every change of the text is a round change; the spin box's own check keeps it a number.
    connect(txtScheduleNo_, &QSpinBox::textChanged, this,
            [this](const QString& text) { txtScheduleNo_Change(text); });

    lblOfficial_ = caption("オフィシャルサイトよりダウンロード", this);
    lblOfficial_->setObjectName(QStringLiteral("lblOfficialDownload"));
    const std::array<const char*, 3> captions{"開催情報", "投票状況", "くじ結果"};
    for (int i = 0; i < 3; ++i) {
        cmdOfficialDownload_[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        cmdOfficialDownload_[i]->setObjectName(QStringLiteral("cmdOfficialDownload(%1)").arg(i));
        connect(cmdOfficialDownload_[i], &QPushButton::clicked, this,
                [this, i] { state_.officialDownload(i); });
    }
    lblMaker_ = caption("Talvenmooreよりダウンロード", this);
    cmdTalvenmooreDownload_ = new QPushButton(QStringLiteral("海外チーム名"), this);
    cmdTalvenmooreDownload_->setObjectName(QStringLiteral("cmdTalvenmooreDownload"));
    connect(cmdTalvenmooreDownload_, &QPushButton::clicked, this,
            [this] { state_.talvenmooreDownload(); });

    // The page is filled once here. RefreshAvailability needs the menu's Data actions to exist
    // already, because it calls them without a check.
    RefreshRows();
    RefreshEntry();
    RefreshAvailability();
}

void RoundListPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

void RoundListPage::Place() {
    // The side column is pinned to the right edge but never left of kMargin. At width 600,
    // sideLeft is 405 and the table is 395 wide; at width 150, sideLeft is 5 and the table shrinks
    // to 1 pixel under the side column.
    const int sideLeft = std::max(width() - kSideWidth - kMargin, kMargin);
    picGameListView_->setGeometry(kMargin, kMargin, std::max(sideLeft - 2 * kMargin, 1),
                                  std::max(height() - 2 * kMargin, 1));
    // The side column stacks downward: label at 5, box at 25, official label at 69, buttons at 91,
    // 123 and 155, last label at 201, and its button at 223.
    int y = kMargin;
    lblScheduleNo_->setGeometry(sideLeft, y, kSideWidth, 18);
    txtScheduleNo_->setGeometry(sideLeft, y + 20, 96, 26);
    y += 64;
    lblOfficial_->setGeometry(sideLeft, y, kSideWidth, 18);
    y += 22;
    for (QPushButton* b : cmdOfficialDownload_) {
        b->setGeometry(sideLeft, y, kSideWidth, 28);
        y += 32;
    }
    y += 14;
    lblMaker_->setGeometry(sideLeft, y, kSideWidth, 18);
    cmdTalvenmooreDownload_->setGeometry(sideLeft, y + 22, kSideWidth, 28);
}

void RoundListPage::RefreshRows() {
    const auto& rows = state_.roundList().Rows();
    quiet_ = true;
    // The selection is cleared under quiet_ before rows are dropped, so shrinking the table sends
    // no selection change to the state.
    picGameListView_->clearSelection();
    picGameListView_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ScheduleListRow& row = rows[static_cast<std::size_t>(r)];
        // Items go to the table with setItem, which replaces any item already in that cell.
        auto* round = new QTableWidgetItem(stateIcon(row.Icon), toQ(row.RoundText));
        round->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        picGameListView_->setItem(r, 0, round);
        picGameListView_->setItem(r, 1, new QTableWidgetItem(toQ(row.PeriodText)));
        picGameListView_->setItem(r, 2, new QTableWidgetItem(toQ(row.StateText)));
    }
    // Fitted to the contents once rows exist, never narrower than designed.
    if (!rows.empty()) {
        // Columns are fitted to their text, then widened back to the designed width where the fit
        // came out narrower.
        picGameListView_->resizeColumnsToContents();
        for (int c = 0; c < 3; ++c)
            picGameListView_->setColumnWidth(
                c, std::max(picGameListView_->columnWidth(c),
                            clsScheduleList::Columns[static_cast<std::size_t>(c)].width));
    }
    quiet_ = false;
    // The selection is restored after the rebuild, because the rows were cleared above.
    RefreshSelection();
}

void RoundListPage::RefreshSelection() {
    const clsScheduleList& list = state_.roundList();
    quiet_ = true;
    const int selected = list.SelectedIndex();
    // An index of -1, or one past the current rows, leaves nothing selected.
    if (selected < 0 || selected >= picGameListView_->rowCount()) {
        picGameListView_->clearSelection();
    } else {
        picGameListView_->selectRow(selected);
        // NoUpdate moves the current cell to the row without changing the selection just made.
        picGameListView_->setCurrentCell(selected, 0, QItemSelectionModel::NoUpdate);
        // A row the user chose in the list stays where the user sees it; any other change
        // brings the list's top row into view.
        const int top = list.TopIndex();
        if (state_.roundListScroll() && top >= 0 && top < picGameListView_->rowCount())
            picGameListView_->verticalScrollBar()->setValue(top);
    }
    quiet_ = false;
}

void RoundListPage::RefreshEntry() {
    const QString text = toQ(state_.roundEntry());
    // An unchanged text returns early, which leaves a box being typed into untouched.
    if (txtScheduleNo_->text() == text) return;
    quiet_ = true;
    bool number = false;
    // Text that is not a number leaves the box as it is. setValue clamps to the range, so 12000
    // shows as 9999.
    const int value = text.toInt(&number);
    if (number) txtScheduleNo_->setValue(value);
    quiet_ = false;
}

void RoundListPage::RefreshAvailability() {
    const DownloadAvailability& a = state_.availability();
    // Each button and its menu action are enabled together from the same flag.
    for (int i = 0; i < 3; ++i) {
        cmdOfficialDownload_[i]->setEnabled(a.Official[static_cast<std::size_t>(i)]);
        menu_.mnuData_OfficialDownload[static_cast<std::size_t>(i)]->setEnabled(
            a.Official[static_cast<std::size_t>(i)]);
    }
    menu_.mnuData_SetNoGame->setEnabled(a.SetNoGame);
    menu_.mnuData_SetNoGameClear->setEnabled(a.SetNoGameClear);
}

void RoundListPage::FocusList() {
    picGameListView_->setFocus();
}

void RoundListPage::txtScheduleNo_Change(const QString& text) {
    // Changes made by RefreshEntry are ignored here.
    if (quiet_) return;
    const bool found = state_.setRoundEntry(fromQ(text), RoundEntrySource::Typing);
    // A round of the list takes the focus to its row; any other keeps it here for typing on.
    if (found && state_.round() > 0) FocusList();
}

void RoundListPage::picGameListView_SelectionChanged() {
    if (quiet_) return;
    const auto rows = picGameListView_->selectionModel()->selectedRows();
    // With single selection at most one row is selected; no selection is passed on as -1.
    state_.roundList().SelectIndex(rows.isEmpty() ? -1 : rows.first().row());
}

}  // namespace brenvik::ui
