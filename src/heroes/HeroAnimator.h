#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UnitAnimator;
class HeroEffector;

/// Sits on the model so animation events can fire triggers and effects by name.
class HeroAnimator : public engine::Behaviour {
public:
    void SetAnimator(UnitAnimator* animator);
    void SetEffector(HeroEffector* effector);
    UnitAnimator* Animator() const { return m_Animator.Get(); }
    HeroEffector* Effector() const { return effector.Get(); }

    void Play(int32_t trigger);
    void Attack();
    void Idle();
    void Jump();
    void Dead();
    void Skill();

private:
    engine::Ref<UnitAnimator> m_Animator;
    engine::Ref<HeroEffector> effector;
};
