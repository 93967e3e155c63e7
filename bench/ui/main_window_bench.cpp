// The main window as the player meets it: a change of view size (every page placed and drawn
// again, the window resized) against resizing a plain window of the same size, and opening a
// data file of all 1,594,323 singles with the wait dialog repainting as it reads, against the
// same opening without a dialog.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdlib>
#include <filesystem>

#include "app/ProgramFolder.h"
#include "app/ProgressLog.h"
#include "app/basIniFile.h"
#include "app/basStandard.h"
#include "engine/clsQelFile.h"
#include "files/clsTFileKVR.h"
#include "lottery/clsTotoNo.h"
#include "ui/frmMain.h"
#include "ui/toolkit/AppSetup.h"
#include "ui/toolkit/QtProgressLog.h"

namespace {

using namespace brenvik;

std::string benchFolder() {
    static const std::string folder = [] {
        const auto p = std::filesystem::temp_directory_path() / "brenvik-main-window-bench";
        std::filesystem::create_directories(p / "SysData/Temp");
        std::error_code ec;
        std::filesystem::create_symlink(BRENVIK_SYSDATA_DIR "/Qel.dat", p / "SysData/Qel.dat", ec);
        programFolder().setPath(p.string());
        basIniFile::MemoryInitialize();
        if (!clsQelFile().GetAllData()) std::abort();
        return p.string();
    }();
    return folder;
}

const std::string& allSinglesFile() {
    static const std::string path = [] {
        KvrData d;
        d.Kaisaikai = 1201;
        for (std::size_t r = 0; r < 3; ++r)
            for (std::size_t e = 0; e < 13; ++e) d.Multi(r, e) = 2;
        d.PatternID = 1399001;  // D00T13, every combination
        d.SingleCount = clsTotoNo::kCount;
        d.Singles.resize(static_cast<std::size_t>(clsTotoNo::kCount));
        for (int32_t i = 0; i < clsTotoNo::kCount; ++i) d.Singles[static_cast<std::size_t>(i)] = i;
        const std::string file = benchFolder() + "/all.kvr";
        clsTFileKVR().Save(file, d, true);
        return file;
    }();
    return path;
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
        w.state().NewPrediction();
        if (!w.state().FileLoadKVR(path)) state.SkipWithError("open failed");
        QApplication::processEvents();
    }
    setProgressLog(nullptr);
}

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
