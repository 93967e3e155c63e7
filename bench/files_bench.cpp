// The prediction files at their largest: a plain multi of 13 triples, 1,594,323 singles, saved
// and loaded as a data file and as CSV. Each is set against the bare write or read of the
// same bytes in the same run; the wait dialog's steps are counted. And the type check of a
// data file with a very long first line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ProgressLog.h"
#include "app/clsFileStream.h"
#include "files/clsFileSingle.h"
#include "files/clsTFileKVR.h"
#include "lottery/clsTotoNo.h"

namespace {

using namespace brenvik;

// Registers itself as the program's progress log for as long as it lives and clears that
// registration on destruction, so it must be created before the timed loop and outlive it. Only
// setProgress calls are counted; the other callbacks do nothing.
class CountingProgress final : public ProgressLog {
  public:
    CountingProgress() { setProgressLog(this); }
    ~CountingProgress() override { setProgressLog(nullptr); }
    void open(const std::string&) override {}
    void addLine(const std::string&) override {}
    void setProgress(long long, long long) override { ++steps; }
    void close() override {}
    long long steps = 0;
};

// The save benchmarks write to the same fixed names that the reference benchmarks later read back
// from the system temp folder.
std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// Built once on first use, so filling 1,594,323 singles is never part of a timed iteration. Every
// one of the 3 × 13 multi cells is set to 2, and single i holds index i, from 0 to kCount - 1.
const KvrData& allSingles() {
    static const KvrData data = [] {
        KvrData d;
        d.Kaisaikai = 1201;
        for (std::size_t r = 0; r < 3; ++r)
            for (std::size_t e = 0; e < 13; ++e) d.Multi(r, e) = 2;
        d.PatternID = 20199001;
        d.SingleCount = clsTotoNo::kCount;
        d.Singles.resize(static_cast<std::size_t>(clsTotoNo::kCount));
        for (int32_t i = 0; i < clsTotoNo::kCount; ++i) d.Singles[static_cast<std::size_t>(i)] = i;
        return d;
    }();
    return data;
}

// Built once, outside timing: record i takes its Outcome from clsTotoNo::GetNoByte(i), so the CSV
// writes the same singles as the data file.
const std::vector<SingleRecord>& allSingleRecords() {
    static const std::vector<SingleRecord> singles = [] {
        std::vector<SingleRecord> v(static_cast<std::size_t>(clsTotoNo::kCount));
        const clsTotoNo numbers;
        for (int32_t i = 0; i < clsTotoNo::kCount; ++i)
            v[static_cast<std::size_t>(i)].Outcome = numbers.GetNoByte(i);
        return v;
    }();
    return singles;
}

// kAvgIterations divides the total by the iteration count. For example, 3 saves that make 30
// progress calls in all report 10.
void report(benchmark::State& state, const CountingProgress& progress) {
    state.counters["wait_dialog_steps"] =
        benchmark::Counter(static_cast<double>(progress.steps), benchmark::Counter::kAvgIterations);
}

void BM_KvrSave(benchmark::State& state) {
    const std::string path = tempPath("brenvik-bench.kvr");
    CountingProgress progress;
    clsTFileKVR kvr;
    for (auto _ : state)
        if (!kvr.Save(path, allSingles(), true)) state.SkipWithError("save failed");
    report(state, progress);
}

void BM_KvrLoad(benchmark::State& state) {
    const std::string path = tempPath("brenvik-bench.kvr");
    clsTFileKVR kvr;
    // Writes the file once before the counter exists, so this save's progress calls are not
    // counted.
    kvr.Save(path, allSingles(), true);
    CountingProgress progress;
    for (auto _ : state) {
        // A new KvrData each iteration starts every load empty. The load fails the benchmark if it
        // returns false or reads back any count other than kCount.
        KvrData d;
        if (!kvr.Load(path, d) || d.SingleCount != clsTotoNo::kCount)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(d);
    }
    report(state, progress);
}

void BM_CsvSave(benchmark::State& state) {
    const std::string path = tempPath("brenvik-bench.csv");
    clsFileSingle csv;
    for (auto _ : state)
        if (!csv.SinglesSave(path, false, allSingleRecords(), clsTotoNo::kCount))
            state.SkipWithError("save failed");
}

void BM_CsvLoad(benchmark::State& state) {
    const std::string path = tempPath("brenvik-bench.csv");
    // Writes the CSV once before timing; each iteration then loads it with a new reader and checks
    // that reader's count.
    clsFileSingle().SinglesSave(path, false, allSingleRecords(), clsTotoNo::kCount);
    for (auto _ : state) {
        clsFileSingle csv;
        if (!csv.LoadCsvData(path) || csv.Count() != clsTotoNo::kCount)
            state.SkipWithError("load failed");
    }
}

// References: the same bytes written and read with nothing else done.
void BM_ReferenceWrite(benchmark::State& state, const char* name) {
    const std::string path = tempPath(name);
    // The bytes are read once; each iteration only rewrites them.
    const std::string bytes = clsFileStream::ReadWholeFile(path);
    for (auto _ : state) clsFileStream::WriteFileReplacing(path, bytes);
}

void BM_ReferenceRead(benchmark::State& state, const char* name) {
    const std::string path = tempPath(name);
    for (auto _ : state) benchmark::DoNotOptimize(clsFileStream::ReadWholeFile(path));
}

// The type check of a data file whose first line is state.range(0) bytes long, against
// reading the first 64 KiB of the same file. A header line is short: the check must not
// grow with the line.
std::string longLinePath(int64_t length) {
    // A ';' line of `length` 'x' characters comes first, then a short CRLF header. For length
    // 65536 the first line is 65,537 bytes before its CRLF.
    const std::string path = tempPath("brenvik-bench-line.kvr");
    clsFileStream::WriteFileReplacing(
        path, ";" + std::string(static_cast<std::size_t>(length), 'x') +
                  "\r\n\r\nSoftware    = Brenvik\r\nSoftVersion = 1\r\nDataType    = toto\r\n"
                  "DataVersion = 1\r\n\r\n\r\n");
    return path;
}

void BM_KvrTypeCheckLongFirstLine(benchmark::State& state) {
    const std::string path = longLinePath(state.range(0));
    clsTFileKVR kvr;
    for (auto _ : state) {
        // Receives the version the check reads; it is not used here.
        int32_t version = 0;
        benchmark::DoNotOptimize(kvr.DataTypeCheck(path, version));
    }
}

void BM_ReferenceFirst64KiB(benchmark::State& state) {
    const std::string path = longLinePath(state.range(0));
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        // Reads at most 64 KiB per open, however long the file is.
        std::FILE* f = std::fopen(path.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), f));
        std::fclose(f);
    }
}

// 64 << 10 = 65,536, 1 << 20 = 1,048,576 and 8 << 20 = 8,388,608 bytes, so any growth with the
// line length shows across the three runs.
BENCHMARK(BM_KvrTypeCheckLongFirstLine)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Arg(8 << 20)
    ->Unit(benchmark::kMicrosecond);
// The reference is run only at the largest length, 8 MiB.
BENCHMARK(BM_ReferenceFirst64KiB)->Arg(8 << 20)->Unit(benchmark::kMicrosecond);

// Three fixed iterations each, since every iteration handles all 1,594,323 singles.
BENCHMARK(BM_KvrSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KvrLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
// Registered after BM_KvrSave and BM_KvrLoad, so brenvik-bench.kvr already exists when this reads
// it.
BENCHMARK_CAPTURE(BM_ReferenceWrite, kvr, "brenvik-bench.kvr")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ReferenceRead, kvr, "brenvik-bench.kvr")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_CsvSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CsvLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
// Registered after the CSV save and load, which leave brenvik-bench.csv behind.
BENCHMARK_CAPTURE(BM_ReferenceWrite, csv, "brenvik-bench.csv")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ReferenceRead, csv, "brenvik-bench.csv")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
