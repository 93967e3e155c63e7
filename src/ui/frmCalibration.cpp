/*
 * Runs the calibration over the cached rounds and shows the report in a modal dialog. ShowForm
 * first computes the report under a busy pointer and a delayed progress window. It returns without
 * any dialog when the result holds no value. The constructor fills a read-only table with one row
 * per report row, using CalibrationTable's titles and texts. It then adds a total line, any
 * warnings and an OK button in a vertical layout.
 */
#include "ui/frmCalibration.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/BusyPointer.h"
#include "ui/toolkit/QtText.h"
#include "ui/toolkit/Widgets.h"
#include "window/CalibrationTable.h"
#include "window/DelayedProgress.h"

namespace brenvik::ui {

void frmCalibration::ShowForm(QWidget* owner) {
    // The dialog is parented to the owner's top-level window and copies its stay-on-top state; a
    // null owner gives an unowned dialog.
    QWidget* window = owner ? owner->window() : nullptr;
    ValueResult<CalibrationReport> report;
    {
        BusyScope busy;
        DelayedProgress progress(CalibrationTable::Title, "キャッシュの開催回を読んでいます...");
        report = CalibrateCachedRounds(progress.hook());
    }
    if (!report) return;
    frmCalibration dialog(window, *report, staysOnTop(window));
    dialog.exec();
}

frmCalibration::frmCalibration(QWidget* owner, const CalibrationReport& report, bool topMost)
    : QDialog(owner) {
    setObjectName(QStringLiteral("frmCalibration"));
    setWindowTitle(QString::fromUtf8(CalibrationTable::Title));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    stayOnTopWith(this, topMost);
    setModal(true);

    auto* explanation = new QLabel(messageText(CalibrationTable::Explanation()), this);
    explanation->setWordWrap(true);

    const auto& titles = CalibrationTable::Titles();
    // Rows come from the report and columns from CalibrationTable, so a report with no rows gives
    // an empty table that still has its headers.
    grdRounds = new QTableWidget(static_cast<int>(report.Rows.size()),
                                 static_cast<int>(CalibrationTable::ColumnCount), this);
    grdRounds->setObjectName(QStringLiteral("grdRounds"));
    grdRounds->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRounds->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRounds->verticalHeader()->setVisible(false);
    for (std::size_t c = 0; c < titles.size(); ++c)
        grdRounds->setHorizontalHeaderItem(static_cast<int>(c),
                                           new QTableWidgetItem(toQ(titles[c])));
    for (std::size_t r = 0; r < report.Rows.size(); ++r) {
        const CalibrationTable::Row texts = CalibrationTable::Texts(report.Rows[r]);
        for (std::size_t c = 0; c < texts.size(); ++c) {
            auto* item = new QTableWidgetItem(toQ(texts[c]));
            // Every cell is right-aligned, as the texts are numbers and ratios.
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdRounds->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    grdRounds->resizeColumnsToContents();
    // The table is at least as wide as all its columns together, plus 24 pixels.
    grdRounds->setMinimumWidth(grdRounds->horizontalHeader()->length() + 24);
    grdRounds->setMinimumHeight(220);

    // Indices 1 to 3 of the totals are used for grades 1 to 3; with no rows the label instead says
    // that no round has both vote status and result.
    const auto totals = CalibrationTable::TotalRatios(report.Rows);
    lblTotal = new QLabel(
        report.Rows.empty() ? QStringLiteral("投票状況とくじ結果がそろっている開催回がありません。")
                            : QStringLiteral("全%1回の合計での比　1等: %2　2等: %3　3等: %4")
                                  .arg(report.Rows.size())
                                  .arg(toQ(totals[1]), toQ(totals[2]), toQ(totals[3])),
        this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    QString notes;
    // Warnings are joined with line breaks; with none the label stays hidden.
    for (const std::string& w : report.Warnings) notes += (notes.isEmpty() ? "" : "\n") + toQ(w);
    lblNotes = new QLabel(notes, this);
    lblNotes->setObjectName(QStringLiteral("lblNotes"));
    lblNotes->setVisible(!notes.isEmpty());

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(80);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(explanation);
    layout->addWidget(grdRounds, 1);
    layout->addWidget(lblTotal);
    layout->addWidget(lblNotes);
    layout->addLayout(buttons);
}

}  // namespace brenvik::ui
