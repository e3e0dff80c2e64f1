/*
 * Keeps one template per effect id in a static table and makes copies from it. Register fills a
 * slot, Get fills an empty one on first use, and Reset empties them all so that the next request
 * builds the fallback again.
 */
#include "heroes/CombatFx.h"

#include "presentation/SceneObjectHelper.h"
#include "scenes/HeroTemplates.h"

void CombatFx::Register(Id id, engine::Prefab prefab) { _prefabs[static_cast<size_t>(id)] = std::move(prefab); }

// The reference is to the slot itself, so a later Register or Reset changes what it shows.
const engine::Prefab& CombatFx::Get(Id id) {
    engine::Prefab& slot = _prefabs[static_cast<size_t>(id)];
    // Without a registered template the game's own look is used, so no effect silently vanishes.
    if (!slot) slot = HeroTemplates::Effect(id);
    return slot;
}

engine::GameObject* CombatFx::Create(Id id, engine::Transform* parent) {
    const engine::Prefab& prefab = Get(id);
    if (!prefab) return nullptr;
    return parent ? SceneObjectHelper::Create(prefab, parent) : SceneObjectHelper::Create(prefab, engine::Vector3(0.f));
}

engine::GameObject* CombatFx::CreateAt(Id id, const engine::Vector3& position) {
    const engine::Prefab& prefab = Get(id);
    if (!prefab) return nullptr;
    return SceneObjectHelper::Create(prefab, position);
}

void CombatFx::Reset() {
    for (auto& p : _prefabs) p = engine::Prefab{};
}
