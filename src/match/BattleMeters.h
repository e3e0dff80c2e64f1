#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "heroes/EntityType.h"
#include "heroes/HeroType.h"

class Hero;

/// What every unit did in the battles of a match, written by the combat code itself at the
/// moment a hit lands or hit points come back, so the figures are the game's own and never a
/// second calculation. Keeps the meters and a readable log of the last three rounds.
class BattleMeters {
public:
    /// One unit's figures for one battle; hit points are those it actually lost or regained.
    struct Entry {
        engine::Ref<Hero> hero;
        HeroType type = HeroType::None;
        std::string name;  // the catalogue's display name
        EntityType side = EntityType::None;
        engine::Vector2Int node;
        int level = 1;
        int dealt = 0;     // hit points its hits took from opponents
        int taken = 0;     // hit points opponents' hits took from it
        int healed = 0;    // regeneration, life steal and revival
        int shielded = 0;  // damage its knight shield swallowed
        int lost = 0;      // hit points lost to no opponent (a fallen King or Queen, a draining steal)
        int kills = 0;
        int hpStart = 0;   // after the battle's bonuses
        int hpEnd = 0;     // when it fell or the round was decided
        float timeAlive = 0.f;
        bool alive = true;
        bool attacked = false;
    };
    struct LogLine {
        float time = 0.f;  // seconds since the battle began
        std::string text;
    };
    struct Round {
        int round = 0;
        bool decided = false;
        std::vector<Entry> entries;
        std::vector<LogLine> log;
    };
    static constexpr size_t kRoundsKept = 3;

    /// A battle begins with these units (their stats and traits already applied).
    static void OnBattleStart(int round, const std::vector<Hero*>& units);
    /// The round is decided: time alive and final hit points are frozen.
    static void OnBattleEnd();
    /// One hit landed: the victim lost hpLost, and died of it when killed.
    static void OnHit(Hero* attacker, Hero* victim, int hpLost, bool killed);
    /// The attacker's reaction before its hit (first attacks are logged).
    static void OnAttack(Hero* attacker);
    /// Hit points changed by anything but an opponent's hit (negative: lost).
    static void OnHpRestored(Hero* hero, int delta);
    static void OnShield(Hero* hero, int absorbed);
    static void OnCrit(Hero* hero, int damage);
    static void OnRevive(Hero* hero);
    static void OnCrystalStrike(int loss, int hpLeft);

    /// The battle being fought or the last one fought (nullptr before the first).
    static const Round* Last() { return _rounds.empty() ? nullptr : &_rounds.back(); }
    /// Oldest first, at most kRoundsKept.
    static const std::deque<Round>& Rounds() { return _rounds; }
    /// A battle is being recorded now.
    static bool Recording() { return !_rounds.empty() && !_rounds.back().decided; }
    static void Reset();

    /// "Troll Berserker **": the display name with a star per level above 1.
    static std::string DisplayName(const Entry& e);
    /// The same with " (enemy)" for the other side: how the log names a unit.
    static std::string UnitName(const Entry& e);

private:
    static Entry* Find(Hero* hero, bool afterDecision = false);
    static void Log(std::string text);
    static float Now();

    static inline std::deque<Round> _rounds;
    static inline float _startTime = 0.f;
};
