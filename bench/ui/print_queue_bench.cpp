// A print job of 100 mark sheets through QPrinter to a PDF queue of a private CUPS server,
// timed from the job's start to the PDF being complete; against writing the same job straight
// into a PDF file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "printing/MarkSheetPrint.h"
#include "support/PrivateCups.h"
#include "ui/toolkit/QtPrinterBackend.h"

namespace {

using namespace brenvik;
using Clock = std::chrono::steady_clock;

// Builds the one print job both benchmarks time: 1000 singles spaced 1531 apart (0, 1531, 3062 …
// up to 999 × 1531 = 1,529,469), so the sheets spread across the whole numbering.
PrintJob hundredPages(const std::string& printer) {
    std::vector<int32_t> singles(1000);
    for (std::size_t i = 0; i < singles.size(); ++i) singles[i] = static_cast<int32_t>(i * 1531);
    const MarkSheetPrint print(std::move(singles), 45, "", "bench.kvr");
    PrintRequest r = print.InitialRequest(PrinterSettings{});
    r.settings.PrinterName = printer;
    r.settings.PrinterSendDataA = true;  // one job of all pages
    r.settings.PrinterPageText = r.settings.PrinterFileText = r.settings.PrinterOpenNo = true;
    // Only the first job is kept; `at(0)` throws if none was made.
    return print.PrintJobs(r, std::nullopt).at(0);
}

void BM_HundredPagesToPdfQueue(benchmark::State& state) {
    test::PrivateCups cups;
    std::string error;
    // The queue is added only after the server has started; either call fills `error` when it
    // fails.
    if (!cups.Start(error) || !cups.AddPdfQueue("BenchPDF", true, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const PrintJob job = hundredPages("BenchPDF");
    // `made` counts every PDF expected so far, so each iteration waits for one more than the last
    // and an earlier PDF cannot satisfy a later wait.
    std::size_t made = 0;
    double submit = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!ui::PrintJobToPrinter(job, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // `submit` keeps only the hand-off time of the last iteration; the iteration time below
        // also covers waiting for the PDF.
        submit = std::chrono::duration<double>(Clock::now() - start).count();
        if (cups.WaitForPdfs(++made, std::chrono::seconds(120)).empty()) {
            state.SkipWithError("no PDF within 120 s");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["pages"] = static_cast<double>(job.pages.size());
    state.counters["submit_s"] = submit;
    // Size of the last PDF the queue produced.
    state.counters["pdf_MB"] =
        static_cast<double>(std::filesystem::file_size(cups.Pdfs().back())) / 1e6;
}

void BM_HundredPagesToPdfFile(benchmark::State& state) {
    const PrintJob job = hundredPages("");
    // Each iteration overwrites this one file, which is removed after the loop.
    const std::string path = std::filesystem::temp_directory_path() / "brenvik-bench-100.pdf";
    std::string error;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!ui::PrintJobToPdf(job, path, error)) state.SkipWithError(error.c_str());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::filesystem::remove(path);
}

// Manual time: each iteration reports the time passed to `SetIterationTime`, not the loop's wall
// time.
BENCHMARK(BM_HundredPagesToPdfQueue)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_HundredPagesToPdfFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
