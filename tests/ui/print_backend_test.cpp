// The printer back end inside the program: pages, paper, orientation and embedded text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "printing/MarkSheetPrint.h"
#include "support/Recorders.h"
#include "ui/toolkit/QtPrinterBackend.h"
#include "ui/toolkit/QtProgressLog.h"

namespace brenvik::ui {
namespace {

// Runs the command through the shell and gathers all of its standard output, reading 4096-byte
// blocks until fread returns 0. If popen fails, the result is an empty string, so the find checks
// that use it fail instead of crashing.
std::string runText(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Builds a real job from 21 singles, with every text option turned on. It uses orientation 2,
// which the print window stores for its "A4(横)" entry, and gives pairing texts for matches 1 to
// 13. It then checks the written PDF with the poppler command-line tools.
TEST(QtPrinterBackend, PdfPagesWithTheirTexts) {
    test::TempProgramFolder folder;
    test::MessageRecorder messages;
    MarkSheetPrint print(std::vector<int32_t>(21, 0), 45, "", "予想データ１２.kvr");
    PrintRequest r = print.InitialRequest(PrinterSettings{});
    r.settings.PrinterPageText = r.settings.PrinterFileText = r.settings.PrinterOpenText = true;
    r.settings.PrinterSendDataA = true;
    r.settings.PrinterOrientation = 2;
    PairingTexts pairings;
    for (int m = 1; m <= 13; ++m) pairings[static_cast<std::size_t>(m)] = "04/01 浦和　 鹿島　";
    const auto jobs = print.PrintJobs(r, pairings);
    // The settings above must yield a single job, so that all three pages land in one PDF.
    ASSERT_EQ(jobs.size(), 1u);

    const std::string pdf = folder.str() + "/sheets.pdf";
    std::string error;
    ASSERT_TRUE(PrintJobToPdf(jobs[0], pdf, error)) << error;
    EXPECT_TRUE(messages.boxes.empty());  // set-up steps all succeeded

    // 842 x 595 points is A4 lying on its side, so the page size confirms that orientation 2
    // reached the back end.
    const std::string info = runText("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;
    // The Japanese texts are real text in the PDF, in the substituted Gothic font.
    const std::string text = runText("pdftotext -f 3 -l 3 '" + pdf + "' -");
    EXPECT_NE(text.find("3/3"), std::string::npos) << text;
    EXPECT_NE(text.find("予想データ"), std::string::npos) << text;
    // The file name shows up, but never as one run with the full-width digit after it.
    EXPECT_EQ(text.find("予想データ１"), std::string::npos) << text;
    EXPECT_NE(text.find("浦和"), std::string::npos) << text;
    EXPECT_NE(runText("pdffonts '" + pdf + "'").find("IPAGothic"), std::string::npos);

    // Writing into a folder that does not exist fails, and the error names the path it tried.
    EXPECT_FALSE(PrintJobToPdf(jobs[0], folder.str() + "/none/x.pdf", error));
    EXPECT_NE(error.find("/none/x.pdf"), std::string::npos);
}

// A stream of n pages, each one black box, that counts the pages it was asked for.
PrintStream countingStream(int32_t n, int& built, std::chrono::milliseconds perPage = {}) {
    // The page callback holds built by reference, so the caller's counter must outlive the stream.
    // Each call sleeps for perPage before building its page; the default of zero adds no delay.
    PrintStream stream;
    stream.pageCount = n;
    stream.jobPerPage = true;
    stream.page = [&built, perPage](int32_t) {
        ++built;
        std::this_thread::sleep_for(perPage);
        PrintPage page;
        PrintCommand box;
        box.kind = PrintCommand::Kind::FillRect;
        box.x1 = 10, box.y1 = 10, box.x2 = 20, box.y2 = 20;
        page.commands.push_back(box);
        return page;
    };
    return stream;
}

// A test progress recorder stands in for the progress window. The recorder must report one title,
// allow cancelling and end on the step (30, 30), which is every page done out of 30.
TEST(QtPrinterBackend, AStreamIsPrintedPageByPageWithProgressAndStopsWhenAsked) {
    test::TempProgramFolder folder;
    test::MessageRecorder messages;
    const std::string pdf = folder.str() + "/stream.pdf";
    std::string error;
    int built = 0;
    {
        test::ProgressRecorder progress;
        ASSERT_TRUE(PrintStreamToPdf(countingStream(30, built), pdf, error)) << error;
        EXPECT_EQ(built, 30);
        EXPECT_EQ(progress.titles, std::vector<std::string>{"印刷中"});
        EXPECT_TRUE(progress.cancelAllowed);
        ASSERT_FALSE(progress.steps.empty());
        EXPECT_EQ(progress.steps.back(), (std::pair<long long, long long>(30, 30)));
        EXPECT_FALSE(progress.opened);
        EXPECT_NE(runText("pdfinfo '" + pdf + "'").find("Pages:           30"), std::string::npos);
    }
    {
        // 中止 at once: the print ends after the page being drawn.
        test::ProgressRecorder progress;
        // The recorder asks to stop after its first step, so only one of the 1000 pages is ever
        // built.
        progress.cancelAfterSteps = 1;
        built = 0;
        EXPECT_FALSE(PrintStreamToPdf(countingStream(1000, built), pdf, error));
        EXPECT_EQ(error, "印刷を中止しました。");
        EXPECT_EQ(built, 1);
        EXPECT_FALSE(progress.opened);
    }
    EXPECT_TRUE(messages.boxes.empty());
}

// Uses the real progress window. A single-shot timer clicks its stop button 300 ms into the print.
// This works only because the print loop handles events while it runs. 5000 pages at 1 ms or more
// each take at least five seconds, so the click always comes first.
TEST(QtPrinterBackend, TheProgressWindowsStopButtonEndsAPrint) {
    test::TempProgramFolder folder;
    QtProgressLog window;
    setProgressLog(&window);
    int built = 0;
    std::string error;
    QTimer::singleShot(300, [&] {
        ASSERT_NE(window.stopButton(), nullptr);
        EXPECT_TRUE(window.stopButton()->isVisible());
        QTest::mouseClick(window.stopButton(), Qt::LeftButton);
    });
    EXPECT_FALSE(PrintStreamToPdf(countingStream(5000, built, std::chrono::milliseconds(1)),
                                  folder.str() + "/stopped.pdf", error));
    // The window is unregistered before it is destroyed at the end of the test.
    setProgressLog(nullptr);
    EXPECT_EQ(error, "印刷を中止しました。");
    EXPECT_LT(built, 5000);
    EXPECT_FALSE(window.window()->isVisible());
}

// The back end's printer list and default printer must match what Qt itself reports.
TEST(QtPrinterBackend, InstalledPrintersAreListedByName) {
    const auto names = InstalledPrinterNames();
    EXPECT_EQ(names.size(), static_cast<std::size_t>(QPrinterInfo::availablePrinterNames().size()));
    EXPECT_EQ(DefaultPrinterName(), QPrinterInfo::defaultPrinterName().toStdString());
    // Without any printer a job cannot go anywhere: a failure, not a silent success.
    if (names.empty()) {
        PrintJob job;
        job.pages.emplace_back();
        job.printerName = "no-such-printer";
        std::string error;
        EXPECT_FALSE(PrintJobToPrinter(job, error));
        EXPECT_EQ(error, "プリンタが見つかりません。no-such-printer");
    }
}

}  // namespace
}  // namespace brenvik::ui
