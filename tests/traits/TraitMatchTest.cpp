/*
 * Checks when trait counts and trait effects change over the phases of a running match, and what
 * the console dump reports of them. Placing or removing a hero recounts the player's traits at
 * once, while the effects are built inside Ready and reach the heroes in Battle. The tests
 * therefore step an exact number of frames, at 60 per second, to both sides of each moment.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Console.h"
#include "MatchConsole.h"
#include "engine/core/Object.h"
#include "heroes/Enemy.h"
#include "match/MatchFixture.h"
#include "traits/ClassHeroHepler.h"
#include "traits/SpeciesHelper.h"

namespace {

using ct::test::MatchFixture;

class TraitMatchTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // Room for every hero these tests place, so the board limit takes nobody off.
        for (ExpData& row : exp->data) row.maxHero = 8;
    }
    // OnHeroJoinBoard does the recount, so a hero that was merely placed would be missing from the
    // traits.
    Hero* JoinBoard(HeroType type, engine::Vector2Int node) {
        Hero* h = PlaceHero(type, 1, node);
        battle->OnHeroJoinBoard(h);
        return h;
    }
    // Giant has more than one row and they hold the same count, so the first match is enough. A
    // result of -1 means that no Giant row exists.
    int GiantRowCount() const {
        for (const auto& row : SpeciesHelper::Datas())
            if (row.SpeciesType() == SpeciesHero::Giant) return row.Count();
        return -1;
    }
    // Expected values come from the config at the hero's own level, so the tests check the added
    // bonus and don't depend on the balance figures.
    static const HeroData& Base(const Hero* h) { return h->Config()->GetData(h->Level()).Hero(); }
};

// The panel follows the board at once; the effects only at 0.7 s into the next Ready.
TEST_F(TraitMatchTest, PlayerEffectsAreBuiltSevenTenthsIntoReady) {
    StartMatch(Waves(3));
    Hero* troll = JoinBoard(HeroType::JungleTroll, {0, 2});
    Hero* yeti = JoinBoard(HeroType::Yeti, {0, 4});
    EXPECT_EQ(GiantRowCount(), 2);
    EXPECT_FALSE(SpeciesHelper::Effects().Giant().IsActive());

    battle->SetStatusBattle(StatusBattle::Ready);
    engine::World::RunFrames(36);  // 0.6 s
    EXPECT_FALSE(SpeciesHelper::Effects().Giant().IsActive());
    engine::World::RunFrames(12);  // 0.8 s
    EXPECT_EQ(SpeciesHelper::Effects().Giant().HpBonus(), 400);
    ASSERT_GE(FramesUntilPhase(StatusBattle::Battle), 0);
    EXPECT_EQ(troll->HpTotal(), Base(troll).Hp() + 400);
    EXPECT_EQ(yeti->HpTotal(), Base(yeti).Hp() + 400);

    ASSERT_GE(FramesUntilPhase(StatusBattle::Prepare), 0);
    // The hero leaves the board count first and is destroyed afterwards.
    battle->OnHeroBackBoard(yeti);
    yeti->OnKill(true);
    EXPECT_EQ(GiantRowCount(), 1) << "the panel changes at once";
    EXPECT_TRUE(SpeciesHelper::Effects().Giant().IsActive()) << "the effects wait for Ready";
    battle->SetStatusBattle(StatusBattle::Ready);
    // 48 frames are 0.8 s in one step, past the rebuild at 0.7 s. One Giant type is below the
    // threshold of two, so the effect goes away.
    engine::World::RunFrames(48);
    EXPECT_FALSE(SpeciesHelper::Effects().Giant().IsActive());
    ASSERT_GE(FramesUntilPhase(StatusBattle::Battle), 0);
    // The bonus of the previous round must not stick to a hero that survives into the next one.
    EXPECT_EQ(troll->HpTotal(), Base(troll).Hp());
}

// The wave is counted as it is placed, 1 s into Ready. Enemies start first, so the player's Demons
// debuff them for the battle while the enemy's Demons are undone by each player hero's own start.
TEST_F(TraitMatchTest, WaveTraitsAndDemonDebuffsInBothDirections) {
    StartMatch(Waves(3, {{HeroType::Gargoyle, {6, 2}, 1}, {HeroType::DemonFighter, {6, 5}, 1}}));
    std::vector<Hero*> players = {JoinBoard(HeroType::Mon_GoblinWizard, {0, 2}),
                                  JoinBoard(HeroType::ShadowFlyDemon, {0, 5})};
    battle->SetStatusBattle(StatusBattle::Ready);
    engine::World::RunFrames(54);  // 0.9 s
    // At 0.9 s the player's effects already exist, but the wave is not yet counted.
    EXPECT_TRUE(battle->SpeciessEnemy().empty());
    engine::World::RunFrames(12);  // 1.1 s
    ASSERT_EQ(battle->SpeciessEnemy().size(), 1u);
    EXPECT_EQ(battle->SpeciessEnemy()[0].ToString(), "Speciess Demon_2");
    EXPECT_EQ(SpeciesHelper::EffectsEnemy().Demo().DamageRedution(), -15);
    // Counting empties the list of placed enemies, while the totals made from it remain.
    EXPECT_EQ(battle->LengthEnemy(), 0);
    EXPECT_TRUE(battle->SpeciessHero().size() == 1 && battle->SpeciessHero()[0].Count() == 2);

    ASSERT_GE(FramesUntilPhase(StatusBattle::Battle), 0);
    std::vector<Hero*> enemies;
    // The wave list is empty by now, so the enemies are looked up among the live objects.
    for (Enemy* e : engine::FindObjectsOfType<Enemy>()) enemies.push_back(e->Hero());
    ASSERT_EQ(enemies.size(), 2u);
    for (Hero* e : enemies) {
        EXPECT_EQ(e->DamageCmp().DamageMin(), Base(e).DamageMin() - 15) << ToString(e->HeroType());
        EXPECT_FLOAT_EQ(e->Armor(), Base(e).Armor() - 3.f);
    }
    for (Hero* p : players) {
        EXPECT_EQ(p->DamageCmp().DamageMin(), Base(p).DamageMin()) << ToString(p->HeroType());
        EXPECT_FLOAT_EQ(p->Armor(), Base(p).Armor());
    }
}

TEST_F(TraitMatchTest, DumpCountsDifferentTypesPerTraitOnThePlayersBoard) {
    StartMatch(Waves(3));
    // Takes whatever the console prints, so that it stays out of the test output.
    std::FILE* sink = std::tmpfile();
    ASSERT_NE(sink, nullptr);
    {
        ct::ConsoleOutput out(false, sink);
        ct::Console console(out);
        ct::MatchConsole match(console, out);
        // Both keys are present even when no hero stands on the board.
        EXPECT_EQ(console.Dump()["traits"].dump(), R"({"species":{},"classes":{}})");
        JoinBoard(HeroType::JungleTroll, {0, 1});
        Hero* copy = JoinBoard(HeroType::JungleTroll, {0, 2});
        JoinBoard(HeroType::Yeti, {0, 3});
        JoinBoard(HeroType::Berserker, {0, 4});
        // Four heroes are on the board but the second JungleTroll adds nothing, so the species and
        // the classes each sum to 3.
        EXPECT_EQ(console.Dump()["traits"].dump(),
                  R"({"species":{"Giant":2,"Human":1},"classes":{"Warrior":2,"Knight":1}})");
        battle->OnHeroBackBoard(copy);
        copy->OnKill(true);
        EXPECT_EQ(console.Dump()["traits"].dump(),
                  R"({"species":{"Giant":2,"Human":1},"classes":{"Warrior":2,"Knight":1}})")
            << "the other copy still counts its type";
    }
    // The inner scope has already destroyed the console objects that were given this stream.
    std::fclose(sink);
}

}  // namespace
