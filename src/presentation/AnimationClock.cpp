/*
 * Turns an elapsed time into a frame index inside the animation's list, giving 0 for an empty
 * list.
 */
#include "presentation/AnimationClock.h"

#include <algorithm>
#include <cmath>

namespace {
int Last(const ArtAnimation& a) { return std::max(static_cast<int>(a.frames.size()) - 1, 0); }
}  // namespace

int AnimationClock::Loop(const ArtAnimation& a, float t) {
    if (a.frames.empty() || a.seconds <= 0.f || t <= 0.f) return 0;
    return static_cast<int>(std::floor(t / a.seconds)) % static_cast<int>(a.frames.size());
}

int AnimationClock::Once(const ArtAnimation& a, float t) {
    if (a.frames.empty() || a.seconds <= 0.f || t <= 0.f) return 0;
    return std::min(static_cast<int>(std::floor(t / a.seconds)), Last(a));
}

int AnimationClock::Attack(const ArtAnimation& a, float t, float impactTime, float follow) {
    if (a.frames.empty() || t <= 0.f) return 0;
    const int n = static_cast<int>(a.frames.size());
    // An unset impact of -1 becomes 0: frame 0 then shows until the blow.
    const int impact = std::clamp(a.impact, 0, n - 1);
    if (t < impactTime) {
        if (impact == 0) return 0;
        // With impact 3 and impactTime 0.6, t = 0.25 gives floor(1.25) = 1; the cap keeps rounding
        // from showing the impact frame early.
        return std::min(static_cast<int>(std::floor(t / impactTime * static_cast<float>(impact))), impact - 1);
    }
    if (follow <= 0.f) return Last(a);
    const int after = n - impact;
    // With 5 frames, impact 3 and follow 0.25, a time 0.2 past the blow gives 3 + floor(1.6) = 4,
    // the last frame.
    return std::min(impact + static_cast<int>(std::floor((t - impactTime) / follow * static_cast<float>(after))), n - 1);
}
