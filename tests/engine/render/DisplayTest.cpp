/*
 * Runs the display in headless and windowed mode and checks what each leaves behind: an empty draw
 * list with a working screenshot in the first, a resized screen and layout in the second. Each
 * test calls Display::Init itself and then advances frames through World, reading results back
 * from the static state of Display and Screen. Because that state is shared by the whole process,
 * the fixture shuts the display down after each test.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/Display.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

class DisplayTest : public ct::test::UiTest {
protected:
    void TearDown() override {
        // The display closes before the base fixture tears down what it set up earlier.
        Display::Shutdown();
        UiTest::TearDown();
    }
};

TEST_F(DisplayTest, HeadlessDrawsNothingButStillTakesScreenshots) {
    Display::Options o;
    o.width = 640;
    o.height = 360;
    ASSERT_TRUE(Display::Init(o));
    EXPECT_EQ(Display::mode(), Display::Mode::Headless);
    EXPECT_EQ(Screen::width(), 640);
    Box("Panel", MakeCanvas(), {0, 0, 100, 100});
    World::RunFrame();
    EXPECT_TRUE(Display::lastDrawList().commands().empty());
    auto path = Application::dataPath() / "headless-shot.png";
    // A picture left by an earlier run would pass the size check even if nothing were written now.
    std::filesystem::remove(path);
    EXPECT_TRUE(Display::Screenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    EXPECT_FALSE(Display::Screenshot("/nonexistent-dir/shot.png"));
}

TEST_F(DisplayTest, ResizingTheWindowKeepsTheLayout) {
    // The in-memory video driver: the same window code without a display server.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Display::Options o;
    o.mode = Display::Mode::Windowed;
    ASSERT_TRUE(Display::Init(o));
    // Init can succeed and still leave another mode active, in which case there is no window to
    // resize.
    if (Display::mode() != Display::Mode::Windowed) GTEST_SKIP() << "no video driver here";
    GameObject* canvas = MakeCanvas();
    GameObject* full = GameObject::CreateUI("Full", canvas->transform());
    full->rectTransform()->StretchFull();
    full->AddComponent<Image>();
    SDL_Window* w = SDL_GetWindowFromID(1);
    // SDL numbers windows from a running counter, so one opened earlier in the process moves this
    // one past id 1.
    for (Uint32 id = 1; !w && id < 16; ++id) w = SDL_GetWindowFromID(id);
    ASSERT_NE(w, nullptr);
    SDL_SetWindowSize(w, 960, 540);
    World::RunFrames(2);
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_EQ(Screen::height(), 540);
    Rect r = full->rectTransform()->WorldRect();
    EXPECT_NEAR(r.width, 960.f, 1e-3f);
    EXPECT_NEAR(r.height, 540.f, 1e-3f);
    EXPECT_FALSE(Display::lastDrawList().commands().empty());
}

}  // namespace
