#include <gtest/gtest.h>

#include "presentation/AnimationClock.h"

namespace {
ArtAnimation Frames(int n, float seconds = 0.1f, int impact = -1) {
    ArtAnimation a;
    for (int i = 0; i < n; ++i) a.frames.push_back("f" + std::to_string(i) + ".png");
    a.seconds = seconds;
    a.impact = impact;
    return a;
}
}  // namespace

TEST(AnimationClock, TheImpactFrameShowsExactlyAtTheBlowsMoment) {
    // Six frames, the blow on the fourth, landing 0.4 s into the attack (a ranged hero's bullet time).
    const ArtAnimation attack = Frames(6, 0.1f, 3);
    const float impact = 0.4f;
    EXPECT_EQ(AnimationClock::Attack(attack, 0.f, impact), 0);
    EXPECT_EQ(AnimationClock::Attack(attack, impact - 0.001f, impact), 2);
    EXPECT_EQ(AnimationClock::Attack(attack, impact, impact), 3);
    EXPECT_EQ(AnimationClock::Attack(attack, impact + AnimationClock::kFollow * 0.5f, impact), 4);
    EXPECT_EQ(AnimationClock::Attack(attack, impact + 10.f, impact), 5);
    // The frames before the blow spread over the time before it, whatever the frame rate says.
    EXPECT_EQ(AnimationClock::Attack(attack, impact * 0.5f, impact), 1);
    // A blow on the first frame shows it from the start.
    EXPECT_EQ(AnimationClock::Attack(Frames(3, 0.1f, 0), 0.2f, 0.3f), 0);
}

TEST(AnimationClock, LoopsRepeatAndOneShotsHoldTheirLastFrame) {
    const ArtAnimation idle = Frames(4, 0.15f);
    EXPECT_EQ(AnimationClock::Loop(idle, 0.f), 0);
    EXPECT_EQ(AnimationClock::Loop(idle, 0.16f), 1);
    EXPECT_EQ(AnimationClock::Loop(idle, 0.61f), 0);
    EXPECT_EQ(AnimationClock::Once(idle, 0.46f), 3);
    EXPECT_EQ(AnimationClock::Once(idle, 9.f), 3);
    EXPECT_EQ(AnimationClock::Loop(Frames(0), 1.f), 0);
    EXPECT_FLOAT_EQ(AnimationClock::OnceLength(idle), 0.6f);
}
