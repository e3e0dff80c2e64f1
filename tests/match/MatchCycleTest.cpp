/*
 * Runs matches in the real game scene and checks how BattleManager goes through Prepare, Ready,
 * Battle, EndRound and Waiting into the next round's Prepare. Most tests call StartMatch, advance
 * frames until a phase arrives and then compare counters; others call the manager's setters
 * directly. Durations are measured in frames, 60 to the second, with a margin of two. Tests that
 * play several matches in a loop call GameStatics::ResetAll and reseed before each one, so that no
 * match inherits state or random draws from the last.
 */
#include <gtest/gtest.h>

#include <set>

#include "match/GameStatics.h"

#include "economy/ExpCalculator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/ScriptInput.h"
#include "match/EventHandler.h"
#include "match/MatchFixture.h"
#include "ui/UITopHud.h"

using ct::test::MatchFixture;

namespace {
// One level 1 enemy. The tests place no player heroes, so a wave holding it makes the round a
// loss.
const HeroGameInfo kWolf{HeroType::Wolf, {6, 3}, 1};

// Keeps what the events report, in order. It lives on the test's stack, so it has to be taken off
// the static lists before the test returns.
struct Recorder {
    std::vector<StatusBattle> phases;
    std::vector<int> hp;
    void OnPhase(StatusBattle s) { phases.push_back(s); }
    void OnHp(int v) { hp.push_back(v); }
};
}  // namespace

class MatchCycleTest : public MatchFixture {};

TEST_F(MatchCycleTest, FirstPrepareIsRoundOne) {
    StartMatch(Waves(3));
    EXPECT_EQ(battle->StatusBattle(), StatusBattle::Prepare);
    EXPECT_EQ(battle->Round(), 1);
    EXPECT_EQ(battle->Coin(), 1);
    EXPECT_EQ(battle->HP(), 50);  // no level chosen
}

// One round on the clock: Prepare 4 s, Ready 2 s, the 3-second decision, EndRound 2 s.
TEST_F(MatchCycleTest, RoundRunsOnTheClockAndIsDecidedAfterThreeSeconds) {
    struct Case {
        const char* name;
        std::vector<HeroGameInfo> wave;
        int wins, losses;
    };
    // The player has no heroes in either case, so the wave alone decides the round.
    const Case cases[] = {{"no enemies is a win", {}, 1, 0}, {"no heroes is a loss", {kWolf}, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStatics::ResetAll();
        engine::Random::SeedAll(1);
        StartMatch(Waves(5, c.wave));
        // 4 s at 60 frames is 240, so 238 to 242 pass. The margin also covers the two frames
        // StartMatch has already run.
        EXPECT_NEAR(FramesUntilPhase(StatusBattle::Ready), 4 * kFps, 2);
        EXPECT_NEAR(FramesUntilPhase(StatusBattle::Battle), 2 * kFps, 2);
        EXPECT_EQ(battle->LengthEnemy(), 0);  // emptied once the wave stands
        EXPECT_NEAR(FramesUntilPhase(StatusBattle::EndRound), 3 * kFps, 2);
        EXPECT_EQ(battle->RoundWin(), c.wins);
        EXPECT_EQ(battle->RoundLose(), c.losses);
        EXPECT_NEAR(FramesUntilPhase(StatusBattle::Waiting), 2 * kFps, 2);
        // The length of Waiting is random, so this only asks that Prepare arrives at all; a
        // timeout would give -1.
        EXPECT_GT(FramesUntilPhase(StatusBattle::Prepare), 0);
        EXPECT_EQ(battle->Round(), 2);
    }
}

TEST_F(MatchCycleTest, WaitingLastsTwoToNineWholeSeconds) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        GameStatics::ResetAll();
        engine::Random::SeedAll(seed);
        StartMatch(Waves(5));
        ASSERT_GE(FramesUntilPhase(StatusBattle::Waiting), 0);
        int frames = FramesUntilPhase(StatusBattle::Prepare);
        // Rounds to the nearest second by adding half a second of frames: 299 frames give (299 +
        // 30) / 60 = 5, and 299 is then within two of 300.
        int seconds = (frames + kFps / 2) / kFps;
        EXPECT_NEAR(frames, seconds * kFps, 2) << "seed " << seed;
        EXPECT_GE(seconds, 2);
        EXPECT_LE(seconds, 9);
        seen.insert(seconds);
    }
    EXPECT_GT(seen.size(), 2u);  // the length is drawn, not fixed
}

