// Moving a page of the singles view and of the hit grid over the 1,594,323 singles of a plain
// multi of thirteen triples, painting included: the view reads the ten singles of the page and
// paints itself and its paging bar into an image, as a paint event does. Each reports its time
// as a multiple of filling the same images white in the same run ("x_fill"); a page move must
// stay under 5 ms ("ms") at any page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <random>

#include "app/basStandard.h"
#include "engine/SingleRecord.h"
#include "ui/toolkit/AppSetup.h"
#include "ui/views/HitGridView.h"
#include "ui/views/PagingBarView.h"
#include "ui/views/SinglesView.h"

namespace {

using namespace brenvik;
using namespace brenvik::ui;
using Clock = std::chrono::steady_clock;

constexpr int32_t AllSingles = 1594323;

const std::vector<SingleRecord>& allSingles() {
    static const std::vector<SingleRecord> singles = [] {
        std::vector<SingleRecord> s(AllSingles);
        for (int32_t i = 0; i < AllSingles; ++i) {
            int32_t rest = i;
            for (int j = 1; j <= 13; ++j) {
                s[static_cast<std::size_t>(i)].Outcome[static_cast<std::size_t>(j)] =
                    static_cast<uint8_t>(rest % 3);
                rest /= 3;
            }
            s[static_cast<std::size_t>(i)].DecidedMask = 0x3FFE;
        }
        return s;
    }();
    return singles;
}

// A result with seven matches known (match 4 void): hits, misses and pending cells on a page.
MultiMarks sampleResult() {
    MultiMarks r{};
    const int outcomes[] = {1, 0, 2, 3, 1, 1, 0};
    for (std::size_t j = 1; j <= 7; ++j) {
        const int o = outcomes[j - 1];
        if (o == 3 || o == 1) r[j] = 1;
        if (o == 3 || o == 0) r[13 + j] = 1;
        if (o == 3 || o == 2) r[26 + j] = 1;
    }
    return r;
}

// Nanoseconds per fill of white images of the view's and the bar's sizes, this run's reference.
double fillNanos(QSize view, QSize bar) {
    QImage a(view, QImage::Format_ARGB32_Premultiplied),
        b(bar, QImage::Format_ARGB32_Premultiplied);
    const int rounds = 2000;
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        for (QImage* image : {&a, &b}) {
            QPainter p(image);
            p.fillRect(image->rect(), Qt::white);
        }
        benchmark::DoNotOptimize(a.constBits());
        benchmark::DoNotOptimize(b.constBits());
    }
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / rounds;
}

// Runs `move(page)` and paints the view and its bar for pages drawn from `pages` in turn.
template <typename View, typename Move>
void run(benchmark::State& state, View& view, const std::vector<int32_t>& pages, Move move) {
    PagingBarView& bar = *view.pagingBar();
    QImage viewImage(view.size(), QImage::Format_ARGB32_Premultiplied);
    QImage barImage(bar.size(), QImage::Format_ARGB32_Premultiplied);
    move(pages.front());  // pictures and fonts are made once, outside the timing
    view.render(&viewImage);
    bar.render(&barImage);
    const double reference = fillNanos(view.size(), bar.size());
    std::size_t next = 0;
    int64_t rounds = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        move(pages[next]);
        next = (next + 1) % pages.size();
        view.render(&viewImage);
        bar.render(&barImage);
        benchmark::DoNotOptimize(viewImage.constBits());
        ++rounds;
    }
    const double each =
        std::chrono::duration<double, std::nano>(Clock::now() - start).count() / rounds;
    state.counters["x_fill"] = each / reference;
    state.counters["ms"] = each / 1e6;
}

// Range 0: 1 the first pages, 2 the last pages, 0 pages anywhere.
std::vector<int32_t> pagesFor(int64_t where, int32_t pageCount) {
    std::vector<int32_t> pages;
    std::mt19937 random(23);
    for (int32_t i = 0; i < 64; ++i) {
        if (where == 1)
            pages.push_back(1 + i % 2);
        else if (where == 2)
            pages.push_back(pageCount - i % 2);
        else
            pages.push_back(std::uniform_int_distribution<int32_t>(1, pageCount)(random));
    }
    return pages;
}

void BM_SinglesPageMove(benchmark::State& state) {
    const auto& singles = allSingles();
    QWidget page;
    SinglesView view(&page);
    view.setDrawSize(static_cast<int>(state.range(1)));
    view.setSingles(AllSingles, [&singles](int32_t n) {
        return clsCheckLogic::SingleMarks(singles[static_cast<std::size_t>(n - 1)]);
    });
    run(state, view, pagesFor(state.range(0), view.paging().PageCount()),
        [&view](int32_t p) { view.MovePage(p); });
}
BENCHMARK(BM_SinglesPageMove)
    ->ArgNames({"where", "size"})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Unit(benchmark::kMillisecond);

void BM_HitGridPageMove(benchmark::State& state) {
    static clsCheckLogic check;
    static bool graded = false;
    if (!graded) {
        check.Grade(allSingles(), sampleResult(), {true, true, true, true, true});
        graded = true;
    }
    QWidget page;
    HitGridView view(&page);
    view.setDrawSize(static_cast<int>(state.range(1)));
    view.setCheck(&check);
    run(state, view, pagesFor(state.range(0), check.Paging().PageCount()), [&](int32_t p) {
        check.Paging().MovePage(p);
        view.refresh();
    });
}
BENCHMARK(BM_HitGridPageMove)
    ->ArgNames({"where", "size"})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    SetDrawingColors();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
