/*
 * Keeps the replay bar, its captions and the dimming of the match's buttons in step with
 * ReplayPlayer. Refresh polls the player's state at the start and again in each LateUpdate, so no
 * event is needed.
 */
#include "ui/UIReplayControls.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "match/BattleManager.h"
#include "match/BattleSpeed.h"
#include "match/ReplayPlayer.h"

// The game's own touches must pass through the bar exactly as they did when the match was played.
void UIReplayControls::Start() {
    engine::EventSystem::SetOverlay(gameObject());
    Refresh();
}

void UIReplayControls::OnDestroy() {
    engine::EventSystem::SetOverlay(nullptr);
}

void UIReplayControls::DimMatchButtons(bool playing) {
    if (!playing) {
        for (const engine::Ref<engine::Button>& b : _dimmed)
            if (b) b->SetDimmed(false);
        _dimmed.clear();
        return;
    }
    // Buttons destroyed during the replay leave empty references, dropped here so that the list
    // doesn't grow with them.
    std::erase_if(_dimmed, [](const engine::Ref<engine::Button>& b) { return !b; });
    engine::Scene* scene = gameObject()->scene();
    for (const engine::Ref<engine::Button>& b : engine::Button::All()) {
        engine::Button* button = b.Get();
        // A button that is already dimmed is skipped, so the list holds just those dimmed here and
        // the undimming leaves the others alone.
        if (!button || button->dimmed() || button->gameObject()->scene() != scene || engine::EventSystem::InOverlay(button->gameObject()))
            continue;
        button->SetDimmed(true);
        _dimmed.push_back(b);
    }
}

void UIReplayControls::Refresh() {
    const bool playing = ReplayPlayer::IsPlaying();
    // Must come before the early return below, or the buttons would stay dimmed after the replay
    // ends.
    DimMatchButtons(playing);
    if (engine::GameObject* bar = _ui.bar.Get(); bar && bar->activeSelf() != playing) bar->SetActive(playing);
    if (!playing) return;
    if (engine::Text* t = _ui.pauseCaption.Get()) t->SetText(ReplayPlayer::IsPaused() ? "PLAY" : "PAUSE");
    if (engine::Text* t = _ui.speedCaption.Get()) t->SetText(BattleSpeed::Text(ReplayPlayer::Speed()));
    if (engine::Text* t = _ui.status.Get()) t->SetText("REPLAY  round " + std::to_string(BattleManager::Instance()->Round()));
}
