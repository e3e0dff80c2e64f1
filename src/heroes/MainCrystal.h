#pragma once
#include "board/ITouchEventListener.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "match/StatusBattle.h"

/// The player's base. Each enemy strike that lands lowers the player's hit points by the
/// enemy's rank and level; the result popup opens at 0. A press on it opens the main info panel.
class MainCrystal : public engine::Behaviour, public ITouchEventListener {
public:
    float range = 0.65f;
    bool hasLevelUp = false;

    void EventHandler_OnTakeDamageMainPlayer(int rank, int level);
    void EventHandler_OnExpUp(int level);
    void EventHandler_OnStatusBattleUpdated(StatusBattle status);
    void ShowEffectLevelUp();

    bool IsOverlap(const engine::Vector3& position) const;
    /// Touch listener (priority 3): true when the press is the crystal's.
    bool OnTouchPressed(const engine::Vector3& position) override;
    bool OnTouchMoved(const engine::Vector3& position) override { return IsOverlap(position); }
    void OnTouchReleased(const engine::Vector3& position) override { (void)position; }
    static constexpr int TouchPriority = 3;

    /// Times the result popup was asked to open (the popup itself belongs to the interface).
    int ResultPopupShows() const { return _resultShows; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowResultPopup();
    int _resultShows = 0;
};
