#pragma once
#include "engine/tween/TweenHandle.h"
#include "presentation/AutoDestroyBehaviour.h"

/// Removes its object _delay seconds of game time after each time it is enabled.
class AutoDestroy : public AutoDestroyBehaviour {
public:
    float _delay = 1.f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle _wait;
};
