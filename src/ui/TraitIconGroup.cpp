/*
 * Fills the group once with an icon per enum value, then restacks the visible ones on each
 * LateUpdate. Icons are switched on and off elsewhere, so the group just reads their active state.
 */
#include "ui/TraitIconGroup.h"

#include "engine/core/GameObject.h"
#include "presentation/SceneObjectHelper.h"

void TraitIconGroup::Awake() {
    if (_withSpecies && SpeciesHeroUI::GetPrefab())
        for (int i = 0; i < static_cast<int>(SpeciesHero::Count); ++i)
            if (engine::GameObject* go = SceneObjectHelper::CreateUI(SpeciesHeroUI::GetPrefab(), transform()))
                if (auto* icon = go->GetComponent<SpeciesHeroUI>()) {
                    icon->Construct(static_cast<SpeciesHero>(i));
                    _species.emplace_back(icon);
                }
    if (_withClasses && ClassHeroUI::GetPrefab())
        for (int i = 0; i < static_cast<int>(ClassHero::Count); ++i)
            if (engine::GameObject* go = SceneObjectHelper::CreateUI(ClassHeroUI::GetPrefab(), transform()))
                if (auto* icon = go->GetComponent<ClassHeroUI>()) {
                    icon->Construct(static_cast<ClassHero>(i));
                    _classes.emplace_back(icon);
                }
}

void TraitIconGroup::LateUpdate() {
    float y = 0.f;
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::GameObject* child = transform()->GetChild(i)->gameObject();
        // Hidden icons take no slot: with the second of three children hidden, the first sits at 0
        // and the third at -60 under the default spacing.
        if (!child->activeSelf()) continue;
        if (engine::RectTransform* rect = child->rectTransform()) rect->anchoredPosition.y = y;
        y -= spacing;
    }
}
