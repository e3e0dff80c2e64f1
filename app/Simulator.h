#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ct {

/// `crystal-tactics sim`: plays many headless matches of built-in players over maps and levels
/// in worker processes and reports win rates. Every match is the one `--seed S` gives, so a lost
/// seed can be replayed in the game.
class Simulator {
public:
    struct Options {
        std::vector<std::string> bots;
        std::string maps = "all";
        std::string levels = "1-5";
        int seeds = 0;
        uint32_t firstSeed = 1;
        int jobs = 0;  // 0 = one per core
        std::string content;
        std::string dataDir;  // empty: a scratch folder of the run, removed at its end
        std::string report, json;
        double matchTimeout = 120;
        std::string fault;  // test aid: "crash:SEED" or "hang:SEED" makes that seed's match fail
    };

    /// Parses `sim ...` (argv[0] is "sim"), runs and prints; returns the exit status.
    static int Main(int argc, char** argv);
    static int Run(const Options& options);
};

}  // namespace ct
