/*
 * Turns the command line of a balance run into a grid of matches, has worker processes play them,
 * and prints the outcome. Main parses the options and fills in the worker count, then hands over
 * to Run, which works in a fixed order: check options, load content, check maps and levels, open
 * output files, make the scratch folder, play, report. Loading comes before the pool forks its
 * workers, so they inherit the content and the data directory instead of preparing them again.
 * Options that fail a check end the run through Fail before a match is played.
 */
#include "Simulator.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "BotPlayer.h"
#include "CommandLineParser.h"
#include "SimMatch.h"
#include "SimReport.h"
#include "SimTable.h"
#include "SimWorkerPool.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "frontend/LevelDataSelectionConfig.h"
#include "frontend/MapSelectionConfig.h"
#include "match/ContentLoader.h"
#include "match/GameContent.h"
#include "presentation/ArtNames.h"
#include "presentation/ArtSetup.h"
#include "services/GameSettings.h"

namespace ct {

namespace {

constexpr const char* kName = "crystal-tactics sim";

// Returns the exit status as well as printing, so a caller can write `return Fail(...)`. The
// message goes to stderr, which keeps stdout for the results.
int Fail(const std::string& message) {
    std::cerr << kName << ": " << message << "\n";
    return 2;
}

// Keeps empty pieces and spaces: "a,,b" gives "a", "" and "b", and an empty text gives one empty
// string. The callers look each piece up by name.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        // Without a further comma the count is huge, and substr clips it to the rest of the text.
        out.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

/// A whole number of at most four digits.
bool ParseCount(const std::string& s, int& v) {
    // Checking length and digits first means stoi can neither throw nor overflow; the largest
    // value is 9999. Signs and spaces are refused, and v is left untouched on failure.
    if (s.empty() || s.size() > 4 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    v = std::stoi(s);
    return true;
}

/// "A-B" or "K", from 1.
bool ParseLevels(const std::string& text, int& first, int& last) {
    // "3" sets both ends to 3 and "2-5" gives 2 and 5. "-5", "2-" and "1-2-3" fail, as one side is
    // then empty or holds a dash. The order of the ends is left to the caller.
    const size_t dash = text.find('-');
    if (dash == std::string::npos) return ParseCount(text, first) && ParseCount(text, last);
    return ParseCount(text.substr(0, dash), first) && ParseCount(text.substr(dash + 1), last);
}

// Redraws one line on stderr, and stays silent when stderr is not a terminal, so logs don't fill
// with partial bars. The rate counts from construction.
class ProgressBar {
public:
    ProgressBar() : _tty(::isatty(STDERR_FILENO) != 0), _start(std::chrono::steady_clock::now()) {}
    void Show(size_t done, size_t total, size_t failed) {
        if (!_tty) return;
        // Rounds down: 7 of 20 matches gives 30 * 7 / 20 = 10 marks and 20 dots. A total of 0
        // shows a full bar and avoids dividing by zero.
        const int width = 30, filled = total ? static_cast<int>(width * done / total) : width;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
        std::fprintf(stderr, "\r[%s%s] %zu/%zu matches  %.1f/s%s", std::string(static_cast<size_t>(filled), '#').c_str(),
                     std::string(static_cast<size_t>(width - filled), '.').c_str(), done, total, seconds > 0 ? done / seconds : 0.0,
                     failed ? ("  " + std::to_string(failed) + " failed").c_str() : "");
        // Ends the redrawn line, so that later output starts on a line of its own.
        if (done == total) std::fputc('\n', stderr);
        std::fflush(stderr);
    }

private:
    bool _tty;
    std::chrono::steady_clock::time_point _start;
};

}  // namespace

int Simulator::Main(int argc, char** argv) {
    CLI::App cli{"Balance simulator: plays headless matches of built-in players and reports win rates", kName};
    Options o;
    std::string bots;
    cli.add_option("--bot", bots, "built-in player(s), comma-separated (" + BotPlayer::Names() + ")")->required();
    cli.add_option("--maps", o.maps, "all, or a comma-separated list of maps (Zelphy, Crystal, RangeOfFire)");
    cli.add_option("--levels", o.levels, "levels A-B or K, from 1 (default 1-5)");
    cli.add_option("--seeds", o.seeds, "matches per level: seeds first-seed .. first-seed + N - 1")->required();
    cli.add_option("--first-seed", o.firstSeed, "the first seed (default 1)");
    cli.add_option("--jobs", o.jobs, "worker processes (default: one per core)");
    CommandLineParser parser(cli, kName, "sim --help");
    parser.AddDataOptions(o.content, o.dataDir);
    cli.add_option("--report", o.report, "write the HTML report to FILE");
    cli.add_option("--json", o.json, "write the table and every match to FILE as JSON");
    cli.add_option("--match-timeout", o.matchTimeout, "seconds a match may take before its worker is stopped (default 120)");
    cli.add_option("--fault", o.fault)->group("");  // hidden: makes one seed's match crash or hang, for tests
    if (std::optional<int> status = parser.Parse(argc, argv)) return *status;
    o.bots = Split(bots);
    // count() tells an absent --jobs from a typed 0, which is refused below. hardware_concurrency
    // may return 0 when the number of cores is unknown, hence the floor of 1.
    if (o.jobs == 0 && cli.count("--jobs") == 0) o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    else if (o.jobs <= 0) return Fail("--jobs must be at least 1, got " + std::to_string(o.jobs));
    return Run(o);
}

// Repeats the check on jobs because it can be called without Main. Only Main turns the default of
// 0 into a core count, so a direct caller must set jobs itself.
int Simulator::Run(const Options& o) {
    for (const std::string& bot : o.bots)
        if (!BotPlayer::Exists(bot)) return Fail("--bot: unknown player '" + bot + "' (" + BotPlayer::Names() + ")");
    if (o.seeds <= 0) return Fail("--seeds must be at least 1, got " + std::to_string(o.seeds));
    if (o.jobs <= 0) return Fail("--jobs must be at least 1, got " + std::to_string(o.jobs));
    // Written as a negation so that NaN is refused too; `<= 0` would let it through.
    if (!(o.matchTimeout > 0)) return Fail("--match-timeout must be above 0 seconds");
    int firstLevel = 0, lastLevel = 0;
    // The upper end is compared with the levels each map really has further down, once the content
    // is loaded.
    if (!ParseLevels(o.levels, firstLevel, lastLevel) || firstLevel < 1 || lastLevel < firstLevel)
        return Fail("--levels: expected A-B or K with 1 <= A <= B, got '" + o.levels + "'");
    uint32_t faultSeed = 0;
    bool faultCrash = false;
    if (!o.fault.empty()) {
        const size_t colon = o.fault.find(':');
        const std::string kind = o.fault.substr(0, colon);
        int seed = 0;
        if (colon == std::string::npos || (kind != "crash" && kind != "hang") || !ParseCount(o.fault.substr(colon + 1), seed))
            return Fail("--fault: expected crash:SEED or hang:SEED");
        faultCrash = kind == "crash";
        faultSeed = static_cast<uint32_t>(seed);
    }

    // The bots' matches keep their prefs and upload files where the run says or, unasked, in a
    // scratch folder of this run's own that goes with it: never in the player's.
    if (!o.dataDir.empty()) engine::Application::SetDataDirectory(o.dataDir);
    const std::string dir = o.content.empty() ? ContentLoader::DefaultDirectory() : o.content;
    if (std::string e = GameSettings::Load(dir); !e.empty()) return Fail(e);
    ContentLoadResult loaded = ContentLoader::Load(dir);
    if (!loaded) return Fail(loaded.Error());
    // As the game starts: the art set never changes a result, but its mapping must be valid.
    std::ostringstream artNotes;
    if (std::string e = ArtSetup::Install(dir, artNotes); !e.empty()) return Fail(e);
    std::shared_ptr<const GameContent> content = loaded.Content();
    ArtNames::Bind(*content);

    std::vector<IdMapSelection> maps;
    if (o.maps == "all") {
        for (const MapDataSelection& m : content->Maps()->Data()) maps.push_back(m.Id());
    } else {
        // A map named twice is kept twice, so its matches are played twice with the same seeds.
        for (const std::string& name : Split(o.maps)) {
            IdMapSelection id;
            if (!TryParse(name, id) || !content->Maps()->Find(id)) return Fail("--maps: unknown map '" + name + "' (Zelphy, Crystal, RangeOfFire)");
            maps.push_back(id);
        }
    }
    for (IdMapSelection map : maps) {
        const MapDataSelection* m = content->Maps()->Find(map);
        // A map without a level configuration counts as 0 levels, so every range is refused for
        // it.
        const size_t count = m && m->LevelConfig() ? m->LevelConfig()->Data().size() : 0;
        if (static_cast<size_t>(lastLevel) > count)
            return Fail("--levels: map " + std::string(ToString(map)) + " has " + std::to_string(count) + " levels, no level " + std::to_string(lastLevel));
    }
    // Open the outputs first, so a bad path costs nothing.
    std::ofstream report, json;
    // The comma opens the file and then tests the stream, in one condition that is skipped when no
    // path was given.
    if (!o.report.empty() && !(report.open(o.report), report)) return Fail("--report: cannot write '" + o.report + "'");
    if (!o.json.empty() && !(json.open(o.json), json)) return Fail("--json: cannot write '" + o.json + "'");

    // Results come back in job order, so this nesting also sets the order of the failure list and
    // the JSON matches. Two bots, three maps, levels 1-5 and 10 seeds make 300 jobs; a first seed
    // of 5 with 3 seeds plays 5, 6 and 7.
    std::vector<SimJob> jobs;
    for (const std::string& bot : o.bots)
        for (IdMapSelection map : maps)
            for (int level = firstLevel; level <= lastLevel; ++level)
                for (int i = 0; i < o.seeds; ++i) jobs.push_back({bot, std::string(ToString(map)), level, o.firstSeed + static_cast<uint32_t>(i)});

    // Stays empty when the caller chose a data directory, which keeps the removal below away from
    // that folder. The folder is made after the last check, so no early return leaves it behind.
    std::string scratch;
    if (o.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ct-sim-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so the string holds the real path
        // afterwards.
        if (!mkdtemp(pattern.data())) return Fail("cannot make a scratch data folder in " + std::filesystem::temp_directory_path().string());
        scratch = pattern;
        engine::Application::SetDataDirectory(scratch);
    }

    std::unique_ptr<SimMatch> match;  // made in each worker, on its first job
    // Captures by reference, so the locals it uses must outlive pool.Run. It runs in the workers,
    // and each one fills its own copy of `match`; the pointer in this process stays null.
    SimWorkerPool pool(o.jobs, o.matchTimeout, [&](const SimJob& job) {
        // The test for an empty option matters because faultSeed is then 0, which --first-seed 0
        // makes a real seed. The fault strikes that seed for every bot, map and level.
        if (job.seed == faultSeed && !o.fault.empty()) {
            if (faultCrash) std::abort();
            // Does not return; the pool's time limit is what ends this worker.
            for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        // Later jobs of the same worker reuse this object, while a replacement worker builds its
        // own.
        if (!match) {
            engine::Log::SetLevel(spdlog::level::off);
            match = std::make_unique<SimMatch>(content);
        }
        IdMapSelection map = IdMapSelection::Zelphy;
        TryParse(job.map, map);  // the names came from the content
        return match->Play(job.bot, map, job.level, job.seed);
    });
    // Created just before the run, so that loading time does not lower the rate it shows.
    ProgressBar bar;
    const auto start = std::chrono::steady_clock::now();
    std::vector<SimResult> results = pool.Run(jobs, [&](size_t done, size_t total, size_t failed) { bar.Show(done, total, failed); });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Can be lower than --jobs, since a run starts no more workers than it has matches.
    const int workers = pool.WorkersFor(jobs.size());
    if (!scratch.empty()) {
        std::error_code ignored;  // a leftover scratch folder in the temp folder harms nothing
        std::filesystem::remove_all(scratch, ignored);
    }

    const std::vector<SimRow> rows = SimTable::Aggregate(results);
    std::cout << SimTable::Format(rows);
    size_t failed = 0;
    for (const SimResult& r : results)
        if (r.outcome == SimResult::Outcome::Failed) {
            ++failed;
            std::cout << "failed: " << r.bot << " " << r.map << " level " << r.level << " seed " << r.seed << ": " << r.error << "\n";
        }
    // Failed matches count in both the total and the rate.
    std::printf("%zu matches (%zu failed) in %.1f s with %d workers: %.1f matches/s\n", results.size(), failed, wall, workers,
                wall > 0 ? results.size() / wall : 0.0);
    std::fflush(stdout);

    if (report) report << SimReport::Html(results, rows, "Crystal Tactics balance: " + o.maps + ", levels " + o.levels);
    if (json) {
        // "jobs" holds the number of workers started, not the number asked for.
        nlohmann::json out = {{"rows", SimTable::ToJson(rows)}, {"matches", nlohmann::json::array()}, {"seconds", wall}, {"jobs", workers}};
        for (const SimResult& r : results) out["matches"].push_back(r.ToJson());
        json << out.dump(1) << "\n";
    }
    if ((report && !report.flush()) || (json && !json.flush())) return Fail("could not finish writing the report");
    // Failed matches do not change the exit status; they show only in the output.
    return 0;
}

}  // namespace ct
