/*
 * Rebuilds the row of mini icons, sharing one slot counter between species and classes.
 */
#include "ui/ClassSpeciesViewComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/SceneObjectHelper.h"
#include "ui/TraitLook.h"

void ClassSpeciesViewComponent::Construct(const std::vector<SpeciesHero>& species, const std::vector<ClassHero>& classes) {
    // Cleared before the template check, so old icons go even when no new ones can be made.
    SceneObjectHelper::ClearChild(transform());
    if (!_miniIcon) return;
    int slot = 0;
    auto place = [&](engine::SpritePtr sprite) {
        // Two species and one class land at 0, 0.22 and 0.44 with the default width.
        engine::GameObject* icon = SceneObjectHelper::CreateLocal(_miniIcon, transform(), {_width * static_cast<float>(slot++), 0.f, 0.f});
        if (!icon) return;
        if (auto* r = icon->GetComponent<engine::SpriteRenderer>()) r->SetSprite(std::move(sprite));
    };
    for (SpeciesHero s : species) place(TraitLook::SpeciesIcon(s));
    for (ClassHero c : classes) place(TraitLook::ClassIcon(c));
}
