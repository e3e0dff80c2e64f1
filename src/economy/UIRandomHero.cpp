/*
 * Runs the shop strip of hero offers: slides it in and out, fills its slots by weighted random
 * draw, and takes coins or an ad view for a new roll. The battle status event drives it: Prepare
 * opens the strip and rolls unless a lock holds unsold offers, and Waiting makes the ad roll
 * available again. Ad results come back through the VideoAds events, so a free roll starts in
 * those handlers and not in the click. The strip's slides share one sequence, and each new slide
 * kills the one before it.
 */
#include "economy/UIRandomHero.h"

#include "economy/ExpCalculator.h"
#include "economy/ExpConfig.h"
#include "economy/ShopNotice.h"
#include "economy/UISlotHero.h"
#include "economy/WeightedRandomizer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "heroes/Configs.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "presentation/SceneObjectHelper.h"
#include "services/ArtSoundCues.h"
#include "presentation/UIAnchorMoveX.h"
#include "services/PrimaryAnalytics.h"
#include "services/SecondaryAnalytics.h"
#include "services/VideoAds.h"

void UIRandomHero::Start() {
    EventHandler::onStatusBattleUpdated.Add(this, &UIRandomHero::EventHandler_OnStatusBattleUpdated);
    VideoAds* ads = VideoAds::Instance();
    ads->onFinished.Add(this, &UIRandomHero::OnAdFinished);
    ads->onSkipped.Add(this, &UIRandomHero::OnAdSkipped);
    ads->onFailed.Add(this, &UIRandomHero::OnAdFailed);
    Show(false);
    ApplyLockButtons();
    InitRankPercentsRandom();
}

void UIRandomHero::OnDestroy() {
    EventHandler::onStatusBattleUpdated.Remove(this, &UIRandomHero::EventHandler_OnStatusBattleUpdated);
    // The ad listeners are taken off only while VideoAds is active, so teardown does not call
    // Instance() otherwise.
    if (VideoAds::Active()) {
        VideoAds* ads = VideoAds::Instance();
        ads->onFinished.Remove(this, &UIRandomHero::OnAdFinished);
        ads->onSkipped.Remove(this, &UIRandomHero::OnAdSkipped);
        ads->onFailed.Remove(this, &UIRandomHero::OnAdFailed);
    }
    sqAnim.Kill();
    SceneObjectHelper::KillTweens(gameObject());
}

std::vector<UISlotHero*> UIRandomHero::Slots() const {
    std::vector<UISlotHero*> out;
    for (auto& s : slots)
        if (s) out.push_back(s.Get());
    return out;
}

// Makes rank 1 the certain draw until Randome reads a level row; the indices are the ranks
// themselves, 1 to 4.
void UIRandomHero::InitRankPercentsRandom() {
    rankPercents[1] = 100;
    rankPercents[2] = 0;
    rankPercents[3] = 0;
    rankPercents[4] = 0;
}

void UIRandomHero::Show(bool enable) {
    if (enable) {
        EventHandler::ShowSellPopup(false, nullptr);
        EventHandler::OnShowPopupMainInfo(false);
        OnShow();
    } else {
        OnHide();
    }
}

