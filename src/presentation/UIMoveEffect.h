#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

/// Sends an effect object from one anchor to another along one shallow dip.
class UIMoveEffect : public engine::Behaviour {
public:
    static constexpr float kJumpPower = -0.5f;

    engine::Ref<engine::Transform> startRect;
    engine::Ref<engine::Transform> endRect;
    engine::Prefab effect;
    float _duration = 0.5f;

    /// Creates the effect (no parent) at the start, jumps it to the end over _duration at
    /// constant speed, then destroys it and calls onCompleted. Returns the effect object.
    engine::GameObject* Move(std::function<void()> onCompleted);
    engine::Vector2 startPos() const { return _startPos; }
    engine::Vector2 endPos() const { return _endPos; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Vector2 _startPos{0.f};
    engine::Vector2 _endPos{0.f};
};
