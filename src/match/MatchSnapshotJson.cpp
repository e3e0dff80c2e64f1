// The snapshot's stored form, apart from the scene work in MatchSnapshot.cpp, so the reader can
// be built and fuzzed without the rest of the game.
#include "match/MatchSnapshot.h"

#include "match/MatchData.h"

namespace {

using Json = nlohmann::json;

/// A small reader that remembers the first thing wrong, with where it was.
struct Fields {
    std::string error;
    // Keeps the first reason and gives back false, so it can end a check or stand as the right
    // side of "||".
    bool Fail(const std::string& what) {
        if (error.empty()) error = what;
        return false;
    }
    // Anything but an object counts as lacking the key, so the readers below can be handed any
    // JSON value. The result points into j and must not outlive it.
    const Json* Get(const Json& j, const char* key, const std::string& where) {
        if (!j.is_object() || !j.contains(key)) {
            Fail(where + key + " is missing");
            return nullptr;
        }
        return &j[key];
    }
    // min and max are themselves allowed. Reading into long long first means a value too big for
    // int fails the range test instead of being cut down to a wrong number that might pass it.
    bool Int(const Json& j, const char* key, int& out, const std::string& where, int min, int max) {
        const Json* v = Get(j, key, where);
        if (!v) return false;
        if (!v->is_number_integer()) return Fail(where + key + " is not a whole number");
        long long n = v->get<long long>();
        if (n < min || n > max) return Fail(where + key + " is out of range");
        out = static_cast<int>(n);
        return true;
    }
    bool Bool(const Json& j, const char* key, bool& out, const std::string& where) {
        const Json* v = Get(j, key, where);
        if (!v) return false;
        if (!v->is_boolean()) return Fail(where + key + " is not true or false");
        out = v->get<bool>();
        return true;
    }
    bool String(const Json& j, const char* key, std::string& out, const std::string& where) {
        const Json* v = Get(j, key, where);
        if (!v) return false;
        if (!v->is_string()) return Fail(where + key + " is not a text");
        out = v->get<std::string>();
        return true;
    }
    // A text that is no string or is missing has its reason from String already; the message here
    // is for a name that is unknown, or None where a real hero is needed.
    bool Type(const Json& j, const char* key, HeroType& out, const std::string& where, bool allowNone) {
        std::string name;
        if (!String(j, key, name, where)) return false;
        if (!TryParse(name, out) || (!allowNone && out == HeroType::None)) return Fail(where + key + ": unknown hero '" + name + "'");
        return true;
    }
};

// Well below the int limit of 2147483647, which leaves room for adding or taking one from a value
// that passed.
constexpr int kBig = 1 << 30;

}  // namespace

nlohmann::ordered_json MatchSnapshot::ToJson() const {
    using OJson = nlohmann::ordered_json;
    OJson unitList = OJson::array();
    for (const Unit& u : units)
        unitList.push_back({{"type", std::string(ToString(u.type))},
                            {"level", u.level},
                            {"undead", u.undead},
                            {"homeSlot", u.homeSlot},
                            {"slot", u.slot},
                            {"onBoard", u.onBoard},
                            {"node", OJson::array({u.node.x, u.node.y})}});
    OJson offerList = OJson::array();
    for (const Offer& o : offers) offerList.push_back({{"type", std::string(ToString(o.type))}, {"bought", o.bought}});
    // Key order is part of the stored form: the save's check is a hash of the dumped text, so
    // moving a key changes the check. Level goes out as indexLevel + 1, and a status other than
    // Win is written as "Lose".
    return OJson{{"map", std::string(ToString(map))},
                 {"level", indexLevel + 1},
                 {"round", counters.round},
                 {"hp", counters.hp},
                 {"coin", counters.coin},
                 {"roundsWin", counters.roundsWin},
                 {"roundsLose", counters.roundsLose},
                 {"comboWin", counters.comboWin},
                 {"prevRoundStatus", counters.prevRoundStatus == RoundStatus::Win ? "Win" : "Lose"},
                 {"exp", {{"level", expLevel}, {"current", expCurrent}, {"total", expTotal}}},
                 {"units", unitList},
                 {"boardOrder", boardOrder},
                 {"shop", {{"locked", shopLocked}, {"viewedAds", viewedAds}, {"offers", offerList}}},
                 {"random", random.ToJson()},
                 {"record", record}};
}

