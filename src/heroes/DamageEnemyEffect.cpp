/*
 * Flies an effect to its target in one arc, charges the player on landing, then removes the effect
 * object.
 */
#include "heroes/DamageEnemyEffect.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "match/EventHandler.h"
#include "presentation/SceneObjectHelper.h"

void DamageEnemyEffect::OnPlay(const engine::Vector3& target, int level, int rank) {
    // Ten units at speed 5 take 2 s; a speed of zero or less gives duration 0 instead of a
    // division by zero.
    float duration = _speed > 0.f ? glm::distance(transform()->position(), target) / _speed : 0.f;
    engine::Ref<engine::GameObject> self = gameObject();
    engine::Tween::DOJump(transform(), target, 3.f, 1, duration)
        .SetEase(engine::Ease::Flash)
        .OnComplete([self, rank, level]() {
            EventHandler::OnTakeDamageMainPlayer(rank, level);
            if (engine::GameObject* go = self.Get()) engine::Object::Destroy(go);
        });
}

void DamageEnemyEffect::OnDestroy() { SceneObjectHelper::KillTweens(gameObject()); }
