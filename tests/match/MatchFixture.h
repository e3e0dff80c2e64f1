#pragma once
#include <functional>
#include <memory>

#include "board/BoardManager.h"
#include "board/CellPoint.h"
#include "economy/ExpConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "heroes/Hero.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "heroes/PlayerNear.h"
#include "match/BattleManager.h"
#include "match/ContentLoader.h"
#include "match/GameManager.h"
#include "match/GameContent.h"
#include "match/MatchDataOfflineConfig.h"
#include "match/TimeGamePlayConfig.h"
#include "scenes/HeroTemplates.h"
#include "scenes/MainGameScene.h"
#include "support/GameFixture.h"

namespace ct::test {

/// A real "MainGame" scene on the shipped catalogue, with short phases and waves made per test.
class MatchFixture : public GameFixture {
protected:
    static constexpr int kFps = 60;

    void SetUp() override {
        GameFixture::SetUp();
        static ContentLoadResult loaded = ContentLoader::Load();
        ASSERT_TRUE(loaded) << loaded.Error();
        content = loaded.Content();
        times = std::make_shared<TimeGamePlayConfig>();
        times->SetTimePrepare(4);
        times->SetTimeReady(2);
        times->SetTimeEndRound(2);
        exp = std::make_shared<ExpConfig>(*content->ExpTable());
    }

    /// Waves of `rounds` rounds, each holding `perRound` (type, node, level) entries.
    static std::shared_ptr<MatchDataOfflineConfig> Waves(int rounds, std::vector<HeroGameInfo> perRound = {}) {
        auto waves = std::make_shared<MatchDataOfflineConfig>();
        for (int r = 0; r < rounds; ++r) {
            RoundData round;
            for (auto& info : perRound) round.AddHero(info);
            waves->Add(round);
        }
        return waves;
    }

    /// Builds the scene and runs its first frame (the controller's start step writes Prepare).
    void StartMatch(std::shared_ptr<MatchDataOfflineConfig> waves) {
        // These matches start their first round at once, as after the help pages have been seen.
        GameManager::skipTutorialThisRun = true;
        MainGameScene::SetContent({content->Heroes(), exp, times, std::move(waves)});
        MainGameScene::Register();
        engine::SceneManager::LoadScene(MainGameScene::kName);
        engine::World::RunFrames(2);
        battle = BattleManager::Instance();
        board = BoardManager::instance();
    }

    /// Frames until pred holds; the number run, or -1 past the limit.
    static int FramesUntil(const std::function<bool()>& pred, float maxSeconds = 120.f) {
        for (int i = 0; i <= maxSeconds * kFps; ++i) {
            if (pred()) return i;
            engine::World::RunFrame();
        }
        return -1;
    }
    int FramesUntilPhase(StatusBattle phase, float maxSeconds = 120.f) {
        return FramesUntil([&] { return battle->StatusBattle() == phase; }, maxSeconds);
    }

    /// A player hero standing on a board cell.
    Hero* PlaceHero(HeroType type, int level, engine::Vector2Int node) {
        const HeroConfig* config = content->Heroes()->GetDataByID(type);
        engine::GameObject* go = engine::GameObject::Instantiate(HeroTemplates::Hero(config));
        Hero* hero = go->GetComponent<Hero>();
        hero->SetEntity(go->AddComponent<PlayerNear>());
        hero->SetLevel(level);
        CellPoint* cell = board->GetCellPoint(node);
        hero->OnJoinBoardPlay(cell->transform()->position(), node);
        cell->SetHero(hero, false);
        return hero;
    }

    std::shared_ptr<GameContent> content;
    std::shared_ptr<TimeGamePlayConfig> times;
    std::shared_ptr<ExpConfig> exp;
    BattleManager* battle = nullptr;
    BoardManager* board = nullptr;
};

}  // namespace ct::test
