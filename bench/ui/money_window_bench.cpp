// The payout window over every single of 13 triples (1,594,323 rows): shown and scrolled,
// sorted by a money column, every row ticked and saved; against filling a plain
// QStandardItemModel with the same texts, which copies every cell into an item. With the value
// columns (G_1..G_3 and EV of every row): shown, scrolled and sorted against the same window
// without them in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "app/FileDialogs.h"
#include "lottery/clsTotoNo.h"
#include "payout/VoteFixture.h"
#include "ui/frmMoney.h"
#include "ui/toolkit/AppSetup.h"

namespace {

using namespace brenvik;
using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Resident memory now, in MB.
double residentMb() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * 4096.0 / 1e6;
}

VoteRecord votes() {
    std::mt19937 rng(7);
    return test::randomVotes(1234, rng);
}

std::vector<int32_t> firstSingles(int32_t count) {
    std::vector<int32_t> all(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) all[static_cast<std::size_t>(i)] = i;
    return all;
}

// Shows the window and pages through it as a user would: ten pages down, the end, the top.
// Ten pages down, the end and the top again, with the paint of each.
void scrollThrough(QTableView* view) {
    for (int i = 0; i < 10; ++i) {
        view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QApplication::processEvents();
    }
    view->scrollToBottom();
    QApplication::processEvents();
    view->scrollToTop();
    QApplication::processEvents();
}

void showAndScroll(ui::frmMoney& w) {
    w.show();
    QApplication::processEvents();
    scrollThrough(w.lvwMain());
}

void BM_WindowShownAndScrolled(benchmark::State& state) {
    const double before = residentMb();
    double peak = 0;
    for (auto _ : state) {
        ui::frmMoney w;
        const auto start = Clock::now();
        w.Open(votes(), firstSingles(clsTotoNo::kCount), MoneyListModel::AllPossible());
        showAndScroll(w);
        state.SetIterationTime(seconds(start));
        peak = std::max(peak, residentMb());
        benchmark::DoNotOptimize(w.list().RowCount());
    }
    state.counters["rows"] = clsTotoNo::kCount;
    state.counters["resident_MB"] = peak;
    state.counters["window_MB"] = peak - before;
}

ValueRequest valueRequest() {
    ValueRequest request;
    request.Vote = votes();
    PlayerFigures f;
    for (std::size_t m = 1; m <= 13; ++m) f.Text[m] = {"45", "28", "27"};
    request.Figures = f;
    return request;
}

// The scroll through from the top, timed.
double scrollSeconds(ui::frmMoney& w) {
    const auto start = Clock::now();
    w.lvwMain()->scrollToTop();
    QApplication::processEvents();
    scrollThrough(w.lvwMain());
    return seconds(start);
}

// The whole opening as the menu runs it (estimate, values, show) against the estimate alone;
// the window is wide enough to paint the value columns.
void BM_WindowWithValuesShown(benchmark::State& state) {
    double estimate = 0, withValues = 0, scrollPlain = 0, scrollValues = 0, peak = 0;
    const double before = residentMb();
    for (auto _ : state) {
        {
            ui::frmMoney w;
            w.resize(1200, 600);
            const auto start = Clock::now();
            w.Open(votes(), firstSingles(clsTotoNo::kCount), MoneyListModel::AllPossible());
            w.show();
            QApplication::processEvents();
            estimate = seconds(start);
            scrollPlain = scrollSeconds(w);
        }
        ui::frmMoney w;
        w.resize(1200, 600);
        const auto start = Clock::now();
        w.Open(votes(), firstSingles(clsTotoNo::kCount), MoneyListModel::AllPossible());
        w.OpenValues(valueRequest());
        w.show();
        QApplication::processEvents();
        withValues = seconds(start);
        scrollValues = scrollSeconds(w);
        peak = std::max(peak, residentMb());
        state.SetIterationTime(withValues);
        benchmark::DoNotOptimize(w.list().HasValues());
    }
    state.counters["estimate_s"] = estimate;
    state.counters["with_values_s"] = withValues;
    state.counters["values_over_estimate"] = withValues / estimate;
    state.counters["scroll_plain_ms"] = scrollPlain * 1e3;
    state.counters["scroll_values_ms"] = scrollValues * 1e3;
    state.counters["window_MB"] = peak - before;
}

