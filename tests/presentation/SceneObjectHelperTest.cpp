/*
 * Exercises the static helpers in SceneObjectHelper: delayed calls, clearing children, small
 * transform edits, creating objects from templates and reading collider corners. The inputs are
 * unequal on purpose, such as a different number for each axis or a scaled and turned parent, so a
 * helper that touches the wrong component gives a visibly wrong answer. Delayed work and deferred
 * destruction move forward only when World runs frames, so such tests alternate between calling a
 * helper, running frames and checking.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"
#include "presentation/SceneObjectHelper.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;

namespace {

// The largest distance between two vectors that still counts as equal.
constexpr float kEps = 1e-4f;

void ExpectNear(const Vector3& a, const Vector3& b) { EXPECT_LT(glm::length(a - b), kEps) << a.x << "," << a.y << "," << a.z; }

// Adds nothing to the engine fixture but gives the suites below a common base.
class SceneObjectHelperTest : public ct::test::EngineFixture {};

// --- delayed calls ----------------------------------------------------------------------------------

class DelayCallNow : public SceneObjectHelperTest, public ::testing::WithParamInterface<float> {};

// Without a positive delay the callback runs inside the call itself, and the returned handle is
// inactive. The extra second of frames shows that it was not scheduled as well.
TEST_P(DelayCallNow, CallsBeforeReturningAndReturnsNoTween) {
    GameObject* go = GameObject::Create("go");
    int calls = 0;
    engine::TweenHandle t = SceneObjectHelper::DelayCall(go, GetParam(), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t.IsActive());
    World::RunFrames(60);
    EXPECT_EQ(calls, 1);
}

// NaN belongs here because it is not greater than zero, although it is not below or equal to it
// either.
INSTANTIATE_TEST_SUITE_P(NotAboveZero, DelayCallNow,
                         ::testing::Values(0.f, -1.f, std::numeric_limits<float>::quiet_NaN()));

TEST_F(SceneObjectHelperTest, DelayCallFiresAfterHalfASecondOfFrames) {
    GameObject* go = GameObject::Create("go");
    int calls = 0;
    engine::TweenHandle t = SceneObjectHelper::DelayCall(go, 0.5f, [&] { ++calls; });
    EXPECT_TRUE(t.IsActive());
    // 0.5 s is 30 frames. Stopping at 29 and then adding one pins the exact frame on which the
    // call fires.
    World::RunFrames(29);
    EXPECT_EQ(calls, 0);
    World::RunFrames(1);
    EXPECT_EQ(calls, 1);
    World::RunFrames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneObjectHelperTest, KillTweensDropsPendingCallsAndTweensOfTheObject) {
    GameObject* go = GameObject::Create("go");
    GameObject* other = GameObject::Create("other");
    int calls = 0;
    SceneObjectHelper::DelayCall(go, 0.5f, [&] { ++calls; });
    engine::TweenHandle move = engine::Tween::DOMove(go->transform(), {1, 0, 0}, 1.f);
    // Adds 10 where the other call adds 1, so the final sum tells which of them ran: 10 means only
    // the call belonging to the other object.
    engine::TweenHandle kept = SceneObjectHelper::DelayCall(other, 0.5f, [&] { calls += 10; });
    // Must drop both the delayed call made on the object and the movement made on its transform.
    SceneObjectHelper::KillTweens(go);
    EXPECT_FALSE(move.IsActive());
    World::RunFrames(60);
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(kept.IsActive());
}

// The delay belongs to the object and ends with it, so a callback cannot run for something already
// destroyed. 30 frames are well past the 12 it would have needed.
TEST_F(SceneObjectHelperTest, DelayCallOfADestroyedObjectNeverFires) {
    GameObject* go = GameObject::Create("go");
    bool fired = false;
    SceneObjectHelper::DelayCall(go, 0.2f, [&] { fired = true; });
    engine::Object::Destroy(go);
    World::RunFrames(30);
    EXPECT_FALSE(fired);
}

TEST_F(SceneObjectHelperTest, DelayCallStandsStillWhileTheGameIsPaused) {
    GameObject* go = GameObject::Create("go");
    bool fired = false;
    SceneObjectHelper::DelayCall(go, 0.5f, [&] { fired = true; });
    World::RunFrames(10);
    engine::Time::SetTimeScale(0.f);
    // Five seconds of frames at time scale zero must add nothing to the 10 frames already waited.
    World::RunFrames(300);
    EXPECT_FALSE(fired);
    engine::Time::SetTimeScale(1.f);
    // 10 + 19 = 29 frames of game time is one too few, and the next frame completes the 30.
    World::RunFrames(19);
    EXPECT_FALSE(fired);
    World::RunFrames(1);
    EXPECT_TRUE(fired);
}

// --- children -----------------------------------------------------------------------------------------

std::vector<std::string> ChildNames(Transform* t) {
    // Copies the names in sibling order, so a comparison covers which children remain and also
    // their order.
    std::vector<std::string> out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->Name());
    return out;
}

// One row for the child tests. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct ChildCase {
    const char* name;
    int children;
    bool removeAll;
    std::vector<std::string> left;
};

class ChildTest : public SceneObjectHelperTest, public ::testing::WithParamInterface<ChildCase> {};

// ClearChild keeps the first child and RemoveObjChild keeps none. The row with no children makes
// sure that keeping the first does not require one to exist.
TEST_P(ChildTest, LeavesTheExpectedChildren) {
    const ChildCase& c = GetParam();
    GameObject* parent = GameObject::Create("parent");
    for (int i = 0; i < c.children; ++i) GameObject::Create("c" + std::to_string(i), parent->transform());
    if (c.removeAll) SceneObjectHelper::RemoveObjChild(parent->transform());
    else SceneObjectHelper::ClearChild(parent->transform());
    // Destroyed children leave the parent during the frame, so they are counted only after one has
    // run.
    World::RunFrame();
    EXPECT_EQ(ChildNames(parent->transform()), c.left);
    EXPECT_TRUE(parent->IsAlive());
}

INSTANTIATE_TEST_SUITE_P(Children, ChildTest,
                         ::testing::Values(ChildCase{"ClearThreeKeepsTheFirst", 3, false, {"c0"}},
                                           ChildCase{"ClearOneKeepsIt", 1, false, {"c0"}},
                                           ChildCase{"ClearNone", 0, false, {}},
                                           ChildCase{"RemoveAll", 3, true, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneObjectHelperTest, ClearChildDestroysFromTheLastDown) {
    struct Recorder : engine::Behaviour {
        std::vector<std::string>* out = nullptr;
        // Called while the object can still be asked for its name.
        void OnDestroy() override { out->push_back(gameObject()->Name()); }
    };
    static std::vector<std::string> order;  // outlives the test: the fixture's reset destroys c0 later
    // The list is static and keeps its content if the test is repeated in the same process.
    order.clear();
    GameObject* parent = GameObject::Create("parent");
    for (int i = 0; i < 4; ++i)
        GameObject::Create("c" + std::to_string(i), parent->transform())->AddComponent<Recorder>()->out = &order;
    SceneObjectHelper::ClearChild(parent->transform());
    // Read without running a frame, so OnDestroy must be called from within ClearChild. The child
    // that is kept, c0, does not appear.
    EXPECT_EQ(order, (std::vector<std::string>{"c3", "c2", "c1"}));
    // Children already going this frame do not count: clearing again keeps c0.
    SceneObjectHelper::ClearChild(parent->transform());
    // A fourth entry would mean that c0 was destroyed or that a child already going was destroyed
    // twice.
    EXPECT_EQ(order.size(), 3u);
}

// --- transforms --------------------------------------------------------------------------------------

struct ScaleXCase {
    float in;
    float out;
};

class SetScaleXTest : public SceneObjectHelperTest, public ::testing::WithParamInterface<ScaleXCase> {};

// Values outside 0 to 1000 are brought to the nearer limit, and NaN becomes 0 so that it cannot
// spread through the transform. The scales 2 and 3 on y and z must survive.
TEST_P(SetScaleXTest, ClampsToZeroToAThousandAndKeepsYz) {
    GameObject* go = GameObject::Create("go");
    go->transform()->SetLocalScale({1, 2, 3});
    SceneObjectHelper::SetScaleX(go->transform(), GetParam().in);
    EXPECT_EQ(go->transform()->localScale(), Vector3(GetParam().out, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(Values, SetScaleXTest,
                         ::testing::Values(ScaleXCase{-2.f, 0.f}, ScaleXCase{5000.f, 1000.f}, ScaleXCase{0.25f, 0.25f},
                                           ScaleXCase{1000.f, 1000.f},
                                           ScaleXCase{std::numeric_limits<float>::quiet_NaN(), 0.f}));

// The edits build on one another, so each check covers both the value just set and those left by
// earlier steps. Moving a step changes the expected values after it.
TEST_F(SceneObjectHelperTest, TransformEditsChangeOnlyWhatTheySay) {
    Transform* t = GameObject::Create("go")->transform();
    t->SetLocalEulerAngles({10, 20, 30});
    SceneObjectHelper::SetAngleY(t, 50);
    ExpectNear(t->localEulerAngles(), {10, 50, 30});
    SceneObjectHelper::SetAngleX(t, 5);
    ExpectNear(t->localEulerAngles(), {5, 50, 30});
    SceneObjectHelper::SetAngleZ(t, 0);
    ExpectNear(t->localEulerAngles(), {5, 50, 0});
    // Unlike SetAngleX above, this clears the other two angles: (5, 50, 0) becomes (45, 0, 0).
    SceneObjectHelper::SetAngleOnlyX(t, 45);
    ExpectNear(t->localEulerAngles(), {45, 0, 0});

    t->SetLocalScale({1, 1, 7});
    SceneObjectHelper::SetScaleXY(t, 2);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 7));
    SceneObjectHelper::LeftDir(t);
    EXPECT_EQ(t->localScale(), Vector3(-2, 2, 7));
    // A second call must leave x at -2. The helper sets the direction and does not flip it, so
    // callers may repeat it without keeping track of the current side.
    SceneObjectHelper::LeftDir(t);
    EXPECT_EQ(t->localScale().x, -2.f);
    SceneObjectHelper::RightDir(t);
    EXPECT_EQ(t->localScale().x, 2.f);
    SceneObjectHelper::SetScale(t, 3);
    EXPECT_EQ(t->localScale(), Vector3(3));

    t->SetLocalPosition({1, 2, 3});
    SceneObjectHelper::SetLocalPositionX(t, 9);
    SceneObjectHelper::SetLocalPositionY(t, 8);
    EXPECT_EQ(t->localPosition(), Vector3(9, 8, 3));
}

// Both helpers return without touching anything and write one line each, which makes the two lines
// counted here.
TEST_F(SceneObjectHelperTest, NullTransformIsRefusedWithALogLine) {
    engine::LogCapture log;
    SceneObjectHelper::SetScaleX(nullptr, 1.f);
    SceneObjectHelper::ClearChild(nullptr);
    EXPECT_EQ(log.Count("no live transform"), 2u);
}

// --- creating from templates ----------------------------------------------------------------------------

// Records where its object stood when it woke.
struct WakeProbe : engine::Behaviour {
    Transform* parentAtAwake = nullptr;
    Vector3 positionAtAwake{0.f};
    // Stores parent and position at wake time, so the tests can tell an object placed before it
    // wakes from one moved afterwards.
    void Awake() override {
        parentAtAwake = transform()->parent();
        positionAtAwake = transform()->position();
    }
};

// A template with position, scale and rotation all away from their defaults, so a test can see
// which of them a Create call replaces and which it keeps.
engine::Prefab Piece() {
    return {"Piece", [] {
                GameObject* go = GameObject::Create("Piece");
                go->transform()->SetLocalPosition({1, 2, 3});
                go->transform()->SetLocalScale(Vector3(3.f));
                go->transform()->SetLocalEulerAngles({0, 0, 30});
                go->AddComponent<WakeProbe>();
                return go;
            }};
}

class CreateTest : public SceneObjectHelperTest {
protected:
    // The parent is moved, scaled by 2 and turned by 90 degrees. Local and world values under it
    // then differ, and mixing them up shows in the results.
    void SetUp() override {
        SceneObjectHelperTest::SetUp();
        parent = GameObject::Create("parent")->transform();
        parent->SetPosition({10, 0, 0});
        parent->SetLocalScale(Vector3(2.f));
        parent->SetLocalEulerAngles({0, 90, 0});
    }
    Transform* parent = nullptr;
};

TEST_F(CreateTest, UnderAParentAtLocalZeroKeepingWorldScale) {
    GameObject* go = SceneObjectHelper::Create(Piece(), parent);
    ASSERT_TRUE(go);
    EXPECT_EQ(go->transform()->parent(), parent);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0.f));
    // The world scale stays at the template's 3, so under a parent scaled by 2 the local scale has
    // to be 1.5.
    ExpectNear(go->transform()->lossyScale(), Vector3(3.f));
    ExpectNear(go->transform()->position(), {10, 0, 0});
    EXPECT_EQ(go->GetComponent<WakeProbe>()->parentAtAwake, parent) << "wakes where it will live";
}

TEST_F(CreateTest, UnderAParentAtAWorldPosition) {
    GameObject* go = SceneObjectHelper::Create(Piece(), parent, {5, 6, 7});
    EXPECT_EQ(go->transform()->parent(), parent);
    ExpectNear(go->transform()->position(), {5, 6, 7});
    ExpectNear(go->transform()->lossyScale(), Vector3(3.f));
    // The position must be final before Awake runs, since a component may read it there.
    ExpectNear(go->GetComponent<WakeProbe>()->positionAtAwake, {5, 6, 7});
}

TEST_F(CreateTest, AtTheRootAtAWorldPosition) {
    GameObject* go = SceneObjectHelper::Create(Piece(), Vector3(-1, 0, 4));
    EXPECT_EQ(go->transform()->parent(), nullptr);
    EXPECT_EQ(go->transform()->position(), Vector3(-1, 0, 4));
}

TEST_F(CreateTest, LocalPlacementClearsTheLocalRotation) {
    // The offset is in the parent's space: 0.4 along its x axis, doubled by its scale, puts the
    // object 0.8 world units away from it.
    GameObject* go = SceneObjectHelper::CreateLocal(Piece(), parent, {0.4f, 0, 0});
    EXPECT_EQ(go->transform()->localPosition(), Vector3(0.4f, 0, 0));
    // The template's 30 degrees around z are dropped, so the object takes on the parent's
    // orientation.
    ExpectNear(go->transform()->localEulerAngles(), Vector3(0.f));
    ExpectNear(go->transform()->position(), parent->TransformPoint({0.4f, 0, 0}));
}

// CreateUI treats the template's layout as relative to its new parent. Under a canvas scaled by
// 0.5 the local scale stays 0.9, where keeping the world scale would have made it 1.8.
TEST_F(CreateTest, InterfacePieceKeepsItsTemplateLayoutUnderAnyParent) {
    engine::Prefab popup{"Popup", [] {
                             GameObject* go = GameObject::CreateUI("Popup");
                             auto* r = go->rectTransform();
                             r->SetAnchors({0, 0}, {1, 1});
                             r->SetAnchoredPosition3D({5, 6, 7});
                             r->sizeDelta = {-40, -20};
                             r->SetLocalScale(Vector3(0.9f));
                             return go;
                         }};
    GameObject* canvas = GameObject::CreateUI("canvas");
    canvas->transform()->SetLocalScale(Vector3(0.5f));
    canvas->transform()->SetPosition({300, 200, 0});
    GameObject* go = SceneObjectHelper::CreateUI(popup, canvas->transform());
    auto* r = go->rectTransform();
    EXPECT_EQ(go->transform()->parent(), canvas->transform());
    EXPECT_EQ(r->localScale(), Vector3(0.9f));
    EXPECT_EQ(r->anchoredPosition3D(), Vector3(5, 6, 7));
    // With the pivot in the middle, the lower corner is the anchored position minus half the size
    // delta: 5 + 20 = 25 and 6 + 10 = 16. The upper corner adds it: 5 - 20 = -15 and 6 - 10 = -4.
    EXPECT_EQ(r->offsetMin(), Vector2(25, 16));
    EXPECT_EQ(r->offsetMax(), Vector2(-15, -4));
}

// A template without a builder gives null and one log line containing its name, and the parent
// must not gain a half-made child.
TEST_F(CreateTest, EmptyTemplateGivesNothingAndALogLine) {
    engine::LogCapture log;
    EXPECT_EQ(SceneObjectHelper::Create(engine::Prefab{"Missing", nullptr}, parent), nullptr);
    EXPECT_EQ(log.Count("Missing"), 1u);
    EXPECT_EQ(parent->childCount(), 0);
}

// --- collider bounds --------------------------------------------------------------------------------------

TEST_F(SceneObjectHelperTest, ColliderBoundsFollowPositionScaleAndOffset) {
    GameObject* go = GameObject::Create("go");
    go->transform()->SetPosition({10, 20, 5});
    go->transform()->SetLocalScale({2, -3, 1});  // a mirrored box keeps its size
    auto* col = go->AddComponent<engine::BoxCollider2D>();
    col->offset = {1, 1};
    col->size = {4, 2};
    // Centre (12, 17), half size (4, 3).
    EXPECT_EQ(SceneObjectHelper::TopRight(col), Vector2(16, 20));
    EXPECT_EQ(SceneObjectHelper::TopLeft(col), Vector2(8, 20));
    EXPECT_EQ(SceneObjectHelper::BottomRight(col), Vector2(16, 14));
    EXPECT_EQ(SceneObjectHelper::BottomLeft(col), Vector2(8, 14));
    // The padding pushes a corner outwards on both axes: top left (8, 20) becomes (8 - 1, 20 + 2)
    // = (7, 22). The results have z = 0, although the object stands at z = 5.
    const Vector2 pad{1, 2};
    EXPECT_EQ(SceneObjectHelper::TopLeftPoint(col, pad), Vector3(7, 22, 0));
    EXPECT_EQ(SceneObjectHelper::TopRightPoint(col, pad), Vector3(17, 22, 0));
    EXPECT_EQ(SceneObjectHelper::BottomLeftPoint(col, pad), Vector3(7, 12, 0));
    EXPECT_EQ(SceneObjectHelper::BottomRightPoint(col, pad), Vector3(17, 12, 0));
    EXPECT_EQ(SceneObjectHelper::GetLeft(col, 0.5f), 7.5f);
    EXPECT_EQ(SceneObjectHelper::GetRight(col, 0.5f), 16.5f);
    // The local box is centred on the plain offset (1, 1), while its half size (4, 3) includes the
    // scale, which gives -3 to 5 and -2 to 4.
    engine::Bounds2D local = SceneObjectHelper::GetLocalAABB(col);
    EXPECT_EQ(local.min, Vector2(-3, -2));
    EXPECT_EQ(local.max, Vector2(5, 4));
}

// The parent's scale affects both place and size: the centre is (100 + 2, 2) = (102, 2), and a
// collider left at its default size reaches 1 unit to each side.
TEST_F(SceneObjectHelperTest, ColliderUnderAParentUsesWorldValues) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({100, 0, 0});
    parent->transform()->SetLocalScale(Vector3(2.f));
    GameObject* go = GameObject::Create("go", parent->transform());
    go->transform()->SetLocalPosition({1, 1, 0});
    auto* col = go->AddComponent<engine::BoxCollider2D>();
    EXPECT_EQ(SceneObjectHelper::BottomLeft(col), Vector2(101, 1));
    EXPECT_EQ(SceneObjectHelper::TopRight(col), Vector2(103, 3));
}

}  // namespace
