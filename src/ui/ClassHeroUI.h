#pragma once
#include "engine/core/Prefab.h"
#include "heroes/ClassHero.h"
#include "ui/ClassPrefab.h"
#include "ui/TraitHeroUI.h"

class ClassActiveInfo;

/// One class icon of the trait bar: shown while the class is on the player's board.
class ClassHeroUI : public TraitHeroUI, public ClassPrefab<ClassHeroUI> {
public:
    void Construct(ClassHero type);
    void OnActiveClass(const ClassActiveInfo& info);
    void OnShowInfo();
    ClassHero Type() const { return _classType; }

protected:
    void OnDestroy() override;

private:
    ClassHero _classType = ClassHero::None;
    bool _subscribed = false;
};
