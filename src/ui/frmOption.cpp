/*
 * Builds the options dialog from the settings key table. Each byte key with an option caption gets
 * a check box, placed in one of three group boxes chosen by the key name's prefix and ticked from
 * the current settings value through the key's member pointer. Every box is kept in options_
 * together with its key. OK writes each box back into the settings as 1 or 0, and the reset button
 * only re-ticks the boxes from the keys' defaults. The copy group sits on the left; the marking
 * and network groups and the buttons sit on the right.
 */
#include "ui/frmOption.h"
#include "ui/toolkit/Widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <string_view>

namespace brenvik::ui {
namespace {

// The values double as indices into the frames array below, so their order must match the order
// the three group boxes are created in.
enum Frame { fraCopy, fraMark, fraNet };

// Any key starting with neither "Copy" nor "Net" falls through to the marking frame.
Frame frameOf(std::string_view key) {
    if (key.starts_with("Copy")) return fraCopy;
    if (key.starts_with("Net")) return fraNet;
    return fraMark;
}

// chkCopyHeader ... chkMarkLeft; the network key's box drops the "Net".
QString controlName(std::string_view key) {
    // Three is the length of "Net". A key "NetX" yields "chkX", while "CopyX" keeps its prefix and
    // yields "chkCopyX".
    if (key.starts_with("Net")) key.remove_prefix(3);
    return QStringLiteral("chk") +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

frmOption::frmOption(QWidget* parent, bool topMost) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral(" オプション"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    stayOnTopWith(this, topMost);

    std::array<QGroupBox*, 3> frames{
        new QGroupBox(QStringLiteral("クリップボードへコピー(&C)"), this),
        new QGroupBox(QStringLiteral("マーク方法(&M)"), this),
        new QGroupBox(QStringLiteral("ネットワーク(&N)"), this),
    };
    frames[fraCopy]->setObjectName(QStringLiteral("fraCopy"));
    frames[fraMark]->setObjectName(QStringLiteral("fraMark"));
    frames[fraNet]->setObjectName(QStringLiteral("fraNet"));
    // Each layout is given its group box as parent and installs itself there, which
    // frame->layout() relies on when the boxes are added.
    for (QGroupBox* f : frames) new QVBoxLayout(f);

    const Settings& s = basIniFile::values();
    for (const basIniFile::KeyInfo& key : basIniFile::Keys()) {
        // Keys of other types, and byte keys without a caption, get no box and are never written
        // by OK or reset.
        if (key.type != basIniFile::KeyType::Byte || !key.optionCaption) continue;
        QGroupBox* frame = frames[frameOf(key.name)];
        auto* box = new QCheckBox(QString::fromUtf8(key.optionCaption), frame);
        box->setObjectName(controlName(key.name));
        // Any nonzero byte counts as ticked; OK then stores it back as exactly 1.
        box->setChecked(s.*key.byteMember != 0);
        frame->layout()->addWidget(box);
        // The address of the table entry is kept for OK and reset, so the entry must stay valid
        // for as long as the dialog lives.
        options_.push_back({&key, box});
    }

    const auto [cmdOK, cmdCancel] = okCancelButtons(this);
    auto* cmdFormat = new QPushButton(QStringLiteral("初期値に戻す"), this);
    cmdFormat->setObjectName(QStringLiteral("cmdFormat"));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdFormat, &QPushButton::clicked, this, [this] { cmdFormat_Click(); });

    auto* right = new QVBoxLayout;
    right->addWidget(frames[fraMark]);
    right->addWidget(frames[fraNet]);
    right->addStretch(1);
    right->addWidget(cmdFormat);
    right->addSpacing(12);
    right->addWidget(cmdOK);
    right->addWidget(cmdCancel);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frames[fraCopy]);
    layout->addLayout(right);
    // Measured only after every box is in place, so the fixed size fits however many keys
    // qualified.
    setFixedSize(sizeHint());
}

void frmOption::cmdOK_Click() {
    Settings& s = basIniFile::values();
    for (const Option& o : options_) s.*o.key->byteMember = o.box->isChecked() ? 1 : 0;
    accept();
}

void frmOption::cmdFormat_Click() {
    // Only the boxes: the settings change when OK follows.
    for (const Option& o : options_) o.box->setChecked(o.key->defaultValue != 0);
}

}  // namespace brenvik::ui
