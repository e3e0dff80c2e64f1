/*
 * Turns linear progress into eased progress with one stateless formula per curve. Curve settles
 * both ends first, then fills in a missing overshoot, then picks the formula. Flash has a helper
 * of its own because it is made of straight legs and reads its parameter as a count.
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

float Flash(float t, float param) {
    // Each flash is one straight leg: odd legs run 0 -> 1, even legs come back 1 -> 0.
    int flashes = std::isnan(param) ? 1 : static_cast<int>(std::lround(param));
    if (flashes < 1) flashes = 1;
    // With 2 flashes, t = 0.9 gives s = 1.8: leg 1, 0.8 of the way along, so the result is 0.2.
    float s = t * static_cast<float>(flashes);
    int leg = static_cast<int>(std::floor(s));
    if (leg >= flashes) return flashes % 2 == 1 ? 1.f : 0.f;
    float f = s - static_cast<float>(leg);
    return leg % 2 == 0 ? f : 1.f - f;
}
}  // namespace

float Easing::Curve(Ease ease, float t, float param) {
    // The ends are returned outright because some formulas miss them: InExpo gives about 0.001 at
    // 0, OutExpo about 0.999 at 1.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return ease == Ease::Flash ? Flash(1.f, param) : 1.f;
    // Flash below takes the raw param instead, since 1.70158 would round to two flashes, not one.
    const float s = std::isnan(param) ? kDefaultOvershoot : param;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine: return std::sin(t * kPi / 2.f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return OutQuad(t);
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.f - std::pow(1.f - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
        case Ease::InExpo: return std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo: return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InBack: return (s + 1.f) * t * t * t - s * t * t;
        case Ease::OutBack: {
            float u = t - 1.f;
            return 1.f + (s + 1.f) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // The halves meet at 0.5 for any c.
            float c = s * 1.525f;
            if (t < 0.5f) return (2.f * t) * (2.f * t) * ((c + 1.f) * 2.f * t - c) / 2.f;
            float u = 2.f * t - 2.f;
            return (u * u * ((c + 1.f) * u + c) + 2.f) / 2.f;
        }
        case Ease::Flash: return Flash(t, param);
    }
    return t;
}

}  // namespace engine
