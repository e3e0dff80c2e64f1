/*
 * Fills one trait row: icon, name, description and a portrait for each hero. Portraits start
 * dimmed, and SetHeroActive brightens one by its hero type. The map from type to image is what
 * lookups and Clear work on, while _order keeps the sequence in which the portraits were made.
 */
#include "ui/UIRowActiveClassSpecies.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "heroes/HeroConfig.h"
#include "presentation/SceneObjectHelper.h"
#include "ui/TraitLook.h"

void UIRowActiveClassSpecies::SetIcon(engine::SpritePtr icon, const char* glyph) {
    if (_ui.m_icon) _ui.m_icon->SetSprite(std::move(icon));
    if (_ui.m_glyph) _ui.m_glyph->SetText(glyph);
}
void UIRowActiveClassSpecies::SetName(const std::string& name) {
    if (_ui.m_name) _ui.m_name->SetText(name);
}
void UIRowActiveClassSpecies::SetDescription(const std::string& description) {
    if (_ui.m_description) _ui.m_description->SetText(description);
}

// Highest rank first, by swapping in place: ranks 1, 3, 2 become 3, 1, 2 and then 3, 2, 1. Heroes
// of equal rank may change their order. Entries must not be null.
void UIRowActiveClassSpecies::SortByRank(std::vector<HeroConfig*>& heroes) {
    for (size_t i = 0; i + 1 < heroes.size(); ++i)
        for (size_t j = i + 1; j < heroes.size(); ++j)
            if (heroes[i]->Rank() < heroes[j]->Rank()) std::swap(heroes[i], heroes[j]);
}

// Works on its own copy, so the caller's list keeps its order. Portraits are added to those
// already present; call Clear before filling the row again.
void UIRowActiveClassSpecies::CreateListHeroIcon(std::vector<HeroConfig*> heroes) {
    // Must come before the sort, which reads each hero's rank.
    std::erase(heroes, nullptr);
    SortByRank(heroes);
    engine::Transform* parent = _ui.portraitParent.Get();
    if (!parent || !_ui.portrait) return;
    for (HeroConfig* hero : heroes) {
        engine::GameObject* go = SceneObjectHelper::CreateUI(_ui.portrait, parent);
        if (!go) continue;
        go->SetActive(true);
        auto* image = go->GetComponent<engine::Image>();
        if (!image) continue;
        const bool hasIcon = engine::SpriteAtlas::Has(hero->Icon());
        // A hero without a picture in the atlas gets the icon of its species, with the glyph of
        // its class on top.
        image->SetSprite(hasIcon ? engine::SpriteAtlas::Get(hero->Icon()) : TraitLook::SpeciesIcon(hero->Species()));
        if (auto* glyph = go->GetComponentInChildren<engine::Text>()) glyph->SetText(hasIcon ? "" : TraitLook::ClassGlyph(hero->Class()));
        image->SetAlpha(kDimmed);
        m_listHeroImage[hero->HeroID()] = image;
        _order.push_back(hero->HeroID());
    }
}

void UIRowActiveClassSpecies::SetHeroActive(HeroType type) {
    auto it = m_listHeroImage.find(type);
    // A type without a portrait in this row is ignored.
    if (it != m_listHeroImage.end() && it->second) it->second->SetAlpha(1.f);
}

float UIRowActiveClassSpecies::PortraitAlpha(HeroType type) const {
    auto it = m_listHeroImage.find(type);
    // The -1 means no portrait, which no real opacity can be confused with.
    return it != m_listHeroImage.end() && it->second ? it->second->alpha() : -1.f;
}

void UIRowActiveClassSpecies::Clear() {
    // Destroys the portrait objects before the map that leads to them is emptied.
    for (auto& [type, image] : m_listHeroImage)
        if (image) engine::Object::Destroy(image->gameObject());
    m_listHeroImage.clear();
    _order.clear();
}
