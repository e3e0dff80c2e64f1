/*
 * Fights small staged battles and checks what the traits do to hit points, damage, armor, mana and
 * attack intervals. A test joins player heroes, adds enemies, calls BuildEffects and then
 * StartBattle, and reads the heroes at once or after some frames. BuildEffects has to come first
 * because heroes take up the trait effects when they start. Tests that loop over cases rebuild the
 * game for each one, so heroes and type numbering begin afresh. Heroes whose own hits would
 * disturb a measurement get a very long attack interval and bullet time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TraitFixture.h"
#include "engine/core/Random.h"
#include "match/EventHandler.h"

namespace {

using ct::test::TraitFixture;
using C = ClassHero;
using S = SpeciesHero;

int CountOf(const std::vector<C>& v, C c) { return static_cast<int>(std::count(v.begin(), v.end(), c)); }
int CountOf(const std::vector<S>& v, S s) { return static_cast<int>(std::count(v.begin(), v.end(), s)); }

class TraitBattleTest : public TraitFixture {
protected:
    /// A target that stands, takes hits and hits back for nothing.
    Hero* Dummy(engine::Vector2Int node, SpeciesHero s = S::Forgotten) {
        return AddEnemy({.hp = 1000000, .damageMin = 0, .damageMax = 0, .heroClass = C::King, .species = s}, node);
    }
    /// Every per-frame hit-point drop of a hero over n frames.
    std::vector<int> Drops(Hero* h, int frames) {
        // The comparison is made frame by frame, so two hits landing in one frame appear as a
        // single larger drop, and a frame that ends level or higher adds nothing.
        std::vector<int> out;
        for (int f = 0; f < frames; ++f) {
            int before = h->Hp();
            Frames(1);
            if (h->Hp() < before) out.push_back(before - h->Hp());
        }
        return out;
    }
};

// Classes go first, so the flat Warrior +40 is inside the medium damage a Human's 20 % is taken of.
TEST_F(TraitBattleTest, ClassBonusesEnterTheHumanShare) {
    struct Case {
        const char* name;
        int warriors;
        // The first two figures are final values, but otherDamage is the Guardian's damage before
        // its Human share. The test adds a fifth to it: 100 becomes 120, and 135 becomes 162.
        int humanWarriorDamage, warriorDamage, otherDamage;
    };
    const Case cases[] = {
        {"3 Warriors: +40 for Warriors, Human 20 % on top", 3, 168, 140, 100},  // (100 + 40) * 1.2
        {"5 Warriors: +35 % for the whole side, no flat +40", 5, 162, 135, 135},  // 135 + 27
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this pair the second case would still have the first case's Warriors on its
        // board. SetUp also puts the type counter back to 0, so the types can be used again. The
        // last SetUp is matched by the TearDown that gtest runs after the test body.
        GameFixture::TearDown();
        SetUp();
        const Stats base{.hp = 1000, .damageMin = 100, .damageMax = 100, .armor = 10.f};
        Stats hw = base;
        hw.heroClass = C::Warrior;
        hw.species = S::Human;
        Hero* humanWarrior = Join(hw, {0, 0});
        Stats w = base;
        w.heroClass = C::Warrior;
        w.species = S::Giant;
        // The Human Warrior is already one of the counted types, so one fewer joins here. With 5
        // Warriors, four Giants take columns 1 to 4.
        std::vector<Hero*> warriors = JoinTypes(c.warriors - 1, w, 0, 1);
        Stats o = base;
        o.heroClass = C::Guardian;
        o.species = S::Human;  // a second Human type
        Hero* other = Join(o, {1, 0});
        BuildEffects();
        StartBattle();

        EXPECT_EQ(humanWarrior->DamageMedium(), c.humanWarriorDamage);
        EXPECT_EQ(warriors[0]->DamageMedium(), c.warriorDamage);
        EXPECT_FLOAT_EQ(warriors[0]->Armor(), 10.f) << "no Human share for a Giant";
        EXPECT_FLOAT_EQ(humanWarrior->Armor(), 12.f) << "20 % of base armor";
        // The Guardian is a Human too: it gets the Human share of whatever the Warriors gave it.
        EXPECT_EQ(other->DamageMedium(), c.otherDamage + c.otherDamage / 5);
        // Three Warriors strengthen Warriors alone, so the Guardian carries no Warrior tag. From
        // five the bonus covers the whole side and tags it once.
        EXPECT_EQ(CountOf(other->ClassApply(), C::Warrior), c.warriors >= 5 ? 1 : 0);
        EXPECT_EQ(humanWarrior->ClassApply(), std::vector<C>{C::Warrior});
        EXPECT_EQ(humanWarrior->SpeciesApply(), std::vector<S>{S::Human});
    }
}

TEST_F(TraitBattleTest, GiantsGainMaximumHitPointsAndStartFull) {
    struct Case {
        const char* name;
        int types;
        int copiesOfFirst;
        int bonus;
    };
    // The first case separates copies from types: two heroes of one type count once and stay below
    // the two types that bring 400. Three types still give 400, and the fourth raises it to 800.
    const Case cases[] = {{"one type, two copies", 1, 2, 0}, {"two types", 2, 1, 400}, {"three types", 3, 1, 400},
                          {"four types", 4, 1, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture::TearDown();
        SetUp();
        Stats giant = Sturdy(C::Guardian, S::Giant);
        giant.hp = 1000;
        giant.damageMin = giant.damageMax = 1;
        HeroConfig& first = NewType(giant);
        std::vector<Hero*> giants;
        // Copies share one config but join at different levels, the first at 1 and the second at
        // 2. That is why the bonus is checked against each hero's own HpBase.
        for (int i = 0; i < c.copiesOfFirst; ++i) giants.push_back(Join(first, {0, i}, i + 1));
        for (int i = 1; i < c.types; ++i) giants.push_back(Join(giant, {1, i}));
        Hero* human = Join(Sturdy(C::Knight, S::Human), {1, 7});
        Dummy({7, 0});
        BuildEffects();
        StartBattle();
        for (Hero* g : giants) {
            EXPECT_EQ(g->HpTotal(), g->HpCmp().HpBase() + c.bonus);
            // The single enemy deals 0 damage, so nothing but a missing heal could leave a Giant
            // below its raised maximum.
            EXPECT_EQ(g->Hp(), g->HpTotal()) << "healed to the new maximum";
        }
        EXPECT_EQ(human->HpTotal(), 100000) << "only Giants";
        Seconds(3.f);
        EXPECT_EQ(giants.back()->HpTotal(), giants.back()->HpCmp().HpBase() + c.bonus) << "the bonus lasts the battle";
    }
}

TEST_F(TraitBattleTest, HuntersAttackEveryThreeQuartersOfTheirInterval) {
    Stats hunter = Sturdy(C::Hunter, S::Human);
    hunter.bulletTime = 0.1f;
    std::vector<Hero*> hunters = {Join(hunter, {0, 0})};
    // These three bring the count to 4 Hunter types without landing a hit, so the damage on the
    // first target comes from hunters[0].
    for (Hero* h : JoinTypes(3, NeverHits(hunter), 0, 2)) hunters.push_back(h);
    Stats plain = hunter;
    plain.heroClass = C::Guardian;
    Hero* guardian = Join(plain, {0, 7});
    // Each of the first hunter and the guardian faces its own target; the other hunters stand aside.
    Hero* hunterTarget = Dummy({1, 0});
    Hero* guardianTarget = Dummy({1, 7});
    BuildEffects();
    StartBattle();
    EXPECT_FLOAT_EQ(hunters[0]->AttackSpeed(), 0.75f);
    EXPECT_FLOAT_EQ(guardian->AttackSpeed(), 1.f) << "4 Hunter types speed up Hunters only";
    Seconds(9.f);
    // Hits are derived from lost hit points, with Sturdy's base damage of 10 as the unit. Both
    // targets use the same divisor, which keeps the two numbers comparable.
    int hunterHits = (1000000 - hunterTarget->Hp()) / 10;
    int guardianHits = (1000000 - guardianTarget->Hp()) / 10;
    // Nine seconds: about 9 swings at 1 s, 12 at 0.75 s.
    EXPECT_LE(guardianHits, 10);
    EXPECT_GE(hunterHits, 12);
    // An interval of three quarters means 4 Hunter hits for 3 Guardian hits. With 12 against 9
    // this reads 36 >= 33; the slack of 3 is worth one Hunter hit at the edge of the time window.
    EXPECT_GE(hunterHits * 3, guardianHits * 4 - 3) << hunterHits << " vs " << guardianHits;
}

TEST_F(TraitBattleTest, KnightShieldRisesOnlyOnTheKnightsOwnAttacks) {
    Stats fast = Sturdy(C::Knight, S::Human);
    fast.attackSpeed = 0.25f;
    fast.bulletTime = 0.05f;
    Hero* attacking = Join(fast, {0, 0});
    Stats slow = fast;
    slow.attackSpeed = 100.f;
    slow.bulletTime = 50.f;  // its first hit would land long after the test
    // Being of another type, this Knight also completes the pair that activates the trait, so both
    // Knights have the same chance and differ in whether they attack.
    Hero* idle = Join(slow, {0, 7});
    Stats hitter{.hp = 1000000, .damageMin = 20, .damageMax = 20, .attackSpeed = 0.25f, .bulletTime = 0.05f,
                 .heroClass = C::King, .species = S::Forgotten};
    AddEnemy(hitter, {1, 0});
    AddEnemy(hitter, {1, 7});
    BuildEffects();
    StartBattle();
    EXPECT_FLOAT_EQ(attacking->ArmorHpCmp().FactorActive(), 0.15f);
    EXPECT_EQ(attacking->ArmorHpCmp().ArmorHpBonus(), 120);
    // The idle Knight carries the trait as well. Its missing shield later on can therefore not be
    // explained by a missing bonus.
    EXPECT_EQ(idle->ClassApply(), std::vector<C>{C::Knight});

    int raised = 0;
    bool idleEverShielded = false;
    bool wasUp = false;
    int idleHpBefore = idle->Hp();
    for (int f = 0; f < 10 * 60; ++f) {
        Frames(1);
        bool up = attacking->ArmorHpCmp().IsActive();
        // A raise is counted where the shield goes from down to up, so one that stays up for many
        // frames counts once. Ten seconds at a 0.25 s interval allow about 40 attacks, and a
        // chance of 0.15 makes that roughly 6 raises.
        if (up && !wasUp) ++raised;
        wasUp = up;
        idleEverShielded |= idle->ArmorHpCmp().IsActive();
    }
    EXPECT_GT(raised, 0) << "about one attack in seven raises it";
    // If the idle Knight were never hit, the shield check that follows would pass without proving
    // anything.
    EXPECT_LT(idle->Hp(), idleHpBefore) << "the idle Knight is being hit";
    EXPECT_FALSE(idleEverShielded) << "being hit never raises the shield";
}

TEST_F(TraitBattleTest, PriestsGiveEveryHeroOfTheirSideManaEachSecondOnce) {
    struct Case {
        const char* name;
        EntityType side;
        int priests;
        int perSecond;
    };
    const Case cases[] = {{"2 player Priests: nothing", EntityType::Player, 2, 0},
                          {"3 player Priests: 15", EntityType::Player, 3, 15},
                          {"4 player Priests: 20", EntityType::Player, 4, 20},
                          {"3 enemy Priests: 15 for the enemies", EntityType::Enemy, 3, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture::TearDown();
        SetUp();
        // Far apart and unable to land a hit, so only the regeneration fills mana.
        Stats priest = Sturdy(C::Priest, S::Human);
        priest.bulletTime = 50.f;
        priest.attackSpeed = 100.f;
        Stats other = priest;
        other.heroClass = C::Guardian;
        std::vector<Hero*> side;
        if (c.side == EntityType::Player) {
            side = JoinTypes(c.priests, priest);
            side.push_back(Join(other, {0, 7}));
        } else {
            for (int i = 0; i < c.priests; ++i) side.push_back(AddEnemy(priest, {7, i}));
            side.push_back(AddEnemy(other, {7, 7}));
        }
        // The opponent gets the same Guardian stats as the extra hero on the Priests' side, so
        // side is the difference that matters between them.
        Hero* opponent = c.side == EntityType::Player ? AddEnemy(other, {7, 4}) : Join(other, {0, 4});
        BuildEffects();
        StartBattle();
        // Three seconds plus 5 frames take the run past the third mana tick but well short of the
        // fourth. Three Priests then give 3 * 15 = 45 mana and four give 60.
        Frames(3 * 60 + 5);
        for (Hero* h : side) {
            // Three or four Priests stand on the side, yet the bonus must not add up per Priest:
            // applied twice it would read 30 instead of 15.
            EXPECT_EQ(h->ManaCmp().ManaRegenBonus(), c.perSecond) << "exactly once per hero";
            EXPECT_EQ(h->Mana(), 3 * c.perSecond);
            // The list includes the Guardian, so this also shows that the tag reaches heroes of
            // other classes.
            EXPECT_EQ(CountOf(h->ClassApply(), C::Priest), c.perSecond > 0 ? 1 : 0);
        }
        EXPECT_EQ(opponent->Mana(), 0) << "the other side gets nothing";
    }
}

TEST_F(TraitBattleTest, WarlocksGiveTheirWholeSideLifeSteal) {
    for (int warlocks : {2, 3}) {
        SCOPED_TRACE(std::to_string(warlocks) + " Warlock types");
        GameFixture::TearDown();
        SetUp();
        Stats warlock = Sturdy(C::Warlock, S::Human);
        warlock.bulletTime = 50.f;
        warlock.attackSpeed = 100.f;
        // The Warlocks raise the type count and land no hits themselves. The life steal is
        // observed on the Guardian, which is not a Warlock.
        JoinTypes(warlocks, warlock);
        Stats fighter = Sturdy(C::Guardian, S::Human);
        fighter.damageMin = fighter.damageMax = 100;
        fighter.bulletTime = 0.1f;
        Hero* guardian = Join(fighter, {0, 7});
        Stats hitter = fighter;
        hitter.heroClass = C::King;
        hitter.damageMin = hitter.damageMax = 50;
        hitter.attackSpeed = 2.3f;  // out of step with the guardian, so heals show between its hits
        AddEnemy(hitter, {1, 7});
        BuildEffects();
        StartBattle();
        // A heal is a frame that ends with more hit points than it began with. If a 50 point hit
        // and a 35 point heal fall into the same frame, the sum is a loss and the heal is missed,
        // so the limit below is lower than the number of swings.
        int heals = 0;
        for (int f = 0; f < 8 * 60; ++f) {
            int before = guardian->Hp();
            Frames(1);
            if (guardian->Hp() > before) ++heals;
        }
        if (warlocks >= 3) {
            EXPECT_FLOAT_EQ(guardian->HpCmp().FactorRegenDamage(), 0.35f);
            EXPECT_EQ(CountOf(guardian->ClassApply(), C::Warlock), 1);
            EXPECT_GE(heals, 5) << "each of its own hits heals 35 of a 100 roll";
        } else {
            // Two Warlock types are below the threshold of three, so the Guardian's hit points may
            // fall but must not rise in any frame.
            EXPECT_EQ(heals, 0);
            EXPECT_FLOAT_EQ(guardian->HpCmp().FactorRegenDamage(), 0.f);
        }
    }
}

TEST_F(TraitBattleTest, AssassinsSometimesHitForTriple) {
    for (int assassins : {1, 2}) {
        SCOPED_TRACE(std::to_string(assassins) + " Assassin types");
        GameFixture::TearDown();
        SetUp();
        Stats a = Sturdy(C::Assassin, S::Human);
        a.attackSpeed = 0.2f;
        a.bulletTime = 0.05f;
        Hero* assassin = Join(a, {0, 0});
        // The second Assassin is Undead so that Human stays at one type. Two Human types would
        // activate the Human bonus, and the measured damage would no longer depend on the Assassin
        // trait alone.
        if (assassins > 1) JoinTypes(assassins - 1, NeverHits(Sturdy(C::Assassin, S::Undead)), 0, 4);
        Hero* target = Dummy({1, 0});
        BuildEffects();
        StartBattle();
        // Twelve seconds at a 0.2 s interval allow about 60 hits, comfortably above the 40
        // required below.
        std::vector<int> drops = Drops(target, 12 * 60);
        ASSERT_GE(drops.size(), 40u);
        int triples = static_cast<int>(std::count(drops.begin(), drops.end(), 30));
        int singles = static_cast<int>(std::count(drops.begin(), drops.end(), 10));
        EXPECT_EQ(triples + singles, static_cast<int>(drops.size())) << "hits are 10 or 30";
        if (assassins > 1) {
            EXPECT_FLOAT_EQ(assassin->DamageCmp().FactorCritDamage(), 0.1f);
            EXPECT_GT(triples, 0);
            // At a chance of 0.1 about 6 of 60 hits should be triple. The limit of a quarter, 15
            // of 60, leaves room for luck but catches a chance that is far too high.
            EXPECT_LT(triples, static_cast<int>(drops.size()) / 4);
        } else {
            EXPECT_EQ(triples, 0);
        }
    }
}

// The revival roll is a chance; over a few seeds both outcomes show, and a revived Undead always
// stands again at 65 % of its maximum.
TEST_F(TraitBattleTest, UndeadSurviveTheirFirstLethalHitRevivedAt65Percent) {
    int revived = 0, failed = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        GameFixture::TearDown();
        SetUp();
        // The seed is set after SetUp and before any hero joins, so the rolls of a round start
        // from a known state and differ between rounds.
        engine::Random::SeedAll(seed);
        Stats u{.hp = 1000, .damageMin = 1, .damageMax = 1, .heroClass = C::Guardian, .species = S::Undead};
        Hero* undead = Join(u, {0, 0});
        JoinTypes(3, Sturdy(C::Hunter, S::Undead), 0, 4);  // 4 Undead types: 75 %
        // Damage of 5000 against 1000 hit points makes a single hit lethal, both the first time
        // and after a revival.
        Stats killer{.hp = 1000000, .damageMin = 5000, .damageMax = 5000, .attackSpeed = 1.f, .bulletTime = 0.1f,
                     .heroClass = C::King, .species = S::Forgotten};
        AddEnemy(killer, {1, 0});
        BuildEffects();
        StartBattle();
        ASSERT_FLOAT_EQ(undead->HpCmp().FactorRevival(), 0.75f);
        ASSERT_FLOAT_EQ(undead->HpCmp().FactorHpRevival(), 0.65f);
        // The limit of 5 seconds turns a hit that never comes into a failed assertion instead of
        // an endless loop.
        int frames = 0;
        while (!undead->IsActiveUnDead() && frames++ < 5 * 60) Frames(1);
        ASSERT_TRUE(undead->IsActiveUnDead()) << "seed " << seed;
        EXPECT_FALSE(undead->Entity()->Dying()) << "the first lethal hit never kills";
        // Both outcomes pass through the undead state without Dying being set. A successful roll
        // leaves 1000 * 0.65 = 650 hit points, a failed one leaves 0.
        if (undead->Hp() > 0) {
            ++revived;
            EXPECT_EQ(undead->Hp(), 650) << "seed " << seed;
        } else {
            ++failed;
        }
        // The second wait needs its own 5 seconds, or the frames spent on the first hit would
        // shorten it.
        frames = 0;
        while (!undead->Entity()->Dying() && frames++ < 5 * 60) Frames(1);
        EXPECT_TRUE(undead->Entity()->Dying()) << "the next lethal hit does";
    }
    EXPECT_GT(revived, 0);
    EXPECT_GT(failed, 0);
}

TEST_F(TraitBattleTest, DarknessStartsWithFullManaFromThreeTypes) {
    for (int types : {2, 3}) {
        SCOPED_TRACE(std::to_string(types) + " Darkness types");
        GameFixture::TearDown();
        SetUp();
        std::vector<Hero*> dark = JoinTypes(types, Sturdy(C::Guardian, S::Darkness));
        Hero* human = Join(Sturdy(C::Guardian, S::Human), {0, 7});
        BuildEffects();
        StartBattle();
        EXPECT_EQ(dark[0]->Mana(), types >= 3 ? 100 : 0);
        EXPECT_EQ(CountOf(dark[0]->SpeciesApply(), S::Darkness), types >= 3 ? 1 : 0);
        // Unlike the Priest bonus, which reaches the whole side, the full mana goes to Darkness
        // heroes and leaves a Human next to them at 0.
        EXPECT_EQ(human->Mana(), 0);
    }
}

class DeathPenaltyTest : public TraitBattleTest {
public:
    std::vector<int> hpAtDeath;  // ally, other ally, enemy at the moment of the first death
    Hero* allies[2] = {nullptr, nullptr};
    Hero* enemy = nullptr;
    // Runs inside the death event and keeps the first snapshot. Later deaths change nothing
    // because the vector is no longer empty.
    void OnDie(Hero*) {
        if (hpAtDeath.empty())
            for (Hero* h : {allies[0], allies[1], enemy}) hpAtDeath.push_back(h->Hp());
    }
};

TEST_F(DeathPenaltyTest, KingAndQueenDeathsHalveTheirSide) {
    struct Case {
        const char* name;
        Stats dying;
        Stats ally0, ally1;
        std::vector<int> expected;
    };
    // The odd 1001 makes the rounding visible: after halving 501 must remain, not 500.
    const Stats queen{.hp = 1001, .heroClass = C::Guardian, .species = S::NightMare_Queen};
    const Stats human{.hp = 1001, .heroClass = C::Guardian, .species = S::Human};
    const Case cases[] = {
        {"a King's death halves the whole side",
         {.hp = 10, .heroClass = C::King, .species = S::Giant}, human, queen, {501, 501, 1000000}},
        {"a Queen's death halves the other Queens",
         {.hp = 10, .heroClass = C::Guardian, .species = S::NightMare_Queen}, human, queen, {1001, 501, 1000000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture::TearDown();
        SetUp();
        // The vector belongs to the fixture and survives the rebuild. Left filled, it would make
        // OnDie ignore the death in the second case.
        hpAtDeath.clear();
        // The dying hero and its allies never land a hit, so an enemy still at 1000000 has been
        // neither damaged nor halved.
        Stats slow = c.dying;
        slow.bulletTime = 50.f;
        slow.attackSpeed = 100.f;
        Join(slow, {3, 3});
        Stats a0 = c.ally0, a1 = c.ally1;
        a0.bulletTime = a1.bulletTime = 50.f;
        a0.attackSpeed = a1.attackSpeed = 100.f;
        allies[0] = Join(a0, {0, 0});
        allies[1] = Join(a1, {0, 7});
        enemy = AddEnemy({.hp = 1000000, .damageMin = 500, .damageMax = 500, .bulletTime = 0.05f,
                          .heroClass = C::Guardian, .species = S::Human},
                         {4, 3});
        // TEST_F runs this body in a class derived from the fixture. The cast gives the object the
        // same class as the member pointer, and Remove below has to name the same pair.
        EventHandler::onHeroDie.Add(static_cast<DeathPenaltyTest*>(this), &DeathPenaltyTest::OnDie);
        BuildEffects();
        StartBattle();
        Seconds(1.f);
        // Removed within the loop, since the next case adds the handler again and would otherwise
        // have it registered twice.
        EventHandler::onHeroDie.Remove(static_cast<DeathPenaltyTest*>(this), &DeathPenaltyTest::OnDie);
        // If nobody died, the vector is empty and the comparison fails, so a battle without a
        // death cannot pass.
        EXPECT_EQ(hpAtDeath, c.expected);
    }
}

TEST_F(TraitBattleTest, DemonDebuffsTheEnemyForTheBattleButTheEnemysDemonsFade) {
    // Player side: two Demon types; enemy side: two Demon types of its own.
    const Stats demon = NeverHits(
        {.hp = 100000, .damageMin = 100, .damageMax = 120, .armor = 10.f, .heroClass = C::King, .species = S::Demon});
    std::vector<Hero*> players = JoinTypes(2, demon);
    Stats human = demon;
    human.species = S::Forgotten;
    players.push_back(Join(human, {0, 7}));
    std::vector<Hero*> foes = {AddEnemy(human, {7, 0}), AddEnemy(human, {7, 7})};
    BuildEffects();
    // Enemies with their own Demon pair: made after the player's effects, as a wave is.
    foes.push_back(AddEnemy(demon, {7, 3}));
    foes.push_back(AddEnemy(demon, {7, 4}));
    // BuildEffects counted the wave before the Demon pair existed. Without a second count the
    // enemy half would have no active Demon effect, and the player's recovery below would prove
    // nothing.
    BattleManager::Instance()->OnCheckClassAndSpeciessEnemy();
    BattleManager::Instance()->OnResetEnemy();
    ASSERT_TRUE(SpeciesHelper::EffectsEnemy().Demo().IsActive());

    StartBattle();
    Seconds(2.f);
    for (Hero* e : foes) {
        // Two Demon types take 15 damage and 3 armor: 100 to 120 becomes 85 to 105, and armor 10
        // becomes 7. Reading this after 2 seconds also shows that the debuff stays.
        EXPECT_EQ(e->DamageCmp().DamageMin(), 85) << "100 - 15";
        EXPECT_EQ(e->DamageCmp().DamageMax(), 105);
        EXPECT_FLOAT_EQ(e->Armor(), 7.f);
        // Once for the debuff, once for its own side's Demon trait, which tags every hero of it.
        EXPECT_EQ(CountOf(e->SpeciesApply(), S::Demon), 2);
    }
    for (Hero* p : players) {
        EXPECT_EQ(p->DamageCmp().DamageMin(), 100) << "the enemy's debuff is wiped by each hero's own start";
        EXPECT_FLOAT_EQ(p->Armor(), 10.f);
    }
    // This hero is Forgotten and gets its single Demon tag from its own side. A tag left over from
    // the enemy's debuff would make two, as on the foes.
    EXPECT_EQ(players[2]->SpeciesApply(), std::vector<S>{S::Demon}) << "the trait tags the whole side";
}

}  // namespace
