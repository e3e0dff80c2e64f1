// The balance simulator's own speed: whole ten-round matches played in one process, as each of
// its workers plays them, reported as matches per minute of one core's time (processor time, so
// a busy machine does not lower the figure).
#include <benchmark/benchmark.h>

#include <ctime>

#include "SimMatch.h"
#include "engine/core/Log.h"
#include "match/ContentLoader.h"
#include "match/GameContent.h"

namespace {

// Level 1 of every map has ten rounds; seeds vary so the matches are not one match repeated.
void BM_SimTenRoundMatches(benchmark::State& state, const char* bot) {
    static ContentLoadResult loaded = ContentLoader::Load();
    if (!loaded) {
        state.SkipWithError(loaded.Error().c_str());
        return;
    }
    engine::Log::SetLevel(spdlog::level::off);
    ct::SimMatch match(loaded.Content());
    const IdMapSelection maps[] = {IdMapSelection::Zelphy, IdMapSelection::Crystal, IdMapSelection::RangeOfFire};
    uint32_t seed = 1;
    double cpu = 0;
    int matches = 0, rounds = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        ct::SimResult r = match.Play(bot, maps[seed % 3], 1, seed);
        cpu += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        if (r.outcome == ct::SimResult::Outcome::Failed) state.SkipWithError(r.error.c_str());
        rounds += r.round;
        ++matches;
        ++seed;
    }
    engine::Log::SetLevel(spdlog::level::info);
    state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kAvgIterations);
    state.counters["matches_per_min_per_core"] = cpu > 0 ? 60.0 * matches / cpu : 0.0;
}
BENCHMARK_CAPTURE(BM_SimTenRoundMatches, basic, "basic")->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(BM_SimTenRoundMatches, smart, "smart")->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
