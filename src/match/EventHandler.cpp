#include "match/EventHandler.h"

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
