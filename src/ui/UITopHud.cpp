#include "ui/UITopHud.h"

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "match/TimeCounter.h"
#include "match/TimeGamePlayConfig.h"
#include "presentation/SceneObjectHelper.h"

namespace {
// A hud without its asset still runs on the asset's defaults.
const TimeGamePlayConfig& DefaultTimes() {
    static const TimeGamePlayConfig defaults;
    return defaults;
}
}  // namespace

void UITopHud::Awake() {
    engine::GameObject* go = gameObject();
    auto make = [&](bool countUp, void (UITopHud::*done)()) {
        TimeCounter* c = go->AddComponent<TimeCounter>();
        c->SetIsCountUp(countUp);
        c->OnCounterCompleted.Add(this, done);
        c->OnUpdateCounter.Add(this, &UITopHud::OnUpdateCounter);
        return engine::Ref<TimeCounter>(c);
    };
    timeWating = make(true, &UITopHud::OnEndTimeWaiting);
    timeBattle = make(true, &UITopHud::OnEndTimeBattle);
    timePrepare = make(false, &UITopHud::OnEndTimePrepare);
    timeReady = make(false, &UITopHud::OnEndTimeReady);
    EventHandler::onStatusBattleUpdated.Add(this, &UITopHud::EventHandler_OnStatusBattleUpdated);
    EventHandler::onChangedHeroInBoard.Add(this, &UITopHud::EventHandler_OnChangedHeroInBoard);
    EventHandler::onRoundWin.Add(this, &UITopHud::EventHandler_OnRoundWin);
    EventHandler::onRoundLose.Add(this, &UITopHud::EventHandler_OnRoundLose);
}

void UITopHud::Start() { SetForceStartShown(false); }

void UITopHud::OnDestroy() {
    EventHandler::onStatusBattleUpdated.Remove(this, &UITopHud::EventHandler_OnStatusBattleUpdated);
    EventHandler::onChangedHeroInBoard.Remove(this, &UITopHud::EventHandler_OnChangedHeroInBoard);
    EventHandler::onRoundWin.Remove(this, &UITopHud::EventHandler_OnRoundWin);
    EventHandler::onRoundLose.Remove(this, &UITopHud::EventHandler_OnRoundLose);
    SceneObjectHelper::KillTweens(gameObject());
}

const TimeGamePlayConfig& UITopHud::Times() const { return timeConfig ? *timeConfig : DefaultTimes(); }

void UITopHud::SetForceStartShown(bool shown) { _forceStartShown = shown; }

void UITopHud::StopAllCounters() {
    for (TimeCounter* c : {timePrepare.Get(), timeReady.Get(), timeBattle.Get(), timeWating.Get()})
        if (c) c->StopCounter();
}

void UITopHud::StopCountersExcept(TimeCounter* running) {
    for (TimeCounter* c : {timePrepare.Get(), timeReady.Get(), timeBattle.Get(), timeWating.Get()})
        if (c && c != running) c->StopCounter();
}

void UITopHud::EventHandler_OnStatusBattleUpdated(StatusBattle status) {
    BattleManager* battle = BattleManager::Instance();
    switch (status) {
        case StatusBattle::Prepare:
            battle->SetRound(battle->Round() + 1);
            _timeTextShown = true;
            StopCountersExcept(timePrepare.Get());
            OnStartTimePrepare();
            _statusText = "PREPARE";
            SetForceStartShown(currentNumSlot > 0);
            break;
        case StatusBattle::Ready:
            _timeTextShown = false;
            StopCountersExcept(timeReady.Get());
            OnStartReadyTime();
            _statusText = "READY";
            SetForceStartShown(false);
            break;
        case StatusBattle::Battle:
            _timeTextShown = false;
            StopCountersExcept(timeBattle.Get());
            OnStartTimeBattle();
            _statusText = "BATTLE";
            SetForceStartShown(false);
            break;
        case StatusBattle::EndRound:
            SetForceStartShown(false);
            break;
        case StatusBattle::Waiting:
            _timeTextShown = true;
            if (timeBattle) timeBattle->StopCounter();
            if (timePrepare) timePrepare->StopCounter();
            OnStartTimeWaiting();
            _statusText = "WAITING";
            SetForceStartShown(false);
            break;
        default:
            break;
    }
}

void UITopHud::EventHandler_OnChangedHeroInBoard(int count) {
    currentNumSlot = count;
    SetForceStartShown(count > 0);
}

void UITopHud::OnStartTimePrepare() { timePrepare->StartCounter(static_cast<float>(Times().TimePrepare())); }
void UITopHud::OnStartReadyTime() { timeReady->StartCounter(static_cast<float>(Times().TimeReady())); }
void UITopHud::OnStartTimeBattle() { timeBattle->StartCounter(static_cast<float>(Times().TimeBattle())); }
void UITopHud::OnStartTimeWaiting() {
    // A whole number of seconds from the minimum up to, not including, the maximum.
    int seconds = engine::Random::Range(Times().TimeWaitingMin(), Times().TimeWaitingMax());
    timeWating->StartCounter(static_cast<float>(seconds));
}

void UITopHud::OnEndTimePrepare() { BattleManager::Instance()->SetStatusBattle(StatusBattle::Ready); }
void UITopHud::OnEndTimeReady() { BattleManager::Instance()->SetStatusBattle(StatusBattle::Battle); }
void UITopHud::OnEndTimeBattle() {}
void UITopHud::OnEndTimeWaiting() { BattleManager::Instance()->SetStatusBattle(StatusBattle::Prepare); }

void UITopHud::OnUpdateCounter(float value) { _timeText = std::to_string(static_cast<int>(value)); }

void UITopHud::ForceStartButtonClicked() { BattleManager::Instance()->SetStatusBattle(StatusBattle::Ready); }

void UITopHud::EventHandler_OnRoundWin(int) {
    StopAllCounters();
    engine::Log::Info("EventHandler_OnRoundWin");
    engine::Ref<UITopHud> self = this;
    // At 2 s the win effect (FxWin) appears at the origin, once the effects factory exists.
    SceneObjectHelper::DelayCall(gameObject(), static_cast<float>(Times().TimeEndRound()), [self] {
        if (self && !self->CheckPassedMission()) BattleManager::Instance()->SetStatusBattle(StatusBattle::Waiting);
    });
}

void UITopHud::EventHandler_OnRoundLose(int) {
    StopAllCounters();
    engine::Log::Info("EventHandler_OnRoundLose");
    engine::Ref<UITopHud> self = this;
    // At half the end-of-round time the lose effect (FxLose) appears, once the effects factory exists.
    SceneObjectHelper::DelayCall(gameObject(), static_cast<float>(Times().TimeEndRound()), [self] {
        if (!self) return;
        if (!self->CheckPassedMission() && BattleManager::Instance()->HP() > 0)
            BattleManager::Instance()->SetStatusBattle(StatusBattle::Waiting);
    });
}

bool UITopHud::CheckPassedMission() {
    BattleManager* battle = BattleManager::Instance();
    BoardManager* board = BoardManager::instance();
    if (!board || battle->HP() <= 0 || battle->Round() < board->MaxRound()) return false;
    // The level-completed popup opens here once the popups exist.
    _missionPassed = true;
    battle->MatchDataTracker(true);
    return true;
}
