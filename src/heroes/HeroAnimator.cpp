/*
 * Turns named actions such as Attack or Dead into animator triggers, all through Play, which looks
 * the animator up afresh on each call and drops the trigger when none is set or left.
 */
#include "heroes/HeroAnimator.h"

#include "heroes/HeroEffector.h"
#include "heroes/TriggerHelper.h"
#include "heroes/UnitAnimator.h"

void HeroAnimator::SetAnimator(UnitAnimator* animator) { m_Animator = animator; }
void HeroAnimator::SetEffector(HeroEffector* e) { effector = e; }

void HeroAnimator::Play(int32_t trigger) {
    if (UnitAnimator* a = m_Animator.Get()) a->SetTrigger(trigger);
}

void HeroAnimator::Attack() { Play(TriggerHelper::Attack); }
void HeroAnimator::Idle() { Play(TriggerHelper::Idle); }
void HeroAnimator::Jump() { Play(TriggerHelper::Jump); }
void HeroAnimator::Dead() { Play(TriggerHelper::Die); }
void HeroAnimator::Skill() { Play(TriggerHelper::Skill); }
