/*
 * Converts a match to and from its JSON text. Writing walks rounds and heroes and nests them in
 * the same shape. Reading goes through small helpers that each return false with a path and reason
 * in `error`, and the first failure ends the whole read. Absent keys are no failure: they leave
 * the default value or an empty list.
 */
#include "match/MatchData.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonText.h"

using ordered_json = nlohmann::ordered_json;

void MatchData::Clear() {
    for (auto& r : m_rounds) r.Clear();
}

// ordered_json keeps keys in the order they are inserted; the plain json type would sort them,
// putting "_level" before "_node" and "_type" and changing the fixed text.
std::string MatchData::ToJson() const {
    ordered_json rounds = ordered_json::array();
    for (const auto& r : m_rounds) {
        ordered_json heroes = ordered_json::array();
        for (const auto& h : r.DataHero()) {
            ordered_json hero;
            hero["_type"] = static_cast<int>(h.Type());
            hero["_node"] = {{"x", h.Node().x}, {"y", h.Node().y}};
            hero["_level"] = h.Level();
            heroes.push_back(std::move(hero));
        }
        ordered_json round;
        round["_dataHeros"] = std::move(heroes);
        rounds.push_back(std::move(round));
    }
    ordered_json root;
    root["m_rounds"] = std::move(rounds);
    // Called without an indent, dump writes everything on one line with no spaces.
    return root.dump();
}

namespace {

// A missing key counts as success and leaves `value` as the caller set it, so callers must
// initialise it first.
bool ReadInt(const ordered_json& obj, const char* key, int& value, const std::string& where, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    // The unsigned test is needed because a number above the int64 range wraps when read as
    // signed: 18446744073709551615 would become -1 and pass the first two comparisons. A value
    // such as 1.0 is refused as well, being a float.
    if (!it->is_number_integer() || it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX ||
        (it->is_number_unsigned() && it->get<uint64_t>() > INT32_MAX)) {
        error = where + "/" + key + ": must be a whole number";
        return false;
    }
    value = it->get<int>();
    return true;
}

// On success `arr` is null when the key is absent, which callers must test. Otherwise it points
// into the parsed document and is valid only while that document lives.
bool ReadArray(const ordered_json& obj, const char* key, const ordered_json*& arr, const std::string& where,
               std::string& error) {
    arr = nullptr;
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_array()) {
        error = where + "/" + key + ": must be an array";
        return false;
    }
    arr = &*it;
    return true;
}

bool ReadHero(const ordered_json& j, const std::string& where, HeroGameInfo& out, std::string& error) {
    if (!j.is_object()) {
        error = where + ": must be an object";
        return false;
    }
    int type = static_cast<int>(HeroType::None), level = 0;
    engine::Vector2Int node;
    if (!ReadInt(j, "_type", type, where, error) || !ReadInt(j, "_level", level, where, error)) return false;
    // None is accepted, and is also what a hero without "_type" gets; Count is the first value
    // past the end. The check must come before the cast to HeroType below.
    if (type < static_cast<int>(HeroType::None) || type >= static_cast<int>(HeroType::Count)) {
        error = where + "/_type: " + std::to_string(type) + " is not a hero type";
        return false;
    }
    if (auto it = j.find("_node"); it != j.end()) {
        if (!it->is_object()) {
            error = where + "/_node: must be an object";
            return false;
        }
        if (!ReadInt(*it, "x", node.x, where + "/_node", error) || !ReadInt(*it, "y", node.y, where + "/_node", error))
            return false;
    }
    out = HeroGameInfo(static_cast<HeroType>(type), node, level);
    return true;
}

}  // namespace

bool MatchData::FromJson(std::string_view text, MatchData& out, std::string& error) {
    ordered_json root;
    if (std::string why = engine::JsonText::Parse(text, root); !why.empty()) {
        error = why;
        return false;
    }
    if (!root.is_object()) {
        error = "match data must be a JSON object";
        return false;
    }
    // Everything is collected in a local record and moved to `out` at the very end, so a bad hero
    // in the last round cannot leave half a match behind.
    MatchData result;
    const ordered_json* rounds = nullptr;
    if (!ReadArray(root, "m_rounds", rounds, "", error)) return false;
    for (size_t i = 0; rounds && i < rounds->size(); ++i) {
        const std::string where = "/m_rounds/" + std::to_string(i);
        const ordered_json& r = (*rounds)[i];
        if (!r.is_object()) {
            error = where + ": must be an object";
            return false;
        }
        RoundData round;
        const ordered_json* heroes = nullptr;
        if (!ReadArray(r, "_dataHeros", heroes, where, error)) return false;
        for (size_t k = 0; heroes && k < heroes->size(); ++k) {
            HeroGameInfo info;
            // The path grows on the way down, so a bad type in the third hero of the first round
            // is reported at "/m_rounds/0/_dataHeros/2/_type".
            if (!ReadHero((*heroes)[k], where + "/_dataHeros/" + std::to_string(k), info, error)) return false;
            round.AddHero(info);
        }
        result.Add(round);
    }
    out = std::move(result);
    return true;
}
