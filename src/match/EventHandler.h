/*
 * Lets parts of the game signal each other through static lists paired with raise functions. A
 * list's template arguments set the parameters its listeners take, and the paired function takes
 * the same ones, so the compiler checks both ends. The lists are public because listeners add and
 * remove themselves directly, while the functions give raisers a named call. The lists are shared
 * by the whole program, so a listener stays in place from one match to the next unless it is
 * removed or Reset is called.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "board/TouchType.h"
#include "heroes/EntityType.h"
#include "heroes/HeroType.h"
#include "heroes/SpeciesHero.h"
#include "match/StatusBattle.h"

// Forward declarations are enough because these types appear here only as pointers or references.
// A listener that reads their members has to include the full definitions itself.
class Entity;
class Hero;
class SpeciesActiveInfo;
class ClassActiveInfo;

/// The game's static event bus. Raisers and listeners never hold each other: a raise operation
/// calls every entry of its list in the order of adding, synchronously. Every list starts with a
/// do-nothing handler, so raising never needs a test for listeners.
/// Listeners add and remove themselves as (object, member function) pairs:
///   EventHandler::onCoinUpdated.Add(this, &UITopHud::EventHandler_CoinUpdated);
class EventHandler {
public:
    // This list carries a pointer to one entity, while the five after it carry an EntityType
    // value, so their listeners have to work out for themselves which objects are meant.
    static engine::Event<Entity*, float> onHunterClassApply;
    static engine::Event<EntityType, int> onPriestClassApply;
    static engine::Event<EntityType, float> onWarlockApply;
    static engine::Event<EntityType, float> onKingApply;
    static engine::Event<EntityType, int, float> onDemoSpeciesApply;
    static engine::Event<EntityType, SpeciesHero, float> onNightMageQueen;
    static engine::Event<engine::Vector2Int> onSetEmptyBoardNode;
    static engine::Event<Hero*, engine::Vector2Int> onSetHeroOnBoard;
    static engine::Event<int> onCoinUpdated;
    static engine::Event<int, int, int> onExpUpdated;
    static engine::Event<int> onRoundUpdated;
    static engine::Event<StatusBattle> onStatusBattleUpdated;
    static engine::Event<bool, Hero*> onShowSellPopup;
    static engine::Event<Hero*> onSellSucess;
    static engine::Event<int> onRoundWin;
    static engine::Event<int> onRoundLose;
    static engine::Event<int> onChangeComboWin;
    static engine::Event<HeroType> onBuyHero;
    static engine::Event<int> onExpUp;
    static engine::Event<TouchType, engine::Vector3> onTouchScreen;
    static engine::Event<> onBuyExp;
    static engine::Event<int> onChangedHeroInBoard;
    static engine::Event<Hero*> onHeroDie;
    static engine::Event<bool> onShowPopupMainInfo;
    // The info arrives by reference and is valid only while the raiser's object lives. A listener
    // that needs the values after the raise has to copy them.
    static engine::Event<const SpeciesActiveInfo&> onActiveSpecieseUI;
    static engine::Event<const ClassActiveInfo&> onActiveClassUI;
    static engine::Event<int, int> onTakeDamageMainPlayer;
    static engine::Event<bool, Hero*> onShowInfoHeroBattle;
    static engine::Event<int> onChangedHP;
    static engine::Event<> onEndMatch;

    // A function's name need not match its list: NightMageQueenApply raises onNightMageQueen, and
    // OnChangeHeroInBoard raises onChangedHeroInBoard. Follow the definition to see which
    // listeners a call reaches.
    static void HunterClassApply(Entity* type, float attackSpeed);
    static void PriestClassApply(EntityType type, int manaBonus);
    static void WarlockApply(EntityType type, float factorHpBonusAttacking);
    static void KingAplly(EntityType type, float factorHp);
    static void DemoSpeciesApply(EntityType type, int damage, float armor);
    static void NightMageQueenApply(EntityType type, SpeciesHero species, float factorHp);
    static void SetEmptyBoardNode(engine::Vector2Int node);
    static void SetHeroOnBoard(Hero* hero, engine::Vector2Int node);
    static void CoinUpdated(int coin);
    static void ExpUpdated(int exp, int totalExp, int level);
    static void RoundUpdated(int round);
    static void StatusBattleUpdated(StatusBattle status);
    static void ShowSellPopup(bool isShow, Hero* hero);
    static void OnSellSucess(Hero* hero);
    static void OnRoundWin(int countWin);
    static void OnRoundLose(int countLose);
    static void OnChangeComboWin(int count);
    static void OnBuyHero(HeroType typeHero);
    static void OnExpUp(int level);
    static void OnTouchSreen(TouchType type, engine::Vector3 position);
    static void OnBuyExp();
    static void OnChangeHeroInBoard(int count);
    static void OnHeroDie(Hero* hero);
    static void OnShowPopupMainInfo(bool isShow);
    static void OnActiveSpecieseUI(const SpeciesActiveInfo& info);
    static void OnActiveClassUI(const ClassActiveInfo& info);
    static void OnTakeDamageMainPlayer(int rank, int level);
    static void OnShowInfoHeroBattle(bool isShow, Hero* hero);
    static void OnChangedHP(int hp);
    static void OnEndMatch();

    /// Puts every list back to its single do-nothing handler (start-up, tests, between simulated matches).
    static void Reset();
};
