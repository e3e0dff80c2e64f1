/*
 * Builds a square grid of cells, fills it with units and passes touches on to the cells. Awake
 * picks the wave data and subscribes to events and touches; Start then creates the grid, so node
 * lookups find nothing before that. Spawning goes through SpawnUnit, which builds the object, and
 * PlaceUnit, which ties it to a cell. _cellPoints and _cellPos share one [row][column] shape, so a
 * single bounds check serves both.
 */
#include "board/BoardManager.h"

#include <algorithm>

#include "board/CellPoint.h"
#include "board/TouchManager.h"
#include "debug/DebugKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "heroes/EnemyArcher.h"
#include "heroes/EnemyNear.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "heroes/PlayerArcher.h"
#include "heroes/PlayerNear.h"
#include "match/BattleManager.h"
#include "match/EventHandler.h"
#include "match/GameManager.h"
#include "match/MatchDataOfflineConfig.h"
#include "presentation/ExtentionsMethod.h"

using engine::Vector2Int;
using engine::Vector3;

void BoardManager::SetCellTemplates(engine::Prefab cellPoint, engine::Prefab cellPoint2) {
    _cellPoint = std::move(cellPoint);
    _cellPoint2 = std::move(cellPoint2);
}

// The tests on node.x must come before _cellPoints[node.x] is read; && stops there for a bad row.
// While the grid is empty, every node is outside.
bool BoardManager::IsInside(Vector2Int node) const {
    return node.x >= 0 && node.y >= 0 && node.x < static_cast<int>(_cellPoints.size()) &&
           node.y < static_cast<int>(_cellPoints[node.x].size());
}

// The result can be null even for a node inside the grid, when SpawnCellPoint had no template for
// it.
CellPoint* BoardManager::GetCellPoint(Vector2Int node) const {
    return IsInside(node) ? _cellPoints[node.x][node.y].Get() : nullptr;
}

// A node outside the grid gives the origin, which can also be a real centre; use IsInside to tell
// them apart.
Vector3 BoardManager::CellPos(Vector2Int node) const { return IsInside(node) ? _cellPos[node.x][node.y] : Vector3{0.f}; }

int BoardManager::MaxRound() const { return m_matchData ? static_cast<int>(m_matchData->Data().size()) : 0; }

void BoardManager::Awake() {
    _instance = this;
    m_matchData = m_defaultMatchData;
    if (GameManager::levelSelected.levelData) m_matchData = GameManager::levelSelected.levelData->MatchData();
    EventHandler::onSetEmptyBoardNode.Add(this, &BoardManager::SetEmptyBoardNode);
    EventHandler::onSetHeroOnBoard.Add(this, &BoardManager::OnSetHeroOnBoard);
    TouchManager::Instance()->AddEventListener(this, TouchPriority);
}

void BoardManager::Start() {
    _isEndMatch = false;
    InitBoardPoint();
}

void BoardManager::Update() {
    // Debug restart: back to the first scene of the game.
    if (DebugKeys::Pressed("R")) {
        engine::SceneManager::LoadScene(engine::SceneManager::Has("Boot") ? "Boot" : engine::SceneManager::GetActiveScene()->name());
    }
}

void BoardManager::OnDestroy() {
    EventHandler::onSetEmptyBoardNode.Remove(this, &BoardManager::SetEmptyBoardNode);
    EventHandler::onSetHeroOnBoard.Remove(this, &BoardManager::OnSetHeroOnBoard);
    // Another board may have taken over _instance in its own Awake, so only the current holder
    // clears it.
    if (_instance.Get() == this) _instance.Reset();
}

void BoardManager::InitBoardPoint() {
    _cellPoints.assign(_cell, std::vector<engine::Ref<CellPoint>>(_cell));
    _cellPos.assign(_cell, std::vector<Vector3>(_cell, Vector3{0.f}));
    Vector3 p = transform()->position();
    float e = _edgeDistance;
    // Half the board's width, used to step from its middle to its corner. With _cell 8,
    // _edgeDistance 1 and the board at 0, h is 4: i = j = 1 gives x = z = -3.5, and i = j = 8
    // gives 3.5. Here i runs along z and j along x, so a node's x is a world z.
    float h = e * static_cast<float>(_cell / 2);
    for (int i = 1; i <= _cell; ++i)
        for (int j = 1; j <= _cell; ++j) {
            // Centres sit on the ground plane whatever the board's own height.
            Vector3 centre{p.x - h + e * j - e * 0.5f, 0.f, p.z - h + e * i - e * 0.5f};
            SpawnCellPoint(centre, i - 1, j - 1);
        }
}

