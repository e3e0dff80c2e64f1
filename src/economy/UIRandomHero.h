#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "heroes/ClassHero.h"
#include "heroes/SpeciesHero.h"
#include "match/StatusBattle.h"

class ExpConfig;
class HeroConfig;
class UIAnchorMoveX;
class UISlotHero;
namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

/// The shop panel: a row of offer cards filled by a weighted draw of hero ranks at the player's
/// level, a paid re-roll, a free re-roll through a rewarded advert, a lock that keeps the offers
/// into the next round, and a test panel. It opens at every prepare phase.
class UIRandomHero : public engine::Behaviour {
public:
    // Layout.
    std::vector<engine::Ref<UISlotHero>> slots;
    engine::Ref<engine::GameObject> _rootPanel;
    engine::Ref<engine::Button> btnLock, btnUnlock;
    engine::Ref<engine::GameObject> testPanel;
    engine::Ref<engine::RectTransform> rootPanel;
    engine::Ref<engine::RectTransform> rootSlotHero;
    /// The watch-advert button, which slides in from the side and out again.
    /// The free re-roll button's slide in and out (its shown and hidden x).
    engine::Ref<UIAnchorMoveX> m_btnViewAdToRandomAnim;
    std::shared_ptr<const ExpConfig> expConfig;
    float duration = 0.2f;

    static constexpr float kShownY = -130.f;
    static constexpr float kFreeRollDelay = 0.5f;

    void Show(bool enable);
    void OnShow();
    void OnHide();
    /// New offers in every card, ranks drawn with the weights of the player's level.
    void Randome();
    void RandomClicked();
    void LockClicked();
    void CloseClicked() { Show(false); }
    void OnViewAdsToRandomHero();
    void InitRankPercentsRandom();

    // Test panel.
    void AddCoin();
    void RandomeRank(int rank);
    void RandomeSpecs(SpeciesHero species);
    void RandomeClass(ClassHero heroClass);

    void EventHandler_OnStatusBattleUpdated(StatusBattle status);
    void OnAdFinished();
    void OnAdSkipped();
    void OnAdFailed();

    bool IsLock() const { return isLock; }
    bool IsViewedAds() const { return m_isViewedAds; }
    /// A saved match's lock and free re-roll state.
    void Restore(bool locked, bool viewedAds);
    /// Show(true) was the last call (the hide slide may still be running).
    bool IsShown() const { return _isShown; }
    bool AdButtonShown() const { return _adButtonShown; }
    const std::map<int, int>& RankPercents() const { return rankPercents; }
    std::vector<UISlotHero*> Slots() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyLockButtons();
    void SlideAdButton(bool in);
    void ShowMessage(const char* text);
    void OnAdRewarded();
    /// Fills every card with a uniform pick among candidates (the test panel's fills).
    void FillAll(const std::vector<HeroConfig*>& candidates, bool logCount);

    bool m_isViewedAds = false;
    engine::Sequence sqAnim;
    std::map<int, int> rankPercents;
    bool isLock = false;
    bool _isShown = false;
    bool _adButtonShown = false;
};