// One click on 期待値 (a double key) against one on １等配当 (an integer key).
void BM_SortByEVAgainstMoney(benchmark::State& state) {
    ui::frmMoney w;
    w.Open(votes(), firstSingles(clsTotoNo::kCount), MoneyListModel::AllPossible());
    w.OpenValues(valueRequest());
    w.show();
    QApplication::processEvents();
    double money = 0, ev = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        w.ColumnClick(14);
        QApplication::processEvents();
        money = seconds(start);
        start = Clock::now();
        w.ColumnClick(MoneyListModel::EVColumn);
        QApplication::processEvents();
        ev = seconds(start);
        state.SetIterationTime(ev);
    }
    state.counters["money_sort_ms"] = money * 1e3;
    state.counters["ev_sort_ms"] = ev * 1e3;
    state.counters["ev_over_money"] = ev / money;
}

void BM_SortByMoneyColumn(benchmark::State& state) {
    ui::frmMoney w;
    w.Open(votes(), firstSingles(clsTotoNo::kCount), MoneyListModel::AllPossible());
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        const auto start = Clock::now();
        w.ColumnClick(14);  // first click: ascending, then alternating
        QApplication::processEvents();
        state.SetIterationTime(seconds(start));
    }
}

class ChooseFile final : public FileDialogs {
  public:
    explicit ChooseFile(std::string path) : path_(std::move(path)) { setFileDialogs(this); }
    ~ChooseFile() override { setFileDialogs(nullptr); }
    std::optional<std::string> openFile(const FileDialogRequest&) override { return path_; }
    std::optional<std::string> saveFile(const FileDialogRequest&) override { return path_; }

  private:
    std::string path_;
};

void BM_TickAllAndSave(benchmark::State& state) {
    const std::string path = std::filesystem::temp_directory_path() / "brenvik-bench-all.csv";
    ChooseFile dialog(path);
    ui::frmMoney w;
    w.Open(votes(), firstSingles(clsTotoNo::kCount), MoneyListModel::AllPossible());
    w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        const auto start = Clock::now();
        w.mnuEdit_AllSelect_Click();
        w.mnuEdit_Check_Click();
        w.mnuFile_SingleSave_Click();
        QApplication::processEvents();
        state.SetIterationTime(seconds(start));
        w.mnuEdit_UnCheck_Click();
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove(path);
}

// The same rows both ways: this window's model, and every cell copied into a
// QStandardItemModel shown in a plain table view.
void BM_OursAgainstPlainModel(benchmark::State& state) {
    const auto rows = static_cast<int32_t>(state.range(0));
    double ours = 0, plain = 0, plainMb = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            ui::frmMoney w;
            w.Open(votes(), firstSingles(rows), MoneyListModel::AllPossible());
            w.show();
            QApplication::processEvents();
            ours = seconds(start);
        }
        MoneyListModel list;
        list.Fill(votes(), firstSingles(rows), MoneyListModel::AllPossible());
        const double before = residentMb();
        start = Clock::now();
        {
            QStandardItemModel model(rows, MoneyListModel::ColumnCount);
            for (int32_t r = 0; r < rows; ++r)
                for (int32_t c = 0; c < MoneyListModel::ColumnCount; ++c) {
                    auto* item = new QStandardItem(QString::fromStdString(list.Text(r, c)));
                    if (c == 0) item->setCheckable(true);
                    model.setItem(r, c, item);
                }
            QTableView view;
            view.setModel(&model);
            view.show();
            QApplication::processEvents();
            plain = seconds(start);
            plainMb = residentMb() - before;
        }
        state.SetIterationTime(ours + plain);
    }
    state.counters["rows"] = rows;
    state.counters["ours_s"] = ours;
    state.counters["plain_s"] = plain;
    state.counters["plain_over_ours"] = plain / ours;
    state.counters["plain_MB"] = plainMb;
    state.counters["plain_MB_per_1M_rows"] = plainMb * 1e6 / rows;
}

BENCHMARK(BM_WindowShownAndScrolled)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_SortByMoneyColumn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_WindowWithValuesShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_SortByEVAgainstMoney)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_TickAllAndSave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
// A plain model of all 1.6 M rows holds 40 M items, several gigabytes: measured at an eighth
// and a sixteenth of the rows, where both grow in proportion.
BENCHMARK(BM_OursAgainstPlainModel)
    ->Arg(clsTotoNo::kCount / 16)
    ->Arg(clsTotoNo::kCount / 8)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
