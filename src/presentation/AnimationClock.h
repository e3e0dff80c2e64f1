#pragma once
#include "presentation/ArtAnimation.h"

/// Which frame of an animation shows at a time. Attacks are timed on the blow, not on the
/// frame rate: the frames before `impact` spread over the time up to the impact moment (the
/// hero's bullet time), the rest over `follow` seconds after it.
class AnimationClock {
public:
    /// Seconds an attack's frames show after the impact moment.
    static constexpr float kFollow = 0.25f;

    static int Loop(const ArtAnimation& a, float t);
    /// Plays once and holds the last frame.
    static int Once(const ArtAnimation& a, float t);
    static int Attack(const ArtAnimation& a, float t, float impactTime, float follow = kFollow);
    static float OnceLength(const ArtAnimation& a) { return a.seconds * static_cast<float>(a.frames.size()); }
};
