#include "engine/app/FramePacer.h"

#include <gtest/gtest.h>

using engine::FramePacer;

// The schedule keeps a steady 60 per second: a frame that overran is made up by the next ones,
// but after a stall (a dragged window, a script waiting for its next line) it starts afresh.
TEST(FramePacer, NextFrameIsOneStepOnUnlessTheLoopStalled) {
    using Clock = FramePacer::Clock;
    const Clock::time_point due{std::chrono::seconds(100)};
    const Clock::duration step = FramePacer::kStep;
    struct Case {
        const char* name;
        Clock::duration ended;  // when the frame ended, after its due time
        Clock::time_point next;
    };
    const Case cases[] = {
        {"early", -step / 2, due + step},
        {"on time", Clock::duration::zero(), due + step},
        {"overran by two frames", 2 * step, due + step},
        {"just inside the stall limit", (FramePacer::kStallFrames + 1) * step, due + step},
        {"stalled", 10 * step, due + 10 * step},
    };
    for (const Case& c : cases) EXPECT_EQ(FramePacer::Next(due, due + c.ended), c.next) << c.name;
}
