#pragma once
#include "engine/core/Behaviour.h"
#include "heroes/SpeciesHero.h"

namespace engine {
class GameObject;
}

/// Keeps one species mark in the palette in effect and repaints it when the player switches the
/// palette: the body colour of a token or picture, the catalogue's species icon, or the trait
/// badge with its shape. Works on the object's ModelRenderer, Image or SpriteRenderer.
class SpeciesTint : public engine::Behaviour {
public:
    enum class Look {
        Body,   // the species colour
        Icon,   // the catalogue's species icon (large on images, small on sprites)
        Badge,  // the trait badge, which carries the species' shape
    };

    /// Adds the tint to `go` (or retargets the one it has) and paints it now.
    static SpeciesTint* Attach(engine::GameObject* go, SpeciesHero species, Look look);
    SpeciesHero Species() const { return _species; }
    Look GetLook() const { return _look; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Paints again unless this palette is painted already.
    void Refresh();
    void Paint();
    SpeciesHero _species = SpeciesHero::Human;
    Look _look = Look::Body;
    int _painted = -1;  // the palette revision painted
};
