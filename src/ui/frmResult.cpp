/*
 * Shows one round's winnings as a modal dialog of read-only figures taken from a ResultWinnings,
 * which ShowForm builds from the round's cached result and five grade counts. ShowForm parents the
 * dialog to the owner's top-level window and keeps it on top when that window is. It then either
 * runs the dialog or hands it to a process-wide hook set through SetShowHook. The constructor lays
 * out a six-column grid: a header row, three grade rows reading prize × count = winnings, a rule,
 * then three total rows. Below the grid sit the calibration and OK buttons.
 */
#include "ui/frmResult.h"

#include "ui/frmCalibration.h"
#include "ui/toolkit/Widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brenvik::ui {
namespace {

// A function-local static, built on first use and kept for the whole process. It starts empty, so
// ShowForm runs the dialog until a hook is set.
frmResult::ShowHook& showHook() {
    static frmResult::ShowHook hook;
    return hook;
}

// Vertical centring is always added; only the horizontal part comes from the caller, and it
// defaults to centred.
QLabel* fixedText(const QString& text, QWidget* parent, Qt::Alignment align = Qt::AlignCenter) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

}  // namespace

// Passing an empty function puts ShowForm back to running the dialog itself.
void frmResult::SetShowHook(ShowHook hook) {
    showHook() = std::move(hook);
}

void frmResult::ShowForm(QWidget* ownerForm, int32_t round, const std::array<int32_t, 5>& counts) {
    // The owner is resolved to its top-level window, so both the parent and the stay-on-top test
    // use the window rather than a child widget.
    QWidget* owner = ownerForm ? ownerForm->window() : nullptr;
    frmResult form(owner, ResultWinnings::FromCache(round, counts), staysOnTop(owner));
    // The hook gets a form that lives on the stack and is destroyed once the hook returns, so it
    // must not keep the reference.
    if (showHook()) {
        showHook()(form);
        return;
    }
    form.exec();
}

// Every figure is a right-aligned sunken panel, white with black text whatever the style. The
// background colour only paints because of autoFillBackground. The object name lets code find each
// figure by name.
QLabel* frmResult::figure(const QString& name, const std::string& text) {
    auto* label = new QLabel(QString::fromStdString(text), this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setMinimumWidth(110);
    label->setContentsMargins(4, 2, 4, 2);
    return label;
}

frmResult::frmResult(QWidget* parent, const ResultWinnings& figures, bool topMost)
    : QDialog(parent), figures_(figures) {
    setObjectName(QStringLiteral("frmResult"));
    setWindowTitle(QString::fromUtf8(ResultWinnings::Caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    stayOnTopWith(this, topMost);
    setModal(true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->addWidget(fixedText(QStringLiteral("当せん金"), this), 0, 1);
    grid->addWidget(fixedText(QStringLiteral("口数"), this), 0, 3);
    grid->addWidget(fixedText(QStringLiteral("当選金額"), this), 0, 5);
    static const char* const rowHeads[] = {"１等", "２等", "３等"};
    // g runs from 1 to 3 and serves as both grid row and array index, so element 0 of lblMoney,
    // lblCount and lblGetMoney is never shown. For example, g = 2 puts rowHeads[1] in column 0 and
    // lblMoney[2] in column 1 of row 2.
    for (int g = 1; g <= 3; ++g) {
        const auto i = static_cast<std::size_t>(g);
        grid->addWidget(fixedText(QString::fromUtf8(rowHeads[g - 1]), this), g, 0);
        grid->addWidget(figure(QStringLiteral("lblMoney(%1)").arg(g), figures_.lblMoney[i]), g, 1);
        grid->addWidget(fixedText(QStringLiteral("×"), this), g, 2);
        QLabel* count = figure(QStringLiteral("lblCount(%1)").arg(g), figures_.lblCount[i]);
        // The count column replaces the 110-pixel minimum width that figure sets with a narrower
        // 70.
        count->setMinimumWidth(70);
        grid->addWidget(count, g, 3);
        grid->addWidget(fixedText(QStringLiteral("＝"), this), g, 4);
        grid->addWidget(figure(QStringLiteral("lblGetMoney(%1)").arg(g), figures_.lblGetMoney[i]),
                        g, 5);
    }

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The rule fills row 4 across all six columns.
    grid->addWidget(rule, 4, 0, 1, 6);

    const Qt::Alignment right = Qt::AlignRight;
    // Each total caption spans columns 1 to 4, right-aligned, so it ends next to its figure in
    // column 5.
    grid->addWidget(fixedText(QStringLiteral("当選金額合計"), this, right), 5, 1, 1, 4);
    grid->addWidget(figure(QStringLiteral("lblGetMoneyTotal(0)"), figures_.lblGetMoneyTotal[0]), 5,
                    5);
    grid->addWidget(fixedText(QStringLiteral("収支合計"), this, right), 6, 1, 1, 4);
    QLabel* balance = figure(QStringLiteral("lblGetMoneyTotal(1)"), figures_.lblGetMoneyTotal[1]);
    // A negative balance turns only the text red. The palette is copied from the label, so the
    // white background that figure set is kept.
    if (figures_.BalanceNegative) {
        QPalette palette = balance->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        balance->setPalette(palette);
    }
    grid->addWidget(balance, 6, 5);
    grid->addWidget(fixedText(QStringLiteral("次回繰越金"), this, right), 7, 1, 1, 4);
    grid->addWidget(figure(QStringLiteral("lblNextMoney"), figures_.lblNextMoney), 7, 5);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(80);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // How far the payout model's winner counts held in the rounds the player has.
    cmdCalibration = new QPushButton(QStringLiteral("予測の検証(&V)..."), this);
    cmdCalibration->setObjectName(QStringLiteral("cmdCalibration"));
    connect(cmdCalibration, &QPushButton::clicked, this,
            [this] { frmCalibration::ShowForm(this); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCalibration);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace brenvik::ui
