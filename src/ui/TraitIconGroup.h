#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "ui/ClassHeroUI.h"
#include "ui/SpeciesHeroUI.h"

/// A container of trait icons: at start-up it creates the icons of its kinds as children in enum
/// order (species 0..8, then classes 0..8). Icons hide while their trait is absent; the ones
/// shown are stacked downwards from the top, `spacing` apart. The screen's bottom edge ends a
/// column, as does a panel it is kept above (the open shop) where it begins and a popup over the
/// bar (the sell popup) where that ends: the next icons go on in a column `spacing` to the right.
class TraitIconGroup : public engine::Behaviour {
public:
    float spacing = 60.f;
    /// While `panel` shows, no icon reaches under its top edge.
    void KeepAbove(engine::RectTransform* panel) { _above = panel; }
    /// While `popup` lies over the bar, no icon reaches below its bottom edge: the icons it
    /// covers stay under it instead of peeking out beneath.
    void KeepUnder(engine::RectTransform* popup) { _under = popup; }
    /// Starts right of `group`'s last column, so two groups side by side never meet.
    void FollowColumnsOf(TraitIconGroup* group) { _follow = group; }
    /// Columns the shown icons take (at least one).
    int Columns() const { return _columns; }
    const std::vector<engine::Ref<SpeciesHeroUI>>& SpeciesIcons() const { return _species; }
    const std::vector<engine::Ref<ClassHeroUI>>& ClassIcons() const { return _classes; }

protected:
    TraitIconGroup(bool species, bool classes) : _withSpecies(species), _withClasses(classes) {}
    void Awake() override;
    void LateUpdate() override;

private:
    /// Icons a column holds on screen, above the kept-clear panel and within the popup over it.
    int RowsAbovePanel() const;

    /// What the icons' places were last worked out from.
    struct Placing {
        int rows = -1;
        float left = 0.f;
        float spacing = 0.f;
        int children = -1;
        uint64_t shown = 0;  // bit i: child i is active
        bool operator==(const Placing&) const = default;
    };

    bool _withSpecies;
    bool _withClasses;
    engine::Ref<engine::RectTransform> _above;
    engine::Ref<engine::RectTransform> _under;
    engine::Ref<TraitIconGroup> _follow;
    int _columns = 1;
    mutable float _iconHeight = 0.f;
    Placing _placed;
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
