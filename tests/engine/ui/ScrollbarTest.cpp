#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/ScriptInput.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

// A 400 x 40 track at (100, 100) with a handle a quarter of its length: the handle's centre
// travels from x 150 to x 450.
class ScrollbarTest : public ct::test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas();
        GameObject* track = Box("Volume", canvas, {100, 100, 400, 40});
        bar = track->AddComponent<Scrollbar>();
        GameObject* handle = GameObject::CreateUI("Handle", track->transform());
        handle->rectTransform()->sizeDelta = Vector2(0.f);
        handle->AddComponent<Image>();
        bar->SetHandleRect(handle->rectTransform());
        bar->SetSize(0.25f);
        bar->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    Scrollbar* bar = nullptr;
    std::vector<float> values;
};

TEST_F(ScrollbarTest, PressingTheTrackMovesTheHandleThere) {
    ScriptInput::Tap({300, 120});
    World::RunFrames(2);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    Rect h = bar->handleRect()->WorldRect();
    EXPECT_NEAR(h.center().x, 300.f, 1e-3f);
    EXPECT_NEAR(h.width, 100.f, 1e-3f);
    ScriptInput::Tap({110, 120});  // before the first handle position: clamps to 0
    World::RunFrames(2);
    EXPECT_EQ(bar->value(), 0.f);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0.f}));
}

TEST_F(ScrollbarTest, DraggingTheHandleKeepsTheGrip) {
    bar->SetValue(0.f);  // handle over 100..200
    values.clear();
    ScriptInput::Drag({120, 120}, {270, 120}, 5);  // 150 px of the 300 px travel
    World::RunFrames(7);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3f);
    EXPECT_FALSE(values.empty());
    bar->SetNumberOfSteps(3);
    bar->SetValue(0.6f);
    EXPECT_EQ(bar->value(), 0.5f);  // snapped to 0, 0.5, 1
    bar->SetValueWithoutNotify(1.f);
    EXPECT_NEAR(values.back(), 0.5f, 1e-3f);
}

}  // namespace
