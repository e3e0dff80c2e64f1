#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Plane.h"
#include "match/StatusBattle.h"

namespace engine {
class Camera;
}
class Enemy;
class Hero;
class Player;

/// The controller of the game scene: starts the match, reacts to each phase, starts the fight,
/// counts the fallen of both sides and decides each round.
class MainGame : public engine::Behaviour {
public:
    void OnStatusBattleUpdated(StatusBattle status);
    /// Counts a death and decides the round once one side has nobody left.
    void OnHeroDie(Hero* hero);
    void OnStartBattle();
    void OnStatePrepare();
    void OnStateReady();
    void OnPlayerSearch();
    void OnEnemySearch();
    void OnAttackMainCrystall();
    /// A ground-plane touch ray; the frame step does not call it.
    void UpdateTouch();
    bool IsPointerOverUIObject() const;
    void UpdateDebug();

    int TotalEnemy() const { return _totalEnemy; }
    int TotalPlayer() const { return _totalPlayer; }
    const std::vector<engine::Ref<Enemy>>& Enemys() const { return _enemys; }
    const std::vector<engine::Ref<Player>>& Players() const { return _players; }
    void SetCamera(engine::Camera* camera);

    bool isLose = false;
    bool isWin = false;

    // Delays of the ready phase and of the battle's empty-side check, in game seconds.
    static constexpr float kDelayBoardLimit = 0.5f;
    static constexpr float kDelayPlayerTraits = 0.7f;
    static constexpr float kDelaySpawnWave = 1.f;
    static constexpr float kDelayEmptySideCheck = 3.f;
    static constexpr float kDelayCrystalAttack = 2.f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Closes the round; the empty-side check writes the phase before its flag.
    void Decide(bool won, bool phaseFirst);

    std::vector<engine::Ref<Player>> _players;
    std::vector<engine::Ref<Enemy>> _enemys;
    int _totalEnemy = 0;
    int _totalPlayer = 0;
    engine::Ref<engine::Camera> _camera;
    engine::Plane _plane{engine::Vector3{0.f, 1.f, 0.f}, engine::Vector3{0.f}};
};
