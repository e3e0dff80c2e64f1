/*
 * Checks that the screen registry answers correctly even after it has answered the same question
 * before: when a screen is destroyed, when the registry goes, and when another takes its place.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"
#include "ui/UIBase.h"
#include "ui/UIInterface.h"

namespace {

// Two empty types are enough, since screens are looked up by type alone.
class ScreenA : public UIBase {};
class ScreenB : public UIBase {};

using UIInterfaceTest = ct::test::EngineFixture;

}  // namespace

// Watchers ask the registry every frame and it keeps its answers: they must still follow the
// screens leaving and the registry of a new scene.
TEST_F(UIInterfaceTest, KeptAnswersFollowScreensLeavingAndNewRegistries) {
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    ScreenA* first = engine::GameObject::Create("First", root->transform())->AddComponent<ScreenA>();
    ScreenA* second = engine::GameObject::Create("Second", root->transform())->AddComponent<ScreenA>();
    root->AddComponent<UIInterface>();
    EXPECT_EQ(UIInterface::Get<ScreenA>(), first);
    // Asked twice so that the second answer can come from what was kept.
    EXPECT_EQ(UIInterface::Get<ScreenA>(), first);
    EXPECT_EQ(UIInterface::Get<ScreenB>(), nullptr);
    engine::Object::Destroy(first->gameObject());
    EXPECT_EQ(UIInterface::Get<ScreenA>(), second);
    // Takes the second screen and the registry with it.
    engine::Object::Destroy(root);
    EXPECT_EQ(UIInterface::Get<ScreenA>(), nullptr);

    engine::GameObject* next = engine::GameObject::Create("NextCanvas");
    ScreenB* b = next->AddComponent<ScreenB>();
    ScreenA* a = next->AddComponent<ScreenA>();
    next->AddComponent<UIInterface>();
    // The earlier registry answered null for this type, and that must not carry over.
    EXPECT_EQ(UIInterface::Get<ScreenB>(), b);
    EXPECT_EQ(UIInterface::Get<ScreenA>(), a);
}
