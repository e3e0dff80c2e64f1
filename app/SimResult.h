#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ct {

/// One simulated match: which one it was and how it went.
struct SimResult {
    enum class Outcome { Passed, Lost, Failed };

    std::string bot;
    std::string map;
    int level = 0;  // from 1
    uint32_t seed = 0;
    Outcome outcome = Outcome::Failed;
    int hpStart = 0;
    int hp = 0;     // hit points left at the end
    int round = 0;  // last round reached
    /// Hit points after each round played, round 1 first.
    std::vector<int> hpByRound;
    /// The heroes (by type name) and the active trait tiers of the last line-up, for the report.
    std::vector<std::string> heroes;
    std::vector<std::string> traits;
    std::string error;  // why a failed match failed
    double seconds = 0;

    bool Won() const { return outcome == Outcome::Passed; }
    /// The largest share of the starting hit points that one round took.
    double WorstRoundShare() const;

    nlohmann::json ToJson() const;
    /// Reads what ToJson wrote; false when the text is not a result.
    static bool FromJson(const nlohmann::json& j, SimResult& out);
    static const char* OutcomeName(Outcome o);
};

}  // namespace ct
