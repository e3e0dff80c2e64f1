/*
 * Drives the debug overlay and checks the frame rate text, the double press on the hidden corner,
 * callbacks that run inside a GUI frame, and debug lines that expire as World frames pass.
 * GUIHelper and DebugHelper keep state between static calls, so the line test clears at its start
 * and the window test at its end.
 */
#include <gtest/gtest.h>

#include "debug/DebugHelper.h"
#include "debug/FPSDisplay.h"
#include "debug/GUIHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using ct::test::EngineFixture;

class DebugOverlayTest : public EngineFixture {};

TEST_F(DebugOverlayTest, FrameRateConvergesAndTimeScaleReads) {
    auto* fps = engine::GameObject::CreateUI("Fps")->AddComponent<FPSDisplay>();
    EXPECT_EQ(fps->FpsText(), "0");
    // Frames of 0.02 s settle at 1 / 0.02 = 50; the many repeats give the displayed rate time to
    // converge from 0.
    for (int i = 0; i < 200; ++i) fps->AddFrame(1.f / 50.f);
    EXPECT_EQ(fps->FpsText(), "50");
    fps->AddFrame(0.f);  // skipped
    EXPECT_EQ(fps->FpsText(), "50");
    struct Case { float scale; const char* text; } cases[] = {{1.f, "1x"}, {0.f, "0x"}, {2.f, "2.0x"}, {0.5f, "0.5x"}};
    for (auto& c : cases) EXPECT_EQ(FPSDisplay::TimeScaleText(c.scale), c.text);
}

TEST_F(DebugOverlayTest, HiddenCornerNeedsTwoPressesWithinAThirdOfASecond) {
    // The gaps between presses are 0.5, 0.2, 0.1 and 0.2 s. The press at 0.8 follows closely on
    // 0.7, but that one was already spent completing a pair.
    const double t = 1000.0;
    EXPECT_FALSE(GUIHelper::CornerPressed(t));
    EXPECT_FALSE(GUIHelper::CornerPressed(t + 0.5));  // too late: this one starts afresh
    EXPECT_TRUE(GUIHelper::CornerPressed(t + 0.7));
    EXPECT_FALSE(GUIHelper::CornerPressed(t + 0.8));  // a completed double tap starts afresh
    EXPECT_TRUE(GUIHelper::CornerPressed(t + 1.0));
}

TEST_F(DebugOverlayTest, HelpersDrawNothingOutsideADebugFrame) {
    bool ran = false;
    GUIHelper::LayoutTopLeft([&] { ran = true; });
    EXPECT_FALSE(ran);
    // Inside a frame the callback runs and the corner button stays until shown.
    bool show = false;
    // The window captures show by reference, so setting it later changes the window already
    // registered.
    GUIHelper::AddWindow([&] { GUIHelper::ToggleDebug(show, [&] { ran = true; }); });
    GUIHelper::RunFrame(1.f / 60.f);
    EXPECT_FALSE(ran);
    show = true;
    GUIHelper::RunFrame(1.f / 60.f);
    EXPECT_TRUE(ran);
    // The registered lambda refers to locals of this test, so it must be gone before they are.
    GUIHelper::ClearWindows();
}

TEST_F(DebugOverlayTest, LinesLiveForTheirDurationAndCirclesStopBelowAFullTurn) {
    DebugHelper::Clear();
    // A step of 90 degrees gives segments starting at 0, 90, 180 and 270; one starting at 360
    // would repeat the first.
    DebugHelper::DrawCircle(engine::Vector3(0.f), 1.f, engine::Color::White(), 90.f, 1.f);
    EXPECT_EQ(DebugHelper::Lines().size(), 4u);
    DebugHelper::DrawLine(engine::Vector3(0.f), engine::Vector3(1.f), engine::Color::White());
    EXPECT_EQ(DebugHelper::Lines().size(), 5u);
    engine::World::RunFrame();
    EXPECT_EQ(DebugHelper::Lines().size(), 4u);  // the one-frame line is gone
    engine::World::RunFrames(61);
    EXPECT_TRUE(DebugHelper::Lines().empty());
}
