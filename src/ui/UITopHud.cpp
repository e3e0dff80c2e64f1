/*
 * Runs the phases of a round and shows them in the top bar. The end of a counter asks
 * BattleManager for the next status, and the status event handled here starts the counter of that
 * phase: Prepare leads to Ready, Ready to Battle, and Waiting back to Prepare. Battle is left
 * through the round win and lose events, which stop the counters and after a delay either finish
 * the match or go on to Waiting. The four counters write to one time text, so a phase stops the
 * others before starting its own. Coins, hero count, round and level limit arrive through events
 * of their own.
 */
#include "ui/UITopHud.h"

#include "board/BoardManager.h"
#include "economy/UIRandomHero.h"
#include "engine/ui/Button.h"
#include "presentation/EffectsFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "match/TimeCounter.h"
#include "match/TimeGamePlayConfig.h"
#include "presentation/SceneObjectHelper.h"
#include "ui/HudText.h"
#include "ui/Popup.h"
#include "ui/SettingPopup.h"
#include "ui/UIActiveClassSpeciesInfo.h"
#include "ui/UIExitPopup.h"
#include "ui/UIInterface.h"
#include "ui/UILevelCompletedPopup.h"
#include "ui/UIRankPLayerInfo.h"
#include "ui/UITopHudAnimation.h"
#include "ui/UITutorialPopup.h"

namespace {
// A hud without its asset still runs on the asset's defaults.
const TimeGamePlayConfig& DefaultTimes() {
    // Built on first use and kept from then on, so the reference handed out by Times stays valid.
    static const TimeGamePlayConfig defaults;
    return defaults;
}

constexpr float kCoinRiseFrom = -80.f;
constexpr float kCoinRiseTime = 0.5f;
constexpr float kCoinPopScale = 1.5f;
constexpr float kPulseTime = 1.f;
constexpr float kForceStartPulseScale = 1.2f;
constexpr float kForceStartPulseTime = 0.5f;
constexpr float kWinFxDelay = 2.f;
}  // namespace

void UITopHud::Awake() {
    engine::GameObject* go = gameObject();
    // Makes one counter on the hud's own object. Each has its own completion method, but they
    // share OnUpdateCounter.
    auto make = [&](bool countUp, void (UITopHud::*done)()) {
        TimeCounter* c = go->AddComponent<TimeCounter>();
        c->SetIsCountUp(countUp);
        c->OnCounterCompleted.Add(this, done);
        c->OnUpdateCounter.Add(this, &UITopHud::OnUpdateCounter);
        return engine::Ref<TimeCounter>(c);
    };
    // Waiting and battle count up, while prepare and ready count down to the next phase.
    timeWating = make(true, &UITopHud::OnEndTimeWaiting);
    timeBattle = make(true, &UITopHud::OnEndTimeBattle);
    timePrepare = make(false, &UITopHud::OnEndTimePrepare);
    timeReady = make(false, &UITopHud::OnEndTimeReady);
    EventHandler::onStatusBattleUpdated.Add(this, &UITopHud::EventHandler_OnStatusBattleUpdated);
    EventHandler::onChangedHeroInBoard.Add(this, &UITopHud::EventHandler_OnChangedHeroInBoard);
    EventHandler::onRoundWin.Add(this, &UITopHud::EventHandler_OnRoundWin);
    EventHandler::onRoundLose.Add(this, &UITopHud::EventHandler_OnRoundLose);
    EventHandler::onCoinUpdated.Add(this, &UITopHud::EventHandler_CoinUpdated);
    EventHandler::onRoundUpdated.Add(this, &UITopHud::EventHandler_RoundUpdated);
    EventHandler::onExpUp.Add(this, &UITopHud::EventHandler_OnExpUp);
}

