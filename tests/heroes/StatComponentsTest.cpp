/*
 * Tests the small parts that hold a hero's figures one at a time, without a board or a battle.
 * Each test builds a component, gives it base values through its Construct call, applies bonuses,
 * then feeds it hits, rolls or elapsed time. The tables carry worked results, chosen mainly for
 * truncation, negative input and limits. Callbacks are recorded, because when a component reports
 * a change matters as much as the value it ends with.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "heroes/ArmorBonusComponent.h"
#include "heroes/ArmorComponent.h"
#include "heroes/AttackSpeedComponent.h"
#include "heroes/DamageComponent.h"
#include "heroes/HpComponent.h"
#include "heroes/ManaComponent.h"
#include "support/EngineFixture.h"

namespace {

using StatsTest = ct::test::EngineFixture;

// Ties a component to a log of the values it reports. The callback captures this object's address,
// so an HpWatch must stay where it was built and not be copied or moved.
struct HpWatch {
    HpComponent hp;
    std::vector<int> reports;
    explicit HpWatch(int total) {
        // Filled before the callback is set, so the starting value does not appear in the log.
        hp.Construct(total);
        hp.SetHpChanged([this](int v) { reports.push_back(v); });
    }
};

// The new value is compared with the old one as given and limited afterwards. Setting 250 on a
// full 100 therefore reports 100, and setting -40 at 0 reports 0 a second time. Listeners must
// accept a report with an unchanged value.
TEST_F(StatsTest, HpSetterComparesBeforeClamping) {
    HpWatch w(100);
    w.hp.SetHp(100);
    EXPECT_TRUE(w.reports.empty()) << "an equal value raises nothing";
    w.hp.SetHp(250);
    EXPECT_EQ(w.hp.Hp(), 100) << "clamped to the maximum";
    EXPECT_EQ(w.reports, std::vector<int>{100}) << "differed before clamping, so it reports";
    w.hp.SetHp(0);
    w.hp.SetHp(-40);
    EXPECT_EQ(w.hp.Hp(), 0);
    EXPECT_EQ(w.reports, (std::vector<int>{100, 0, 0}));
}

// A bonus fills the hit points to the new maximum and does not just add its amount: 150 becomes
// 1000, not 550. The factor counts from the base, so 0.25 adds 150 and not 250.
TEST_F(StatsTest, HpBonusesRaiseTheMaximumAndHeal) {
    HpWatch w(600);
    w.hp.SetHp(150);
    w.hp.OnBonusHp(400);
    EXPECT_EQ(w.hp.TotalHp(), 1000);
    EXPECT_EQ(w.hp.Hp(), 1000);
    w.hp.OnBonusFactorHp(0.25f);  // a quarter of the level's 600
    EXPECT_EQ(w.hp.TotalHp(), 1150);
    EXPECT_EQ(w.hp.Hp(), 1150);
    w.hp.Construct(600);
    EXPECT_EQ(w.hp.TotalHp(), 600) << "a rebuild drops every bonus";
}

TEST_F(StatsTest, LifeStealTruncatesAndANegativeRollDrains) {
    struct Case {
        float factor;
        int damage;
        int expectedHp;
        int regenCalls;
    } cases[] = {
        {0.f, 100, 500, 0},     // no Warlock bonus: nothing, no callback
        {0.35f, 100, 535, 1},   // 35 % of the roll
        {0.35f, 7, 502, 1},     // 2.45 truncated
        {0.35f, -20, 493, 1},   // -7: the attacker loses hit points
    };
    // A new component per row, at half of its maximum, leaves room for both gain and loss. The
    // callback counts a drain as well as a heal.
    for (const Case& c : cases) {
        HpComponent hp;
        hp.Construct(1000);
        hp.SetHp(500);
        int calls = 0;
        hp.SetOnRegenedHp([&] { ++calls; });
        hp.OnAttackRegenHpFactor(c.factor);
        hp.OnRegenHp(c.damage);
        EXPECT_EQ(hp.Hp(), c.expectedHp) << "factor " << c.factor << " damage " << c.damage;
        EXPECT_EQ(calls, c.regenCalls);
    }
}

// A tick resets the timer to a full second and forgets any time beyond it. The last step proves
// this: had 0.2 s been carried over, 0.9 s more would have caused another tick.
TEST_F(StatsTest, RegenerationTicksEverySecondAndDropsTheOvershoot) {
    HpWatch w(1000);
    w.hp.SetHp(100);
    // Drops the report made by setting 100, so the log shows just what the updates cause.
    w.reports.clear();
    w.hp.OnUpdate(0.7f);
    EXPECT_TRUE(w.reports.empty()) << "zero regeneration: the tick writes an unchanged value";
    w.hp.OnUpdate(0.7f);
    EXPECT_TRUE(w.reports.empty());
    EXPECT_FLOAT_EQ(w.hp.RemainTime(), HpComponent::RegenTime);

    w.hp.OnBunosHpRegenPerSecond(30);
    w.hp.OnUpdate(0.6f);
    EXPECT_EQ(w.hp.Hp(), 100);
    w.hp.OnUpdate(0.6f);  // 0.2 s past the tick: dropped, the next tick is a full second away
    EXPECT_EQ(w.hp.Hp(), 130);
    EXPECT_FLOAT_EQ(w.hp.RemainTime(), 1.f);
    w.hp.OnUpdate(0.9f);
    EXPECT_EQ(w.hp.Hp(), 130);
}

// The first form rolls and writes to the caller's flag; the second sets the chance and the share.
// The flag turns true even when the roll fails, so the caller cannot try again. On success the
// unit gets 0.65 of its 200, so 130.
TEST_F(StatsTest, RevivalRollMarksTheChanceUsedEvenWithoutAChance) {
    HpComponent hp;
    hp.Construct(200);
    hp.SetHp(0);
    bool used = false;
    hp.OnRevivelHp(used, nullptr);
    EXPECT_TRUE(used);
    EXPECT_EQ(hp.Hp(), 0) << "chance 0: no heal";

    hp.OnRevivelHp(1.f, 0.65f);  // a certain roll
    // Cleared by hand so that the next check proves the roll set it again.
    used = false;
    hp.OnRevivelHp(used, nullptr);
    EXPECT_TRUE(used);
    EXPECT_EQ(hp.Hp(), 130);
}

// The share taken off is 0.05 x armor / (1 + 0.05 x |armor|), and the amount is truncated before
// it is subtracted. Armor 10 gives 0.5 / 1.5, so 33 of 100 and 67 left. Negative armor makes the
// share negative, which adds damage. Base and bonus are summed first, so 5 and -8 act like -3.
TEST_F(StatsTest, ArmorReductionInSinglePrecision) {
    struct Case {
        float armor;
        float bonus;
        int damage;
        int expected;
    } cases[] = {
        {0.f, 0.f, 100, 100},   // no armor, no change
        {10.f, 0.f, 100, 67},   // a third off, truncated
        {20.f, 0.f, 100, 50},   // half off
        {-3.f, 0.f, 100, 113},  // 100 - (int)(-0.15 / 1.15 * 100)
        {-10.f, 0.f, 100, 133},
        {5.f, -8.f, 100, 113},  // a debuff below zero counts as negative armor
        {10.f, 0.f, -30, -20},  // negative damage is reduced toward zero as well
    };
    for (const Case& c : cases) {
        ArmorComponent armor;
        armor.Construct(c.armor);
        armor.OnBonus(c.bonus);
        // A copy, because ReduceDamage changes its argument in place.
        int damage = c.damage;
        armor.ReduceDamage(damage);
        EXPECT_EQ(damage, c.expected) << "armor " << c.armor << " + " << c.bonus << ", damage " << c.damage;
    }
}

// 10 + 5 + 2 = 17. Taking the factor from the armor with its bonus would give 18.
TEST_F(StatsTest, ArmorFactorBonusIsAShareOfTheBase) {
    ArmorComponent armor;
    armor.Construct(10.f);
    armor.OnBonus(5.f);
    armor.OnBonusFactor(0.2f);
    EXPECT_FLOAT_EQ(armor.Armor(), 17.f);
}

// The shield strength S is 120 and the counter R starts there too. A hit passes on what exceeds S,
// and R falls by the hit minus S, which raises it for smaller hits: 50 turns 120 into 190. When R
// reaches 0, the shield drops and R returns to 120.
TEST_F(StatsTest, ShieldCounterArithmetic) {
    ArmorBonusComponent shield;
    shield.Construct(nullptr);
    shield.OnBonusArmorHp(120, 1.f);
    shield.ActiveArmorHpBonus();
    ASSERT_TRUE(shield.IsActive());

    struct Step {
        int hit;
        int passed;
        int counter;
        bool up;
    } steps[] = {
        {50, 0, 190, true},    // smaller than S: nothing passes and the counter grows
        {200, 80, 110, true},  // S taken off, the excess counted
        {230, 110, 120, false},  // the excess reaches the counter: the shield drops and R refills
        {500, 500, 120, false},  // no shield: the hit is untouched
    };
    // The rows run on one shield, so each counter value depends on the rows before it.
    for (const Step& s : steps) {
        int damage = s.hit;
        shield.ReduceDamage(damage);
        EXPECT_EQ(damage, s.passed) << "hit " << s.hit;
        EXPECT_EQ(shield.ArmorReduce(), s.counter) << "hit " << s.hit;
        EXPECT_EQ(shield.IsActive(), s.up) << "hit " << s.hit;
    }
}

// Running out of time and breaking differ: a shield that times out keeps its counter, here 120 +
// 70 = 190, and the next one starts from it with a full timer.
TEST_F(StatsTest, ShieldTimesOutAfterThreeSecondsAndKeepsItsCounter) {
    ArmorBonusComponent shield;
    shield.Construct(nullptr);
    shield.OnBonusArmorHp(120, 1.f);
    shield.ActiveArmorHpBonus();
    int damage = 50;
    shield.ReduceDamage(damage);
    ASSERT_EQ(shield.ArmorReduce(), 190);
    EXPECT_TRUE(shield.HasEffect());

    shield.OnUpdate(2.9f);
    EXPECT_TRUE(shield.IsActive());
    shield.OnUpdate(0.1f);
    EXPECT_FALSE(shield.IsActive());
    EXPECT_FALSE(shield.HasEffect()) << "the shield's effect goes with it";
    EXPECT_EQ(shield.ArmorReduce(), 190) << "only a break resets the counter";

    shield.ActiveArmorHpBonus();
    EXPECT_TRUE(shield.IsActive());
    EXPECT_FLOAT_EQ(shield.RemainTime(), ArmorBonusComponent::TimeActive);
}

TEST_F(StatsTest, ShieldNeedsAChanceAndDoesNotRerollWhileUp) {
    ArmorBonusComponent shield;
    shield.Construct(nullptr);
    shield.ActiveArmorHpBonus();
    EXPECT_FALSE(shield.IsActive()) << "no Knight bonus: chance 0";
    shield.OnBonusArmorHp(120, 1.f);
    shield.ActiveArmorHpBonus();
    shield.OnUpdate(2.f);
    shield.ActiveArmorHpBonus();
    // Three seconds less the two that passed. A renewed activation would have put it back to 3.
    EXPECT_FLOAT_EQ(shield.RemainTime(), 1.f) << "a raised shield is not extended";
}

// Collects the distinct results of many rolls, which shows the reachable range without fixing the
// random sequence. With two equally likely values, 400 draws make it practically impossible to
// miss one.
std::set<int> Rolls(DamageComponent& d, bool isAttack, int n = 400) {
    std::set<int> seen;
    for (int i = 0; i < n; ++i) seen.insert(d.Damage(isAttack));
    return seen;
}

// The bonus shifts the whole range and the tripling comes after the roll, so 10 to 12 gives 30 or
// 33 and nothing between. The top is left out unless it equals the bottom, in which case that
// value is rolled.
TEST_F(StatsTest, DamageRollExcludesTheTopAndCritsTriple) {
    struct Case {
        int min, max, bonus;
        float crit;
        std::set<int> expected;
    } cases[] = {
        {10, 12, 0, 0.f, {10, 11}},
        {10, 12, 0, 1.f, {30, 33}},
        {10, 10, 0, 0.f, {10}},
        {10, 10, 0, 1.f, {30}},
        {10, 12, 5, 0.f, {15, 16}},
        {10, 12, -15, 0.f, {-5, -4}},  // a debuff below zero gives negative rolls
    };
    for (const Case& c : cases) {
        DamageComponent d;
        // The maximum goes first here, the reverse of the table's columns.
        d.Construct(c.max, c.min);
        d.OnBonusDamage(c.bonus);
        d.OnBonusFactorCritDamage(c.crit);
        std::vector<int> crits;
        d.SetOnCritDamage([&](int v) { crits.push_back(v); });
        EXPECT_EQ(Rolls(d, true), c.expected) << c.min << ".." << c.max << " crit " << c.crit;
        if (c.crit > 0.f) {
            // An empty list would let the loop below pass without checking anything.
            ASSERT_FALSE(crits.empty());
            for (int v : crits) EXPECT_TRUE(c.expected.count(v)) << "the callback gets the tripled value";
        } else {
            EXPECT_TRUE(crits.empty());
        }
    }
}

// The critical chance is certain here, so the flag alone must prevent both the tripling and the
// callback.
TEST_F(StatsTest, NonAttackRollsNeverCrit) {
    DamageComponent d;
    d.Construct(12, 10);
    d.OnBonusFactorCritDamage(1.f);
    int crits = 0;
    d.SetOnCritDamage([&](int) { ++crits; });
    EXPECT_EQ(Rolls(d, false), (std::set<int>{10, 11}));
    EXPECT_EQ(crits, 0);
}

// Half the span is 7, cut from 7.5, which puts the middle at 17. The factor applies to the middle
// with earlier bonuses included, so calling the two bonus methods in the other order would give a
// different total.
TEST_F(StatsTest, DamageFiguresAndFactorBonus) {
    DamageComponent d;
    d.Construct(25, 10);
    EXPECT_EQ(d.DamageBaseBonus(), 7);
    EXPECT_EQ(d.DamageMedium(), 17);
    d.OnBonusDamage(40);
    d.OnBonusDamageFactor(0.35f);  // 35 % of 57 (bonuses included) = 19.95 -> 19
    EXPECT_EQ(d.TotalDamageBonus(), 59);
    EXPECT_EQ(d.DamageMin(), 69);
    EXPECT_EQ(d.DamageMax(), 84);
    EXPECT_EQ(d.DamageMedium(), 76);
}

// A hit taken gives two thirds of the gain for an attack, truncated: 23 gives 15 and 5 gives 3.
// Rank 0 with level 0 earns the most, 25, in line with the bonus tables, where zero gets the
// highest entries.
TEST_F(StatsTest, ManaGainByRankAndLevel) {
    struct Case {
        int rank, level, perAttack, perHit;
    } cases[] = {
        {1, 1, 5, 3}, {2, 1, 7, 4}, {3, 2, 15, 10}, {4, 3, 23, 15}, {0, 0, 25, 16}, {5, 2, 18, 12},
    };
    for (const Case& c : cases) {
        ManaComponent m;
        m.Construct(1, c.rank, c.level);
        m.OnRegenMana(true);
        EXPECT_EQ(m.Mana(), c.perAttack) << "rank " << c.rank << " level " << c.level;
        m.OnRegenMana(false);
        EXPECT_EQ(m.Mana(), c.perAttack + c.perHit) << "rank " << c.rank << " level " << c.level;
    }
}

TEST_F(StatsTest, ManaCapsAtTheCapacityAndRaisesNothingThere) {
    ManaComponent m;
    m.Construct(1, 4, 3);
    std::vector<int> reports;
    m.SetManaChanged([&](int v) { reports.push_back(v); });
    // Five gains of 23 would make 115, so the last one meets the cap.
    for (int i = 0; i < 5; ++i) m.OnRegenMana(true);
    EXPECT_EQ(m.Mana(), 100);
    size_t before = reports.size();
    m.SetMana(100);
    EXPECT_EQ(reports.size(), before) << "already at the cap";
    m.OnBonusMana(50);
    EXPECT_EQ(m.TotalMana(), 150);
    m.SetMana(0);
    m.OnBonusFullMana();
    // The bonus raised the total to 150, but filling up still stops at 100.
    EXPECT_EQ(m.Mana(), 100) << "full means the base capacity";
}

TEST_F(StatsTest, ManaRegenerationTicks) {
    ManaComponent m;
    m.Construct(1, 1, 1);
    m.OnBonusManaRegen(15);
    m.OnUpdate(0.5f);
    EXPECT_EQ(m.Mana(), 0);
    // The two halves add up to one second, and reaching it exactly is enough for a tick.
    m.OnUpdate(0.5f);
    EXPECT_EQ(m.Mana(), 15);
    m.UpdateInfoMana(12, 4, 3);
    // The same 23 as rank 4 and level 3 give in the table above; the 12 adds nothing to it.
    EXPECT_EQ(m.Gain(true), 23) << "updating the bonuses leaves the regeneration alone";
    EXPECT_EQ(m.ManaRegenBonus(), 15);
}

// The value is an interval, so a bonus lowers it. A second flat bonus replaces the first, giving 1
// - 0.3 and not 1 - 0.4. Factors add up and count from the base, so two quarters leave 0.5.
TEST_F(StatsTest, AttackSpeedBonusReplacesAndFactorAccumulates) {
    AttackSpeedComponent s;
    s.Contruct(1.f);
    s.OnBonus(0.1f);
    s.OnBonus(0.3f);
    EXPECT_FLOAT_EQ(s.AttackSpeed(), 0.7f);
    // Building again clears the flat bonus, so the factors start from 1.
    s.Contruct(1.f);
    s.OnBonusFactor(0.25f);
    EXPECT_FLOAT_EQ(s.AttackSpeed(), 0.75f);
    s.OnBonusFactor(0.25f);
    EXPECT_FLOAT_EQ(s.AttackSpeed(), 0.5f);
}

}  // namespace
