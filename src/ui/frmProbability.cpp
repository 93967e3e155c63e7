/*
 * Edits the player's probabilities for 13 matches in a grid with three column groups: public
 * percentages, editable player figures, and ratio labels. All values live in a copy of
 * ProbabilityDialogState. Typing into a player cell passes the text to the state, and showRow then
 * redraws that row from the state; filling_ stops those redraws from feeding back into the state.
 * The copy and paste buttons change the state and redraw every row. OK asks the state to Accept
 * and closes only when no error comes back. ShowForm builds the state from MainState and writes
 * the result back only when the dialog is accepted.
 */
#include "ui/frmProbability.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Clipboard.h"
#include "app/Messages.h"
#include "ui/toolkit/QtText.h"
#include "ui/toolkit/Widgets.h"
#include "window/MainState.h"

namespace brenvik::ui {
namespace {

// A ratio above 1: the player rates the outcome higher than the public does.
const QColor AboveText(176, 0, 0);
// The pale background for ratio cells above 1. AboveText also colours the notes label.
const QColor AboveBack(255, 222, 222);

// Text cells are always vertically centred; only the horizontal alignment varies.
QLabel* cell(const QString& text, QWidget* parent, Qt::Alignment align = Qt::AlignRight) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

}  // namespace

// The dialog's parent is the owner's top-level window, or none when owner is null.
void frmProbability::ShowForm(QWidget* owner, MainState& state) {
    QWidget* window = owner ? owner->window() : nullptr;
    frmProbability dialog(
        window,
        ProbabilityDialogState(state.currentVote(), state.gameSchedule(), state.figures(),
                               state.valueRequest().PreviousResult, state.firstCarryOver()),
        staysOnTop(window));
    // On cancel or close, MainState is left untouched.
    if (dialog.exec() != QDialog::Accepted) return;
    state.setFigures(dialog.figures());
    state.setFirstCarryOver(dialog.firstCarryOver());
}

frmProbability::frmProbability(QWidget* owner, const ProbabilityDialogState& state, bool topMost)
    : QDialog(owner), state_(state) {
    setObjectName(QStringLiteral("frmProbability"));
    setWindowTitle(QString::fromUtf8(ProbabilityDialogState::Title));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    stayOnTopWith(this, topMost);
    setModal(true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    const QStringList groups = {QStringLiteral("投票率 (%)"), QStringLiteral("予想確率"),
                                QStringLiteral("予想 / 投票率")};
    // Group g starts at column 2 + 4g, which is 2, 6 and 10, and spans the three outcome columns.
    // Columns 5 and 9 stay empty as gaps.
    for (int g = 0; g < 3; ++g)
        grid->addWidget(cell(groups[g], this, Qt::AlignHCenter), 0, 2 + 4 * g, 1, 3);
    grid->addWidget(cell(QStringLiteral("No."), this), 1, 0);
    grid->addWidget(cell(QStringLiteral("ホーム vs アウェイ"), this, Qt::AlignLeft), 1, 1);
    const QStringList outcomes = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("2")};
    for (int g = 0; g < 3; ++g)
        for (int c = 0; c < 3; ++c)
            grid->addWidget(cell(outcomes[c], this, Qt::AlignHCenter), 1, 2 + 4 * g + c);
    // Thin gaps between the three groups.
    grid->setColumnMinimumWidth(5, 10);
    grid->setColumnMinimumWidth(9, 10);

    // Match m goes on grid row m + 1 below the two header rows. The arrays have 14 entries, and
    // index 0 is unused.
    for (int m = 1; m <= 13; ++m) {
        const auto i = static_cast<std::size_t>(m);
        const ProbabilityRow& row = state_.Row(m);
        const int r = m + 1;
        grid->addWidget(cell(toQ(row.number), this), r, 0);
        QLabel* teams = cell(toQ(row.teams), this, Qt::AlignLeft);
        teams->setMinimumWidth(200);
        grid->addWidget(teams, r, 1);
        for (int c = 0; c < 3; ++c) {
            const auto k = static_cast<std::size_t>(c);
            lblPublic[i][k] = cell(toQ(row.publicPercent[k]), this);
            lblPublic[i][k]->setObjectName(QStringLiteral("lblPublic(%1,%2)").arg(m).arg(c));
            lblPublic[i][k]->setMinimumWidth(48);
            grid->addWidget(lblPublic[i][k], r, 2 + c);

            auto* edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("txtPlayer(%1,%2)").arg(m).arg(c));
            edit->setAlignment(Qt::AlignRight);
            edit->setMaxLength(24);
            edit->setFixedWidth(56);
            txtPlayer[i][k] = edit;
            grid->addWidget(edit, r, 6 + c);
            // m and c are captured by value, so each cell reports its own match and outcome. While
            // showRow is writing, filling_ makes the handler ignore the change; otherwise writing
            // the state's text back would be handed to SetText again.
            connect(edit, &QLineEdit::textChanged, this, [this, m, c](const QString& text) {
                if (filling_) return;
                state_.SetText(m, c, fromQ(text));
                // Redrawing updates the row's ratios, and may replace the typed text with the
                // state's form of it.
                showRow(m);
            });

            lblRatio[i][k] = cell(QString(), this);
            lblRatio[i][k]->setObjectName(QStringLiteral("lblRatio(%1,%2)").arg(m).arg(c));
            lblRatio[i][k]->setMinimumWidth(44);
            lblRatio[i][k]->setAutoFillBackground(true);
            lblRatio[i][k]->setContentsMargins(2, 0, 2, 0);
            grid->addWidget(lblRatio[i][k], r, 10 + c);
        }
        // This must come after the inner loop, because showRow touches all three columns of the
        // row.
        showRow(m);
    }

