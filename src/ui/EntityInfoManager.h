#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "heroes/ClassHero.h"
#include "heroes/EntityType.h"
#include "heroes/SpeciesHero.h"
#include "ui/ClassPrefab.h"
#include "ui/ClassSpeciesViewComponent.h"
#include "ui/HpViewComponent.h"
#include "ui/ManaViewComponent.h"

class Hero;

/// The display a unit carries over its head: hit point bar, mana bar and mini trait icons,
/// always parallel to the screen.
class EntityInfoManager : public engine::Behaviour, public ClassPrefab<EntityInfoManager> {
public:
    /// The display of a hero, made under its "InfoBars" anchor when it has none yet; nullptr
    /// without a template or an anchor.
    static EntityInfoManager* For(Hero* hero);

    void SetViews(HpViewComponent* hp, ManaViewComponent* mana, ClassSpeciesViewComponent* icons) {
        _hpView = hp;
        _manaView = mana;
        _classSpeciesView = icons;
    }
    void OnShow();
    void OnHide();
    void InitHp(int totalHp, EntityType entityType);
    void InitClassSpecies(const std::vector<SpeciesHero>& species, const std::vector<ClassHero>& classes);
    void OnHpChanged(int hp);
    void OnManaChanged(int mana);

    HpViewComponent* HpView() const { return _hpView.Get(); }
    ManaViewComponent* ManaView() const { return _manaView.Get(); }
    bool IsShown() const;

protected:
    void OnWillDraw() override;

private:
    void SetShown(bool shown);
    engine::Ref<HpViewComponent> _hpView;
    engine::Ref<ManaViewComponent> _manaView;
    engine::Ref<ClassSpeciesViewComponent> _classSpeciesView;
};
