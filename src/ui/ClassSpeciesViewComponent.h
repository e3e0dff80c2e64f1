#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "heroes/ClassHero.h"
#include "heroes/SpeciesHero.h"

/// The row of mini trait icons on a unit's bar: species first, then classes, `_width` apart.
/// The row's first child is an empty anchor that stays.
class ClassSpeciesViewComponent : public engine::Behaviour {
public:
    void SetMiniIcon(engine::Prefab prefab) { _miniIcon = std::move(prefab); }
    void Construct(const std::vector<SpeciesHero>& species, const std::vector<ClassHero>& classes);
    float _width = 0.22f;

private:
    engine::Prefab _miniIcon;
};
