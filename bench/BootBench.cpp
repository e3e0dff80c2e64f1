// Start-up as a player meets it: the whole process, its libraries loaded, the content read and
// checked, the first frame run (and, windowed, drawn and presented), with and without the art set.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"

extern char** environ;

namespace {

enum BootCase { kHeadless = 0, kHeadlessNoArt = 1, kWindowed = 2, kWindowedNoArt = 3 };

/// Starts the game with `args` and returns the seconds from its start to the first frame: to
/// the line the first drawn frame logs when `drawn`, else to its exit (a headless run quits right
/// after its first frame). A window's run may take longer to exit (it lets the audio worker
/// finish), which is not start-up. Negative when it failed.
double TimeToFirstFrame(const std::vector<std::string>& args, bool drawn) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int err[2];
    if (pipe(err) != 0) return -1;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, err[1], 2);
    posix_spawn_file_actions_addclose(&files, err[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(err[1]);
    if (rc != 0) {
        close(err[0]);
        return -1;
    }
    std::string text;
    std::optional<std::chrono::steady_clock::time_point> seen;
    char buffer[4096];
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
        if (!seen && text.find("first frame drawn") != std::string::npos) seen = std::chrono::steady_clock::now();
    }
    close(err[0]);
    int status = 0;
    const bool ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const auto end = drawn ? seen : std::optional(std::chrono::steady_clock::now());
    if (!ok || !end) return -1;
    return std::chrono::duration<double>(*end - start).count();
}

// Seconds from the start of `crystal-tactics --frames 1` to its first frame.
void BM_BootToFirstFrame(benchmark::State& state) {
    const auto which = static_cast<BootCase>(state.range(0));
    const bool windowed = which == kWindowed || which == kWindowedNoArt;
    if (windowed && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run for the windowed start-up");
        return;
    }
    const std::string dir = (engine::Application::dataPath() / "boot").string();
    std::vector<std::string> args{CT_GAME_BINARY, "--frames", "1", "--seed", "1", "--data-dir", dir};
    if (!windowed) args.push_back("--headless");
    if (which == kHeadlessNoArt || which == kWindowedNoArt) {
        args.push_back("--set");
        args.push_back("art.dir=/nonexistent");
    }
    for (auto _ : state) {
        const double seconds = TimeToFirstFrame(args, windowed);
        if (seconds < 0) {
            state.SkipWithError("the game did not start or drew no frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_BootToFirstFrame)
    ->ArgName("case")
    ->Arg(kHeadless)
    ->Arg(kHeadlessNoArt)
    ->Arg(kWindowed)
    ->Arg(kWindowedNoArt)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
