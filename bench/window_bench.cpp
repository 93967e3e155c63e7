// The main window's working state at its largest: a click on a cell of a 13-triple multi (the
// editing rule, the pattern list and the help text rebuilt) against building the same pattern
// list from nothing, and opening a data file of all 1,594,323 singles (read, the multi
// converted again) against reading its lines plainly.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramFolder.h"
#include "engine/PatternSelection.h"
#include "engine/clsQelFile.h"
#include "files/clsTFileKVR.h"
#include "lottery/clsTotoNo.h"
#include "window/MainState.h"

namespace {

using namespace brenvik;

// A program folder of its own with the shipped library, so that the stores find nothing and
// write nothing elsewhere.
const std::string& benchFolder() {
    static const std::string folder = [] {
        const auto p = std::filesystem::temp_directory_path() / "brenvik-window-bench";
        std::filesystem::create_directories(p / "SysData/Temp");
        std::error_code ec;
        std::filesystem::create_symlink(BRENVIK_SYSDATA_DIR "/Qel.dat", p / "SysData/Qel.dat", ec);
        programFolder().setPath(p.string());
        return p.string();
    }();
    return folder;
}

// The shipped library, once.
void loadLibrary() {
    static const bool loaded = [] {
        benchFolder();
        return clsQelFile().GetAllData();
    }();
    if (!loaded) std::abort();
}

// Every cell marked: a plain multi of 13 triples.
MultiMarks thirteenTriples() {
    MultiMarks m{};
    for (std::size_t i = 1; i <= 39; ++i) m[i] = 2;
    return m;
}

void BM_PatternListFromScratch(benchmark::State& state) {
    loadLibrary();
    const MultiMarks marks = thirteenTriples();
    for (auto _ : state) {
        PatternSelection selection;
        selection.ShowMultiHelp(marks);
        benchmark::DoNotOptimize(selection.ListCount());
    }
}

// Each iteration is two clicks: the home cell of match 1 off (a double: another shape) and
// on again; both rebuild the list.
void BM_ClickOnACellOf13Triples(benchmark::State& state) {
    loadLibrary();
    benchFolder();
    MainState s;
    s.InitializeQuiet();
    s.cMulti().SetMarks(thirteenTriples());
    for (auto _ : state) {
        s.cMulti().cMulti_MouseDown(1, 1, MouseLeft, 0);
        s.cMulti().cMulti_MouseDown(1, 1, MouseLeft, 0);
        benchmark::DoNotOptimize(s.Selection().ListCount());
    }
    state.counters["clicks_per_iteration"] = 2;
}

// A data file of every single of a plain 13-triple multi.
const std::string& allSinglesFile() {
    static const std::string path = [] {
        benchFolder();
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

void BM_ReadDataFileLinesPlainly(benchmark::State& state) {
    const std::string& path = allSinglesFile();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        std::vector<int32_t> numbers;
        numbers.reserve(static_cast<std::size_t>(clsTotoNo::kCount));
        while (std::getline(in, line))
            numbers.push_back(static_cast<int32_t>(std::strtol(line.c_str(), nullptr, 16)));
        benchmark::DoNotOptimize(numbers.data());
    }
}

void BM_OpenDataFileOfAllSingles(benchmark::State& state) {
    loadLibrary();
    const std::string& path = allSinglesFile();
    for (auto _ : state) {
        MainState s;
        s.InitializeQuiet();
        if (!s.FileLoadKVR(path) || s.SingleCount() != clsTotoNo::kCount)
            state.SkipWithError("open failed");
    }
}

BENCHMARK(BM_PatternListFromScratch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickOnACellOf13Triples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDataFileLinesPlainly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDataFileOfAllSingles)->Unit(benchmark::kMillisecond);

}  // namespace
