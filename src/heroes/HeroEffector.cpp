/*
 * Spawns a model's attack visuals in stages, handing the impact over to the end of the bullet's
 * flight. Each prefab is optional, and an unset one skips its stage.
 */
#include "heroes/HeroEffector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "presentation/SceneObjectHelper.h"

void HeroEffector::Attack(const engine::Vector3& targetPos) {
    if (_effectAttack && _posAttack) {
        if (engine::GameObject* fx = engine::GameObject::Instantiate(_effectAttack))
            fx->transform()->SetPosition(_posAttack->position());
    }
    if (_effectBullet) {
        engine::GameObject* bullet = engine::GameObject::Instantiate(_effectBullet);
        // A bullet that fails to spawn ends the attack here, without an impact.
        if (!bullet) return;
        if (_posBullet) bullet->transform()->SetPosition(_posBullet->position());
        // The callback runs a second later, so it captures copies instead of this component, which
        // may be gone by then; the bullet is held by Ref and checked before it is destroyed.
        engine::Prefab impact = _effectImpact;
        engine::Ref<engine::GameObject> shot = bullet;
        engine::Tween::DOMove(bullet->transform(), targetPos, 1.f).OnComplete([impact, targetPos, shot]() {
            // The bullet has done its job once it arrives; left there it would pile up.
            if (engine::GameObject* go = shot.Get()) engine::Object::Destroy(go);
            if (!impact) return;
            if (engine::GameObject* fx = engine::GameObject::Instantiate(impact)) fx->transform()->SetPosition(targetPos);
        });
    } else if (_effectImpact) {
        if (engine::GameObject* fx = engine::GameObject::Instantiate(_effectImpact)) fx->transform()->SetPosition(targetPos);
    }
}

void HeroEffector::OnDestroy() { SceneObjectHelper::KillTweens(gameObject()); }
