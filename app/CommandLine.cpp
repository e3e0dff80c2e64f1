#include "CommandLine.h"

#include <cstdio>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace ct {

int RunCommandLine(int argc, char** argv) {
    CLI::App cli{"Crystal Tactics: a touch auto-battler", "crystal-tactics"};
    bool headless = false;
    bool version = false;
    int frames = -1;
    long long seed = -1;
    cli.add_flag("--headless", headless, "no window and no audio device; fixed 1/60 s steps, as fast as possible");
    cli.add_option("--frames", frames, "frames to run before the screenshot or, headless, before quitting")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", seed, "seed every random source (default: from the clock)")->check(CLI::NonNegativeNumber);
    cli.add_flag("--version", version, "print the version and quit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "crystal-tactics: " << e.what() << " (see --help)\n";
        return 2;
    }
    if (version) {
        std::cout << "Crystal Tactics " << CT_VERSION << " (build " << CT_BUILD_NUMBER << ")\n";
        return 0;
    }
    if (seed >= 0) engine::Random::SeedAll(static_cast<uint32_t>(seed));
    engine::SceneManager::Register("Empty", [] {});
    engine::SceneManager::LoadScene("Empty");
    engine::World::RunFrames(frames < 0 ? 1 : frames);
    engine::World::Reset();
    (void)headless;
    return 0;
}

}  // namespace ct
