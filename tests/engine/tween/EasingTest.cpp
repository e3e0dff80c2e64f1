/*
 * Checks the easing curves as plain functions of time from 0 to 1, without running any tween. A
 * table of sample points drives one parameterised test, and separate tests cover what holds across
 * curves: exact end points, the size of the overshoot and the even-count Flash.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Easing.h"

using engine::Ease;
using engine::Easing;

namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float t;
    float expected;
    // Last and defaulted, so rows for curves without a parameter can leave it out.
    float param = Easing::kDefaultParam;
};

// Flash with 3 has three straight legs. At t = 0.4, 0.4 * 3 = 1.2 is 0.2 into the second, falling
// leg, hence 0.8. OutBack with 0 loses its overshoot and equals OutCubic, 0.875.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.25f, 0.25f},
    {"InSine", Ease::InSine, 0.5f, 0.29289322f},
    {"OutSine", Ease::OutSine, 0.5f, 0.70710678f},
    {"InOutSine", Ease::InOutSine, 0.25f, 0.14644661f},
    {"InQuad", Ease::InQuad, 0.5f, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
    {"InOutQuadLow", Ease::InOutQuad, 0.25f, 0.125f},
    {"InOutQuadHigh", Ease::InOutQuad, 0.75f, 0.875f},
    {"InCubic", Ease::InCubic, 0.5f, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.5f, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.25f, 0.0625f},
    {"InExpo", Ease::InExpo, 0.5f, 0.03125f},
    {"OutExpo", Ease::OutExpo, 0.5f, 0.96875f},
    {"InBack", Ease::InBack, 0.5f, -0.0876975f},
    {"OutBack", Ease::OutBack, 0.5f, 1.0876975f},
    {"InOutBack", Ease::InOutBack, 0.25f, -0.0996818f},
    {"OutBackNoOvershoot", Ease::OutBack, 0.5f, 0.875f, 0.f},
    {"FlashOneIsStraight", Ease::Flash, 0.3f, 0.3f},
    {"FlashThreeRising", Ease::Flash, 1.f / 6.f, 0.5f, 3.f},
    {"FlashThreeFalling", Ease::Flash, 0.4f, 0.8f, 3.f},
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchesTheCurveAtKeyTimes) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t, c.param), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseValues, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    // Relies on the enumerators running from 0 without gaps and on Flash being the last; a curve
    // added after it would go untested.
    for (int e = 0; e <= static_cast<int>(Ease::Flash); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_EQ(Easing::Evaluate(ease, 0.f), 0.f) << e;
        EXPECT_EQ(Easing::Evaluate(ease, 1.f), 1.f) << e;
    }
}

TEST(Easing, OutBackOvershootsByTenPercentThenSettles) {
    float peak = 0.f, peakT = 0.f;
    // Samples lie 0.0001 apart, so the peak's time is found well within the 0.001 allowed.
    for (int i = 0; i <= 10000; ++i) {
        float t = static_cast<float>(i) / 10000.f;
        float v = Easing::Evaluate(Ease::OutBack, t);
        if (v > peak) {
            peak = v;
            peakT = t;
        }
    }
    EXPECT_NEAR(peak, 1.1f, 1e-4f);
    EXPECT_NEAR(peakT, 0.5801f, 1e-3f);
}

TEST(Easing, FlashWithAnEvenCountEndsWhereItStarted) {
    // Two legs go up and back down: 1 at half time, 0 at the end.
    EXPECT_EQ(Easing::Evaluate(Ease::Flash, 1.f, 2.f), 0.f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 2.f), 1.f, 1e-6f);
}

TEST(Easing, OutQuadIsTheDefault) { EXPECT_EQ(Easing::kDefault, Ease::OutQuad); }

}  // namespace