void BoardManager::SpawnCellPoint(const Vector3& position, int i, int j) {
    // Alternates the two templates like a chessboard: (0, 0) has an even sum and takes _cellPoint,
    // (0, 1) an odd one and takes _cellPoint2.
    const engine::Prefab& look = (i + j) % 2 == 1 ? _cellPoint2 : _cellPoint;
    engine::GameObject* go = look ? engine::GameObject::Instantiate(look, transform()) : nullptr;
    // On failure the grid entry stays null, which is why the loops over the board test each cell
    // before using it.
    if (!go) {
        engine::Log::Error("board: no cell template for ({}, {})", i, j);
        return;
    }
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(engine::Quaternion{1.f, 0.f, 0.f, 0.f});
    CellPoint* cell = go->GetComponent<CellPoint>();
    if (!cell) cell = go->AddComponent<CellPoint>();
    cell->SetPoint(position, {i, j});
    cell->SetDistance(_edgeDistance);
    _cellPoints[i][j] = cell;
    _cellPos[i][j] = position;
}

void BoardManager::SetEmptyBoardNode(Vector2Int node) {
    if (CellPoint* cell = GetCellPoint(node)) cell->SetState(CellPointState::Empty);
}

// SetHero derives the state again from the unit's side; the HasPlayer set first is what remains
// when hero is null.
void BoardManager::OnSetHeroOnBoard(Hero* hero, Vector2Int node) {
    CellPoint* cell = GetCellPoint(node);
    if (!cell) return;
    cell->SetState(CellPointState::HasPlayer);
    cell->SetHero(hero, false);
}

// Going to Empty also makes each cell forget its hero; the hero objects are not destroyed here.
void BoardManager::SetEmptyAll() {
    for (auto& row : _cellPoints)
        for (auto& cell : row)
            if (cell) cell->SetState(CellPointState::Empty);
}

bool BoardManager::IsOverlap(const Vector3& position) const {
    Vector3 c = transform()->position();
    float half = _edgeDistance * static_cast<float>(_cell / 2) * 0.5f;
    return position.x >= c.x - half && position.x <= c.x + half && position.z >= c.z - half && position.z <= c.z + half;
}

// This changes the state and not just the tint, so the marked cells no longer count as empty for
// later searches.
void BoardManager::LogBoard() {
    for (auto& row : _cellPoints)
        for (auto& cell : row)
            if (cell && cell->IsEmpty()) cell->SetState(CellPointState::HasEnemyNode);
}

void BoardManager::SetDebug() {
    BattleManager* battle = BattleManager::Instance();
    // A nonzero _roundDebug wins over the battle's round: with 3, wave 3 is requested whatever
    // round is being played.
    int round = _roundDebug != 0 ? _roundDebug : battle->Round();
    if (_isEndMatch) {
        EventHandler::OnEndMatch();
        return;
    }
    // Checked before GetData, so a round is never looked up in an absent or empty list.
    if (!m_matchData || m_matchData->Data().empty()) {
        engine::Log::Error("board: this match has no enemy waves");
        return;
    }
    const RoundData* wave = m_matchData->GetData(round, _isEndMatch);
    HeroFactory* factory = HeroFactory::Instance();
    for (const HeroGameInfo& info : wave->DataHero()) {
        const HeroConfig* config = factory ? factory->GetDataByID(info.Type()) : nullptr;
        // One unknown hero type costs only that enemy; the rest of the wave is still placed.
        if (!config) {
            engine::Log::Error("board: no catalogue record for wave hero {}", ToString(info.Type()));
            continue;
        }
        SpawnEnemy(config->PrefabHero(), info.Node(), ExtentionsMethod::IsAir(info.Type()), info.Level());
    }
    // Both calls wait until the loop is over, when SpawnEnemy has registered every enemy it could
    // place with the battle.
    battle->OnCheckClassAndSpeciessEnemy();
    battle->OnResetEnemy();
}

// Creates the object and gives it the unit component for its side and kind, but does not touch the
// cell. Null means that nothing was left in the scene: bounds and template are checked before
// instantiation, and an object without a Hero is destroyed.
Hero* BoardManager::SpawnUnit(const engine::Prefab& prefab, Vector2Int node, bool isAir, bool isEnemy) {
    if (!IsInside(node) || !prefab) {
        engine::Log::Error("board: cannot place a unit on ({}, {})", node.x, node.y);
        return nullptr;
    }
    Vector3 position = _cellPos[node.x][node.y];
    engine::GameObject* go = engine::GameObject::Instantiate(prefab);
    go->transform()->SetPosition(position);
    Hero* hero = go->GetComponent<Hero>();
    if (!hero) {
        engine::Log::Error("board: template {} carries no hero", prefab.name);
        engine::Object::Destroy(go);
        return nullptr;
    }
    Entity* unit = nullptr;
    // EnemyArcher and EnemyNear are different pointer types, so one branch is cast to Entity* to
    // give the conditional a common type; the same holds for the player pair.
    if (isEnemy)
        unit = isAir ? static_cast<Entity*>(go->AddComponent<EnemyArcher>()) : go->AddComponent<EnemyNear>();
    else
        unit = isAir ? static_cast<Entity*>(go->AddComponent<PlayerArcher>()) : go->AddComponent<PlayerNear>();
    // Must happen before PlaceUnit, because CellPoint::SetHero uses hero->Entity() at once.
    hero->SetEntity(unit);
    return hero;
}

