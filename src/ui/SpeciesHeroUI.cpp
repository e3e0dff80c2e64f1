/*
 * Ties one trait-bar icon to one species, hiding it until a species event of its own type arrives
 * and the shared base redraws it or hides it again.
 */
#include "ui/SpeciesHeroUI.h"

#include "heroes/Configs.h"
#include "match/EventHandler.h"
#include "traits/SpeciesActiveInfo.h"
#include "ui/TraitLook.h"

void SpeciesHeroUI::Construct(SpeciesHero type) {
    _speciesType = type;
    // The flag lets Construct run again with another type without adding the handler twice.
    if (!_subscribed) EventHandler::onActiveSpecieseUI.Add(this, &SpeciesHeroUI::OnActiveSpecies);
    _subscribed = true;
    gameObject()->SetActive(false);
}

void SpeciesHeroUI::OnDestroy() {
    if (_subscribed) EventHandler::onActiveSpecieseUI.Remove(this, &SpeciesHeroUI::OnActiveSpecies);
}

void SpeciesHeroUI::OnActiveSpecies(const SpeciesActiveInfo& info) {
    if (info.SpeciesType() != _speciesType) return;
    const int count = info.Count();
    Apply(info.IsHas(), TraitLook::CheckSpecsActive(count, _speciesType), TraitLook::SpeciesIcon(_speciesType), "",
          TraitLook::SetColorSpecies(std::to_string(count), count, _speciesType));
}

void SpeciesHeroUI::OnShowInfo() { ShowTooltip(Configs::GetSpecisesInfo(_speciesType)); }