void UIRandomHero::OnShow() {
    _isShown = true;
    // Killing a hide still under way also drops its final callback, which would switch off the
    // root that is about to be shown.
    sqAnim.Kill();
    if (engine::GameObject* root = _rootPanel.Get()) {
        root->SetActive(true);
        if (auto* group = root->GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(true);
    }
    if (engine::RectTransform* strip = rootSlotHero.Get()) {
        sqAnim = engine::Tween::NewSequence();
        sqAnim.Append(engine::Tween::DOAnchorPosY(strip, kShownY, duration));
        sqAnim.Play();
    }
    // Once the ad roll is used, reopening the strip does not bring its button back until the flag
    // is cleared.
    if (!m_isViewedAds) SlideAdButton(true);
}

void UIRandomHero::OnHide() {
    _isShown = false;
    sqAnim.Kill();
    // The callback runs after the slide, when the root may already be destroyed, so it holds a Ref
    // and checks it again.
    engine::Ref<engine::GameObject> root = _rootPanel;
    // The sliding strip lets the pointer through at once, so the board is reachable as it goes.
    if (engine::GameObject* r = root.Get())
        if (auto* group = r->GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(false);
    if (engine::RectTransform* strip = rootSlotHero.Get()) {
        sqAnim = engine::Tween::NewSequence();
        sqAnim.Append(engine::Tween::DOAnchorPosY(strip, 0.f, duration).SetEase(engine::Ease::Linear));
        sqAnim.AppendCallback([root] {
            if (engine::GameObject* r = root.Get()) r->SetActive(false);
        });
    } else if (engine::GameObject* r = root.Get()) {
        // With no strip to slide there is no sequence to wait for, so the root goes off at once.
        r->SetActive(false);
    }
    SlideAdButton(false);
}

void UIRandomHero::SlideAdButton(bool in) {
    // Records the wanted state even when there is no slide component to move.
    _adButtonShown = in;
    UIAnchorMoveX* slide = m_btnViewAdToRandomAnim.Get();
    if (!slide || !slide->Rect()) return;
    // A new slide replaces one still running, so a quick in-out cannot end in the wrong place.
    engine::Tween::Kill(slide->Rect());
    slide->m_duration = duration;
    (in ? slide->Show() : slide->Hide()).SetUpdate(true);
}

void UIRandomHero::ApplyLockButtons() {
    if (engine::Button* b = btnLock.Get()) b->gameObject()->SetActive(isLock);
    if (engine::Button* b = btnUnlock.Get()) b->gameObject()->SetActive(!isLock);
}

void UIRandomHero::Restore(bool locked, bool viewedAds) {
    isLock = locked;
    m_isViewedAds = viewedAds;
    ApplyLockButtons();
}

void UIRandomHero::LockClicked() {
    isLock = !isLock;
    ApplyLockButtons();
}

// Sets the rank weights from the row of the current level, then draws a rank and a hero for each
// slot. Without a table, or with a level outside it, the previous weights stay in use. A full roll
// overwrites unsold offers too, so callers decide whether the lock matters.
void UIRandomHero::Randome() {
    const ExpConfig* table = expConfig.get();
    const int level = ExpCalculator::Level();
    if (table && level >= 0 && level < static_cast<int>(table->data.size())) {
        const ExpData& row = table->data[level];
        rankPercents[1] = row.ratioHeroRank1;
        rankPercents[2] = row.ratioHeroRank2;
        rankPercents[3] = row.ratioHeroRank3;
        rankPercents[4] = row.ratioHeroRank4;
    }
    HeroFactory* factory = HeroFactory::Instance();
    if (!factory) {
        engine::Log::Error("shop: no hero catalogue");
        return;
    }
    for (UISlotHero* slot : Slots()) {
        // A fresh randomizer per slot keeps the draws independent: weights 70/30/0/0 give every
        // slot the same 70 in 100 chance of rank 1, and the same hero may be offered twice.
        const int rank = WeightedRandomizer<int>::From(rankPercents).TakeOne();
        std::vector<HeroConfig*> candidates = factory->GetDataBuyRank(rank);
        if (candidates.empty()) {
            // Content validation rules this out; an offer of another rank would be a silent lie.
            engine::Log::Error("shop: no hero of rank {} to offer", rank);
            // The slot keeps whatever it held before, and the other slots are still rolled.
            continue;
        }
        slot->Spawn(candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))], 1);
    }
}

void UIRandomHero::ShowMessage(const char* text) {
    engine::RectTransform* panel = gameObject()->rectTransform();
    engine::Vector3 at = panel ? panel->anchoredPosition3D() : engine::Vector3(0.f);
    // The message appears 300 units above the panel's own anchored position.
    at.y += 300.f;
    ShopNotice::Show(text, panel, at);
}

