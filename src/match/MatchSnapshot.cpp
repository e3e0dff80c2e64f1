/*
 * Copies a running match out of the scene into plain values, rebuilds a fresh match scene from
 * them, and converts them to and from JSON. Capture reads the battle manager, experience, heroes
 * and shop; Apply checks first, then restores counters, heroes, board and shop, and the random
 * sources last. ToJson and FromJson mirror each other, so a key changed in one must change in the
 * other. A hero is known by its index in units, which boardOrder refers to, so the order of that
 * list has to survive the whole trip.
 */
#include "match/MatchSnapshot.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/CellPoint.h"
#include "economy/BoardSlotHero.h"
#include "economy/ExpCalculator.h"
#include "economy/SlotHero.h"
#include "economy/UIRandomHero.h"
#include "economy/UISlotHero.h"
#include "engine/core/GameObject.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "heroes/Player.h"
#include "match/EventHandler.h"
#include "match/GameManager.h"
#include "match/MatchData.h"

namespace {

using Json = nlohmann::json;

// Found through the scene tree: the slot is the component on the hero's parent object. 0 means
// there is no parent or it is no slot.
int HomeSlotOf(Hero* hero) {
    engine::Transform* parent = hero->transform()->parent();
    SlotHero* slot = parent ? parent->gameObject()->GetComponent<SlotHero>() : nullptr;
    return slot ? slot->SlotID() : 0;
}

/// A small reader that remembers the first thing wrong, with where it was.
struct Fields {
    std::string error;
    // Returns false in all cases, so a check can fail and record its reason in one expression, as
    // in "test || f.Fail(...)".
    bool Fail(const std::string& what) {
        if (error.empty()) error = what;
        return false;
    }
    // The object test lets a list entry of the wrong kind fail with a message instead of throwing.
    // With where "units[2]." and key "level" the message reads "units[2].level is missing". The
    // pointer returned points into j and lives only as long as j does.
    const Json* Get(const Json& j, const char* key, const std::string& where) {
        if (!j.is_object() || !j.contains(key)) {
            Fail(where + key + " is missing");
            return nullptr;
        }
        return &j[key];
    }
    // Both bounds are inclusive. The number is compared as long long before it is narrowed, so
    // 3000000000 is reported as out of range rather than wrapping into a negative int. On failure
    // out keeps its old value.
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
    // allowNone separates the two uses: a unit must be a real hero, while a shop offer may be None
    // for a slot without one.
    bool Type(const Json& j, const char* key, HeroType& out, const std::string& where, bool allowNone) {
        std::string name;
        if (!String(j, key, name, where)) return false;
        if (!TryParse(name, out) || (!allowNone && out == HeroType::None)) return Fail(where + key + ": unknown hero '" + name + "'");
        return true;
    }
};

// 1073741824, about half of what an int holds, so the later steps of one (level - 1, round + 1)
// cannot overflow.
constexpr int kBig = 1 << 30;

}  // namespace

