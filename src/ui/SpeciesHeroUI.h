#pragma once
#include "engine/core/Prefab.h"
#include "heroes/SpeciesHero.h"
#include "ui/TraitHeroUI.h"

class SpeciesActiveInfo;

/// One species icon of the trait bar: shown while the species is on the player's board.
class SpeciesHeroUI : public TraitHeroUI {
public:
    static void SetPrefab(engine::Prefab p) { Template() = std::move(p); }
    static const engine::Prefab& GetPrefab() { return Template(); }

    void Construct(SpeciesHero type);
    void OnActiveSpecies(const SpeciesActiveInfo& info);
    void OnShowInfo();
    SpeciesHero Type() const { return _speciesType; }

protected:
    void OnDestroy() override;

private:
    static engine::Prefab& Template() {
        static engine::Prefab p;
        return p;
    }
    SpeciesHero _speciesType = SpeciesHero::None;
    bool _subscribed = false;
};
