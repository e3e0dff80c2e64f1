#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class SpriteRenderer;
}

/// The marker under the hero the finger holds: shown at the hero's position plus an offset while
/// a hero is picked up, hidden otherwise. Registers itself with SelectedHelper when it starts.
class HeroSelected : public engine::Behaviour {
public:
    void SetOffset(const engine::Vector3& offset) { _offset = offset; }
    void SetSprite(engine::SpriteRenderer* sprite);
    void OnShow();
    void OnHide();
    bool IsShown() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 _offset{0.f, 0.02f, 0.f};
    engine::Ref<engine::SpriteRenderer> _sprite;
};
