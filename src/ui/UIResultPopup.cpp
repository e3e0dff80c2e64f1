/*
 * Opens the defeat popup and carries out its two ways on, replaying the match or returning to the
 * level list. Show reports the loss and deletes the saved match; both ways on clear the experience
 * before they ask for a scene.
 */
#include "ui/UIResultPopup.h"

#include "economy/ExpCalculator.h"
#include "match/BattleManager.h"
#include "match/GameManager.h"
#include "services/PrimaryAnalytics.h"
#include "services/SecondaryAnalytics.h"
#include "ui/HudScenes.h"
#include "match/MatchSave.h"

void UIResultPopup::Awake() {
    if (_root) _root->SetActive(false);
}

void UIResultPopup::Show() {
    // A repeated call while the popup is open must not report the same defeat twice.
    if (m_isShowing) return;
    BattleManager* battle = BattleManager::Instance();
    const int round = battle->Round();
    SecondaryAnalytics::GameOver(round);
    const LevelSelected& sel = GameManager::levelSelected;
    if (sel.chapter) PrimaryAnalytics::Instance()->EventLose(sel.chapter->Id(), sel.indexLevel, round);
    if (_root) _root->SetActive(true);
    m_isShowing = true;
    MatchSave::Delete();
    battle->MatchDataTracker(false);
}

void UIResultPopup::PlayAgain() {
    ExpCalculator::Clear();
    HudScenes::ReloadMatch();
    if (_root) _root->SetActive(false);
}

void UIResultPopup::BackToLevels() {
    ExpCalculator::Clear();
    GameManager::isBackLevelPopup = true;
    HudScenes::LoadMenu();
    if (_root) _root->SetActive(false);
}

void UIResultPopup::Hide() {
    if (_root) _root->SetActive(false);
    m_isShowing = false;
}
