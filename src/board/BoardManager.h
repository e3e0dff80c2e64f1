#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "board/CellPointState.h"
#include "board/ITouchEventListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class CellPoint;
class Entity;
class Hero;
class MatchDataOfflineConfig;

/// The board of a match: a square grid of cells on the ground plane, the level's enemy waves and
/// the units that spawn from them. One per game scene, reached through instance().
class BoardManager : public engine::Behaviour, public ITouchEventListener {
public:
    /// The board of the current scene, or nullptr.
    static BoardManager* instance() { return _instance.Get(); }

    // Layout (set by the scene builder before the board starts).
    int Cell() const { return _cell; }
    void SetCell(int cells) { _cell = cells; }
    float EdgeDistance() const { return _edgeDistance; }
    void SetEdgeDistance(float e) { _edgeDistance = e; }
    void SetCellTemplates(engine::Prefab cellPoint, engine::Prefab cellPoint2);
    void SetDefaultMatchData(std::shared_ptr<const MatchDataOfflineConfig> data) { m_defaultMatchData = std::move(data); }
    int RoundDebug() const { return _roundDebug; }
    void SetRoundDebug(int round) { _roundDebug = round; }

    /// Cells indexed [x][y] (x = row, y = column).
    const std::vector<std::vector<engine::Ref<CellPoint>>>& CellPoints() const { return _cellPoints; }
    CellPoint* GetCellPoint(engine::Vector2Int node) const;
    /// Centre of the cell at node.
    engine::Vector3 CellPos(engine::Vector2Int node) const;
    bool IsInside(engine::Vector2Int node) const;

    /// The waves of this match (the chosen level's, else the default ones).
    const MatchDataOfflineConfig* MatchData() const { return m_matchData.get(); }
    int MaxRound() const;
    bool IsEndMatch() const { return _isEndMatch; }

    void InitBoardPoint();
    void SpawnCellPoint(const engine::Vector3& position, int i, int j);
    void SetEmptyBoardNode(engine::Vector2Int node);
    void OnSetHeroOnBoard(Hero* hero, engine::Vector2Int node);
    void SetEmptyAll();
    bool IsOverlap(const engine::Vector3& position) const;
    void LogBoard();

    /// Places the wave of the current round (or of _roundDebug).
    void SetDebug();
    Hero* SpawnEnemy(const engine::Prefab& prefab, engine::Vector2Int node, bool isAir, int level);
    Hero* SpawnPlayer(const engine::Prefab& prefab, engine::Vector2Int node, bool isAir);

    // Touch listener (priority 1): the cells get the touches, row by row from row 0.
    static constexpr int TouchPriority = 1;
    bool OnTouchPressed(const engine::Vector3& position) override { return OnTouchPressedCell(position); }
    bool OnTouchMoved(const engine::Vector3& position) override;
    void OnTouchReleased(const engine::Vector3& position) override { OnTouchEndCell(position); }
    bool OnTouchPressedCell(const engine::Vector3& position);
    bool OnTouchMoveCell(const engine::Vector3& position);
    void OnTouchEndCell(const engine::Vector3& position);

    // A unit queue the game itself does not use.
    void AddQueue(Entity* entity);
    void RemoveQueue(Entity* entity);
    void ClearQueue();
    void LogEntity() const;
    void OnEntityAttack(Entity*) {}
    void OnEntityDie(Entity*) {}
    void OnEntitySearch(Entity*) {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Hero* SpawnUnit(const engine::Prefab& prefab, engine::Vector2Int node, bool isAir, bool isEnemy);
    void PlaceUnit(Hero* hero, engine::Vector2Int node, CellPointState state, const std::function<void(Hero*)>& beforeJoin);

    static inline engine::Ref<BoardManager> _instance;

    int _cell = 8;
    float _edgeDistance = 1.f;
    engine::Prefab _cellPoint;
    engine::Prefab _cellPoint2;
    std::vector<std::vector<engine::Ref<CellPoint>>> _cellPoints;
    std::vector<std::vector<engine::Vector3>> _cellPos;

    std::shared_ptr<const MatchDataOfflineConfig> m_defaultMatchData;
    std::shared_ptr<const MatchDataOfflineConfig> m_matchData;
    int _roundDebug = 0;
    bool _isEndMatch = false;
    std::vector<engine::Ref<Entity>> _entities;
};
