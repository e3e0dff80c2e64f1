#pragma once
#include <deque>
#include <vector>

#include "board/BoardManager.h"
#include "board/CellPoint.h"
#include "heroes/Entity.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "match/StatusBattle.h"
#include "support/GameFixture.h"

namespace ct::test {

/// A real 8 x 8 board (cells 1 unit apart, centred on the origin), a started battle manager and
/// a small catalogue made on the spot. Units are placed the way the board and the bench place them.
class CombatFixture : public GameFixture {
protected:
    struct Stats {
        HeroType type = HeroType::Wolf;
        int hp = 500;
        int damageMin = 50;
        int damageMax = 50;
        float armor = 0.f;
        float attackSpeed = 1.f;
        float bulletTime = 0.2f;
        int range = 1;
        int rank = 1;
        ClassHero heroClass = ClassHero::Guardian;
        SpeciesHero species = SpeciesHero::Human;
    };

    void SetUp() override;
    void TearDown() override;

    HeroConfig& Config(const Stats& s);
    /// A hero standing on its cell, on the board, not yet started.
    Hero* Place(HeroConfig& config, engine::Vector2Int node, EntityType side, int level = 1);
    /// Battle phase, then every enemy and every player hero start and search, as the controller does.
    void StartBattle();
    void SetPhase(StatusBattle s);
    void Frames(int n);
    void Seconds(float s);
    CellPoint* Cell(int x, int y) const { return board->GetCellPoint({x, y}); }
    CellPointState StateAt(int x, int y) const { return Cell(x, y)->State(); }

    BoardManager* board = nullptr;
    std::deque<HeroConfig> configs;
    std::vector<engine::Ref<Hero>> enemies;
    std::vector<engine::Ref<Hero>> players;
};

}  // namespace ct::test
