/*
 * Colours or replaces the picture of one object according to its species, and does so again when
 * the palette changes. Attach stores species and look and paints at once; while enabled, the
 * component listens for palette changes and compares revision numbers to avoid needless work.
 */
#include "ui/SpeciesTint.h"

#include "engine/core/GameObject.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "presentation/HeroPalette.h"
#include "presentation/SpeciesPalette.h"
#include "presentation/SpritesFactory.h"
#include "ui/TraitLook.h"

SpeciesTint* SpeciesTint::Attach(engine::GameObject* go, SpeciesHero species, Look look) {
    if (!go) return nullptr;
    auto* tint = go->GetComponent<SpeciesTint>();
    if (!tint) tint = go->AddComponent<SpeciesTint>();
    tint->_species = species;
    tint->_look = look;
    // Paints directly instead of through Refresh: on a retargeted tint the palette revision may be
    // unchanged although species or look are new.
    tint->Paint();
    return tint;
}

void SpeciesTint::OnEnable() {
    SpeciesPalette::onChanged.Add(this, &SpeciesTint::Refresh);
    // The palette may have changed while it was hidden; before Attach there is nothing to paint.
    if (_painted >= 0) Refresh();
}

void SpeciesTint::OnDisable() { SpeciesPalette::onChanged.Remove(this, &SpeciesTint::Refresh); }

void SpeciesTint::Refresh() {
    // Painted at revision 3 with the palette still at 3, nothing happens; at 4 it paints again.
    if (_painted != SpeciesPalette::Revision()) Paint();
}

void SpeciesTint::Paint() {
    _painted = SpeciesPalette::Revision();
    engine::GameObject* go = gameObject();
    const engine::Color colour = HeroPalette::Species(_species);
    const SpritesFactory* sprites = SpritesFactory::Instance();
    // A model takes the species colour under every look; the look only matters for images and
    // sprites.
    if (auto* token = go->GetComponent<engine::ModelRenderer>()) token->SetColor(colour);
    if (auto* image = go->GetComponent<engine::Image>()) {
        if (_look == Look::Body) {
            image->SetColor(colour);
        } else if (_look == Look::Badge) {
            image->SetSprite(TraitLook::SpeciesIcon(_species));
            // White lets the badge show its own colours and clears a tint left by an earlier look.
            image->SetColor(engine::Color::White());
        } else if (sprites) {
            image->SetSprite(sprites->GetSpecises(_species));
            image->SetColor(engine::Color::White());
        } else {
            // Without the catalogue's icons a disc in the species colour stands in.
            engine::SpriteAtlas::AddBuiltins();
            image->SetSprite(engine::SpriteAtlas::Get("circle"));
            image->SetColor(colour);
        }
    }
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) {
        // Without the catalogue, a sprite asked for the icon look falls back to the trait badge,
        // not to the disc that images use.
        if (_look == Look::Body) sprite->SetColor(colour);
        else if (_look == Look::Badge || !sprites) sprite->SetSprite(TraitLook::SpeciesIcon(_species));
        else sprite->SetSprite(sprites->GetSpecisesMini(_species));
    }
}
