/*
 * Routes each species row's count to its effect, then applies the stored results hero by hero.
 * CheckActiveSpecies has to run before OnBonus, or the default-made effects do nothing.
 */
#include "traits/SpeciesEffects.h"

#include "traits/SpeciesActiveInfo.h"

// Only the species and count are read here; the row's range and active flag play no part.
void SpeciesEffects::CheckActiveSpecies(const SpeciesActiveInfo& row) {
    const int count = row.Count();
    switch (row.SpeciesType()) {
        case SpeciesHero::Darkness: _darkness.Construct(count); break;
        case SpeciesHero::Demon: _demo.Construct(count); break;
        case SpeciesHero::Elemental: _element.Construct(count); break;
        case SpeciesHero::Giant: _giant.Construct(count); break;
        case SpeciesHero::Human: _human.Construct(count); break;
        case SpeciesHero::Undead: _undead.Construct(count); break;
        case SpeciesHero::Nature: _nature.Construct(count); break;
        default: break;  // Forgotten and NightMare_Queen build nothing
    }
}

// The element and forgotten calls have empty bodies, so they only hold a place in the order.
void SpeciesEffects::OnBonus(Hero* hero) const {
    _demo.OnBonus(hero);
    _giant.OnBonus(hero);
    _undead.OnBonus(hero);
    _nature.OnBonus(hero);
    _human.OnBonus(hero);
    _darkness.OnBonus(hero);
    _element.OnBonus(hero);
    _forgotten.OnBonus(hero);
}
