/*
 * Spawns an effect and jumps it between two anchor positions captured at Start, so anchors that
 * move later do not change the path.
 */
#include "presentation/UIMoveEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "presentation/SceneObjectHelper.h"

namespace {
// Drops z; a missing anchor counts as the origin.
engine::Vector2 PlaneOf(const engine::Ref<engine::Transform>& t) {
    if (engine::Transform* tr = t.Get()) return {tr->position().x, tr->position().y};
    return engine::Vector2(0.f);
}
}  // namespace

void UIMoveEffect::Start() {
    _startPos = PlaneOf(startRect);
    _endPos = PlaneOf(endRect);
}

engine::GameObject* UIMoveEffect::Move(std::function<void()> onCompleted) {
    if (!effect) return nullptr;
    engine::GameObject* fx = SceneObjectHelper::Create(effect, engine::Vector3(_startPos, 0.f));
    if (!fx) return nullptr;
    // The completion callback checks this reference because the effect may be destroyed before the
    // jump ends.
    engine::Ref<engine::GameObject> held = fx;
    engine::Tween::DOJump(fx->transform(), engine::Vector3(_endPos, 0.f), kJumpPower, 1, _duration)
        .SetEase(engine::Ease::Linear)
        .SetId(gameObject())
        .OnComplete([held, onCompleted = std::move(onCompleted)] {
            if (engine::GameObject* go = held.Get()) engine::Object::Destroy(go);
            if (onCompleted) onCompleted();
        });
    return fx;
}

void UIMoveEffect::OnDestroy() { SceneObjectHelper::KillTweens(gameObject()); }
