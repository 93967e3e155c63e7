/*
 * Asks the user for a number of singles in a modal dialog built from a Question. The dialog holds
 * a spin box, an optional pair of scope radio buttons and an optional note line. OK accepts and
 * Cancel rejects; afterwards the caller reads count() and within().
 */
#include "ui/frmValueCount.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/toolkit/Widgets.h"

namespace brenvik::ui {

frmValueCount::frmValueCount(QWidget* owner, const Question& question, bool topMost)
    : QDialog(owner) {
    setObjectName(QStringLiteral("frmValueCount"));
    setWindowTitle(question.title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    stayOnTopWith(this, topMost);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(question.prompt, this));
    txtCount = new QSpinBox(this);
    txtCount->setObjectName(QStringLiteral("txtCount"));
    // Taking the larger of maximum and 1 keeps the range valid when maximum is 0 or negative; both
    // give a range of 1..1.
    txtCount->setRange(1, std::max(question.maximum, 1));
    // The initial value is clamped into the same range. For example, maximum 0 with initial 5
    // gives the range 1..1 and the value 1.
    txtCount->setValue(std::clamp(question.initial, 1, std::max(question.maximum, 1)));
    txtCount->setGroupSeparatorShown(true);
    txtCount->setMinimumWidth(100);
    row->addWidget(txtCount);
    row->addStretch(1);
    layout->addLayout(row);

    if (question.askScope) {
        optAll =
            new QRadioButton(QStringLiteral("すべてのシングル (3^13 = 1,594,323 口) から"), this);
        optAll->setObjectName(QStringLiteral("optAll"));
        optWithin =
            new QRadioButton(QStringLiteral("現在のマルチのシングル (%1 口) から")
                                 .arg(QLocale(QLocale::English).toString(question.currentSingles)),
                             this);
        optWithin->setObjectName(QStringLiteral("optWithin"));
        // The scope choice is disabled when the current multi has no singles. optAll starts
        // checked, so within() is false unless the user changes it.
        optWithin->setEnabled(question.currentSingles > 0);
        optAll->setChecked(true);
        layout->addWidget(optAll);
        layout->addWidget(optWithin);
    }
    lblNote = new QLabel(question.note, this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    // The note is hidden when it is empty, so no blank row appears.
    lblNote->setVisible(!question.note.isEmpty());
    layout->addWidget(lblNote);

    const OkCancel buttonPair = okCancelButtons(this);
    cmdOK = buttonPair.ok;
    cmdCancel = buttonPair.cancel;
    for (QPushButton* b : {cmdOK, cmdCancel}) b->setMinimumWidth(80);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Focus and a full selection let typing replace the initial value at once.
    txtCount->setFocus();
    txtCount->selectAll();
}

int frmValueCount::count() const {
    return txtCount->value();
}

bool frmValueCount::within() const {
    // optWithin stays null when askScope is false, so within() is false in that case.
    return optWithin && optWithin->isChecked();
}

}  // namespace brenvik::ui
