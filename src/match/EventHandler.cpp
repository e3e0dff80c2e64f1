/*
 * Holds the storage of the static event lists and the small functions that raise them. A raise
 * function hands its arguments, in the same order, to the one list it serves, adds no test or
 * state of its own, and returns once the listeners have run. The lists are the only state here and
 * last as long as the program, until Reset clears them together. A new event needs a definition, a
 * raise function and a line in Reset.
 */
#include "match/EventHandler.h"

// Defined here, not in the header, so the thirty list types are built once rather than in every
// file that raises or listens.
engine::Event<Entity*, float> EventHandler::onHunterClassApply{engine::WithNoOp{}};
// Within this file the lists are built from top to bottom, but C++ sets no such order against
// static objects of other files. Add listeners from code that runs after main has started, not
// from the constructor of another static object.
engine::Event<EntityType, int> EventHandler::onPriestClassApply{engine::WithNoOp{}};
engine::Event<EntityType, float> EventHandler::onWarlockApply{engine::WithNoOp{}};
engine::Event<EntityType, float> EventHandler::onKingApply{engine::WithNoOp{}};
engine::Event<EntityType, int, float> EventHandler::onDemoSpeciesApply{engine::WithNoOp{}};
engine::Event<EntityType, SpeciesHero, float> EventHandler::onNightMageQueen{engine::WithNoOp{}};
engine::Event<engine::Vector2Int> EventHandler::onSetEmptyBoardNode{engine::WithNoOp{}};
engine::Event<Hero*, engine::Vector2Int> EventHandler::onSetHeroOnBoard{engine::WithNoOp{}};
engine::Event<int> EventHandler::onCoinUpdated{engine::WithNoOp{}};
engine::Event<int, int, int> EventHandler::onExpUpdated{engine::WithNoOp{}};
engine::Event<int> EventHandler::onRoundUpdated{engine::WithNoOp{}};
engine::Event<StatusBattle> EventHandler::onStatusBattleUpdated{engine::WithNoOp{}};
engine::Event<bool, Hero*> EventHandler::onShowSellPopup{engine::WithNoOp{}};
engine::Event<Hero*> EventHandler::onSellSucess{engine::WithNoOp{}};
engine::Event<int> EventHandler::onRoundWin{engine::WithNoOp{}};
engine::Event<int> EventHandler::onRoundLose{engine::WithNoOp{}};
engine::Event<int> EventHandler::onChangeComboWin{engine::WithNoOp{}};
engine::Event<HeroType> EventHandler::onBuyHero{engine::WithNoOp{}};
engine::Event<int> EventHandler::onExpUp{engine::WithNoOp{}};
engine::Event<TouchType, engine::Vector3> EventHandler::onTouchScreen{engine::WithNoOp{}};
engine::Event<> EventHandler::onBuyExp{engine::WithNoOp{}};
engine::Event<int> EventHandler::onChangedHeroInBoard{engine::WithNoOp{}};
engine::Event<Hero*> EventHandler::onHeroDie{engine::WithNoOp{}};
engine::Event<bool> EventHandler::onShowPopupMainInfo{engine::WithNoOp{}};
engine::Event<const SpeciesActiveInfo&> EventHandler::onActiveSpecieseUI{engine::WithNoOp{}};
engine::Event<const ClassActiveInfo&> EventHandler::onActiveClassUI{engine::WithNoOp{}};
engine::Event<int, int> EventHandler::onTakeDamageMainPlayer{engine::WithNoOp{}};
engine::Event<bool, Hero*> EventHandler::onShowInfoHeroBattle{engine::WithNoOp{}};
engine::Event<int> EventHandler::onChangedHP{engine::WithNoOp{}};
engine::Event<> EventHandler::onEndMatch{engine::WithNoOp{}};

