#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

class LayoutTest : public ct::test::UiTest {};

void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect at720;  // screen rectangle at 1280 x 720; 1920 x 1080 scales it by 1.5
};

TEST_F(LayoutTest, AnchorsPivotAndOffsetsGiveScreenRectangles) {
    // Stretched with margins, worked out: the anchors span 1280 x 720 and sizeDelta takes off 40
    // and 60, which leaves 1240 x 660. The centre moves by (-10, -10) from (640, 360) to (630,
    // 350), so the corner is (630 - 620, 350 - 330) = (10, 20).
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {100, 50}, {20, 650, 100, 50}},
        {"pivot moves the rectangle", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 40}, {540, 360, 100, 40}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {10, 20, 1240, 660}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-100, 80}, {50, 10, 1180, 80}},
        {"right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {640, 0, 640, 720}},
    };
    for (int screen = 0; screen < 2; ++screen) {
        float k = screen ? 1.5f : 1.f;
        Screen::SetResolution(screen ? 1920 : 1280, screen ? 1080 : 720);
        GameObject* canvas = MakeCanvas();
        for (const LayoutCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (screen ? " at 1080p" : " at 720p"));
            GameObject* go = GameObject::CreateUI(c.name, canvas->transform());
            auto* rt = go->rectTransform();
            rt->anchorMin = c.anchorMin;
            rt->anchorMax = c.anchorMax;
            rt->pivot = c.pivot;
            rt->anchoredPosition = c.anchoredPosition;
            rt->sizeDelta = c.sizeDelta;
            // No frame runs in this loop, so the layout is updated by hand before the rectangle is
            // read.
            canvas->GetComponent<Canvas>()->UpdateLayout();
            ExpectRect(rt->WorldRect(), {c.at720.x * k, c.at720.y * k, c.at720.width * k, c.at720.height * k});
        }
        Object::Destroy(canvas);
    }
}

TEST_F(LayoutTest, OffsetsAndNestingAndScale) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = GameObject::CreateUI("Panel", canvas->transform());
    auto* prt = panel->rectTransform();
    prt->sizeDelta = {400, 200};  // centred: 440..840 x 260..460
    GameObject* child = GameObject::CreateUI("Corner", panel->transform());
    auto* crt = child->rectTransform();
    // With anchors and pivot at (1, 1) the child's top-right corner sits on the panel's, at (840,
    // 460). Taking off its own 50 x 50 gives (790, 410).
    crt->anchorMin = crt->anchorMax = crt->pivot = {1, 1};
    crt->sizeDelta = {50, 50};
    ExpectRect(crt->WorldRect(), {790, 410, 50, 50});

    // Offsets from the anchors: a stretched child inset by 10 on the left, 20 at the top.
    GameObject* inset = GameObject::CreateUI("Inset", panel->transform());
    auto* irt = inset->rectTransform();
    irt->StretchFull();
    // The minimum offset moves the lower-left corner and the maximum the upper-right one, which is
    // why an inset from the top is negative. The left edge is 440 + 10 = 450 and the size 400 - 10
    // by 200 - 20.
    irt->SetOffsetMin({10, 0});
    irt->SetOffsetMax({0, -20});
    ExpectRect(irt->WorldRect(), {450, 260, 390, 180});
    EXPECT_EQ(irt->rect().size(), Vector2(390, 180));

    // Scaling the panel around its pivot scales its children with it.
    prt->SetLocalScale({2, 2, 1});
    // The pivot is the panel's centre (640, 360), which stays put while the size doubles. The
    // panel's top-right corner moves to (1040, 560), and the child, now 100 x 100, still hangs
    // from it.
    ExpectRect(prt->WorldRect(), {240, 160, 800, 400});
    ExpectRect(crt->WorldRect(), {940, 460, 100, 100});
}

