/*
 * Checks the short messages that answer a tap on something locked or not yet available in the
 * front end. For each interface scale and button, the test opens the scene, presses the button and
 * finds the one message showing. It then checks the text and drawing order, and follows the
 * message's rectangle while it rises.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "frontend/FrontendFixture.h"
#include "presentation/InterfaceScale.h"
#include "ui/UITextNotification.h"

using engine::World;

namespace {

class UITextNotificationTest : public ct::test::FrontendFixture {
protected:
    // The scale override is static and would outlast the test, so it is undone before the base
    // fixture is torn down.
    void TearDown() override {
        InterfaceScale::Reset();
        FrontendFixture::TearDown();
    }
    // Notifications that exist but are not showing are passed over; null means that no message is
    // up.
    static UITextNotification* Shown() {
        for (UITextNotification* n : engine::FindObjectsOfType<UITextNotification>())
            if (n->IsShowing()) return n;
        return nullptr;
    }
    static engine::Button* ButtonNamed(const std::string& name) {
        // The list may hold references to buttons already gone, so each is tested before use.
        // Inactive buttons of the same name are skipped.
        for (const engine::Ref<engine::Button>& b : engine::Button::All())
            if (b && b->consoleName() == name && b->isActiveAndEnabled()) return b.Get();
        return nullptr;
    }
};

// Each "Coming soon" / "Level is locked" of the front end, at every interface scale: the message
// is drawn after everything else on the screen holding what was tapped, lies whole on the screen
// from the start of its rise to the end, and stays over (or just by) what was tapped.
TEST_F(UITextNotificationTest, AMessageIsDrawnOnTopWholeOnScreenAndByWhatWasTapped) {
    struct Case {
        const char* scene;
        const char* opener;  // pressed first, if any
        const char* tapped;
        const char* text;
    };
    const Case cases[] = {
        {"MainMenu", nullptr, "menu.arena", "Coming soon"},
        {"MainMenu", "menu.map.2", "levels.level.4", "Level is locked"},
        {"MainMenu", "menu.map.2", "levels.level.5", "Level is locked"},
        {"HeroInfomation", nullptr, "library.artifact", "Coming soon"},
    };
    for (int scale : {100, 125, 150}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.tapped) + " at " + std::to_string(scale) + " %");
            // Set before the scene opens, so that the scene is built at this scale.
            InterfaceScale::Override(scale);
            Open(c.scene);
            if (c.opener) {
                ASSERT_TRUE(Press(c.opener));
            }
            engine::Button* tapped = ButtonNamed(c.tapped);
            ASSERT_NE(tapped, nullptr);
            // Taken by value before the press, so the message is later compared with where the
            // button stood when it was tapped.
            const engine::Rect at = tapped->gameObject()->rectTransform()->WorldRect();
            ASSERT_TRUE(Press(c.tapped));
            UITextNotification* note = Shown();
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->ShownText(), c.text);
            EXPECT_TRUE(engine::EventSystem::CanPress(c.tapped)) << "the message does not catch the finger";

            engine::Transform* layer = note->transform()->parent();
            ASSERT_NE(layer, nullptr);
            // Being last among its siblings counts only if their parent also holds the tapped
            // button, so both are checked.
            EXPECT_TRUE(tapped->transform()->IsChildOf(layer)) << "drawn on the screen that holds what was tapped";
            EXPECT_EQ(note->transform()->GetSiblingIndex(), layer->childCount() - 1) << "drawn after everything else there";

            const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
            // Samples at frames 0, 10 and so on up to 60, stopping sooner if the message hides.
            for (int frame = 0; frame < 70 && note->IsShowing(); frame += 10) {
                const engine::Rect r = note->gameObject()->rectTransform()->WorldRect();
                EXPECT_GE(r.xMin(), 0.f) << "frame " << frame;
                EXPECT_GE(r.yMin(), 0.f) << "frame " << frame;
                EXPECT_LE(r.xMax(), w) << "frame " << frame;
                EXPECT_LE(r.yMax(), h) << "frame " << frame;
                EXPECT_TRUE(r.xMin() < at.xMax() && r.xMax() > at.xMin()) << "beside what was tapped, frame " << frame;
                // Half the summed heights is the distance at which the two rectangles touch, and
                // 130 more is the gap allowed. With heights of 60 and 40, the centres must be less
                // than 50 + 130 = 180 pixels apart.
                EXPECT_LT(std::abs(r.center().y - at.center().y), (at.height + r.height) * 0.5f + 130.f) << "near what was tapped, frame " << frame;
                World::RunFrames(10);
            }
        }
    }
}

}  // namespace
