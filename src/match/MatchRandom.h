#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"

/// Every random source a match draws from: the engine's shared source with its clock-seed rule,
/// and the shop's offer-rank generator (once it has been made).
struct MatchRandom {
    engine::Random::State shared;
    std::optional<std::string> shop;

    static MatchRandom Capture();
    /// Puts every source back (the shop's is dropped when it had not been made).
    void Apply() const;

    nlohmann::ordered_json ToJson() const;
    /// None, with the reason, unless every field is there and every state is a generator's.
    static std::optional<MatchRandom> FromJson(const nlohmann::json& j, std::string& error);
};
