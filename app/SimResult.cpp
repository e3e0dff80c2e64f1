/*
 * Converts a match result to JSON and back, and works out how hard its costliest round hit. ToJson
 * and FromJson share their key names and the outcome names, so a change to one needs the same
 * change in the other.
 */
#include "SimResult.h"

#include <algorithm>

namespace ct {

const char* SimResult::OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Passed: return "Passed";
        case Outcome::Lost: return "Lost";
        case Outcome::Failed: return "Failed";
    }
    // Reached only by a value outside the three named ones.
    return "Failed";
}

double SimResult::WorstRoundShare() const {
    if (hpStart <= 0) return 0;
    int before = hpStart, worst = 0;
    for (int hpAfter : hpByRound) {
        // From a start of 20 with 18, 11 and 11 after the rounds, the losses are 2, 7 and 0, so
        // the share is 7 / 20 = 0.35.
        worst = std::max(worst, before - hpAfter);
        before = hpAfter;
    }
    return static_cast<double>(worst) / hpStart;
}

nlohmann::json SimResult::ToJson() const {
    return {{"bot", bot},         {"map", map},       {"level", level},   {"seed", seed},
            {"outcome", OutcomeName(outcome)},        {"hpStart", hpStart}, {"hp", hp},
            {"round", round},     {"hpByRound", hpByRound}, {"heroes", heroes}, {"traits", traits},
            {"error", error},     {"seconds", seconds}};
}

bool SimResult::FromJson(const nlohmann::json& j, SimResult& out) {
    // A missing key or wrong type throws. Fields read before that are already overwritten, so out
    // is complete only on true.
    try {
        out.bot = j.at("bot").get<std::string>();
        out.map = j.at("map").get<std::string>();
        out.level = j.at("level").get<int>();
        out.seed = j.at("seed").get<uint32_t>();
        const std::string o = j.at("outcome").get<std::string>();
        out.outcome = o == "Passed" ? Outcome::Passed : o == "Lost" ? Outcome::Lost : Outcome::Failed;
        out.hpStart = j.at("hpStart").get<int>();
        out.hp = j.at("hp").get<int>();
        out.round = j.at("round").get<int>();
        out.hpByRound = j.at("hpByRound").get<std::vector<int>>();
        out.heroes = j.at("heroes").get<std::vector<std::string>>();
        out.traits = j.at("traits").get<std::vector<std::string>>();
        out.error = j.at("error").get<std::string>();
        out.seconds = j.at("seconds").get<double>();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace ct
