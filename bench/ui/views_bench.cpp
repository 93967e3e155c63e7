// Painting the views into an image, as a paint event does: the mark sheet and the match list
// of both draw sizes (with and without the bars' percentages), the count box and a help text.
// Each reports its time as a multiple of filling the same image white in the same run
// ("x_fill"), the plainest paint there is; the views must stay under 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>

#include "app/basStandard.h"
#include "engine/GameNoText.h"
#include "ui/toolkit/AppSetup.h"
#include "ui/views/GameListPainter.h"
#include "ui/views/GameNoPainter.h"
#include "ui/views/HelpTextPainter.h"
#include "ui/views/MarkSheetPainter.h"
#include "window/GameListText.h"

namespace {

using namespace brenvik;
using namespace brenvik::ui;
using Clock = std::chrono::steady_clock;

// Fills cells 1 to 39 in three runs of 13, each run with its own cycle (j % 4, (j + 1) % 3, j %
// 6), so neighbouring cells differ; element 0 stays zero from the value-initialisation.
MultiMarks sampleMarks() {
    MultiMarks m{};
    for (std::size_t j = 1; j <= 13; ++j) {
        m[j] = static_cast<uint8_t>(j % 4);
        m[13 + j] = static_cast<uint8_t>((j + 1) % 3);
        m[26 + j] = static_cast<uint8_t>(j % 6);
    }
    return m;
}

// Thirteen matches whose home and away names always differ, since m % 7 and (m + 3) % 7 never
// meet, each match on its own day.
GameListText sampleText() {
    ScheduleRecord schedule;
    VoteRecord votes;
    static const char* const names[] = {"札幌",     "鹿島",   "浦和",  "柏",
                                        "ＦＣ東京", "川崎Ｆ", "横浜Ｍ"};
    for (std::size_t m = 1; m <= 13; ++m) {
        schedule.Matches[m].Home = names[m % 7];
        schedule.Matches[m].Away = names[(m + 3) % 7];
        schedule.Matches[m].MatchDate = DateTime::fromDate(2024, 4, static_cast<int>(m));
        // The three raw ratios of a match always add to 1,000,000: for m = 1 they are 231000,
        // 300000 and 469000, for m = 13 they are 603000, 300000 and 97000, so none goes negative.
        const int64_t home = 200000 + static_cast<int64_t>(m) * 31000;
        votes.Matches[m].Outcomes[1].Ratio = Currency::fromRaw(home);
        votes.Matches[m].Outcomes[0].Ratio = Currency::fromRaw(300000);
        votes.Matches[m].Outcomes[2].Ratio = Currency::fromRaw(700000 - home);
    }
    GameListText text;
    text.SetData(schedule);
    text.SetVote(votes);
    return text;
}

// Nanoseconds per fill of a white image of `size`, the reference of this run.
double fillNanos(QSize size) {
    // A fresh QPainter each round, as in run, so the painter's begin and end cost is counted on
    // both sides of the ratio.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int rounds = 2000;
    const auto start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        QPainter p(&image);
        p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / rounds;
}

template <typename Paint>
void run(benchmark::State& state, QSize size, Paint paint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter warm(&image);  // pictures and fonts are made once, outside the timing
        paint(warm);
    }
    // Measured after the warm-up and at this view's own size, so the ratio compares like with like
    // in the same run: a paint of 1.2 ms against a 40 µs fill gives x_fill 30.
    const double reference = fillNanos(size);
    int64_t rounds = 0;
    // Timed with its own clock over the whole loop and divided by its own round count, so each is
    // the mean wall time of one paint including the painter set-up.
    const auto start = Clock::now();
    for (auto _ : state) {
        QPainter p(&image);
        paint(p);
        // Ending the painter first finishes all drawing into the image that the barrier then marks
        // as used.
        p.end();
        benchmark::DoNotOptimize(image.constBits());
        ++rounds;
    }
    const double each =
        std::chrono::duration<double, std::nano>(Clock::now() - start).count() / rounds;
    state.counters["x_fill"] = each / reference;
    state.counters["ms"] = each / 1e6;
}

// The fill alone at one fixed size, for the report; run takes its reference from fillNanos at each
// view's own size instead.
void BM_FillReference(benchmark::State& state) {
    const QSize size(213, 493);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FillReference);

void BM_PaintSheet(benchmark::State& state) {
    // range(0) is the draw size, 1 or 2 from the Arg list, and the image takes the geometry's
    // width and height.
    const SheetGeometry g(static_cast<int32_t>(state.range(0)));
    const MultiMarks marks = sampleMarks();
    run(state, QSize(g.Width(), g.Height()),
        [&](QPainter& p) { MarkSheetPainter::Paint(p, g, marks, SheetKind::Marking); });
}
BENCHMARK(BM_PaintSheet)->Arg(1)->Arg(2);

void BM_PaintGameList(benchmark::State& state) {
    const GameListGeometry g(static_cast<int32_t>(state.range(0)), true);
    const GameListText text = sampleText();
    // The second argument switches the bars' percentages, so Args({2, 1}) paints draw size 2 with
    // them.
    const GameListPainter::Options options{true, state.range(1) != 0};
    run(state, QSize(g.Width(), g.Height()),
        [&](QPainter& p) { GameListPainter::Paint(p, g, text, options); });
}
BENCHMARK(BM_PaintGameList)->Args({1, 0})->Args({1, 1})->Args({2, 0})->Args({2, 1});

void BM_PaintGameNo(benchmark::State& state) {
    GameNoText text;
    text.GameNo(1234);
    text.DoubleCount(3);
    text.TripleCount(10);
    run(state, QSize(GameNoPainter::Width, GameNoPainter::Height),
        [&](QPainter& p) { GameNoPainter::Paint(p, text); });
}
BENCHMARK(BM_PaintGameNo);

void BM_PaintHelpText(benchmark::State& state) {
    PictureText help;
    help.Left(8);
    help.Top(5);
    for (int i = 0; i < 30; ++i)
        help.CPrint("\\5口数\\0 : \\2W 3\\0 / \\3T 2\\0 本命が外れても当たる条件マルチ\\/");
    run(state, QSize(636, 560), [&](QPainter& p) { HelpTextPainter::Paint(p, help, 636); });
}
BENCHMARK(BM_PaintHelpText);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so the run needs no display; QApplication then
    // takes its own options out of argv before benchmark::Initialize reads the rest.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The application set-up and the drawing colours come before any benchmark paints.
    setUpApplication(app);
    SetDrawingColors();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
