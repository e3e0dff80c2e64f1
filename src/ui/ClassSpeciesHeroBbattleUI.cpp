/*
 * Rebuilds a row of class icons from a template each time it is shown, after removing the earlier
 * ones.
 */
#include "ui/ClassSpeciesHeroBbattleUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/SceneObjectHelper.h"
#include "ui/TraitLook.h"

void ClassSpeciesHeroBbattleUI::Reset() { SceneObjectHelper::RemoveObjChild(transform()); }

void ClassSpeciesHeroBbattleUI::OnShow(const std::vector<ClassHero>& classHeros, const std::vector<SpeciesHero>&) {
    Reset();
    if (!_icon) return;
    float x = 0.f;
    for (ClassHero c : classHeros) {
        engine::GameObject* icon = SceneObjectHelper::CreateUI(_icon, transform());
        if (!icon) continue;
        if (engine::RectTransform* rect = icon->rectTransform()) rect->anchoredPosition.x = x;
        // Advanced only after an icon was made, so a failed one leaves no gap. Three icons stand
        // at 0, 50 and 100 with the default spacing.
        x += spacing;
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetSprite(TraitLook::ClassIcon(c));
        if (auto* glyph = icon->GetComponentInChildren<engine::Text>()) glyph->SetText(TraitLook::ClassGlyph(c));
    }
}
