#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "frontend/UiBuilder.h"
#include "support/EngineFixture.h"
#include "support/LayoutProbe.h"

using namespace ct::test;

namespace {

class LayoutProbeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(1280, 720);
        metrics = engine::SdlRenderer::CreateSoftware(16, 16);
        ASSERT_TRUE(metrics);
        canvas = UiBuilder::Canvas("Probe", 0);
    }
    std::vector<std::string> Faults() {
        engine::World::RunFrames(1);
        return LayoutProbe(*metrics).Check("s");
    }
    std::unique_ptr<engine::SdlRenderer> metrics;
    engine::GameObject* canvas = nullptr;
};

bool Names(const std::vector<std::string>& faults, const std::string& what) {
    for (const std::string& f : faults)
        if (f.find(what) != std::string::npos) return true;
    return false;
}

// A text written past its panel's edge, onto another text or onto a button it is not part of is
// reported; texts that sit apart, or where an opaque panel drawn between them hides the lower
// one, are not.
TEST_F(LayoutProbeTest, TextsLeavingTheirPanelOrTouchingAnotherAreFound) {
    // A wide box lets the text spill past its narrow panel without breaking its own box.
    engine::GameObject* narrow = UiBuilder::Panel("Narrow", canvas, {0.5f, 0.5f}, {-400.f, 200.f}, {80.f, 60.f}, UiBuilder::kPanel)->gameObject();
    UiBuilder::Label("Spills", narrow, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 60.f}, "A long caption", 24);
    engine::GameObject* wide = UiBuilder::Panel("Wide", canvas, {0.5f, 0.5f}, {200.f, 200.f}, {400.f, 60.f}, UiBuilder::kPanel)->gameObject();
    UiBuilder::Label("Fits", wide, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 60.f}, "A long caption", 24);

    UiBuilder::Label("Lower", canvas, {0.5f, 0.5f}, {-300.f, 0.f}, {300.f, 40.f}, "Coins", 30);
    UiBuilder::Label("Upper", canvas, {0.5f, 0.5f}, {-300.f, -20.f}, {300.f, 40.f}, "Cash", 30);
    UiBuilder::Label("Apart", canvas, {0.5f, 0.5f}, {-300.f, -120.f}, {300.f, 40.f}, "Gems", 30);

    UiBuilder::Label("Beneath", canvas, {0.5f, 0.5f}, {300.f, 0.f}, {300.f, 40.f}, "Under the popup", 30);
    engine::GameObject* popup = UiBuilder::Panel("Popup", canvas, {0.5f, 0.5f}, {300.f, -10.f}, {360.f, 120.f}, UiBuilder::kInk)->gameObject();
    UiBuilder::Label("OnTop", popup, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 40.f}, "On the popup", 30);

    // A button's own caption is part of it; another object's text over it is not.
    UiBuilder::Button("probe.go", canvas, {0.5f, 0.5f}, {0.f, -250.f}, {200.f, 60.f}, "Go", UiBuilder::kAction);
    UiBuilder::Label("Tag", canvas, {0.5f, 0.5f}, {60.f, -250.f}, {200.f, 40.f}, "New!", 24);

    const std::vector<std::string> faults = Faults();
    std::string all;
    for (const std::string& f : faults) all += "\n" + f;
    EXPECT_TRUE(Names(faults, "'A long caption' at Probe/Narrow/Spills")) << all;
    EXPECT_FALSE(Names(faults, "Wide/Fits")) << all;
    EXPECT_TRUE(Names(faults, "'Coins' at Probe/Lower")) << all;
    EXPECT_FALSE(Names(faults, "Apart")) << all;
    EXPECT_FALSE(Names(faults, "Beneath")) << all;
    EXPECT_TRUE(Names(faults, "'New!' at Probe/Tag")) << all;
    EXPECT_FALSE(Names(faults, "'Go'")) << all;
    EXPECT_EQ(faults.size(), 3u) << all;

    // A see-through popup hides nothing.
    popup->GetComponent<engine::Image>()->SetColor(UiBuilder::kInk.WithAlpha(0.5f));
    EXPECT_TRUE(Names(Faults(), "'Under the popup' at Probe/Beneath"));
}

}  // namespace
