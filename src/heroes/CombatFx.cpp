#include "heroes/CombatFx.h"

#include "engine/core/Transform.h"
#include "scenes/HeroTemplates.h"

void CombatFx::Register(Id id, engine::Prefab prefab) { _prefabs[static_cast<size_t>(id)] = std::move(prefab); }

const engine::Prefab& CombatFx::Get(Id id) {
    engine::Prefab& slot = _prefabs[static_cast<size_t>(id)];
    // Without a registered template the game's own look is used, so no effect silently vanishes.
    if (!slot) slot = HeroTemplates::Effect(id);
    return slot;
}

engine::GameObject* CombatFx::Create(Id id, engine::Transform* parent) {
    const engine::Prefab& prefab = Get(id);
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::GameObject::Instantiate(prefab, parent);
    if (go && parent) go->transform()->SetLocalPosition(engine::Vector3(0.f));
    return go;
}

engine::GameObject* CombatFx::CreateAt(Id id, const engine::Vector3& position) {
    const engine::Prefab& prefab = Get(id);
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::GameObject::Instantiate(prefab);
    if (go) go->transform()->SetPosition(position);
    return go;
}

void CombatFx::Reset() {
    for (auto& p : _prefabs) p = engine::Prefab{};
}
