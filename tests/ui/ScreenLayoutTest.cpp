#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "economy/ShopFixture.h"
#include "economy/UIRandomHero.h"
#include "economy/UISellPopup.h"
#include "engine/app/Display.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "frontend/SceneLoader.h"
#include "frontend/UIAllHeroInfoPopup.h"
#include "match/EventHandler.h"
#include "match/GameManager.h"
#include "presentation/InterfaceScale.h"
#include "scenes/FrontendScenes.h"
#include "support/LayoutProbe.h"
#include "traits/ClassActiveInfo.h"
#include "traits/SpeciesActiveInfo.h"
#include "ui/TraitIconGroup.h"
#include "ui/UIActiveClassSpeciesInfo.h"
#include "ui/UIInterface.h"
#include "ui/UIResultPopup.h"
#include "ui/UITopHud.h"

using namespace ct::test;

namespace {

struct Shape;
std::string Name(const Shape& s);

// Every screen and popup state of the menu, the level list, the library and the match, at the
// reference frame, full HD, a phone and a tablet: texts fit their boxes, interactive elements
// are on screen and never overlap except under a modal.
struct Shape {
    int w, h;
    int scale;  // interface scale, per cent
};

std::string Name(const Shape& s) { return std::to_string(s.w) + "x" + std::to_string(s.h) + "_" + std::to_string(s.scale); }

class ScreenLayoutTest : public ShopFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        times->SetTimePrepare(90);  // long enough for every visit, with a clock the top bar can show
        metrics = engine::SdlRenderer::CreateSoftware(16, 16);
        ASSERT_TRUE(metrics);
        probe = std::make_unique<LayoutProbe>(*metrics);
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
        InterfaceScale::Override(GetParam().scale);
        FrontendScenes::Register(content);
    }
    void Look(const std::string& state, int frames) {
        engine::World::RunFrames(frames);
        for (const std::string& f : probe->Check(state)) faults.push_back(f);
        // For a look by eye: every state as a picture in $CT_SCREENSHOT_DIR when it is set.
        if (const char* dir = std::getenv("CT_SCREENSHOT_DIR"); dir && *dir) {
            std::string name = state;
            std::replace(name.begin(), name.end(), ' ', '_');
            name.erase(std::remove(name.begin(), name.end(), ','), name.end());
            engine::Display::Screenshot(std::string(dir) + "/layout_" + name + "_" + Name(GetParam()) + ".png");
        }
    }
    void Click(const std::string& name, int frames = 30) {
        EXPECT_EQ(Run("click " + name), "");
        engine::World::RunFrames(frames);
    }
    // Every shown trait icon clear of the open shop's strip.
    void ExpectTraitsAboveTheShop(const std::string& state) {
        auto* shop = engine::FindObjectOfType<UIRandomHero>();
        engine::Transform* strip = shop && shop->rootSlotHero ? shop->rootSlotHero->Find("Back") : nullptr;
        ASSERT_NE(strip, nullptr);
        const float shopTop = strip->gameObject()->rectTransform()->WorldRect().yMax();
        int shown = 0;
        for (auto* group : std::vector<TraitIconGroup*>{engine::FindObjectOfType<SpeciesGroupUI>(), engine::FindObjectOfType<ClassGroupUI>()}) {
            ASSERT_NE(group, nullptr);
            for (int i = 0; i < group->transform()->childCount(); ++i) {
                engine::GameObject* icon = group->transform()->GetChild(i)->gameObject();
                if (!icon->activeSelf()) continue;
                ++shown;
                EXPECT_GE(icon->rectTransform()->WorldRect().yMin(), shopTop) << state << ": " << icon->Name() << " runs under the shop";
            }
        }
        EXPECT_EQ(shown, 10) << state;
    }
    std::unique_ptr<engine::SdlRenderer> metrics;
    std::unique_ptr<LayoutProbe> probe;
    std::vector<std::string> faults;
};

