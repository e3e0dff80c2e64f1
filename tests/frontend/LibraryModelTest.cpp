#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/art/ArtLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/ScriptInput.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneRenderer.h"
#include "frontend/FrontendFixture.h"
#include "frontend/LibraryHero.h"
#include "presentation/ArtConfig.h"
#include "presentation/ArtSetup.h"
#include "presentation/DragRotateObject.h"
#include "presentation/InterfaceScale.h"
#include "presentation/ModelAreaFit.h"
#include "presentation/TurntableModel.h"
#include "support/FixtureArtSet.h"
#include "support/TempDir.h"
#include "ui/UIScaleHeroConfig.h"

using engine::World;

namespace {

/// The library with the fixture's unit pictures in place of the painted tokens.
class LibraryModelTest : public ct::test::FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        art = std::make_unique<ct::test::FixtureArtSet>(dir.path());
        std::string error;
        auto mapping = ArtConfig::LoadFile(art->content().string(), error);
        ASSERT_TRUE(mapping) << error;
        ArtConfig::SetCurrent(mapping);
        engine::ArtLibrary::SetRoot(art->root());
    }
    void TearDown() override {
        FrontendFixture::TearDown();
        ArtSetup::Reset();
        InterfaceScale::Reset();
        engine::Screen::SetResolution(1280, 720);
    }
    void OpenLibrary() {
        Open("HeroInfomation");
        lib = engine::FindObjectOfType<LibraryHero>();
        ASSERT_NE(lib, nullptr);
        fit = engine::FindObjectOfType<ModelAreaFit>();
        ASSERT_NE(fit, nullptr);
    }
    /// The shown unit's picture, decoded as a drawn frame would decode it.
    engine::BillboardRenderer* Card() {
        auto cards = lib->m_posHero->GetComponentsInChildren<engine::BillboardRenderer>();
        if (cards.size() != 1 || !cards[0]->image()) return nullptr;
        cards[0]->image()->Get();
        return cards[0];
    }
    /// The first unit again, its scale table making it far too big for the stage, after the frames
    /// the stage takes to fit it.
    void ShowOversized() {
        auto table = std::make_shared<UIScaleHeroConfig>();
        table->m_heroUIScaler = {{lib->Configs()[0]->HeroID(), 12.f, {0.f, 0.f, 0.f}}};
        lib->m_scalerConfig = table;
        lib->OnSelectionChanged(0);
        World::RunFrame();
        ASSERT_NE(Card(), nullptr);
        World::RunFrames(5);
    }
    static engine::Rect RectOf(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? go->rectTransform()->WorldRect() : engine::Rect();
    }

    ct::test::TempDir dir;
    std::unique_ptr<ct::test::FixtureArtSet> art;
    LibraryHero* lib = nullptr;
    ModelAreaFit* fit = nullptr;
};

TEST_F(LibraryModelTest, AModelTooTallForTheScreenShrinksClearOfTheFilterRowAndThePanels) {
    struct Size {
        int w, h;
    };
    for (Size s : {Size{1280, 720}, Size{1024, 768}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        engine::Screen::SetResolution(s.w, s.h);
        OpenLibrary();
        ASSERT_NE(Card(), nullptr);
        World::RunFrames(3);
        const engine::Rect small = fit->PicturesOnScreen();
        ASSERT_GT(small.height, 0.f);
        EXPECT_FLOAT_EQ(fit->transform()->localScale().x, 1.f) << "a unit that fits keeps its size";

        // Six times its size: far past the screen's top before the stage shrinks it.
        ASSERT_NO_FATAL_FAILURE(ShowOversized());
        const engine::Rect shown = fit->PicturesOnScreen();
        EXPECT_LT(fit->transform()->localScale().x, 0.9f);
        EXPECT_GT(shown.height, small.height * 1.5f) << "shrunk to the room there is, not to nothing";
        for (const char* button : {"library.all", "library.rank.1", "library.rank.2", "library.rank.3", "library.rank.4"})
            EXPECT_LE(shown.yMax(), RectOf(button).yMin() + 1.f) << button;
        EXPECT_GE(shown.xMin(), RectOf("Traits").xMax() - 1.f);
        EXPECT_LE(shown.xMax(), RectOf("Stats").xMin() + 1.f);
        EXPECT_GE(shown.yMin(), RectOf("HeroList").yMax() - 1.f);
    }
}

// A model shrunk to a small room grows back when the room returns: the compact layout of a large
// interface scale leaves a narrow middle, the normal one a wide middle again.
TEST_F(LibraryModelTest, AShrunkModelGrowsBackWhenItsRoomGrows) {
    OpenLibrary();
    ASSERT_NO_FATAL_FAILURE(ShowOversized());
    const float roomy = fit->transform()->localScale().x;
    ASSERT_LT(roomy, 0.9f);

    InterfaceScale::Override(150);
    World::RunFrames(5);
    const float narrow = fit->transform()->localScale().x;
    EXPECT_LT(narrow, roomy * 0.9f) << "the compact middle is narrower";
    EXPECT_LE(fit->PicturesOnScreen().xMax(), RectOf("ModelTurn").xMax() + 1.f);

    InterfaceScale::Override(100);
    World::RunFrames(5);
    // Its frames differ a little in size: the scale fitted to another frame is within a few per cent.
    EXPECT_NEAR(fit->transform()->localScale().x, roomy, roomy * 0.08f) << "as large as the room allows again, not " << narrow;
    EXPECT_LE(fit->PicturesOnScreen().yMax(), RectOf("library.all").yMin() + 1.f);
}

TEST_F(LibraryModelTest, DraggingTurnsTheCardEdgeOnThenMirroredAtTheBack) {
    OpenLibrary();
    engine::BillboardRenderer* card = Card();
    ASSERT_NE(card, nullptr);
    auto* turn = engine::GameObject::Find("ModelTurn")->GetComponent<DragRotateObject>();
    ASSERT_NE(turn, nullptr);
    engine::GameObject* pedestal = engine::GameObject::Find("Pedestal");
    ASSERT_NE(pedestal, nullptr);
    // Drawing is what decides the mirror.
    auto draw = [] {
        engine::DrawList list;
        engine::SceneRenderer::Build(list, engine::Camera::main());
    };
    World::RunFrame();
    draw();
    EXPECT_FLOAT_EQ(card->widthScale(), 1.f) << "square to the screen at first";
    EXPECT_FALSE(card->flipped());
    struct Step {
        float dx, width;
        bool flipped;
    } steps[] = {{60.f, 0.5f, false}, {30.f, TurntableModel::kEdge, false}, {60.f, 0.866f, true}, {-150.f, 1.f, false}};
    float pointer = pedestal->transform()->forward().x;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.dx);
        turn->RotateBy(s.dx);
        World::RunFrame();
        draw();
        EXPECT_NEAR(card->widthScale(), s.width, 0.01f);
        EXPECT_EQ(card->flipped(), s.flipped);
        EXPECT_NE(pedestal->transform()->forward().x, pointer) << "the pedestal turns with the model";
        pointer = pedestal->transform()->forward().x;
    }
}

}  // namespace
