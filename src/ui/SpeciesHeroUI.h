#pragma once
#include "engine/core/Prefab.h"
#include "heroes/SpeciesHero.h"
#include "ui/ClassPrefab.h"
#include "ui/TraitHeroUI.h"

class SpeciesActiveInfo;

/// One species icon of the trait bar: shown while the species is on the player's board.
class SpeciesHeroUI : public TraitHeroUI, public ClassPrefab<SpeciesHeroUI> {
public:
    void Construct(SpeciesHero type);
    void OnActiveSpecies(const SpeciesActiveInfo& info);
    void OnShowInfo();
    SpeciesHero Type() const { return _speciesType; }

protected:
    void OnDestroy() override;

private:
    SpeciesHero _speciesType = SpeciesHero::None;
    bool _subscribed = false;
};