    // The carry-over into 1等 when the player knows better than the cached result.
    auto* carry = new QHBoxLayout;
    carry->addWidget(new QLabel(QStringLiteral("1等への繰越金 (円):"), this));
    // The carry field only updates the state; no redraw is needed because it feeds no other cell.
    txtCarry = new QLineEdit(toQ(state_.CarryText()), this);
    txtCarry->setObjectName(QStringLiteral("txtCarry"));
    txtCarry->setAlignment(Qt::AlignRight);
    txtCarry->setMaxLength(24);
    txtCarry->setFixedWidth(140);
    connect(txtCarry, &QLineEdit::textChanged, this,
            [this](const QString& text) { state_.SetCarryText(fromQ(text)); });
    carry->addWidget(txtCarry);
    auto* lblCarryNote = new QLabel(toQ(state_.CarryNote()), this);
    lblCarryNote->setObjectName(QStringLiteral("lblCarryNote"));
    carry->addWidget(lblCarryNote);
    carry->addStretch(1);

    auto* help = new QLabel(
        QStringLiteral(
            "予想確率は 1 : 0 : 2 の順にパーセントまたは比率で入力します"
            "（試合ごとに合計で割り直します）。\n"
            "予想 / 投票率 が 1 を超える結果は、あなたの予想が投票より高く評価しています。"
            "\nすべて空欄にすると予想確率なし (p = q: 投票率を予想確率とする) になります。"),
        this);
    help->setObjectName(QStringLiteral("lblHelp"));
    QString notes;
    // The notes are joined with newlines, with no leading newline before the first.
    for (const std::string& n : state_.Notes()) notes += (notes.isEmpty() ? "" : "\n") + toQ(n);
    auto* lblNotes = new QLabel(notes, this);
    lblNotes->setObjectName(QStringLiteral("lblNotes"));
    // The notes label is hidden when there are no notes.
    lblNotes->setVisible(!notes.isEmpty());
    QPalette warn = lblNotes->palette();
    warn.setColor(QPalette::WindowText, AboveText);
    lblNotes->setPalette(warn);

    cmdCopyPublic = new QPushButton(QStringLiteral("投票率をコピー"), this);
    cmdCopyPublic->setObjectName(QStringLiteral("cmdCopyPublic"));
    // Copying is possible only when the state holds public shares.
    cmdCopyPublic->setEnabled(state_.HasPublic());
    cmdPasteOdds = new QPushButton(QStringLiteral("オッズを貼り付け"), this);
    cmdPasteOdds->setObjectName(QStringLiteral("cmdPasteOdds"));
    const OkCancel buttonPair = okCancelButtons(this);
    cmdOK = buttonPair.ok;
    cmdCancel = buttonPair.cancel;
    for (QPushButton* b : {cmdOK, cmdCancel}) b->setMinimumWidth(80);
    connect(cmdCopyPublic, &QPushButton::clicked, this, [this] { cmdCopyPublic_Click(); });
    connect(cmdPasteOdds, &QPushButton::clicked, this, [this] { cmdPasteOdds_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopyPublic);
    buttons->addWidget(cmdPasteOdds);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(carry);
    layout->addSpacing(4);
    layout->addWidget(help);
    layout->addWidget(lblNotes);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The state decides the row's texts, ratios and highlighting; the widgets only show them.
void frmProbability::showRow(int match) {
    const auto i = static_cast<std::size_t>(match);
    const ProbabilityRow& row = state_.Row(match);
    filling_ = true;
    for (std::size_t k = 0; k < 3; ++k) {
        // A cell is rewritten only when its text differs, because QLineEdit::setText would move
        // the cursor of the cell being typed in to the end.
        if (fromQ(txtPlayer[i][k]->text()) != row.player[k])
            txtPlayer[i][k]->setText(toQ(row.player[k]));
        QLabel* ratio = lblRatio[i][k];
        ratio->setText(toQ(row.ratio[k]));
        QPalette palette = ratio->palette();
        palette.setColor(QPalette::WindowText, row.above[k] ? AboveText : QColor(Qt::black));
        // The background shows because autoFillBackground is set; ratios that are not above 1 use
        // the palette's Base colour.
        palette.setColor(QPalette::Window,
                         row.above[k] ? AboveBack : palette.color(QPalette::Base));
        ratio->setPalette(palette);
        QFont font = ratio->font();
        font.setBold(row.above[k]);
        ratio->setFont(font);
    }
    filling_ = false;
}

void frmProbability::cmdCopyPublic_Click() {
    state_.CopyPublic();
    for (int m = 1; m <= 13; ++m) showRow(m);
}

void frmProbability::cmdPasteOdds_Click() {
    // On an error, only a warning is shown, and the rows are not redrawn.
    const std::string error = state_.PasteOdds(clipboard().text());
    if (!error.empty()) {
        showWarning(ProbabilityDialogState::Title, error);
        return;
    }
    for (int m = 1; m <= 13; ++m) showRow(m);
}

void frmProbability::cmdOK_Click() {
    ProbabilityDialogState::Accepted accepted = state_.Accept();
    // On an error, the dialog stays open with its inputs intact, and figures_ keeps its previous
    // value.
    if (!accepted.error.empty()) {
        showWarning(ProbabilityDialogState::Title, accepted.error);
        return;
    }
    figures_ = std::move(accepted.figures);
    firstCarry_ = accepted.firstCarry;
    accept();
}

}  // namespace brenvik::ui
