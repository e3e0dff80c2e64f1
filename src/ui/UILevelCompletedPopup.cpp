#include "ui/UILevelCompletedPopup.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tween.h"
#include "engine/storage/PlayerPrefs.h"
#include "frontend/GamePrefs.h"
#include "match/GameManager.h"
#include "presentation/SceneObjectHelper.h"
#include "services/SoundManager.h"
#include "ui/GroupFade.h"
#include "ui/HudScenes.h"

void UILevelCompletedPopup::Start() { Show(); }

void UILevelCompletedPopup::OnDestroy() {
    SceneObjectHelper::KillTweens(gameObject());
    for (auto& s : _ui.slides)
        if (s.rect) SceneObjectHelper::KillTweens(s.rect->gameObject());
    if (_ui.m_background) SceneObjectHelper::KillTweens(_ui.m_background->gameObject());
}

void UILevelCompletedPopup::Move(bool show) {
    if (engine::Image* bg = _ui.m_background.Get())
        GroupFade::To(bg, show ? _ui.backgroundAlpha : 0.f, kSlideTime).SetUpdate(true);
    for (auto& s : _ui.slides) {
        engine::RectTransform* rect = s.rect.Get();
        if (!rect) continue;
        const float to = show ? s.shown : s.hidden;
        engine::TweenHandle t = s.vertical ? engine::Tween::DOAnchorPosY(rect, to, kSlideTime) : engine::Tween::DOAnchorPosX(rect, to, kSlideTime);
        t.SetDelay(show ? s.delay : 0.f).SetUpdate(true).SetEase(engine::Ease::OutCubic);
    }
}

void UILevelCompletedPopup::Show() {
    if (_shown) return;
    _shown = true;
    SoundManager::StopMusic();
    for (auto& s : _ui.slides)
        if (engine::RectTransform* rect = s.rect.Get()) (s.vertical ? rect->anchoredPosition.y : rect->anchoredPosition.x) = s.hidden;
    if (_ui.m_background) _ui.m_background->SetAlpha(0.f);
    Move(true);
    GameManager::isBackLevelPopup = true;

    const LevelSelected& sel = GameManager::levelSelected;
    if (sel.levelData) {
        _rewardCoin = sel.levelData->RewardCoin();
        _rewardCash = sel.levelData->RewardCash();
        // One transaction: a crash must never pay the coins without the cash or the progress.
        engine::PlayerPrefs::Atomically([&] {
            GamePrefs::SetCoin(GamePrefs::Coin() + _rewardCoin);
            GamePrefs::SetCash(GamePrefs::Cash() + _rewardCash);
            if (sel.chapter) GamePrefs::UpdateCurrentLevelPassed(sel.chapter->Id(), sel.indexLevel);
        });
        if (_ui.m_iconLevel && engine::SpriteAtlas::Has(sel.levelData->Background()))
            _ui.m_iconLevel->SetSprite(engine::SpriteAtlas::Get(sel.levelData->Background()));
    }
    if (_ui.m_textCoin) _ui.m_textCoin->SetText("0");
    if (_ui.m_textCash) _ui.m_textCash->SetText("0");

    // The counters show what was paid in, on real time so nothing in the match holds them back.
    engine::Ref<engine::Text> coin = _ui.m_textCoin, cash = _ui.m_textCash;
    auto counter = [](engine::Ref<engine::Text> text, int to) {
        return engine::Tween::Float(0.f, static_cast<float>(to), kCountTime, [text](float v) {
            if (text) text->SetText(std::to_string(static_cast<int>(v)));
        });
    };
    engine::Sequence count = engine::Tween::NewSequence();
    count.SetTarget(gameObject());
    count.AppendInterval(kCountDelay).Append(counter(coin, _rewardCoin)).Append(counter(cash, _rewardCash));
    count.SetUpdate(true);
}

void UILevelCompletedPopup::Hide() {
    if (_leaving) return;
    _leaving = true;
    Move(false);
    engine::Tween::Float(0.f, 1.f, kLeaveDelay, [](float) {}).SetTarget(gameObject()).SetUpdate(true).OnComplete([] { HudScenes::LoadMenu(); });
}
