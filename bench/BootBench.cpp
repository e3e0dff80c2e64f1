// Start-up as a player meets it: the whole process, its libraries loaded, the content read and
// checked, the first frame run (and, windowed, drawn and presented), with and without the art set.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"

extern char** environ;

namespace {

enum BootCase { kHeadless = 0, kHeadlessNoArt = 1, kWindowed = 2, kWindowedNoArt = 3 };

/// Runs the game once with `args`; its standard error goes to `log`. False when it did not exit 0.
bool RunOnce(const std::vector<std::string>& args, const std::string& log) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    return rc == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The "first frame drawn N ms after start" the game logs (taken from its own static set-up,
/// so the dynamic loader's share is not in it); -1 when absent.
double LoggedFirstFrame(const std::string& log) {
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    const std::string s = text.str();
    static const std::regex line("first frame drawn ([0-9]+) ms");
    return std::regex_search(s, m, line) ? std::stod(m[1]) : -1;
}

// Wall time of `crystal-tactics --frames 1` from its start to its exit.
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
    const std::string log = dir + "-stderr.txt";
    double logged = 0;
    int runs = 0;
    for (auto _ : state) {
        if (!RunOnce(args, log)) {
            state.SkipWithError("the game did not start (see its log)");
            return;
        }
        if (double ms = LoggedFirstFrame(log); ms >= 0) {
            logged += ms;
            ++runs;
        }
    }
    if (runs > 0) state.counters["logged_first_frame_ms"] = logged / runs;
}
BENCHMARK(BM_BootToFirstFrame)
    ->ArgName("case")
    ->Arg(kHeadless)
    ->Arg(kHeadlessNoArt)
    ->Arg(kWindowed)
    ->Arg(kWindowedNoArt)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