Hero* BoardManager::SpawnEnemy(const engine::Prefab& prefab, Vector2Int node, bool isAir, int level) {
    Hero* hero = SpawnUnit(prefab, node, isAir, true);
    if (!hero) return nullptr;
    // The level goes in through the callback so that it is set before the hero joins the board.
    PlaceUnit(hero, node, CellPointState::HasEnemy, [level](Hero* h) { h->SetLevel(level); });
    BattleManager::Instance()->AddEnemy(hero);
    return hero;
}

// Unlike SpawnEnemy, this does not add the hero to a BattleManager list; the callback runs OnStart
// before the join.
Hero* BoardManager::SpawnPlayer(const engine::Prefab& prefab, Vector2Int node, bool isAir) {
    Hero* hero = SpawnUnit(prefab, node, isAir, false);
    if (!hero) return nullptr;
    PlaceUnit(hero, node, CellPointState::HasPlayer, [](Hero* h) { h->OnStart(); });
    return hero;
}

// Expects a node already checked by SpawnUnit and a hero with its Entity set. The cell takes the
// hero first, then beforeJoin prepares it, and only then does it join the board. SetHero may
// replace the given state, since it derives one from the unit's side.
void BoardManager::PlaceUnit(Hero* hero, Vector2Int node, CellPointState state, const std::function<void(Hero*)>& beforeJoin) {
    Vector3 position = _cellPos[node.x][node.y];
    CellPoint* cell = GetCellPoint(node);
    cell->SetState(state);
    cell->SetHero(hero, true);
    beforeJoin(hero);
    hero->OnJoinBoardPlay(position, node);
    hero->Entity()->SetPosition(position, node, true);
}

void BoardManager::AddQueue(Entity* entity) {
    // Entries are compared by pointer, so adding the same entity twice keeps one entry.
    if (std::none_of(_entities.begin(), _entities.end(), [&](auto& e) { return e.Get() == entity; })) _entities.emplace_back(entity);
}

void BoardManager::RemoveQueue(Entity* entity) {
    std::erase_if(_entities, [&](auto& e) { return e.Get() == entity; });
}

void BoardManager::ClearQueue() { _entities.clear(); }

void BoardManager::LogEntity() const {
    for (auto& e : _entities)
        if (e) engine::Log::Info("{}", e->ToString());
}

bool BoardManager::OnTouchPressedCell(const Vector3& position) {
    BattleManager* battle = BattleManager::Instance();
    if (!battle->IsPrepare() && !battle->IsWaiting() && !battle->IsBattle()) return false;
    // In battle and waiting a cell shows the hero's information yet returns false, so the scan
    // runs on and the touch is reported as not taken. In prepare the first cell that accepts the
    // press ends it.
    for (auto& row : _cellPoints)
        for (auto& cell : row)
            if (cell && cell->OnTouchPressed(position)) return true;
    return false;
}

bool BoardManager::OnTouchMoved(const Vector3& position) {
    // The picked-up hero follows the finger in any phase; only the cell marker below is limited to
    // prepare.
    if (Hero* hero = BattleManager::Instance()->HeroSelected()) hero->OnMoveTo(position);
    return OnTouchMoveCell(position);
}

bool BoardManager::OnTouchMoveCell(const Vector3& position) {
    if (!BattleManager::Instance()->IsPrepare()) return false;
    for (auto& row : _cellPoints)
        for (auto& cell : row)
            if (cell && cell->OnTouchMoved(position)) return true;
    return false;
}

void BoardManager::OnTouchEndCell(const Vector3& position) {
    BattleManager* battle = BattleManager::Instance();
    if (!battle->IsPrepare()) return;
    bool ended = false;
    // The break leaves one row only, and cell bounds include their edges, so a point on the border
    // of two rows reaches a cell in each. ended therefore keeps a true from an earlier row.
    for (auto& row : _cellPoints)
        for (auto& cell : row)
            if (cell && cell->IsOverlap(position)) {
                bool isEnd = false;
                cell->OnTouchReleased(position, isEnd);
                ended = ended || isEnd;
                break;  // the first cell of each row that contains the point
            }
    // The selection is reset after the scan because the cells read HeroSelected while handling the
    // release. If no cell took the hero, it stays selected.
    if (ended && battle->HeroSelected()) battle->OnResetHero();
}
