#pragma once
#include <vector>

#include "heroes/CombatFixture.h"
#include "match/BattleManager.h"
#include "presentation/ExtentionsMethod.h"
#include "traits/ClassHeroHepler.h"
#include "traits/SpeciesHelper.h"

namespace ct::test {

/// A combat board where player heroes join through the battle manager (so every placement
/// recounts the traits) and enemies are counted as a placed wave is.
class TraitFixture : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        _nextType = 0;
    }

    /// A melee type not used yet in this test, so every hero made counts as a new type.
    HeroType NextType() {
        for (int i = _nextType; i < static_cast<int>(HeroType::Count); ++i) {
            auto t = static_cast<HeroType>(i);
            if (!ExtentionsMethod::IsAir(t)) {
                _nextType = i + 1;
                return t;
            }
        }
        ADD_FAILURE() << "ran out of melee hero types";
        return HeroType::Wolf;
    }

    /// A hero of a new type with these traits (the type in s is replaced).
    HeroConfig& NewType(Stats s) {
        s.type = NextType();
        return Config(s);
    }

    Hero* Join(HeroConfig& config, engine::Vector2Int node, int level = 1) {
        Hero* h = Place(config, node, EntityType::Player, level);
        BattleManager::Instance()->OnHeroJoinBoard(h);
        return h;
    }
    Hero* Join(const Stats& s, engine::Vector2Int node) { return Join(NewType(s), node); }

    /// n heroes of n different types with the given traits on the player's front row from column col.
    std::vector<Hero*> JoinTypes(int n, const Stats& s, int row = 0, int col = 0) {
        std::vector<Hero*> out;
        for (int i = 0; i < n; ++i) out.push_back(Join(s, {row, col + i}));
        return out;
    }

    Hero* AddEnemy(const Stats& s, engine::Vector2Int node) {
        Hero* h = Place(NewType(s), node, EntityType::Enemy);
        BattleManager::Instance()->AddEnemy(h);
        return h;
    }

    /// What Ready does: the player's effects at 0.7 s, the enemy's right after the wave.
    void BuildEffects() {
        ClassHeroHepler::OnCheckActiveAttributeClass();
        SpeciesHelper::OnCheckActiveAttributeSpecies();
        BattleManager::Instance()->OnCheckClassAndSpeciessEnemy();
        BattleManager::Instance()->OnResetEnemy();
    }

    /// Stats that never kill nor get killed quickly, so effects can be watched.
    static Stats Sturdy(ClassHero c, SpeciesHero s) {
        return {.hp = 100000, .damageMin = 10, .damageMax = 10, .heroClass = c, .species = s};
    }

    /// The same hero, but its first hit would land long after any test ends.
    static Stats NeverHits(Stats s) {
        s.bulletTime = 50.f;
        s.attackSpeed = 100.f;
        return s;
    }

private:
    int _nextType = 0;
};

}  // namespace ct::test
