#pragma once
#include "engine/core/Prefab.h"
#include "heroes/ClassHero.h"
#include "ui/TraitHeroUI.h"

class ClassActiveInfo;

/// One class icon of the trait bar: shown while the class is on the player's board.
class ClassHeroUI : public TraitHeroUI {
public:
    static void SetPrefab(engine::Prefab p) { Template() = std::move(p); }
    static const engine::Prefab& GetPrefab() { return Template(); }

    void Construct(ClassHero type);
    void OnActiveClass(const ClassActiveInfo& info);
    void OnShowInfo();
    ClassHero Type() const { return _classType; }

protected:
    void OnDestroy() override;

private:
    static engine::Prefab& Template() {
        static engine::Prefab p;
        return p;
    }
    ClassHero _classType = ClassHero::None;
    bool _subscribed = false;
};
