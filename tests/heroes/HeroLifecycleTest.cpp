/*
 * Follows heroes through hits, death, revival, levelling, merging and selling on a real board with
 * a running battle manager. A typical test places units, calls StartBattle, then acts on a hero
 * directly or through EventHandler and reads its figures back. Starting a hero rebuilds its stats,
 * so bonuses are applied after the start. Frames are run just where time must pass or destroyed
 * objects must leave. Deaths are collected from the onHeroDie event in the order they happen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CombatFixture.h"
#include "engine/core/Transform.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "economy/CoinCalculator.h"
#include "engine/core/World.h"

namespace {

using ct::test::CombatFixture;
using S = CellPointState;

class HeroLifecycleTest : public CombatFixture {
public:
    std::vector<Hero*> died;
    void OnDied(Hero* h) { died.push_back(h); }

protected:
    // The subscription is made after the base setup and before a test places its units, so no
    // death in a test body goes unrecorded.
    void SetUp() override {
        CombatFixture::SetUp();
        EventHandler::onHeroDie.Add(this, &HeroLifecycleTest::OnDied);
    }
    /// A unit that stays put and deals nothing (a ranged type with a long reach).
    HeroConfig& PostConfig(ClassHero c = ClassHero::Guardian, SpeciesHero s = SpeciesHero::Human, int hp = 1000) {
        // Range 10 is longer than a side of the 8 x 8 board, and zero damage keeps these units
        // from changing the figures under test. Armor stays at its default 0, so a hit lands in
        // full and 5000 is lethal against 1000 hit points.
        return Config({.type = HeroType::IceMage, .hp = hp, .damageMin = 0, .damageMax = 0, .range = 10,
                       .heroClass = c, .species = s});
    }
};

// The loss is half of the current hit points, cut to a whole number before it is taken off. So 7
// loses 3 and keeps 4, while 1 loses 0 and cannot die from it.
TEST_F(HeroLifecycleTest, KingDeathCostsItsSideHalfTheirCurrentHitPointsTruncated) {
    Hero* king = Place(PostConfig(ClassHero::King), {0, 0}, EntityType::Player);
    Hero* a = Place(PostConfig(), {0, 2}, EntityType::Player);
    Hero* b = Place(PostConfig(), {0, 4}, EntityType::Player);
    Hero* foe = Place(PostConfig(), {7, 7}, EntityType::Enemy);
    StartBattle();
    // Set after the battle has started, so that the small odd values are what the King's death
    // finds.
    a->HpCmp().SetHp(7);
    b->HpCmp().SetHp(1);
    king->OnDamage(5000);
    EXPECT_TRUE(king->Entity()->Dying());
    EXPECT_EQ(a->Hp(), 4) << "7 loses (int)3.5";
    EXPECT_EQ(b->Hp(), 1) << "1 loses nothing";
    EXPECT_EQ(foe->Hp(), 1000) << "the other side is untouched";
    EXPECT_EQ(died, std::vector<Hero*>{king}) << "the King itself is already dying";
    EXPECT_TRUE(a->ClassApply().empty()) << "no tag for the King's loss";
}

// The loss reaches units that share both side and species with the dead Queen. Unlike the King's,
// it leaves a species tag on the units it hits.
TEST_F(HeroLifecycleTest, NightMareQueenDeathHitsOnlyQueensOfItsSide) {
    Hero* queen = Place(PostConfig(ClassHero::Mage, SpeciesHero::NightMare_Queen), {0, 0}, EntityType::Enemy);
    Hero* sister = Place(PostConfig(ClassHero::Mage, SpeciesHero::NightMare_Queen), {0, 2}, EntityType::Enemy);
    Hero* other = Place(PostConfig(), {0, 4}, EntityType::Enemy);
    Hero* foreignQueen = Place(PostConfig(ClassHero::Mage, SpeciesHero::NightMare_Queen), {7, 7}, EntityType::Player);
    StartBattle();
    // An odd value shows the rounding: half of 999 is cut to 499, which leaves 500.
    sister->HpCmp().SetHp(999);
    queen->OnDamage(5000);
    EXPECT_EQ(sister->Hp(), 500);
    EXPECT_EQ(sister->SpeciesApply(), std::vector<SpeciesHero>{SpeciesHero::NightMare_Queen});
    EXPECT_EQ(other->Hp(), 1000);
    EXPECT_EQ(foreignQueen->Hp(), 1000);
}

// The roll is spent by the first lethal hit whether it succeeds or not. The unit then stands at 0
// without dying, and as no second roll is allowed, even a hit of 1 finishes it.
TEST_F(HeroLifecycleTest, UndeadWithAFailedRollStandsAtZeroUntilItsNextHit) {
    Hero* u = Place(PostConfig(ClassHero::Guardian, SpeciesHero::Undead), {0, 0}, EntityType::Player);
    Place(PostConfig(), {7, 7}, EntityType::Enemy);
    StartBattle();
    u->OnRevivalHp(0.f, 0.65f);  // the trait applied with no chance at all: every roll fails
    u->OnDamage(5000);
    EXPECT_EQ(u->Hp(), 0);
    EXPECT_FALSE(u->Entity()->Dying()) << "survives the first lethal hit";
    EXPECT_TRUE(died.empty());
    u->OnDamage(1);
    EXPECT_TRUE(u->Entity()->Dying());
    EXPECT_EQ(died, std::vector<Hero*>{u});
}

// With a chance of 1 the revival is certain and gives 0.65 of 1000, so 650. The second lethal hit
// finds the roll already spent.
TEST_F(HeroLifecycleTest, UndeadRevivesWithItsShareAndKeepsTheMarkIntoLaterBattles) {
    Hero* u = Place(PostConfig(ClassHero::Guardian, SpeciesHero::Undead), {0, 0}, EntityType::Player);
    Place(PostConfig(), {7, 7}, EntityType::Enemy);
    StartBattle();
    u->OnRevivalHp(1.f, 0.65f);
    u->OnDamage(5000);
    EXPECT_EQ(u->Hp(), 650);
    u->OnDamage(5000);
    EXPECT_TRUE(u->Entity()->Dying()) << "once per battle";

    // Next battle, no trait at all: the mark is never cleared, so it survives at 0 again.
    SetPhase(StatusBattle::Prepare);
    // The reset comes before the new start, and the unit enters the next battle no longer dying.
    u->OnReset();
    StartBattle();
    EXPECT_FALSE(u->Entity()->Dying());
    EXPECT_TRUE(u->IsAppearUndead());
    u->OnDamage(5000);
    EXPECT_FALSE(u->Entity()->Dying());
    // Zero and not 650: the chance from the earlier battle is gone, and just the mark remained.
    EXPECT_EQ(u->Hp(), 0);
}

TEST_F(HeroLifecycleTest, HitsOutsideTheBattleOrOnTheDyingChangeNothing) {
    Hero* h = Place(PostConfig(), {0, 0}, EntityType::Player);
    Place(PostConfig(), {7, 7}, EntityType::Enemy);
    StartBattle();
    // A hit in this phase gives no mana either, so the whole intake is skipped and not merely the
    // wound.
    SetPhase(StatusBattle::EndRound);
    h->OnDamage(300);
    EXPECT_EQ(h->Hp(), 1000);
    EXPECT_EQ(h->Mana(), 0);
    // Back in the battle phase the same unit can be hurt again, which shows that the phase alone
    // held the damage off.
    SetPhase(StatusBattle::Battle);
    h->OnDamage(5000);
    ASSERT_TRUE(h->Entity()->Dying());
    h->OnDamage(300);
    EXPECT_EQ(died.size(), 1u) << "a dead unit does not die twice";
}

// The hits build on each other, so their order matters. Mana rises by 15 with each of the three,
// to 45 at the end, whatever the hit did to the hit points.
TEST_F(HeroLifecycleTest, IntakeTakesArmorThenShieldAndGivesManaEvenForZero) {
    HeroConfig& c = Config({.type = HeroType::IceMage, .hp = 1000, .damageMin = 0, .damageMax = 0, .armor = 10.f,
                            .range = 10, .rank = 4});
    Hero* h = Place(c, {0, 0}, EntityType::Player, 3);
    Place(PostConfig(), {7, 7}, EntityType::Enemy);
    StartBattle();
    // Read from the hero because the total at level 3 is not the 1000 given to the config.
    int total = h->HpTotal();
    h->OnDamage(90);  // 10 armor: 90 - 30
    EXPECT_EQ(h->Hp(), total - 60);
    EXPECT_EQ(h->Mana(), 15) << "rank 4, level 3: two thirds of 23";

    h->OnDamage(-30);  // a negative roll wounds by its size; armor first takes it to -20
    EXPECT_EQ(h->Hp(), total - 80);

    // A chance of 1 makes the next call certain to raise the shield.
    h->OnBonusArmorHp(120, 1.f);
    h->ArmorHpCmp().ActiveArmorHpBonus();
    h->OnDamage(90);  // 60 after armor, under the shield's 120
    EXPECT_EQ(h->Hp(), total - 80) << "nothing passes";
    EXPECT_EQ(h->Mana(), 45) << "a hit that deals 0 still gives mana";
}

// An attack gives the attacker mana and a share of a newly rolled damage value, not of the hit
// that was dealt. With rolls fixed at 10 and a factor of 0.5, that is 5 hit points.
TEST_F(HeroLifecycleTest, AttackerReactionGainsManaAndStealsLifeOnASeparateRoll) {
    // 10 to 11 with the top excluded: every roll is 10.
    HeroConfig& c = Config({.type = HeroType::Wolf, .hp = 1000, .damageMin = 10, .damageMax = 11});
    Hero* h = Place(c, {0, 0}, EntityType::Player);
    Place(PostConfig(), {7, 7}, EntityType::Enemy);
    StartBattle();
    // Below the maximum of 1000, so that the healing is not swallowed by the cap.
    h->HpCmp().SetHp(500);
    h->OnAttackRegenHpFactor(0.5f);
    h->OnAttacked();
    EXPECT_EQ(h->Mana(), 5);
    EXPECT_EQ(h->Hp(), 505) << "half of a fresh roll";

    // A debuff that pushes the damage below zero turns life steal into a drain.
    h->OnBonusDamage(-20);
    h->OnAttacked();
    EXPECT_EQ(h->Hp(), 505 - 5) << "half of -10";
}

// Equal minimum and maximum fix the roll at 10, and a chance of 1 makes the critical hit certain.
// The flag false marks a roll that is not an attack, which cannot be critical and stays at 10.
TEST_F(HeroLifecycleTest, ACriticalHitTriplesAndShowsItsNumberAboveTheAttacker) {
    Hero* h = Place(Config({.type = HeroType::Wolf, .damageMin = 10, .damageMax = 10}), {0, 0}, EntityType::Player);
    Place(PostConfig(), {7, 7}, EntityType::Enemy);
    StartBattle();
    h->OnBonusFactorCritDamage(1.f);
    EXPECT_EQ(h->Damage(true), 30);
    // The number is a scene object, found by its name without running a frame.
    EXPECT_NE(engine::GameObject::Find("FxCritDamage"), nullptr);
    EXPECT_EQ(h->Damage(false), 10);
}

// Each event names a side, and a hero on that side accepts it once per battle. Sent twice, the
// Priest bonus stays 15 and not 30, and the Demon one stays -15.
TEST_F(HeroLifecycleTest, TraitEventsReachTheirSideOnceAndOnlyHeroesOnTheBoard) {
    Hero* p = Place(PostConfig(), {0, 0}, EntityType::Player);
    Hero* e = Place(PostConfig(), {7, 7}, EntityType::Enemy);
    StartBattle();
    EventHandler::PriestClassApply(EntityType::Player, 15);
    EventHandler::PriestClassApply(EntityType::Player, 15);
    EXPECT_EQ(p->ManaCmp().ManaRegenBonus(), 15) << "once per battle";
    EXPECT_EQ(p->ClassApply(), std::vector<ClassHero>{ClassHero::Priest});
    EXPECT_EQ(e->ManaCmp().ManaRegenBonus(), 0);

    EventHandler::DemoSpeciesApply(EntityType::Enemy, -15, -3.f);
    EventHandler::DemoSpeciesApply(EntityType::Enemy, -15, -3.f);
    EXPECT_EQ(e->DamageCmp().TotalDamageBonus(), -15);
    // The base armor is 0 here, so the debuff takes it below zero.
    EXPECT_FLOAT_EQ(e->Armor(), -3.f);
    EXPECT_EQ(e->SpeciesApply(), std::vector<SpeciesHero>{SpeciesHero::Demon});

    EventHandler::WarlockApply(EntityType::Player, 0.35f);
    EXPECT_FLOAT_EQ(p->HpCmp().FactorRegenDamage(), 0.35f);

    // Off the board (on the bench) nothing applies.
    p->OnJoinSlot(1);
    EventHandler::WarlockApply(EntityType::Player, 0.5f);
    // The 0.5 sent while the hero sat on the bench was ignored, so the earlier 0.35 still stands.
    EXPECT_FLOAT_EQ(p->HpCmp().FactorRegenDamage(), 0.35f);

    // A new battle clears the flags with the stats.
    p->OnJoinBoardPlay(p->transform()->position(), {0, 0});
    // The hero must be back on the board first, since the event sent after this start would
    // otherwise be ignored as well.
    p->OnStart();
    EXPECT_EQ(p->ManaCmp().ManaRegenBonus(), 0);
    EventHandler::PriestClassApply(EntityType::Player, 15);
    EXPECT_EQ(p->ManaCmp().ManaRegenBonus(), 15);
}

// The model grows by 0.3 per level, from 1 to 1.6, and a call at level 3 changes nothing. The star
// holder has one permanent first child, so its count is 1 plus the level after a level up.
TEST_F(HeroLifecycleTest, LevelUpCapsAtThreeScalesAndRedrawsTheStars) {
    Hero* h = Place(PostConfig(), {0, 0}, EntityType::Player);
    engine::Transform* model = h->Entity()->Model();
    engine::Transform* stars = h->StarParrent();
    ASSERT_NE(stars, nullptr);
    h->OnLevelUp();
    EXPECT_EQ(h->Level(), 2);
    EXPECT_FLOAT_EQ(model->localScale().x, 1.3f);
    // Right after this first level up the count holds without a frame; after the later ones,
    // replaced stars are still waiting to be removed.
    EXPECT_EQ(stars->childCount(), 1 + 2);
    EXPECT_EQ(h->HpTotal(), 2000) << "rebuilt at the new level";
    h->OnLevelUp();
    h->OnLevelUp();
    EXPECT_EQ(h->Level(), 3);
    EXPECT_FLOAT_EQ(model->localScale().x, 1.6f);
    engine::World::RunFrame();  // destroyed stars leave at the end of the frame
    EXPECT_EQ(stars->childCount(), 1 + 3);
    // Index 0 is the permanent child, so index 3 is the third star.
    EXPECT_FLOAT_EQ(stars->GetChild(3)->localPosition().x, 0.8f);

    Place(PostConfig(), {7, 7}, EntityType::Enemy);
    StartBattle();
    // Needed here as well: the stars dropped at the start stay counted until the frame ends.
    engine::World::RunFrame();
    EXPECT_EQ(stars->childCount(), 1) << "a battle start keeps only the first child";
}

// A spawn level above 3 is stored as 3 and gets the scale of 3, so later reads of the level stay
// in range.
TEST_F(HeroLifecycleTest, SpawnLevelSetsScaleAndAura) {
    struct Case {
        int level, stored;
        float scale;
    } cases[] = {{1, 1, 1.f}, {2, 2, 1.3f}, {3, 3, 1.6f}, {5, 3, 1.6f}};
    int column = 0;
    for (const Case& c : cases) {
        // The column moves on with each case so that no two units claim the same cell.
        Hero* h = Place(PostConfig(), {7, column++}, EntityType::Enemy, c.level);
        EXPECT_EQ(h->Level(), c.stored);
        EXPECT_FLOAT_EQ(h->Entity()->Model()->localScale().x, c.scale) << c.level;
    }
}

TEST_F(HeroLifecycleTest, AnAbsorbedCopyLeavesItsCellJumpsOntoTheKeeperAndGoes) {
    HeroConfig& c = Config({.type = HeroType::Wolf});
    Hero* keeper = Place(c, {0, 0}, EntityType::Player);
    // Held by a Ref, since the object is destroyed during the test and the Ref then reads as
    // false.
    engine::Ref<Hero> copy = Place(c, {0, 4}, EntityType::Player);
    copy->OnGross(keeper);
    // The cell is free as soon as the merge begins, while the copy itself lives on until its jump
    // ends.
    EXPECT_EQ(StateAt(0, 4), S::Empty);
    Seconds(0.1f);
    EXPECT_TRUE(copy);
    // Brings the time to 0.25 s, just past the landing.
    Seconds(0.15f);
    EXPECT_FALSE(copy) << "removed when the 0.2 s jump lands";
    EXPECT_EQ(StateAt(0, 0), S::HasPlayer);
}

// The price depends on level and rank, here 2 and 3. Payment, freeing the cell and leaving the
// manager's count all happen within the sell event, before a frame runs.
TEST_F(HeroLifecycleTest, SellingPaysThePlayerFreesTheCellAndRemovesTheHero) {
    BattleManager* bm = BattleManager::Instance();
    HeroConfig& c = Config({.type = HeroType::Wolf, .rank = 3});
    Hero* onBoard = Place(c, {0, 1}, EntityType::Player, 2);
    // Joins the hero to the manager's count, so that the later check for 0 means it was taken out.
    bm->OnHeroJoinBoard(onBoard);
    Hero* enemy = Place(c, {7, 1}, EntityType::Enemy);
    int coins = bm->Coin();
    EventHandler::OnSellSucess(onBoard);
    EXPECT_EQ(bm->Coin(), coins + CoinCalculator::SellCalculator(2, 3));
    EXPECT_EQ(StateAt(0, 1), S::Empty);
    EXPECT_EQ(bm->LengthHero(), 0);
    EXPECT_FALSE(onBoard->IsAlive()) << "logic-destroyed at once; memory goes at the frame's end";

    coins = bm->Coin();
    // Even with the selling flag set, the enemy side earns nothing. The kill still frees its cell.
    enemy->SetIsSelling(true);
    enemy->OnKill(true);
    EXPECT_EQ(bm->Coin(), coins) << "an enemy is never paid for";
    EXPECT_EQ(StateAt(7, 1), S::Empty);
}

// The events keep subscribers by object, so a hero must leave them when it is killed. An event
// raised later would otherwise call into a destroyed hero.
TEST_F(HeroLifecycleTest, SubscriptionsGoWithTheHero) {
    Hero* h = Place(PostConfig(), {0, 0}, EntityType::Player);
    EXPECT_EQ(EventHandler::onSellSucess.CountOf(h), 1u);
    EXPECT_EQ(EventHandler::onKingApply.CountOf(h), 1u);
    EXPECT_EQ(EventHandler::onNightMageQueen.CountOf(h), 1u);
    h->OnKill(false);
    for (size_t n : {EventHandler::onSellSucess.CountOf(h), EventHandler::onDemoSpeciesApply.CountOf(h),
                     EventHandler::onPriestClassApply.CountOf(h), EventHandler::onWarlockApply.CountOf(h),
                     EventHandler::onKingApply.CountOf(h), EventHandler::onNightMageQueen.CountOf(h)})
        EXPECT_EQ(n, 0u);
}

// The damage shown is the minimum plus half the span, cut to a whole number: 30 + 12 = 42. Before
// the first start the values come from the config, afterwards from the stats with their bonuses.
TEST_F(HeroLifecycleTest, ReadoutShowsBaseValuesBeforeTheFirstBattleThenTheBuiltStats) {
    HeroConfig& c = Config({.type = HeroType::Wolf, .hp = 600, .damageMin = 30, .damageMax = 55, .armor = 5.f,
                            .attackSpeed = 1.1f, .heroClass = ClassHero::Hunter, .species = SpeciesHero::Nature});
    Hero* h = Place(c, {0, 3}, EntityType::Player);
    UnitReadout r = h->Readout();
    EXPECT_EQ(r.type, HeroType::Wolf);
    EXPECT_EQ(r.side, EntityType::Player);
    EXPECT_EQ(r.node, (engine::Vector2Int{0, 3}));
    EXPECT_EQ(r.hp, 600);
    EXPECT_EQ(r.hpTotal, 600);
    EXPECT_FLOAT_EQ(r.armor, 5.f);
    EXPECT_EQ(r.damage, 42);
    EXPECT_FLOAT_EQ(r.interval, 1.1f);

    Place(PostConfig(), {7, 7}, EntityType::Enemy);
    StartBattle();
    h->OnBonusAttackSpeedFactor(0.25f);
    h->OnBonusArmor(6.f);
    h->AddClassApply(ClassHero::Hunter);
    h->AddClassApply(ClassHero::Guardian);
    // Readout gives a snapshot, so it has to be taken again to see the bonuses. The speed factor
    // shortens the interval by a quarter of 1.1, and the classes come in the order they were
    // added.
    r = h->Readout();
    EXPECT_FLOAT_EQ(r.interval, 1.1f - 0.275f);
    EXPECT_FLOAT_EQ(r.armor, 11.f);
    EXPECT_EQ(r.classes, (std::vector<ClassHero>{ClassHero::Hunter, ClassHero::Guardian}));
    EXPECT_FALSE(r.dying);
}

}  // namespace
