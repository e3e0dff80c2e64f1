#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "match/StatusBattle.h"

class TimeCounter;
class TimeGamePlayConfig;

/// The top bar of a match. This half is the phase clock: four counters end the timed phases and
/// move the round cycle on; the round win and loss steps close each round and test for the end.
class UITopHud : public engine::Behaviour {
public:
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
};
