#pragma once
#include "engine/core/Prefab.h"
#include "engine/math/Vector.h"
#include "frontend/IdMapSelection.h"
#include "heroes/HeroType.h"
#include "presentation/ArtConfig.h"

namespace engine {
class GameObject;
}
class HeroConfig;

/// The art set's dress for the combat templates: each call gives an object its art-set look
/// and answers true, or changes nothing and answers false when the run has no art for it (the
/// template then keeps its painted shapes).
class ArtTemplates {
public:
    /// The unit's animated sprite on a hero's "Model" child.
    static bool DressHero(engine::GameObject* model, const HeroConfig& config);
    /// A new projectile object of the hero, turned along its flight; nullptr without its art.
    static engine::GameObject* Projectile(HeroType type);
    /// The map's terrain under the board: `cells` plus half of `edge` on each side.
    static bool AddTerrain(const engine::Vector3& boardCentre, IdMapSelection map, int cells, int edge);
    /// The crystal as a glowing monolith.
    static bool DressCrystal(engine::GameObject* model);
    /// A halo of the set played once over an effect object.
    static bool AddHalo(engine::GameObject* effect, ArtConfig::Effect which);
    /// The template with the halo added to what it builds.
    static engine::Prefab WithHalo(engine::Prefab prefab, ArtConfig::Effect which);
};
