// The balance simulator's own speed: whole ten-round matches played in one process, as each of
// its workers plays them, reported as matches per minute on one core.
#include <benchmark/benchmark.h>

#include <chrono>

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
    double wall = 0;
    int matches = 0, rounds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ct::SimResult r = match.Play(bot, maps[seed % 3], 1, seed);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (r.outcome == ct::SimResult::Outcome::Failed) state.SkipWithError(r.error.c_str());
        rounds += r.round;
        ++matches;
        ++seed;
    }
    engine::Log::SetLevel(spdlog::level::info);
    state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kAvgIterations);
    state.counters["matches_per_min"] = wall > 0 ? 60.0 * matches / wall : 0.0;
}
BENCHMARK_CAPTURE(BM_SimTenRoundMatches, basic, "basic")->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(BM_SimTenRoundMatches, smart, "smart")->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
