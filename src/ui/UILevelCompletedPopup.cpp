/*
 * Pays out a won level and presents the result. Start calls Show, which places the parts out of
 * sight, slides them in, writes the rewards to the wallet and only then counts them up on screen,
 * so the animation never decides what is paid. Hide slides everything out and loads the menu after
 * a short delay. Both run once per popup, guarded by their own flags.
 */
#include "ui/UILevelCompletedPopup.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tween.h"
#include "engine/storage/PlayerPrefs.h"
#include "frontend/GamePrefs.h"
#include "match/GameManager.h"
#include "presentation/SceneObjectHelper.h"
#include "services/SoundManager.h"
#include "ui/HudScenes.h"
#include "match/MatchSave.h"
#include "match/ReplayPlayer.h"

void UILevelCompletedPopup::Start() { Show(); }

// The parts have two different slide types, so each is cast to the common base to fit one list.
// Parts the layout lacks are left out, which spares the callers a null check.
std::vector<UIAnchorMove*> UILevelCompletedPopup::Slides() const {
    std::vector<UIAnchorMove*> all;
    for (UIAnchorMove* s : {static_cast<UIAnchorMove*>(_ui.m_titleImage.Get()), static_cast<UIAnchorMove*>(_ui.m_levelImage.Get()),
                            static_cast<UIAnchorMove*>(_ui.m_rewardImage.Get()), static_cast<UIAnchorMove*>(_ui.m_coinGo.Get()),
                            static_cast<UIAnchorMove*>(_ui.m_cashGo.Get()), static_cast<UIAnchorMove*>(_ui.m_okGo.Get()),
                            static_cast<UIAnchorMove*>(_ui.m_replayGo.Get())})
        if (s) all.push_back(s);
    return all;
}

void UILevelCompletedPopup::OnDestroy() {
    SceneObjectHelper::KillTweens(gameObject());
    // The slides and the backdrop animate other objects than this one, so their tweens are killed
    // object by object.
    for (UIAnchorMove* s : Slides())
        if (s->Rect()) SceneObjectHelper::KillTweens(s->Rect()->gameObject());
    if (UIFade* bg = _ui.m_background.Get())
        if (bg->image()) SceneObjectHelper::KillTweens(bg->image()->gameObject());
}

// On real time: the match may stand paused under the popup.
void UILevelCompletedPopup::Move(bool show) {
    if (UIFade* bg = _ui.m_background.Get()) (show ? bg->Show() : bg->Hide()).SetUpdate(true);
    for (UIAnchorMove* s : Slides()) (show ? s->Show() : s->Hide()).SetUpdate(true).SetEase(engine::Ease::OutCubic);
}

void UILevelCompletedPopup::Show() {
    // The rewards are paid below, so a second call must not get past this point.
    if (_shown) return;
    _shown = true;
    SoundManager::StopMusic();
    // The parts must stand at their hidden places, and the backdrop be clear, before Move starts
    // the way in.
    for (UIAnchorMove* s : Slides()) s->PlaceHidden();
    if (UIFade* bg = _ui.m_background.Get())
        if (bg->image()) bg->image()->SetAlpha(0.f);
    Move(true);
    GameManager::isBackLevelPopup = true;

    const LevelSelected& sel = GameManager::levelSelected;
    MatchSave::Delete();
    // A replay being watched shows the popup but pays nothing: the match was paid when played.
    if (sel.levelData && !ReplayPlayer::IsPlaying()) {
        // Kept for the counters and the getters; both stay 0 when nothing is paid.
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
    // Cuts the running value to a whole number: 12.5 on the way to 25 shows as 12.
    auto counter = [](engine::Ref<engine::Text> text, int to) {
        return engine::Tween::Float(0.f, static_cast<float>(to), kCountTime, [text](float v) {
            if (text) text->SetText(std::to_string(static_cast<int>(v)));
        });
    };
    engine::Sequence count = engine::Tween::NewSequence();
    count.SetTarget(gameObject());
    // One after the other: the coins count from 0.7 to 1.2 seconds, the cash from 1.2 to 1.7.
    count.AppendInterval(kCountDelay).Append(counter(coin, _rewardCoin)).Append(counter(cash, _rewardCash));
    count.SetUpdate(true);
}

void UILevelCompletedPopup::Hide() {
    // Further taps while the popup leaves must not start a second menu load.
    if (_leaving) return;
    _leaving = true;
    Move(false);
    // An empty tween serves as a real-time timer. It is tied to this object, so OnDestroy cancels
    // the menu load with it.
    engine::Tween::Float(0.f, 1.f, kLeaveDelay, [](float) {}).SetTarget(gameObject()).SetUpdate(true).OnComplete([] { HudScenes::LoadMenu(); });
}
