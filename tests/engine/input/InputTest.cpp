/*
 * Feeds touches, keys and SDL events into the input layer and checks what Input reports frame by
 * frame. Scripted or SDL events are handed over first, and World::RunFrame then makes them
 * visible, so each expectation follows a frame. Touch phases are shown one per frame even when
 * several events were queued together. The mouse button and mouse position mirror the first touch.
 */
#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptInput.h"
#include "engine/input/SdlInput.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

class InputTest : public ct::test::UiTest {};

struct PhaseCase {
    const char* name;
    // The scripts capture the test's local points by reference, so a case must not outlive the
    // test body that built it.
    std::function<void()> script;
    std::vector<std::optional<TouchPhase>> frames;  // nullopt: no touch that frame
};

// Each case queues its whole script before the first frame, then steps one frame per expected
// entry. That shows the queue is spread out: a press and release queued together still give Began,
// then Ended, then nothing.
TEST_F(InputTest, ScriptFeedShowsEveryPhaseInItsOwnFrame) {
    const Vector2 a(100, 200), b(300, 200);
    const std::vector<PhaseCase> cases = {
        {"tap", [&] { ScriptInput::Tap(a); }, {TouchPhase::Began, TouchPhase::Ended, std::nullopt}},
        {"hold", [&] { ScriptInput::Press(a); },
         {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Stationary}},
        {"press then release queued together", [&] { ScriptInput::Press(a); ScriptInput::Release(b); },
         {TouchPhase::Began, TouchPhase::Ended, std::nullopt}},
        {"drag", [&] { ScriptInput::Drag(a, b, 2); },
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended, std::nullopt}},
        {"press, move and release in one queue", [&] { ScriptInput::Press(a); ScriptInput::Move(b); ScriptInput::Release(b); },
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, std::nullopt}},
        {"cancel", [&] { ScriptInput::Press(a); ScriptInput::Cancel(); },
         {TouchPhase::Began, TouchPhase::Canceled, std::nullopt}},
        {"release without press", [&] { ScriptInput::Release(a); }, {std::nullopt, std::nullopt}},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed between cases: "hold" finishes with the finger still down, which would leak into
        // the next case.
        Input::Reset();
        c.script();
        for (size_t f = 0; f < c.frames.size(); ++f) {
            World::RunFrame();
            SCOPED_TRACE(f);
            if (!c.frames[f]) {
                EXPECT_EQ(Input::touchCount(), 0);
                continue;
            }
            // Stops the test here if there is no touch, since the lines below read touch 0.
            ASSERT_EQ(Input::touchCount(), 1);
            EXPECT_EQ(Input::GetTouch(0).phase, *c.frames[f]);
            bool began = *c.frames[f] == TouchPhase::Began;
            EXPECT_EQ(Input::GetMouseButtonDown(0), began);
            // On its last frame the touch is still listed, as Ended or Canceled, but the button
            // already reads as up.
            EXPECT_EQ(Input::GetMouseButton(0), !(*c.frames[f] == TouchPhase::Ended || *c.frames[f] == TouchPhase::Canceled));
        }
    }
}

TEST_F(InputTest, DragReportsPositionsAndDeltas) {
    // Two steps give four frames: Began at the start, Moved to (50, 25), Moved to (100, 50), then
    // Ended at that same point.
    ScriptInput::Drag({0, 0}, {100, 50}, 2);
    World::RunFrame();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, 0));
    World::RunFrame();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 25));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(50, 25));
    World::RunFrame();
    World::RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 50));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));
    Screen::SetResolution(2560, 1440);
    // The pointer stays at (100, 50) in screen pixels; at 2560x1440, twice 1280x720, its reference
    // position is half of that.
    EXPECT_EQ(Input::pointerReference(), Vector2(50, 25));
}

TEST_F(InputTest, KeyGoesDownForOneFrameByAnyCase) {
    ScriptInput::Key("Space");
    ScriptInput::Key("w");
    // Unlike touch events, both queued keys go down in this one frame. The next frame reports them
    // as up, and the one after that as neither.
    World::RunFrame();
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKey("SPACE"));
    EXPECT_TRUE(Input::GetKeyDown("W"));
    World::RunFrame();
    EXPECT_FALSE(Input::GetKey("Space"));
    EXPECT_TRUE(Input::GetKeyUp("Space"));
    EXPECT_FALSE(Input::GetKeyDown("Space"));
    World::RunFrame();
    EXPECT_FALSE(Input::GetKeyUp("Space"));
    EXPECT_FALSE(Input::anyKeyDown());
}

TEST_F(InputTest, WindowPointsMapToScreenPixelsFromTheLowerLeft) {
    struct Case {
        Vector2 screen, window, point, expected;
    };
    const Case cases[] = {
        {{1280, 720}, {1280, 720}, {0, 0}, {0, 720}},
        {{1280, 720}, {1280, 720}, {1280, 720}, {1280, 0}},
        {{1280, 720}, {640, 360}, {320, 90}, {640, 540}},     // a half-size window
        {{2560, 1440}, {1280, 720}, {100, 100}, {200, 1240}},  // high-density drawable
    };
    for (const Case& c : cases) {
        Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        // The y axis is flipped and both axes are scaled by screen over window. For the half-size
        // window, y is (360 - 90) * 2 = 540; for the high-density one, (720 - 100) * 2 = 1240.
        EXPECT_EQ(Input::WindowToScreen(c.point, c.window), c.expected);
    }
}

TEST_F(InputTest, SdlMouseIsTheFirstFingerAndKeysUseSdlNames) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 640;
    // SDL counts y from the top, so 180 in a window 720 high is expected as 720 - 180 = 540.
    e.button.y = 180;
    ASSERT_TRUE(SdlInput::Handle(e, 1280, 720));
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    ASSERT_TRUE(SdlInput::Handle(k, 1280, 720));
    World::RunFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(640, 540));
    EXPECT_TRUE(Input::GetKeyDown("Escape"));

    // The button is still held here. Losing focus must end the touch as Canceled rather than
    // Ended, so that it does not read as a normal release.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SdlInput::Handle(focus, 1280, 720);
    World::RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

}  // namespace