// None of the raise functions checks its arguments, so a null pointer or an odd number goes
// straight to the listeners. Callers should finish changing their own state first, because a
// listener may read it back before the call returns. If a listener raises a second event, that one
// runs to its end before the first list continues.
void EventHandler::HunterClassApply(Entity* type, float attackSpeed) { onHunterClassApply.Raise(type, attackSpeed); }
void EventHandler::PriestClassApply(EntityType type, int manaBonus) { onPriestClassApply.Raise(type, manaBonus); }
void EventHandler::WarlockApply(EntityType type, float factorHpBonusAttacking) { onWarlockApply.Raise(type, factorHpBonusAttacking); }
void EventHandler::KingAplly(EntityType type, float factorHp) { onKingApply.Raise(type, factorHp); }
// Damage is an int and armor a float, and C++ converts between them silently:
// DemoSpeciesApply(type, 0.5f, 20) compiles and sends damage 0 and armor 20.
void EventHandler::DemoSpeciesApply(EntityType type, int damage, float armor) { onDemoSpeciesApply.Raise(type, damage, armor); }
void EventHandler::NightMageQueenApply(EntityType type, SpeciesHero species, float factorHp) { onNightMageQueen.Raise(type, species, factorHp); }
void EventHandler::SetEmptyBoardNode(engine::Vector2Int node) { onSetEmptyBoardNode.Raise(node); }
void EventHandler::SetHeroOnBoard(Hero* hero, engine::Vector2Int node) { onSetHeroOnBoard.Raise(hero, node); }
void EventHandler::CoinUpdated(int coin) { onCoinUpdated.Raise(coin); }
// With three ints in a row the compiler cannot catch a swapped pair: ExpUpdated(2, 10, 4) means
// exp 2, totalExp 10, level 4.
void EventHandler::ExpUpdated(int exp, int totalExp, int level) { onExpUpdated.Raise(exp, totalExp, level); }
void EventHandler::RoundUpdated(int round) { onRoundUpdated.Raise(round); }
void EventHandler::StatusBattleUpdated(StatusBattle status) { onStatusBattleUpdated.Raise(status); }
void EventHandler::ShowSellPopup(bool isShow, Hero* hero) { onShowSellPopup.Raise(isShow, hero); }
void EventHandler::OnSellSucess(Hero* hero) { onSellSucess.Raise(hero); }
void EventHandler::OnRoundWin(int countWin) { onRoundWin.Raise(countWin); }
void EventHandler::OnRoundLose(int countLose) { onRoundLose.Raise(countLose); }
void EventHandler::OnChangeComboWin(int count) { onChangeComboWin.Raise(count); }
void EventHandler::OnBuyHero(HeroType typeHero) { onBuyHero.Raise(typeHero); }
void EventHandler::OnExpUp(int level) { onExpUp.Raise(level); }
void EventHandler::OnTouchSreen(TouchType type, engine::Vector3 position) { onTouchScreen.Raise(type, position); }
// Nothing travels with this event, so a listener learns only that it was raised and has to get any
// amounts elsewhere.
void EventHandler::OnBuyExp() { onBuyExp.Raise(); }
void EventHandler::OnChangeHeroInBoard(int count) { onChangedHeroInBoard.Raise(count); }
// The hero has to stay alive until this call returns, since the listeners use the pointer during
// it. One that keeps the pointer longer needs its own way to know when the hero is gone.
void EventHandler::OnHeroDie(Hero* hero) { onHeroDie.Raise(hero); }
void EventHandler::OnShowPopupMainInfo(bool isShow) { onShowPopupMainInfo.Raise(isShow); }
void EventHandler::OnActiveSpecieseUI(const SpeciesActiveInfo& info) { onActiveSpecieseUI.Raise(info); }
void EventHandler::OnActiveClassUI(const ClassActiveInfo& info) { onActiveClassUI.Raise(info); }
void EventHandler::OnTakeDamageMainPlayer(int rank, int level) { onTakeDamageMainPlayer.Raise(rank, level); }
void EventHandler::OnShowInfoHeroBattle(bool isShow, Hero* hero) { onShowInfoHeroBattle.Raise(isShow, hero); }
void EventHandler::OnChangedHP(int hp) { onChangedHP.Raise(hp); }
void EventHandler::OnEndMatch() { onEndMatch.Raise(); }

// Objects that are still alive lose their entries too and are not told, so one that should go on
// listening has to add itself again afterwards. The lists are named one by one: an event left out
// here would carry its listeners into the next match, where their object pointers may already be
// dangling.
void EventHandler::Reset() {
    onHunterClassApply.ClearListeners();
    onPriestClassApply.ClearListeners();
    onWarlockApply.ClearListeners();
    onKingApply.ClearListeners();
    onDemoSpeciesApply.ClearListeners();
    onNightMageQueen.ClearListeners();
    onSetEmptyBoardNode.ClearListeners();
    onSetHeroOnBoard.ClearListeners();
    onCoinUpdated.ClearListeners();
    onExpUpdated.ClearListeners();
    onRoundUpdated.ClearListeners();
    onStatusBattleUpdated.ClearListeners();
    onShowSellPopup.ClearListeners();
    onSellSucess.ClearListeners();
    onRoundWin.ClearListeners();
    onRoundLose.ClearListeners();
    onChangeComboWin.ClearListeners();
    onBuyHero.ClearListeners();
    onExpUp.ClearListeners();
    onTouchScreen.ClearListeners();
    onBuyExp.ClearListeners();
    onChangedHeroInBoard.ClearListeners();
    onHeroDie.ClearListeners();
    onShowPopupMainInfo.ClearListeners();
    onActiveSpecieseUI.ClearListeners();
    onActiveClassUI.ClearListeners();
    onTakeDamageMainPlayer.ClearListeners();
    onShowInfoHeroBattle.ClearListeners();
    onChangedHP.ClearListeners();
    onEndMatch.ClearListeners();
}
