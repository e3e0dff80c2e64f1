// The benchmark programs' entry: every run keeps its stored settings, analytics and uploads in a
// scratch directory of its own, never in the player's data directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/app/Application.h"

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ct-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const std::filesystem::path dir = pattern;
    engine::Application::SetDataDirectory(dir);
    // Whatever resolves the default place (a child process, a reset) lands here too.
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