void UITopHud::Start() {
    // Without a test panel of its own the hud takes the one the shop carries, so that the hiding
    // below and DebugTest reach it too.
    if (!_ui.panelTestInBuyHero && _ui.panelRandomHero) _ui.panelTestInBuyHero = _ui.panelRandomHero->testPanel;
    // Taken from the current status, as the next status event may be a whole phase away.
    SetPrepareButtonsAvailable(BattleManager::Instance()->IsPrepare());
    // The debug panels start hidden; DebugTest shows them.
    for (auto* panel : {&_ui.panelRankHero, &_ui.panelFps, &_ui.panelTestInBuyHero})
        if (*panel) (*panel)->SetActive(false);
    if (_ui.groupCanvasButtonDebug) _ui.groupCanvasButtonDebug->SetAlpha(0.f);
    if (_ui.textCoin) _ui.textCoin->SetText(std::to_string(currentCoin));
    if (_ui.textAddCoin) _ui.textAddCoin->gameObject()->SetActive(false);
    if (_ui.textMaxSlotHero) _ui.textMaxSlotHero->SetText(std::to_string(BattleManager::Instance()->HeroInBoardMax()));
    if (_ui.buttonForceStart) {
        // Half a second up to 1.2 and half a second back, repeated until OnDestroy kills it, also
        // while the button is hidden.
        engine::Tween::DOScale(_ui.buttonForceStart->transform(), kForceStartPulseScale, kForceStartPulseTime)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // The board may already hold heroes (a continued match puts them back before this runs):
    // the count, the fight button and the trait list start from what stands there.
    EventHandler_OnChangedHeroInBoard(BattleManager::Instance()->LengthHero());
}

// Each subscription made in Awake is undone here, so that no event calls a destroyed hud. The coin
// and slot texts and the force start button are objects of their own, and killing the hud's own
// tweens doesn't cover the endless pulses running on them.
void UITopHud::OnDestroy() {
    EventHandler::onStatusBattleUpdated.Remove(this, &UITopHud::EventHandler_OnStatusBattleUpdated);
    EventHandler::onChangedHeroInBoard.Remove(this, &UITopHud::EventHandler_OnChangedHeroInBoard);
    EventHandler::onRoundWin.Remove(this, &UITopHud::EventHandler_OnRoundWin);
    EventHandler::onRoundLose.Remove(this, &UITopHud::EventHandler_OnRoundLose);
    EventHandler::onCoinUpdated.Remove(this, &UITopHud::EventHandler_CoinUpdated);
    EventHandler::onRoundUpdated.Remove(this, &UITopHud::EventHandler_RoundUpdated);
    EventHandler::onExpUp.Remove(this, &UITopHud::EventHandler_OnExpUp);
    SceneObjectHelper::KillTweens(gameObject());
    for (const engine::Ref<engine::Text>* t : {&_ui.textCoin, &_ui.textAddCoin, &_ui.textSlotHero})
        if (*t) SceneObjectHelper::KillTweens((*t)->gameObject());
    if (_ui.buttonForceStart) SceneObjectHelper::KillTweens(_ui.buttonForceStart.Get());
}

const TimeGamePlayConfig& UITopHud::Times() const { return timeConfig ? *timeConfig : DefaultTimes(); }

void UITopHud::SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// The wanted state is recorded even when the layout has no such button.
void UITopHud::SetForceStartShown(bool shown) {
    _forceStartShown = shown;
    SetShown(_ui.buttonForceStart, shown);
}

void UITopHud::SetPrepareButtonsAvailable(bool available) {
    for (engine::Button* button : {_ui.buttonShop.Get(), _ui.buttonLevel.Get()})
        if (button) button->SetInteractable(available);
}

void UITopHud::StopAllCounters() {
    for (TimeCounter* c : {timePrepare.Get(), timeReady.Get(), timeBattle.Get(), timeWating.Get()})
        if (c) c->StopCounter();
}

// A leftover counter would do more than overwrite the time text: a prepare counter still running
// in battle would ask for Ready when it ended. The caller starts the spared counter right
// afterwards.
void UITopHud::StopCountersExcept(TimeCounter* running) {
    for (TimeCounter* c : {timePrepare.Get(), timeReady.Get(), timeBattle.Get(), timeWating.Get()})
        if (c && c != running) c->StopCounter();
}

// Each phase sets the status label and whether the time is visible, and both are applied after the
// switch. A status without a case returns early and leaves them as they were.
void UITopHud::EventHandler_OnStatusBattleUpdated(StatusBattle status) {
    BattleManager* battle = BattleManager::Instance();
    UITopHudAnimation* anim = _ui.topHudAnimation.Get();
    // Offers are bought only while preparing: from Ready to the next Prepare the shop stays shut.
    if (status != StatusBattle::Start && status != StatusBattle::EndMatch) SetPrepareButtonsAvailable(status == StatusBattle::Prepare);
    switch (status) {
        case StatusBattle::Prepare:
            // The round number rises as preparation begins, so round 3 becomes 4 here and not when
            // round 3 is won. CheckPassedMission relies on this: at the end of a round it still
            // reads the number of the round just played.
            battle->SetRound(battle->Round() + 1);
            _timeTextShown = true;
            StopCountersExcept(timePrepare.Get());
            OnStartTimePrepare();
            _statusText = "PREPARE";
            // An empty board can't be sent into battle early; the button appears once a hero is
            // placed, through EventHandler_OnChangedHeroInBoard.
            SetForceStartShown(currentNumSlot > 0);
            break;
        case StatusBattle::Ready:
            _timeTextShown = false;
            StopCountersExcept(timeReady.Get());
            OnStartReadyTime();
            _statusText = "READY";
            SetForceStartShown(false);
            if (UIRandomHero* shop = _ui.panelRandomHero.Get()) shop->Show(false);
            if (anim) anim->StartCountReady(Times().TimeReady());
            break;
        case StatusBattle::Battle:
            _timeTextShown = false;
            StopCountersExcept(timeBattle.Get());
            OnStartTimeBattle();
            _statusText = "BATTLE";
            SetForceStartShown(false);
            if (anim) anim->PlayBattle();
            break;
        // The label and the hidden time of the phase before are kept; only the force start button
        // is put away.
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
            if (anim) anim->PlayWaiting();
            break;
        default:
            return;
    }
    if (_ui.textStausBattle) _ui.textStausBattle->SetText(_statusText);
    if (_ui.textTime) _ui.textTime->gameObject()->SetActive(_timeTextShown);
}

void UITopHud::EventHandler_OnChangedHeroInBoard(int count) {
    engine::Log::Info("count hero in board: {}", count);
    // Kept for later: the Prepare phase and a level gain both need the count without a change on
    // the board.
    currentNumSlot = count;
    ShowSlotHero(count);
    // Force start stays a prepare-phase button whatever the count.
    SetForceStartShown(count > 0 && BattleManager::Instance()->IsPrepare());
    SetShown(_ui.buttonShowInfoActiveSpecsClass, count > 0);
}

// Shows the count, pulsing red when it is over the board limit. With a limit of 3, a count of 3 is
// white and 4 pulses.
void UITopHud::ShowSlotHero(int count) {
    _slotPulsing = count > BattleManager::Instance()->HeroInBoardMax();
    engine::Text* text = _ui.textSlotHero.Get();
    if (!text) return;
    text->SetText(std::to_string(count));
    // An earlier pulse has to end first, or two would run on the same text and the white set below
    // would be painted over.
    SceneObjectHelper::KillTweens(text->gameObject());
    if (_slotPulsing) {
        engine::Ref<engine::Text> t = text;
        engine::Tween::To(
            text, [t] { return t ? t->color() : engine::Color::White(); }, [t](engine::Color c) { if (t) t->SetColor(c); },
            engine::Color(1.f, 0.f, 0.f, 1.f), kPulseTime)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    } else {
        text->SetColor(engine::Color::White());
    }
}

// A higher level can raise the limit while the board stays the same, so the last count is judged
// again: 4 heroes pulse under a limit of 3 and stop pulsing when it becomes 4.
void UITopHud::EventHandler_OnExpUp(int) {
    if (_ui.textMaxSlotHero) _ui.textMaxSlotHero->SetText(std::to_string(BattleManager::Instance()->HeroInBoardMax()));
    ShowSlotHero(currentNumSlot);
}

// Shows the change rising beside the total and writes the new total when the rise completes.
// Without the change label there is nothing to wait for, and the total is written at once.
void UITopHud::EventHandler_CoinUpdated(int coin) {
    if (coin == currentCoin) return;
    const int diff = coin - currentCoin;
    // Updated before the animation rather than after it, so that quick changes are each measured
    // from the real amount: 10 to 7 to 12 gives -3 and then +5.
    currentCoin = coin;
    engine::Text* add = _ui.textAddCoin.Get();
    if (!add) {
        if (_ui.textCoin) _ui.textCoin->SetText(std::to_string(coin));
        return;
    }
    add->gameObject()->SetActive(true);
    add->SetText(HudText::CoinChange(diff));
    SceneObjectHelper::KillTweens(add->gameObject());
    engine::RectTransform* rect = add->rectTransform();
    // The label starts 80 units below its resting place and rises to 0 in half a second. The tween
    // of an earlier change was killed above, so the two don't pull the label in different
    // directions.
    rect->anchoredPosition.y = kCoinRiseFrom;
    engine::Ref<UITopHud> self = this;
    engine::Tween::DOAnchorPosY(rect, 0.f, kCoinRiseTime).OnComplete([self, coin] {
        if (!self) return;
        if (self->_ui.textAddCoin) self->_ui.textAddCoin->gameObject()->SetActive(false);
        engine::Text* text = self->_ui.textCoin.Get();
        if (!text) return;
        // Each pop starts afresh: the previous one is ended, the scale jumps to 1.5 and then
        // shrinks back to 1.
        SceneObjectHelper::KillTweens(text->gameObject());
        text->transform()->SetLocalScale(engine::Vector3(kCoinPopScale));
        engine::Tween::DOScale(text->transform(), 1.f, kCoinRiseTime);
        text->SetText(std::to_string(coin));
    });
}

void UITopHud::EventHandler_RoundUpdated(int round) {
    if (_ui.textRound) _ui.textRound->SetText(HudText::Round(round));
    BoardManager* board = BoardManager::instance();
    // Without a board the maximum is shown as 0.
    if (_ui.textMaxRound) _ui.textMaxRound->SetText(std::to_string(board ? board->MaxRound() : 0));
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
// Running out of battle time changes nothing here; the round moves on through the win and lose
// handlers.
void UITopHud::OnEndTimeBattle() {}
void UITopHud::OnEndTimeWaiting() { BattleManager::Instance()->SetStatusBattle(StatusBattle::Prepare); }

// The fraction is cut off, not rounded, so 3.9 shows as 3. The text is written even in phases that
// hide it.
void UITopHud::OnUpdateCounter(float value) {
    _timeText = std::to_string(static_cast<int>(value));
    if (_ui.textTime) _ui.textTime->SetText(_timeText);
}

// Takes the same step as the end of the prepare counter. What is left of that counter is stopped
// when the Ready status arrives.
void UITopHud::ForceStartButtonClicked() { BattleManager::Instance()->SetStatusBattle(StatusBattle::Ready); }

void UITopHud::BackClicked() {
    if (auto* exit = UIInterface::Get<UIExitPopup>()) exit->Show();
}

void UITopHud::HelpClicked() {
    if (auto* tutorial = UIInterface::Get<UITutorialPopup>()) tutorial->Show();
}

void UITopHud::HeroRandomClicked() {
    // The shop reopens without a roll, and only while preparing (the button is shut otherwise).
    if (!BattleManager::Instance()->IsPrepare()) return;
    // UIMainInfo hides itself on this event, so the level popup and the shop don't stand open
    // together.
    EventHandler::OnShowPopupMainInfo(false);
    if (UIRandomHero* shop = _ui.panelRandomHero.Get()) shop->Show(true);
}

void UITopHud::OnSettingPopup() {
    const engine::Prefab& prefab = _settingPopupPrefab();
    if (!prefab) return;
    // Without a parent set in the layout the popup is placed under the hud itself.
    engine::Transform* parent = _ui.popupParent ? _ui.popupParent.Get() : transform();
    if (engine::GameObject* go = SceneObjectHelper::CreateUI(prefab, parent))
        if (auto* popup = go->GetComponent<Popup>()) popup->InitPopup();
}

void UITopHud::OnShowAllInfoHeroClicked() {
    if (auto* panel = UIInterface::Get<UIActiveClassSpeciesInfo>()) panel->Show();
}

// One flag drives the panels and the button group, so they switch together. The group is only made
// transparent, while the panels are deactivated.
void UITopHud::DebugTest() {
    _debugShown = !_debugShown;
    for (auto* panel : {&_ui.panelTestInBuyHero, &_ui.panelRankHero, &_ui.panelFps})
        if (*panel) (*panel)->SetActive(_debugShown);
    if (_ui.groupCanvasButtonDebug) _ui.groupCanvasButtonDebug->SetAlpha(_debugShown ? 1.f : 0.f);
}

// Two independent delays start together: the effect comes after 2 seconds and the next step after
// the configured end of round time. On the final round CheckPassedMission finishes the match and
// Waiting is not requested, so no further round begins.
void UITopHud::EventHandler_OnRoundWin(int) {
    StopAllCounters();
    engine::Log::Info("EventHandler_OnRoundWin");
    // The hud may be gone by the time a delayed call runs, so the calls hold a reference that then
    // reads empty.
    engine::Ref<UITopHud> self = this;
    SceneObjectHelper::DelayCall(gameObject(), kWinFxDelay, [self] {
        if (self) self->ShowFxRound(true);
    });
    SceneObjectHelper::DelayCall(gameObject(), static_cast<float>(Times().TimeEndRound()), [self] {
        if (self && !self->CheckPassedMission()) BattleManager::Instance()->SetStatusBattle(StatusBattle::Waiting);
    });
}

void UITopHud::EventHandler_OnRoundLose(int) {
    StopAllCounters();
    engine::Log::Info("EventHandler_OnRoundLose");
    engine::Ref<UITopHud> self = this;
    // The effect comes halfway through the pause: with an end of round time of 4 seconds it
    // appears at 2 and the next step follows at 4.
    SceneObjectHelper::DelayCall(gameObject(), static_cast<float>(Times().TimeEndRound()) * 0.5f, [self] {
        if (self) self->ShowFxRound(false);
    });
    SceneObjectHelper::DelayCall(gameObject(), static_cast<float>(Times().TimeEndRound()), [self] {
        if (!self) return;
        // Losing the last round with hit points left still passes the match. With none left
        // CheckPassedMission returns false as well, so the hit points are tested again to keep a
        // defeated player from going on to Waiting.
        if (!self->CheckPassedMission() && BattleManager::Instance()->HP() > 0)
            BattleManager::Instance()->SetStatusBattle(StatusBattle::Waiting);
    });
}

// Creates the effect at the world origin, or does nothing when the factory or the prefab is
// absent.
void UITopHud::ShowFxRound(bool won) {
    const EffectsFactory* effects = EffectsFactory::Instance();
    if (!effects) return;
    const engine::Prefab& fx = won ? effects->FxWin() : effects->FxLose();
    if (fx) SceneObjectHelper::Create(fx, engine::Vector3(0.f));
}

// Does more than check: when the last round is over and the player is alive it also ends the
// match, and a true result tells the caller not to start another phase. With 20 rounds, round 19
// returns false and round 20 with 1 hit point left passes. Without a board there is no last round
// to reach, so the result is false.
bool UITopHud::CheckPassedMission() {
    BattleManager* battle = BattleManager::Instance();
    BoardManager* board = BoardManager::instance();
    if (!board || battle->HP() <= 0 || battle->Round() < board->MaxRound()) return false;
    _missionPassed = true;
    battle->SetMatchPassed();
    const engine::Prefab& prefab = _passedPopupPrefab();
    engine::Transform* parent = _ui.popupParent ? _ui.popupParent.Get() : transform();
    // Shown (and the reward saved) now, not at the popup's first frame: the match counts as
    // passed from this moment, and a crash before that frame must not lose the reward.
    if (engine::GameObject* popup = prefab ? SceneObjectHelper::CreateUI(prefab, parent) : nullptr)
        if (auto* completed = popup->GetComponent<UILevelCompletedPopup>()) completed->Show();
    // Runs whether or not a popup could be made, and after Show, so the rewards are already paid
    // when the match is reported as won.
    battle->MatchDataTracker(true);
    return true;
}
