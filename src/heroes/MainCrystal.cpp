/*
 * Reacts to match events on behalf of the player's base. A damage event becomes a hit point loss:
 * ScoreCalculator sizes it, BattleManager stores it, BattleMeters and a floating number report it,
 * and the result popup is requested once nothing is left. Experience and phase events can play the
 * level-up effect, and a press within reach opens the main info panel. The hit points themselves
 * live in BattleManager, so this class keeps just the level-up flag, its reach and a popup
 * counter.
 */
#include "heroes/MainCrystal.h"

#include <cmath>

#include "board/TouchManager.h"
#include "economy/ScoreCalculator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "heroes/CombatFx.h"
#include "match/BattleMeters.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "match/MainGameHelper.h"
#include "ui/FloatTextEffect.h"
#include "ui/UIInterface.h"
#include "ui/UIResultPopup.h"

// Call sites of pieces that arrive with other parts of the game: the floating damage number and
// the result popup.
namespace {
void RegisterTouchListener(MainCrystal* crystal, int priority) { TouchManager::Instance()->AddEventListener(crystal, priority); }
void PlayLossNumber(const engine::Vector3& position, int count, const engine::Vector3& offset) {
    if (FloatTextEffect* text = FloatTextEffect::Spawn(position))
        text->PlayText(position + offset, count, FloatTextEffect::kDamageSortOrder, nullptr, FloatTextEffect::kDamageDuration,
                       FloatTextEffect::kDamageScale, 1.f);
}
}  // namespace

void MainCrystal::Awake() {
    MainGameHelper::MainCrystallPos = transform()->position();
    RegisterTouchListener(this, TouchPriority);
    EventHandler::onTakeDamageMainPlayer.Add(this, &MainCrystal::EventHandler_OnTakeDamageMainPlayer);
    EventHandler::onExpUp.Add(this, &MainCrystal::EventHandler_OnExpUp);
    EventHandler::onStatusBattleUpdated.Add(this, &MainCrystal::EventHandler_OnStatusBattleUpdated);
}

void MainCrystal::Start() {
    // Placed after creation by the scene builder: the position it stands at when the match runs.
    MainGameHelper::MainCrystallPos = transform()->position();
}

void MainCrystal::OnDestroy() {
    EventHandler::onTakeDamageMainPlayer.Remove(this, &MainCrystal::EventHandler_OnTakeDamageMainPlayer);
    EventHandler::onExpUp.Remove(this, &MainCrystal::EventHandler_OnExpUp);
    EventHandler::onStatusBattleUpdated.Remove(this, &MainCrystal::EventHandler_OnStatusBattleUpdated);
}

void MainCrystal::EventHandler_OnTakeDamageMainPlayer(int rank, int level) {
    engine::Log::Info("EventHandler_OnTakeDamageMainPlayer");
    int loss = ScoreCalculator::DamageCalculate(rank, level);
    BattleManager* bm = BattleManager::Instance();
    // SetHP stores no value below 0: with 3 points left and a loss of 5 it keeps 0. The lines
    // after it therefore read the stored value back through HP() instead of subtracting again.
    bm->SetHP(bm->HP() - loss);
    BattleMeters::OnCrystalStrike(loss, bm->HP());
    PlayLossNumber(transform()->position(), loss, {0.f, 0.f, 1.f});
    if (bm->HP() <= 0) ShowResultPopup();
}

void MainCrystal::EventHandler_OnExpUp(int level) {
    // BattleManager::Init raises this event with level 0 for a new match; the test keeps the
    // effect from playing then.
    if (level > 0) ShowEffectLevelUp();
}

void MainCrystal::EventHandler_OnStatusBattleUpdated(StatusBattle status) {
    // ShowEffectLevelUp clears hasLevelUp, so one set flag gives one effect and later Waiting
    // phases stay quiet.
    if (status == StatusBattle::Waiting && hasLevelUp) ShowEffectLevelUp();
}

void MainCrystal::ShowEffectLevelUp() {
    if (engine::GameObject* fx = CombatFx::CreateAt(CombatFx::Id::FxLevelUp, engine::Vector3(0.f))) {
        fx->transform()->SetParent(transform(), true);
        // Set after parenting, because these values are relative to the crystal.
        fx->transform()->SetLocalPosition({0.7f, -1.f, 0.f});
        fx->transform()->SetLocalScale(engine::Vector3(1.f));
        engine::Object::Destroy(fx, 2.f);
    }
    hasLevelUp = false;
}

bool MainCrystal::IsOverlap(const engine::Vector3& position) const {
    engine::Vector3 c = transform()->position();
    return std::fabs(position.x - c.x) <= range && std::fabs(position.z - c.z) <= range;
}

bool MainCrystal::OnTouchPressed(const engine::Vector3& position) {
    if (!IsOverlap(position)) return false;
    EventHandler::OnShowPopupMainInfo(true);
    EventHandler::ShowSellPopup(false, nullptr);
    return true;
}

void MainCrystal::ShowResultPopup() {
    // Counted before the lookup, so a request is recorded even when the interface has no such
    // popup.
    ++_resultShows;
    if (auto* popup = UIInterface::Get<UIResultPopup>()) popup->Show();
}
