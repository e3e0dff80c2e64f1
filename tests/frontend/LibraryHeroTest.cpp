/*
 * Drives the hero library screen through named button presses, direct selection calls and a
 * simulated drag, then reads the LibraryHero component and its widgets to see what the player
 * would see. The fixture opens the scene and finds the one component that the screen tests share
 * through lib. Expected stats and list sizes mostly come from the loaded hero content, so a
 * balance change there does not break these tests. Selecting a hero is the central event: it
 * resets the level, the stars, the model's placement and its turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptInput.h"
#include "engine/ui/Text.h"
#include "frontend/CellHeroInfo.h"
#include "engine/ui/CarouselView.h"
#include "frontend/FrontendFixture.h"
#include "frontend/LibraryHero.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "ui/UIScaleHeroConfig.h"

using engine::World;

namespace {

class LibraryHeroTest : public ct::test::FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        Open("HeroInfomation");
        lib = engine::FindObjectOfType<LibraryHero>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use lib
        // without a null check.
        ASSERT_NE(lib, nullptr);
    }
    // Adds each direct child's activeSelf as 0 or 1. The result says how many stars are lit, not
    // which ones.
    int StarsShown() const {
        int n = 0;
        for (int i = 0; i < lib->m_stars->transform()->childCount(); ++i) n += lib->m_stars->transform()->GetChild(i)->gameObject()->activeSelf();
        return n;
    }
    LibraryHero* lib = nullptr;
};

TEST(LibraryTextsTest, StatsAreWrittenShort) {
    EXPECT_EQ(LibraryHero::DamageText(10, 14), "10-14");
    EXPECT_EQ(LibraryHero::FloatText(5.f), "5");
    EXPECT_EQ(LibraryHero::FloatText(2.5f), "2.5");
    // 1.1f is stored as slightly more than 1.1, so the text has to be rounded rather than written
    // at full precision.
    EXPECT_EQ(LibraryHero::FloatText(1.1f), "1.1");
}

TEST_F(LibraryHeroTest, OpensOnAllHeroesWithTheFirstAtLevelOne) {
    EXPECT_EQ(lib->FilterName(), "all");
    EXPECT_EQ(lib->Configs().size(), Content().Heroes()->GetConfigs().size());
    ASSERT_NE(lib->ShownHero(), nullptr);
    EXPECT_EQ(lib->ShownHero(), Content().Heroes()->GetConfigs().front());
    EXPECT_EQ(lib->m_textName->text(), lib->ShownHero()->HeroName());
    EXPECT_EQ(lib->Level(), 1);
    EXPECT_EQ(StarsShown(), 1);
    EXPECT_TRUE(lib->m_heroModel);
}

TEST_F(LibraryHeroTest, LevelButtonsStopAtOneAndThree) {
    const HeroConfig* hero = lib->ShownHero();
    // Reads the expected health from the hero's own data for that level, in the same whole-number
    // form the label uses.
    auto hpAt = [&](int level) { return std::to_string(hero->GetData(level).Hero().Hp()); };
    const std::string speed = lib->m_attackSpeed->text();
    // Starting from level 1, the third press finds level 3 already reached and must change
    // nothing.
    const int expectedUp[] = {2, 3, 3};
    for (int expected : expectedUp) {
        ASSERT_TRUE(Press("library.levelup"));
        EXPECT_EQ(lib->Level(), expected);
        EXPECT_EQ(StarsShown(), expected);
        EXPECT_EQ(lib->m_hp->text(), hpAt(expected));
    }
    const auto& top = hero->GetData(3).Hero();
    EXPECT_EQ(lib->m_attack->text(), LibraryHero::DamageText(top.DamageMin(), top.DamageMax()));
    EXPECT_EQ(lib->m_armor->text(), LibraryHero::FloatText(top.Armor()));
    EXPECT_EQ(lib->m_attackSpeed->text(), speed);  // the same for every level

    // Another hero after level 3 starts at level 1 with one star.
    ASSERT_TRUE(Press("library.hero.2"));
    EXPECT_NE(lib->ShownHero(), hero);
    EXPECT_EQ(lib->Level(), 1);
    EXPECT_EQ(StarsShown(), 1);

    // The hero change has already brought the level back to 1, so both presses meet the lower
    // limit.
    const int expectedDown[] = {1, 1};
    for (int expected : expectedDown) {
        ASSERT_TRUE(Press("library.leveldown"));
        EXPECT_EQ(lib->Level(), expected);
        EXPECT_EQ(StarsShown(), 1);
    }
}

TEST_F(LibraryHeroTest, RankFiltersListExactlyThatRank) {
    for (int rank = 1; rank <= 4; ++rank) {
        SCOPED_TRACE(rank);
        ASSERT_TRUE(Press("library.rank." + std::to_string(rank)));
        EXPECT_EQ(lib->FilterName(), "rank" + std::to_string(rank));
        EXPECT_EQ(lib->Configs().size(), Content().Heroes()->GetDataBuyRank(rank).size());
        for (const HeroConfig* c : lib->Configs()) EXPECT_EQ(c->Rank(), rank);
        // A rank may have no heroes, and front() on an empty list is undefined, so the shown hero
        // is compared only when the list has one.
        if (!lib->Configs().empty()) {
            EXPECT_EQ(lib->ShownHero(), lib->Configs().front());
        }
    }
    ASSERT_TRUE(Press("library.all"));
    EXPECT_EQ(lib->FilterName(), "all");
}

TEST_F(LibraryHeroTest, TheScaleTablePlacesTheModelHolder) {
    auto table = std::make_shared<UIScaleHeroConfig>();
    const HeroConfig* second = lib->Configs()[1];
    // Only the second hero gets an entry. The first one is left out on purpose, so that selecting
    // it exercises the fallback.
    table->m_heroUIScaler = {{second->HeroID(), 1.5f, {0.f, 0.4f, 0.f}}};
    lib->m_scalerConfig = table;
    engine::Transform* holder = lib->m_posHero->transform();

    // The index counts within Configs(), so 1 is the hero the table was written for. The table
    // must be in place before this call, since the selection applies the placement.
    lib->OnSelectionChanged(1);
    EXPECT_EQ(holder->localScale(), engine::Vector3(1.5f));
    EXPECT_EQ(holder->localPosition(), engine::Vector3(0.f, 0.4f, 0.f));
    lib->OnSelectionChanged(0);  // no entry: back to the start-up placement
    EXPECT_EQ(holder->localScale(), lib->m_scaleHeroDefault);
    EXPECT_EQ(holder->localPosition(), lib->m_posHeroDefault);
}

TEST_F(LibraryHeroTest, BackLoadsTheMainMenu) {
    ASSERT_TRUE(Press("library.back"));
    // The active scene is polled over frames, so the test does not depend on how many frames the
    // load takes.
    EXPECT_TRUE(FramesUntil([] { return engine::SceneManager::GetActiveScene()->name() == "MainMenu"; }));
}


TEST_F(LibraryHeroTest, DraggingAcrossTheMiddleTurnsTheModelUntilAnotherHeroIsChosen) {
    engine::Transform* holder = lib->m_posHero->transform();
    const float before = holder->localEulerAngles().y;
    // A sideways drag of 100 pixels over the open middle, where the model stands.
    engine::ScriptInput::Drag({600.f, 430.f}, {700.f, 430.f}, 10);
    World::RunFrames(12);
    // The remainder brings the difference into -180 to 180, so a turn that wraps past zero still
    // reads correctly: 270 becomes -90.
    const float turned = std::remainder(holder->localEulerAngles().y - before, 360.f);
    EXPECT_LT(turned, -60.f) << "turned against the drag, a degree a pixel";
    EXPECT_GT(turned, -101.f);
    ASSERT_TRUE(Press("library.rank.2"));
    EXPECT_NEAR(std::remainder(holder->localEulerAngles().y - before, 360.f), 0.f, 1e-3f) << "a new hero stands square again";
}

// A species id joining words with '_' is shown with a space in the library's heading and on its
// hero cards.
TEST_F(LibraryHeroTest, SpeciesAndClassNamesAreShownWithSpaces) {
    const auto& configs = lib->Configs();
    const auto queen = std::find_if(configs.begin(), configs.end(), [](const HeroConfig* c) { return c->Species() == SpeciesHero::NightMare_Queen; });
    ASSERT_NE(queen, configs.end());
    // The iterator's distance from the start serves as the cell index, which relies on the
    // carousel keeping its cells in the order of Configs().
    lib->m_scrollView->SelectCell(static_cast<int>(queen - configs.begin()), false);
    World::RunFrames(30);
    ASSERT_EQ(lib->ShownHero(), *queen);
    EXPECT_EQ(lib->m_specsName->text(), "NightMare Queen");
    EXPECT_EQ(lib->m_className->text(), DisplayName((*queen)->Class()));
    bool cardShown = false;
    for (CellHeroInfo* cell : engine::FindObjectsOfType<CellHeroInfo>()) {
        // A cell without the label counts as empty text: it passes the underscore check and can
        // never pass for the queen's card.
        const std::string text = cell->m_classSpecsName ? cell->m_classSpecsName->text() : std::string();
        EXPECT_EQ(text.find('_'), std::string::npos) << text;
        cardShown = cardShown || text == DisplayName((*queen)->Class()) + " NightMare Queen";
    }
    EXPECT_TRUE(cardShown);
}

}  // namespace
