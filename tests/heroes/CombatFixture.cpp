/*
 * Builds the small world the combat tests run in and turns short stat lists into heroes on a
 * board. SetUp makes the board and readies the battle manager, Config makes a hero type, Place
 * puts a unit of it on a cell, and StartBattle sets the units going. Place records each hero in
 * players or enemies, the lists StartBattle walks, so heroes placed later must be started by the
 * test.
 */
#include "CombatFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "heroes/CombatFx.h"
#include "heroes/EnemyArcher.h"
#include "heroes/EnemyNear.h"
#include "heroes/PlayerArcher.h"
#include "heroes/PlayerNear.h"
#include "match/BattleManager.h"
#include "presentation/ExtentionsMethod.h"
#include "scenes/HeroTemplates.h"

namespace ct::test {

void CombatFixture::SetUp() {
    GameFixture::SetUp();
    CombatFx::Reset();
    engine::Prefab cell{"Cell", [] {
                            auto* go = engine::GameObject::Create("Cell");
                            go->AddComponent<CellPoint>();
                            return go;
                        }};
    auto* go = engine::GameObject::Create("Board");
    board = go->AddComponent<BoardManager>();
    board->SetCell(8);
    board->SetEdgeDistance(1.f);
    board->SetCellTemplates(cell, cell);
    engine::World::RunFrame();  // the board builds its grid at its start step
    BattleManager::Instance()->Init();
}

void CombatFixture::TearDown() {
    configs.clear();
    GameFixture::TearDown();
}

// Tests hold several of these references at once, so adding to configs must not move the earlier
// elements.
HeroConfig& CombatFixture::Config(const Stats& s) {
    HeroConfig& c = configs.emplace_back();
    c.SetHeroID(s.type);
    c.SetAttackSpeed(s.attackSpeed);
    c.SetBulletTime(s.bulletTime);
    c.SetRange(s.range);
    c.SetRank(s.rank);
    c.SetPriceBuy(s.rank);
    c.SetClass(s.heroClass);
    c.SetSpecies(s.species);
    // Hit points and damage grow with the level while armor stays the same: 300 hp becomes 600 and
    // 900. HeroData takes the maximum damage before the minimum.
    for (int level = 1; level <= 3; ++level)
        c.SetLevel(level, ConfigHeroInfo(HeroData(s.hp * level, s.damageMax * level, s.damageMin * level, s.armor), SkillData()));
    HeroTemplates::AttachTo(c);
    return c;
}

Hero* CombatFixture::Place(HeroConfig& config, engine::Vector2Int node, EntityType side, int level) {
    bool air = ExtentionsMethod::IsAir(config.HeroID());
    engine::GameObject* go = engine::GameObject::Instantiate(config.PrefabHero());
    auto* hero = go->GetComponent<Hero>();
    Entity* unit = nullptr;
    if (side == EntityType::Enemy)
        unit = air ? static_cast<Entity*>(go->AddComponent<EnemyArcher>()) : go->AddComponent<EnemyNear>();
    else
        unit = air ? static_cast<Entity*>(go->AddComponent<PlayerArcher>()) : go->AddComponent<PlayerNear>();
    hero->SetEntity(unit);
    if (level > 1) hero->SetLevel(level);
    CellPoint* cell = Cell(node.x, node.y);
    cell->SetState(side == EntityType::Enemy ? CellPointState::HasEnemy : CellPointState::HasPlayer);
    cell->SetHero(hero, false);
    hero->OnJoinBoardPlay(cell->transform()->position(), node);
    (side == EntityType::Enemy ? enemies : players).emplace_back(hero);
    return hero;
}

void CombatFixture::SetPhase(StatusBattle s) { BattleManager::Instance()->SetStatusBattle(s); }

void CombatFixture::StartBattle() {
    SetPhase(StatusBattle::Battle);
    // Enemies go first, and a search claims its cell at once, so they win a contested cell.
    for (auto* list : {&enemies, &players})
        for (auto& ref : *list)
            if (Hero* h = ref.Get()) {
                h->OnStart();
                h->Entity()->OnSearch();
            }
}

void CombatFixture::Frames(int n) { engine::World::RunFrames(n); }

// Adding half a frame rounds to the nearest count, so a product just under a whole number does not
// lose a frame.
void CombatFixture::Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

}  // namespace ct::test
