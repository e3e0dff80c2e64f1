#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/Display.h"
#include "frontend/GamePrefs.h"
#include "frontend/LevelDataSelection.h"
#include "match/EventHandler.h"
#include "match/GameManager.h"
#include "ui/FloatTextEffect.h"
#include "support/ScreenshotPixels.h"
#include "support/TempDir.h"
#include "ui/HudFixture.h"
#include "ui/UIActiveClassSpeciesInfo.h"
#include "ui/UIResultPopup.h"
#include "ui/UITopHud.h"
#include "ui/UITutorialPopup.h"

using namespace ct::test;

// The match screen in each of its states, rendered offscreen with the software renderer at the
// reference size and at full HD. The pictures go to $CT_SCREENSHOT_DIR when it is set (for a look
// by eye), else to a temporary directory of the run's own; each must show the buttons of its state where they are.
class HudScreenshotTest : public HudFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        const char* env = std::getenv("CT_SCREENSHOT_DIR");
        // A directory of this run's own: other runs on the machine write pictures of the same names.
        dir = env && *env ? std::string(env) : scratch.path().string();
        std::filesystem::create_directories(dir);
        auto [w, h] = GetParam();
        engine::Display::Options o;
        o.mode = engine::Display::Mode::Offscreen;
        o.width = w;
        o.height = h;
        ASSERT_TRUE(engine::Display::Init(o));
    }
    void TearDown() override {
        engine::Display::Shutdown();
        HudFixture::TearDown();
    }
    /// Saves the screen and checks, in the picture, that each named button's face is drawn
    /// where the interface has it.
    void Shot(const std::string& name, std::initializer_list<const char*> buttons) {
        auto [w, h] = GetParam();
        const std::string path = dir + "/" + name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        ASSERT_TRUE(engine::Display::Screenshot(path)) << path;
        ScreenshotPixels shot(path);
        ASSERT_TRUE(shot.loaded()) << path;
        EXPECT_EQ(shot.width(), w);
        EXPECT_EQ(shot.height(), h);
        for (const char* button : buttons) EXPECT_EQ(shot.ShowsButton(button), "") << path;
    }
    TempDir scratch;
    std::string dir;
};

TEST_P(HudScreenshotTest, EveryStateOfTheMatchScreen) {
    StartMatch(Waves(3, {{HeroType::Mon_GoblinWizard, {4, 3}, 1}, {HeroType::Mon_GoblinWizard, {5, 5}, 2}}));
    // Again as a first match, so the help pages open.
    GameManager::skipTutorialThisRun = false;
    GamePrefs::SetInt(UITutorialPopup::KeySkipTutorial, 0);
    engine::SceneManager::LoadScene(MainGameScene::kName);
    engine::World::RunFrames(3);
    battle = BattleManager::Instance();
    board = BoardManager::instance();
    Seconds(0.5f);
    Shot("tutorial", {"tutorial.next", "tutorial.skip"});
    Click("tutorial.skip");
    Seconds(0.5f);

    Hero* a = PlaceHero(HeroType::Aurora, 1, {1, 2});
    engine::Ref<Hero> shown = a;
    battle->OnHeroJoinBoard(a);
    auto configs = content->Heroes()->GetConfigs();
    for (HeroConfig* c : configs)
        if (c->Rank() > 0 && c->HeroID() != HeroType::Aurora && c->Species() == a->Species()) {
            battle->OnHeroJoinBoard(PlaceHero(c->HeroID(), 2, {1, 5}));
            break;
        }
    battle->SetCoin(7);
    EventHandler::OnChangeHeroInBoard(battle->LengthHero());
    Seconds(1.2f);
    Shot("prepare", {"hud.back", "hud.settings", "hud.help", "shop.reroll", "shop.close"});
    EventHandler::OnShowPopupMainInfo(true);
    Seconds(0.4f);
    Shot("level", {"level.buyexp"});
    EventHandler::OnShowPopupMainInfo(false);
    Seconds(0.3f);
    Screen<UIActiveClassSpeciesInfo>()->Show();
    Seconds(0.6f);
    Shot("traits", {"traits.close"});
    Screen<UIActiveClassSpeciesInfo>()->Hide();
    Seconds(0.6f);

    battle->SetStatusBattle(StatusBattle::Ready);
    FramesUntilPhase(StatusBattle::Battle);
    Seconds(1.f);
    const engine::Vector3 at = shown ? shown->transform()->position() : engine::Vector3(0.f);
    if (FloatTextEffect* crit = FloatTextEffect::Spawn(at))
        crit->PlayFloatCrit(at + engine::Vector3(0.f, 2.f, 0.f), 120, 0, nullptr, 0.25f, 0.05f, 1.f);
    if (FloatTextEffect* loss = FloatTextEffect::Spawn(engine::Vector3(0.f, 0.f, -7.f)))
        loss->PlayText(engine::Vector3(0.f, 0.f, -6.f), 3, 1000, nullptr, 0.5f, 0.11f, 1.f);
    // A unit still standing: the first enemy, else the hero.
    Hero* standing = shown.Get();
    for (auto& e : battle->EnemyOnBoard())
        if (e && e->Hp() > 0) {
            standing = e.Get();
            break;
        }
    EventHandler::OnShowInfoHeroBattle(true, standing);
    Seconds(0.3f);
    Shot("battle", {"hud.back", "hud.heroes"});

    Screen<UIResultPopup>()->Show();
    engine::World::RunFrame();
    Shot("defeat", {"result.again"});
    Screen<UIResultPopup>()->Hide();
    battle->SetRound(3);
    LevelDataSelection level;
    level.SetRewardCoin(200);
    level.SetRewardCash(10);
    GameManager::levelSelected.levelData = level;
    Screen<UITopHud>()->CheckPassedMission();
    Seconds(1.8f);
    Shot("completed", {"completed.ok"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudScreenshotTest, ::testing::Values(std::make_pair(1280, 720), std::make_pair(1920, 1080)));
