// Trait counting on every board change, and the activation plus per-hero application at a battle start.
#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "match/BattleManager.h"
#include "match/GameStatics.h"
#include "traits/ClassHeroHepler.h"
#include "traits/SpeciesHelper.h"

namespace {

// Ten types, spread so that several species and classes reach a tier.
std::vector<Hero*> Board(std::deque<HeroConfig>& configs) {
    // The two cycles have lengths 4 and 3, so the pairs vary: hero 5 is a Hunter (5 % 4 = 1) and a
    // Demon (5 % 3 = 2). Ten heroes give 3 Warriors, 3 Hunters, 2 Priests and 2 Knights, and 4
    // Giants, 3 Humans and 3 Demons.
    const ClassHero classes[] = {ClassHero::Warrior, ClassHero::Hunter, ClassHero::Priest, ClassHero::Knight};
    const SpeciesHero species[] = {SpeciesHero::Giant, SpeciesHero::Human, SpeciesHero::Demon};
    std::vector<Hero*> heroes;
    for (int i = 0; i < 10; ++i) {
        // Each hero is handed the address of its config below. A deque keeps those addresses valid
        // while it grows at the end, where a vector could move its elements. The caller owns the
        // deque and must keep it as long as the heroes are used.
        HeroConfig& c = configs.emplace_back();
        c.SetHeroID(static_cast<HeroType>(i));
        c.SetClass(classes[i % 4]);
        c.SetSpecies(species[i % 3]);
        c.SetAttackSpeed(1.f);
        for (int level = 1; level <= 3; ++level) c.SetLevel(level, ConfigHeroInfo(HeroData(1000, 60, 40, 5.f), SkillData()));
        auto* hero = engine::GameObject::Create("Hero")->AddComponent<Hero>();
        hero->SetConfig(&c);
        BattleManager::Instance()->OnHeroJoinBoard(hero);
        heroes.push_back(hero);
    }
    return heroes;
}

void BM_TraitRecountTenHeroes(benchmark::State& state) {
    GameStatics::ResetAll();
    engine::Random::SeedAll(1);
    std::deque<HeroConfig> configs;
    // The returned list is not needed here: the heroes reached BattleManager through
    // OnHeroJoinBoard.
    Board(configs);
    for (auto _ : state) {
        BattleManager::Instance()->OnCheckClassAndSpeciess();
        benchmark::DoNotOptimize(SpeciesHelper::Datas().data());
    }
    // Runs while configs is still in scope, so the statics are reset before the configs go.
    GameStatics::ResetAll();
}
BENCHMARK(BM_TraitRecountTenHeroes);

void BM_TraitActivateAndApplyTenHeroes(benchmark::State& state) {
    GameStatics::ResetAll();
    engine::Random::SeedAll(1);
    std::deque<HeroConfig> configs;
    std::vector<Hero*> heroes = Board(configs);
    for (auto _ : state) {
        // One iteration is one activation for classes and one for species, then an InitCmp and two
        // OnBonus calls for each of the ten heroes. The InitCmp calls are part of the measured
        // time.
        ClassHeroHepler::OnCheckActiveAttributeClass();
        SpeciesHelper::OnCheckActiveAttributeSpecies();
        for (Hero* h : heroes) {
            h->InitCmp();  // as each start does, so bonuses never pile up
            ClassHeroHepler::OnBonus(h);
            SpeciesHelper::OnBonus(h);
        }
        benchmark::DoNotOptimize(heroes.front()->HpTotal());
    }
    GameStatics::ResetAll();
}
BENCHMARK(BM_TraitActivateAndApplyTenHeroes);

}  // namespace
