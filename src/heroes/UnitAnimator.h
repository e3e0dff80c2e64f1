#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class ModelRenderer;
}

/// The model's animation controller. Triggers (hashed names, see TriggerHelper) switch between
/// four looks that the renderer shows through the model's local transform and alpha: an idle
/// bob, a forward attack lunge, a jump squash and a death fade (played on a stand-in token,
/// since a dead unit is hidden at once).
class UnitAnimator : public engine::Behaviour {
public:
    enum class State { Idle, Attack, Jump, Dead, Skill };

    void SetTrigger(int32_t id);
    /// Plays a state by name ("Idle", "Attack", "Jump", "Dead", "Skill") from a normalised time.
    void Play(const std::string& stateName, float normalizedTime = 0.f);
    State CurrentState() const { return _state; }
    /// Seconds one pass of the current state lasts at speed 1.
    float CurrentStateLength() const;
    float NormalizedTime() const;
    float speed() const { return _speed; }
    void SetSpeed(float s) { _speed = s; }
    /// Opacity the renderer applies to the model (the death fade).
    float Alpha() const { return _alpha; }
    /// Offset from the model's rest position this frame, in the model's parent space.
    engine::Vector3 PoseOffset() const { return _offset; }
    static const char* StateName(State s);
    /// Attacks (and skills) started so far: a new one restarts whatever times itself on them.
    unsigned AttackCount() const { return _attacks; }

protected:
    void Start() override;
    void Update() override;

private:
    void Enter(State s, float normalizedTime);
    void LeaveDeathFade();
    void ApplyPose();

    State _state = State::Idle;
    float _stateTime = 0.f;
    float _speed = 1.f;
    float _alpha = 1.f;
    engine::Ref<engine::ModelRenderer> _token;  // looked up once, not every frame
    bool _tokenLooked = false;
    engine::Vector3 _rest{0.f};
    engine::Vector3 _offset{0.f};
    bool _hasRest = false;
    unsigned _attacks = 0;
};
