/*
 * Slides the level popup in and out, fills it from the experience table and sells experience for
 * coins. A show or hide request arrives through the EventHandler event subscribed to in Awake;
 * showing refills the texts first and then starts the slide. Show and Hide share one sequence, and
 * each kills the previous one before building its own. The icon's endless turn runs beside them
 * and is paused while the popup is hidden. Buying changes the coins and the experience, then
 * refreshes the texts and the button.
 */
#include "ui/UIMainInfo.h"

#include "economy/ExpCalculator.h"
#include "economy/ExpConfig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "presentation/SceneObjectHelper.h"
#include "ui/GroupFade.h"

void UIMainInfo::Awake() { EventHandler::onShowPopupMainInfo.Add(this, &UIMainInfo::EventHandler_OnShowPopupMainInfo); }

void UIMainInfo::Start() {
    // Transparency alone would still let the unseen popup catch touches, so raycasts are switched
    // off as well.
    if (_ui.canvasGroup) {
        _ui.canvasGroup->SetAlpha(0.f);
        _ui.canvasGroup->SetBlocksRaycasts(false);
    }
    if (_ui.rootPanel) _ui.rootPanel->anchoredPosition.x = kHiddenX;
    if (engine::Transform* icon = _ui.iconMainPlayer.Get()) {
        // A quarter turn every two seconds, adding up for as long as the popup lives.
        engine::Ref<UIMainInfo> self = this;
        engine::Ref<engine::Transform> t = icon;
        _spin = engine::Tween::Float(0.f, kSpinDegrees, kSpinTime, [self, t](float v) {
                    if (!self || !t) return;
                    // The value falls back towards 0 at each restart, so a reading below the last
                    // one marks a finished loop. After 88 a reading of 3 raises the base from 0 to
                    // 90 and the icon stands at 93 instead of snapping back to 3.
                    if (v < self->_spinLast) self->_spinBase += kSpinDegrees;
                    self->_spinLast = v;
                    t->SetLocalEulerAngles({0.f, self->_spinBase + v, 0.f});
                })
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetTarget(icon);
        // Hidden most of the match: nobody sees it turn then.
        if (!_isShowing) _spin.Pause();
    }
}

// The event must not keep a pointer to a destroyed popup. The spin is targeted at the icon, which
// may sit on another object, so that object's tweens are killed separately.
void UIMainInfo::OnDestroy() {
    EventHandler::onShowPopupMainInfo.Remove(this, &UIMainInfo::EventHandler_OnShowPopupMainInfo);
    sqAnim.Kill();
    SceneObjectHelper::KillTweens(gameObject());
    if (_ui.iconMainPlayer) SceneObjectHelper::KillTweens(_ui.iconMainPlayer->gameObject());
}

void UIMainInfo::EventHandler_OnShowPopupMainInfo(bool isShow) {
    if (isShow) {
        Fill();
        Show();
    } else {
        Hide();
    }
}

void UIMainInfo::Fill() {
    const auto& config = ExpCalculator::Config();
    const int level = ExpCalculator::Level();
    if (_ui.textLevel) _ui.textLevel->SetText("Level " + std::to_string(level + 1));
    // Levels count from 0: level 0 is shown as "Level 1" and reads row 0. Without a table, or with
    // no row for the level, the limit and the odds keep their last texts.
    if (!config || level < 0 || level >= static_cast<int>(config->data.size())) return;
    const ExpData& row = config->data[static_cast<size_t>(level)];
    if (_ui.textMaxUnit) _ui.textMaxUnit->SetText(std::to_string(row.maxHero));
    const int ratios[4] = {row.ratioHeroRank1, row.ratioHeroRank2, row.ratioHeroRank3, row.ratioHeroRank4};
    for (size_t i = 0; i < 4; ++i)
        if (_ui.percentRank[i]) _ui.percentRank[i]->SetText(std::to_string(ratios[i]) + "%");
}

bool UIMainInfo::CanBuyExp() {
    const auto& config = ExpCalculator::Config();
    // The order matters: the price can be read only once the table is known to exist.
    return config && !ExpCalculator::IsMaxLevel() && BattleManager::Instance()->Coin() >= config->numberCoinToBuy;
}

void UIMainInfo::UpdateBuyButton() {
    if (_ui.buyExpButton) _ui.buyExpButton->SetInteractable(CanBuyExp());
}

// The button stays shut until the slide completes, and only then is it set by what the player can
// afford.
void UIMainInfo::Show() {
    sqAnim.Kill();
    _isShowing = true;
    _spin.Play();
    if (_ui.canvasGroup) _ui.canvasGroup->SetBlocksRaycasts(true);
    sqAnim = engine::Tween::NewSequence();
    sqAnim.SetTarget(this);
    if (_ui.canvasGroup) sqAnim.Join(GroupFade::To(_ui.canvasGroup.Get(), 1.f, duration));
    if (_ui.rootPanel) sqAnim.Join(engine::Tween::DOAnchorPosX(_ui.rootPanel.Get(), 0.f, duration));
    engine::Ref<UIMainInfo> self = this;
    sqAnim.OnComplete([self] {
        if (self) self->UpdateBuyButton();
    });
    // Refuse a purchase during the slide too.
    if (_ui.buyExpButton) _ui.buyExpButton->SetInteractable(false);
}

// Touches pass through from the first moment of the slide, not only once the popup has faded out.
void UIMainInfo::Hide() {
    sqAnim.Kill();
    _isShowing = false;
    _spin.Pause();
    if (_ui.canvasGroup) _ui.canvasGroup->SetBlocksRaycasts(false);
    sqAnim = engine::Tween::NewSequence();
    sqAnim.SetTarget(this);
    if (_ui.canvasGroup) sqAnim.Join(GroupFade::To(_ui.canvasGroup.Get(), 0.f, duration));
    if (_ui.rootPanel) sqAnim.Join(engine::Tween::DOAnchorPosX(_ui.rootPanel.Get(), kHiddenX, duration));
}

void UIMainInfo::OnBuyExpClicked() {
    const auto& config = ExpCalculator::Config();
    BattleManager* battle = BattleManager::Instance();
    // The conditions are tested again here, so a click that arrives when the purchase is no longer
    // possible costs nothing. With 10 coins and a price of 4, one purchase leaves 6.
    if (config && !ExpCalculator::IsMaxLevel() && battle->Coin() >= config->numberCoinToBuy) {
        battle->SetCoin(battle->Coin() - config->numberCoinToBuy);
        ExpCalculator::AddExp(config->numberExpReceive);
        EventHandler::OnBuyExp();
    }
    // The purchase may have raised the level or left too few coins for another, so both the texts
    // and the button are brought up to date.
    Fill();
    UpdateBuyButton();
}