std::optional<MatchSnapshot> MatchSnapshot::Capture() {
    const LevelSelected& selected = GameManager::levelSelected;
    BattleManager* battle = BattleManager::Instance();
    BoardSlotHero* bench = battle->slotHero.Get();
    UIRandomHero* shop = engine::FindObjectOfType<UIRandomHero>();
    // Tested before anything is copied, so the caller gets a whole snapshot or none.
    if (!selected.chapter || !selected.levelData || !bench || !shop) return std::nullopt;

    MatchSnapshot s;
    s.map = selected.chapter->Id();
    s.indexLevel = selected.indexLevel;
    s.counters = battle->GetCounters();
    s.expLevel = ExpCalculator::Level();
    s.expCurrent = ExpCalculator::currentExp;
    s.expTotal = ExpCalculator::totalExp;

    std::vector<Hero*> heroes;
    // Dead heroes and those being sold are left out, and so get no index in units.
    for (Player* p : engine::FindObjectsOfType<Player>())
        if (Hero* h = p->Hero(); h && h->IsAlive() && !h->IsSelling()) heroes.push_back(h);
    // The scene search promises no useful order. Apply makes heroes in list order, so sorting by
    // creation here is what brings back the order they act in.
    std::sort(heroes.begin(), heroes.end(), [](Hero* a, Hero* b) { return a->CreationOrder() < b->CreationOrder(); });
    for (Hero* h : heroes) {
        Unit u;
        u.type = h->HeroType();
        u.level = h->Level();
        u.undead = h->IsAppearUndead();
        // The two slots can differ: a hero bought onto slot 2 and moved to slot 5 has homeSlot 2
        // and slot 5.
        u.homeSlot = HomeSlotOf(h);
        u.slot = h->SlotHeroID();
        u.onBoard = h->IsOnBoard();
        u.node = h->Node();
        s.units.push_back(u);
    }
    for (const auto& ref : battle->HeroOnBoard()) {
        // Pointers mean nothing in a save, so each board hero is stored as its position in the
        // sorted list. If the list is A, B, C and the board holds C then A, boardOrder is 2, 0. A
        // hero filtered out above is skipped.
        auto it = std::find(heroes.begin(), heroes.end(), ref.Get());
        if (it != heroes.end()) s.boardOrder.push_back(static_cast<int>(it - heroes.begin()));
    }
    for (UISlotHero* offer : shop->Slots()) {
        // A slot without a hero record is kept as None rather than dropped, so that offers still
        // line up with the shop's slots by index.
        const HeroConfig* config = offer->HeroData();
        s.offers.push_back({config ? config->HeroID() : HeroType::None, offer->IsSlotEmpty()});
    }
    s.shopLocked = shop->IsLock();
    s.viewedAds = shop->IsViewedAds();
    s.random = MatchRandom::Capture();
    s.record = battle->CacheMatchData().ToJson();
    return s;
}