// Holding exactly the price is enough. The lock is not consulted here, so a paid roll replaces
// locked offers as well.
void UIRandomHero::RandomClicked() {
    BattleManager* battle = BattleManager::Instance();
    if (battle->Coin() >= Configs::BUY_RANDOME_HERO) {
        battle->SetCoin(battle->Coin() - Configs::BUY_RANDOME_HERO);
        Randome();
        ArtSoundCues::Play(ArtConfig::Cue::Reroll);
    } else {
        ShowMessage("Not enough coins to renew hero");
    }
}

void UIRandomHero::OnViewAdsToRandomHero() {
    SecondaryAnalytics::WatchVideoAds("ViewAdsToRandomHero");
    PrimaryAnalytics::Instance()->EventViewAds("ViewAdsToRandomHero");
    VideoAds::Instance()->ShowAd();
}

// Shared by finished and skipped ads, so both earn the roll. Setting the flag at once, before the
// delayed roll, keeps OnShow from offering a second ad in the meantime.
void UIRandomHero::OnAdRewarded() {
    SlideAdButton(false);
    m_isViewedAds = true;
    engine::Ref<UIRandomHero> self = this;
    // Real time: the roll comes even while the game is paused.
    engine::Tween::Float(0.f, 1.f, kFreeRollDelay, [](float) {})
        .SetUpdate(true)
        .SetId(gameObject())
        .OnComplete([self] {
            // The shop may be destroyed during the delay, so the roll goes ahead only if it still
            // exists.
            if (!self) return;
            self->Randome();
            ArtSoundCues::Play(ArtConfig::Cue::Reroll);
        });
}

void UIRandomHero::OnAdFinished() { OnAdRewarded(); }
void UIRandomHero::OnAdSkipped() { OnAdRewarded(); }
// The viewed flag stays unset and the button is not slid away, so the player can try again.
void UIRandomHero::OnAdFailed() { ShowMessage("Ads is not available"); }

void UIRandomHero::EventHandler_OnStatusBattleUpdated(StatusBattle status) {
    if (status == StatusBattle::Prepare) {
        Show(true);
        bool offersLeft = false;
        for (UISlotHero* slot : Slots()) offersLeft = offersLeft || !slot->IsSlotEmpty();
        // The lock counts only while something is left to keep: with one unsold offer of five,
        // nothing is rolled and the four sold slots stay empty; with none left, a locked shop
        // rolls anyway.
        if (!isLock || !offersLeft) Randome();
    } else if (status == StatusBattle::Waiting) {
        m_isViewedAds = false;
    }
}

void UIRandomHero::AddCoin() {
    BattleManager* battle = BattleManager::Instance();
    battle->SetCoin(battle->Coin() + 10);
}

// Fills every slot from one candidate list, bypassing the rank weights, the price and the lock. An
// empty list leaves the offers as they are, though the count is still logged once per slot when
// asked for.
void UIRandomHero::FillAll(const std::vector<HeroConfig*>& candidates, bool logCount) {
    for (UISlotHero* slot : Slots()) {
        if (logCount) engine::Log::Info("heroConfigs.Count: {}", candidates.size());
        if (candidates.empty()) continue;
        slot->Spawn(candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))], 1);
    }
}

void UIRandomHero::RandomeRank(int rank) {
    if (HeroFactory* factory = HeroFactory::Instance()) FillAll(factory->GetDataBuyRank(rank), false);
}

void UIRandomHero::RandomeSpecs(SpeciesHero species) {
    if (HeroFactory* factory = HeroFactory::Instance()) FillAll(factory->GetDataBuySpecs(species), true);
}

void UIRandomHero::RandomeClass(ClassHero heroClass) {
    if (HeroFactory* factory = HeroFactory::Instance()) FillAll(factory->GetDataBuyClass(heroClass), true);
}
