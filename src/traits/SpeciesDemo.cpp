#include "traits/SpeciesDemo.h"

#include "heroes/Hero.h"
#include "match/EventHandler.h"
#include "presentation/ExtentionsMethod.h"
#include "traits/TraitTier.h"

void SpeciesDemo::Construct(int count) {
    const int tier = TraitTier(count);
    _damageRedution = tier == 2 ? DamageReductionFourDemo : (tier == 1 ? DamageReductionTwoDemo : 0);
    _armorRedution = tier == 2 ? ArmorReductionFourDemo : (tier == 1 ? ArmorReductionTwoDemo : 0.f);
    _isActive = tier > 0;
}

void SpeciesDemo::OnBonus(Hero* hero) const {
    if (!_isActive) return;
    // Enemies start first: the player's debuff lands on built stats and lasts; the enemy's is
    // wiped again by each player hero's own stat rebuild.
    EventHandler::DemoSpeciesApply(ExtentionsMethod::ToRevense(hero->Side()), _damageRedution, _armorRedution);
    hero->AddSpeciesApply(SpeciesHero::Demon);
}
