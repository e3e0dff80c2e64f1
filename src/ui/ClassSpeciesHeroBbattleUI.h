#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "heroes/ClassHero.h"
#include "heroes/SpeciesHero.h"

/// The class icons of the hero information panel; the icons are its children.
class ClassSpeciesHeroBbattleUI : public engine::Behaviour {
public:
    void SetIconPrefab(engine::Prefab prefab) { _icon = std::move(prefab); }
    /// One icon per applied class, in list order. The species list adds none.
    void OnShow(const std::vector<ClassHero>& classHeros, const std::vector<SpeciesHero>& speciesHeros);
    void Reset();
    /// Distance between neighbouring icons, left to right.
    float spacing = 50.f;

private:
    engine::Prefab _icon;
};
