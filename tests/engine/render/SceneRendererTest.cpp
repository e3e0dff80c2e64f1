#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/EffectRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

class SceneRendererTest : public ct::test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        camera = cam->AddComponent<Camera>();
        camera->FrameBoard();
    }
    // A sprite of its own per object, so each draws as its own command.
    SpriteRenderer* Sprite(const std::string& name, Vector3 at, bool flat, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        if (flat) go->transform()->SetEulerAngles({90, 0, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        ImageBuffer img(8, 8);
        img.FillCircle(4, 4, 3, Color::White());  // not plain white: drawn as a texture
        sr->SetSprite(MakeSprite(name, std::move(img)));
        sr->SetSortingOrder(order);
        return sr;
    }
    // Rebuilds the list and reads it back as sprite names. This works because Sprite() names each
    // sprite after its object; commands without a sprite are passed over.
    std::vector<std::string> DrawOrder() {
        SceneRenderer::Build(list, camera);
        std::vector<std::string> names;
        for (auto& c : list.commands())
            if (c.sprite) names.push_back(c.sprite->name);
        return names;
    }
    Camera* camera = nullptr;
    DrawList list;
};

TEST_F(SceneRendererTest, GroundFirstThenSortingOrderThenBackToFront) {
    // The near sprite is created before the far one at the same sorting order, so drawing in order
    // of creation would fail the test.
    Sprite("upright-near", {0, 0.5f, -3}, false, 0);
    Sprite("upright-far", {0, 0.5f, 3}, false, 0);
    Sprite("on-top", {0, 0.5f, 3}, false, 1);
    // Its order of 5 is the highest here, yet it must come first: lying flat puts it in the ground
    // part, ahead of the upright sprites.
    Sprite("ground", {0, 0, -3}, true, 5);
    Sprite("hidden", {1, 0, 0}, false, 0)->gameObject()->SetActive(false);
    Sprite("off", {2, 0, 0}, false, 0)->SetEnabled(false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"ground", "upright-far", "upright-near", "on-top"}));
    EXPECT_EQ(list.groundCommandCount(), 1u);
}

// A looping ring changes every frame: inside the kept ground layer it would have the layer drawn
// afresh on every frame, so it goes over the still ground, still under everything standing.
// Work that only changes the look waits for a picture: frames that draw nothing (headless runs,
// the simulator) never pay for it, and every picture sees it done.
TEST_F(SceneRendererTest, WillDrawRunsBeforeEachPictureAndNeverWithoutOne) {
    static std::vector<std::string> calls;
    calls.clear();
    struct Turner : Behaviour {
        void OnWillDraw() override {
            calls.push_back(gameObject()->Name());
            transform()->SetEulerAngles({0, 90, 0});
        }
    };
    struct Plain : Behaviour {};
    DrawOrder();  // the fixture's own behaviours have no draw-time work: out of the count below
    Turner* a = GameObject::Create("a")->AddComponent<Turner>();
    GameObject::Create("b")->AddComponent<Turner>();
    GameObject::Create("hidden")->AddComponent<Turner>()->gameObject()->SetActive(false);
    GameObject::Create("off")->AddComponent<Turner>()->SetEnabled(false);
    GameObject::Create("plain")->AddComponent<Plain>();
    const size_t behaviours = World::BehaviourCount();
    World::RunFrames(3);  // headless: nothing is drawn
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(a->transform()->localEulerAngles(), Vector3(0.f));
    EXPECT_EQ(World::BehaviourCount(), behaviours) << "the plain one waits in the draw list";
    GameObject::Create("late")->AddComponent<Turner>();  // not started yet
    DrawOrder();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_NEAR(a->transform()->localEulerAngles().y, 90.f, 1e-3f);
    EXPECT_EQ(World::BehaviourCount(), behaviours - 1) << "one without OnWillDraw leaves once seen";
    calls.clear();
    World::RunFrame();
    DrawOrder();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "late"}));
}

TEST_F(SceneRendererTest, AnimatedGroundGoesOverTheStillGround) {
    Sprite("ground", {0, 0, -3}, true, 5);
    Sprite("upright", {0, 0.5f, 0}, false, -10);
    GameObject* glow = GameObject::Create("Glow");
    auto* ring = glow->AddComponent<EffectRenderer>();
    ring->SetKind(EffectRenderer::Kind::Ring);
    ring->SetLoop(true);
    ring->SetSortingOrder(-50);  // below the ground sprite by order: the tier comes first
    World::RunFrames(3);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"ground", "upright"}));
    ASSERT_EQ(list.groundCommandCount(), 1u);
    ASSERT_EQ(list.commands().size(), 3u);
    EXPECT_EQ(list.commands()[1].sprite, nullptr) << "the ring, between the ground and the upright sprite";
    EXPECT_GT(list.commands()[1].indexCount, 0u);
}

TEST_F(SceneRendererTest, EffectsPlayForTheirLifetime) {
    GameObject* once = GameObject::Create("Burst");
    auto* fx = once->AddComponent<EffectRenderer>();
    fx->SetKind(EffectRenderer::Kind::Burst);
    fx->SetDuration(0.5f);
    fx->SetDestroyOnFinish(true);
    GameObject* looped = GameObject::Create("Aura");
    auto* aura = looped->AddComponent<EffectRenderer>();
    aura->SetKind(EffectRenderer::Kind::Sparks);
    aura->SetLoop(true);
    // The reference tests false once its object is destroyed, where the plain pointer would be
    // left dangling.
    Ref<GameObject> onceRef(once);

    World::RunFrames(10);
    SceneRenderer::Build(list, camera);
    // Both effects are running at this point. After the burst has ended, the aura alone must give
    // fewer triangles than this, but still some.
    size_t playing = list.TriangleCount();
    EXPECT_GT(playing, 0u);
    World::RunFrames(25);  // past 0.5 s
    EXPECT_FALSE(onceRef);
    EXPECT_TRUE(aura->isPlaying());
    SceneRenderer::Build(list, camera);
    EXPECT_GT(list.TriangleCount(), 0u);
    EXPECT_LT(list.TriangleCount(), playing);
}

