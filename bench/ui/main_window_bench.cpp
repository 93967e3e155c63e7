// The main window as the player meets it: a change of view size (every page placed and drawn
// again, the window resized) against resizing a plain window of the same size, and opening a
// data file of all 1,594,323 singles with the wait dialog repainting as it reads, against the
// same opening without a dialog. The check and singles pages at the same size: grading after
// a click on the result sheet, and showing page 2 of a plain 13-triple multi.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdlib>
#include <filesystem>

#include "WindowBenchData.h"
#include "app/ProgramFolder.h"
#include "app/ProgressLog.h"
#include "app/basIniFile.h"
#include "app/basStandard.h"
#include "engine/clsQelFile.h"
#include "files/clsTFileKVR.h"
#include "lottery/clsTotoNo.h"
#include "ui/CheckPage.h"
#include "ui/SinglesPage.h"
#include "ui/frmMain.h"
#include "ui/toolkit/AppSetup.h"
#include "ui/toolkit/QtProgressLog.h"
#include "ui/views/HitGridView.h"

namespace {

using namespace brenvik;

void benchFolder() {
    bench::ProgramFolderWithLibrary();
}
const std::string& allSinglesFile() {
    return bench::AllSinglesFile();
}

void BM_ResizePlainWindow(benchmark::State& state) {
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    w.setCentralWidget(new QLabel(QStringLiteral("Brenvik")));
    w.show();
    bool big = false;
    for (auto _ : state) {
        big = !big;
        w.resize(big ? QSize(1008, 600) : QSize(787, 527));
        QApplication::processEvents();
    }
}

void BM_ViewSizeChange(benchmark::State& state) {
    benchFolder();
    ui::frmMain w;
    w.show();
    w.imgMenu_Click(1);
    QApplication::processEvents();
    bool big = false;
    for (auto _ : state) {
        big = !big;
        (big ? w.menu().mnuView_Nomal : w.menu().mnuView_Min)->trigger();
        QApplication::processEvents();
    }
}

// The window's own command path: the data file read with the wait dialog, the multi and its
// pattern applied, 1,594,323 singles made again.
void BM_OpenDataFileInTheWindow(benchmark::State& state) {
    const std::string& path = allSinglesFile();
    ui::QtProgressLog wait;
    const bool withDialog = state.range(0) != 0;
    if (withDialog) setProgressLog(&wait);
    ui::frmMain w;
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        w.state().newPrediction();
        if (!w.state().FileLoadKVR(path)) state.SkipWithError("open failed");
        QApplication::processEvents();
    }
    setProgressLog(nullptr);
}

// The reference of grading: every single's 13 outcomes compared one by one with the result.
void BM_GradeOutcomeByOutcome(benchmark::State& state) {
    std::vector<SingleRecord> singles(static_cast<std::size_t>(clsTotoNo::kCount));
    const clsTotoNo numbers;
    for (int32_t i = 0; i < clsTotoNo::kCount; ++i)
        singles[static_cast<std::size_t>(i)].Outcome = numbers.GetNoByte(i);
    std::array<uint8_t, 14> result{};
    for (std::size_t m = 1; m <= 13; ++m) result[m] = static_cast<uint8_t>(m % 3);
    for (auto _ : state) {
        std::array<int32_t, 14> byHits{};
        for (const SingleRecord& s : singles) {
            int hits = 0;
            for (std::size_t m = 1; m <= 13; ++m) hits += s.Outcome[m] == result[m];
            ++byHits[static_cast<std::size_t>(hits)];
        }
        benchmark::DoNotOptimize(byHits);
    }
}

// A click on the result sheet with every single of a 13-triple multi: grading, the prize
// counter, the hit grid's first page painted, the marks kept for the round.
void BM_GradeAfterAClickOnTheResultSheet(benchmark::State& state) {
    ui::frmMain w;
    w.show();
    if (!w.state().FileLoadKVR(allSinglesFile())) state.SkipWithError("open failed");
    w.imgMenu_Click(3);
    QApplication::processEvents();
    for (auto _ : state) {
        // The home cell of match 1 set, then cleared on the next click.
        w.state().pressCell(Sheet::Result, 1, 1, MouseLeft);
        w.checkPage()->hitGrid()->repaint();
    }
}

// Page 2 of a plain 13-triple multi: the conversion into 1,594,323 singles and their first
// page, against making the same singles in a plain loop.
void BM_MakeAllSinglesPlainly(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<SingleRecord> singles(static_cast<std::size_t>(clsTotoNo::kCount));
        for (int32_t i = 0; i < clsTotoNo::kCount; ++i) {
            int32_t n = i;
            SingleRecord& s = singles[static_cast<std::size_t>(i)];
            for (std::size_t m = 1; m <= 13; ++m, n /= 3)
                s.Outcome[m] = static_cast<uint8_t>(n % 3);
        }
        benchmark::DoNotOptimize(singles.data());
    }
}

void BM_ShowSinglesOf13Triples(benchmark::State& state) {
    benchFolder();
    ui::frmMain w;
    w.show();
    w.imgMenu_Click(1);
    MultiMarks all{};
    for (std::size_t i = 1; i <= 39; ++i) all[i] = 2;
    for (auto _ : state) {
        state.PauseTiming();
        w.state().cMulti().Clear();
        w.state().cMulti().SetMarks(all);
        w.imgMenu_Click(1);
        QApplication::processEvents();
        state.ResumeTiming();
        w.imgMenu_Click(2);
        w.singlesPage()->repaint();
        if (w.state().singleCount() != clsTotoNo::kCount) state.SkipWithError("no singles");
    }
}

BENCHMARK(BM_GradeOutcomeByOutcome)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GradeAfterAClickOnTheResultSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeAllSinglesPlainly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowSinglesOf13Triples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizePlainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewSizeChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDataFileInTheWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    SetDrawingColors();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
