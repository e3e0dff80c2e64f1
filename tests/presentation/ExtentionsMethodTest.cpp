/*
 * Checks the enumeration helpers of ExtentionsMethod over whole tables of values, not just on the
 * value that should match. ExpectTrueOnlyFor compares a predicate with plain equality for each
 * entry, so one that also accepts a second value fails. The remaining tests fix how a side maps to
 * board states, which hero types count as ranged, and how two grid points give a direction and
 * then an angle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "presentation/ExtentionsMethod.h"

using EM = ExtentionsMethod;

namespace {

// Each test must be true for exactly the value named, over every value of its enumeration.
template <class E, size_t N>
void ExpectTrueOnlyFor(const std::array<std::pair<E, std::string_view>, N>& all, bool (*test)(E), E only,
                       const char* name) {
    // Covers the values in the name table, so a new enumerator is tested once it is listed there.
    // The message gives both the predicate and the value it got wrong.
    for (auto& [value, text] : all) EXPECT_EQ(test(value), value == only) << name << " on " << text;
}

}  // namespace

TEST(ExtentionsMethodTest, EnumerationTestsAreTrueForExactlyOneValue) {
    ExpectTrueOnlyFor(kSlotHeroTypeNames, &EM::IsEmpty, SlotHeroType::Empty, "IsEmpty");
    ExpectTrueOnlyFor(kSlotHeroTypeNames, &EM::IsHasPlayer, SlotHeroType::HasPlayer, "IsHasPlayer");
    // A row ties a predicate to the one value it accepts and to the name shown on failure.
    // IsNightMage_Queen belongs to NightMare_Queen, although the two are spelled differently.
    struct S { bool (*f)(SpeciesHero); SpeciesHero v; const char* n; };
    for (S s : {S{&EM::IsHuman, SpeciesHero::Human, "IsHuman"}, S{&EM::IsUndead, SpeciesHero::Undead, "IsUndead"},
                S{&EM::IsNature, SpeciesHero::Nature, "IsNature"}, S{&EM::IsGiant, SpeciesHero::Giant, "IsGiant"},
                S{&EM::IsElemental, SpeciesHero::Elemental, "IsElemental"},
                S{&EM::IsDarkness, SpeciesHero::Darkness, "IsDarkness"},
                S{&EM::IsNightMage_Queen, SpeciesHero::NightMare_Queen, "IsNightMage_Queen"},
                S{&EM::IsDemon, SpeciesHero::Demon, "IsDemon"}, S{&EM::IsForgotten, SpeciesHero::Forgotten, "IsForgotten"}})
        ExpectTrueOnlyFor(kSpeciesHeroNames, s.f, s.v, s.n);
    struct C { bool (*f)(ClassHero); ClassHero v; const char* n; };
    for (C c : {C{&EM::IsGuardian, ClassHero::Guardian, "IsGuardian"}, C{&EM::IsHunter, ClassHero::Hunter, "IsHunter"},
                C{&EM::IsWarrior, ClassHero::Warrior, "IsWarrior"}, C{&EM::IsAssassin, ClassHero::Assassin, "IsAssassin"},
                C{&EM::IsMage, ClassHero::Mage, "IsMage"}, C{&EM::IsPriest, ClassHero::Priest, "IsPriest"},
                C{&EM::IsKnight, ClassHero::Knight, "IsKnight"}, C{&EM::IsWarlock, ClassHero::Warlock, "IsWarlock"},
                C{&EM::IsKing, ClassHero::King, "IsKing"}})
        ExpectTrueOnlyFor(kClassHeroNames, c.f, c.v, c.n);
    ExpectTrueOnlyFor(kEntityTypeNames, &EM::IsPlayer, EntityType::Player, "IsPlayer");
    ExpectTrueOnlyFor(kEntityTypeNames, &EM::IsEnemy, EntityType::Enemy, "IsEnemy");
    ExpectTrueOnlyFor(kTouchTypeNames, &EM::IsBegin, TouchType::Begin, "IsBegin");
    ExpectTrueOnlyFor(kTouchTypeNames, &EM::IsEnd, TouchType::End, "IsEnd");
    ExpectTrueOnlyFor(kTouchTypeNames, &EM::IsMove, TouchType::Move, "IsMove");
    struct B { bool (*f)(StatusBattle); StatusBattle v; const char* n; };
    for (B b : {B{&EM::IsStart, StatusBattle::Start, "IsStart"}, B{&EM::IsPrepare, StatusBattle::Prepare, "IsPrepare"},
                B{&EM::IsReady, StatusBattle::Ready, "IsReady"}, B{&EM::IsBattle, StatusBattle::Battle, "IsBattle"},
                B{&EM::IsEndRound, StatusBattle::EndRound, "IsEndRound"},
                B{&EM::IsWaiting, StatusBattle::Waiting, "IsWaiting"},
                B{&EM::IsEndMatch, StatusBattle::EndMatch, "IsEndMatch"}})
        ExpectTrueOnlyFor(kStatusBattleNames, b.f, b.v, b.n);
    ExpectTrueOnlyFor(kDirectionNames, &EM::IsTop, Direction::Top, "IsTop");
    ExpectTrueOnlyFor(kDirectionNames, &EM::IsBottom, Direction::Bottom, "IsBottom");
    ExpectTrueOnlyFor(kDirectionNames, &EM::IsLeft, Direction::Left, "IsLeft");
    ExpectTrueOnlyFor(kDirectionNames, &EM::IsRight, Direction::Right, "IsRight");
}

TEST(ExtentionsMethodTest, SideConversions) {
    // For a side, search and team are its own states, while target is the node state of the
    // opposite side.
    struct Row { EntityType side; CellPointState search, team, target; EntityType reverse; };
    // None is treated like Player in the three board states, but its reverse stays None and does
    // not become Enemy.
    const Row rows[] = {
        {EntityType::Player, CellPointState::HasPlayerNode, CellPointState::HasPlayer, CellPointState::HasEnemyNode, EntityType::Enemy},
        {EntityType::Enemy, CellPointState::HasEnemyNode, CellPointState::HasEnemy, CellPointState::HasPlayerNode, EntityType::Player},
        {EntityType::None, CellPointState::HasPlayerNode, CellPointState::HasPlayer, CellPointState::HasEnemyNode, EntityType::None},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(ToString(r.side)));
        EXPECT_EQ(EM::ToCellPointStateSearch(r.side), r.search);
        EXPECT_EQ(EM::ToCellPointTeam(r.side), r.team);
        EXPECT_EQ(EM::ToCellPointTarget(r.side), r.target);
        EXPECT_EQ(EM::ToRevense(r.side), r.reverse);
    }
}

TEST(ExtentionsMethodTest, IsAirIsExactlyTheRangedSet) {
    // These are the numeric values of HeroType, so reordering the enumeration breaks this test
    // even if IsAir still names the right heroes.
    const std::set<int> ranged = {0, 1, 7, 8, 11, 13, 15, 20, 23, 24, 25, 26, 27, 28, 29, 30, 33, 38};
    int count = 0;
    for (auto& [type, name] : kHeroTypeNames) {
        EXPECT_EQ(EM::IsAir(type), ranged.count(static_cast<int>(type)) == 1) << name;
        count += EM::IsAir(type);
    }
    // The loop sees only the types in the name table; the total also catches a ranged type missing
    // from that table.
    EXPECT_EQ(count, 18);
}

TEST(ExtentionsMethodTest, DirectionsAndAngles) {
    // The direction leads from n to t. A larger first coordinate means Top and a larger second one
    // means Right.
    struct Row { engine::Vector2Int n, t; Direction d; float angle; };
    // Angles run from Right at 0 through Top at 90, with diagonals halfway, so TopLeft is 135.
    // Only the signs of the two differences count: (2, 3) to (0, 0) differs by -2 and -3, uneven
    // steps, and is still BottomLeft. Equal points give None, whose angle of 0 is the same as
    // Right's.
    const Row rows[] = {
        {{2, 3}, {4, 3}, Direction::Top, 90},       {{2, 3}, {0, 3}, Direction::Bottom, 270},
        {{2, 3}, {2, 7}, Direction::Right, 0},      {{2, 3}, {2, 0}, Direction::Left, 180},
        {{2, 3}, {4, 1}, Direction::TopLeft, 135},  {{2, 3}, {5, 6}, Direction::TopRight, 45},
        {{2, 3}, {1, 4}, Direction::BottomRight, 315}, {{2, 3}, {0, 0}, Direction::BottomLeft, 225},
        {{2, 3}, {2, 3}, Direction::None, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(ToString(r.d)));
        EXPECT_EQ(EM::ToDirection(r.n, r.t), r.d);
        EXPECT_FLOAT_EQ(EM::ToAngle(r.d), r.angle);
    }
    // A number outside the enumeration falls back to 0.
    EXPECT_FLOAT_EQ(EM::ToAngle(static_cast<Direction>(42)), 0.f);
}
