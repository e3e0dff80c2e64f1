#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

/// Keeps short-lived effect objects for reuse. A battle lands a blow every few frames, and
/// building, waking and destroying an object for each was a large share of a battle frame. An
/// effect is shown for its time, then put away inactive; the next request for the same template
/// (by name) takes it back. The pool lives in the scene it serves and goes with it, and an effect
/// destroyed by anyone else simply leaves it.
class EffectPool : public engine::Behaviour {
public:
    /// An instance of `prefab` as a scene root at `position` turned by `rotation`, active for
    /// `seconds` of game time; nullptr when the template builds nothing.
    static engine::GameObject* Spawn(const engine::Prefab& prefab, const engine::Vector3& position,
                                     const engine::Quaternion& rotation, float seconds);
    /// Objects kept inactive for reuse, over every template (for tests).
    static size_t Idle();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Shown {
        engine::Ref<engine::GameObject> object;
        std::string prefab;
        float until;
    };
    static EffectPool* Current();

    static inline engine::Ref<EffectPool> _current;
    std::vector<Shown> _shown;
    std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> _idle;
};
