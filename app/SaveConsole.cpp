#include "SaveConsole.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "match/BattleSpeed.h"
#include "match/MatchSave.h"

namespace ct {

namespace {

ConsoleOutput* output = nullptr;

void WriteSaved(const MatchSnapshot& save) {
    if (!output) return;
    // What a continue must give back: the test of a killed game compares a restart against it.
    nlohmann::ordered_json heroes = nlohmann::ordered_json::array();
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
        auto n = a.size() == 1 ? Console::ParseInt(a[0]) : std::nullopt;
        if (!n || !BattleSpeed::IsValid(*n)) return "usage: speed N (1, 2 or 4)";
        BattleSpeed::Set(*n);
        return std::nullopt;
    });
    console.AddDumpFields([](nlohmann::ordered_json& d) { d["speed"] = BattleSpeed::Current(); });
}

SaveConsole::~SaveConsole() {
    MatchSave::onSaved = nullptr;
    output = nullptr;
}

}  // namespace ct
