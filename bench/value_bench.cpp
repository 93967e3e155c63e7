// The value of every single against the public: the sums over all 3^13 results at once
// against a literal loop over each single's 339 neighbouring results, and the best 100.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "lottery/clsTNumber.h"
#include "lottery/clsTotoNo.h"
#include "payout/ValueModel.h"

namespace {

using namespace brenvik;

// A round as the operator publishes one: a few million votes per outcome, ten million
// tickets, a carry-over into 1等 large enough for the cap to bind, and a player who leans
// away from the public in every match.
ValueModel makeModel() {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int64_t> count(200000, 6000000);
    VoteRecord v;
    v.Kaisaikai = 1400;
    for (std::size_t m = 1; m <= 13; ++m)
        for (auto& o : v.Matches[m].Outcomes) o.Votes = Currency::fromInteger(count(rng));
    v.VoteUnits.Total = Currency::fromInteger(10'000'000);
    ValueRequest request;
    request.Vote = v;
    request.FirstCarryOver = 3e9;
    ValueSetup setup = MakeValueModel(request);
    const PublicView pub = setup.Model->Public();
    PlayerProbabilities player;
    std::uniform_real_distribution<double> lean(0.6, 1.6);
    for (std::size_t m = 1; m <= 13; ++m) {
        double sum = 0;
        for (std::size_t k = 0; k < 3; ++k) sum += player.P[m][k] = pub.Q[m][k] * lean(rng);
        for (std::size_t k = 0; k < 3; ++k) player.P[m][k] /= sum;
    }
    return ValueModel(pub, player, setup.Model->Rules());
}

const ValueModel& model() {
    static const ValueModel m = makeModel();
    return m;
}

void BM_ValueAllSingles(benchmark::State& state) {
    for (auto _ : state) {
        const auto all = model().ComputeAll();
        benchmark::DoNotOptimize(all->EV.data());
    }
    state.SetItemsProcessed(state.iterations() * clsTotoNo::kCount);
}
BENCHMARK(BM_ValueAllSingles)->Unit(benchmark::kMillisecond);

// The reference: each result's P(r) and P(r) prize_d(r) once, then for every single a loop
// over its 339 neighbouring results from the neighbour lists.
void BM_ValueAllSinglesLiteral(benchmark::State& state) {
    const ValueModel& m = model();
    const auto size = static_cast<std::size_t>(clsTotoNo::kCount);
    const clsTNumber numbers;
    for (auto _ : state) {
        std::vector<double> p(size);
        std::vector<std::array<double, 3>> w(size);
        for (int32_t r = 0; r < clsTotoNo::kCount; ++r) {
            const auto i = static_cast<std::size_t>(r);
            p[i] = m.Probability(r);
            const std::array<double, 3> prize = m.Prizes(r);
            for (std::size_t d = 0; d < 3; ++d) w[i][d] = p[i] * prize[d];
        }
        std::vector<double> ev(size), g1(size), g2(size), g3(size);
        std::array<int32_t, 339> near{};
        for (int32_t s = 0; s < clsTotoNo::kCount; ++s) {
            numbers.Get123List(s, near);
            double e = 0, a = 0, b = 0, c = 0;
            for (std::size_t j = 0; j < near.size(); ++j) {
                const auto r = static_cast<std::size_t>(near[j]);
                const std::size_t d = j == 0 ? 0 : j <= 26 ? 1 : 2;
                e += w[r][d];
                (d == 0 ? a : d == 1 ? b : c) += p[r];
            }
            const auto i = static_cast<std::size_t>(s);
            ev[i] = e, g1[i] = a, g2[i] = b, g3[i] = c;
        }
        benchmark::DoNotOptimize(ev.data());
        benchmark::DoNotOptimize(g3.data());
    }
    state.SetItemsProcessed(state.iterations() * clsTotoNo::kCount);
}
BENCHMARK(BM_ValueAllSinglesLiteral)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Best100(benchmark::State& state) {
    for (auto _ : state) {
        const auto best = model().Best(100);
        benchmark::DoNotOptimize(best->data());
    }
}
BENCHMARK(BM_Best100)->Unit(benchmark::kMillisecond);

// A list of the longest size still summed single by single, against the whole at once.
void BM_ValuesOfList(benchmark::State& state) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int32_t> pick(0, clsTotoNo::kCount - 1);
    std::vector<int32_t> singles(static_cast<std::size_t>(state.range(0)));
    for (int32_t& s : singles) s = pick(rng);
    for (auto _ : state) {
        const auto values = model().ValuesOf(singles);
        benchmark::DoNotOptimize(values->data());
    }
}
BENCHMARK(BM_ValuesOfList)->Arg(ValueModel::SingleBySingleLimit)->Unit(benchmark::kMillisecond);

}  // namespace
