/*
 * Runs the game binary as a child process and collects what it printed and how it ended. RunGame
 * ties the child's standard streams to files in a scratch directory, waits for the child or kills
 * it, and reads the files into a GameRun, whose Events parse the output on request. Files instead
 * of pipes mean the child cannot stall on a full pipe, and the output can be searched while the
 * child still runs. EmptyWavesContent prepares an altered copy of the content.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace ct::test {

std::vector<nlohmann::json> GameRun::Events() const {
    std::vector<nlohmann::json> events;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // Parsing with exceptions off returns a discarded value for a bad line, so an object cut
        // short by a kill is skipped like plain log text.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) events.push_back(std::move(j));
    }
    return events;
}

std::vector<nlohmann::json> GameRun::Events(const std::string& kind) const {
    std::vector<nlohmann::json> picked;
    for (auto& e : Events())
        if (e.value("event", "") == kind) picked.push_back(e);
    return picked;
}

static std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

GameRun RunGame(const std::vector<std::string>& args, const std::string& input,
                std::optional<std::chrono::microseconds> killAfter, const std::string& killClockMark) {
    // The directory goes when this function returns, so both output files are read into strings
    // before then.
    TempDir io;
    std::string inPath = io.path() + "/in", outPath = io.path() + "/out", errPath = io.path() + "/err";
    // The temporary stream closes at the end of the statement, so the whole input is on disk
    // before the child opens it.
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argvStore{CT_BINARY};
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers refer into argvStore, so they are taken only once it has stopped growing. The
    // list must end with a null pointer, as must the environment below.
    for (auto& a : argvStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Without --data-dir the game falls back to XDG_DATA_HOME: point it into this run's own
    // directory so no run touches the player's real data or another test's.
    std::vector<std::string> envStore{"XDG_DATA_HOME=" + io.path() + "/xdg"};
    // An inherited value is left out, since two entries of the same name would leave it open which
    // one the child sees.
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("XDG_DATA_HOME=", 0) != 0) envStore.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    GameRun run;
    pid_t pid = 0;
    // If the spawn fails, the exit code keeps its initial -1.
    if (posix_spawn(&pid, CT_BINARY, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        if (killAfter) {
            // The clock starts at the mark, however long the start-up took (a minute at most).
            const auto markBy = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            // This poll may already reap a child that ends before the mark. The status is then
            // kept, and the next waitpid returns -1 rather than 0, so the loop below is passed
            // over and no signal goes to a pid that is gone.
            while (!killClockMark.empty() && std::chrono::steady_clock::now() < markBy && waitpid(pid, &status, WNOHANG) == 0 &&
                   Slurp(outPath).find(killClockMark) == std::string::npos)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto deadline = std::chrono::steady_clock::now() + *killAfter;
            while (waitpid(pid, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() >= deadline) {
                    kill(pid, SIGKILL);
                    // Waits for the killed child so that it leaves no zombie and its status is
                    // filled in.
                    waitpid(pid, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        } else {
            waitpid(pid, &status, 0);
        }
        // Follows the shell's convention for signals: SIGKILL is 9, so 128 + 9 gives 137.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = Slurp(outPath);
    run.err = Slurp(errPath);
    return run;
}

std::string EmptyWavesContent(const TempDir& dir, int rounds) {
    namespace fs = std::filesystem;
    const std::string out = dir.path() + "/data";
    fs::copy(CT_SOURCE_DATA_DIR, out, fs::copy_options::recursive);
    const std::string file = out + "/levels/Zelphy.json";
    // The ordered variant keeps the keys in the order of the shipped file when it is written back.
    nlohmann::ordered_json levels = nlohmann::ordered_json::parse(std::ifstream(file));
    auto& data = levels["m_levels"][0]["m_matchDataConfig"]["data"];
    data = nlohmann::ordered_json::array();
    // With rounds at 2 the array holds two objects, each with an empty hero list; at 0 it stays
    // empty.
    for (int i = 0; i < rounds; ++i) data.push_back({{"_dataHeros", nlohmann::ordered_json::array()}});
    std::ofstream(file) << levels.dump();
    return out;
}

process::TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ct-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    _path = made ? made : pattern;
}

process::TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

}  // namespace ct::test