TEST_F(LayoutTest, CanvasCoversAnyScreenAndScalesByItsMode) {
    struct Case {
        Vector2Int screen;
        Canvas::ScaleMode mode;
        float match;
        float scale;
    };
    using M = Canvas::ScaleMode;
    // Match 0 gives width / 1280 and match 1 gives height / 720. Expand takes the smaller of the
    // two ratios: for 2048 x 1536 they are 1.6 and 2.13, so 1.6.
    const Case cases[] = {
        {{1280, 720}, M::ScaleWithScreenSize, 0.5f, 1.f},
        {{1920, 1080}, M::ScaleWithScreenSize, 0.5f, 1.5f},
        {{1024, 768}, M::ScaleWithScreenSize, 0.f, 0.8f},           // follow the width
        {{1024, 768}, M::ScaleWithScreenSize, 1.f, 768.f / 720.f},  // follow the height
        {{2340, 1080}, M::ScaleWithScreenSize, 1.f, 1.5f},          // a wide phone by height
        // Expand: the whole 1280 x 720 frame fits, the longer side gains room.
        {{1920, 1080}, M::Expand, 0.5f, 1.5f},
        {{2340, 1080}, M::Expand, 0.5f, 1.5f},
        {{2048, 1536}, M::Expand, 0.5f, 1.6f},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.screen.x, c.screen.y);
        GameObject* go = MakeCanvas();
        Canvas* canvas = go->GetComponent<Canvas>();
        canvas->SetScaleMode(c.mode);
        canvas->SetMatchWidthOrHeight(c.match);
        canvas->UpdateLayout();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        GameObject* full = GameObject::CreateUI("Full", go->transform());
        full->rectTransform()->StretchFull();
        // A stretched child must fill the screen even where the canvas is wider than 1280 in its
        // own units, as with 2340 / 1.5 = 1560.
        ExpectRect(full->rectTransform()->WorldRect(), {0, 0, static_cast<float>(c.screen.x), static_cast<float>(c.screen.y)});
        Object::Destroy(go);
    }
}

}  // namespace

namespace {

class InterfaceScaleLayoutTest : public ct::test::UiTest {
protected:
    void TearDown() override {
        Canvas::SetInterfaceScale(1.f);
        ct::test::UiTest::TearDown();
    }
};

// The interface scale makes canvas units larger; a canvas that needs its units grows only while
// the screen holds them; an element that needs more room than its parent has is drawn scaled
// down to fit, and the layout and the hit test agree on where it is.
TEST_F(InterfaceScaleLayoutTest, ScaleGrowsUnitsWithinTheRoomLayoutsNeed) {
    struct Case {
        const char* name;
        float scale;
        Vector2 minimumUnits;
        float unit;  // pixels per unit on 1280 x 720
    };
    const Case cases[] = {
        {"100 %", 1.f, {0.f, 0.f}, 1.f},
        {"150 %, free", 1.5f, {0.f, 0.f}, 1.5f},
        {"150 %, needs 1024 x 576", 1.5f, {1024.f, 576.f}, 1.25f},
        {"150 %, needs the whole frame", 1.5f, {1280.f, 720.f}, 1.f},
        {"125 %, needs 1024 x 576", 1.25f, {1024.f, 576.f}, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas::SetInterfaceScale(c.scale);
        GameObject* canvas = MakeCanvas();
        auto* layer = canvas->GetComponent<Canvas>();
        layer->SetMinimumUnits(c.minimumUnits);
        layer->UpdateLayout();
        EXPECT_NEAR(layer->scaleFactor(), c.unit, 1e-4f);

        // A panel of 1000 x 600 units with room asked for all of it, centred.
        GameObject* panel = GameObject::CreateUI("Panel", canvas->transform());
        auto* rt = panel->rectTransform();
        rt->sizeDelta = {1000.f, 600.f};
        rt->minimumSize = {1000.f, 600.f};
        auto* image = panel->AddComponent<Image>();
        const Rect r = rt->WorldRect();
        EXPECT_GE(r.x, -0.01f);
        EXPECT_GE(r.y, -0.01f);
        EXPECT_LE(r.xMax(), 1280.01f);
        EXPECT_LE(r.yMax(), 720.01f);
        // As large as the unit makes it, unless that would leave the screen.
        EXPECT_NEAR(r.width, std::min(1000.f * c.unit, 1200.f), 0.01f);
        bool found = false;
        for (const Canvas::Item& it : Canvas::CollectAll())
            if (it.graphic == image) {
                found = true;
                ExpectRect(it.rect, r);
            }
        EXPECT_TRUE(found);
        Object::Destroy(canvas);
        World::RunFrame();
    }
}

}  // namespace