TEST_F(MatchCycleTest, ZeroHitPointsRefusesEveryPhaseButRunsItsEffects) {
    StartMatch(Waves(5));
    Recorder rec;
    EventHandler::onStatusBattleUpdated.Add(&rec, &Recorder::OnPhase);
    EventHandler::onChangedHP.Add(&rec, &Recorder::OnHp);
    // Hit points stop at zero, and listeners hear the clamped 0 once, never the -7.
    battle->SetHP(-7);
    EXPECT_EQ(battle->HP(), 0);
    ASSERT_EQ(rec.hp, std::vector<int>{0});
    int coins = battle->Coin();
    battle->SetStatusBattle(StatusBattle::Waiting);
    EXPECT_EQ(battle->StatusBattle(), StatusBattle::Prepare);
    EXPECT_GT(battle->Coin(), coins);  // the income of Waiting was still paid
    battle->SetStatusBattle(StatusBattle::Ready);
    // Covers both refused calls, Waiting and Ready: a refused phase is not announced to listeners.
    EXPECT_TRUE(rec.phases.empty());
    EventHandler::onStatusBattleUpdated.Remove(&rec, &Recorder::OnPhase);
    EventHandler::onChangedHP.Remove(&rec, &Recorder::OnHp);
}

// The mission passes once the last round has been fought with hit points left, won or lost.
TEST_F(MatchCycleTest, LastRoundPassesTheMissionWonOrLost) {
    struct Case {
        const char* name;
        std::vector<HeroGameInfo> wave;
        bool won;
    };
    const Case cases[] = {{"won", {}, true}, {"lost", {kWolf}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStatics::ResetAll();
        engine::Random::SeedAll(1);
        StartMatch(Waves(2, c.wave));
        auto* hud = engine::FindObjectOfType<UITopHud>();
        // With two waves, round 2 is the last. The mission is not yet passed when its EndRound
        // begins, only within the 10 s that follow.
        ASSERT_GE(FramesUntil([&] { return battle->Round() == 2 && battle->StatusBattle() == StatusBattle::EndRound; }), 0);
        EXPECT_FALSE(hud->MissionPassed());
        ASSERT_GE(FramesUntil([&] { return hud->MissionPassed(); }, 10.f), 0);
        // Both rounds use the same wave and so end the same way, which makes the count 2.
        EXPECT_EQ(c.won ? battle->RoundWin() : battle->RoundLose(), 2);
        // No further phase once passed, not even by the debug keys.
        EXPECT_EQ(FramesUntilPhase(StatusBattle::Waiting, 15.f), -1);
        // Read before the keys are pressed, so that any win or experience they add would show
        // below.
        const int wins = battle->RoundWin(), exp = ExpCalculator::currentExp;
        for (const char* key : {"W", "P", "X", "B", "1", "Space"}) {
            engine::ScriptInput::Key(key);
            engine::World::RunFrames(2);
        }
        EXPECT_EQ(FramesUntilPhase(StatusBattle::Prepare, 15.f), -1);
        EXPECT_EQ(battle->StatusBattle(), StatusBattle::EndRound);
        EXPECT_EQ(battle->Round(), 2);
        EXPECT_EQ(battle->RoundWin(), wins);
        EXPECT_EQ(ExpCalculator::currentExp, exp);
        EXPECT_TRUE(battle->IsMatchOver());
        // Holds for the lost case too: the match is over because its rounds ran out, not its hit
        // points.
        EXPECT_GT(battle->HP(), 0);
    }
}

TEST_F(MatchCycleTest, WinStreakCountsWinsAfterTheFirstAndResetsOnALoss) {
    StartMatch(Waves(5));
    struct Step {
        bool win;
        int streak;
    };
    // The first win of a match counts, a win after a loss does not, a loss resets.
    const Step steps[] = {{true, 1}, {true, 2}, {false, 0}, {true, 0}, {true, 1}};
    // Each step raises one total by one, and the streak must follow at once, with no frame run in
    // between.
    for (const Step& s : steps) {
        if (s.win)
            battle->SetRoundWin(battle->RoundWin() + 1);
        else
            battle->SetRoundLose(battle->RoundLose() + 1);
        EXPECT_EQ(battle->ComboWin(), s.streak);
    }
}

TEST_F(MatchCycleTest, ANewMatchStartsFromTheInitialCounters) {
    StartMatch(Waves(5));
    // Set to values that differ from the initial ones, so a counter that the new scene fails to
    // reset is noticed.
    battle->SetRoundWin(3);
    battle->SetRoundLose(2);
    battle->SetRound(4);
    engine::SceneManager::LoadScene(MainGameScene::kName);
    engine::World::RunFrames(2);
    EXPECT_EQ(BattleManager::Instance(), battle);  // the manager lives on across scenes
    EXPECT_EQ(battle->Round(), 1);
    EXPECT_EQ(battle->RoundWin(), 0);
    EXPECT_EQ(battle->RoundLose(), 0);
    EXPECT_EQ(battle->ComboWin(), 0);
    // A match starts as if a win came before it, in line with the streak test, where the very
    // first win counts.
    EXPECT_EQ(battle->PrevRoundStatus(), RoundStatus::Win);
}
