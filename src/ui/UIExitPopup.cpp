/*
 * Pauses the match and fades the leave question in, and undoes both when it closes. Show and Hide
 * share one fade handle, so whichever runs last owns the opacity. The root object is switched off
 * only once the fade out has ended, while touches are refused from the moment Hide begins. Yes
 * discards the match before closing the popup the same way.
 */
#include "ui/UIExitPopup.h"

#include "economy/ExpCalculator.h"
#include "engine/core/SceneManager.h"
#include "match/BattleManager.h"
#include "match/GameManager.h"
#include "services/PrimaryAnalytics.h"
#include "ui/GroupFade.h"
#include "ui/HudScenes.h"
#include "match/MatchSave.h"

// Hidden from the first frame, before any other start-up can open it.
void UIExitPopup::Awake() { Hide(); }

// Stops a fade still in flight when the popup is destroyed.
void UIExitPopup::OnDestroy() { _fade.Kill(); }

void UIExitPopup::Show() {
    BattleManager::Instance()->SetIsPauseGame(true);
    _isShowing = true;
    if (root) root->SetActive(true);
    _fade.Kill();
    if (engine::CanvasGroup* g = canvasGroup.Get()) {
        // On real time, because Show has just paused the match.
        _fade = GroupFade::To(g, 1.f, duration).SetUpdate(true);
        g->SetBlocksRaycasts(true);
        g->SetInteractable(true);
    }
}

void UIExitPopup::Hide() {
    BattleManager::Instance()->SetIsPauseGame(false);
    _isShowing = false;
    _fade.Kill();
    engine::CanvasGroup* g = canvasGroup.Get();
    // Without a canvas group there is nothing to fade, so the root goes off at once.
    if (!g) {
        if (root) root->SetActive(false);
        return;
    }
    g->SetBlocksRaycasts(false);
    g->SetInteractable(false);
    engine::Ref<UIExitPopup> self = this;
    _fade = GroupFade::To(g, 0.f, duration).SetUpdate(true).OnComplete([self] {
        // The popup may be gone or opened again by the time the fade ends; a reopened one must
        // stay active.
        if (self && !self->_isShowing && self->root) self->root->SetActive(false);
    });
}

void UIExitPopup::OnYesButton() {
    BattleManager* battle = BattleManager::Instance();
    battle->SetIsPauseGame(false);
    const LevelSelected& sel = GameManager::levelSelected;
    // The event needs the chapter's id, so it is skipped when no chapter is selected.
    if (sel.chapter) PrimaryAnalytics::Instance()->EventQuitCanel(sel.chapter->Id(), sel.indexLevel, battle->Round());
    MatchSave::Delete();
    HudScenes::LoadMenu();
    ExpCalculator::Clear();
    Hide();
}
