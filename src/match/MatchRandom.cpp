/*
 * Saves and restores the positions of the match's random sources, so that draws can go on from the
 * same point. Capture and Apply work on the live generators, while ToJson and FromJson only
 * convert the stored copy.
 */
#include "match/MatchRandom.h"

#include "economy/WeightedRandomizer.h"

MatchRandom MatchRandom::Capture() {
    MatchRandom r;
    r.shared = engine::Random::GetState();
    // An empty `shop` records that no generator had been made yet; Apply then drops whichever one
    // exists.
    if (WeightedRandomizer<int>::HasGenerator()) r.shop = WeightedRandomizer<int>::Generator().State();
    return r;
}

void MatchRandom::Apply() const {
    engine::Random::SetState(shared);
    if (shop) WeightedRandomizer<int>::Generator().SetState(*shop);
    else WeightedRandomizer<int>::ResetGenerator();
}

nlohmann::ordered_json MatchRandom::ToJson() const {
    return {{"shared", shared.shared},
            {"fixed", shared.fixed},
            {"seed", shared.seed},
            {"clockSeeds", shared.clockSeeds},
            {"shop", shop ? nlohmann::ordered_json(*shop) : nlohmann::ordered_json(nullptr)}};
}

std::optional<MatchRandom> MatchRandom::FromJson(const nlohmann::json& j, std::string& error) {
    // Accepts whole numbers from 0 to 4294967295. The key is looked for first, because indexing a
    // const json object with an absent key is undefined.
    auto word = [&](const char* key, uint32_t& out) {
        if (!j.contains(key) || !j[key].is_number_unsigned() || j[key].get<uint64_t>() > 0xffffffffu) return false;
        out = static_cast<uint32_t>(j[key].get<uint64_t>());
        return true;
    };
    MatchRandom r;
    if (!j.is_object() || !j.contains("shared") || !j["shared"].is_string() || !j.contains("fixed") || !j["fixed"].is_boolean() ||
        !word("seed", r.shared.seed) || !word("clockSeeds", r.shared.clockSeeds) || !j.contains("shop")) {
        error = "random: a field is missing or of the wrong kind";
        return std::nullopt;
    }
    r.shared.shared = j["shared"].get<std::string>();
    r.shared.fixed = j["fixed"].get<bool>();
    // The state is tried on a temporary generator, so checking a file leaves the live sources
    // where they are.
    if (!engine::Rng().SetState(r.shared.shared)) {
        error = "random.shared is not a generator state";
        return std::nullopt;
    }
    if (!j["shop"].is_null()) {
        if (!j["shop"].is_string() || !engine::Rng().SetState(j["shop"].get<std::string>())) {
            error = "random.shop is not a generator state";
            return std::nullopt;
        }
        r.shop = j["shop"].get<std::string>();
    }
    return r;
}
