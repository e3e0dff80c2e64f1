/*
 * Checks the health and mana bars over units, the rich-text colours of trait names, and the match
 * panels for traits and a selected hero. The bar tests instantiate the prefab alone, feed it
 * numbers and read back its transforms, while the colour and sorting tests call static functions
 * without a scene. The panel tests start a whole match, push records and heroes through the static
 * EventHandler or the battle manager, then read what the interface shows. Opening the trait panel
 * changes the global time scale, so that test also closes it again.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "heroes/HeroConfig.h"
#include "heroes/Configs.h"
#include "heroes/HeroFactory.h"
#include "engine/ui/Button.h"
#include "match/EventHandler.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptInput.h"
#include "engine/render/Screen.h"
#include "ui/HudText.h"
#include "ui/TooltipPopupUI.h"
#include "scenes/MatchHud.h"
#include "traits/ClassActiveInfo.h"
#include "traits/SpeciesActiveInfo.h"
#include "ui/EntityInfoManager.h"
#include "ui/HudFixture.h"
#include "ui/InfoHeroBattleUI.h"
#include "ui/TraitIconGroup.h"
#include "ui/TraitLook.h"
#include "ui/UIActiveClassSpeciesInfo.h"
#include "ui/UIRowActiveClassSpecies.h"

using namespace ct::test;

class UnitBarsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MatchHud::RegisterTemplates();
        bars = engine::GameObject::Instantiate(EntityInfoManager::GetPrefab())->GetComponent<EntityInfoManager>();
    }
    /// Divider positions as fractions of the bar's right extent.
    std::vector<float> Dividers() {
        std::vector<float> xs;
        engine::Transform* lines = bars->HpView()->transform()->Find("Lines");
        // Child 0 is skipped and so is a line that is no longer alive, so a divider removed by a
        // later InitHp is not counted. Dividing by MaxPos makes the result independent of the
        // bar's width in the prefab.
        for (int i = 1; i < lines->childCount(); ++i)
            if (lines->GetChild(i)->gameObject()->IsAlive()) xs.push_back(lines->GetChild(i)->localPosition().x / bars->HpView()->MaxPos());
        return xs;
    }
    EntityInfoManager* bars = nullptr;
};

TEST_F(UnitBarsTest, SegmentsOf250WithDividersClampedToTwelve) {
    // The segment count is health divided by 250, rounded up: 251 already needs 2 segments.
    // Dividers stand at multiples of 1/segments and include the right end, so 600 gives 3 segments
    // and lines at 1/3, 2/3 and 1. A single segment has no divider.
    struct Case { int hp; int segments; std::vector<float> dividers; } cases[] = {
        {250, 1, {}},
        {600, 3, {1.f / 3.f, 2.f / 3.f, 1.f}},
        {251, 2, {0.5f, 1.f}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(HpViewComponent::SegmentCount(c.hp), c.segments) << c.hp;
        // Running the set-up again replaces bars with a new instance, so each case counts dividers
        // on a bar that has had no earlier InitHp.
        SetUp();
        bars->InitHp(c.hp, EntityType::Player);
        auto xs = Dividers();
        ASSERT_EQ(xs.size(), c.dividers.size()) << c.hp;
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.dividers[i], 1e-4f) << c.hp;
    }
    // The count itself has no cap, 4000 / 250 = 16, but only 12 dividers are drawn and the last
    // must still sit at the right end. This bar already holds the 2 dividers of the 251 case, so
    // the 12 also shows that they do not add up.
    EXPECT_EQ(HpViewComponent::SegmentCount(4000), 16);
    bars->InitHp(4000, EntityType::Enemy);
    auto xs = Dividers();
    ASSERT_EQ(xs.size(), 12u);
    EXPECT_NEAR(xs.back(), 1.f, 1e-4f);
}

TEST_F(UnitBarsTest, FillsClampAndFollowTheSide) {
    bars->InitHp(600, EntityType::Enemy);
    // With a maximum of 600, 300 fills half, 900 is cut to 1 and -20 to 0. The 600 after -20 shows
    // that the bar recovers from a clamped value.
    struct Case { int hp; float fill; } cases[] = {{300, 0.5f}, {900, 1.f}, {-20, 0.f}, {600, 1.f}, {0, 0.f}};
    for (auto& c : cases) {
        bars->OnHpChanged(c.hp);
        EXPECT_FLOAT_EQ(bars->HpView()->FillScale(), c.fill) << c.hp;
    }
    auto* fill = bars->HpView()->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    // The colour is copied before the second InitHp because the same renderer is read again
    // afterwards, when it must carry the player's colour.
    const engine::Color enemy = fill->color();
    bars->InitHp(600, EntityType::Player);
    EXPECT_NE(fill->color(), enemy);
    // Mana is measured against 100 without any maximum being passed in: 50 gives 0.5, while 140
    // and -5 clamp to the ends.
    struct Mana { int mana; float fill; } mana[] = {{0, 0.f}, {50, 0.5f}, {100, 1.f}, {140, 1.f}, {-5, 0.f}};
    for (auto& m : mana) {
        bars->OnManaChanged(m.mana);
        EXPECT_FLOAT_EQ(bars->ManaView()->FillScale(), m.fill) << m.mana;
    }
    bars->OnHide();
    EXPECT_FALSE(bars->IsShown());
    bars->OnShow();
    EXPECT_TRUE(bars->IsShown());
}

TEST(TraitLookTest, CountColoursByBand) {
    // Two thresholds per trait split the counts into three colours. Human changes at 2 and 4, so 3
    // keeps the colour of 2. Darkness is still white at 2, has the middle colour at 5 and the last
    // one at 6.
    struct Case { int count; SpeciesHero s; const char* hex; } species[] = {
        {1, SpeciesHero::Human, "#ffffffff"}, {2, SpeciesHero::Human, "#ffff00ff"}, {3, SpeciesHero::Human, "#ffff00ff"},
        {4, SpeciesHero::Human, "#ff00ffff"}, {2, SpeciesHero::Darkness, "#ffffffff"}, {5, SpeciesHero::Darkness, "#ffff00ff"},
        {6, SpeciesHero::Darkness, "#ff00ffff"}};
    for (auto& c : species)
        EXPECT_EQ(TraitLook::SetColorSpecies("n", c.count, c.s), std::string("<color=") + c.hex + ">n</color>") << c.count;
    // Classes have thresholds of their own: 4 is the middle band for a Warrior but already the top
    // band for a Mage.
    struct ClassCase { int count; ClassHero c; const char* hex; } classes[] = {
        {2, ClassHero::Warrior, "#ffffffff"}, {4, ClassHero::Warrior, "#ffff00ff"}, {5, ClassHero::Warrior, "#ff00ffff"},
        {2, ClassHero::Mage, "#ffff00ff"}, {4, ClassHero::Mage, "#ff00ffff"}, {3, ClassHero::Priest, "#ffff00ff"}};
    for (auto& c : classes)
        EXPECT_EQ(TraitLook::SetColorClass("n", c.count, c.c), std::string("<color=") + c.hex + ">n</color>") << c.count;
    // Active means that the count has reached the trait's first threshold, which differs by trait:
    // 2 is enough for King but not for Darkness or Warlock.
    EXPECT_FALSE(TraitLook::CheckSpecsActive(2, SpeciesHero::Darkness));
    EXPECT_TRUE(TraitLook::CheckSpecsActive(3, SpeciesHero::Darkness));
    EXPECT_TRUE(TraitLook::CheckClassActive(2, ClassHero::King));
    EXPECT_FALSE(TraitLook::CheckClassActive(2, ClassHero::Warlock));
}

TEST(TraitRowTest, PortraitsSortByRankHighestFirstKeepingEqualRanks) {
    HeroConfig a, b, c, d;
    a.SetRank(1);
    b.SetRank(2);
    c.SetRank(1);
    d.SetRank(3);
    std::vector<HeroConfig*> heroes{&a, &b, &c, &d};
    // The vector is reordered in place. Swapping each place with any higher rank after it turns a
    // b c d into b a c d, then d a c b, then d b c a, which is the order checked below.
    UIRowActiveClassSpecies::SortByRank(heroes);
    std::vector<int> ranks;
    for (auto* h : heroes) ranks.push_back(h->Rank());
    EXPECT_EQ(ranks, (std::vector<int>{3, 2, 1, 1}));
    // The exchange sort moved a behind c on the way (3 2 1 1 with c before a).
    EXPECT_EQ(heroes[2], &c);
    EXPECT_EQ(heroes[3], &a);
}

class TraitHudTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The scene has to be running before a test can look up icons or panels in it.
        StartHud();
    }
    /// Two heroes of the catalogue with one species and different classes.
    std::pair<HeroConfig*, HeroConfig*> SameSpeciesPair() {
        // Returns the first match in catalogue order, skipping heroes whose rank is not above 0.
        // Differing classes matter because the panel test expects one shared species row and two
        // class rows. With no such pair both pointers are null, which the caller must check.
        auto all = content->Heroes()->GetConfigs();
        for (HeroConfig* x : all)
            for (HeroConfig* y : all)
                if (x != y && x->Rank() > 0 && y->Rank() > 0 && x->Species() == y->Species() && x->Class() != y->Class())
                    return {x, y};
        return {nullptr, nullptr};
    }
};

TEST_F(TraitHudTest, TraitIconsFollowTheRecords) {
    auto* group = engine::FindObjectOfType<SpeciesGroupUI>();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->SpeciesIcons().size(), 9u);
    // Icons are stored by the numeric value of the species, so the enum order and the icon list
    // must stay in step.
    SpeciesHeroUI* human = group->SpeciesIcons()[static_cast<size_t>(SpeciesHero::Human)].Get();
    EXPECT_FALSE(human->gameObject()->activeSelf());
    SpeciesActiveInfo info(SpeciesHero::Human, 2, 4);
    // One hero is below the first threshold of 2: the icon appears, but with a white count and no
    // borders. The second hero below brings both the colour and the borders.
    info.CheckActive(1);
    EventHandler::OnActiveSpecieseUI(info);
    EXPECT_TRUE(human->gameObject()->activeSelf());
    EXPECT_EQ(human->CountText(), "<color=#ffffffff>1</color>");
    EXPECT_FALSE(human->BordersShown());
    info.CheckActive(2);
    EventHandler::OnActiveSpecieseUI(info);
    EXPECT_EQ(human->CountText(), "<color=#ffff00ff>2</color>");
    EXPECT_TRUE(human->BordersShown());
    // Another species' record leaves this icon alone.
    SpeciesActiveInfo other(SpeciesHero::Giant, 2, 4);
    other.CheckActive(0);
    EventHandler::OnActiveSpecieseUI(other);
    EXPECT_TRUE(human->gameObject()->activeSelf());
    // The tooltip opens with the description and any new press closes it.
    human->OnShowInfo();
    ASSERT_NE(TooltipPopupUI::Instance(), nullptr);
    EXPECT_TRUE(TooltipPopupUI::Instance()->IsShowing());
    EXPECT_EQ(TooltipPopupUI::Instance()->Text(), Configs::GetSpecisesInfo(SpeciesHero::Human));
    // The point is converted from reference coordinates to the actual screen, and the frames
    // afterwards let the scripted press arrive and close the tooltip.
    engine::ScriptInput::Tap(engine::Screen::FromReference({640.f, 360.f}));
    engine::World::RunFrames(3);
    EXPECT_FALSE(TooltipPopupUI::Instance()->IsShowing());
}

TEST_F(TraitHudTest, TraitPanelRowsInFirstMetOrderWithLitPortraitsAndPause) {
    auto [first, second] = SameSpeciesPair();
    ASSERT_NE(first, nullptr);
    Hero* a = PlaceHero(first->HeroID(), 1, {0, 2});
    Hero* b = PlaceHero(second->HeroID(), 1, {0, 4});
    battle->OnHeroJoinBoard(a);
    battle->OnHeroJoinBoard(b);
    auto* panel = Screen<UIActiveClassSpeciesInfo>();
    ASSERT_NE(panel, nullptr);
    panel->Show();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    const std::string speciesKey(ToString(first->Species()));
    // Rows follow the order in which heroes joined, species before class. The second hero's
    // species already has a row, so that hero adds only a class row.
    EXPECT_EQ(panel->RowOrder(), (std::vector<std::string>{speciesKey, std::string(ToString(first->Class())), std::string(ToString(second->Class()))}));
    UIRowActiveClassSpecies* row = panel->Row(speciesKey);
    ASSERT_NE(row, nullptr);
    // Heroes on the board have opaque portraits; the others in the row are drawn at half alpha.
    EXPECT_FLOAT_EQ(row->PortraitAlpha(first->HeroID()), 1.f);
    EXPECT_FLOAT_EQ(row->PortraitAlpha(second->HeroID()), 1.f);
    for (HeroType t : row->Order())
        if (t != first->HeroID() && t != second->HeroID()) {
            EXPECT_FLOAT_EQ(row->PortraitAlpha(t), 0.5f);
        }
    // Ranks never rise along the row.
    for (size_t i = 1; i < row->Order().size(); ++i)
        EXPECT_GE(content->Heroes()->GetDataByID(row->Order()[i - 1])->Rank(), content->Heroes()->GetDataByID(row->Order()[i])->Rank());
    Seconds(0.6f);  // the fade runs on real time while the match stands still
    EXPECT_EQ(battle->Round(), 1);
    Click("traits.close");
    // Time runs again within a frame of the click, while the rows are checked only after the
    // closing fade has had time to finish.
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    Seconds(0.6f);
    EXPECT_TRUE(panel->RowOrder().empty());
}

TEST_F(TraitHudTest, HeroPanelShowsBaseValuesWithGreenBonusesAndIgnoresASecondHero) {
    Hero* a = PlaceHero(HeroType::Aurora, 1, {0, 2});
    // Both heroes are of the same type, so the checks below compare pointers to tell which one the
    // panel holds.
    Hero* b = PlaceHero(HeroType::Aurora, 2, {0, 4});
    a->InitCmp();
    auto* info = Screen<InfoHeroBattleUI>();
    ASSERT_NE(info, nullptr);
    EventHandler::OnShowInfoHeroBattle(true, a);
    EXPECT_TRUE(info->IsShow());
    const HeroData& base = a->Config()->GetData(1).Hero();
    auto* armor = engine::GameObject::Find("ARMOR")->GetComponent<engine::Text>();
    // The bonus is written after the base value even when it is zero.
    EXPECT_EQ(armor->text(), HudText::Number(base.Armor()) + "<color=#008000ff> +0</color>");
    // An open panel keeps its hero. It has to be hidden first, which works with a null hero,
    // before a request for another one is accepted.
    EventHandler::OnShowInfoHeroBattle(true, b);
    EXPECT_EQ(info->ShownHero(), a);
    EventHandler::OnShowInfoHeroBattle(false, nullptr);
    EXPECT_FALSE(info->IsShow());
    EventHandler::OnShowInfoHeroBattle(true, b);
    EXPECT_EQ(info->ShownHero(), b);
}
