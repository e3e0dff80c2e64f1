#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/ShopFixture.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "heroes/Hero.h"
#include "presentation/HeroPalette.h"
#include "presentation/SpeciesPalette.h"
#include "ui/ClassSpeciesViewComponent.h"
#include "ui/EntityInfoManager.h"

using ct::test::ShopFixture;

class SpeciesTintTest : public ShopFixture {};

namespace {

/// What a place shows of a species: its picture and its colour.
struct Look {
    const engine::Sprite* sprite = nullptr;
    engine::Color colour;
    bool operator==(const Look& o) const {
        return sprite == o.sprite && colour.r == o.colour.r && colour.g == o.colour.g && colour.b == o.colour.b;
    }
};

Look Of(engine::GameObject* go) {
    if (!go) return {};
    if (auto* token = go->GetComponent<engine::ModelRenderer>()) return {nullptr, token->color()};
    if (auto* image = go->GetComponent<engine::Image>()) return {image->sprite().get(), image->color()};
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) return {sprite->sprite().get(), sprite->color()};
    return {};
}

}  // namespace

// The switch in the settings popup repaints every place a species shows, at once and while the
// match runs: the shop card's badge and portrait, the bench and board tokens and the species
// marks over a unit.
TEST_F(SpeciesTintTest, ThePaletteSwitchRepaintsEverySpeciesMarkWhereItIsShown) {
    Start();
    Hero* onBench = Buy(HeroType::Wolf);
    Hero* onBoard = Buy(HeroType::Aurora);
    ASSERT_TRUE(onBench && onBoard);
    OfferOnly(HeroType::Wolf);
    CloseShop();
    ASSERT_EQ(Run("drag slot:2 cell:1,3"), "");
    engine::World::RunFrames(20);
    ASSERT_TRUE(onBoard->IsOnBoard());
    EntityInfoManager* bars = EntityInfoManager::For(onBoard);
    ASSERT_NE(bars, nullptr);
    bars->InitClassSpecies({onBoard->Species()}, {});
    auto* marks = bars->gameObject()->GetComponentInChildren<ClassSpeciesViewComponent>(true);
    ASSERT_NE(marks, nullptr);

    UISlotHero* card = shop->Slots()[0];
    struct Place {
        std::string name;
        std::function<engine::GameObject*()> find;
    };
    auto token = [](Hero* h) { return [h] { return h->transform()->Find("Model")->gameObject(); }; };
    const std::vector<Place> places = {
        {"shop card badge", [card] { return card->iconSpecs->gameObject(); }},
        {"shop card portrait", [card] { return card->ModelHero(); }},
        {"bench token", token(onBench)},
        {"board token", token(onBoard)},
        {"species mark over a unit", [marks] { return marks->GetComponentInChildren<engine::SpriteRenderer>(true)->gameObject(); }},
    };
    std::vector<Look> before;
    for (const Place& p : places) before.push_back(Of(p.find()));

    ASSERT_EQ(Run("click hud.settings"), "");
    engine::World::RunFrames(30);
    ASSERT_EQ(Run("click settings.palette"), "");
    engine::World::RunFrames(2);
    ASSERT_TRUE(SpeciesPalette::ColorBlind());
    // What was hidden at the switch shows the new palette when it shows again.
    ASSERT_EQ(Run("click settings.close"), "");
    engine::World::RunFrames(30);
    ASSERT_EQ(Run("click hud.shop"), "");
    bars->OnShow();
    engine::World::RunFrames(30);
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(places[i].name);
        EXPECT_FALSE(Of(places[i].find()) == before[i]);
    }
    // The tokens take the colour-blind set's colour itself.
    EXPECT_EQ(Of(token(onBoard)()).colour.r, SpeciesPalette::SafeColor(onBoard->Species()).r);

    // And what is on screen at the switch changes at once.
    ASSERT_EQ(Run("click hud.settings"), "");
    engine::World::RunFrames(30);
    ASSERT_EQ(Run("click settings.palette"), "");
    engine::World::RunFrames(2);
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(places[i].name + ", switched back");
        EXPECT_TRUE(Of(places[i].find()) == before[i]);
    }
}
