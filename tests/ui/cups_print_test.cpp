// Printing as a user prints: the print window sends a page of singles and the test print
// through QPrinter to a PDF queue of a CUPS server started for the test; the PDFs the queue
// makes are rendered at 10 pixels per millimetre and the marks looked for where the sheet
// puts them. Fails (never skips) when CUPS or its PDF backend is missing.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "UiFixture.h"
#include "support/PrivateCups.h"
#include "ui/frmPrint.h"
#include "ui/toolkit/QtPrinterBackend.h"

namespace brenvik::ui {
namespace {

using namespace std::chrono_literals;

// A grey page from pdftoppm -gray at 254 dpi: 10 pixels a millimetre.
struct Page {
    int width = 0, height = 0;
    std::string pixels;

    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 255;
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]);
    }
    // The darkest pixel within 0.3 mm of a point: the queue re-renders the page and may move
    // it by a tenth of a millimetre.
    int darkest(double xMm, double yMm) const {
        int best = 255;
        const int cx = static_cast<int>(xMm * 10 + 0.5), cy = static_cast<int>(yMm * 10 + 0.5);
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x) best = std::min(best, at(x, y));
        return best;
    }
    bool dark(double xMm, double yMm) const { return darkest(xMm, yMm) < 100; }
};

Page render(const std::string& pdf, const std::string& folder) {
    const std::string prefix = folder + "/page";
    const std::string command =
        "pdftoppm -r 254 -gray -f 1 -l 1 -singlefile '" + pdf + "' '" + prefix + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string bytes = test::PrivateCups::ReadFile(prefix + ".pgm");
    std::istringstream header(bytes);
    std::string magic;
    int maxValue = 0;
    Page p;
    header >> magic >> p.width >> p.height >> maxValue;
    const auto start = static_cast<std::size_t>(header.tellg()) + 1;
    if (start < bytes.size()) p.pixels = bytes.substr(start);
    EXPECT_EQ(magic, "P5");
    EXPECT_EQ(p.pixels.size(), static_cast<std::size_t>(p.width) * p.height);
    return p;
}

