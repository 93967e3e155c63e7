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

#include "WindowBenchData.h"
#include "app/ProgramFolder.h"
#include "engine/PatternSelection.h"
#include "engine/clsQelFile.h"
#include "files/clsTFileKVR.h"
#include "lottery/clsTotoNo.h"
#include "window/MainState.h"

namespace {

using namespace brenvik;

void loadLibrary() {
    bench::ProgramFolderWithLibrary();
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
    MainState s;
    s.initializeQuiet();
    s.cMulti().SetMarks(thirteenTriples());
    for (auto _ : state) {
        s.pressCell(Sheet::Prediction, 1, 1, MouseLeft);
        s.pressCell(Sheet::Prediction, 1, 1, MouseLeft);
        benchmark::DoNotOptimize(s.selection().ListCount());
    }
    state.counters["clicks_per_iteration"] = 2;
}

const std::string& allSinglesFile() {
    return bench::AllSinglesFile();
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
        s.initializeQuiet();
        if (!s.FileLoadKVR(path) || s.singleCount() != clsTotoNo::kCount)
            state.SkipWithError("open failed");
    }
}

BENCHMARK(BM_PatternListFromScratch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickOnACellOf13Triples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDataFileLinesPlainly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDataFileOfAllSingles)->Unit(benchmark::kMillisecond);

}  // namespace
