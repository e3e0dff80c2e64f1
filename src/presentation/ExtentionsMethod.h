/*
 * Gives names to comparisons with single enumerators and maps a side to the cell states that
 * belong to it. The tests and the cell-state mappings are inline here, while the longer
 * conversions are defined in the source file. Every function depends on its arguments alone, so
 * calls may come in any order.
 */
#pragma once
#include "board/CellPointState.h"
#include "board/Direction.h"
#include "board/TouchType.h"
#include "economy/SlotHeroType.h"
#include "engine/math/Vector.h"
#include "heroes/ClassHero.h"
#include "heroes/EntityType.h"
#include "heroes/HeroType.h"
#include "heroes/SpeciesHero.h"
#include "match/StatusBattle.h"

/// One-line tests and conversions on the game's enumerations. Stateless.
class ExtentionsMethod {
public:
    // The slot tests name two specific states; a slot for which both are false holds some other
    // value, so neither is the negation of the other.
    static bool IsEmpty(SlotHeroType t) { return t == SlotHeroType::Empty; }
    static bool IsHasPlayer(SlotHeroType t) { return t == SlotHeroType::HasPlayer; }

    // Species tests compare with exactly one enumerator, so at most one of them is true for a
    // given hero. A new species needs its own test, as no range or order of values is used.
    static bool IsHuman(SpeciesHero s) { return s == SpeciesHero::Human; }
    static bool IsUndead(SpeciesHero s) { return s == SpeciesHero::Undead; }
    static bool IsNature(SpeciesHero s) { return s == SpeciesHero::Nature; }
    static bool IsGiant(SpeciesHero s) { return s == SpeciesHero::Giant; }
    static bool IsElemental(SpeciesHero s) { return s == SpeciesHero::Elemental; }
    static bool IsDarkness(SpeciesHero s) { return s == SpeciesHero::Darkness; }
    // The enumerator is spelled NightMare_Queen, unlike the method; search for both spellings when
    // changing this species.
    static bool IsNightMage_Queen(SpeciesHero s) { return s == SpeciesHero::NightMare_Queen; }
    static bool IsDemon(SpeciesHero s) { return s == SpeciesHero::Demon; }
    static bool IsForgotten(SpeciesHero s) { return s == SpeciesHero::Forgotten; }

    // Class tests work on ClassHero, separate from the species: a hero can pass one test of each
    // group.
    static bool IsGuardian(ClassHero c) { return c == ClassHero::Guardian; }
    static bool IsHunter(ClassHero c) { return c == ClassHero::Hunter; }
    static bool IsWarrior(ClassHero c) { return c == ClassHero::Warrior; }
    static bool IsAssassin(ClassHero c) { return c == ClassHero::Assassin; }
    static bool IsMage(ClassHero c) { return c == ClassHero::Mage; }
    static bool IsPriest(ClassHero c) { return c == ClassHero::Priest; }
    static bool IsKnight(ClassHero c) { return c == ClassHero::Knight; }
    static bool IsWarlock(ClassHero c) { return c == ClassHero::Warlock; }
    static bool IsKing(ClassHero c) { return c == ClassHero::King; }

    // Both tests are false for EntityType::None, so "not the player" does not mean "the enemy".
    static bool IsPlayer(EntityType t) { return t == EntityType::Player; }
    static bool IsEnemy(EntityType t) { return t == EntityType::Enemy; }

    static bool IsBegin(TouchType t) { return t == TouchType::Begin; }
    static bool IsEnd(TouchType t) { return t == TouchType::End; }
    static bool IsMove(TouchType t) { return t == TouchType::Move; }

    // Battle phases are matched exactly: IsBattle is false in Ready and again in EndRound, so code
    // that spans several phases must combine the tests.
    static bool IsStart(StatusBattle s) { return s == StatusBattle::Start; }
    static bool IsPrepare(StatusBattle s) { return s == StatusBattle::Prepare; }
    static bool IsReady(StatusBattle s) { return s == StatusBattle::Ready; }
    static bool IsBattle(StatusBattle s) { return s == StatusBattle::Battle; }
    static bool IsEndRound(StatusBattle s) { return s == StatusBattle::EndRound; }
    static bool IsWaiting(StatusBattle s) { return s == StatusBattle::Waiting; }
    static bool IsEndMatch(StatusBattle s) { return s == StatusBattle::EndMatch; }

    // Straight directions only: TopLeft passes neither IsTop nor IsLeft.
    static bool IsTop(Direction d) { return d == Direction::Top; }
    static bool IsBottom(Direction d) { return d == Direction::Bottom; }
    static bool IsLeft(Direction d) { return d == Direction::Left; }
    static bool IsRight(Direction d) { return d == Direction::Right; }

    /// Claim state of a side.
    static CellPointState ToCellPointStateSearch(EntityType t) {
        // Anything but Enemy, including None, gets the player's state.
        return t == EntityType::Enemy ? CellPointState::HasEnemyNode : CellPointState::HasPlayerNode;
    }
    /// Occupied state of a side.
    static CellPointState ToCellPointTeam(EntityType t) {
        return t == EntityType::Enemy ? CellPointState::HasEnemy : CellPointState::HasPlayer;
    }
    /// Claim state of the opposing side.
    static CellPointState ToCellPointTarget(EntityType t) {
        // The mirror of ToCellPointStateSearch: Player gives HasEnemyNode, and so does None.
        return t == EntityType::Enemy ? CellPointState::HasPlayerNode : CellPointState::HasEnemyNode;
    }
    // Enemy and Player change places; any other value gives None.
    static EntityType ToRevense(EntityType t);
    /// The ranged (projectile) hero types.
    static bool IsAir(HeroType t);
    /// Grid direction of target seen from node.
    static Direction ToDirection(engine::Vector2Int node, engine::Vector2Int target);
    /// Facing angle in degrees, counter-clockwise from Right.
    static float ToAngle(Direction d);
};
