/*
 * Turns the process arguments into a RunOptions and hands it to GameApp, whose result becomes the
 * exit status. Describe binds the options to variables of RunCommandLine, the parser fills them,
 * and rules that span two options or need a list of known names are tested afterwards. A first
 * argument of `sim` bypasses all of this and goes to the simulator.
 */
#include "CommandLine.h"

#include <iostream>
#include <string>

#include "BotPlayer.h"
#include "CommandLineParser.h"
#include "GameApp.h"
#include "RunOptions.h"
#include "Simulator.h"

namespace ct {

namespace {

constexpr const char* kName = "crystal-tactics";

// The options are bound by reference, so o, format and version must stay alive until the parse has
// filled them. The last two are not fields of RunOptions: the caller turns format into a bool and
// acts on version itself.
void Describe(CLI::App& cli, CommandLineParser& parser, RunOptions& o, std::string& format, bool& version) {
    cli.add_flag("--headless", o.headless, "no window and no audio device; fixed 1/60 s steps, as fast as possible");
    cli.add_option("--seed", o.seed, "seed every random source (default: from the clock)");
    cli.add_option("--map", o.map, "start in MainGame with a level of map NAME selected (Zelphy, Crystal, RangeOfFire)");
    cli.add_option("--level", o.level, "level K of the map, from 1")->check(CLI::PositiveNumber);
    cli.add_flag("--skip-tutorial", o.skipTutorial, "treat the tutorial as already seen for this run");
    cli.add_option("--script", o.script, "read console commands from FILE (\"-\": standard input)");
    cli.add_option("--bot", o.bot, "a built-in player plays every match of the run (basic, smart)");
    cli.add_option("--scene", o.scene, "start in scene NAME instead of Boot");
    parser.AddDataOptions(o.content, o.dataDir);
    cli.add_option("--set", o.sets, "override one setting of data/settings.json (KEY=VALUE, repeatable)");
    cli.add_option("--replay", o.replay, "play back a recorded match (refused, exit 2, if the content changed)");
    cli.add_option("--screenshot", o.screenshot, "render with the software renderer and save a PNG after --frames N frames");
    cli.add_option("--frames", o.frames, "frames to run before the screenshot or, headless, before quitting")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--renderer", o.renderer, "how windows draw: auto (default: the GPU where there is one), gpu or software")
        ->check(CLI::IsMember({"auto", "gpu", "software"}));
    cli.add_option("--format", format, "how events are written: json (default) or text")
        ->check(CLI::IsMember({"json", "text"}));
    cli.add_flag("--version", version, "print the version and quit");
    cli.footer(
        "Balance simulator:\n"
        "  crystal-tactics sim --bot NAME --maps all|LIST --levels A-B --seeds N [--jobs J] [--content DIR]\n"
        "                      [--report FILE.html] [--json FILE]\n"
        "                              plays headless matches of built-in players and reports win rates\n"
        "                              (crystal-tactics sim --help lists all its options)");
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    // Shifting by one puts the word `sim` in the program name's place, so the simulator finds its
    // own options from index 1 on.
    if (argc > 1 && std::string(argv[1]) == "sim") return Simulator::Main(argc - 1, argv + 1);
    CLI::App cli{"Crystal Tactics: a touch auto-battler", kName};
    RunOptions options;
    std::string format = "json";
    bool version = false;
    CommandLineParser parser(cli, kName, "--help");
    Describe(cli, parser, options, format, version);
    if (std::optional<int> status = parser.Parse(argc, argv)) return *status;
    // Comes before the checks below, so --version still prints next to an unknown --bot. A parse
    // error wins over it, as that has already returned.
    if (version) {
        std::cout << "Crystal Tactics " << CT_VERSION << " (build " << CT_BUILD_NUMBER << ")\n";
        return 0;
    }
    options.textFormat = format == "text";
    if (!options.bot.empty() && !BotPlayer::Exists(options.bot))
        return parser.Fail("--bot: unknown player '" + options.bot + "' (" + BotPlayer::Names() + ")");
    // Level 0 stands for "not given", which no user can type because the option takes positive
    // numbers only. `--map Zelphy` alone compares false with true and is refused; both options or
    // neither pass.
    if (options.map.empty() != (options.level == 0)) return parser.Fail("--map and --level go together (see --help)");
    // `KEY=` passes as an empty value, while `KEY` and `=1` are refused. The search runs first, so
    // an empty string never reaches front().
    for (const std::string& s : options.sets)
        if (s.find('=') == std::string::npos || s.front() == '=') return parser.Fail("--set takes KEY=VALUE, got '" + s + "'");
    return GameApp(options).Run();
}

}  // namespace ct
