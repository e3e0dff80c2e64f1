#include "ui/UITutorialPopup.h"

#include "frontend/GamePrefs.h"
#include "match/BattleManager.h"
#include "match/GameManager.h"
#include "ui/GroupFade.h"

bool UITutorialPopup::IsSkipped() {
    if (GameManager::tutorialSeenOverride) return *GameManager::tutorialSeenOverride;
    return GameManager::skipTutorialThisRun || GamePrefs::GetInt(KeySkipTutorial, 0) > 0;
}

void UITutorialPopup::SetIsSkipped(bool skipped) { GamePrefs::SetInt(KeySkipTutorial, skipped ? 1 : 0); }

// The start-up state is set on waking, so the scene controller can open the pages in its own start.
void UITutorialPopup::Awake() {
    GroupFade::Set(_ui.canvasGroup.Get(), false);
    if (_ui.root) _ui.root->SetActive(false);
    ResetPages();
}

void UITutorialPopup::OnDestroy() { _fade.Kill(); }

void UITutorialPopup::ResetPages() {
    indexTutorial = 0;
    ShowPage(0);
    if (_ui.buttonNext) _ui.buttonNext->SetActive(true);
    if (_ui.buttonOk) _ui.buttonOk->SetActive(false);
}

void UITutorialPopup::ShowPage(int index) {
    for (int i = 0; i < PageCount(); ++i)
        if (auto& page = _ui.tutorials[static_cast<size_t>(i)]) page->SetActive(i == index);
}

void UITutorialPopup::Show() {
    BattleManager::Instance()->SetIsPauseGame(true);
    _isShowing = true;
    _fade.Kill();
    if (engine::CanvasGroup* g = _ui.canvasGroup.Get()) {
        g->SetBlocksRaycasts(true);
        g->SetInteractable(true);
    }
    if (_ui.root) _ui.root->SetActive(true);
    if (_ui.canvasGroup) _fade = GroupFade::To(_ui.canvasGroup.Get(), 1.f, duration).SetUpdate(true);
}

void UITutorialPopup::NextOrOK() {
    ++indexTutorial;
    const int last = PageCount() - 1;
    if (indexTutorial == last) {
        if (_ui.buttonNext) _ui.buttonNext->SetActive(false);
        if (_ui.buttonOk) _ui.buttonOk->SetActive(true);
    } else if (indexTutorial > last) {
        Skip();
        return;
    }
    ShowPage(indexTutorial);
}

void UITutorialPopup::FadeOut(std::function<void()> then) {
    BattleManager::Instance()->SetIsPauseGame(false);
    _isShowing = false;
    _fade.Kill();
    engine::Ref<UITutorialPopup> self = this;
    auto finish = [self, then = std::move(then)] {
        if (!self) return;
        if (engine::CanvasGroup* g = self->_ui.canvasGroup.Get()) {
            g->SetBlocksRaycasts(false);
            g->SetInteractable(false);
        }
        if (self->_ui.root) self->_ui.root->SetActive(false);
        then();
    };
    if (!_ui.canvasGroup) {
        finish();
        return;
    }
    // Buttons stop answering at once, so a second press cannot run the end twice.
    _ui.canvasGroup->SetInteractable(false);
    _fade = GroupFade::To(_ui.canvasGroup.Get(), 0.f, duration).OnComplete(finish);
}

void UITutorialPopup::Skip() {
    engine::Ref<UITutorialPopup> self = this;
    FadeOut([self] {
        if (!self) return;
        self->ResetPages();
        // Only the match still waiting for its first round is started; a running one is left alone.
        BattleManager* battle = BattleManager::Instance();
        if (!IsSkipped() && battle->StatusBattle() == StatusBattle::Start) battle->SetStatusBattle(StatusBattle::Prepare);
        SetIsSkipped(true);
    });
}

void UITutorialPopup::Hide() {
    FadeOut([] {
        // Closed before the first round began: the match must not wait for ever in its start phase.
        BattleManager* battle = BattleManager::Instance();
        if (battle->StatusBattle() == StatusBattle::Start) battle->SetStatusBattle(StatusBattle::Prepare);
    });
}
