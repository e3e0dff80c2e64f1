/*
 * Keeps the replay bar and its captions in step with the replay player, asking it anew after every
 * frame's updates instead of waiting for events. The bar is also registered as the event system's
 * overlay for as long as this component lives.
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
    // The event system must not keep pointing at a destroyed object.
    engine::EventSystem::SetOverlay(nullptr);
}

void UIReplayControls::Refresh() {
    const bool playing = ReplayPlayer::IsPlaying();
    // Switches the bar only when its state differs from the replay's.
    if (engine::GameObject* bar = _ui.bar.Get(); bar && bar->activeSelf() != playing) bar->SetActive(playing);
    if (!playing) return;
    if (engine::Text* t = _ui.pauseCaption.Get()) t->SetText(ReplayPlayer::IsPaused() ? "PLAY" : "PAUSE");
    if (engine::Text* t = _ui.speedCaption.Get()) t->SetText(BattleSpeed::Text(ReplayPlayer::Speed()));
    if (engine::Text* t = _ui.status.Get()) t->SetText("REPLAY  round " + std::to_string(BattleManager::Instance()->Round()));
}
