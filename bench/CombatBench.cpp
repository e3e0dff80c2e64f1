// One frame of a battle: 32 units searching, jumping, attacking and shooting on an 8 x 8 board.
#include <benchmark/benchmark.h>

#include <deque>

#include "board/BoardManager.h"
#include "board/CellPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "heroes/EnemyArcher.h"
#include "heroes/EnemyNear.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "heroes/PlayerArcher.h"
#include "heroes/PlayerNear.h"
#include "match/BattleManager.h"
#include "match/GameStatics.h"
#include "presentation/ExtentionsMethod.h"
#include "scenes/HeroTemplates.h"

namespace {

/// The hero template points at its record, so the record is made in place.
HeroConfig& MakeConfig(std::deque<HeroConfig>& configs, HeroType type, int range) {
    // A deque does not move its elements when it grows at the back, so the returned reference and
    // the template's pointer stay valid as further records are added.
    HeroConfig& c = configs.emplace_back();
    c.SetHeroID(type);
    c.SetAttackSpeed(0.9f);
    c.SetRange(range);
    c.SetRank(2);
    c.SetClass(ClassHero::Warrior);
    c.SetSpecies(SpeciesHero::Human);
    // Hit points high enough that nobody falls while the frames are timed.
    for (int level = 1; level <= 3; ++level) c.SetLevel(level, ConfigHeroInfo(HeroData(10000000, 60, 40, 5.f), SkillData()));
    HeroTemplates::AttachTo(c);
    return c;
}

// Instantiates the record's template, adds the unit component that fits the side and IsAir, then
// links hero, unit and cell before the hero joins play at the cell's position.
Hero* Place(BoardManager* board, const HeroConfig& config, engine::Vector2Int node, bool enemy) {
    engine::GameObject* go = engine::GameObject::Instantiate(config.PrefabHero());
    auto* hero = go->GetComponent<Hero>();
    bool air = ExtentionsMethod::IsAir(config.HeroID());
    // The casts give both arms of each conditional the common type Entity*, since two unrelated
    // pointer types would not compile.
    Entity* unit = enemy ? (air ? static_cast<Entity*>(go->AddComponent<EnemyArcher>()) : go->AddComponent<EnemyNear>())
                         : (air ? static_cast<Entity*>(go->AddComponent<PlayerArcher>()) : go->AddComponent<PlayerNear>());
    hero->SetEntity(unit);
    CellPoint* cell = board->GetCellPoint(node);
    cell->SetState(enemy ? CellPointState::HasEnemy : CellPointState::HasPlayer);
    cell->SetHero(hero, false);
    hero->OnJoinBoardPlay(cell->transform()->position(), node);
    return hero;
}

// Sets up a full fight outside the timed loop, so that an iteration measures exactly one
// World::RunFrame.
void BM_BattleFrame32Units(benchmark::State& state) {
    GameStatics::ResetAll();
    // A fixed seed starts the engine's random numbers from the same point in each run, which keeps
    // timings comparable.
    engine::Random::SeedAll(1);
    std::deque<HeroConfig> configs;
    MakeConfig(configs, HeroType::Wolf, 1);
    MakeConfig(configs, HeroType::ElfArcher, 3);
    engine::Prefab cell{"Cell", [] {
                            auto* go = engine::GameObject::Create("Cell");
                            go->AddComponent<CellPoint>();
                            return go;
                        }};
    auto* board = engine::GameObject::Create("Board")->AddComponent<BoardManager>();
    board->SetCell(8);
    board->SetCellTemplates(cell, cell);
    engine::World::RunFrame();
    BattleManager* bm = BattleManager::Instance();
    bm->Init();

    std::vector<Hero*> units;
    for (int y = 0; y < 8; ++y)
        for (int x : {0, 1}) {
            // Alternates the two records like a chessboard: (0,0) gets the range 1 Wolf, (1,0) the
            // range 3 ElfArcher. The enemy mirrored at 7 - x shares the record, so each side
            // fields eight of both, in columns 0 and 1 against 6 and 7.
            const HeroConfig& c = configs[static_cast<size_t>((x + y) % 2)];
            units.push_back(Place(board, c, {x, y}, false));
            units.push_back(Place(board, c, {7 - x, y}, true));
        }
    bm->SetStatusBattle(StatusBattle::Battle);
    // A second loop, so that all 32 units stand on the board and the battle state is set before
    // the first one searches for a target.
    for (Hero* h : units) {
        h->OnStart();
        h->Entity()->OnSearch();
    }
    engine::World::RunFrames(120);  // past the opening jumps, into the exchange of blows

    for (auto _ : state) engine::World::RunFrame();
    state.counters["units"] = static_cast<double>(units.size());
    double lost = 0;  // proof that blows were exchanged while timing
    for (Hero* h : units) lost += h->HpTotal() - h->Hp();
    state.counters["hpLost"] = lost;
    GameStatics::ResetAll();
}
BENCHMARK(BM_BattleFrame32Units)->Unit(benchmark::kMicrosecond);

}  // namespace
