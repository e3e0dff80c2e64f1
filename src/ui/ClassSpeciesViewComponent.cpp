/*
 * Rebuilds the whole row on each call: the old icons are cleared, then one running counter
 * positions the species marks and, after them, the class icons.
 */
#include "ui/ClassSpeciesViewComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/SceneObjectHelper.h"
#include "ui/SpeciesTint.h"
#include "ui/TraitLook.h"

void ClassSpeciesViewComponent::Construct(const std::vector<SpeciesHero>& species, const std::vector<ClassHero>& classes) {
    SceneObjectHelper::ClearChild(transform());
    if (!_miniIcon) return;
    int slot = 0;
    // The counter advances even if no object comes back, which keeps later positions fixed. At the
    // default width the third icon sits at 2 * 0.22 = 0.44.
    auto place = [&]() { return SceneObjectHelper::CreateLocal(_miniIcon, transform(), {_width * static_cast<float>(slot++), 0.f, 0.f}); };
    // Species marks follow the palette while they stand; class icons have one look.
    for (SpeciesHero s : species)
        if (engine::GameObject* icon = place()) SpeciesTint::Attach(icon, s, SpeciesTint::Look::Badge);
    for (ClassHero c : classes)
        if (engine::GameObject* icon = place())
            if (auto* r = icon->GetComponent<engine::SpriteRenderer>()) r->SetSprite(TraitLook::ClassIcon(c));
}
