/*
 * Checks how world and local values follow from each other as transforms are nested, moved to new
 * parents and reordered, and how a UI rectangle's corners follow from its pivot, position and
 * size. Object trees are built through GameObject::Create, with the parent passed in, then read
 * back through their transforms. Expected values are small enough to work out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ct::test::EngineFixture {};

}  // namespace

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    auto* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({1, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale(Vector3(2.f));
    auto* child = GameObject::Create("child", parent)->transform();
    child->SetLocalPosition({0, 0, 1});
    // +z turned 90 degrees about y points to +x, then scaled by 2.
    ExpectNear(child->position(), {3, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    // Setting a world position must be turned back into the parent's space: the parent's own
    // position becomes local zero.
    child->SetPosition({1, 0, 0});
    ExpectNear(child->localPosition(), {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsOrDropsTheWorldTransform) {
    auto* a = GameObject::Create("a")->transform();
    a->SetLocalPosition({5, 0, 0});
    auto* b = GameObject::Create("b")->transform();
    b->SetLocalPosition({1, 2, 3});
    // Keeping the world place means rewriting the local one: x becomes 1 - 5 = -4.
    b->SetParent(a, true);
    ExpectNear(b->position(), {1, 2, 3});
    ExpectNear(b->localPosition(), {-4, 2, 3});
    auto* c = GameObject::Create("c")->transform();
    c->SetLocalPosition({1, 2, 3});
    // With false the local values stay, so the parent's offset is added: x becomes 5 + 1 = 6.
    c->SetParent(a, false);
    ExpectNear(c->position(), {6, 2, 3});
    // Without a second argument the world position is kept; otherwise x would fall back to 1.
    c->SetParent(nullptr);
    ExpectNear(c->position(), {6, 2, 3});
}

TEST_F(TransformTest, ChildrenKeepOrderAndFindWalksPaths) {
    auto* root = GameObject::Create("root")->transform();
    auto* model = GameObject::Create("Model", root)->transform();
    GameObject::Create("Bars", root);
    GameObject::Create("BulletPos", model);
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->GetChild(1)->Name(), "Bars");
    ASSERT_NE(root->Find("Model/BulletPos"), nullptr);
    EXPECT_EQ(root->Find("Model/Nope"), nullptr);
    model->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(1), model);
    EXPECT_EQ(model->GetSiblingIndex(), 1);
    // A cycle is refused.
    root->SetParent(model);
    EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(TransformTest, EulerRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 135, 0}, {0, 0, 315}, {10, 20, 30}, {350, 45, 5}};
    for (const Vector3& e : cases) {
        Vector3 back = Mathf::ToEuler(Mathf::Euler(e));
        Quaternion q1 = Mathf::Euler(e), q2 = Mathf::Euler(back);
        // Different angles can describe one rotation, so rotations are compared instead. q and -q
        // also turn alike, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(TransformTest, RectOffsetsMoveCornersOnly) {
    auto* rt = GameObject::CreateUI("ui")->rectTransform();
    ASSERT_NE(rt, nullptr);
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {10, 20};
    rt->sizeDelta = {100, 50};
    // The lower left corner is position minus pivot times size: 10 - 50 = -40 and 20 - 25 = -5.
    EXPECT_EQ(rt->offsetMin(), Vector2(-40, -5));
    EXPECT_EQ(rt->offsetMax(), Vector2(60, 45));
    rt->SetOffsetMin({-50, -5});
    EXPECT_EQ(rt->offsetMax(), Vector2(60, 45));
    EXPECT_EQ(rt->sizeDelta, Vector2(110, 50));
}
