/*
 * Poses a unit's model by arithmetic rather than from animation clips. Triggers and state names
 * both end in Enter, which switches the state and sets its clock. Update then advances that clock
 * by frame time and speed, and ApplyPose turns it into an offset from the rest position and an
 * opacity. Start has to record the rest position before the transform may be moved.
 */
#include "heroes/UnitAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "heroes/TriggerHelper.h"
#include "presentation/UnitSprite.h"

namespace {
constexpr float kIdleLength = 1.2f;    // one bob
constexpr float kAttackLength = 0.3f;  // lunge out and back
constexpr float kJumpLength = 0.5f;
constexpr float kDeadLength = 0.5f;
constexpr float kBobHeight = 0.05f;
constexpr float kLunge = 0.25f;
}  // namespace

const char* UnitAnimator::StateName(State s) {
    switch (s) {
        case State::Idle: return "Idle";
        case State::Attack: return "Attack";
        case State::Jump: return "Jump";
        case State::Dead: return "Dead";
        case State::Skill: return "Skill";
    }
    return "Idle";
}

// An id that matches no known hash leaves the current state and its clock untouched.
void UnitAnimator::SetTrigger(int32_t id) {
    if (id == TriggerHelper::Idle) Enter(State::Idle, 0.f);
    else if (id == TriggerHelper::Attack) Enter(State::Attack, 0.f);
    else if (id == TriggerHelper::Jump) Enter(State::Jump, 0.f);
    else if (id == TriggerHelper::Die) Enter(State::Dead, 0.f);
    else if (id == TriggerHelper::Skill) Enter(State::Skill, 0.f);
}

void UnitAnimator::Play(const std::string& stateName, float normalizedTime) {
    for (State s : {State::Idle, State::Attack, State::Jump, State::Dead, State::Skill})
        if (stateName == StateName(s)) Enter(s, normalizedTime);
}

float UnitAnimator::CurrentStateLength() const {
    switch (_state) {
        case State::Attack:
        case State::Skill: return kAttackLength;
        case State::Jump: return kJumpLength;
        case State::Dead: return kDeadLength;
        case State::Idle: break;
    }
    return kIdleLength;
}

// Not wrapped or capped: it passes 1 while idling or dead, so ApplyPose clamps it or relies on the
// sine repeating.
float UnitAnimator::NormalizedTime() const { return _stateTime / CurrentStateLength(); }

void UnitAnimator::LeaveDeathFade() {
    // The unit itself is hidden the moment it dies, so the fade plays on a stand-in.
    if (auto* sprite = GetComponent<UnitSprite>()) {
        sprite->LeaveDeathGhost();
        return;
    }
    auto* token = GetComponent<engine::ModelRenderer>();
    if (!token) return;
    engine::GameObject* ghost = engine::GameObject::Create("DeathFade");
    ghost->transform()->SetPosition(transform()->position());
    ghost->transform()->SetRotation(transform()->rotation());
    ghost->transform()->SetLocalScale(transform()->lossyScale());
    auto* copy = ghost->AddComponent<engine::ModelRenderer>();
    copy->SetShape(token->shape());
    copy->SetRadius(token->radius());
    copy->SetHeight(token->height());
    copy->SetColor(token->color());
    copy->SetBorderColor(token->borderColor());
    copy->SetGlyph(token->glyph());
    copy->SetShowPointer(false);
    // The tween holds a reference it checks on every step, not a bare pointer to the renderer.
    engine::Ref<engine::ModelRenderer> fading = copy;
    engine::Tween::Float(1.f, 0.f, kDeadLength, [fading](float a) {
        if (engine::ModelRenderer* r = fading.Get()) r->SetAlpha(a);
    }).SetTarget(ghost);
    engine::Object::Destroy(ghost, kDeadLength);
}

void UnitAnimator::Enter(State s, float normalizedTime) {
    if (s == State::Dead && _state != State::Dead && gameObject()->activeInHierarchy()) LeaveDeathFade();
    if (s == State::Attack || s == State::Skill) ++_attacks;
    _state = s;
    // Needs the new _state, because the length looked up is that of the state being entered.
    _stateTime = normalizedTime * CurrentStateLength();
    // Only the death pose lowers the opacity, so any other state has to restore it.
    if (s != State::Dead) _alpha = 1.f;
    ApplyPose();
}

void UnitAnimator::Start() {
    // Until this is recorded ApplyPose leaves the transform alone, so a trigger before Start
    // cannot shift the rest position.
    _rest = transform()->localPosition();
    _hasRest = true;
    ApplyPose();
}

void UnitAnimator::Update() {
    _stateTime += engine::Time::deltaTime() * _speed;
    float length = CurrentStateLength();
    // One-shot states settle back into the idle loop; death holds its last frame.
    if (_state != State::Idle && _state != State::Dead && _stateTime >= length) Enter(State::Idle, 0.f);
    ApplyPose();
}

void UnitAnimator::ApplyPose() {
    float t = NormalizedTime();
    _offset = engine::Vector3(0.f);
    switch (_state) {
        case State::Idle:
            _offset.y = kBobHeight * std::sin(t * 2.f * 3.14159265f);
            break;
        case State::Attack:
        case State::Skill:
            // Out along the model's facing and back: the model is turned about y, +z is its front.
            _offset = transform()->localRotation() * engine::Vector3(0.f, 0.f, kLunge * std::sin(std::fmin(t, 1.f) * 3.14159265f));
            break;
        case State::Jump: {
            // Rises to 0.1 at half time and returns to 0; the clamp keeps the sine from going
            // negative past the end.
            float squash = std::sin(std::fmin(t, 1.f) * 3.14159265f);
            _offset.y = 0.1f * squash;
            break;
        }
        case State::Dead:
            // At 0.25 s of 0.5 s, t is 0.5: half opaque and sunk by 0.15.
            _alpha = 1.f - std::fmin(t, 1.f);
            _offset.y = -0.3f * std::fmin(t, 1.f);
            break;
    }
    // Set from the rest position each time, not added to the current one, so offsets never
    // accumulate.
    if (_hasRest) transform()->SetLocalPosition(_rest + _offset);
    // A dressed unit has no token at all: look once, not every frame.
    if (!_tokenLooked) {
        // A renderer added after this first look is not picked up.
        _token = GetComponent<engine::ModelRenderer>();
        _tokenLooked = true;
    }
    if (auto* token = _token.Get()) token->SetAlpha(_alpha);
}
