#include <benchmark/benchmark.h>

#include "match/ContentLoader.h"
#include "match/MatchData.h"

// Reading and checking the whole data/ folder: part of the start-up budget.
static void BM_LoadShippedContent(benchmark::State& state) {
    for (auto _ : state) {
        auto result = ContentLoader::Load();
        if (!result) state.SkipWithError(result.Error().c_str());
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMillisecond);

// Serialising a 30-round record of 10 heroes each, as the end of a long match does.
static void BM_MatchRecordToJson(benchmark::State& state) {
    MatchData match;
    for (int r = 0; r < 30; ++r) {
        RoundData round;
        for (int i = 0; i < 10; ++i) round.AddHero(HeroGameInfo(static_cast<HeroType>(i * 4), {i / 8, i % 8}, 1 + i % 3));
        match.Add(round);
    }
    for (auto _ : state) benchmark::DoNotOptimize(match.ToJson());
}
BENCHMARK(BM_MatchRecordToJson)->Unit(benchmark::kMicrosecond);
