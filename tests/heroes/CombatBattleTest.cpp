/*
 * Plays small battles on the fixture's board, frame by frame at 60 frames a second, and checks
 * cell states, hit points, mana and timing; the last tests drive the crystal that takes damage
 * when enemies get through. A test makes configs, places heroes, calls StartBattle, in which units
 * search and may claim cells at once, and then advances time with Frames or Seconds. The cells,
 * the BattleManager instance and the EventHandler events are the state through which units affect
 * each other, so a test can stage a situation by writing a cell or the battle phase directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "heroes/CombatBehaviour.h"
#include "heroes/MainCrystal.h"
#include "board/BoardHelper.h"
#include "economy/ScoreCalculator.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "match/MainGameHelper.h"
#include "scenes/HeroTemplates.h"

namespace {

using ct::test::CombatFixture;
using engine::Vector2Int;
using S = CellPointState;

class CombatBattleTest : public CombatFixture {
protected:
    /// Every unit's hit points and node after each frame, to compare whole battles.
    std::string Trace(int frames) {
        // One line is written per frame, players before enemies, each unit as hp@x,y; so two fresh
        // units could give "300@0,3;200@7,3;". The frame runs before the reading, so the state at
        // the start is not in the text.
        std::string out;
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            for (auto* list : {&players, &enemies})
                for (auto& ref : *list)
                    if (Hero* h = ref.Get()) {
                        UnitReadout r = h->Readout();
                        out += std::to_string(r.hp) + "@" + std::to_string(r.node.x) + "," + std::to_string(r.node.y) + ";";
                    }
            out += "\n";
        }
        return out;
    }


public:
    int deaths = 0;
    // Public because test bodies run in classes derived from this one, and C++ does not let them
    // form &CombatBattleTest::CountDeath for a protected member.
    void CountDeath(Hero*) { ++deaths; }
};

TEST_F(CombatBattleTest, MeleeAgainstMeleeClosesInAndFightsToADeath) {
    HeroConfig& wolf = Config({.type = HeroType::Wolf, .hp = 300, .damageMin = 40, .damageMax = 60, .attackSpeed = 1.f});
    HeroConfig& troll = Config({.type = HeroType::JungleTroll, .hp = 200, .damageMin = 30, .damageMax = 50, .attackSpeed = 1.f});
    Hero* p = Place(wolf, {0, 3}, EntityType::Player);
    Hero* e = Place(troll, {7, 3}, EntityType::Enemy);
    EventHandler::onHeroDie.Add(static_cast<CombatBattleTest*>(this), &CombatBattleTest::CountDeath);
    StartBattle();

    // Both jump toward each other and stand adjacent within a couple of seconds.
    Seconds(2.f);
    Vector2Int a = p->Entity()->Point(), b = e->Entity()->Point();
    // The larger of the two axis distances is compared, so a diagonal neighbour counts as
    // adjacent: (3,3) and (4,4) give 1.
    EXPECT_LE(std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)), 1) << "adjacent after closing in";
    EXPECT_EQ(StateAt(a.x, a.y), S::HasPlayer);
    EXPECT_EQ(StateAt(b.x, b.y), S::HasEnemy);

    // By plain damage the troll's 200 points last four or five hits of 40 to 60, and the wolf's
    // 300 last six to ten of 30 to 50. At one attack a second, 15 s leaves room for a death
    // without fixing who wins.
    Seconds(15.f);
    EXPECT_EQ(deaths, 1);
    bool playerDied = p->Entity()->Dying(), enemyDied = e->Entity()->Dying();
    EXPECT_NE(playerDied, enemyDied);
    Hero* dead = playerDied ? p : e;
    // A dying unit still reports the node it stood on, which is how the freed cell is found.
    Vector2Int deadNode = dead->Entity()->Point();
    EXPECT_EQ(StateAt(deadNode.x, deadNode.y), S::Empty) << "a death frees the cell";
    EXPECT_FALSE(dead->gameObject()->activeSelf());
    EXPECT_GT((playerDied ? e : p)->Hp(), 0);
    EXPECT_GT(p->Mana(), 0) << "attacking and being hit fill mana";
}

TEST_F(CombatBattleTest, SameSeedSameBattleHitForHit) {
    auto run = [this](uint32_t seed) {
        // The base teardown is called directly, so configs from an earlier run stay in the fixture
        // until the test ends. SetUp then builds a new board for the next run.
        GameFixture::TearDown();
        SetUp();
        // Seeding follows SetUp, so random numbers drawn while the board is built cannot shift the
        // rolls of the battle.
        engine::Random::SeedAll(seed);
        HeroConfig& a = Config({.type = HeroType::Wolf, .hp = 400, .damageMin = 20, .damageMax = 70, .attackSpeed = 0.8f});
        HeroConfig& b = Config({.type = HeroType::ElfArcher, .hp = 250, .damageMin = 30, .damageMax = 45, .range = 3});
        HeroConfig& c = Config({.type = HeroType::Yeti, .hp = 500, .damageMin = 25, .damageMax = 55, .attackSpeed = 1.2f});
        Place(a, {0, 2}, EntityType::Player);
        Place(b, {1, 5}, EntityType::Player);
        Place(c, {7, 4}, EntityType::Enemy);
        Place(a, {6, 1}, EntityType::Enemy);
        StartBattle();
        return Trace(900);
    };
    std::string first = run(7);
    std::string second = run(7);
    EXPECT_EQ(first, second);
    // This guards the equality above: with fixed damage, or a trace blind to the rolls, two equal
    // runs would prove nothing.
    EXPECT_NE(first, run(8)) << "another seed rolls other hits";
}

TEST_F(CombatBattleTest, RangedUnitWalksUntilTheTargetIsInRangeThenShoots) {
    // Equal minimum and maximum damage make each hit exactly 40, which the remainder check at the
    // end relies on.
    HeroConfig& archer = Config({.type = HeroType::ElfArcher, .hp = 300, .damageMin = 40, .damageMax = 40, .range = 2});
    // A target that never moves: in range from anywhere, and harmless.
    HeroConfig& post = Config({.type = HeroType::IceMage, .hp = 10000, .damageMin = 0, .damageMax = 0, .range = 10});
    Hero* p = Place(archer, {0, 3}, EntityType::Player);
    Hero* e = Place(post, {7, 3}, EntityType::Enemy);
    StartBattle();

    // No frame has run yet. The search inside StartBattle already empties the old cell and marks
    // the destination HasPlayerNode, while the unit's own Point changes only on landing. With
    // range 2 and the target in row 7, the destination is row 7 - 2 = 5.
    EXPECT_EQ(StateAt(0, 3), S::Empty) << "the jump frees the old cell at once";
    EXPECT_EQ(StateAt(5, 3), S::HasPlayerNode) << "the first cell from which (7,3) is two rows away";
    // The jump is timed by the distance to the target: 7 / 6 s, capped at 1 s. So 1.5 s is past
    // the landing, when HasPlayerNode becomes HasPlayer.
    Seconds(1.5f);
    EXPECT_EQ(p->Entity()->Point(), (Vector2Int{5, 3}));
    EXPECT_EQ(StateAt(5, 3), S::HasPlayer);
    EXPECT_EQ(e->Entity()->Point(), (Vector2Int{7, 3})) << "the post shoots from where it stands";
    Seconds(3.f);
    EXPECT_LT(e->Hp(), 10000);
    EXPECT_EQ((10000 - e->Hp()) % 40, 0) << "whole hits of 40 (no armor)";
}

TEST_F(CombatBattleTest, MeleeUnitFacingASurroundedTargetWaitsAndResearches) {
    HeroConfig& wolf = Config({.type = HeroType::Wolf});
    HeroConfig& dummy = Config({.type = HeroType::Yeti, .hp = 10000, .damageMin = 0, .damageMax = 0});
    Hero* p = Place(wolf, {0, 0}, EntityType::Player);
    Place(dummy, {5, 5}, EntityType::Enemy);
    // Every neighbour of the enemy is taken by the player's side (cells only, nobody to hit).
    for (int i = 0; i < 8; ++i) Cell(5 + BoardHelper::dx[i], 5 + BoardHelper::dy[i])->SetState(S::HasPlayer);
    StartBattle();

    // The cast is not checked at run time, so it must match the component Place picks for this
    // hero type and side.
    auto* unit = static_cast<CombatBehaviour<Player, false>*>(p->Entity());
    EXPECT_EQ(unit->UpdateCallback(), &Entity::UpdatePreSearch);
    // Half a second is the wait between searches, so the rounds together span several retries,
    // each ending back in UpdatePreSearch without a jump.
    for (int k = 0; k < 4; ++k) {
        Seconds(0.5f);
        EXPECT_EQ(unit->UpdateCallback(), &Entity::UpdatePreSearch);
        EXPECT_EQ(unit->Point(), (Vector2Int{0, 0}));
    }
    EXPECT_EQ(StateAt(0, 0), S::HasPlayer) << "it never left its cell";
}

TEST_F(CombatBattleTest, NoOpponentsMeansSearchingEveryHalfSecondForever) {
    Hero* p = Place(Config({.type = HeroType::Wolf}), {0, 0}, EntityType::Player);
    StartBattle();
    auto* unit = static_cast<CombatBehaviour<Player, false>*>(p->Entity());
    EXPECT_EQ(unit->UpdateCallback(), &Entity::UpdatePreSearch);
    // 29 frames are 0.483 s, just short of the 0.5 s wait. Two more make 0.517 s, so the timer has
    // run out and been set again, and should read a little under 0.5.
    Frames(29);
    EXPECT_GT(unit->RemainTime(), 0.f);
    Frames(2);
    EXPECT_GT(unit->RemainTime(), 0.4f) << "searched again and waits anew";
    EXPECT_EQ(p->Mana(), 0);
}

TEST_F(CombatBattleTest, AJumpLandingAfterTheBattleLeavesItsClaimUntilTheReset) {
    HeroConfig& wolf = Config({.type = HeroType::Wolf});
    // Range 10 covers the whole board, so the post has no reason to jump and the only claimed cell
    // is the wolf's.
    HeroConfig& post = Config({.type = HeroType::IceMage, .hp = 10000, .damageMin = 0, .damageMax = 0, .range = 10});
    Hero* p = Place(wolf, {0, 3}, EntityType::Player);
    Place(post, {7, 3}, EntityType::Enemy);
    StartBattle();
    ASSERT_EQ(p->Entity()->UpdateCallback(), &Entity::UpdateJump);
    ASSERT_EQ(StateAt(6, 3), S::HasPlayerNode);
    // The phase changes while the wolf is in the air. Its jump lasts at most 1 s, so the 2 s that
    // follow include the moment it would have landed.
    SetPhase(StatusBattle::EndRound);
    Seconds(2.f);
    EXPECT_EQ(StateAt(6, 3), S::HasPlayerNode) << "nobody occupies the claimed cell";
    EXPECT_EQ(Cell(6, 3)->Hero(), nullptr);
    EXPECT_EQ(p->Entity()->Point(), (Vector2Int{0, 3})) << "the unit is placed nowhere new";
    EXPECT_EQ(StateAt(0, 3), S::Empty);

    SetPhase(StatusBattle::Prepare);
    p->OnReset();
    // OnReset restores the starting cell at once, without a frame in between; the check after 0.3
    // s covers the second, delayed placement.
    EXPECT_EQ(StateAt(0, 3), S::HasPlayer);
    EXPECT_EQ(Cell(0, 3)->Hero(), p);
    Seconds(0.3f);
    EXPECT_EQ(Cell(0, 3)->Hero(), p) << "placed again 0.2 s later";
    EXPECT_FLOAT_EQ(p->transform()->position().z, Cell(0, 3)->transform()->position().z);
}

TEST_F(CombatBattleTest, AnAttackOnATargetStillLandingWaitsATenthOfASecond) {
    HeroConfig& wolf = Config({.type = HeroType::Wolf, .attackSpeed = 0.5f});
    // attackSpeed is the time in seconds between attacks, so 100 keeps the post from attacking
    // again during the test, while the wolf's 0.5 brings its second attack after half a second.
    HeroConfig& post = Config({.type = HeroType::Yeti, .hp = 10000, .damageMin = 0, .damageMax = 0, .attackSpeed = 100.f});
    Hero* p = Place(wolf, {3, 3}, EntityType::Player);
    Place(post, {4, 3}, EntityType::Enemy);
    StartBattle();
    Entity* unit = p->Entity();
    ASSERT_TRUE(unit->Attacking());
    // The enemy takes off and is landing on its cell again when the next attack comes.
    Cell(4, 3)->SetState(S::HasEnemyNode);
    // The second attack falls due here and finds HasEnemyNode instead of HasEnemy, so the wolf
    // goes into its pre-attack wait.
    Seconds(0.5f);
    ASSERT_TRUE(unit->PreAttacking());
    Cell(4, 3)->SetState(S::HasEnemy);
    // The cell is ready again, but the wait runs its full 0.1 s, which is 6 frames: after 5 the
    // unit still waits, after 7 it attacks.
    Frames(5);
    EXPECT_TRUE(unit->PreAttacking()) << "not before 0.1 s";
    Frames(2);
    EXPECT_TRUE(unit->Attacking());
}

TEST_F(CombatBattleTest, AJumpTakesTheTimeOfTheDistanceToTheTargetNotToTheDestination) {
    // Three cells from the target, two from the cell beside it: 3 / 6 = 0.5 s, not 0.33 s.
    Hero* p = Place(Config({.type = HeroType::Wolf}), {0, 3}, EntityType::Player);
    // A ranged post that has the player in range: it shoots from where it stands.
    Place(Config({.type = HeroType::IceMage, .hp = 10000, .damageMin = 0, .damageMax = 0, .range = 10}), {3, 3}, EntityType::Enemy);
    StartBattle();
    Entity* unit = p->Entity();
    ASSERT_EQ(unit->UpdateCallback(), &Entity::UpdateJump);
    // 0.4 s lies between the two candidate durations, 0.33 s and 0.5 s, so a unit still jumping
    // here tells them apart. The further 0.15 s brings the total to 0.55 s, past the landing.
    Seconds(0.4f);
    EXPECT_EQ(unit->UpdateCallback(), &Entity::UpdateJump) << "still in the air";
    EXPECT_EQ(unit->Point(), (Vector2Int{0, 3}));
    Seconds(0.15f);
    EXPECT_NE(unit->UpdateCallback(), &Entity::UpdateJump);
    // Only x is checked, since (2,2), (2,3) and (2,4) all touch the target.
    EXPECT_EQ(unit->Point().x, 2) << "landed beside the target";
}

TEST_F(CombatBattleTest, AResetHeroIsPlacedAgainAfterAFifthOfASecond) {
    Hero* p = Place(Config({.type = HeroType::Wolf}), {0, 3}, EntityType::Player);
    StartBattle();
    SetPhase(StatusBattle::Prepare);
    p->OnReset();
    ASSERT_EQ(Cell(0, 3)->Hero(), p);
    // Something clears the cell in between (an enemy removed from it at the start of Prepare).
    EventHandler::SetEmptyBoardNode({0, 3});
    ASSERT_TRUE(Cell(0, 3)->IsEmpty());
    // 0.15 s is before the second placement at 0.2 s; the next 0.1 s brings the total to 0.25 s,
    // just after it.
    Seconds(0.15f);
    EXPECT_TRUE(Cell(0, 3)->IsEmpty());
    Seconds(0.1f);
    EXPECT_EQ(Cell(0, 3)->Hero(), p) << "the second placement puts it back";
    EXPECT_EQ(StateAt(0, 3), S::HasPlayer);
}

TEST_F(CombatBattleTest, AProjectileLandingAfterTheRoundDoesNothing) {
    HeroConfig& archer = Config({.type = HeroType::ElfArcher, .damageMin = 40, .damageMax = 40, .bulletTime = 0.1f, .range = 10});
    // A harmless target that shoots from where it stands.
    HeroConfig& dummy = Config({.type = HeroType::IceMage, .hp = 1000, .damageMin = 0, .damageMax = 0, .range = 10});
    Hero* p = Place(archer, {0, 3}, EntityType::Player);
    Hero* e = Place(dummy, {7, 3}, EntityType::Enemy);
    StartBattle();
    // The shot leaves 0.1 s into the attack and flies 1 s (over 5 units).
    Frames(8);
    ASSERT_TRUE(p->Entity()->IsBullet());
    // Mana is read with the shot in the air, so a later rise comes from the landing and not from
    // the launch.
    int mana = p->Mana();
    SetPhase(StatusBattle::EndRound);
    Seconds(1.5f);
    EXPECT_EQ(e->Hp(), 1000) << "outside the battle a hit changes nothing";
    EXPECT_GT(p->Mana(), mana) << "the attacker's own reaction still runs";
}

TEST_F(CombatBattleTest, AShotLandingOnAnAllyThatSteppedIntoTheCellStrikesNobody) {
    HeroConfig& archer = Config({.type = HeroType::ElfArcher, .damageMin = 40, .damageMax = 40, .bulletTime = 0.1f, .range = 10});
    HeroConfig& post = Config({.type = HeroType::IceMage, .hp = 1000, .damageMin = 0, .damageMax = 0, .range = 10});
    Hero* p = Place(archer, {0, 3}, EntityType::Player);
    Hero* e = Place(post, {7, 3}, EntityType::Enemy);
    StartBattle();
    Frames(8);
    ASSERT_TRUE(p->Entity()->IsBullet()) << "the shot is in the air";
    // The enemy steps away and a player hero takes its cell before the shot lands.
    Cell(7, 3)->SetState(S::Empty);
    Cell(6, 0)->SetState(S::HasEnemy);
    Cell(6, 0)->SetHero(e, false);
    Hero* ally = Place(post, {7, 3}, EntityType::Player);
    // StartBattle has already run, so the late hero gets its OnStart here. OnSearch is left out,
    // so the test does not send it after a target.
    ally->OnStart();
    int mana = p->Mana();
    // The shot leaves at about frame 6 and flies 60 frames, so it lands near frame 66; this wait
    // ends at frame 68.
    Seconds(1.f);
    EXPECT_EQ(ally->Hp(), ally->HpTotal());
    EXPECT_EQ(p->Mana(), mana) << "no hit, no reaction";
}

TEST_F(CombatBattleTest, AnIntervalShorterThanTheBulletTimeNeverHits) {
    // A hit falls due 0.2 s into an attack, but a new attack starts every 0.1 s, so the pending
    // hit is replaced before its time. Config values must keep bulletTime below attackSpeed for a
    // unit to do damage.
    HeroConfig& quick = Config({.type = HeroType::Wolf, .damageMin = 50, .damageMax = 50, .attackSpeed = 0.1f, .bulletTime = 0.2f});
    HeroConfig& dummy = Config({.type = HeroType::Yeti, .hp = 1000, .damageMin = 0, .damageMax = 0});
    Place(quick, {3, 3}, EntityType::Player);
    Hero* e = Place(dummy, {4, 3}, EntityType::Enemy);
    StartBattle();
    Seconds(3.f);
    EXPECT_EQ(e->Hp(), 1000);
}

TEST_F(CombatBattleTest, JumpAndProjectileDurationsFollowTheDistance) {
    Hero* p = Place(Config({.type = HeroType::Wolf}), {0, 0}, EntityType::Player);
    Entity* u = p->Entity();
    // The jump takes distance / 6, held between 0.3 and 1 s; the projectile takes distance / 5,
    // held between 0.2 and 1 s. A distance of 3 lies inside both ranges and gives 0.5 and 0.6,
    // while 0.5 falls below both and gives the minimums.
    struct Case {
        float distance, jump, bullet;
    } cases[] = {{12.f, 1.f, 1.f}, {1.f, 0.3f, 0.2f}, {3.f, 0.5f, 0.6f}, {0.5f, 0.3f, 0.2f}, {5.f, 5.f / 6.f, 1.f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(u->DurationJunp(c.distance), c.jump) << c.distance;
        EXPECT_FLOAT_EQ(u->SpeedBullet(c.distance), c.bullet) << c.distance;
    }
}

TEST_F(CombatBattleTest, CrystalLosesTheTableSumOverSurvivingEnemies) {
    engine::GameObject* crystal = engine::GameObject::Instantiate(HeroTemplates::Crystal());
    crystal->transform()->SetPosition({0.f, 0.f, -6.f});
    auto* mc = crystal->GetComponent<MainCrystal>();
    mc->SetEnabled(true);
    // This copies the position, so it has to come after SetPosition.
    MainGameHelper::MainCrystallPos = crystal->transform()->position();

    struct Foe {
        int rank, level;
        bool dead;
    } foes[] = {{1, 1, false}, {2, 1, false}, {3, 2, false}, {4, 3, false}, {4, 3, true}};
    int expected = 0;
    for (size_t i = 0; i < std::size(foes); ++i) {
        HeroConfig& c = Config({.type = HeroType::Wolf, .rank = foes[i].rank});
        Hero* h = Place(c, {7, static_cast<int>(i)}, EntityType::Enemy, foes[i].level);
        if (foes[i].dead)
            h->Entity()->OnDie();
        else
            expected += ScoreCalculator::DamageCalculate(foes[i].rank, foes[i].level);
    }
    // The expected sum comes from the same calculator the game uses, so the literal 13 pins the
    // table itself: a changed entry fails here even if both sides still agree.
    EXPECT_EQ(expected, 1 + 1 + 4 + 7);
    BattleManager* bm = BattleManager::Instance();
    int before = bm->HP();
    // The dead foe is called too, so leaving it out of the damage is up to OnAttackMainGame and
    // not to this loop.
    for (auto& e : enemies) e->OnAttackMainGame();
    Seconds(0.5f);
    EXPECT_EQ(bm->HP(), before) << "still in flight";
    Seconds(3.f);
    EXPECT_EQ(bm->HP(), before - expected);
    EXPECT_EQ(mc->ResultPopupShows(), 0);
}

TEST_F(CombatBattleTest, CrystalOpensTheResultAtZeroAndOnEveryLaterLanding) {
    engine::GameObject* crystal = engine::GameObject::Instantiate(HeroTemplates::Crystal());
    auto* mc = crystal->GetComponent<MainCrystal>();
    BattleManager* bm = BattleManager::Instance();
    bm->SetHP(6);
    // Rank 4 at level 3 costs 7, one more than the 6 points left, so the result shows that hit
    // points stop at 0 instead of reaching -1.
    EventHandler::OnTakeDamageMainPlayer(4, 3);
    EXPECT_EQ(bm->HP(), 0);
    EXPECT_EQ(mc->ResultPopupShows(), 1);
    EventHandler::OnTakeDamageMainPlayer(1, 1);
    EXPECT_EQ(bm->HP(), 0);
    EXPECT_EQ(mc->ResultPopupShows(), 2);
}

TEST_F(CombatBattleTest, CrystalTouchSquare) {
    engine::GameObject* crystal = engine::GameObject::Instantiate(HeroTemplates::Crystal());
    crystal->transform()->SetPosition({1.f, 0.f, -5.f});
    auto* mc = crystal->GetComponent<MainCrystal>();
    std::vector<bool> info, sell;
    struct Listener {
        std::vector<bool>* info;
        std::vector<bool>* sell;
        void Info(bool v) { info->push_back(v); }
        void Sell(bool v, Hero*) { sell->push_back(v); }
    } l{&info, &sell};
    EventHandler::onShowPopupMainInfo.Add(&l, &Listener::Info);
    EventHandler::onShowSellPopup.Add(&l, &Listener::Sell);
    // The point is 0.6 off on both axes, about 0.85 away in a straight line, so a hit means a
    // square and not a circle. The misses below are 0.66 off on one axis, which puts the half side
    // between 0.6 and 0.66.
    EXPECT_TRUE(mc->OnTouchPressed({1.6f, 0.f, -5.6f}));
    EXPECT_EQ(info, std::vector<bool>{true});
    // A hit also raises the sell popup event with false, next to the true for the main info.
    EXPECT_EQ(sell, std::vector<bool>{false});
    EXPECT_FALSE(mc->OnTouchPressed({1.66f, 0.f, -5.f}));
    EXPECT_FALSE(mc->OnTouchPressed({1.f, 0.f, -4.34f}));
    EXPECT_EQ(info.size(), 1u) << "a miss raises nothing";
    // The touch is 3 units above the crystal and still counts, so only x and z matter.
    EXPECT_TRUE(mc->OnTouchMoved({0.4f, 3.f, -5.f}));
    // The listener is a local object, so it must leave the global events before it goes out of
    // scope, or a later raise would call into a dead object.
    EventHandler::onShowPopupMainInfo.Remove(&l, &Listener::Info);
    EventHandler::onShowSellPopup.Remove(&l, &Listener::Sell);
}

}  // namespace
