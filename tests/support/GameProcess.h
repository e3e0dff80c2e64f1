#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ct::test {

/// What one run of the game binary left behind.
struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    /// Standard output parsed as JSON lines (lines that are not JSON are skipped).
    std::vector<nlohmann::json> Events() const;
    /// The events whose "event" field is kind.
    std::vector<nlohmann::json> Events(const std::string& kind) const;
};

/// Runs the built game with the arguments, feeding `input` on standard input. With `killAfter`,
/// the game gets SIGKILL that long after its start unless it ended before (exit code 137 then);
/// with `killClockMark`, that long after the mark first shows on its standard output.
GameRun RunGame(const std::vector<std::string>& args, const std::string& input = "",
                std::optional<std::chrono::microseconds> killAfter = std::nullopt, const std::string& killClockMark = "");

namespace process {
/// A fresh directory under the system temp dir, removed when the object goes. Its own namespace
/// keeps it apart from support/TempDir.h's class of the same name in the linked binaries.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return _path; }

private:
    std::string _path;
};
}  // namespace process
using process::TempDir;

/// A copy of the shipped content in `dir` whose first Zelphy level has `rounds` empty waves: every
/// round is won by default, so the level is passed. Returns the copy's folder.
std::string EmptyWavesContent(const TempDir& dir, int rounds);

}  // namespace ct::test
