/*
 * Runs the mark-sheet print dialog: builds the controls, fills them from Printer.ini and the print
 * data, and sends print jobs. Controls() and SetControls() convert between the widgets and a
 * PrintDialogState, and printing (Request), test printing and saving (Settings) all read the
 * widgets through that snapshot. The printer shared by the whole run,
 * PrintDialogState::ProgramPrinter(), is set when the stored printer is found on opening or when
 * the user picks one. PrinterName falls back to the system default while it is empty. Every way of
 * closing passes through done, which saves the settings once.
 */
#include "ui/frmPrint.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/AppInfo.h"
#include "app/BusyPointer.h"
#include "app/Messages.h"
#include "app/Utf8.h"
#include "ui/toolkit/QtPrinterBackend.h"
#include "ui/toolkit/QtText.h"

namespace brenvik::ui {
namespace {

// Right-aligned fixed-width line edit shared by the page, shift and round boxes; the key filter is
// attached later in BuildControls.
QLineEdit* numberBox(const char* name, QWidget* parent, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// A buddy lets the label's & mnemonic move focus to that box; plain unit labels such as "mm" pass
// null.
QLabel* label(const char* text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    if (buddy) l->setBuddy(buddy);
    return l;
}

}  // namespace

// BuildControls must run before Form_Load, because Form_Load fills the widgets that BuildControls
// creates.
frmPrint::frmPrint(QWidget* owner, MarkSheetPrint print)
    : QDialog(owner), print_(std::move(print)) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral(" 印刷"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildControls();
    Form_Load();
}

void frmPrint::ShowForm(QWidget* owner, int32_t singleCount,
                        const std::vector<int32_t>& singleNumbers, int32_t openNo,
                        const std::string& kumi, const std::string& fileName) {
    // A count beyond the numbers handed in would read past them.
    const auto count = static_cast<std::size_t>(
        std::clamp<int64_t>(singleCount, 0, static_cast<int64_t>(singleNumbers.size())));
    // Only the first count numbers are copied. For example, a count of 15 with 10 numbers gives 10
    // singles, and a negative count gives an empty list.
    std::vector<int32_t> singles(singleNumbers.begin(),
                                 singleNumbers.begin() + static_cast<std::ptrdiff_t>(count));
    // Numbers that are no singles would print wrong sheets.
    if (!MarkSheetPrint::CheckSingles(singles)) return;
    // The dialog lives on the stack; exec blocks until it closes, and done has already saved
    // Printer.ini by then.
    frmPrint w(owner, MarkSheetPrint(std::move(singles), openNo, kumi, fileName));
    w.exec();
}

void frmPrint::BuildControls() {
    cmbPrinters = new QComboBox(this);
    cmbPrinters->setObjectName(QStringLiteral("cmbPrinters"));
    cmbPrinters->setMinimumWidth(260);
    cmbDirection = new QComboBox(this);
    cmbDirection->setObjectName(QStringLiteral("cmbDirection"));

    auto* fraPages = new QGroupBox(QStringLiteral("印刷範囲"), this);
    optPages0 = new QRadioButton(QStringLiteral("全て(&A)"), fraPages);
    optPages0->setObjectName(QStringLiteral("optPages0"));
    optPages1 = new QRadioButton(QStringLiteral("ページ指定(&G)"), fraPages);
    optPages1->setObjectName(QStringLiteral("optPages1"));
    // The group makes the two radio buttons exclusive, so checking one unchecks the other.
    auto* group = new QButtonGroup(this);
    group->addButton(optPages0, 0);
    group->addButton(optPages1, 1);
    txtStart = numberBox("txtStart", fraPages, 56);
    txtEnd = numberBox("txtEnd", fraPages, 56);
    auto* pages = new QGridLayout(fraPages);
    pages->addWidget(optPages0, 0, 0);
    pages->addWidget(optPages1, 1, 0);
    pages->addWidget(txtStart, 1, 1);
    pages->addWidget(label("ページから(&F)", txtStart, fraPages), 1, 2);
    pages->addWidget(txtEnd, 1, 3);
    pages->addWidget(label("ページまで(&T)", txtEnd, fraPages), 1, 4);
    // The empty stretching column keeps the boxes and labels packed to the left as the frame
    // widens.
    pages->setColumnStretch(5, 1);

    auto* fraShift = new QGroupBox(QStringLiteral("位置調整"), this);
    txtLeft = numberBox("txtLeft", fraShift, 64);
    txtTop = numberBox("txtTop", fraShift, 64);
    cmdTest = new QPushButton(QStringLiteral("テスト印刷"), fraShift);
    cmdTest->setObjectName(QStringLiteral("cmdTest"));
    auto* shift = new QGridLayout(fraShift);
    shift->addWidget(label("左側に", txtLeft, fraShift), 0, 0);
    shift->addWidget(txtLeft, 0, 1);
    shift->addWidget(label("mm", nullptr, fraShift), 0, 2);
    shift->addWidget(label("上側に", txtTop, fraShift), 1, 0);
    shift->addWidget(txtTop, 1, 1);
    shift->addWidget(label("mm", nullptr, fraShift), 1, 2);
    shift->setColumnStretch(3, 1);
    // The test button spans both shift rows.
    shift->addWidget(cmdTest, 0, 4, 2, 1);

    auto* fraDetail = new QGroupBox(QStringLiteral("印刷詳細設定"), this);
    chkOpenNo = new QCheckBox(QStringLiteral("「開催回」を印刷"), fraDetail);
    chkOpenNo->setObjectName(QStringLiteral("chkOpenNo"));
    txtOpenNo = numberBox("txtOpenNo", fraDetail, 56);
    auto* lblOpenNo = label("回", nullptr, fraDetail);
    lblOpenNo->setObjectName(QStringLiteral("lblOpenNo"));
    cmbKumi = new QComboBox(fraDetail);
    cmbKumi->setObjectName(QStringLiteral("cmbKumi"));
    chkOpenText = new QCheckBox(QStringLiteral("「対戦カード」を印刷"), fraDetail);
    chkOpenText->setObjectName(QStringLiteral("chkOpenText"));
    chkPageText = new QCheckBox(QStringLiteral("「ページ番号」を印刷"), fraDetail);
    chkPageText->setObjectName(QStringLiteral("chkPageText"));
    chkFileText = new QCheckBox(QStringLiteral("「ファイル名」を印刷"), fraDetail);
    chkFileText->setObjectName(QStringLiteral("chkFileText"));
    auto* detail = new QGridLayout(fraDetail);
    detail->addWidget(chkOpenNo, 0, 0);
    detail->addWidget(txtOpenNo, 0, 1);
    detail->addWidget(lblOpenNo, 0, 2);
    detail->addWidget(cmbKumi, 0, 3);
    detail->addWidget(chkOpenText, 1, 0, 1, 4);
    detail->addWidget(chkPageText, 2, 0, 1, 4);
    detail->addWidget(chkFileText, 3, 0, 1, 4);
    detail->setColumnStretch(4, 1);

    chkSendDataA = new QCheckBox(QStringLiteral(" プリンタにまとめてデータを送る"), this);
    chkSendDataA->setObjectName(QStringLiteral("chkSendDataA"));
    cmdPrint = new QPushButton(QStringLiteral("OK"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* top = new QGridLayout;
    top->addWidget(label("プリンタ(&P)：", cmbPrinters, this), 0, 0);
    top->addWidget(cmbPrinters, 0, 1);
    top->addWidget(label("印刷方向：", cmbDirection, this), 1, 0);
    top->addWidget(cmbDirection, 1, 1, Qt::AlignLeft);
    top->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkSendDataA);
    buttons->addStretch(1);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraPages);
    layout->addWidget(fraShift);
    layout->addWidget(fraDetail);
    layout->addLayout(buttons);

    // eventFilter then sees the key presses of these five boxes.
    for (QLineEdit* box : {txtStart, txtEnd, txtLeft, txtTop, txtOpenNo})
        box->installEventFilter(this);
    // Because the radio buttons are exclusive, checking either one toggles optPages0, so this
    // single connection covers both.
    connect(optPages0, &QRadioButton::toggled, this, [this] { UpdateEnabled(); });
    connect(chkOpenNo, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
    // activated fires only on a user choice, not on setCurrentIndex, so selecting the stored
    // printer in Form_Load has to set the program printer itself. The range check skips index -1.
    connect(cmbPrinters, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(printers_.size()))
            PrintDialogState::ProgramPrinter() = printers_[static_cast<std::size_t>(index)];
    });
    connect(cmdTest, &QPushButton::clicked, this, [this] { cmdTest_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPrint::Form_Load() {
    const std::string path = PrinterIni::FilePath();
    // The system's default printer is the choice of a new file only: a file without a
    // printer, or with one that is not installed, opens and closes with no printer chosen.
    PrinterIni::CreateIfMissing(path, DefaultPrinterName());
    // The settings start from Defaults before Load is given them to read the file into.
    PrinterSettings settings = PrinterIni::Defaults("");
    PrinterIni::Load(path, "", settings);

    printers_ = InstalledPrinterNames();
    for (const std::string& name : printers_) cmbPrinters->addItem(toQ(name));
    for (const char* item : PrintDialogState::DirectionItems)
        cmbDirection->addItem(QString::fromUtf8(item));
    for (const char* item : PrintDialogState::KumiItems) cmbKumi->addItem(QString::fromUtf8(item));

    const int32_t chosen = PrintDialogState::PrinterIndex(printers_, settings.PrinterName);
    // When PrinterIndex gives a negative index, the combo is left with no selection.
    cmbPrinters->setCurrentIndex(chosen);
    // Selecting the stored printer makes it the one used, as choosing it does.
    if (chosen >= 0) PrintDialogState::ProgramPrinter() = settings.PrinterName;
    // SetControls also runs UpdateEnabled, so the boxes' enabled state matches the loaded choices.
    SetControls(PrintDialogState::Opening(print_, settings));
}

// Texts are copied exactly as typed; any checking of the numbers is left to PrintDialogState.
PrintDialogState frmPrint::Controls() const {
    PrintDialogState s;
    s.cmbDirection = cmbDirection->currentIndex();
    s.allPages = optPages0->isChecked();
    s.txtStart = fromQ(txtStart->text());
    s.txtEnd = fromQ(txtEnd->text());
    s.txtLeft = fromQ(txtLeft->text());
    s.txtTop = fromQ(txtTop->text());
    s.txtOpenNo = fromQ(txtOpenNo->text());
    s.chkOpenNo = chkOpenNo->isChecked();
    s.chkOpenText = chkOpenText->isChecked();
    s.chkPageText = chkPageText->isChecked();
    s.chkFileText = chkFileText->isChecked();
    s.chkSendDataA = chkSendDataA->isChecked();
    s.cmbKumi = cmbKumi->currentIndex();
    return s;
}

// UpdateEnabled is called at the end because setChecked on a box that is already in that state
// emits no toggled signal.
void frmPrint::SetControls(const PrintDialogState& s) {
    cmbDirection->setCurrentIndex(s.cmbDirection);
    (s.allPages ? optPages0 : optPages1)->setChecked(true);
    txtStart->setText(toQ(s.txtStart));
    txtEnd->setText(toQ(s.txtEnd));
    txtLeft->setText(toQ(s.txtLeft));
    txtTop->setText(toQ(s.txtTop));
    txtOpenNo->setText(toQ(s.txtOpenNo));
    chkOpenNo->setChecked(s.chkOpenNo);
    chkOpenText->setChecked(s.chkOpenText);
    chkPageText->setChecked(s.chkPageText);
    chkFileText->setChecked(s.chkFileText);
    chkSendDataA->setChecked(s.chkSendDataA);
    cmbKumi->setCurrentIndex(s.cmbKumi);
    UpdateEnabled();
}

// Unlike PrinterName, there is no fallback here: with no selection Printer.ini stores "", which
// keeps the file's printer unset.
std::string frmPrint::chosenPrinter() const {
    const int index = cmbPrinters->currentIndex();
    return index >= 0 && index < static_cast<int>(printers_.size())
               ? printers_[static_cast<std::size_t>(index)]
               : std::string();
}

// If nothing has been chosen during this run, the system default printer is used.
std::string frmPrint::PrinterName() {
    const std::string& chosen = PrintDialogState::ProgramPrinter();
    return chosen.empty() ? DefaultPrinterName() : chosen;
}

// The start and end boxes are enabled only for a page range, and the round box only when the round
// is to be printed.
void frmPrint::UpdateEnabled() {
    txtStart->setEnabled(!optPages0->isChecked());
    txtEnd->setEnabled(!optPages0->isChecked());
    txtOpenNo->setEnabled(chkOpenNo->isChecked());
}

// Selection is applied after the base class has shown the dialog.
void frmPrint::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Typing replaces a box's text, whichever box the user starts in.
    for (QLineEdit* box : {txtStart, txtEnd, txtLeft, txtTop, txtOpenNo}) box->selectAll();
}

// Returning true swallows the key. A printable single character that AcceptsKey rejects never
// reaches the box; text longer than one character passes.
bool frmPrint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Typed characters other than the number's own are dropped; keys without a character
        // (arrows, Delete, Tab) and control characters act as usual.
        if (text.size() == 1 && text.at(0).isPrint() &&
            !PrintDialogState::AcceptsKey(text.at(0).unicode()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// A failure is reported under the procedure name, and the jobs after it are not sent.
void frmPrint::Send(const std::vector<PrintJob>& jobs, const char* procedure) {
    for (const PrintJob& job : jobs) {
        std::string error;
        if (!PrintJobToPrinter(job, error)) {
            ErrorReport("frmPrint").message(procedure, error);
            return;
        }
    }
}

void frmPrint::cmdPrint_Click() {
    // With no singles, the click does nothing.
    if (print_.SingleCount() == 0) return;
    // The busy pointer lasts until the print stream has finished or failed.
    BusyScope busy;
    // Page by page, with the progress window and its 中止: a print of every single of a large
    // multi must neither hold all its pages nor be beyond stopping.
    std::string error;
    // The request is built from the controls as they are at the moment of the click, addressed to
    // the printer that PrinterName resolves.
    if (!PrintStreamToPrinter(print_.Stream(Controls().Request(PrinterName())), error))
        ErrorReport("frmPrint").message("cmdPrint_Click", error);
}

void frmPrint::cmdTest_Click() {
    // Nothing is printed unless the user confirms.
    if (!messages().ask(app::Title, "テスト印刷しますがよろしいですか？")) return;
    BusyScope busy;
    // The test print is a single job built from the same request as a real print.
    Send({print_.TestJob(Controls().Request(PrinterName()))}, "cmdTest_Click");
}

// accept, reject and closing the window all end here, so settings are saved on cancel too. saved_
// keeps a second call from writing the file again.
void frmPrint::done(int r) {
    if (!saved_) {
        saved_ = true;
        PrinterIni::Save(PrinterIni::FilePath(), Controls().Settings(chosenPrinter()));
    }
    QDialog::done(r);
}

}  // namespace brenvik::ui
