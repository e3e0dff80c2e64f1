/*
 * Flips a behaviour's own switch and tells World only when that changes whether it runs.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled || !IsAlive()) {
        _enabled = enabled;
        return;
    }
    _enabled = enabled;
    // Under an inactive object just the flag is stored.
    if (!gameObject()->activeInHierarchy()) return;
    if (enabled) World::Enable(this);
    else World::Disable(this);
}

bool Behaviour::isActiveAndEnabled() const { return _enabled && Component::isActiveAndEnabled(); }

}  // namespace engine
