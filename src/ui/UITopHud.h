#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "match/StatusBattle.h"
#include "ui/UIBase.h"

class TimeCounter;
class TimeGamePlayConfig;
class UITopHudAnimation;
class UIRankPLayerInfo;
class UILevelCompletedPopup;
class UIRandomHero;
namespace engine {
class Button;
}

/// The top bar of a match. The phase clock: four counters end the timed phases and move the round
/// cycle on; the round win and loss steps close each round and test for the end. The display:
/// coins with their change indicator, heroes on the board against the limit, round, phase and
/// time, and the buttons of the match screen.
class UITopHud : public UIBase {
public:
    /// Widgets of the bar (layout data); any of them may be missing.
    struct Layout {
        engine::Ref<engine::Text> textCoin, textAddCoin, textSlotHero, textMaxSlotHero, textRound, textMaxRound, textTime,
            textStausBattle;
        engine::Ref<UITopHudAnimation> topHudAnimation;
        engine::Ref<engine::GameObject> buttonForceStart, buttonShowInfoActiveSpecsClass;
        engine::Ref<engine::CanvasGroup> groupCanvasButtonDebug;
        engine::Ref<engine::GameObject> panelTestInBuyHero, panelRankHero, panelFps;
        /// The shop: the SHOP button opens it, Ready closes it. Its test panel is the debug one
        /// when none is set.
        engine::Ref<UIRandomHero> panelRandomHero;
        /// SHOP, which can be pressed only while the shop may be open (Prepare), and the level
        /// box, which slides aside with its panel outside Prepare.
        engine::Ref<engine::Button> buttonShop, buttonLevel;
        /// Where the settings and level-completed popups are created.
        engine::Ref<engine::Transform> popupParent;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }
    const Layout& GetLayout() const { return _ui; }
    /// Templates of the popups the bar creates.
    static void SetSettingPopupPrefab(engine::Prefab p) { _settingPopupPrefab() = std::move(p); }
    static void SetPassedMissionPopupPrefab(engine::Prefab p) { _passedPopupPrefab() = std::move(p); }

    // Buttons.
    void BackClicked();
    void HelpClicked();
    void HeroRandomClicked();
    void OnSettingPopup();
    void OnShowAllInfoHeroClicked();
    void DebugTest();

    void EventHandler_CoinUpdated(int coin);
    void EventHandler_RoundUpdated(int round);
    void EventHandler_OnExpUp(int level);
    int CurrentCoin() const { return currentCoin; }
    /// The count text pulses red: more heroes on the board than the limit allows.
    bool IsSlotPulsing() const { return _slotPulsing; }
    bool IsDebugShown() const { return _debugShown; }
    void SetTimeConfig(std::shared_ptr<const TimeGamePlayConfig> config) { timeConfig = std::move(config); }
    const TimeGamePlayConfig* TimeConfig() const { return timeConfig.get(); }

    void EventHandler_OnStatusBattleUpdated(StatusBattle status);
    void EventHandler_OnChangedHeroInBoard(int count);
    void EventHandler_OnRoundWin(int count);
    void EventHandler_OnRoundLose(int count);
    void OnStartTimePrepare();
    void OnStartReadyTime();
    void OnStartTimeBattle();
    void OnStartTimeWaiting();
    void OnEndTimePrepare();
    void OnEndTimeReady();
    void OnEndTimeBattle();
    void OnEndTimeWaiting();
    void OnUpdateCounter(float value);
    /// Writes Ready whatever the phase.
    void ForceStartButtonClicked();
    /// Hit points left and the last round fought: opens the level-completed popup and tracks the match.
    bool CheckPassedMission();

    TimeCounter* TimeWating() const { return timeWating.Get(); }
    TimeCounter* TimeBattle() const { return timeBattle.Get(); }
    TimeCounter* TimePrepare() const { return timePrepare.Get(); }
    TimeCounter* TimeReady() const { return timeReady.Get(); }
    int CurrentNumSlot() const { return currentNumSlot; }

    // What the bar shows now (the widgets follow these).
    const std::string& TimeText() const { return _timeText; }
    bool TimeTextShown() const { return _timeTextShown; }
    const std::string& StatusText() const { return _statusText; }
    bool ForceStartShown() const { return _forceStartShown; }
    /// The mission has been found passed in this match.
    bool MissionPassed() const { return _missionPassed; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowSlotHero(int count);
    /// The win or lose effect at the world origin.
    void ShowFxRound(bool won);
    void SetPrepareButtonsAvailable(bool available);
    void SetShown(const engine::Ref<engine::GameObject>& go, bool shown);
    void StopAllCounters();
    void StopCountersExcept(TimeCounter* running);
    const TimeGamePlayConfig& Times() const;
    void SetForceStartShown(bool shown);

    engine::Ref<TimeCounter> timeWating;
    engine::Ref<TimeCounter> timeBattle;
    engine::Ref<TimeCounter> timePrepare;
    engine::Ref<TimeCounter> timeReady;
    std::shared_ptr<const TimeGamePlayConfig> timeConfig;
    int currentNumSlot = 0;
    std::string _timeText;
    bool _timeTextShown = false;
    std::string _statusText;
    bool _forceStartShown = false;
    bool _missionPassed = false;
    int currentCoin = 1;
    bool _slotPulsing = false;
    bool _debugShown = false;
    Layout _ui;
    static engine::Prefab& _settingPopupPrefab() {
        static engine::Prefab p;
        return p;
    }
    static engine::Prefab& _passedPopupPrefab() {
        static engine::Prefab p;
        return p;
    }
};
