/*
 * Builds sequences out of tweens, intervals, callbacks and other sequences, then steps the world
 * frame by frame and compares values and callback order. The fixture's x and y are the animated
 * values, and its log collects callback names in the order they fire. Nested tweens take their
 * time from the sequence alone, so the tests drive the sequence and watch the probes. Frame counts
 * assume 60 frames to a second, which makes 150 frames the full 2.5 s timeline.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::TweenHandle;
using engine::Vector3;
using engine::World;

namespace {

class SequenceTest : public ct::test::EngineFixture {
protected:
    static void Frames(int n) { World::RunFrames(n); }

    // A linear tween of one of the two probe values, logging its callbacks under `name`.
    TweenHandle Probe(float& value, float end, float duration, const std::string& name) {
        // Getter and setter hold a reference to value and the callbacks hold the fixture, so both
        // must outlive the tween. The linear ease makes a value at any time easy to work out by
        // hand.
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { log.push_back(name + " done"); })
            .OnRewind([this, name] { log.push_back(name + " rewound"); });
    }

    // x: A 0->1 over [0, 1], C 1->3 over [1.5, 2.5]; y: B 0->1 over [0, 0.5], D 1->0 over [0.5, 1] (with a delay).
    Sequence BuildTimeline() {
        Sequence s = Tween::NewSequence();
        // Append starts at the current end, Join starts together with the last appended tween, and
        // Insert takes an absolute time. D is inserted at 0.25 and waits another 0.25, so it moves
        // y from 0.5 to 1.
        s.Append(Probe(x, 1.f, 1.f, "A"))
            .Join(Probe(y, 1.f, 0.5f, "B"))
            .AppendInterval(0.5f)
            .Append(Probe(x, 3.f, 1.f, "C"))
            .Insert(0.25f, Probe(y, 0.f, 0.5f, "D").SetDelay(0.25f));
        return s;
    }

    float x = 0.f, y = 0.f;
    std::vector<std::string> log;
};

struct TimelineCase {
    float at;
    float x, y;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceTweensOnOneTimeline) {
    Sequence s = BuildTimeline();
    s.SetAutoKill(false);
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    const TimelineCase cases[] = {
        {0.25f, 0.25f, 0.5f}, {0.5f, 0.5f, 1.f}, {0.75f, 0.75f, 0.5f}, {1.25f, 1.f, 0.f},
        {2.f, 2.f, 0.f},      {2.5f, 3.f, 0.f},  {1.f, 1.f, 0.f},      {0.f, 0.f, 0.f},
    };
    // Goes forward to 2.5 and then back to 1 and 0, so earlier tweens must restore their values as
    // well. At 2.0, C is half way from 1 to 3 and gives 2.
    for (const auto& c : cases) {
        s.Goto(c.at);
        EXPECT_NEAR(x, c.x, 1e-5f) << "at " << c.at;
        EXPECT_NEAR(y, c.y, 1e-5f) << "at " << c.at;
    }
    EXPECT_TRUE(log.empty()) << "Goto fires no callbacks";
}

TEST_F(SequenceTest, ForwardPlayFiresNestedAndOwnCallbacksInTimeOrder) {
    Sequence s = BuildTimeline();
    s.InsertCallback(1.2f, [&] { log.push_back("cb 1.2"); })
        .AppendCallback([&] { log.push_back("cb end"); })
        .OnComplete([&] { log.push_back("sequence done"); });
    Frames(150);
    // A and D both end at 1.0 s and fire in the order they were added. At 2.5 s, C comes before
    // the callback appended after it, and the sequence's own completion is last.
    EXPECT_EQ(log, (std::vector<std::string>{"B done", "A done", "D done", "cb 1.2", "C done", "cb end", "sequence done"}));
    EXPECT_EQ(x, 3.f);
    EXPECT_EQ(y, 0.f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(engine::TweenManager::LiveTweens(), 0) << "nested tweens die with their sequence";
}

TEST_F(SequenceTest, BackwardPlayRewindsNestedTweensInReverseAndThenItself) {
    Sequence s = BuildTimeline();
    // Without this the sequence would be killed on completion and there would be nothing left to
    // play back.
    s.SetAutoKill(false).OnRewind([&] { log.push_back("sequence rewound"); });
    s.AppendCallback([&] { log.push_back("cb end"); });
    Frames(150);
    log.clear();

    s.PlayBackwards();
    Frames(90);  // back to 1.0 s
    EXPECT_NEAR(x, 1.f, 1e-3f);
    Frames(60);
    EXPECT_EQ(x, 0.f);
    EXPECT_EQ(y, 0.f);
    // Going back, C reaches its start first, then D. B and A both start at 0 and rewind in reverse
    // order of adding. The callback at 2.5 s does not fire in this direction.
    EXPECT_EQ(log, (std::vector<std::string>{"C rewound", "D rewound", "B rewound", "A rewound", "sequence rewound"}));
    EXPECT_FALSE(s.IsPlaying());

    log.clear();
    s.PlayForward();
    Frames(150);
    EXPECT_EQ(x, 3.f);
    EXPECT_EQ(log.back(), "cb end");
    // The log was cleared before the second forward run, so this counts one completion for that
    // run.
    EXPECT_EQ(std::count(log.begin(), log.end(), "C done"), 1);
}

TEST_F(SequenceTest, KeptSequenceRestartsFromTheBeginning) {
    Sequence s = Tween::NewSequence();
    int done = 0;
    s.Append(Probe(x, 1.f, 0.5f, "A")).SetAutoKill(false).OnComplete([&] { ++done; });
    Frames(30);
    EXPECT_EQ(done, 1);
    s.Restart();
    // Restart puts the start value back at once, before another frame has run.
    EXPECT_EQ(x, 0.f);
    Frames(15);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A done"), 2);
}

TEST_F(SequenceTest, PopInThatPlaysBackOnCompletion) {
    // Grow with an overshoot, hold, and on completion play it all backwards to nothing.
    GameObject* go = GameObject::Create("go");
    go->transform()->SetLocalScale(Vector3(0.f));
    Sequence s = Tween::NewSequence();
    s.Append(Tween::DOScale(go->transform(), 1.2f, 0.3f).SetEase(Ease::OutBack)).AppendInterval(1.f).SetAutoKill(false);
    // The lambda keeps its own copy of the handle; mutable lets it call PlayBackwards on that
    // copy. This works only because auto-kill is off.
    s.OnComplete([s]() mutable { s.PlayBackwards(); });
    float peak = 0.f;
    // 0.3 s of growth and 1 s of hold make 78 frames. The last of them completes the sequence and
    // turns it round.
    for (int i = 0; i < 78; ++i) {
        Frames(1);
        peak = std::max(peak, go->transform()->localScale().x);
    }
    EXPECT_GT(peak, 1.2f);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.2f));
    // One second back crosses just the hold, so the scale is still 1.2; the next 18 frames undo
    // the growth.
    Frames(60);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1.2f)) << "still in the hold, going back";
    Frames(18);
    EXPECT_EQ(go->transform()->localScale(), Vector3(0.f));
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SequenceTest, RestartLoopsReplayNestedTweensEachLoop) {
    Sequence s = Tween::NewSequence();
    s.Append(Probe(x, 1.f, 0.25f, "A")).AppendCallback([&] { log.push_back("cb"); }).SetLoops(3);
    // Three loops of 0.25 s take 45 frames; the 46th is a spare.
    Frames(46);
    EXPECT_EQ(log, (std::vector<std::string>{"A done", "cb", "A done", "cb", "A done", "cb"}));
    EXPECT_EQ(x, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackAndForth) {
    Sequence s = Tween::NewSequence();
    s.Append(Probe(x, 1.f, 0.5f, "A")).SetLoops(2, LoopType::Yoyo).SetAutoKill(false);
    // Frame 45 is 0.75 s: one leg of 0.5 s out and half of the way back, so x is 0.5.
    Frames(45);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_EQ(log, (std::vector<std::string>{"A done"}));
    Frames(15);
    EXPECT_EQ(x, 0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"A done", "A rewound"}));
    // An even number of yoyo loops ends at the start value and still counts as complete.
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, EndlessSequenceRepeats) {
    int calls = 0;
    Sequence s = Tween::NewSequence();
    s.AppendInterval(0.1f).AppendCallback([&] { ++calls; }).SetLoops(-1);
    Frames(60);
    // 60 frames are 1 s, or ten loops of 0.1 s, including the one that ends on the last frame.
    EXPECT_EQ(calls, 10);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, RealTimeSequenceRunsWhilePaused) {
    Sequence s = Tween::NewSequence();
    // SetUpdate(true) puts the sequence on the real-time clock, so a time scale of 0 does not hold
    // it or its nested tween.
    s.Append(Probe(x, 1.f, 0.5f, "A")).SetUpdate(true);
    engine::Time::SetTimeScale(0.f);
    Frames(30);
    EXPECT_EQ(x, 1.f);
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweensWithoutCallbacks) {
    TweenHandle a = Probe(x, 1.f, 1.f, "A");
    Sequence s = Tween::NewSequence();
    s.Append(a).AppendCallback([&] { log.push_back("cb"); });
    Frames(10);
    s.Kill();
    EXPECT_FALSE(a.IsActive());
    // Long enough for A to have finished and the callback to have fired, had either survived the
    // kill.
    Frames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine::TweenManager::LiveTweens(), 0);
}

TEST_F(SequenceTest, KillByTargetReachesNestedTweensAndTheRestPlaysOn) {
    GameObject* go = GameObject::Create("go");
    GameObject* other = GameObject::Create("other");
    Sequence s = Tween::NewSequence();
    s.Append(Tween::DOMove(go->transform(), {1, 0, 0}, 0.5f)).Join(Tween::DOMove(other->transform(), {2, 0, 0}, 0.5f));
    Frames(10);
    // The target of the tween is the transform, yet passing its GameObject finds it. One of the
    // two nested tweens is killed.
    EXPECT_EQ(Tween::Kill(go), 1);
    Vector3 held = go->transform()->position();
    // Together with the first 10 this passes the 0.5 s length. The killed tween's object stays
    // where it was while its neighbour reaches the end.
    Frames(30);
    EXPECT_EQ(go->transform()->position(), held);
    EXPECT_EQ(other->transform()->position(), Vector3(2, 0, 0));
}

TEST_F(SequenceTest, DestroyedTargetOfANestedTweenIsNeverTouched) {
    GameObject* go = GameObject::Create("go");
    bool done = false;
    Sequence s = Tween::NewSequence();
    s.Append(Tween::DOScale(go->transform(), 2.f, 0.5f)).Append(Probe(x, 1.f, 0.5f, "A")).OnComplete([&] { done = true; });
    Frames(10);
    engine::Object::Destroy(go);
    // 70 frames in total cover the full 1 s: the dead tween's time slot does not stop the later
    // tween or the completion.
    Frames(60);
    EXPECT_TRUE(done);
    EXPECT_EQ(x, 1.f);
}

TEST_F(SequenceTest, NestedTweenIsDrivenOnlyByItsSequence) {
    TweenHandle a = Probe(x, 1.f, 1.f, "A");
    Sequence s = Tween::NewSequence();
    s.Append(a);
    EXPECT_TRUE(a.IsNested());
    // Neither call has an effect on a nested tween: Goto leaves x at 0, and the pause does not
    // stop the sequence from carrying it to 1.
    a.Pause();
    a.Goto(1.f);
    EXPECT_EQ(x, 0.f);
    Frames(60);
    EXPECT_EQ(x, 1.f);
}

TEST_F(SequenceTest, RefusesToChangeOnceStartedOrToNestTwice) {
    engine::LogCapture capture;
    TweenHandle a = Probe(x, 1.f, 0.5f, "A");
    Sequence s = Tween::NewSequence();
    s.Append(a);
    Sequence other = Tween::NewSequence();
    // Two refusals, a tween that already has a parent and a sequence nested in itself, so the
    // duration stays 0.
    other.Append(a).Append(other);
    EXPECT_FLOAT_EQ(other.Duration(), 0.f);
    // One frame starts the sequence. From then on it takes no more parts, and the next two calls
    // bring the refusals to four.
    Frames(1);
    s.AppendInterval(5.f).Append(Probe(y, 1.f, 0.5f, "B"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    EXPECT_EQ(capture.Count("Sequence:"), 4u);
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    Sequence inner = Tween::NewSequence();
    inner.Append(Probe(x, 1.f, 0.5f, "A")).Append(Probe(y, 1.f, 0.5f, "B"));
    Sequence outer = Tween::NewSequence();
    outer.AppendInterval(0.5f).Append(inner).AppendCallback([&] { log.push_back("outer cb"); });
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    // At 1.0 s the inner sequence is 0.5 s in: its first tween has just ended and the second is
    // about to start.
    Frames(60);
    EXPECT_NEAR(x, 1.f, 1e-5f);
    EXPECT_NEAR(y, 0.f, 1e-5f);
    Frames(30);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"A done", "B done", "outer cb"}));
}

}  // namespace