bool MatchSnapshot::Apply(std::string& error) const {
    BattleManager* battle = BattleManager::Instance();
    BoardSlotHero* bench = battle->slotHero.Get();
    BoardManager* board = BoardManager::instance();
    UIRandomHero* shop = engine::FindObjectOfType<UIRandomHero>();
    HeroFactory* factory = HeroFactory::Instance();
    if (!bench || !board || !shop || !factory) {
        error = "the match scene is not ready";
        return false;
    }
    ::MatchData recorded;
    // Parsed into a local first: a bad record is refused while the scene is still untouched.
    if (!::MatchData::FromJson(record, recorded, error)) return false;
    // Everything is checked before the first hero is made.
    for (const Unit& u : units) {
        if (!bench->GetSlot(u.homeSlot) || !factory->GetDataByID(u.type)) {
            error = "a hero has no bench slot or no catalogue record";
            return false;
        }
        // Only the place a hero now stands on is checked. A board hero may carry slot 0, which
        // names no bench slot, so its slot is not looked up.
        if (u.onBoard ? !board->GetCellPoint(u.node) : !bench->GetSlot(u.slot)) {
            error = "a hero stands on no cell or slot";
            return false;
        }
    }

    battle->RestoreCounters(counters);
    battle->RestoreMatchData(recorded);
    ExpCalculator::SetLevel(expLevel);
    ExpCalculator::currentExp = expCurrent;
    ExpCalculator::totalExp = expTotal;
    // Raised after the three values are set, so a listener reading ExpCalculator finds the
    // restored ones.
    EventHandler::OnExpUp(expLevel);
    EventHandler::ExpUpdated(expCurrent, expTotal, expLevel);

    // Made in their original order, each on the slot it was first bought onto, then moved home.
    std::vector<Hero*> made;
    for (const Unit& u : units) {
        Hero* hero = bench->GetSlot(u.homeSlot)->SetHero(factory->GetDataByID(u.type)->PrefabHero(), u.type);
        // A failure from here on leaves the restored counters and the heroes already made in the
        // scene; the caller cannot simply carry on with it.
        if (!hero) {
            error = "a hero could not be made";
            return false;
        }
        // Levels are gained one at a time through the normal call: level 3 means two calls, level
        // 1 none.
        for (int level = 1; level < u.level; ++level) hero->OnLevelUp();
        hero->SetIsAppearUndead(u.undead);
        made.push_back(hero);
    }
    // Heroes were made on their home slots, which need not be the ones they hold now, so all slots
    // are marked empty first. This has to sit between the two loops: any later and it would wipe
    // slots already filled.
    for (SlotHero* slot : bench->Slots()) slot->SetType(SlotHeroType::Empty);
    for (size_t i = 0; i < units.size(); ++i) {
        const Unit& u = units[i];
        Hero* hero = made[i];
        if (!u.onBoard) {
            bench->SetHeroBySlotID(u.slot, hero, false);
            continue;
        }
        CellPoint* cell = board->GetCellPoint(u.node);
        // A board hero still remembers the bench slot it last held, so that is restored before it
        // joins the board.
        hero->SetSlotHeroID(u.slot);
        hero->OnJoinBoardPlay(board->CellPos(u.node), u.node);
        cell->SetState(CellPointState::HasPlayer);
        cell->SetHero(hero, false);
    }
    // A pass of its own, because the board order can differ from the creation order used above.
    // The index is not checked here: Capture and FromJson only store indexes that lie within
    // units.
    for (int index : boardOrder) battle->OnHeroJoinBoard(made[static_cast<size_t>(index)]);

    std::vector<UISlotHero*> slots = shop->Slots();
    // Stops at the shorter of the two lists. A None offer is skipped, which leaves its slot as the
    // scene set it up.
    for (size_t i = 0; i < slots.size() && i < offers.size(); ++i)
        if (offers[i].type != HeroType::None) slots[i]->Restore(factory->GetDataByID(offers[i].type), offers[i].bought);
    shop->Restore(shopLocked, viewedAds);

    // Last, so that nothing made above draws from them.
    random.Apply();
    return true;
}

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
    // The ordered type keeps the keys as written here, which matters because the save's check is
    // made over the dumped text. The level is stored counting from 1, so indexLevel 2 is written
    // as 3 and FromJson takes the 1 off again.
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

