#include "GameApp.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>

#include "engine/app/Display.h"
#include "engine/app/FramePacer.h"
#include "support/TempDir.h"

namespace {
// A run of the game in this process, started and left for the test to look at.
struct StartedRun {
    ct::test::TempDir data;
    std::FILE* events = std::tmpfile();
    std::unique_ptr<ct::GameApp> app;

    explicit StartedRun(bool headless) {
        ct::RunOptions options;
        options.headless = headless;
        options.seed = 1;
        options.dataDir = data.path().string();
        app = std::make_unique<ct::GameApp>(options, events);
    }
    ~StartedRun() {
        app.reset();
        std::fclose(events);
    }
};
}  // namespace

// A window shows the game in real time however its frames are driven (a script or a bot as
// much as the window loop); a headless run steps as fast as it can.
TEST(GameAppTest, WindowedRunsArePacedAndHeadlessRunsAreNot) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // a window in memory, whatever display there is
    {
        StartedRun headless(true);
        ASSERT_EQ(headless.app->Start(), 0);
        EXPECT_FALSE(engine::FramePacer::installed());
    }
    {
        StartedRun windowed(false);
        ASSERT_EQ(windowed.app->Start(), 0);
        ASSERT_EQ(engine::Display::mode(), engine::Display::Mode::Windowed);
        EXPECT_TRUE(engine::FramePacer::installed());
    }
    EXPECT_FALSE(engine::FramePacer::installed()) << "the run's end takes its pacing away";
}
