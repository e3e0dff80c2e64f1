/*
 * Answers a component's questions through its owning game object and hands its destruction to
 * World.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::Name() const {
    // Static, because the returned reference must stay valid after the call.
    static const std::string none;
    return _gameObject ? _gameObject->Name() : none;
}

bool Component::isActiveAndEnabled() const { return IsAlive() && _gameObject && _gameObject->activeInHierarchy(); }

void Component::OnLogicDestroy() { World::DestroyComponent(this); }

}  // namespace engine
