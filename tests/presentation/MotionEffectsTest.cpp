/*
 * Drives the small motion components through simulated frames and compares positions, scales,
 * angles and opacity with the values expected at chosen moments. Each test builds its objects in
 * an engine fixture, sets the component's fields, then advances the world at 60 frames a second.
 * Check times are placed clear of the moments when a motion starts or ends, so a frame of
 * difference does not matter. Components that turn or fit something for the picture need
 * DrawnFrames, while the others advance with World::RunFrames alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "heroes/UnitAnimator.h"
#include "presentation/AutoDestroy.h"
#include "presentation/AutoDestroyAnimation.h"
#include "presentation/FramePlayer.h"
#include "presentation/BackgroundScaler.h"
#include "presentation/ButtonZoom.h"
#include "presentation/CameraHelper.h"
#include "presentation/DragRotateObject.h"
#include "presentation/RotateObject.h"
#include "presentation/ScaleEffect.h"
#include "presentation/ShakeButtonAnimation.h"
#include "presentation/UIAnchorMoveX.h"
#include "presentation/UIAnchorMoveY.h"
#include "presentation/UIFade.h"
#include "presentation/UIMoveAround.h"
#include "presentation/UIMoveEffect.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace {

constexpr float kEps = 1e-3f;

// Turns seconds into frames at 60 a second, so 0.25 s is 15. It rounds because a float product can
// land just under a whole number, and truncating would lose a frame.
int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.f)); }

/// Signed z angle in degrees (-180..180).
float AngleZ(const engine::Transform* t) {
    // Euler angles come back as 0 to 360, so a tilt of -15 reads as 345; taking off 360 restores
    // the sign the tests compare.
    float z = t->localEulerAngles().z;
    return z > 180.f ? z - 360.f : z;
}

class MotionEffectsTest : public ct::test::EngineFixture {
protected:
    void TearDown() override {
        // The resolution is static and outlives a test, so it is put back here; otherwise a size
        // set by one test would shape the next one's view.
        engine::Screen::Reset();
        ct::test::EngineFixture::TearDown();
    }
};

// Both components move the same RectTransform, one along each axis, and run at once to show that
// neither overwrites the other's coordinate. Only x is given a delay: its slide runs from 0.25 s
// to 0.75 s, so it is still at 0 after 0.2 s and done by 0.8 s.
TEST_F(MotionEffectsTest, AnchorSlidesWaitTheirDelayThenReachTheirValues) {
    GameObject* go = GameObject::CreateUI("panel");
    auto* x = go->AddComponent<UIAnchorMoveX>();
    x->m_duration = 0.5f;
    x->m_delay = 0.25f;
    x->m_anchorPosX = 100.f;
    x->m_anchorPosHideX = -300.f;
    auto* y = go->AddComponent<UIAnchorMoveY>();
    y->m_duration = 0.5f;
    y->m_anchorPosY = 40.f;
    y->m_anchorPosHideY = -80.f;
    engine::RectTransform* rt = go->rectTransform();

    x->Show();
    y->Hide();
    World::RunFrames(Frames(0.2f));
    EXPECT_EQ(rt->anchoredPosition.x, 0.f);  // still waiting
    World::RunFrames(Frames(0.6f));
    EXPECT_NEAR(rt->anchoredPosition.x, 100.f, kEps);
    EXPECT_NEAR(rt->anchoredPosition.y, -80.f, kEps);
    x->Hide();
    y->Show();
    World::RunFrames(Frames(0.8f));
    EXPECT_NEAR(rt->anchoredPosition.x, -300.f, kEps);
    EXPECT_NEAR(rt->anchoredPosition.y, 40.f, kEps);
}

TEST_F(MotionEffectsTest, FadeRunsTheImageOpacity) {
    GameObject* go = GameObject::CreateUI("image");
    auto* img = go->AddComponent<engine::Image>();
    img->SetAlpha(0.f);
    auto* fade = go->AddComponent<UIFade>();
    fade->m_duration = 0.5f;
    fade->Show();
    World::RunFrames(Frames(0.25f));
    // Halfway through the 0.5 s fade only the open range is checked, so the test does not depend
    // on the easing curve. The next 0.3 s pass the end, where the opacity must be exact.
    EXPECT_GT(img->alpha(), 0.f);
    EXPECT_LT(img->alpha(), 1.f);
    World::RunFrames(Frames(0.3f));
    EXPECT_FLOAT_EQ(img->alpha(), 1.f);
    fade->Hide();
    World::RunFrames(Frames(0.6f));
    EXPECT_FLOAT_EQ(img->alpha(), 0.f);
}

TEST_F(MotionEffectsTest, ScaleEffectPopsInHoldsAndShrinksBack) {
    GameObject* go = GameObject::Create("pop");
    auto* fx = go->AddComponent<ScaleEffect>();
    engine::Transform* t = go->transform();
    // The scale is already zero before a frame has run, so the object does not flash at full size
    // ahead of its pop.
    EXPECT_EQ(t->localScale(), Vector3(0.f));
    World::RunFrames(Frames(0.2f));
    EXPECT_GT(t->localScale().x, 1.f);  // out-back overshoots on the way up
    World::RunFrames(Frames(0.2f));
    // The checks fall at 0.2, 0.4, 1.9 and 2.7 s. With a 0.3 s pop, the 1 s hold played forward
    // and again backward, and a 0.3 s shrink, the whole takes 2.6 s, so 1.9 s is still inside the
    // hold.
    EXPECT_NEAR(t->localScale().x, 1.2f, kEps);
    World::RunFrames(Frames(1.5f));  // 1 s hold forward, then 1 s still going back
    EXPECT_NEAR(t->localScale().x, 1.2f, kEps);
    World::RunFrames(Frames(0.8f));  // the shrink ends 2.6 s in
    EXPECT_NEAR(t->localScale().x, 0.f, kEps);
    EXPECT_TRUE(fx->sequence().IsActive());  // kept for another play
}

TEST_F(MotionEffectsTest, ShakeStartsAfterOneSecondRepeatsEverySixAndEndsUpright) {
    GameObject* go = GameObject::Create("button");
    // A start scale other than 1 shows that the pulse multiplies the object's own scale and
    // returns to it, rather than to 1.
    go->transform()->SetLocalScale(Vector3(2.f));
    go->AddComponent<ShakeButtonAnimation>();
    engine::Transform* t = go->transform();
    World::RunFrames(Frames(0.95f));
    EXPECT_NEAR(AngleZ(t), 0.f, kEps);
    // 57 frames and 7 more make 64, about 1.07 s, so the first swing is only 4 frames old here.
    World::RunFrames(Frames(0.12f));  // most of the way to -15
    EXPECT_LT(AngleZ(t), -10.f);
    World::RunFrames(Frames(0.3f));  // mid swings, the pulse well above the start scale
    EXPECT_GT(t->localScale().x, 2.05f);
    World::RunFrames(Frames(0.4f));  // 1.77 s: the 0.7 s shake is over
    EXPECT_NEAR(AngleZ(t), 0.f, kEps);
    EXPECT_NEAR(t->localScale().x, 2.f, kEps);
    World::RunFrames(Frames(5.2f));  // 6.97 s: the second has not begun
    EXPECT_NEAR(AngleZ(t), 0.f, kEps);
    // This is frame 424, exactly 360 frames or 6 s after the check at frame 64, so the second
    // shake is at the same point of its first swing and the same limit holds.
    World::RunFrames(Frames(0.1f));
    EXPECT_LT(AngleZ(t), -10.f);
}

TEST_F(MotionEffectsTest, ButtonZoomWorksWhilePausedAndFollowsThePointerOffAndOn) {
    GameObject* go = GameObject::CreateUI("button");
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    auto* zoom = go->AddComponent<ButtonZoom>();
    engine::Transform* t = go->transform();
    engine::PointerEventData e;
    // With game time stopped, the zoom can only move if it runs on unscaled time, as a button in a
    // pause menu needs.
    engine::Time::SetTimeScale(0.f);

    zoom->OnPointerDown(e);
    World::RunFrames(Frames(0.15f));
    EXPECT_NEAR(t->localScale().x, 1.1f, kEps);
    // Leaving while pressed shrinks the button but keeps the press, which is why coming back in
    // enlarges it again. Only the release ends the press.
    zoom->OnPointerExit(e);
    World::RunFrames(Frames(0.15f));
    EXPECT_NEAR(t->localScale().x, 1.f, kEps);
    zoom->OnPointerEnter(e);
    World::RunFrames(Frames(0.15f));
    EXPECT_NEAR(t->localScale().x, 1.1f, kEps);
    zoom->OnPointerUp(e);
    World::RunFrames(Frames(0.15f));
    EXPECT_NEAR(t->localScale().x, 1.f, kEps);
    EXPECT_FALSE(zoom->IsDown());

    // Entering without a press does nothing; a switched-off zoom ignores presses.
    zoom->OnPointerEnter(e);
    zoom->SetIsEnable(false);
    zoom->OnPointerDown(e);
    World::RunFrames(Frames(0.15f));
    EXPECT_NEAR(t->localScale().x, 1.f, kEps);
    EXPECT_FALSE(zoom->IsDown());
}

TEST_F(MotionEffectsTest, ButtonZoomIgnoresAButtonThatCannotBePressed) {
    GameObject* go = GameObject::CreateUI("button");
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>()->SetInteractable(false);
    auto* zoom = go->AddComponent<ButtonZoom>();
    engine::PointerEventData e;
    zoom->OnPointerDown(e);
    World::RunFrames(Frames(0.2f));
    EXPECT_FALSE(zoom->IsDown());
    EXPECT_NEAR(go->transform()->localScale().x, 1.f, kEps);
}

TEST_F(MotionEffectsTest, AutoDestroyWaitsItsDelayOfGameTime) {
    GameObject* go = GameObject::Create("fx");
    auto* a = go->AddComponent<AutoDestroy>();
    a->_delay = 1.f;
    a->SetEnabled(false);
    a->SetEnabled(true);  // the wait starts with this enable
    // The Ref turns false once its object is destroyed, so the test can ask whether it still
    // exists without touching a dead pointer.
    engine::Ref<GameObject> ref = go;
    int calls = 0;
    a->SetCallback([&](GameObject* g) {
        EXPECT_EQ(g, ref.Get());
        ++calls;
    });
    // The wait sees 0.9 s, then nothing during the paused second, then 0.2 s: 1.1 s of game time,
    // past the 1 s delay. Counting the pause would have destroyed the object too early.
    World::RunFrames(Frames(0.9f));
    EXPECT_TRUE(ref);
    engine::Time::SetTimeScale(0.f);
    World::RunFrames(Frames(1.f));
    EXPECT_TRUE(ref);  // paused: no time passes
    engine::Time::SetTimeScale(1.f);
    World::RunFrames(Frames(0.2f));
    EXPECT_FALSE(ref);
    EXPECT_EQ(calls, 1);
}

TEST_F(MotionEffectsTest, AutoDestroyAnimationWithoutAPlayerGoesAtStartUpCallingBackFirst) {
    GameObject* go = GameObject::Create("fx");
    auto* a = go->AddComponent<AutoDestroyAnimation>();
    engine::Ref<GameObject> ref = go;
    bool aliveInCallback = false;
    // Records whether the object is still alive inside the callback, since listeners may read it
    // there; checking afterwards could not tell the order.
    a->SetCallback([&](GameObject* g) { aliveInCallback = g->IsAlive(); });
    World::RunFrame();
    EXPECT_TRUE(aliveInCallback);
    EXPECT_FALSE(ref);
}

TEST_F(MotionEffectsTest, AutoDestroyAnimationWaitsForTheCurrentState) {
    GameObject* go = GameObject::Create("fx");
    // The animator sits on a child, so the component on the parent has to look below itself to
    // find the length it waits for.
    GameObject* model = GameObject::Create("Model", go->transform());
    auto* animator = model->AddComponent<UnitAnimator>();
    go->AddComponent<AutoDestroyAnimation>();
    engine::Ref<GameObject> ref = go;
    World::RunFrame();
    float length = animator->CurrentStateLength();
    ASSERT_GT(length, 0.f);
    // With the first frame already run, this stops one frame short of the state's length, and the
    // 4 more go 3 frames past it. The margin absorbs the rounding of the length to whole frames.
    World::RunFrames(Frames(length) - 2);
    EXPECT_TRUE(ref);
    World::RunFrames(4);
    EXPECT_FALSE(ref);
}

TEST_F(MotionEffectsTest, AutoDestroyAnimationWaitsForOneShotFramesAndTheirFade) {
    GameObject* go = GameObject::Create("halo");
    ArtAnimation frames{{"a.png", "b.png", "c.png"}, 0.1f};
    // Three frames of 0.1 s and a 0.2 s fade make 0.5 s, or 30 frames. The object must be there
    // after 29 and gone by 32, so a wait that left out the fade would fail the first check.
    go->AddComponent<FramePlayer>()->Play(frames, {}, false, 0.2f);
    go->AddComponent<AutoDestroyAnimation>();
    engine::Ref<GameObject> ref = go;
    World::RunFrames(Frames(0.5f) - 1);
    EXPECT_TRUE(ref) << "three frames and the fade: half a second";
    World::RunFrames(3);
    EXPECT_FALSE(ref);

    // A looping player has no end to wait for.
    GameObject* loop = GameObject::Create("aura");
    loop->AddComponent<FramePlayer>()->Play(frames, {}, true);
    loop->AddComponent<AutoDestroyAnimation>();
    engine::Ref<GameObject> looping = loop;
    World::RunFrame();
    EXPECT_FALSE(looping);
}

// A screen size and the field of view expected after one frame, starting from 45 degrees.
struct AspectCase {
    int w, h;
    float fov;
};

TEST_F(MotionEffectsTest, CameraHelperWidensOnlyTabletShapedScreens) {
    // The ratios are 1.33, 1.78, 1.5 and 1.0. The first and last widen to 60 degrees, while 1.5
    // keeps its 45, so the limit lies above 1.33 and no higher than 1.5.
    const AspectCase cases[] = {{1024, 768, 60.f}, {1920, 1080, 45.f}, {1500, 1000, 45.f}, {1000, 1000, 60.f}};
    for (const AspectCase& c : cases) {
        engine::Screen::SetResolution(c.w, c.h);
        GameObject* go = GameObject::Create("cam");
        auto* cam = go->AddComponent<engine::Camera>();
        cam->SetFieldOfView(45.f);
        go->AddComponent<CameraHelper>()->_camera = cam;
        World::RunFrame();
        EXPECT_FLOAT_EQ(cam->fieldOfView(), c.fov) << c.w << "x" << c.h;
        // Removes this case's camera so that it does not stay in the scene beside the next one.
        engine::Object::Destroy(go);
    }
}

TEST_F(MotionEffectsTest, BackgroundCoversTheViewAndFollowsItsChanges) {
    engine::Screen::SetResolution(1920, 1080);
    GameObject* camGo = GameObject::Create("cam");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5.f);
    GameObject* bg = GameObject::Create("bg");
    // 20 x 10 world units.
    bg->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::MakeSprite("bg", engine::ImageBuffer(200, 100), engine::Vector4(0.f), 10.f));
    // No _camera is assigned here, so the scaler has to find the scene's camera by itself.
    auto* scaler = bg->AddComponent<BackgroundScaler>();
    DrawnFrames();
    EXPECT_NEAR(bg->transform()->localScale().x, 1.f, kEps);  // max(17.78 / 20, 10 / 10)
    // Twice the size makes the view 20 high and 35.56 wide: max(35.56 / 20, 20 / 10) is 2, so the
    // height still decides.
    cam->SetOrthographicSize(10.f);
    DrawnFrames();
    EXPECT_NEAR(bg->transform()->localScale().x, 2.f, kEps);
    // The view stays 20 high, and at a ratio of 4 it is 80 wide: max(80 / 20, 20 / 10) is 4.
    engine::Screen::SetResolution(4000, 1000);  // wide: the width decides
    DrawnFrames();
    EXPECT_NEAR(bg->transform()->localScale().x, 80.f / 20.f, kEps);
    EXPECT_EQ(scaler->m_nLastScreenWith, 4000);
    EXPECT_FLOAT_EQ(scaler->m_fCameraOrthographicSize, 10.f);
}

TEST_F(MotionEffectsTest, RotateObjectTurnsAtItsSpeedInDegreesPerSecond) {
    GameObject* go = GameObject::Create("spin");
    auto* r = go->AddComponent<RotateObject>();
    // The turn rate is the rotation times m_Speed: 30 degrees by 2 gives 60 a second. A full
    // second, half of it caught up, makes 60 degrees.
    r->SetRotation({0.f, 0.f, 30.f});
    r->m_Speed = 2.f;
    World::RunFrames(30);  // nothing drawn: only the picture shows the turn
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 0.f, 1e-4f);
    DrawnFrames(30);  // the first picture catches up the half second before it
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 60.f, 0.05f);
    go->SetActive(false);
    World::RunFrames(30);
    go->SetActive(true);
    // The half second spent inactive is not caught up, unlike the undrawn one earlier: 15 frames
    // add 15 degrees, from 60 to 75.
    DrawnFrames(15);  // it turns only while active
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 75.f, 0.05f);
}

TEST_F(MotionEffectsTest, DragRotatesTheTargetAgainstTheDrag) {
    GameObject* go = GameObject::CreateUI("pad");
    auto* drag = go->AddComponent<DragRotateObject>();
    drag->RotateBy(10.f);  // no target: nothing to turn, nothing breaks
    GameObject* model = GameObject::Create("model");
    drag->SetTarget(model->transform());
    drag->m_speed = 2.f;
    engine::PointerEventData e;
    e.delta = {10.f, 0.f};
    drag->OnDrag(e);
    // A drag of 10 at speed 2 turns the model by -20 degrees about y, which reads back as 340.
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 340.f, 0.01f);
}

TEST_F(MotionEffectsTest, MoveAroundLoopsThroughItsPointsAtConstantSpeed) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    a->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    b->transform()->SetLocalPosition({3.f, 0.f, 0.f});
    c->transform()->SetLocalPosition({3.f, 1.f, 0.f});
    GameObject* mover = GameObject::Create("mover");
    auto* m = mover->AddComponent<UIMoveAround>();
    // The legs are 3 and 1 units long, so constant speed gives the first leg 3 of the 4 seconds.
    // Equal time for each leg would put the mover elsewhere at the 2 s check.
    m->points = {a->transform(), b->transform(), c->transform()};
    m->duration = 4.f;  // 4 units of path: one unit a second
    World::RunFrame();
    EXPECT_EQ(m->pathPoints().size(), 3u);
    World::RunFrames(Frames(2.f));
    EXPECT_NEAR(mover->transform()->localPosition().x, 2.f, 0.05f);
    // At 3.5 s the mover is half a unit up the second leg. The 0.05 tolerance is three frames of
    // travel at one unit a second, which covers the frame that started the motion.
    World::RunFrames(Frames(1.5f));
    EXPECT_NEAR(mover->transform()->localPosition().y, 0.5f, 0.05f);
    World::RunFrames(Frames(1.f));  // past the end: round again from the first point
    EXPECT_NEAR(mover->transform()->localPosition().x, 0.5f, 0.05f);
}

TEST_F(MotionEffectsTest, MoveEffectDipsToTheEndThenGoesAndCallsBack) {
    GameObject* from = GameObject::Create("from");
    GameObject* to = GameObject::Create("to");
    from->transform()->SetPosition({0.f, 0.f, 0.f});
    to->transform()->SetPosition({4.f, 0.f, 0.f});
    GameObject* host = GameObject::Create("host");
    auto* m = host->AddComponent<UIMoveEffect>();
    m->startRect = from->transform();
    m->endRect = to->transform();
    // The prefab builds a bare object, because only its position and lifetime matter here.
    m->effect = engine::Prefab{"spark", [] { return GameObject::Create("spark"); }};
    World::RunFrame();
    int done = 0;
    // Held as a Ref because the effect destroys itself on arrival, and the last checks need to see
    // that it is gone.
    engine::Ref<GameObject> fx = m->Move([&] { ++done; });
    ASSERT_TRUE(fx);
    World::RunFrames(Frames(0.25f));
    // At 0.25 s the effect is midway between x = 0 and x = 4, and half a unit below the straight
    // line. By 0.55 s it has arrived, and the counter shows that the callback ran exactly once.
    EXPECT_NEAR(fx->transform()->position().x, 2.f, 0.1f);
    EXPECT_NEAR(fx->transform()->position().y, -0.5f, 0.05f);  // the bottom of the dip
    World::RunFrames(Frames(0.3f));
    EXPECT_FALSE(fx);
    EXPECT_EQ(done, 1);
}

}  // namespace
