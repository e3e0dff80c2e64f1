/*
 * Advances a clock each frame, shows the picture it falls on and, once a one-shot has run out,
 * lowers the billboard's alpha. Play has to come first, as it finds the billboard and sets the
 * frames.
 */
#include "presentation/FramePlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/BillboardRenderer.h"
#include "presentation/AnimationClock.h"

void FramePlayer::Play(const ArtAnimation& animation, std::vector<engine::ArtImagePtr> frames, bool loop, float fade) {
    _billboard = GetComponent<engine::BillboardRenderer>();
    _animation = animation;
    _frames = std::move(frames);
    _loop = loop;
    _fade = fade;
    _time = 0.f;
    if (auto* b = _billboard.Get(); b && !_frames.empty()) b->SetImage(_frames.front());
}

float FramePlayer::Length() const { return _loop ? -1.f : AnimationClock::OnceLength(_animation) + _fade; }

void FramePlayer::LateUpdate() {
    engine::BillboardRenderer* b = _billboard.Get();
    if (!b || _frames.empty()) return;
    _time += engine::Time::deltaTime();
    int i = _loop ? AnimationClock::Loop(_animation, _time) : AnimationClock::Once(_animation, _time);
    // Only an empty list is caught above, so the list must hold every frame index the animation
    // can give.
    b->SetImage(_frames[static_cast<size_t>(i)]);
    if (_loop) return;
    float over = _time - AnimationClock::OnceLength(_animation);
    if (over <= 0.f) return;
    engine::Color c = b->color();
    // With a fade of 0.5 s, 0.2 s past the end gives 1 - 0.4 = 0.6.
    c.a = _fade > 0.f ? std::max(1.f - over / _fade, 0.f) : 0.f;
    b->SetColor(c);
}
