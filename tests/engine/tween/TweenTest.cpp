/*
 * Pins down how tweens move values over time: shapes, easing, loops, delays, clocks, callbacks,
 * killing and pooling. A test creates a tween through the static Tween functions, tunes it through
 * the handle they return, then advances it with Frames, which runs the world's frame loop, or with
 * Goto, which places it at a given time directly. The outcome is read from a transform or from a
 * variable that the tween's setter writes. The expected numbers rest on 60 frames a second, so 30
 * frames are half a second. Shapes, jumps and loops are tables that each feed one parameterised
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::TweenHandle;
using engine::Vector2;
using engine::Vector3;
using engine::World;

namespace {

// Slack for values read part of the way, where float rounding shows. Where a test uses EXPECT_EQ
// on an end value instead, the tween has to land on it exactly.
constexpr float kEps = 1e-4f;

class TweenTest : public ct::test::EngineFixture {
protected:
    static void Frames(int n) { World::RunFrames(n); }
    // Rounds to the nearest whole frame, so a product such as 59.99 gives 60 frames and not 59.
    static void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.f))); }
};

// --- shapes --------------------------------------------------------------------------------------

struct ShapeCase {
    // Becomes the suffix of the gtest name, so it must be unique in its table and hold only
    // characters that gtest accepts there.
    const char* name;
    // Makes a 2 s linear tween on `go` (whose transform starts at identity) and reads one number.
    std::function<TweenHandle(GameObject*)> make;
    // Called after 1 s and again after 2 s; it must find its object from `go` alone, or use
    // `g_value`.
    std::function<float(GameObject*)> read;
    float atHalf;
    float atEnd;
};

// Holds the number for cases that have no transform to read. It outlives each case, so a case
// whose getter reads it has to set it first, as ToFloat does.
float g_value = 0.f;

// Positions start at 0 and scales at 1, which explains the middle values: a uniform scale from 1
// to 3 is at 2 after half the time, and the y scale from 1 to 5 is at 3.
const ShapeCase kShapes[] = {
    {"Move", [](GameObject* g) { return Tween::DOMove(g->transform(), {4, 0, 0}, 2.f); },
     [](GameObject* g) { return g->transform()->position().x; }, 2.f, 4.f},
    {"LocalMoveUnderScaledParent",
     [](GameObject* g) {
         // The parent's scale of 10 tells local from world: half way the local y is -3 while the
         // world y would be -30.
         GameObject* parent = GameObject::Create("parent");
         parent->transform()->SetLocalScale(Vector3(10.f));
         g->transform()->SetParent(parent->transform(), false);
         return Tween::DOLocalMove(g->transform(), {0, -6, 0}, 2.f);
     },
     [](GameObject* g) { return g->transform()->localPosition().y; }, -3.f, -6.f},
    {"ScaleUniform", [](GameObject* g) { return Tween::DOScale(g->transform(), 3.f, 2.f); },
     [](GameObject* g) { return g->transform()->localScale().z; }, 2.f, 3.f},
    {"ScaleVector", [](GameObject* g) { return Tween::DOScale(g->transform(), Vector3(1, 5, 1), 2.f); },
     [](GameObject* g) { return g->transform()->localScale().y; }, 3.f, 5.f},
    {"LocalRotateZ", [](GameObject* g) { return Tween::DOLocalRotate(g->transform(), {0, 0, 90}, 2.f); },
     [](GameObject* g) { return g->transform()->localEulerAngles().z; }, 45.f, 90.f},
    {"AnchorPosX",
     [](GameObject* g) {
         // The UI object hangs under `go` so that the reader can find it again as child 0.
         GameObject* ui = GameObject::CreateUI("ui", g->transform());
         return Tween::DOAnchorPosX(ui->rectTransform(), 200.f, 2.f);
     },
     [](GameObject* g) { return g->transform()->GetChild(0)->gameObject()->rectTransform()->anchoredPosition.x; },
     100.f, 200.f},
    {"AnchorPosY",
     [](GameObject* g) {
         GameObject* ui = GameObject::CreateUI("ui", g->transform());
         // A start other than zero shows that the tween begins at the current value: from -130 to
         // 0 the middle is -65.
         ui->rectTransform()->anchoredPosition = {0.f, -130.f};
         return Tween::DOAnchorPosY(ui->rectTransform(), 0.f, 2.f);
     },
     [](GameObject* g) { return g->transform()->GetChild(0)->gameObject()->rectTransform()->anchoredPosition.y; },
     -65.f, 0.f},
    {"FloatBetweenNumbers", [](GameObject*) { return Tween::Float(10.f, 20.f, 2.f, [](float v) { g_value = v; }); },
     [](GameObject*) { return g_value; }, 15.f, 20.f},
    {"ToFloat",
     [](GameObject* g) {
         // The getter supplies the start value, so 1 to 3 passes 2 at half time.
         g_value = 1.f;
         return Tween::To(g, [] { return g_value; }, [](float v) { g_value = v; }, 3.f, 2.f);
     },
     [](GameObject*) { return g_value; }, 2.f, 3.f},
    {"ToVector2",
     [](GameObject* g) {
         return Tween::To(g, [g] { return Vector2(g->transform()->localPosition()); },
                          [g](Vector2 v) { g->transform()->SetLocalPosition({v, 0}); }, Vector2(0, 8), 2.f);
     },
     [](GameObject* g) { return g->transform()->localPosition().y; }, 4.f, 8.f},
    {"ToVector3",
     [](GameObject* g) {
         return Tween::To(g, [g] { return g->transform()->localScale(); },
                          [g](Vector3 v) { g->transform()->SetLocalScale(v); }, Vector3(1, 1, 0), 2.f);
     },
     [](GameObject* g) { return g->transform()->localScale().z; }, 0.5f, 0.f},
    {"ToColourAlpha",
     [](GameObject* g) {
         // Static because the getter and setter run long after this lambda has returned. It also
         // keeps its last value, so it is set to white again before use.
         static engine::Color colour;
         colour = engine::Color::White();
         return Tween::To(g, [] { return colour; }, [](engine::Color c) { colour = c; g_value = c.a; },
                          engine::Color::Clear(), 2.f);
     },
     [](GameObject*) { return g_value; }, 0.5f, 0.f},
};

class ShapeTest : public TweenTest, public ::testing::WithParamInterface<ShapeCase> {};

// Runs every row of `kShapes` through the real frame loop: near the middle value after 60 frames,
// exactly at the end value after 120.
TEST_P(ShapeTest, LinearShapeIsHalfWayAtMidTimeAndExactAtTheEnd) {
    const ShapeCase& c = GetParam();
    GameObject* go = GameObject::Create("go");
    TweenHandle t = c.make(go);
    ASSERT_TRUE(t.IsActive());
    // The default ease is not linear; without this line the tween would have covered 0.75 of the
    // way at half time.
    t.SetEase(Ease::Linear);
    Seconds(1.f);
    EXPECT_NEAR(c.read(go), c.atHalf, kEps);
    Seconds(1.f);
    EXPECT_EQ(c.read(go), c.atEnd);
    EXPECT_FALSE(t.IsActive()) << "auto-killed on completion";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = 0.f;
    // Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5. The
    // locals are captured by reference, and Goto moves the tween at once, without a frame.
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f).Goto(0.5f);
    EXPECT_NEAR(v, 0.75f, 1e-6f);
}

TEST_F(TweenTest, RotateTakesTheShortWayUnlessAskedForFullTurns) {
    GameObject* go = GameObject::Create("go");
    go->transform()->SetLocalEulerAngles({0, 0, -15});  // reads back as 345
    // The short way from 345 up to 360 passes 352.5 half way; going down to 0 would pass 172.5.
    Tween::DOLocalRotate(go->transform(), {0, 0, 0}, 1.f).SetEase(Ease::Linear).Goto(0.5f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 352.5f, 1e-3f);

    GameObject* spin = GameObject::Create("spin");
    // A turn of 360 ends in the orientation it began with, so the short way would not move at all.
    // FastBeyond360 keeps the full angle, and half of it is 180.
    Tween::DOLocalRotate(spin->transform(), {0, 360, 0}, 1.f, engine::RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .Goto(0.5f);
    EXPECT_NEAR(spin->transform()->localEulerAngles().y, 180.f, 1e-3f);
}

TEST_F(TweenTest, OutBackScaleOvershootsThenEndsExactly) {
    GameObject* go = GameObject::Create("go");
    go->transform()->SetLocalScale(Vector3(0.f));
    Tween::DOScale(go->transform(), 1.f, 0.5f).SetEase(Ease::OutBack);
    float peak = 0.f;
    // 30 frames cover the whole 0.5 s. They only sample the curve, so the highest value seen may
    // lie just under the true top, hence a range from 1.09 to 1.1 below.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        peak = std::max(peak, go->transform()->localScale().x);
    }
    EXPECT_GT(peak, 1.09f);
    EXPECT_LE(peak, 1.1f + kEps);
    // The overshoot must leave nothing behind: the final scale is compared without tolerance.
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.f));
}

struct JumpCase {
    const char* name;
    Vector3 start, end;
    // Height of each arc above the straight line from start to end; a negative value makes the arc
    // dip below it.
    float power;
    int jumps;
    // Seconds into a jump that lasts 1 s, so it is also the fraction of the way covered.
    float at;
    Vector3 expected;
};

// The height follows a parabola, 4 * power * u * (1 - u), with u running from 0 to 1 within each
// arc. OneArcQuarter gives 4 * 2 * 0.25 * 0.75 = 1.5. On the sloped line the middle has y = 2, and
// the arc adds 1 to make 3.
const JumpCase kJumps[] = {
    {"OneArcPeaksAtMidTime", {0, 0, 0}, {4, 0, 0}, 2.f, 1, 0.5f, {2, 2, 0}},
    {"OneArcQuarter", {0, 0, 0}, {4, 0, 0}, 2.f, 1, 0.25f, {1, 1.5f, 0}},
    {"PeakAboveASlopedLine", {0, 1, 0}, {0, 3, 4}, 1.f, 1, 0.5f, {0, 3, 2}},
    {"TwoArcsFirstPeak", {0, 0, 0}, {4, 0, 0}, 1.f, 2, 0.25f, {1, 1, 0}},
    {"TwoArcsTouchDownBetween", {0, 0, 0}, {4, 0, 0}, 1.f, 2, 0.5f, {2, 0, 0}},
    {"TwoArcsSecondPeak", {0, 0, 0}, {4, 0, 0}, 1.f, 2, 0.75f, {3, 1, 0}},
    {"NegativePowerDips", {0, 0, 0}, {2, 0, 0}, -0.5f, 1, 0.5f, {1, -0.5f, 0}},
};

class JumpTest : public TweenTest, public ::testing::WithParamInterface<JumpCase> {};

// Checks one point of the arc, then the landing, which must equal the end exactly whatever the
// power and the number of jumps.
TEST_P(JumpTest, HeightIsAnArcOverTheStraightLine) {
    const JumpCase& c = GetParam();
    GameObject* go = GameObject::Create("go");
    go->transform()->SetPosition(c.start);
    TweenHandle t = Tween::DOJump(go->transform(), c.end, c.power, c.jumps, 1.f).SetEase(Ease::Linear).SetAutoKill(false);
    t.Goto(c.at);
    Vector3 p = go->transform()->position();
    EXPECT_NEAR(p.x, c.expected.x, kEps);
    EXPECT_NEAR(p.y, c.expected.y, kEps);
    EXPECT_NEAR(p.z, c.expected.z, kEps);
    t.Goto(1.f);
    EXPECT_EQ(go->transform()->position(), c.end);
}

INSTANTIATE_TEST_SUITE_P(Jumps, JumpTest, ::testing::ValuesIn(kJumps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, FlashJumpLandsOnTheEndAfterItsDuration) {
    GameObject* go = GameObject::Create("go");
    bool landed = false;
    Tween::DOJump(go->transform(), {3, 0, 0}, 1.f, 1, 0.5f).SetEase(Ease::Flash).OnComplete([&] { landed = true; });
    // 0.5 s is 30 frames, so frame 29 is the last one in the air and frame 30 must both land and
    // report it.
    Frames(29);
    EXPECT_FALSE(landed);
    Frames(1);
    EXPECT_TRUE(landed);
    EXPECT_EQ(go->transform()->position(), Vector3(3, 0, 0));
}

TEST_F(TweenTest, PathRunsAtConstantSpeedFromTheCurrentPosition) {
    GameObject* go = GameObject::Create("go");
    go->transform()->SetPosition({-1, 0, 0});
    // Segments of length 1, 3 and 4: 8 units over 8 s.
    TweenHandle t = Tween::DOPath(go->transform(), {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, 8.f).SetEase(Ease::Linear).SetAutoKill(false);
    // At one unit a second, time equals distance. At 2.5 s, one unit went on the way from -1 to 0
    // and 1.5 on the next segment, so x is 1.5. At 6 s, four units lead to the corner and two more
    // go up.
    const std::pair<float, Vector3> at[] = {{0.5f, {-0.5f, 0, 0}}, {1.f, {0, 0, 0}}, {2.5f, {1.5f, 0, 0}},
                                            {4.f, {3, 0, 0}},      {6.f, {3, 2, 0}}, {8.f, {3, 4, 0}}};
    for (auto [time, expected] : at) {
        t.Goto(time);
        Vector3 p = go->transform()->position();
        EXPECT_NEAR(glm::length(p - expected), 0.f, kEps) << "at " << time;
    }
}

TEST_F(TweenTest, LocalPathUsesLocalPositions) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({100, 0, 0});
    GameObject* go = GameObject::Create("go", parent->transform());
    // The last argument selects local positions. Read as a world position, the waypoint would pull
    // x from 100 towards 0.
    Tween::DOPath(go->transform(), {{0, 2, 0}}, 1.f, true).SetEase(Ease::Linear).Goto(0.5f);
    EXPECT_NEAR(go->transform()->localPosition().y, 1.f, kEps);
    EXPECT_NEAR(go->transform()->position().x, 100.f, kEps);
}

// --- loops, delay, direction ----------------------------------------------------------------------

struct LoopCase {
    const char* name;
    // Counts single legs, so a yoyo there and back takes 2.
    int loops;
    LoopType type;
    // Seconds from the start; each leg lasts 1 s, so the whole part is the number of finished
    // legs.
    float at;
    float expected;
};

// Worked through for 1.25: one leg is done and a quarter of the way back gives 10 - 2.5 = 7.5. At
// 2.25 the third leg runs forward again and stands at 2.5. RestartEndsAtEnd shows that the final
// moment belongs to the last loop and does not wrap to 0.
const LoopCase kLoops[] = {
    {"YoyoFirstLegForward", 3, LoopType::Yoyo, 0.5f, 5.f},
    {"YoyoSecondLegBack", 3, LoopType::Yoyo, 1.25f, 7.5f},
    {"YoyoThirdLegForward", 3, LoopType::Yoyo, 2.25f, 2.5f},
    {"YoyoOddCountEndsAtEnd", 3, LoopType::Yoyo, 3.f, 10.f},
    {"YoyoEvenCountEndsAtStart", 2, LoopType::Yoyo, 2.f, 0.f},
    {"RestartSecondLoop", 2, LoopType::Restart, 1.5f, 5.f},
    {"RestartEndsAtEnd", 2, LoopType::Restart, 2.f, 10.f},
};

class LoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, ValueFollowsTheLoopType) {
    const LoopCase& c = GetParam();
    float v = 0.f;
    TweenHandle t = Tween::Float(0.f, 10.f, 1.f, [&](float x) { v = x; })
                        .SetEase(Ease::Linear)
                        .SetLoops(c.loops, c.type)
                        .SetAutoKill(false);
    // One Goto from the start must work out the leg and its direction from the time alone, with no
    // frames played in between.
    t.Goto(c.at);
    EXPECT_NEAR(v, c.expected, kEps);
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopTest, ::testing::ValuesIn(kLoops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, YoyoPlayedByFramesCompletesOnceAfterAllLoops) {
    float v = 0.f;
    int completes = 0;
    Tween::Float(0.f, 1.f, 0.5f, [&](float x) { v = x; }).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // The first leg ends here at the top; OnComplete must stay silent until the second leg is
    // over.
    Frames(30);
    EXPECT_EQ(completes, 0);
    EXPECT_NEAR(v, 1.f, 1e-3f);
    Frames(30);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(v, 0.f);
}

TEST_F(TweenTest, EndlessLoopsKeepPlaying) {
    float v = 0.f;
    TweenHandle t = Tween::Float(0.f, 1.f, 0.5f, [&](float x) { v = x; }).SetLoops(-1, LoopType::Yoyo);
    Seconds(10.f);
    EXPECT_TRUE(t.IsPlaying());
    // 10 s in legs of 0.5 s make 20 loops.
    EXPECT_EQ(t.CompletedLoops(), 20);
    // With the loops counted in, an endless tween has no length and reports -1.
    EXPECT_EQ(t.Duration(true), -1.f);
}

// An endless tween of a hidden object skips its renders; whenever the object shows again it must
// stand exactly where a tween that never skipped would have put it, before its components wake.
TEST_F(TweenTest, EndlessTweenOfAHiddenObjectShowsWhereItWouldHaveBeen) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* hidden = GameObject::Create("hidden", parent->transform());
    GameObject* shown = GameObject::Create("shown");
    const std::vector<Vector3> path = {{4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    // Both objects get the same tween in the same frame, so the visible one serves as the
    // reference for the hidden one.
    for (GameObject* g : {hidden, shown}) Tween::DOPath(g->transform(), path, 1.3f, true).SetEase(Ease::Linear).SetLoops(-1);
    // A finite tween on the same hidden object still renders: its end value may be read.
    GameObject* finite = GameObject::Create("finite", parent->transform());
    Tween::DOMove(finite->transform(), {8, 0, 0}, 10.f).SetEase(Ease::Linear);
    Frames(10);
    parent->SetActive(false);
    Frames(47);  // hidden past a loop's end
    EXPECT_NEAR(finite->transform()->position().x, 8.f * 57.f / 600.f, kEps);
    parent->SetActive(true);  // shown between frames, as a console command does
    // No frame has run since SetActive, so the activation itself has to bring the position up to
    // date.
    EXPECT_EQ(hidden->transform()->localPosition(), shown->transform()->localPosition());
    Frames(5);
    hidden->SetActive(false);  // hidden by its own flag this time
    // 62 frames have run so far and a loop of 1.3 s takes 78, so these 31 carry the hidden tween
    // over a loop's end.
    Frames(31);
    hidden->SetActive(true);
    EXPECT_EQ(hidden->transform()->localPosition(), shown->transform()->localPosition());
    Frames(3);
    EXPECT_EQ(hidden->transform()->localPosition(), shown->transform()->localPosition());
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadAfterIt) {
    float v = 0.f;
    bool done = false;
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 0.5f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete([&] { done = true; });
    Frames(15);
    v = 4.f;  // moved by someone else during the delay: the tween runs from here
    // The last half of the delay; the tween has not moved yet, so the 4 set from outside must
    // still stand.
    Frames(15);
    EXPECT_NEAR(v, 4.f, 1e-4f);
    // Half of the 0.5 s run: from 4 towards 10 that is 4 + 6 * 0.5 = 7. Had the start been read at
    // creation, it would be 5.
    Frames(15);
    EXPECT_NEAR(v, 7.f, 1e-3f);
    Frames(15);
    EXPECT_TRUE(done);
    EXPECT_EQ(v, 10.f);
}

TEST_F(TweenTest, BackwardsPlayRewindsWithItsOwnCallback) {
    float v = 0.f;
    int completes = 0, rewinds = 0;
    // Auto-kill is off because the same tween has to survive its completion and be played back and
    // forth.
    TweenHandle t = Tween::Float(0.f, 1.f, 0.5f, [&](float x) { v = x; })
                        .SetAutoKill(false)
                        .OnComplete([&] { ++completes; })
                        .OnRewind([&] { ++rewinds; });
    Frames(30);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(t.IsActive()) << "kept after completion";
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());

    t.PlayBackwards();
    // The way back runs the same out-quad curve in reverse, so its mid point is 0.75 and not 0.25.
    Frames(15);
    EXPECT_NEAR(v, 0.75f, 1e-3f) << "the eased value of the mid point, on the way back";
    Frames(15);
    EXPECT_EQ(v, 0.f);
    EXPECT_EQ(rewinds, 1);
    // Arriving at the start counts as a rewind only; the completion count stays as it was.
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsPlaying());

    t.PlayBackwards();  // already at the start: nothing to do, no second rewind
    Frames(5);
    EXPECT_EQ(rewinds, 1);

    t.PlayForward();
    Frames(30);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(v, 1.f);
}

TEST_F(TweenTest, ReversingMidWayTurnsAroundWhereItIs) {
    GameObject* go = GameObject::Create("go");
    TweenHandle t = Tween::DOScale(go->transform(), 2.f, 1.f).SetEase(Ease::Linear).SetAutoKill(false);
    t.Pause();
    t.PlayForward();
    // Up to 1.5 in 30 frames, then 15 back to 1.25. The remaining three quarters of a second need
    // the 45 frames further down.
    Frames(30);
    t.PlayBackwards();
    Frames(15);
    EXPECT_NEAR(go->transform()->localScale().x, 1.25f, 1e-3f);
    t.PlayForward();
    Frames(45);
    EXPECT_EQ(go->transform()->localScale().x, 2.f);
}

TEST_F(TweenTest, RestartReplaysFromTheStartWithItsDelay) {
    float v = 0.f;
    int completes = 0;
    TweenHandle t = Tween::Float(0.f, 1.f, 0.25f, [&](float x) { v = x; })
                        .SetDelay(0.25f)
                        .SetAutoKill(false)
                        .OnComplete([&] { ++completes; });
    // 15 frames of delay and 15 of movement.
    Frames(30);
    ASSERT_EQ(completes, 1);
    t.Restart();
    // Restart writes the start value at once, before a frame has run.
    EXPECT_EQ(v, 0.f);
    Frames(14);
    EXPECT_EQ(v, 0.f) << "waits its delay again";
    Frames(1);
    Frames(15);
    EXPECT_EQ(completes, 2);
    // Without its delay the replay is over after 15 frames instead of 30.
    t.Restart(false);
    Frames(15);
    EXPECT_EQ(completes, 3);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    float v = 0.f;
    TweenHandle t = Tween::Float(0.f, 1.f, 1.f, [&](float x) { v = x; }).SetEase(Ease::Linear);
    Frames(30);
    t.Pause();
    float held = v;
    // These frames must not count: the 30 played before the pause and the 30 after it add up to
    // exactly the 1 s duration.
    Frames(30);
    EXPECT_EQ(v, held);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(30);
    EXPECT_EQ(v, 1.f);
}

// A paused tween leaves the frame loop; played again by another tween's callback, it keeps its
// place in creation order: an earlier tween's callback lets it move in that same frame, a later
// one's from the next frame, and every other tween still moves once a frame.
TEST_F(TweenTest, APausedTweenPlayedAgainKeepsItsPlaceInTheFrame) {
    for (bool byEarlier : {true, false}) {
        SCOPED_TRACE(byEarlier ? "played by an earlier tween" : "played by a later tween");
        float v = 0.f, firstV = 0.f, lastV = 0.f;
        int updates = 0;
        TweenHandle paused;
        // Climbs by 1 each frame, so a value equals the number of steps its tween has made.
        auto ramp = [](float& out) { return Tween::Float(0.f, 60.f, 1.f, [&out](float x) { out = x; }).SetEase(Ease::Linear); };
        TweenHandle first = ramp(firstV);
        // Created between the other two, which fixes its place in the order that the callbacks are
        // tested against.
        paused = ramp(v).SetAutoKill(false);
        TweenHandle last = ramp(lastV);
        (byEarlier ? first : last).OnUpdate([&] {
            // Fires in the fifth frame. An earlier tween's callback leaves `paused` time to move
            // in that frame, hence 1; after a later tween's callback its turn has passed, hence 0.
            if (++updates == 5) paused.Play();
        });
        paused.Pause();
        Frames(5);
        EXPECT_NEAR(v, byEarlier ? 1.f : 0.f, 1e-3f);
        EXPECT_NEAR(firstV, 5.f, 1e-3f);
        EXPECT_NEAR(lastV, 5.f, 1e-3f);
        Frames(1);
        EXPECT_NEAR(v, byEarlier ? 2.f : 1.f, 1e-3f);
        EXPECT_NEAR(lastV, 6.f, 1e-3f);
        // The setters hold references to locals of this round, so the tweens have to be gone
        // before the round ends.
        for (TweenHandle* t : {&first, &paused, &last}) t->Kill();
    }
}

TEST_F(TweenTest, GotoJumpsWithoutCallbacks) {
    float v = 0.f;
    int completes = 0;
    TweenHandle t = Tween::Float(0.f, 8.f, 2.f, [&](float x) { v = x; }).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    // A quarter of 2 s puts the value at 2 of 8, and Goto leaves the tween paused.
    t.Goto(0.5f);
    EXPECT_EQ(v, 2.f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(5.f);  // clamped to the end
    EXPECT_EQ(v, 8.f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(completes, 0);
    // With `true` the tween plays on from 1 s. The 60 frames to the end complete it normally, and
    // only this completion reaches the callback.
    t.Goto(1.f, true);
    Frames(60);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
    float v = 0.f;
    bool done = false;
    Tween::Float(0.f, 3.f, 0.f, [&](float x) { v = x; }).OnComplete([&] { done = true; });
    // Creation alone neither writes the value nor completes the tween; even a zero duration waits
    // for the next frame.
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(v, 3.f);
}

// --- clocks -------------------------------------------------------------------------------------

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensButNotRealTimeOnes) {
    float scaled = 0.f, real = 0.f;
    Tween::Float(0.f, 1.f, 0.5f, [&](float x) { scaled = x; }).SetEase(Ease::Linear);
    // SetUpdate(true) puts the tween on real time, which the time scale does not touch.
    Tween::Float(0.f, 1.f, 0.5f, [&](float x) { real = x; }).SetEase(Ease::Linear).SetUpdate(true);
    Frames(6);
    engine::Time::SetTimeScale(0.f);
    float held = scaled;
    Frames(60);
    EXPECT_EQ(scaled, held);
    EXPECT_EQ(real, 1.f);
    engine::Time::SetTimeScale(1.f);
    // Six frames ran before the stop, so 24 more make up the 30 that 0.5 s needs.
    Frames(24);
    EXPECT_EQ(scaled, 1.f);
}

TEST_F(TweenTest, TimeScaleSpeedsUpScaledTweens) {
    bool done = false;
    // A null setter is allowed, so a tween can serve purely as a timer.
    Tween::Float(0.f, 1.f, 1.f, nullptr).OnComplete([&] { done = true; });
    engine::Time::SetTimeScale(2.f);
    Frames(30);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, ScaledTweensUpdateBeforeRealTimeOnesInAFrame) {
    std::vector<std::string> order;
    // Made first but on real time. Both tweens end in the sixth frame, so the order of the passes,
    // and not that of creation, decides who reports first.
    Tween::Float(0.f, 1.f, 0.1f, nullptr).SetUpdate(true).OnComplete([&] { order.push_back("real"); });
    Tween::Float(0.f, 1.f, 0.1f, nullptr).OnComplete([&] { order.push_back("scaled"); });
    Frames(6);
    EXPECT_EQ(order, (std::vector<std::string>{"scaled", "real"}));
}

// The real-time pass revisits only what the scaled pass met: a tween made, or switched to real
// time after its scaled step, while the scaled pass runs must still move in that frame's real-time
// pass, as a full look would have moved it.
TEST_F(TweenTest, TweensMadeOrSwitchedToRealTimeMidFrameRunInThatFramesRealTimePass) {
    float switched = 0.f, made = -1.f;
    TweenHandle first = Tween::Float(0.f, 1.f, 1.f, [&](float v) { switched = v; }).SetEase(Ease::Linear);
    bool now = false;
    // Created after `first`, so in the scaled pass its callback runs when `first` has already made
    // its step.
    Tween::Float(0.f, 1.f, 1.f, nullptr).OnUpdate([&] {
        // The flag limits the switch to the one frame that is measured.
        if (!now) return;
        now = false;
        first.SetUpdate(true);
        Tween::Float(0.f, 1.f, 1.f, [&](float v) { made = v; }).SetEase(Ease::Linear).SetUpdate(true);
    });
    Frames(6);
    const float before = switched;
    now = true;
    Frames(1);
    EXPECT_NEAR(switched - before, 2.f / 60.f, 1e-5f);  // its scaled step, then its real-time one
    // `made` started at -1, so 1/60 shows that the new tween was stepped once in the frame of its
    // creation.
    EXPECT_NEAR(made, 1.f / 60.f, 1e-5f);
}

// Switched back and forth within a frame, a tween ends up moving once a frame on its last clock:
// in the scaled pass that switched it when it comes later in creation order, never twice.
TEST_F(TweenTest, ATweenSwitchedBackAndForthMovesOnceAFrameOnItsLastClock) {
    float v = 0.f;
    int updates = 0;
    // Declared ahead because the callback refers to it before the tween exists. That tween is
    // created second on purpose, so that it comes later in the order than the one that switches
    // it.
    TweenHandle t;
    Tween::Float(0.f, 1.f, 10.f, nullptr).OnUpdate([&] {
        if (++updates != 3) return;
        t.SetUpdate(false);
        t.SetUpdate(true);
        t.SetUpdate(false);
    });
    t = Tween::Float(0.f, 60.f, 1.f, [&](float x) { v = x; }).SetEase(Ease::Linear).SetUpdate(true);
    Frames(2);
    EXPECT_NEAR(v, 2.f, 1e-3f);
    Frames(1);
    // One step for the frame of the switches: 2 would mean it was skipped, 4 that both passes
    // moved it.
    EXPECT_NEAR(v, 3.f, 1e-3f);
    Frames(2);
    EXPECT_NEAR(v, 5.f, 1e-3f);
    engine::Time::SetTimeScale(0.f);  // now on the scaled clock for good: it holds
    Frames(2);
    EXPECT_NEAR(v, 5.f, 1e-3f);
    engine::Time::SetTimeScale(1.f);
}

// --- killing ----------------------------------------------------------------------------------------

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAsked) {
    float a = 0.f, b = 0.f;
    int completes = 0;
    TweenHandle ta = Tween::Float(0.f, 1.f, 1.f, [&](float x) { a = x; }).OnComplete([&] { ++completes; });
    TweenHandle tb = Tween::Float(0.f, 1.f, 1.f, [&](float x) { b = x; }).OnComplete([&] { ++completes; });
    Frames(10);
    float held = a;
    ta.Kill();
    EXPECT_FALSE(ta.IsActive());
    // Kill(true) first takes the tween to its end value and fires OnComplete, which is the single
    // completion counted below.
    tb.Kill(true);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(completes, 1);
    Frames(60);
    EXPECT_EQ(a, held);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KillByIdOrTargetFindsComponentTargetsOfAGameObject) {
    GameObject* go = GameObject::Create("go");
    GameObject* other = GameObject::Create("other");
    TweenHandle move = Tween::DOMove(go->transform(), {1, 0, 0}, 1.f);
    TweenHandle tagged = Tween::Float(0.f, 1.f, 1.f, nullptr).SetId(go);
    TweenHandle byInt = Tween::Float(0.f, 1.f, 1.f, nullptr).SetId(7);
    TweenHandle byText = Tween::Float(0.f, 1.f, 1.f, nullptr).SetId("fade");
    TweenHandle untouched = Tween::DOMove(other->transform(), {1, 0, 0}, 1.f);

    EXPECT_TRUE(Tween::IsTweening(go));
    // Finds two tweens by different routes: `move` through its target, a transform belonging to
    // `go`, and `tagged` through its id, the GameObject itself.
    EXPECT_EQ(Tween::Kill(go), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(tagged.IsActive());
    EXPECT_FALSE(Tween::IsTweening(go));
    // An id that matches nothing returns 0 and leaves the tween with id 7 in place.
    EXPECT_EQ(Tween::Kill(8), 0);
    EXPECT_EQ(Tween::Kill(7), 1);
    EXPECT_EQ(Tween::Kill("fade"), 1);
    EXPECT_FALSE(byInt.IsActive());
    EXPECT_FALSE(byText.IsActive());
    EXPECT_TRUE(untouched.IsActive());
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutCallbacks) {
    GameObject* go = GameObject::Create("go");
    int calls = 0;
    // Both callbacks share one counter, so the final comparison covers updates as well as
    // completion.
    TweenHandle t = Tween::DOMove(go->transform(), {5, 0, 0}, 1.f).OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; });
    Frames(10);
    int before = calls;
    engine::Object::Destroy(go);
    Frames(1);
    EXPECT_FALSE(t.IsActive());
    Frames(60);
    EXPECT_EQ(calls, before);
}

TEST_F(TweenTest, DestroyedIdObjectDropsTheTween) {
    GameObject* go = GameObject::Create("go");
    bool fired = false;
    // This tween has no target; the object is only its id, and destroying it must still end the
    // tween.
    TweenHandle t = Tween::Float(0.f, 1.f, 0.2f, nullptr).SetId(go).OnComplete([&] { fired = true; });
    engine::Object::Destroy(go);
    Frames(30);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    float v = 0.f;
    TweenHandle self;
    TweenHandle spawned;
    self = Tween::Float(0.f, 1.f, 1.f, [&](float x) { v = x; }).OnUpdate([&] {
        // The empty handle reads as false, which keeps this branch from running a second time.
        if (v > 0.1f && !spawned) {
            // The tween is killed from within its own update, then all others, and a new one is
            // created while the frame's pass is still going on. The manager has to get through
            // this and still run the new tween to its end.
            self.Kill();
            Tween::KillAll();
            spawned = Tween::Float(0.f, 1.f, 0.1f, nullptr);
        }
    });
    Frames(30);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(spawned.IsActive()) << "the new tween ran to its end";
    EXPECT_EQ(engine::TweenManager::LiveTweens(), 0);
}

TEST_F(TweenTest, HandleToARecycledTweenReadsDead) {
    TweenHandle old = Tween::Float(0.f, 1.f, 1.f, nullptr);
    old.Kill();
    TweenHandle fresh = Tween::Float(0.f, 1.f, 1.f, nullptr);  // reuses the freed slot
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old == fresh);
    // Calls through the old handle must not reach the tween now in that slot: `fresh` keeps
    // playing, and its duration stays 1 instead of becoming 5.
    old.Kill();
    old.SetLoops(5).Pause();
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_EQ(fresh.Duration(true), 1.f);
}

// --- pools and reset ----------------------------------------------------------------------------------

TEST_F(TweenTest, GrowingPastCapacityLogsOnceAndDropsNothing) {
    // Room for 4 tweens and 2 sequences, against the 20 and 5 created below, so both pools have to
    // grow.
    engine::TweenManager::SetCapacity(4, 2);
    engine::LogCapture log;
    int completes = 0;
    for (int i = 0; i < 20; ++i) Tween::Float(0.f, 1.f, 0.1f, nullptr).OnComplete([&] { ++completes; });
    for (int i = 0; i < 5; ++i) engine::Tween::NewSequence().AppendInterval(0.1f).OnComplete([&] { ++completes; });
    EXPECT_EQ(engine::TweenManager::LiveTweens(), 20);
    EXPECT_EQ(engine::TweenManager::LiveSequences(), 5);
    EXPECT_GE(engine::TweenManager::TweenCapacity(), 20);
    // One message for the tween pool, however many times it had to grow.
    EXPECT_EQ(log.Count("Tween pool"), 1u);
    Frames(10);
    EXPECT_EQ(completes, 25);
    // The capacity belongs to the static manager and not to this test, so the pools are made large
    // again.
    engine::TweenManager::SetCapacity(500, 500);
}

TEST_F(TweenTest, WorldResetLeavesNoTweenRunning) {
    bool fired = false;
    TweenHandle t = Tween::Float(0.f, 1.f, 0.1f, nullptr).OnComplete([&] { fired = true; });
    // Covers a sequence that owns both a tween and a callback, next to the free tween above.
    engine::Sequence s = Tween::NewSequence().Append(Tween::Float(0.f, 1.f, 0.1f, nullptr)).AppendCallback([&] { fired = true; });
    World::Reset();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(engine::TweenManager::LiveTweens(), 0);
    EXPECT_EQ(engine::TweenManager::LiveSequences(), 0);
    // Well past the 0.1 s both would have needed, so a callback that survived the reset would have
    // fired by now.
    Frames(30);
    EXPECT_FALSE(fired);
}

}  // namespace