TEST_P(ScreenLayoutTest, EveryScreenAndPopupFitsAndStaysTouchable) {
    // Start-up as a player sees it: the version gate, then the loader's way into the menu.
    engine::SceneManager::LoadScene("Boot");
    Look("boot", 5);
    ASSERT_GE(FramesUntil([] { return engine::SceneManager::GetActiveScene()->name() == "MainMenu" && !SceneLoader::IsLoading(); }, 10.f), 0);
    Look("menu", 90);
    Click("menu.settings", 0);
    Look("menu settings", 30);
    Click("settings.close");
    Click("menu.map.2", 0);
    Look("level list", 40);
    // The level cells are laid out in canvas units like the rest of the screen, at every screen's pixels.
    engine::Button* level = engine::EventSystem::FindButton("levels.level.1");
    ASSERT_NE(level, nullptr);
    EXPECT_NEAR(level->targetGraphic()->ScreenRect().width, 156.f * level->GetComponentInParent<engine::Canvas>()->scaleFactor(), 1.f);
    Click("levels.back");

    engine::SceneManager::LoadScene("HeroInfomation");
    Look("library", 60);
    Click("library.rank.4", 0);
    Look("library rank 4", 30);

    Start(3);
    Look("prepare with the shop", 30);
    // A full board's traits: the bar's columns end above the open shop and go on beside it.
    for (int i = 0; i < 5; ++i) {
        SpeciesActiveInfo species(static_cast<SpeciesHero>(i), 2, 4);
        species.CheckActive(2);
        EventHandler::OnActiveSpecieseUI(species);
        ClassActiveInfo classes(static_cast<ClassHero>(i), 2, 4);
        classes.CheckActive(2);
        EventHandler::OnActiveClassUI(classes);
    }
    Look("prepare with five traits of each kind", 5);
    ExpectTraitsAboveTheShop("prepare with five traits of each kind");
    Click("shop.ad", 0);
    Look("advert", 20);
    engine::World::RunFrames(300);  // the test advert runs its course
    Buy(HeroType::Wolf);
    Click("shop.close", 0);
    Look("prepare, shop closed", 30);
    EXPECT_EQ(Run("tap slot:1"), "");
    Look("sell popup", 30);
    Click("sell.close");
    EventHandler::OnShowPopupMainInfo(true);
    Look("level popup", 30);
    EventHandler::OnShowPopupMainInfo(false);
    engine::World::RunFrames(30);
    UIInterface::Get<UIActiveClassSpeciesInfo>()->Show();
    Look("traits", 40);
    UIInterface::Get<UIActiveClassSpeciesInfo>()->Hide();
    engine::World::RunFrames(40);
    Click("hud.heroes", 0);
    Look("hero list", 40);
    Click("heroes.close", 40);
    Click("hud.settings", 0);
    Look("match settings", 30);
    Click("settings.close");
    Click("hud.help", 0);
    Look("help page 1", 30);
    Click("tutorial.next", 0);
    Look("help page 2", 10);
    Click("tutorial.next", 0);
    Look("help page 3", 10);
    Click("tutorial.close");
    Click("hud.back", 0);
    Look("exit question", 30);
    Click("exit.no");

    battle->SetStatusBattle(StatusBattle::Ready);
    ASSERT_GE(FramesUntilPhase(StatusBattle::Battle), 0);
    Look("battle", 30);
    SlotHero* benched = bench->GetSlot(1);
    EventHandler::OnShowInfoHeroBattle(true, benched ? benched->Hero() : nullptr);
    Look("hero panel in battle", 20);
    UIInterface::Get<UIResultPopup>()->Show();
    Look("defeat", 2);
    UIInterface::Get<UIResultPopup>()->Hide();
    battle->SetRound(3);
    UIInterface::Get<UITopHud>()->CheckPassedMission();
    Look("level completed", 110);

    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults at " << Name(GetParam()) << ":" << all;
}

// With every trait active the bar stays on screen, and the sell popup over it covers its icons
// whole at every scale: none peeks out below or beside it; the columns come back once it closes.
TEST_P(ScreenLayoutTest, TheSellPopupCoversTheWholeTraitBar) {
    Start(3);
    for (int i = 0; i < static_cast<int>(SpeciesHero::Count); ++i) {
        SpeciesActiveInfo species(static_cast<SpeciesHero>(i), 2, 4);
        species.CheckActive(2);
        EventHandler::OnActiveSpecieseUI(species);
    }
    for (int i = 0; i < static_cast<int>(ClassHero::Count); ++i) {
        ClassActiveInfo classes(static_cast<ClassHero>(i), 2, 4);
        classes.CheckActive(2);
        EventHandler::OnActiveClassUI(classes);
    }
    Buy(HeroType::Wolf);
    Click("shop.close", 30);
    auto* species = engine::FindObjectOfType<SpeciesGroupUI>();
    auto* classes = engine::FindObjectOfType<ClassGroupUI>();
    ASSERT_TRUE(species && classes);
    auto expectIconsWithin = [&](const engine::Rect& box, const std::string& what) {
        int shown = 0;
        for (TraitIconGroup* group : std::vector<TraitIconGroup*>{species, classes})
            for (int i = 0; i < group->transform()->childCount(); ++i) {
                engine::GameObject* icon = group->transform()->GetChild(i)->gameObject();
                if (!icon->activeSelf()) continue;
                ++shown;
                const engine::Rect r = icon->rectTransform()->WorldRect();
                EXPECT_GE(r.yMin(), box.yMin()) << icon->Name() << " " << i << " peeks out below " << what;
                EXPECT_LE(r.xMax(), box.xMax()) << icon->Name() << " " << i << " peeks out beside " << what;
            }
        EXPECT_EQ(shown, 18) << what;
    };
    expectIconsWithin({0.f, 0.f, static_cast<float>(GetParam().w), static_cast<float>(GetParam().h)}, "the screen");
    const int columns = species->Columns() + classes->Columns();

    EXPECT_EQ(Run("tap slot:1"), "");
    Look("sell popup over every trait", 30);
    auto* sell = engine::FindObjectOfType<UISellPopup>();
    ASSERT_TRUE(sell && sell->IsShown() && sell->rootPanel);
    expectIconsWithin(sell->rootPanel->WorldRect(), "the popup");

    Click("sell.close", 40);
    EXPECT_EQ(species->Columns() + classes->Columns(), columns) << "the bar as it was before the popup";
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << all;
}

// Every interface scale on the reference frame, a phone and a tablet; 100 % on full HD too.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest,
                         ::testing::Values(Shape{1280, 720, 100}, Shape{1920, 1080, 100}, Shape{2340, 1080, 100}, Shape{2048, 1536, 100},
                                           Shape{1280, 720, 125}, Shape{2340, 1080, 125}, Shape{2048, 1536, 125},
                                           Shape{1280, 720, 150}, Shape{2340, 1080, 150}, Shape{2048, 1536, 150}),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
