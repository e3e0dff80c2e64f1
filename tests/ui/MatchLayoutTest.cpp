/*
 * Measures where the parts of the match screen land and in what order they draw, by comparing
 * rectangles, camera projections and text widths rather than pictures. SetUp opens an offscreen
 * display, borrows its renderer as the font measurer and starts a match of three rounds. Each test
 * brings the interface into one state through clicks, events or direct calls, runs frames where
 * something has to move or update, then reads positions from the live objects. Scene objects are
 * mostly looked up by name, so renaming one in the interface breaks the lookup here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ExpCalculator.h"
#include "engine/app/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RichText.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "match/EventHandler.h"
#include "ui/EntityInfoManager.h"
#include "ui/FloatTextEffect.h"
#include "ui/HudFixture.h"
#include "ui/InfoHeroBattleUI.h"
#include "ui/UIMainInfo.h"
#include "ui/UITopHud.h"

using namespace ct::test;

namespace {

// Where the pieces of the match screen land, measured in screen pixels with the software
// renderer's own fonts at the reference size.
class MatchLayoutTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        engine::Display::Options o;
        o.mode = engine::Display::Mode::Offscreen;
        ASSERT_TRUE(engine::Display::Init(o));
        // The cast gives null if the renderer cannot measure text, and the assert then ends SetUp
        // before a test body runs. The fixture only borrows the pointer, so it must not be used
        // after the display is shut down.
        metrics = dynamic_cast<engine::FontMetrics*>(engine::Display::renderer());
        ASSERT_NE(metrics, nullptr);
        // Comes last so that the match's first frame already runs with the offscreen display in
        // place.
        StartHud();
    }
    void TearDown() override {
        engine::Display::Shutdown();
        HudFixture::TearDown();
    }
    // Goes down one name per step from the root object. A step that misses gives null, and the
    // null is carried through the remaining names, so the caller needs only one check. An empty
    // path returns the root itself.
    static engine::Transform* Find(const std::string& root, const std::vector<std::string>& path) {
        engine::GameObject* go = engine::GameObject::Find(root);
        engine::Transform* t = go ? go->transform() : nullptr;
        for (const std::string& name : path) t = t ? t->Find(name) : nullptr;
        return t;
    }
    static engine::Rect RectOf(engine::Transform* t) { return t->gameObject()->rectTransform()->WorldRect(); }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        // The comparisons are strict, so rectangles that only share an edge do not overlap: spans
        // 0..10 and 10..20 fail on 10 < 10.
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    }
    /// The text's whole width at its own size, against its box.
    bool Fits(engine::Text* text, const std::string& value) {
        // Writes the value into the live text and leaves it there. The block is asked for
        // afterwards so that its pixel size and weight belong to this value, and markup is
        // stripped because tags take up no width.
        text->SetText(value);
        engine::TextBlock block = text->Block(1.f);
        return metrics->TextWidth(engine::RichText::Strip(value), block.pixelSize, block.bold) <= block.box.width;
    }
    /// Drawing order: the canvas's sorting order, then the path of sibling indices below it.
    static std::vector<int> DrawKey(engine::Transform* t) {
        std::vector<int> key;
        int order = 0;
        for (; t; t = t->parent()) {
            // The walk goes from the object up to its root, and inserting at the front makes the
            // key read from root to leaf. Each canvas met overwrites the order, so the outermost
            // one decides.
            key.insert(key.begin(), t->GetSiblingIndex());
            if (auto* c = t->gameObject()->GetComponent<engine::Canvas>()) order = c->sortingOrder();
        }
        // The order goes in front of the indices. The third child of a first child, under a root
        // with sibling index 5 and sorting order 10, gets {10, 5, 0, 2}.
        key.insert(key.begin(), order);
        return key;
    }
    // Vectors compare element by element, so the sorting order decides before any sibling index. A
    // child also counts as drawn after its parent, because {10, 5, 0} is a prefix of {10, 5, 0, 2}
    // and so the smaller key.
    static bool DrawnAfter(engine::Transform* a, engine::Transform* b) { return DrawKey(a) > DrawKey(b); }
    engine::FontMetrics* metrics = nullptr;
};

TEST_F(MatchLayoutTest, FrameRateReadoutsLeaveEveryButtonClear) {
    Click("hud.debug");
    engine::Transform* fps = Find("FPSDisplay", {});
    ASSERT_NE(fps, nullptr);
    // Without this check a display with no readouts would pass the loop below untested.
    ASSERT_GE(fps->childCount(), 2);
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
        // A button that is hidden or disabled is not there to be covered, and one without a
        // graphic has no rectangle to compare.
        if (!b->isActiveAndEnabled() || !b->targetGraphic()) continue;
        for (int i = 0; i < fps->childCount(); ++i)
            EXPECT_FALSE(Overlap(RectOf(fps->GetChild(i)), b->targetGraphic()->ScreenRect()))
                << fps->GetChild(i)->gameObject()->Name() << " covers " << b->consoleName();
    }
}

TEST_F(MatchLayoutTest, HeroPanelLeavesTheCrystalHitPointsAndFitsEveryNameAndClassLine) {
    Hero* hero = PlaceHero(HeroType::Aurora, 1, {1, 3});
    battle->SetStatusBattle(StatusBattle::Battle);
    EventHandler::OnShowInfoHeroBattle(true, hero);
    Seconds(0.4f);
    engine::Transform* panel = Find("InfoHeroAnchor", {"Panel"});
    engine::Transform* hp = Find("UIRankPLayerInfo", {"Player"});
    ASSERT_TRUE(panel && hp);
    EXPECT_FALSE(Overlap(RectOf(panel), RectOf(hp)));

    // The model box holds the hero's model, inside the interface and inside the box.
    engine::Transform* box = panel->Find("ModelSlot");
    engine::Transform* plane = box ? box->Find("Plane") : nullptr;
    ASSERT_TRUE(plane);
    // Exactly one child: none would mean the model was not placed, two that an earlier one was
    // left behind.
    ASSERT_EQ(plane->childCount(), 1) << "the model is placed in the box";
    engine::GameObject* model = plane->GetChild(0)->gameObject();
    EXPECT_NE(model->GetComponentInParent<engine::Canvas>(), nullptr);
    const engine::Rect m = RectOf(model->transform()), b = RectOf(box);
    // The edges may touch, so a model exactly as large as its box passes.
    EXPECT_TRUE(m.xMin() >= b.xMin() && m.xMax() <= b.xMax() && m.yMin() >= b.yMin() && m.yMax() <= b.yMax());

    auto* name = panel->Find("Name")->gameObject()->GetComponent<engine::Text>();
    auto* line = panel->Find("ClassSpecies")->gameObject()->GetComponent<engine::Text>();
    // Tries the texts of every configured hero in the same two labels, so the longest name and
    // class line are covered whichever hero has them.
    for (HeroConfig* c : content->Heroes()->GetConfigs()) {
        EXPECT_TRUE(Fits(name, c->HeroName())) << c->HeroName();
        const std::string classLine = std::string(ToString(c->Class())) + " - " + std::string(ToString(c->Species()));
        EXPECT_TRUE(Fits(line, classLine)) << classLine;
    }
    EXPECT_FALSE(Overlap(RectOf(name->transform()), RectOf(line->transform())));
}

TEST_F(MatchLayoutTest, TooltipAndCoinIndicatorDrawOverWhatTheyPass) {
    engine::Transform* hp = Find("UIRankPLayerInfo", {});
    engine::Transform* tooltip = Find("TooltipPopupUI", {});
    ASSERT_TRUE(hp && tooltip);
    EXPECT_TRUE(DrawnAfter(tooltip, hp)) << "the trait tooltip lies over the hit point panel";
    EXPECT_TRUE(DrawnAfter(tooltip, Find("InfoHeroAnchor", {}))) << "and over the hero panel";

    const UITopHud::Layout& ui = Screen<UITopHud>()->GetLayout();
    // The frame between the two changes lets the first amount settle on its own, so the second is
    // shown as 2 - 4 = -2.
    battle->SetCoin(4);
    engine::World::RunFrame();
    battle->SetCoin(2);
    engine::World::RunFrame();
    engine::Text* add = ui.textAddCoin.Get();
    EXPECT_EQ(engine::RichText::Strip(add->text()), "-2");
    // On its way up from below it passes the hero count and the hit point panel.
    for (engine::Transform* passed : {ui.textSlotHero->transform(), ui.textMaxSlotHero->transform(), hp})
        EXPECT_TRUE(DrawnAfter(add->transform(), passed)) << passed->gameObject()->Name();
    EXPECT_TRUE(Fits(add, add->text()));
}

// The crystal opens the level popup while the shop may be open below it: neither covers the other,
// and the purchase button stays clear of the odds above it.
TEST_F(MatchLayoutTest, LevelPopupEndsAboveTheShopCards) {
    auto* info = engine::FindObjectOfType<UIMainInfo>();
    ASSERT_NE(info, nullptr);
    info->Show();
    Seconds(0.4f);
    engine::Transform* panel = Find("UIMainInfo", {"Panel"});
    engine::Transform* buy = panel ? panel->Find("Button level.buyexp") : nullptr;
    engine::Transform* odds = panel ? panel->Find("Rank1") : nullptr;
    ASSERT_TRUE(panel && buy && odds);
    EXPECT_FALSE(Overlap(RectOf(buy), RectOf(odds)));
    // The offers are named from 1, and each must exist before its rectangle is compared.
    for (int card = 1; card <= 5; ++card) {
        engine::Transform* offer = Find("UIRandomHero", {"RootPanel", "SlotStrip", "Offer" + std::to_string(card)});
        ASSERT_NE(offer, nullptr) << card;
        EXPECT_FALSE(Overlap(RectOf(panel), RectOf(offer))) << "card " << card;
    }
}

TEST_F(MatchLayoutTest, UnitBarsSitOnTheirUnitsApartFromTheNeighboursWithReadableIcons) {
    // Two Humans side by side: the species trait is on, so both carry its mini icon.
    std::vector<HeroType> humans;
    // Only heroes with a rank above 0 are taken. Two different ones are needed below.
    for (HeroConfig* c : content->Heroes()->GetConfigs())
        if (c->Rank() > 0 && c->Species() == SpeciesHero::Human) humans.push_back(c->HeroID());
    ASSERT_GE(humans.size(), 2u);
    Hero* a = PlaceHero(humans[0], 1, {1, 3});
    Hero* b = PlaceHero(humans[1], 1, {1, 4});
    while (battle->HeroInBoardMax() < 2) ExpCalculator::AddExp(1);  // both stay at Ready
    battle->OnHeroJoinBoard(a);
    battle->OnHeroJoinBoard(b);
    battle->SetStatusBattle(StatusBattle::Ready);
    ASSERT_GE(FramesUntilPhase(StatusBattle::Battle), 0);
    engine::World::RunFrame();
    engine::Camera* camera = engine::Camera::main();
    engine::DrawList drawn;
    engine::SceneRenderer::Build(drawn, camera);  // the bars turn to the camera for a picture

    // Both ends of a hit point bar as projected by the camera: x and y on screen, z the depth.
    struct Bar {
        engine::Vector3 left, right;
    };
    auto bar = [&](Hero* h) {
        EntityInfoManager* info = EntityInfoManager::For(h);
        engine::Transform* hp = info ? info->transform()->Find("HpBar") : nullptr;
        EXPECT_TRUE(hp && info->IsShown());
        // Standing up to face the camera, so it draws over the tokens rather than under them.
        EXPECT_FALSE(hp->gameObject()->GetComponent<engine::SpriteRenderer>()->IsGround());
        const float width = hp->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite()->size().x;
        // The bar's position is taken as its left end. The right end lies one sprite width along
        // the bar's own x axis, turned by its rotation, because the bar is tilted towards the
        // camera.
        return Bar{camera->WorldToScreenPoint(hp->position()),
                   camera->WorldToScreenPoint(hp->position() + hp->rotation() * engine::Vector3(width, 0.f, 0.f))};
    };
    const Bar barA = bar(a), barB = bar(b);
    // Over its own unit: less than a row's step above the unit's cell on screen.
    const engine::Vector3 base = camera->WorldToScreenPoint(board->GetCellPoint({1, 3})->transform()->position());
    const engine::Vector3 ahead = camera->WorldToScreenPoint(board->GetCellPoint({2, 3})->transform()->position());
    // Height above the unit's cell in steps of one board row, which keeps the limits independent
    // of the resolution. With the cell at y 300, the next row at 360 and the bar at 350, it is 50
    // / 60, about 0.83.
    const float rows = (barA.left.y - base.y) / (ahead.y - base.y);
    EXPECT_GT(rows, 0.4f);
    EXPECT_LT(rows, 1.1f);
    EXPECT_LT(barA.right.x + 4.f, barB.left.x) << "neighbours' bars keep a gap";

    engine::Transform* icons = EntityInfoManager::For(a)->transform()->Find("Icons");
    ASSERT_NE(icons, nullptr);
    // More than one child is required because the icon measured next is the second one.
    ASSERT_GT(icons->childCount(), 1) << "the species trait shows as a mini icon";
    engine::Transform* icon = icons->GetChild(1);
    auto* sprite = icon->gameObject()->GetComponent<engine::SpriteRenderer>();
    // The lossy scale includes the scales of the parents, so this is the icon's height in world
    // units. At its depth it is turned into pixels: 0.25 units at 60 pixels per unit gives 15,
    // above the limit of 12.
    const float worldSize = sprite->sprite()->size().y * icon->lossyScale().y;
    const float depth = camera->WorldToScreenPoint(icon->position()).z;
    EXPECT_GE(worldSize * camera->PixelsPerUnitAt(depth), 12.f) << "pixels tall";
}

TEST_F(MatchLayoutTest, FloatingNumbersStandOutFromTheWhiteTiles) {
    FloatTextEffect* loss = FloatTextEffect::Spawn(engine::Vector3(0.f));
    FloatTextEffect* crit = FloatTextEffect::Spawn(engine::Vector3(0.f));
    ASSERT_TRUE(loss && crit);
    loss->PlayText(engine::Vector3(0.f), 3, 1000, nullptr, 0.5f, 0.11f, 1.f);
    crit->PlayFloatCrit(engine::Vector3(0.f), 120, 0, nullptr, 0.25f, 0.05f, 1.f);
    for (FloatTextEffect* fx : {loss, crit}) {
        const engine::Color c = fx->MyTextMesh()->color();
        // The mean of the three channels stands for brightness. White gives 1 and fails, while a
        // yellow of (1, 0.8, 0.2) gives about 0.67 and passes.
        EXPECT_LT((c.r + c.g + c.b) / 3.f, 0.8f) << fx->MyTextMesh()->text();
    }
}

}  // namespace
