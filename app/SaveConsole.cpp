/*
 * Lets a script set the battle speed and play a recorded match to its end, and reports autosaves
 * as event lines and in the dump. The save callback is a free function that finds its output
 * through a file-level pointer, which the constructor sets and the destructor clears. For that
 * reason only one SaveConsole should be alive at a time: a second would take over the output, and
 * destroying either one silences both.
 */
#include "SaveConsole.h"

#include <algorithm>

#include "ConsoleLine.h"
#include "engine/core/Time.h"
#include "match/BattleSpeed.h"
#include "match/MatchSave.h"
#include "match/ReplayPlayer.h"

namespace ct {

namespace {

ConsoleOutput* output = nullptr;

void WriteSaved(const MatchSnapshot& save) {
    if (!output) return;
    // What a continue must give back: the test of a killed game compares a restart against it.
    nlohmann::ordered_json heroes = nlohmann::ordered_json::array();
    // Units are listed as "type:level" and sorted as text, so the order in which the save holds
    // them does not affect a comparison. Duplicates stay: two equal units give two equal entries.
    std::vector<std::string> names;
    for (const MatchSnapshot::Unit& u : save.units) names.push_back(std::string(ToString(u.type)) + ":" + std::to_string(u.level));
    std::sort(names.begin(), names.end());
    for (auto& n : names) heroes.push_back(n);
    output->Write({{"event", "save"},
                   {"map", std::string(ToString(save.map))},
                   {"level", save.indexLevel + 1},
                   {"round", save.NextRound()},
                   {"hp", save.counters.hp},
                   {"coin", save.counters.coin},
                   {"playerLevel", save.expLevel + 1},
                   {"exp", save.expCurrent},
                   {"heroes", heroes},
                   {"t", ConsoleOutput::Seconds(engine::Time::time())}});
}

}  // namespace

SaveConsole::SaveConsole(Console& console, ConsoleOutput& out) {
    output = &out;
    MatchSave::onSaved = &WriteSaved;
    console.Register("speed", [](const Console::Args& a) -> std::optional<std::string> {
        // A wrong argument count becomes an empty value, so it shares the usage message with
        // unreadable numbers and unsupported speeds.
        auto n = a.size() == 1 ? ConsoleLine::ParseInt(a[0]) : std::nullopt;
        if (!n || !BattleSpeed::IsValid(*n)) return "usage: speed N (1, 2 or 4)";
        BattleSpeed::Set(*n);
        return std::nullopt;
    });
    console.Register("replay", [&console](const Console::Args& a) -> std::optional<std::string> {
        if (a.size() != 1) return "usage: replay FILE";
        std::string error;
        std::optional<ReplayFile> replay = ReplayPlayer::Open(a[0], error);
        if (!replay) return error;
        // The frame count is copied out first because Start takes the replay by move.
        const int frames = replay->frames;
        if (!ReplayPlayer::Start(std::move(*replay), error)) return error;
        // Displayed frames never outnumber the logic steps; a minute more for what follows the last input.
        const float limit = static_cast<float>(frames) / 60.f + 60.f;
        if (!console.RunUntil([] { return !ReplayPlayer::IsPlaying(); }, limit)) return "replay: it did not reach its end";
        return std::nullopt;
    });
    console.AddDumpFields([](nlohmann::ordered_json& d) {
        d["speed"] = BattleSpeed::Current();
        // Looks up the save anew for each dump; without one the field is null.
        std::optional<MatchSnapshot> saved = MatchSave::Peek();
        d["saved"] = saved ? nlohmann::ordered_json{{"map", std::string(ToString(saved->map))},
                                                    {"level", saved->indexLevel + 1},
                                                    {"round", saved->NextRound()}}
                           : nlohmann::ordered_json(nullptr);
    });
}

SaveConsole::~SaveConsole() {
    MatchSave::onSaved = nullptr;
    output = nullptr;
}

}  // namespace ct
