/*
 * Steps a TimeCounter through simulated frames and checks the values and the completion it
 * reports. Make wires a new clock to the fixture's listener; whether a completion handler is
 * attached decides if the clock stops at its end or runs on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "match/TimeCounter.h"
#include "support/EngineFixture.h"

namespace {
struct Listener {
    int completed = 0;
    std::vector<float> values;
    void OnDone() { ++completed; }
    void OnValue(float v) { values.push_back(v); }
};
}  // namespace

class TimeCounterTest : public ct::test::EngineFixture {
protected:
    TimeCounter* Make(bool up, bool withCompletion) {
        auto* c = engine::GameObject::Create("Clock")->AddComponent<TimeCounter>();
        c->SetIsCountUp(up);
        c->OnUpdateCounter.Add(&listener, &Listener::OnValue);
        if (withCompletion) c->OnCounterCompleted.Add(&listener, &Listener::OnDone);
        return c;
    }
    Listener listener;
};

TEST_F(TimeCounterTest, CountsEitherWayAndCompletesOnceAtTheEnd) {
    for (bool up : {true, false}) {
        SCOPED_TRACE(up ? "up" : "down");
        // Resets in place, so the address held by the clocks' handlers stays good.
        listener = {};
        TimeCounter* c = Make(up, true);
        c->StartCounter(1.f);
        EXPECT_FLOAT_EQ(c->GetCurrentTime(), up ? 0.f : 1.f);
        // At 60 frames a second, 59 frames end just short of 1 s; the three that follow leave room
        // for float rounding.
        engine::World::RunFrames(59);
        EXPECT_TRUE(c->IsCounting());
        EXPECT_EQ(listener.completed, 0);
        engine::World::RunFrames(3);
        EXPECT_FALSE(c->IsCounting());
        EXPECT_EQ(listener.completed, 1);
        EXPECT_FLOAT_EQ(listener.values.back(), 0.f);  // stopping reports 0
        engine::World::RunFrames(60);
        EXPECT_EQ(listener.completed, 1);
    }
}

TEST_F(TimeCounterTest, WithoutCompletionItRunsOnAndPausesWithTheGame) {
    TimeCounter* c = Make(true, false);
    c->StartCounter(0.5f);
    // One second, twice the time asked for.
    engine::World::RunFrames(60);
    EXPECT_TRUE(c->IsCounting());
    EXPECT_NEAR(c->GetCurrentTime(), 1.f, 1e-3f);
    engine::Time::SetTimeScale(0.f);
    engine::World::RunFrames(30);
    EXPECT_NEAR(c->GetCurrentTime(), 1.f, 1e-3f);
    // The time scale is global, so it is put back.
    engine::Time::SetTimeScale(1.f);
}