// A picture of the printed page for a person to look at.
void picture(const std::string& pdf, const char* name) {
    std::filesystem::create_directories(BRENVIK_SCREENSHOT_DIR);
    const std::string command = "pdftoppm -r 100 -png -f 1 -l 1 -singlefile '" + pdf + "' '" +
                                BRENVIK_SCREENSHOT_DIR + "/" + name + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// The sheet's box positions before the shift: slot 1..10, outcome 1, 0, 2; match row.
double boxX(int slot, int outcome) {
    const int offset = outcome == 1 ? 0 : outcome == 0 ? 1 : 2;
    return 23.5 + 3.5 * (14 + 3 * (slot - 1) + offset);
}
double rowY(int row) {
    return 4.75 + 5 * row;
}

class CupsPrintTest : public test::UiTest {
  protected:
    CupsPrintTest() { PrintDialogState::ProgramPrinter().clear(); }
    ~CupsPrintTest() override { PrintDialogState::ProgramPrinter().clear(); }
    // The value of the PrinterName line of Printer.ini.
    std::string storedName() const {
        const std::string text = folder.read("SysData/Printer.ini");
        const std::string key = "\r\nPrinterName = ";
        const auto at = text.find(key);
        if (at == std::string::npos) return "(no line)";
        const auto from = at + key.size();
        return text.substr(from, text.find("\r\n", from) - from);
    }
};

TEST_F(CupsPrintTest, SinglesAndTestPrintThroughAPdfQueue) {
    const std::string missing = test::PrivateCups::Missing();
    ASSERT_TRUE(missing.empty()) << "the CUPS test cannot run: " << missing;
    test::PrivateCups cups;
    std::string error;
    ASSERT_TRUE(cups.Start(error)) << error;
    // A name of its own: the PDF driver's settings file is named after the queue, in /etc/cups.
    const std::string queue = "BrenvikPDF" + std::to_string(::getpid());
    ASSERT_TRUE(cups.AddPdfQueue(queue, true, error)) << error;

    // Ten singles: single k has outcome digit (k + m) % 3 in match m.
    std::vector<int32_t> singles;
    std::vector<std::array<int, 14>> outcomes;
    for (int k = 1; k <= 10; ++k) {
        std::array<int, 14> o{};
        int32_t no = 0, weight = 1;
        for (int m = 1; m <= 13; ++m, weight *= 3) {
            o[static_cast<std::size_t>(m)] = (k + m) % 3;
            no += o[static_cast<std::size_t>(m)] * weight;
        }
        outcomes.push_back(o);
        singles.push_back(no);
    }
    frmPrint w(nullptr, MarkSheetPrint(singles, 45, "", "yosou.kvr"));
    w.show();
    // The new Printer.ini names the system's default printer, which the window selects.
    ASSERT_EQ(w.cmbPrinters->currentText().toStdString(), queue) << cups.LogTail();
    EXPECT_EQ(frmPrint::PrinterName(), queue);
    w.txtLeft->setText(QStringLiteral("2.5"));
    w.txtTop->setText(QStringLiteral("-1"));
    w.chkOpenNo->setChecked(true);

    w.cmdPrint->click();
    ASSERT_TRUE(boxes.boxes.empty()) << boxes.boxes[0].text;
    const std::string sheet = cups.WaitForPdfs(1, 90s);
    ASSERT_FALSE(sheet.empty()) << "no PDF from the queue: " << cups.LogTail();
    const Page page = render(sheet, cups.folder());
    picture(sheet, "printed_sheet");
    ASSERT_NEAR(page.width, 2100, 3);
    ASSERT_NEAR(page.height, 2970, 3);
    const double dx = -2.5, dy = 1.0;
    for (int slot = 1; slot <= 10; ++slot)
        for (int m = 1; m <= 13; ++m)
            for (const int outcome : {1, 0, 2}) {
                const bool expected =
                    outcomes[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(m)] ==
                    outcome;
                EXPECT_EQ(page.dark(boxX(slot, outcome) + dx, rowY(m - 1) + dy), expected)
                    << "slot " << slot << " match " << m << " outcome " << outcome;
            }
    // Round 45: 4 in the tens column (x 30.5), 5 in the units column (x 34), digit d on row 3 + d.
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(page.dark(30.5 + dx, rowY(3 + d) + dy), d == 4) << "tens " << d;
        EXPECT_EQ(page.dark(34.0 + dx, rowY(3 + d) + dy), d == 5) << "units " << d;
    }
    // A mark is 1 x 3.5 mm: dark at its ends, light just beyond them.
    EXPECT_TRUE(page.dark(boxX(1, outcomes[0][1]) + dx, rowY(0) + dy - 1.5));
    EXPECT_GT(page.darkest(boxX(1, outcomes[0][1]) + dx, rowY(0) + dy - 2.4), 200);

    // The test print, after its question: every box outlined with its diagonals, the grid.
    boxes.answer(true);
    w.cmdTest->click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].question);
    const std::string test = cups.WaitForPdfs(2, 90s);
    ASSERT_FALSE(test.empty()) << cups.LogTail();
    ASSERT_NE(test, sheet);
    const Page grid = render(test, cups.folder());
    picture(test, "printed_test");
    for (int slot = 1; slot <= 10; ++slot)
        for (const int outcome : {1, 0, 2})
            for (const int m : {1, 7, 13})
                EXPECT_LT(grid.darkest(boxX(slot, outcome) + dx, rowY(m - 1) + dy), 160)
                    << "test box " << slot << "/" << outcome << "/" << m;
    // The combs at the paper's corner are not shifted; the sheet's red frame is (203 x 82.5).
    EXPECT_LT(grid.darkest(5.0, 8.0), 200);
    EXPECT_LT(grid.darkest(203 + dx, 40), 200);
    EXPECT_LT(grid.darkest(100, 82.5 + dy), 200);
    EXPECT_GT(grid.darkest(120, 150), 240);  // below the sheet: nothing

    // One server per test program (the client library keeps the first one it talks to), so
    // the stored choices are tried here, while the default queue exists.
    // No name, an empty one and the name of a printer that is not installed: the window
    // selects none and closes without putting the system's default in their place.
    for (const char* stored : {"", "PrinterName = \r\n", "PrinterName = BrenvikGone\r\n"}) {
        folder.write("SysData/Printer.ini", std::string(stored) + "PrinterOrientation = 1\r\n");
        {
            frmPrint other(nullptr, MarkSheetPrint({0}, 45, "", "yosou.kvr"));
            EXPECT_EQ(other.cmbPrinters->currentIndex(), -1) << stored;
            other.cmdCancel->click();
        }
        EXPECT_EQ(storedName(), "") << stored;
    }
    // A printer chosen in the window is stored.
    {
        frmPrint other(nullptr, MarkSheetPrint({0}, 45, "", "yosou.kvr"));
        other.cmbPrinters->setCurrentIndex(
            other.cmbPrinters->findText(QString::fromStdString(queue)));
        emit other.cmbPrinters->activated(other.cmbPrinters->currentIndex());
        other.cmdCancel->click();
    }
    EXPECT_EQ(storedName(), queue);

    // The printer goes away between opening and OK: the back end's message, nothing else.
    ASSERT_TRUE(cups.RemoveQueue(queue, error)) << error;
    boxes.boxes.clear();
    w.cmdPrint->click();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "プリンタが見つかりません。" + queue);
    EXPECT_EQ(cups.Pdfs().size(), 2u);
    w.close();
}

}  // namespace
}  // namespace brenvik::ui
