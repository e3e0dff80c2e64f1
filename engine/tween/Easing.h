#pragma once
#include <limits>

namespace engine {

/// Easing curves. OutQuad is what a tween gets when no curve is named.
enum class Ease : unsigned char {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo,
    InBack, OutBack, InOutBack,
    Flash,
};

/// Maps linear progress t (0..1) to eased progress. Every curve gives 0 at t = 0 and exactly 1
/// at t = 1, except Flash with an even number of flashes, which ends back at 0.
class Easing {
public:
    static constexpr Ease kDefault = Ease::OutQuad;
    /// Overshoot of the Back curves when none is given.
    static constexpr float kDefaultOvershoot = 1.70158f;
    /// "Use the curve's own default" for the parameter.
    static constexpr float kDefaultParam = std::numeric_limits<float>::quiet_NaN();

    /// `param` is the overshoot for the Back curves and the number of flashes for Flash
    /// (rounded, at least 1; default 1); other curves ignore it.
    static float Evaluate(Ease ease, float t, float param = kDefaultParam) {
        // Every running tween asks once a frame, most of them with the default or no curve.
        if (t > 0.f && t < 1.f) {
            if (ease == Ease::OutQuad) return OutQuad(t);
            if (ease == Ease::Linear) return t;
        }
        return Curve(ease, t, param);
    }

private:
    static constexpr float OutQuad(float t) { return 1.f - (1.f - t) * (1.f - t); }
    static float Curve(Ease ease, float t, float param);
};

}  // namespace engine
