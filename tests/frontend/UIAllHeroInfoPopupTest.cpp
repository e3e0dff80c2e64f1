#include <gtest/gtest.h>

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CarouselView.h"
#include "engine/ui/Text.h"
#include "frontend/CellHeroInfo.h"
#include "frontend/LibraryHero.h"
#include "frontend/UIAllHeroInfoPopup.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "ui/HudFixture.h"
#include "ui/UIScaleHeroConfig.h"

using namespace ct::test;

namespace {

class HeroListPopupTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        StartHud();
        popup = Screen<UIAllHeroInfoPopup>();
        ASSERT_NE(popup, nullptr);
    }
    /// The open shop covers the side buttons; a player closes it first.
    void OpenList() {
        Click("shop.close");
        Seconds(0.5f);
        Click("hud.heroes");
    }
    float RootY() const { return popup->m_root->anchoredPosition.y; }
    UIAllHeroInfoPopup* popup = nullptr;
};

TEST_F(HeroListPopupTest, OpensPausedOnRealTimeListsEveryShopHeroAndClosesResumed) {
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(RootY(), UIAllHeroInfoPopup::kHiddenY);
    EXPECT_EQ(popup->m_canvasGroup->alpha(), 0.f);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);

    OpenList();
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(popup->m_posModel->activeSelf());
    EXPECT_TRUE(popup->m_canvasGroup->blocksRaycasts());
    // The slide ends although the game clock stands still.
    Seconds(popup->m_duration + 0.1f);
    EXPECT_EQ(RootY(), 0.f);

    const auto expected = content->Heroes()->GetConfigs();
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(popup->m_configs, expected);
    for (const HeroConfig* config : popup->m_configs) EXPECT_GT(config->Rank(), 0) << config->HeroName();
    engine::CarouselView* view = popup->m_scrollView.Get();
    ASSERT_EQ(view->totalCount(), static_cast<int>(expected.size()));
    auto* firstCell = view->GetCell(0)->GetComponent<CellHeroInfo>();
    ASSERT_NE(firstCell, nullptr);
    EXPECT_EQ(firstCell->m_heroName->text(), expected.front()->HeroName());
    EXPECT_EQ(popup->ShownHero(), expected.front());

    // Still paused while it slides away; resumed once it is gone.
    Click("heroes.close");
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    Seconds(popup->m_duration + 0.1f);
    EXPECT_EQ(RootY(), UIAllHeroInfoPopup::kHiddenY);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(popup->m_canvasGroup->alpha(), 0.f);
    EXPECT_FALSE(popup->m_canvasGroup->blocksRaycasts());
    EXPECT_FALSE(popup->m_posModel->activeSelf());

    // And it opens again on the same list.
    Click("hud.heroes");
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_EQ(popup->m_configs, expected);
}

TEST_F(HeroListPopupTest, ClosingAClosedPopupLeavesAnotherPauseAlone) {
    battle->SetIsPauseGame(true);
    popup->Hide();
    Seconds(popup->m_duration + 0.1f);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    battle->SetIsPauseGame(false);
}

struct ShownCase {
    const char* name;
    int index;  // -1: the last hero
};

class HeroListSelectionTest : public HeroListPopupTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(HeroListSelectionTest, ShowsTheChosenHeroAtLevelOneWithItsModel) {
    OpenList();
    const int count = static_cast<int>(popup->m_configs.size());
    const int index = GetParam().index < 0 ? count - 1 : GetParam().index;
    ASSERT_LT(index, count);
    engine::GameObject* before = popup->m_heroModel.Get();
    popup->m_scrollView->SelectCell(index);
    Seconds(0.5f);

    const HeroConfig* hero = popup->m_configs[static_cast<size_t>(index)];
    EXPECT_EQ(popup->ShownHero(), hero);
    EXPECT_EQ(popup->m_textName->text(), hero->HeroName());
    EXPECT_EQ(popup->m_textClassName->text(), std::string(ToString(hero->Class())));
    EXPECT_EQ(popup->m_textSpecsName->text(), std::string(ToString(hero->Species())));
    const auto& stats = hero->GetData(1).Hero();
    EXPECT_EQ(popup->m_textHp->text(), std::to_string(stats.Hp()));
    EXPECT_EQ(popup->m_textArmor->text(), LibraryHero::FloatText(stats.Armor()));
    EXPECT_EQ(popup->m_textDamage->text(), LibraryHero::DamageText(stats.DamageMin(), stats.DamageMax()));

    // One model, the new hero's, under the holder.
    ASSERT_TRUE(popup->m_heroModel);
    EXPECT_EQ(popup->m_heroModel->transform()->parent(), popup->m_posModel->transform());
    if (index != 0) {
        EXPECT_NE(popup->m_heroModel.Get(), before);
    }
    EXPECT_EQ(popup->m_posModel->transform()->childCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroListSelectionTest,
                         ::testing::Values(ShownCase{"First", 0}, ShownCase{"Second", 1}, ShownCase{"Last", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroListPopupTest, ScaleTableSizesTheModelAndOthersKeepTheirTemplatePlacement) {
    ASSERT_TRUE(popup->m_scalerConfig);
    int scaled = -1, plain = -1;
    for (int i = 0; i < static_cast<int>(popup->m_configs.size()); ++i) {
        int& slot = popup->m_scalerConfig->GetByType(popup->m_configs[static_cast<size_t>(i)]->HeroID()) ? scaled : plain;
        if (slot < 0) slot = i;
    }
    ASSERT_GE(scaled, 0);
    ASSERT_GE(plain, 0);

    popup->OnSelectionChanged(scaled);
    const HeroUIScaler* entry = popup->m_scalerConfig->GetByType(popup->m_configs[static_cast<size_t>(scaled)]->HeroID());
    EXPECT_EQ(popup->m_heroModel->transform()->localScale(), engine::Vector3(entry->scale));
    EXPECT_EQ(popup->m_heroModel->transform()->localPosition(), entry->pos);

    popup->OnSelectionChanged(plain);
    engine::GameObject* probe = engine::GameObject::Instantiate(*content->Heroes()->GetModel(popup->m_configs[static_cast<size_t>(plain)]->HeroID()));
    EXPECT_EQ(popup->m_heroModel->transform()->localScale(), probe->transform()->localScale());
    EXPECT_EQ(popup->m_heroModel->transform()->localPosition(), probe->transform()->localPosition());
    EXPECT_EQ(popup->m_posModel->transform()->localEulerAngles(), popup->m_defaultRotation);
}

}  // namespace