// Works in stages, each run only while ok holds: counters, experience, units, board order, shop,
// random sources, record. All of it lands in a local snapshot, so a caller gets a fully read one
// or none with the first reason.
std::optional<MatchSnapshot> MatchSnapshot::FromJson(const nlohmann::json& j, std::string& error) {
    Fields f;
    MatchSnapshot s;
    std::string mapName, prev;
    int level = 0;
    bool ok = f.String(j, "map", mapName, "") && (TryParse(mapName, s.map) || f.Fail("map: unknown map '" + mapName + "'")) &&
              f.Int(j, "level", level, "", 1, kBig) && f.Int(j, "round", s.counters.round, "", 0, kBig) &&
              f.Int(j, "hp", s.counters.hp, "", 1, kBig) && f.Int(j, "coin", s.counters.coin, "", -kBig, kBig) &&
              f.Int(j, "roundsWin", s.counters.roundsWin, "", 0, kBig) &&
              f.Int(j, "roundsLose", s.counters.roundsLose, "", 0, kBig) &&
              f.Int(j, "comboWin", s.counters.comboWin, "", 0, kBig) && f.String(j, "prevRoundStatus", prev, "") &&
              ((prev == "Win" || prev == "Lose") || f.Fail("prevRoundStatus is neither Win nor Lose"));
    // Back to counting from 0: a stored level 3 becomes index 2.
    s.indexLevel = level - 1;
    s.counters.prevRoundStatus = prev == "Lose" ? RoundStatus::Lose : RoundStatus::Win;
    const Json* exp = ok ? f.Get(j, "exp", "") : nullptr;
    // The pointer is null after any earlier failure as well as when the key is missing, so both
    // end up in ok.
    ok = exp && f.Int(*exp, "level", s.expLevel, "exp.", 0, 1000) && f.Int(*exp, "current", s.expCurrent, "exp.", 0, kBig) &&
         f.Int(*exp, "total", s.expTotal, "exp.", 0, kBig);
    // A list that is missing fails like any other field: no save may lose its heroes or shop.
    const Json* units = ok ? f.Get(j, "units", "") : nullptr;
    // Get has noted the reason but does not touch ok. Without this the lines below would follow a
    // null pointer.
    ok = ok && units;
    if (ok && !units->is_array()) ok = f.Fail("units is not a list");
    for (size_t i = 0; ok && i < units->size(); ++i) {
        const Json& u = (*units)[i];
        const std::string where = "units[" + std::to_string(i) + "].";
        Unit unit;
        const Json* node = nullptr;
        // Ranges are inclusive. The slot may be 0 here, unlike homeSlot, because a board hero need
        // not name one; the bench case is tested further down. The node comes last, and its
        // pointer is only set if all before it passed.
        ok = f.Type(u, "type", unit.type, where, false) && f.Int(u, "level", unit.level, where, 1, 3) &&
             f.Bool(u, "undead", unit.undead, where) && f.Int(u, "homeSlot", unit.homeSlot, where, 1, 64) &&
             f.Int(u, "slot", unit.slot, where, 0, 64) && f.Bool(u, "onBoard", unit.onBoard, where) &&
             (node = f.Get(u, "node", where)) != nullptr;
        if (ok && !(node->is_array() && node->size() == 2 && (*node)[0].is_number_integer() && (*node)[1].is_number_integer()))
            ok = f.Fail(where + "node is not two whole numbers");
        if (ok) unit.node = {(*node)[0].get<int>(), (*node)[1].get<int>()};
        if (ok && !unit.onBoard && unit.slot < 1) ok = f.Fail(where + "slot: a bench hero needs a slot");
        // Added even when it failed: the loop ends on ok and the whole snapshot is then dropped.
        s.units.push_back(unit);
    }
    const Json* order = ok ? f.Get(j, "boardOrder", "") : nullptr;
    ok = ok && order;
    if (ok && !order->is_array()) ok = f.Fail("boardOrder is not a list");
    for (size_t i = 0; ok && i < order->size(); ++i) {
        const Json& v = (*order)[i];
        // Short-circuiting guards the lookup: kind, then lower and upper bound, then units. For
        // two units, index 2 is refused before it could reach past the end, and a bench hero's
        // index is refused by the last test.
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() >= static_cast<long long>(s.units.size()) ||
            !s.units[v.get<size_t>()].onBoard)
            ok = f.Fail("boardOrder[" + std::to_string(i) + "] names no hero on the board");
        else
            s.boardOrder.push_back(v.get<int>());
    }
    const Json* shop = ok ? f.Get(j, "shop", "") : nullptr;
    // Like exp above, a null shop carries an earlier failure along.
    ok = shop && f.Bool(*shop, "locked", s.shopLocked, "shop.") && f.Bool(*shop, "viewedAds", s.viewedAds, "shop.");
    const Json* offers = ok ? f.Get(*shop, "offers", "shop.") : nullptr;
    ok = ok && offers;
    if (ok && !offers->is_array()) ok = f.Fail("shop.offers is not a list");
    for (size_t i = 0; ok && i < offers->size(); ++i) {
        Offer o;
        const std::string where = "shop.offers[" + std::to_string(i) + "].";
        // None is accepted here, as Capture writes it for a slot that has no hero record.
        ok = f.Type((*offers)[i], "type", o.type, where, true) && f.Bool((*offers)[i], "bought", o.bought, where);
        s.offers.push_back(o);
    }
    const Json* random = ok ? f.Get(j, "random", "") : nullptr;
    ok = ok && random;
    std::optional<MatchRandom> sources;
    std::string why;
    // MatchRandom gives its own reason in why, which is passed on as the error. The sources are
    // copied into s only if they were read.
    if (ok && !(sources = MatchRandom::FromJson(*random, why))) ok = f.Fail(why);
    if (sources) s.random = *sources;
    ok = ok && f.String(j, "record", s.record, "");
    ::MatchData scratch;
    // A trial parse: s keeps the text, and the scratch result is dropped. A broken record is thus
    // refused on reading rather than when the match is rebuilt.
    if (ok && !::MatchData::FromJson(s.record, scratch, why)) ok = f.Fail("record: " + why);
    if (!ok) {
        // The general text is a fallback for a failure that left no reason of its own.
        error = f.error.empty() ? "not a saved match" : f.error;
        return std::nullopt;
    }
    return s;
}
