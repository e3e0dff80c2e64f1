#pragma once
#include "presentation/AutoDestroyBehaviour.h"

/// Removes its object when its animation has played: at start-up, without an animation player
/// on the object or its children (a unit's animator, or a one-shot frame player of the art
/// set's halos and death frames) it finishes at once; otherwise a negative _delay becomes the
/// current state's (or the frames') length plus one fixed step, counted down on game time.
class AutoDestroyAnimation : public AutoDestroyBehaviour {
public:
    float _delay = -1.f;

protected:
    void Start() override;
    void Update() override;
};
