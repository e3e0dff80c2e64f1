/*
 * Turns the hits, heals and shield blocks reported during a fight into one row of figures per unit
 * and a timed log. OnBattleStart opens a round and must come first, since the unit events look up
 * their hero in the newest round and are dropped when it isn't there. OnBattleEnd closes the
 * round; after that only a landed hit still changes the figures.
 */
#include "match/BattleMeters.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"

namespace {

// Keeps first-seen order, so the log lists traits in the order the units brought them.
template <class T> void AddOnce(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

template <class T> std::string Joined(const std::vector<T>& list) {
    std::string out;
    for (const T& v : list) {
        if (!out.empty()) out += ", ";
        out += std::string(ToString(v));
    }
    return out;
}

}  // namespace

float BattleMeters::Now() { return engine::Time::time() - _startTime; }

void BattleMeters::Reset() {
    _rounds.clear();
    _startTime = 0.f;
}

std::string BattleMeters::DisplayName(const Entry& e) {
    std::string name = e.name.empty() ? std::string(ToString(e.type)) : e.name;
    // The number of stars equals the level: level 3 adds " ***", level 1 adds nothing.
    if (e.level > 1) name += " " + std::string(static_cast<size_t>(e.level), '*');
    return name;
}

std::string BattleMeters::UnitName(const Entry& e) { return DisplayName(e) + (e.side == EntityType::Enemy ? " (enemy)" : ""); }

// The pointer goes into the newest round's entries, which stop growing once OnBattleStart returns;
// don't keep it past the next round.
BattleMeters::Entry* BattleMeters::Find(Hero* hero, bool afterDecision) {
    if (!hero || _rounds.empty() || (_rounds.back().decided && !afterDecision)) return nullptr;
    // By handle: a live hero's is its own, a destroyed one's is empty and matches no entry.
    const engine::Handle h = hero->GetHandle();
    for (Entry& e : _rounds.back().entries)
        if (h.index != 0 && e.hero.GetHandle() == h) return &e;
    return nullptr;
}

void BattleMeters::Log(std::string text) {
    if (_rounds.empty()) return;
    _rounds.back().log.push_back({Now(), std::move(text)});
}

void BattleMeters::OnBattleStart(int round, const std::vector<Hero*>& units) {
    // The oldest round goes before the new one is added, so with three kept, the fourth battle
    // drops the first.
    if (_rounds.size() == kRoundsKept) _rounds.pop_front();
    _rounds.push_back({});
    Round& r = _rounds.back();
    r.round = round;
    // Set before the first Log call, which stamps its line with the time since this moment.
    _startTime = engine::Time::time();
    std::vector<SpeciesHero> species[2];
    std::vector<ClassHero> classes[2];
    for (Hero* hero : units) {
        if (!hero) continue;
        Entry e;
        e.hero = hero;
        e.type = hero->HeroType();
        e.name = hero->Config() ? hero->Config()->HeroName() : std::string();
        e.side = hero->Side();
        e.node = hero->Readout().node;
        e.level = hero->Level();
        e.hpStart = e.hpEnd = hero->Hp();
        r.entries.push_back(e);
        int s = e.side == EntityType::Enemy ? 1 : 0;
        for (SpeciesHero v : hero->SpeciesApply()) AddOnce(species[s], v);
        for (ClassHero v : hero->ClassApply()) AddOnce(classes[s], v);
    }
    Log("Round " + std::to_string(round) + " begins");
    const char* owners[2] = {"Your", "Enemy"};
    for (int s = 0; s < 2; ++s) {
        if (!species[s].empty()) Log(std::string(owners[s]) + " species active: " + Joined(species[s]));
        if (!classes[s].empty()) Log(std::string(owners[s]) + " classes active: " + Joined(classes[s]));
    }
}

void BattleMeters::OnBattleEnd() {
    if (!Recording()) return;
    Round& r = _rounds.back();
    float now = Now();
    for (Entry& e : r.entries) {
        if (!e.alive) continue;
        e.timeAlive = now;
        // A hero already destroyed can't be asked, so its entry keeps the hit points it had at the
        // start.
        e.hpEnd = e.hero ? e.hero->Hp() : e.hpEnd;
    }
    r.decided = true;
}

void BattleMeters::OnAttack(Hero* attacker) {
    Entry* e = Find(attacker);
    if (!e || e->attacked) return;
    e->attacked = true;
    Log(UnitName(*e) + " attacks for the first time");
}

void BattleMeters::OnHit(Hero* attacker, Hero* victim, int hpLost, bool killed) {
    // The blow that decides the round is counted after the decision it caused.
    Entry* v = Find(victim, true);
    if (!v) return;
    Entry* a = Find(attacker, true);
    // The victim must be recorded; the attacker need not be, and then the loss counts for the
    // victim alone.
    v->taken += hpLost;
    if (a) a->dealt += hpLost;
    if (!killed) return;
    v->alive = false;
    // For a blow landing after the decision this replaces the survivor's time and hit points that
    // OnBattleEnd wrote.
    v->timeAlive = Now();
    v->hpEnd = 0;
    if (a) ++a->kills;
    Log(a ? UnitName(*a) + " defeats " + UnitName(*v) : UnitName(*v) + " falls");
}

void BattleMeters::OnHpRestored(Hero* hero, int delta) {
    if (delta == 0) return;  // regeneration reports every frame, most of them with nothing
    Entry* e = Find(hero);
    // A fallen unit's books are closed (a shot of its own still landing may steal life for it).
    if (!e || !e->alive || delta == 0) return;
    // A delta of -5 adds 5 to lost, so both sums only grow.
    if (delta > 0)
        e->healed += delta;
    else
        e->lost -= delta;
}

void BattleMeters::OnShield(Hero* hero, int absorbed) {
    if (Entry* e = Find(hero); e && absorbed > 0) e->shielded += absorbed;
}

void BattleMeters::OnCrit(Hero* hero, int damage) {
    if (Entry* e = Find(hero)) Log(UnitName(*e) + " lands a critical hit of " + std::to_string(damage));
}

void BattleMeters::OnRevive(Hero* hero) {
    if (Entry* e = Find(hero)) Log(UnitName(*e) + " rises again");
}

void BattleMeters::OnCrystalStrike(int loss, int hpLeft) {
    // Unlike the unit events this is logged after the decision too; it needs only a round to write
    // to.
    if (_rounds.empty()) return;
    Log("The crystal is struck for " + std::to_string(loss) + " (" + std::to_string(hpLeft) + " left)");
}
