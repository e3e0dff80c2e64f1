#pragma once
#include <optional>
#include <string>
#include <vector>

namespace ct {

/// Everything the command line can ask for (see the console document for meanings).
struct RunOptions {
    bool headless = false;
    std::optional<uint32_t> seed;
    std::string map;
    int level = 0;  // from 1; 0 = none given
    bool skipTutorial = false;
    std::string script;  // file, "-" for standard input, empty for none
    std::string bot;
    std::string scene;
    std::string dataDir;
    std::string content;
    std::vector<std::string> sets;  // KEY=VALUE
    std::string screenshot;
    int frames = -1;  // -1 = not given
    std::string replay;  // a recorded match to play back
    bool textFormat = false;
    std::string renderer = "auto";  // auto, gpu or software
};

}  // namespace ct