std::optional<MatchSnapshot> MatchSnapshot::FromJson(const nlohmann::json& j, std::string& error) {
    Fields f;
    MatchSnapshot s;
    std::string mapName, prev;
    int level = 0;
    // The chain stops at the first failing field, whose reason is the one reported. Hp must be at
    // least 1, while coin may be negative.
    bool ok = f.String(j, "map", mapName, "") && (TryParse(mapName, s.map) || f.Fail("map: unknown map '" + mapName + "'")) &&
              f.Int(j, "level", level, "", 1, kBig) && f.Int(j, "round", s.counters.round, "", 0, kBig) &&
              f.Int(j, "hp", s.counters.hp, "", 1, kBig) && f.Int(j, "coin", s.counters.coin, "", -kBig, kBig) &&
              f.Int(j, "roundsWin", s.counters.roundsWin, "", 0, kBig) &&
              f.Int(j, "roundsLose", s.counters.roundsLose, "", 0, kBig) &&
              f.Int(j, "comboWin", s.counters.comboWin, "", 0, kBig) && f.String(j, "prevRoundStatus", prev, "") &&
              ((prev == "Win" || prev == "Lose") || f.Fail("prevRoundStatus is neither Win nor Lose"));
    // Also runs after a failed chain, where level may still be 0; the result is then dropped with
    // s at the end.
    s.indexLevel = level - 1;
    s.counters.prevRoundStatus = prev == "Lose" ? RoundStatus::Lose : RoundStatus::Win;
    const Json* exp = ok ? f.Get(j, "exp", "") : nullptr;
    // exp is null if an earlier field failed, so assigning ok afresh does not lose that failure.
    ok = exp && f.Int(*exp, "level", s.expLevel, "exp.", 0, 1000) && f.Int(*exp, "current", s.expCurrent, "exp.", 0, kBig) &&
         f.Int(*exp, "total", s.expTotal, "exp.", 0, kBig);
    const Json* units = ok ? f.Get(j, "units", "") : nullptr;
    if (units && !units->is_array()) ok = f.Fail("units is not a list");
    for (size_t i = 0; ok && units && i < units->size(); ++i) {
        const Json& u = (*units)[i];
        const std::string where = "units[" + std::to_string(i) + "].";
        Unit unit;
        const Json* node = nullptr;
        ok = f.Type(u, "type", unit.type, where, false) && f.Int(u, "level", unit.level, where, 1, 3) &&
             f.Bool(u, "undead", unit.undead, where) && f.Int(u, "homeSlot", unit.homeSlot, where, 1, 64) &&
             f.Int(u, "slot", unit.slot, where, 0, 64) && f.Bool(u, "onBoard", unit.onBoard, where) &&
             (node = f.Get(u, "node", where)) != nullptr;
        // Shape and kinds are tested before the two entries are read, as indexing or converting a
        // wrong kind would throw.
        if (ok && !(node->is_array() && node->size() == 2 && (*node)[0].is_number_integer() && (*node)[1].is_number_integer()))
            ok = f.Fail(where + "node is not two whole numbers");
        if (ok) unit.node = {(*node)[0].get<int>(), (*node)[1].get<int>()};
        // Slot 0 passes the range above for the sake of board heroes; one on the bench would have
        // nowhere to stand.
        if (ok && !unit.onBoard && unit.slot < 1) ok = f.Fail(where + "slot: a bench hero needs a slot");
        s.units.push_back(unit);
    }
    const Json* order = ok ? f.Get(j, "boardOrder", "") : nullptr;
    if (order && !order->is_array()) ok = f.Fail("boardOrder is not a list");
    for (size_t i = 0; ok && order && i < order->size(); ++i) {
        const Json& v = (*order)[i];
        // The order of these tests matters: the value must be a whole number within units before
        // it may index them. With three units, 3 is refused, and so is 1 if units[1] is on the
        // bench. This is why units are read first.
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() >= static_cast<long long>(s.units.size()) ||
            !s.units[v.get<size_t>()].onBoard)
            ok = f.Fail("boardOrder[" + std::to_string(i) + "] names no hero on the board");
        else
            s.boardOrder.push_back(v.get<int>());
    }
    const Json* shop = ok ? f.Get(j, "shop", "") : nullptr;
    ok = shop && f.Bool(*shop, "locked", s.shopLocked, "shop.") && f.Bool(*shop, "viewedAds", s.viewedAds, "shop.");
    const Json* offers = ok ? f.Get(*shop, "offers", "shop.") : nullptr;
    if (offers && !offers->is_array()) ok = f.Fail("shop.offers is not a list");
    for (size_t i = 0; ok && offers && i < offers->size(); ++i) {
        Offer o;
        const std::string where = "shop.offers[" + std::to_string(i) + "].";
        ok = f.Type((*offers)[i], "type", o.type, where, true) && f.Bool((*offers)[i], "bought", o.bought, where);
        s.offers.push_back(o);
    }
    const Json* random = ok ? f.Get(j, "random", "") : nullptr;
    std::optional<MatchRandom> sources;
    std::string why;
    if (random && !(sources = MatchRandom::FromJson(*random, why))) ok = f.Fail(why);
    if (sources) s.random = *sources;
    ok = ok && f.String(j, "record", s.record, "");
    ::MatchData scratch;
    // The parsed result is thrown away; this only proves that the text can be read. Apply parses
    // it again when the match is rebuilt.
    if (ok && !::MatchData::FromJson(s.record, scratch, why)) ok = f.Fail("record: " + why);
    if (!ok) {
        error = f.error.empty() ? "not a saved match" : f.error;
        return std::nullopt;
    }
    return s;
}
