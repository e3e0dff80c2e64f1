/*
 * Drives the hero list popup through the running HUD and checks its state, its texts and what a
 * frame draws of it. The fixture starts the HUD and fetches the popup. Tests either click it open
 * and let its slide run, or call its selection handler directly, then read popup fields or a
 * DrawList built from the main camera. Small helpers search that list by colour or text and
 * compare screen rectangles. The game's time scale is shared state: opening sets it to 0 and only
 * the end of the closing slide puts it back to 1, so waits must outlast m_duration.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CarouselView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/CellHeroInfo.h"
#include "frontend/LibraryHero.h"
#include "frontend/UIAllHeroInfoPopup.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "scenes/HeroTemplates.h"
#include "ui/HudFixture.h"
#include "ui/UIScaleHeroConfig.h"

using namespace ct::test;

namespace {

/// Where a frame draws a colour inside a screen rectangle: the bounds of those vertices and the
/// first command drawing them (-1 when none).
struct Drawn {
    // Filled only when something matched, so check command before reading it.
    engine::Rect bounds;
    int command = -1;
};

// Walks the index range of each triangle command and keeps vertices that match the colour within
// 0.001 per channel and lie in the area, widened by one unit. Matching goes by colour alone, so
// another element of the same colour inside the area would stretch the bounds.
Drawn DrawnIn(const engine::DrawList& list, const engine::Rect& area, const engine::Color& color) {
    Drawn d;
    // Start inverted, so the first matching vertex sets both corners.
    engine::Vector2 lo(1e9f), hi(-1e9f);
    const auto& cmds = list.commands();
    for (size_t c = 0; c < cmds.size(); ++c) {
        if (cmds[c].kind != engine::DrawList::Command::Kind::Triangles) continue;
        for (uint32_t i = cmds[c].firstIndex; i < cmds[c].firstIndex + cmds[c].indexCount; ++i) {
            const engine::DrawVertex& v = list.vertices()[static_cast<size_t>(list.indices()[i])];
            const engine::Color& k = v.color;
            bool same = std::abs(k.r - color.r) < 1e-3f && std::abs(k.g - color.g) < 1e-3f && std::abs(k.b - color.b) < 1e-3f &&
                        std::abs(k.a - color.a) < 1e-3f;
            if (!same || v.position.x < area.xMin() - 1.f || v.position.x > area.xMax() + 1.f ||
                v.position.y < area.yMin() - 1.f || v.position.y > area.yMax() + 1.f)
                continue;
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            // Keeps the first command only; callers compare these indices to learn what is drawn
            // earlier.
            if (d.command < 0) d.command = static_cast<int>(c);
        }
    }
    // Without a match lo is still above hi, and no rectangle may be made from them.
    if (d.command >= 0) d.bounds = engine::Rect::MinMax(lo, hi);
    return d;
}

// Allows half a unit on each side, so rounding at a shared edge does not count as sticking out.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f && inner.yMin() >= outer.yMin() - 0.5f &&
           inner.yMax() <= outer.yMax() + 0.5f;
}

// Strict comparisons: a rectangle ending at x = 100 and one starting at x = 100 touch but do not
// overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

/// Text blocks of the frame reading `text` whose anchor box centre lies in `area`.
int TextsIn(const engine::DrawList& list, const std::string& text, const engine::Rect& area) {
    // Counted per run, so a block holding the text in two runs adds two.
    int n = 0;
    for (const engine::TextBlock& t : list.texts())
        for (const engine::TextRun& run : t.runs)
            if (run.text == text && area.Contains(t.box.center())) ++n;
    return n;
}

class HeroListPopupTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        StartHud();
        popup = Screen<UIAllHeroInfoPopup>();
        // A fatal failure in SetUp keeps the test body from running, so tests use popup without
        // checking it again.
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

// Follows one full cycle: hidden, open, closing, hidden, open again. Positions and alpha are
// compared exactly, so the slide has to end on its target value and not merely near it.
TEST_F(HeroListPopupTest, OpensPausedOnRealTimeListsEveryShopHeroAndClosesResumed) {
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(RootY(), UIAllHeroInfoPopup::kHiddenY);
    EXPECT_EQ(popup->m_canvasGroup->alpha(), 0.f);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);

    OpenList();
    EXPECT_TRUE(popup->IsShowing());
    // Checked before waiting for the slide: the pause and the blocking of clicks belong to the
    // start of opening, not to its end.
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(popup->m_posModel->activeSelf());
    EXPECT_TRUE(popup->m_canvasGroup->blocksRaycasts());
    // The slide ends although the game clock stands still.
    Seconds(popup->m_duration + 0.1f);
    EXPECT_EQ(RootY(), 0.f);

    const auto expected = content->Heroes()->GetConfigs();
    // Must hold before front() is used below.
    ASSERT_FALSE(expected.empty());
    // Compares the lists element by element, so the order has to match the factory's as well.
    ASSERT_EQ(popup->m_configs, expected);
    for (const HeroConfig* config : popup->m_configs) EXPECT_GT(config->Rank(), 0) << config->HeroName();
    engine::CarouselView* view = popup->m_scrollView.Get();
    ASSERT_EQ(view->totalCount(), static_cast<int>(expected.size()));
    auto* firstCell = view->GetCell(0)->GetComponent<CellHeroInfo>();
    ASSERT_NE(firstCell, nullptr);
    EXPECT_EQ(firstCell->m_heroName->text(), expected.front()->HeroName());
    // Opening selects the first hero without any click on a cell.
    EXPECT_EQ(popup->ShownHero(), expected.front());

    // Still paused while it slides away; resumed once it is gone.
    Click("heroes.close");
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // The extra 0.1 s carries the wait past the end of the slide, where the time scale returns to
    // 1.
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

// The pause here comes from the battle, not from the popup. Hide() on a popup that is not showing
// must not start the closing path, because its end would set the time scale back to 1. The wait
// covers a whole slide to catch a late resume.
TEST_F(HeroListPopupTest, ClosingAClosedPopupLeavesAnotherPauseAlone) {
    battle->SetIsPauseGame(true);
    popup->Hide();
    Seconds(popup->m_duration + 0.1f);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    battle->SetIsPauseGame(false);
}

// The last hero is written as -1 because the length of the list is known only once the content is
// loaded.
struct ShownCase {
    const char* name;
    int index;  // -1: the last hero
};

class HeroListSelectionTest : public HeroListPopupTest, public ::testing::WithParamInterface<ShownCase> {};

// Selects through the carousel, as opposed to calling OnSelectionChanged, so the path from the
// cell to the texts and the model is covered.
TEST_P(HeroListSelectionTest, ShowsTheChosenHeroAtLevelOneWithItsModel) {
    OpenList();
    const int count = static_cast<int>(popup->m_configs.size());
    // With ten heroes, -1 becomes 9, while 0 and 1 stay as they are.
    const int index = GetParam().index < 0 ? count - 1 : GetParam().index;
    ASSERT_LT(index, count);
    // Kept only to compare addresses later; it must not be dereferenced after the selection, which
    // may replace the model.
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
    // The first hero is already on show after opening, so choosing it again need not build a new
    // model.
    if (index != 0) {
        EXPECT_NE(popup->m_heroModel.Get(), before);
    }
    // A count of one shows that the previous model left the holder instead of staying beside the
    // new one.
    EXPECT_EQ(popup->m_posModel->transform()->childCount(), 1);
}

// The lambda supplies the suffix, giving names such as
// Heroes/HeroListSelectionTest.ShowsTheChosenHeroAtLevelOneWithItsModel/First. Suffixes must be
// unique within the suite.
INSTANTIATE_TEST_SUITE_P(Heroes, HeroListSelectionTest,
                         ::testing::Values(ShownCase{"First", 0}, ShownCase{"Second", 1}, ShownCase{"Last", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Works on the closed popup, so m_configs has to be filled before the first opening.
TEST_F(HeroListPopupTest, ScaleTableSizesTheModelAndOthersKeepTheirTemplatePlacement) {
    ASSERT_TRUE(popup->m_scalerConfig);
    int scaled = -1, plain = -1;
    for (int i = 0; i < static_cast<int>(popup->m_configs.size()); ++i) {
        // The reference picks which index to fill, and the test on slot keeps the first find. If
        // heroes 0 and 1 have an entry and hero 2 has none, scaled ends as 0 and plain as 2.
        int& slot = popup->m_scalerConfig->GetByType(popup->m_configs[static_cast<size_t>(i)]->HeroID()) ? scaled : plain;
        if (slot < 0) slot = i;
    }
    // Both kinds must occur in the content, or one half of the test would index with -1.
    ASSERT_GE(scaled, 0);
    ASSERT_GE(plain, 0);

    popup->OnSelectionChanged(scaled);
    const HeroUIScaler* entry = popup->m_scalerConfig->GetByType(popup->m_configs[static_cast<size_t>(scaled)]->HeroID());
    EXPECT_EQ(popup->m_heroModel->transform()->localScale(), engine::Vector3(entry->scale));
    EXPECT_EQ(popup->m_heroModel->transform()->localPosition(), entry->pos);

    popup->OnSelectionChanged(plain);
    // A fresh instance of the same template gives the untouched placement to compare with. Local
    // values are compared, so the different parents do not matter.
    engine::GameObject* probe = engine::GameObject::Instantiate(*content->Heroes()->GetModel(popup->m_configs[static_cast<size_t>(plain)]->HeroID()));
    EXPECT_EQ(popup->m_heroModel->transform()->localScale(), probe->transform()->localScale());
    EXPECT_EQ(popup->m_heroModel->transform()->localPosition(), probe->transform()->localPosition());
    EXPECT_EQ(popup->m_posModel->transform()->localEulerAngles(), popup->m_defaultRotation);
}

TEST_F(HeroListPopupTest, ModelIsDrawnInThePanelOverItsBackgroundOnlyWhileOpen) {
    OpenList();
    Seconds(popup->m_duration + 0.1f);
    // The model holder sits directly under the panel; the boxes looked up by name further down
    // hang from the same parent.
    engine::Transform* panelT = popup->m_posModel->transform()->parent();
    auto* panel = panelT->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(panel, nullptr);
    // Measured after the slide has ended, since the panel's screen position changes until then.
    const engine::Rect panelRect = panel->ScreenRect();
    engine::DrawList list;

    // The display model's body: the image on its root.
    auto shown = [&] { return popup->m_heroModel ? popup->m_heroModel->GetComponent<engine::Image>() : nullptr; };
    engine::Image* body = shown();
    ASSERT_NE(body, nullptr);
    // Rectangle and colour are copied because the loop below replaces the model, yet both are
    // needed again after closing.
    const engine::Rect modelRect = body->ScreenRect();
    const engine::Color bodyColor = body->color();
    const HeroConfig* first = popup->ShownHero();
    engine::SceneRenderer::Build(list, engine::Camera::main());
    const Drawn model = DrawnIn(list, modelRect, bodyColor);
    ASSERT_GE(model.command, 0) << "the model is not drawn";
    EXPECT_NEAR(model.bounds.width, modelRect.width, 1.f);
    EXPECT_NEAR(model.bounds.height, modelRect.height, 1.f);
    EXPECT_TRUE(Inside(model.bounds, panelRect));
    const Drawn background = DrawnIn(list, panelRect, panel->color());
    ASSERT_GE(background.command, 0);
    // Commands are drawn in list order, so the lower index lies underneath.
    EXPECT_LT(background.command, model.command) << "the panel covers the model";
    EXPECT_EQ(TextsIn(list, HeroTemplates::ClassGlyph(first->Class()), modelRect), 1);

    // Every hero of the list stands clear of the traits, the stats and the list, at its table size.
    const engine::Rect traits = panelT->Find("Traits")->gameObject()->rectTransform()->WorldRect();
    const engine::Rect stats = panelT->Find("Stats")->gameObject()->rectTransform()->WorldRect();
    const engine::Rect cells = panelT->Find("HeroList")->gameObject()->rectTransform()->WorldRect();
    for (int i = 0; i < static_cast<int>(popup->m_configs.size()); ++i) {
        // Called directly to skip the carousel's scrolling; shown() then looks up the image afresh
        // because the model may have been replaced.
        popup->OnSelectionChanged(i);
        const HeroConfig& hero = *popup->m_configs[static_cast<size_t>(i)];
        engine::Image* b = shown();
        ASSERT_NE(b, nullptr);
        const engine::Rect r = b->ScreenRect();
        EXPECT_TRUE(Inside(r, panelRect)) << hero.HeroName();
        EXPECT_FALSE(Overlap(r, traits) || Overlap(r, stats) || Overlap(r, cells)) << hero.HeroName();
        const HeroUIScaler* entry = popup->m_scalerConfig->GetByType(hero.HeroID());
        // The first hero's height is the base: 200 units and a scale of 0.5 must give 100, within
        // 1. This holds only while the first hero is itself drawn at scale 1.
        EXPECT_NEAR(r.height, modelRect.height * (entry ? entry->scale : 1.f), 1.f) << hero.HeroName();
    }
    // Returns to the hero whose colour and glyph were noted, so their absence after closing means
    // something.
    popup->OnSelectionChanged(0);

    Click("heroes.close");
    Seconds(popup->m_duration + 0.1f);
    // Reuses the list, relying on Build to replace the earlier frame's contents.
    engine::SceneRenderer::Build(list, engine::Camera::main());
    EXPECT_LT(DrawnIn(list, modelRect, bodyColor).command, 0) << "the model stays on screen";
    EXPECT_EQ(TextsIn(list, HeroTemplates::ClassGlyph(first->Class()), panelRect), 0);
}

// The carousel runs wider than the panel; cells beyond the list's box must not spill over it.
TEST_F(HeroListPopupTest, CellsAreClippedToTheListBox) {
    // Looks at text commands at the height of the list box and picks the hero names among them.
    // Each one must carry a clip rectangle that stays within the box.
    OpenList();
    Seconds(popup->m_duration + 0.1f);
    engine::Transform* panelT = popup->m_posModel->transform()->parent();
    const engine::Rect cells = panelT->Find("HeroList")->gameObject()->rectTransform()->WorldRect();
    engine::DrawList list;
    engine::SceneRenderer::Build(list, engine::Camera::main());
    int names = 0, clipped = 0;
    for (const auto& c : list.commands()) {
        if (c.kind != engine::DrawList::Command::Kind::Text) continue;
        const engine::TextBlock& block = list.texts()[static_cast<size_t>(c.text)];
        // At the list's height: the selected hero's title above is not a cell.
        if (block.box.center().y < cells.yMin() || block.box.center().y > cells.yMax()) continue;
        for (const engine::TextRun& run : block.runs) {
            // Other texts can share this height, so a run counts as a cell's name only if it
            // equals the name of a listed hero.
            const bool aName = std::any_of(popup->m_configs.begin(), popup->m_configs.end(),
                                           [&](const HeroConfig* h) { return h->HeroName() == run.text; });
            if (!aName) continue;
            ++names;
            if (c.clipped && Inside(c.clip, cells)) ++clipped;
        }
    }
    // Without this check the next one would pass with 0 == 0 when no name is drawn.
    EXPECT_GT(names, 3) << "the list shows several cells";
    EXPECT_EQ(clipped, names) << "every cell's name is clipped to the list";
}

}  // namespace
