/*
 * Checks that tweens on widgets and world renderers reach their end values, and that a tween ends
 * with its widget or never starts without one. The tests start tweens and then step World by hand,
 * with World reset before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"

namespace engine {
namespace {

class WidgetTweensTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

TEST_F(WidgetTweensTest, FadesColoursAndFillsReachTheirEnds) {
    GameObject* go = GameObject::CreateUI("w");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* image = go->AddComponent<Image>();
    GameObject* world = GameObject::Create("s");
    auto* sprite = world->AddComponent<SpriteRenderer>();
    auto* mesh = world->AddComponent<TextMesh>();
    image->SetFillAmount(0.f);
    WidgetTweens::DOFade(group, 0.25f, 0.5f);
    WidgetTweens::DOColor(image, Color(0.f, 1.f, 0.f, 0.5f), 0.5f);
    WidgetTweens::DOFillAmount(image, 0.75f, 0.5f);
    WidgetTweens::DOFade(sprite, 0.f, 0.5f);
    WidgetTweens::DOFade(mesh, 0.5f, 0.5f);
    // Part way through the half second the alpha must lie strictly between its end value and 1.
    // The 20 frames that follow run past the end, where the values must rest on their targets and
    // not overshoot.
    World::RunFrames(15);
    EXPECT_GT(group->alpha(), 0.25f);
    EXPECT_LT(group->alpha(), 1.f);
    World::RunFrames(20);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_EQ(image->color(), Color(0.f, 1.f, 0.f, 0.5f));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.f);
    EXPECT_FLOAT_EQ(mesh->alpha(), 0.5f);
}

TEST_F(WidgetTweensTest, AWidgetsDeathEndsItsTweenAndNoWidgetGivesNone) {
    GameObject* go = GameObject::CreateUI("w");
    auto* text = go->AddComponent<Text>();
    TweenHandle t = WidgetTweens::DOFade(text, 0.f, 1.f);
    // One frame runs the tween on a living widget first, so the check below is about a tween that
    // was already under way.
    World::RunFrame();
    Object::Destroy(go);
    World::RunFrames(2);
    EXPECT_FALSE(t.IsActive());
    // The cast picks the Graphic overload; DOFade also takes a group, a sprite or a mesh, so a
    // bare nullptr would be ambiguous.
    EXPECT_FALSE(WidgetTweens::DOFade(static_cast<Graphic*>(nullptr), 0.f, 1.f).IsActive());
    EXPECT_FALSE(WidgetTweens::DOFillAmount(nullptr, 0.f, 1.f).IsActive());
}

}  // namespace
}  // namespace engine
