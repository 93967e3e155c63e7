// The print window's controls, its Printer.ini round trip and what OK and the test print do
// when the printer is missing. Printing onto a real queue is in cups_print_test.cpp.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "UiFixture.h"
#include "app/Cp932.h"
#include "printing/PrinterIni.h"
#include "ui/frmPrint.h"
#include "ui/toolkit/QtPrinterBackend.h"

namespace brenvik::ui {
namespace {

// The program printer name is cleared before and after each test, so a name set by one test cannot
// reach the next.
class PrintWindowTest : public test::UiTest {
  protected:
    PrintWindowTest() { PrintDialogState::ProgramPrinter().clear(); }
    ~PrintWindowTest() override { PrintDialogState::ProgramPrinter().clear(); }
    // Makes a mark-sheet print with count zero-valued singles, the given round and group, and a
    // fixed file name.
    MarkSheetPrint singles(int count, int32_t round = 45, const char* kumi = "") {
        return MarkSheetPrint(std::vector<int32_t>(static_cast<std::size_t>(count), 0), round, kumi,
                              "yosou.kvr");
    }
};

TEST_F(PrintWindowTest, ControlsAsTheWindowOpens) {
    frmPrint w(nullptr, singles(25));
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" 印刷"));
    EXPECT_EQ(w.cmbDirection->count(), 2);
    EXPECT_EQ(w.cmbDirection->itemText(0), QStringLiteral("A4(縦)"));
    EXPECT_EQ(w.cmbDirection->itemText(1), QStringLiteral("A4(横)"));
    EXPECT_EQ(w.cmbKumi->itemText(0), QStringLiteral("Ａ組"));
    EXPECT_EQ(w.cmbKumi->itemText(1), QStringLiteral("Ｂ組"));
    // An empty group string selects no item; the last line shows that "B" selects index 1.
    EXPECT_EQ(w.cmbKumi->currentIndex(), -1);  // no group handed in
    EXPECT_EQ(w.optPages0->text(), QStringLiteral("全て(&A)"));
    EXPECT_EQ(w.optPages1->text(), QStringLiteral("ページ指定(&G)"));
    EXPECT_TRUE(w.optPages0->isChecked());
    EXPECT_EQ(w.txtStart->text(), QStringLiteral("1"));
    EXPECT_EQ(w.txtEnd->text(), QStringLiteral("3"));
    EXPECT_FALSE(w.txtStart->isEnabled());
    EXPECT_FALSE(w.txtEnd->isEnabled());
    EXPECT_EQ(w.txtLeft->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtOpenNo->text(), QStringLiteral("45"));
    EXPECT_FALSE(w.txtOpenNo->isEnabled());
    EXPECT_EQ(w.chkOpenNo->text(), QStringLiteral("「開催回」を印刷"));
    EXPECT_EQ(w.chkOpenText->text(), QStringLiteral("「対戦カード」を印刷"));
    EXPECT_EQ(w.chkPageText->text(), QStringLiteral("「ページ番号」を印刷"));
    EXPECT_EQ(w.chkFileText->text(), QStringLiteral("「ファイル名」を印刷"));
    EXPECT_EQ(w.chkSendDataA->text(), QStringLiteral(" プリンタにまとめてデータを送る"));
    EXPECT_EQ(w.cmdTest->text(), QStringLiteral("テスト印刷"));
    EXPECT_EQ(w.cmdPrint->text(), QStringLiteral("OK"));
    EXPECT_EQ(w.cmdCancel->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    QStringList labels;
    for (const QLabel* l : w.findChildren<QLabel*>()) labels << l->text();
    // The labels are found by text among all child labels, because they have no member names to
    // reach them by.
    for (const char* text : {"プリンタ(&P)：", "印刷方向：", "ページから(&F)", "ページまで(&T)",
                             "左側に", "上側に", "mm", "回"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    // Every box's text is selected, so typing replaces it.
    for (QLineEdit* box : {w.txtStart, w.txtEnd, w.txtLeft, w.txtTop, w.txtOpenNo})
        EXPECT_EQ(box->selectedText(), box->text()) << box->objectName().toStdString();

    // Choosing page ranges enables the range boxes, and ticking the round option enables the round
    // box.
    w.optPages1->click();
    EXPECT_TRUE(w.txtStart->isEnabled());
    w.chkOpenNo->click();
    EXPECT_TRUE(w.txtOpenNo->isEnabled());
    EXPECT_EQ(frmPrint(nullptr, singles(3, 7, "B")).cmbKumi->currentIndex(), 1);
}

// Typing "1a2.,5-x +" keeps only "12.5-", because letters, the comma, the space and the plus are
// all dropped.
TEST_F(PrintWindowTest, NumberBoxesTakeOnlyNumberKeys) {
    frmPrint w(nullptr, singles(3));
    w.show();
    w.txtLeft->clear();
    QTest::keyClicks(w.txtLeft, QStringLiteral("1a2.,5-x +"));
    EXPECT_EQ(w.txtLeft->text(), QStringLiteral("12.5-"));
    // Backspace removes "-". Left moves the cursor before "5", and Delete removes it, which leaves
    // "12.".
    QTest::keyClick(w.txtLeft, Qt::Key_Backspace);
    QTest::keyClick(w.txtLeft, Qt::Key_Left);
    QTest::keyClick(w.txtLeft, Qt::Key_Delete);
    EXPECT_EQ(w.txtLeft->text(), QStringLiteral("12."));
    // Text that is not a number counts as 0.
    w.txtLeft->setText(QStringLiteral("-"));
    w.txtTop->setText(QStringLiteral("."));
    w.txtOpenNo->clear();
    const PrintRequest r = w.Controls().Request("");
    EXPECT_EQ(r.settings.PrinterLeftMargin, Currency());
    EXPECT_EQ(r.settings.PrinterTopMargin, Currency());
    EXPECT_EQ(r.openNo, 0);
}

// Opening the window creates SysData/Printer.ini with the defaults, stored as CP932 text.
TEST_F(PrintWindowTest, PrinterIniCreatedReadAndWritten) {
    const std::string ini = "SysData/Printer.ini";
    {
        frmPrint w(nullptr, singles(3));
        ASSERT_TRUE(folder.exists(ini));  // made with the defaults on opening
        PrinterSettings defaults = PrinterIni::Defaults(DefaultPrinterName());
        EXPECT_EQ(folder.read(ini), cp932::fromUtf8(PrinterIni::FileText(defaults)));
        // Cancel still saves the settings. The file checked below holds the edited values, with
        // CRLF line ends.
        w.cmbDirection->setCurrentIndex(1);
        w.txtLeft->setText(QStringLiteral("2.5"));
        w.txtTop->setText(QStringLiteral("-1.25"));
        w.chkPageText->setChecked(true);
        w.chkSendDataA->setChecked(true);
        w.optPages1->setChecked(true);  // not stored
        w.cmdCancel->click();
    }
    const std::string text = cp932::toUtf8(folder.read(ini));
    for (const char* line : {"PrinterOrientation = 2\r\n", "PrinterLeftMargin = 2.5\r\n",
                             "PrinterTopMargin = -1.25\r\n", "PrinterPageText = True\r\n",
                             "PrinterSendDataA = True\r\n", "PrinterOpenNo = False\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;

    // On reopening, margins show two decimals ("2.5" becomes "2.50"). The page-range choice is
    // back on "all", because it is not stored.
    frmPrint again(nullptr, singles(3));
    EXPECT_EQ(again.cmbDirection->currentIndex(), 1);
    EXPECT_EQ(again.txtLeft->text(), QStringLiteral("2.50"));
    EXPECT_EQ(again.txtTop->text(), QStringLiteral("-1.25"));
    EXPECT_TRUE(again.chkPageText->isChecked());
    EXPECT_TRUE(again.chkSendDataA->isChecked());
    EXPECT_TRUE(again.optPages0->isChecked());
    // Closing with the close box writes the file again, and the text is unchanged because nothing
    // was edited.
    again.close();  // the close box saves as well
    EXPECT_EQ(cp932::toUtf8(folder.read(ini)), text);
    EXPECT_TRUE(boxes.boxes.empty());
}

// A made-up printer name makes the back end fail. Of the jobs for 12 singles, only the first is
// tried, and its error message is shown once.
TEST_F(PrintWindowTest, AMissingPrinterGivesTheBackEndsMessageOnly) {
    PrintDialogState::ProgramPrinter() = "brenvik-no-such-printer";
    frmPrint w(nullptr, singles(12));
    w.cmdPrint->click();
    ASSERT_EQ(boxes.boxes.size(), 1u);  // one box for the first job, then printing stops
    const std::string expected = "プリンタが見つかりません。brenvik-no-such-printer";
    EXPECT_EQ(boxes.boxes[0].text, expected);
    // The message title carries the form and handler name.
    EXPECT_NE(boxes.boxes[0].title.find("frmPrint / cmdPrint_Click"), std::string::npos);

    // The test print asks first; No prints nothing.
    boxes.boxes.clear();
    // The test print first asks a question, so No leaves one box. Yes adds a second question and
    // then the printer error, which makes box index 2.
    boxes.answer(false);
    w.cmdTest->click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].question);
    EXPECT_EQ(boxes.boxes[0].text, "テスト印刷しますがよろしいですか？");
    boxes.answer(true);
    w.cmdTest->click();
    ASSERT_EQ(boxes.boxes.size(), 3u);
    EXPECT_EQ(boxes.boxes[2].text, expected);

    // No singles: OK does nothing.
    boxes.boxes.clear();
    // With zero singles, OK neither prints nor shows any box.
    frmPrint empty(nullptr, singles(0));
    empty.cmdPrint->click();
    EXPECT_TRUE(boxes.boxes.empty());
}

}  // namespace
}  // namespace brenvik::ui