TEST_F(SceneRendererTest, ImageFillAmountsCutTheDrawnArea) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        Rect expected;  // bounds of what is drawn; empty when nothing is
    };
    // The full image covers x 100 to 300 and y 100 to 200, with y up. Vertical fill from origin 1
    // hangs from the top, so 0.3 of 100 leaves y 170 to 200. The radial fill starts at the bottom
    // and sweeps clockwise through the left side, so half of it leaves x 100 to 200.
    const Case cases[] = {
        {"left quarter", Image::FillMethod::Horizontal, 0, 0.25f, {100, 100, 50, 100}},
        {"from the right", Image::FillMethod::Horizontal, 1, 0.5f, {200, 100, 100, 100}},
        {"from the top", Image::FillMethod::Vertical, 1, 0.3f, {100, 170, 200, 30}},
        {"empty", Image::FillMethod::Horizontal, 0, 0.f, {}},
        {"radial full", Image::FillMethod::Radial360, 0, 1.f, {100, 100, 200, 100}},
        {"radial half from the bottom", Image::FillMethod::Radial360, 0, 0.5f, {100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* canvas = MakeCanvas();
        auto* img = Box("Bar", canvas, {100, 100, 200, 100})->GetComponent<Image>();
        img->SetType(Image::Type::Filled);
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        // Built without a camera, the list holds the canvas alone, so the bounds of its vertices
        // are those of the bar.
        SceneRenderer::Build(list, nullptr);
        // A default Rect marks the case where nothing is drawn. It needs its own check, since
        // without vertices the bounds would stay at their starting values of 1e9 and -1e9.
        if (c.expected.width == 0.f) {
            EXPECT_EQ(list.TriangleCount(), 0u);
        } else {
            Vector2 lo(1e9f), hi(-1e9f);
            for (auto& v : list.vertices()) {
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
            EXPECT_NEAR(lo.x, c.expected.xMin(), 0.5f);
            EXPECT_NEAR(lo.y, c.expected.yMin(), 0.5f);
            EXPECT_NEAR(hi.x, c.expected.xMax(), 0.5f);
            EXPECT_NEAR(hi.y, c.expected.yMax(), 0.5f);
        }
        Object::Destroy(canvas);
        // The destroy takes effect as the frame runs; otherwise this canvas would still be drawn
        // and widen the bounds of the next case.
        World::RunFrame();
    }
}

// The canvas hands each graphic the rectangle and scale its walk laid out; they must be what
// the graphic's own RectTransform gives (which raycasts, layout checks and the console read),
// through scaled and shrunk-to-fit parents, and where a plain Transform breaks the chain.
TEST_F(SceneRendererTest, InterfaceGraphicsDrawOverTheirOwnScreenRectangles) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = Box("Panel", canvas, {100.3f, 80.7f, 600.f, 400.f});
    panel->rectTransform()->SetLocalScale({1.37f, 0.91f, 1.f});
    GameObject* inner = Box("Inner", panel, {33.1f, 21.9f, 210.f, 150.f});
    GameObject* fitted = Box("Fitted", inner, {0.f, 0.f, 0.f, 0.f});
    auto* frt = fitted->rectTransform();
    frt->anchorMin = {0.1f, 0.2f};
    frt->anchorMax = {0.9f, 0.7f};
    frt->minimumSize = {400.f, 10.f};  // wider than its parent: shrinks to fit
    GameObject* deep = Box("Deep", fitted, {5.5f, 7.25f, 40.f, 30.f});
    GameObject* plain = GameObject::Create("Plain", panel->transform());
    GameObject* cut = Box("UnderPlain", plain, {12.f, 14.f, 50.f, 60.f});
    GameObject* label = GameObject::CreateUI("Label", inner->transform());
    auto* text = label->AddComponent<Text>();
    text->SetText("Round 3");
    text->SetFontSize(17);

    const std::pair<GameObject*, uint8_t> boxes[] = {{panel, 10}, {inner, 20}, {fitted, 30}, {deep, 40}, {cut, 50}};
    for (auto& [go, shade] : boxes) go->GetComponent<Image>()->SetColor(Color::FromBytes(shade, 0, 0));
    SceneRenderer::Build(list, camera);
    for (auto& [go, shade] : boxes) {
        SCOPED_TRACE(go->Name());
        Vector2 lo(1e9f), hi(-1e9f);
        for (const DrawVertex& v : list.vertices())
            if (v.color == Color::FromBytes(shade, 0, 0)) {
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
        const Rect own = go->GetComponent<Image>()->ScreenRect();
        EXPECT_EQ(lo, own.min());
        EXPECT_EQ(hi, own.max());
    }
    ASSERT_EQ(list.texts().size(), 1u);
    const TextBlock& drawn = list.texts()[0];
    const TextBlock expected = text->Block(1.f);
    EXPECT_EQ(drawn.box.min(), expected.box.min());
    EXPECT_EQ(drawn.box.max(), expected.box.max());
    EXPECT_EQ(drawn.pixelSize, expected.pixelSize);
}

}  // namespace
