#pragma once
#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "printing/MarkSheetPrint.h"
#include "window/PrintDialogState.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brenvik::ui {

// The print window: prints the singles onto mark sheets, ten to a page, on the chosen printer,
// and keeps the printer settings in SysData/Printer.ini.
class frmPrint : public QDialog {
    Q_OBJECT
  public:
    // Opens Printer.ini (made with the defaults when missing) and fills the controls.
    frmPrint(QWidget* owner, MarkSheetPrint print);

    // The main window's 印刷: the singles as selection numbers, the round, the group text ("A",
    // "B" or empty: the main window passes empty) and the file-name part of the prediction
    // file. Modal over the owner; returns when the window is closed.
    static void ShowForm(QWidget* owner, int32_t singleCount,
                         const std::vector<int32_t>& singleNumbers, int32_t openNo,
                         const std::string& kumi, const std::string& fileName);

    // The controls as values, and back.
    PrintDialogState Controls() const;
    void SetControls(const PrintDialogState& state);
    // The printer used: the one chosen here or earlier in the run, else the system default.
    static std::string PrinterName();
    // The printer selected in cmbPrinters, "" for none: what Printer.ini keeps.
    std::string chosenPrinter() const;

    void cmdPrint_Click();
    void cmdTest_Click();

    QComboBox* cmbPrinters = nullptr;
    QComboBox* cmbDirection = nullptr;
    QRadioButton* optPages0 = nullptr;
    QRadioButton* optPages1 = nullptr;
    QLineEdit* txtStart = nullptr;
    QLineEdit* txtEnd = nullptr;
    QLineEdit* txtLeft = nullptr;
    QLineEdit* txtTop = nullptr;
    QPushButton* cmdTest = nullptr;
    QCheckBox* chkOpenNo = nullptr;
    QLineEdit* txtOpenNo = nullptr;
    QComboBox* cmbKumi = nullptr;
    QCheckBox* chkOpenText = nullptr;
    QCheckBox* chkPageText = nullptr;
    QCheckBox* chkFileText = nullptr;
    QCheckBox* chkSendDataA = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;

  public slots:
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void Form_Load();
    void UpdateEnabled();
    // Sends the jobs in order; the back end's message for the first that fails, then stops.
    void Send(const std::vector<PrintJob>& jobs, const char* procedure);

    MarkSheetPrint print_;
    std::vector<std::string> printers_;
    bool saved_ = false;
};

}  // namespace brenvik::ui
