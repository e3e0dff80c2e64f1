/*
 * Gives callers a chainable way to configure, query and steer a tween whose state lives in a
 * record elsewhere. The handle holds just an index and a generation, and each call looks the
 * record up again through Record(). When there is none, queries answer false or 0, and setters and
 * commands do nothing, so a handle may outlive its tween. Setters mostly write the record
 * directly, while playback, seeking and killing go through TweenManager.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {

detail::TweenRecord* TweenHandle::Record() const { return TweenManager::Get(_index, _generation); }

bool TweenHandle::IsActive() const { return Record() != nullptr; }

bool TweenHandle::IsPlaying() const {
    // A nested tween reports false whatever its own flag says.
    auto* r = Record();
    return r && !r->nested && r->playing;
}

bool TweenHandle::IsComplete() const {
    auto* r = Record();
    return r && r->complete;
}

bool TweenHandle::IsBackwards() const {
    auto* r = Record();
    return r && r->backwards;
}

bool TweenHandle::IsNested() const {
    auto* r = Record();
    return r && r->nested;
}

float TweenHandle::Duration(bool includeLoops) const {
    auto* r = Record();
    if (!r) return 0.f;
    if (!includeLoops) return r->duration;
    float full = TweenManager::FullDuration(*r);
    // Endless looping has no finite length, so callers must check for -1 before doing arithmetic
    // with the result.
    return std::isinf(full) ? -1.f : full;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    auto* r = Record();
    if (!r) return 0.f;
    return includeLoops ? TweenManager::FullTime(*r, r->pos) : r->pos.local;
}

int TweenHandle::CompletedLoops() const {
    auto* r = Record();
    if (!r) return 0;
    // A loop counts as done once its end is reached: with duration 2 and loop 1, local 1.5 gives 1
    // and local 2 gives 2. A zero duration is left out, as local 0 would already pass the test.
    return r->pos.loop + (r->duration > 0.f && r->pos.local >= r->duration ? 1 : 0);
}

TweenHandle& TweenHandle::SetEase(Ease ease, float param) {
    if (auto* r = Record()) {
        r->ease = ease;
        r->easeParam = param;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* r = Record()) {
        // Negative and NaN delays become 0.
        r->delay = seconds > 0.f ? seconds : 0.f;
        // Once the tween has started, a new delay is stored but the countdown is left alone.
        if (!r->started) r->delayLeft = r->delay;
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* r = Record()) {
        // Any negative count is stored as -1, and 0 becomes 1.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool realTime) {
    if (auto* r = Record()) {
        TweenManager::SetClock(*r, realTime);
    }
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (auto* r = Record()) r->autoKill = autoKill;
    return *this;
}

TweenHandle& TweenHandle::SetId(const TweenId& id) {
    if (auto* r = Record()) r->id = id;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object* target) {
    if (auto* r = Record()) {
        r->target = Ref<Object>(target);
        r->hasTarget = target != nullptr;
        // Cleared first so that a null target leaves no earlier owner behind. A component is
        // recorded under its game object, which lets a tween be matched by that object too.
        r->targetOwner = {};
        if (auto* c = dynamic_cast<Component*>(target)) r->targetOwner = c->gameObject()->GetHandle();
        else if (target) r->targetOwner = target->GetHandle();
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    // There is one slot per event, so a second call replaces the first callback.
    if (auto* r = Record()) r->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnRewind(std::function<void()> fn) {
    if (auto* r = Record()) r->onRewind = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    if (auto* r = Record()) r->onUpdate = std::move(fn);
    return *this;
}

void TweenHandle::Play() {
    // The first flag says whether to set a direction, the second whether it is backwards; plain
    // Play sets none.
    if (auto* r = Record()) TweenManager::Play(*r, false, false);
}

void TweenHandle::PlayForward() {
    if (auto* r = Record()) TweenManager::Play(*r, true, false);
}

void TweenHandle::PlayBackwards() {
    if (auto* r = Record()) TweenManager::Play(*r, true, true);
}

void TweenHandle::Restart(bool includeDelay) {
    if (auto* r = Record()) TweenManager::Restart(*r, includeDelay);
}

void TweenHandle::Pause() {
    // A nested tween's flag is left untouched.
    if (auto* r = Record(); r && !r->nested) r->playing = false;
}

void TweenHandle::Goto(float time, bool andPlay) {
    if (auto* r = Record()) TweenManager::Goto(*r, time, andPlay);
}

void TweenHandle::Kill(bool complete) {
    if (auto* r = Record()) TweenManager::KillRecord(*r, complete);
}

}  // namespace engine
