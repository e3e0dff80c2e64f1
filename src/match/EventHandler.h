#pragma once
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "board/TouchType.h"
#include "heroes/EntityType.h"
#include "heroes/HeroType.h"
#include "heroes/SpeciesHero.h"
#include "match/StatusBattle.h"

class Entity;
class Hero;
class SpecisesActiveInfo;
class ClassActiveInfo;

/// The game's static event bus. Raisers and listeners never hold each other: a raise operation
/// calls every entry of its list in the order of adding, synchronously. Every list starts with a
/// do-nothing handler, so raising never needs a test for listeners.
/// Listeners add and remove themselves as (object, member function) pairs:
///   EventHandler::onCoinUpdated.Add(this, &UITopHud::EventHandler_CoinUpdated);
class EventHandler {
public:
    static inline engine::Event<Entity*, float> onHunterClassApply{engine::WithNoOp{}};
    static inline engine::Event<EntityType, int> onPriestClassApply{engine::WithNoOp{}};
    static inline engine::Event<EntityType, float> onWarlockApply{engine::WithNoOp{}};
    static inline engine::Event<EntityType, float> onKingApply{engine::WithNoOp{}};
    static inline engine::Event<EntityType, int, float> onDemoSpeciesApply{engine::WithNoOp{}};
    static inline engine::Event<EntityType, SpeciesHero, float> onNightMageQueen{engine::WithNoOp{}};
    static inline engine::Event<engine::Vector2Int> onSetEmptyBoardNode{engine::WithNoOp{}};
    static inline engine::Event<Hero*, engine::Vector2Int> onSetHeroOnBoard{engine::WithNoOp{}};
    static inline engine::Event<int> onCoinUpdated{engine::WithNoOp{}};
    static inline engine::Event<int, int, int> onExpUpdated{engine::WithNoOp{}};
    static inline engine::Event<int> onRoundUpdated{engine::WithNoOp{}};
    static inline engine::Event<StatusBattle> onStatusBattleUpdated{engine::WithNoOp{}};
    static inline engine::Event<bool, Hero*> onShowSellPopup{engine::WithNoOp{}};
    static inline engine::Event<Hero*> onSellSucess{engine::WithNoOp{}};
    static inline engine::Event<int> onRoundWin{engine::WithNoOp{}};
    static inline engine::Event<int> onRoundLose{engine::WithNoOp{}};
    static inline engine::Event<int> onChangeComboWin{engine::WithNoOp{}};
    static inline engine::Event<HeroType> onBuyHero{engine::WithNoOp{}};
    static inline engine::Event<int> onExpUp{engine::WithNoOp{}};
    static inline engine::Event<TouchType, engine::Vector3> onTouchScreen{engine::WithNoOp{}};
    static inline engine::Event<> onBuyExp{engine::WithNoOp{}};
    static inline engine::Event<int> onChangedHeroInBoard{engine::WithNoOp{}};
    static inline engine::Event<Hero*> onHeroDie{engine::WithNoOp{}};
    static inline engine::Event<bool> onShowPopupMainInfo{engine::WithNoOp{}};
    static inline engine::Event<const SpecisesActiveInfo&> onActiveSpecieseUI{engine::WithNoOp{}};
    static inline engine::Event<const ClassActiveInfo&> onActiveClassUI{engine::WithNoOp{}};
    static inline engine::Event<int, int> onTakeDamageMainPlayer{engine::WithNoOp{}};
    static inline engine::Event<bool, Hero*> onShowInfoHeroBattle{engine::WithNoOp{}};
    static inline engine::Event<int> onChangedHP{engine::WithNoOp{}};
    static inline engine::Event<> onEndMatch{engine::WithNoOp{}};

    static void HunterClassApply(Entity* type, float attackSpeed) { onHunterClassApply.Raise(type, attackSpeed); }
    static void PriestClassApply(EntityType type, int manaBonus) { onPriestClassApply.Raise(type, manaBonus); }
    static void WarlockApply(EntityType type, float factorHpBonusAttacking) { onWarlockApply.Raise(type, factorHpBonusAttacking); }
    static void KingAplly(EntityType type, float factorHp) { onKingApply.Raise(type, factorHp); }
    static void DemoSpeciesApply(EntityType type, int damage, float armor) { onDemoSpeciesApply.Raise(type, damage, armor); }
    static void NightMageQueenApply(EntityType type, SpeciesHero species, float factorHp) { onNightMageQueen.Raise(type, species, factorHp); }
    static void SetEmptyBoardNode(engine::Vector2Int node) { onSetEmptyBoardNode.Raise(node); }
    static void SetHeroOnBoard(Hero* hero, engine::Vector2Int node) { onSetHeroOnBoard.Raise(hero, node); }
    static void CoinUpdated(int coin) { onCoinUpdated.Raise(coin); }
    static void ExpUpdated(int exp, int totalExp, int level) { onExpUpdated.Raise(exp, totalExp, level); }
    static void RoundUpdated(int round) { onRoundUpdated.Raise(round); }
    static void StatusBattleUpdated(StatusBattle status) { onStatusBattleUpdated.Raise(status); }
    static void ShowSellPopup(bool isShow, Hero* hero) { onShowSellPopup.Raise(isShow, hero); }
    static void OnSellSucess(Hero* hero) { onSellSucess.Raise(hero); }
    static void OnRoundWin(int countWin) { onRoundWin.Raise(countWin); }
    static void OnRoundLose(int countLose) { onRoundLose.Raise(countLose); }
    static void OnChangeComboWin(int count) { onChangeComboWin.Raise(count); }
    static void OnBuyHero(HeroType typeHero) { onBuyHero.Raise(typeHero); }
    static void OnExpUp(int level) { onExpUp.Raise(level); }
    static void OnTouchSreen(TouchType type, engine::Vector3 position) { onTouchScreen.Raise(type, position); }
    static void OnBuyExp() { onBuyExp.Raise(); }
    static void OnChangeHeroInBoard(int count) { onChangedHeroInBoard.Raise(count); }
    static void OnHeroDie(Hero* hero) { onHeroDie.Raise(hero); }
    static void OnShowPopupMainInfo(bool isShow) { onShowPopupMainInfo.Raise(isShow); }
    static void OnActiveSpecieseUI(const SpecisesActiveInfo& info) { onActiveSpecieseUI.Raise(info); }
    static void OnActiveClassUI(const ClassActiveInfo& info) { onActiveClassUI.Raise(info); }
    static void OnTakeDamageMainPlayer(int rank, int level) { onTakeDamageMainPlayer.Raise(rank, level); }
    static void OnShowInfoHeroBattle(bool isShow, Hero* hero) { onShowInfoHeroBattle.Raise(isShow, hero); }
    static void OnChangedHP(int hp) { onChangedHP.Raise(hp); }
    static void OnEndMatch() { onEndMatch.Raise(); }

    /// Puts every list back to its single do-nothing handler (start-up, tests, between simulated matches).
    static void Reset();
};
