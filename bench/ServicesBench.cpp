#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/CloudUploader.h"
#include "services/SoundLibrary.h"

namespace {
// The run's scratch directory (see BenchMain).
std::filesystem::path BenchDir() { return engine::Application::dataPath(); }

// A durable write: one committed transaction with a full sync, as every stored setting is.
void BM_PlayerPrefsSetInt(benchmark::State& state) {
    engine::PlayerPrefs::Open(BenchDir() / "prefs.sqlite");
    int i = 0;
    for (auto _ : state) engine::PlayerPrefs::SetInt("Coin", ++i);
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PlayerPrefsSetInt);

void BM_PlayerPrefsGetInt(benchmark::State& state) {
    engine::PlayerPrefs::Open(BenchDir() / "prefs.sqlite");
    engine::PlayerPrefs::SetInt("Coin", 5);
    for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt("Coin", 0));
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_PlayerPrefsGetInt);

// What start-up pays to synthesise every clip: the first use builds them, later uses are cached.
void BM_SoundLibraryFirstUse(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < static_cast<int>(MusicID::Count); ++i) benchmark::DoNotOptimize(SoundLibrary::Music(static_cast<MusicID>(i)));
        for (int i = 0; i < static_cast<int>(SoundID::Count); ++i) benchmark::DoNotOptimize(SoundLibrary::Sound(static_cast<SoundID>(i)));
    }
}
BENCHMARK(BM_SoundLibraryFirstUse)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MetadataParse(benchmark::State& state) {
    std::string text = "ContentType=application/json\nCacheControl=no-cache\nowner=x\nmatch=Crystal_2_7\n";
    for (auto _ : state) benchmark::DoNotOptimize(CloudUploader::StringToMetadataChange(text));
}
BENCHMARK(BM_MetadataParse);
}  // namespace
