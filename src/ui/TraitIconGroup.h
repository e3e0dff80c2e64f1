#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/ClassHeroUI.h"
#include "ui/SpeciesHeroUI.h"

/// A container of trait icons: at start-up it creates the icons of its kinds as children in enum
/// order (species 0..8, then classes 0..8). Icons hide while their trait is absent; the ones
/// shown are stacked downwards from the top, `spacing` apart.
class TraitIconGroup : public engine::Behaviour {
public:
    float spacing = 60.f;
    const std::vector<engine::Ref<SpeciesHeroUI>>& SpeciesIcons() const { return _species; }
    const std::vector<engine::Ref<ClassHeroUI>>& ClassIcons() const { return _classes; }

protected:
    TraitIconGroup(bool species, bool classes) : _withSpecies(species), _withClasses(classes) {}
    void Awake() override;
    void LateUpdate() override;

private:
    bool _withSpecies;
    bool _withClasses;
    std::vector<engine::Ref<SpeciesHeroUI>> _species;
    std::vector<engine::Ref<ClassHeroUI>> _classes;
};

/// Species and class icons.
class SpeciesClassUI : public TraitIconGroup {
public:
    SpeciesClassUI() : TraitIconGroup(true, true) {}
};
/// Species icons only.
class SpeciesGroupUI : public TraitIconGroup {
public:
    SpeciesGroupUI() : TraitIconGroup(true, false) {}
};
/// Class icons only.
class ClassGroupUI : public TraitIconGroup {
public:
    ClassGroupUI() : TraitIconGroup(false, true) {}
};
