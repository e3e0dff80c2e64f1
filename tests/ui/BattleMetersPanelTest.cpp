/*
 * Plays rounds through the HUD fixture and checks when the battle meters panel opens and closes,
 * how far its log scrolls and whether its rows stay readable. Each test starts a match and steps
 * frames to the phase it needs before it looks at the panel. The phase waits are asserted to
 * return at least 0, so a phase that is not reached ends the test there.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/BattleMeters.h"
#include "presentation/InterfaceScale.h"
#include "ui/BattleMetersPanel.h"
#include "ui/HudFixture.h"

using ct::test::HudFixture;

class BattleMetersPanelTest : public HudFixture {};

TEST_F(BattleMetersPanelTest, OpensBrieflyAtTheEndOfARoundAndOnTheTopBarButton) {
    StartHud();
    auto* panel = Screen<BattleMetersPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShowing());
    // A wave without enemies is won 3 seconds into the battle.
    ASSERT_GE(FramesUntilPhase(StatusBattle::EndRound), 0);
    EXPECT_TRUE(panel->IsShowing());
    // Half a second short of the limit the panel must still show; the next second carries the
    // clock half a second past it.
    Seconds(BattleMetersPanel::kAutoShowSeconds - 0.5f);
    EXPECT_TRUE(panel->IsShowing());
    Seconds(1.f);
    EXPECT_FALSE(panel->IsShowing());

    times->SetTimePrepare(30);
    ASSERT_GE(FramesUntilPhase(StatusBattle::Prepare), 0);
    Click("hud.meters");
    EXPECT_TRUE(panel->IsShowing());
    // Outlasts the time after which the automatic showing closed above.
    Seconds(BattleMetersPanel::kAutoShowSeconds + 1.f);
    EXPECT_TRUE(panel->IsShowing()) << "a panel the player opened stays";
    Click("meters.log");
    EXPECT_TRUE(panel->IsLogShown());
    ASSERT_FALSE(panel->LogLines().empty());
    EXPECT_EQ(panel->LogLines().front(), "- Round 1 -");
    Click("meters.log");
    EXPECT_FALSE(panel->IsLogShown());
    Click("meters.close");
    EXPECT_FALSE(panel->IsShowing());
    Click("hud.meters");
    Click("hud.meters");
    EXPECT_FALSE(panel->IsShowing()) << "the button toggles";
}

TEST_F(BattleMetersPanelTest, LogScrollsThroughEveryLineAndClosesWhenBuyingStarts) {
    StartHud();
    ASSERT_GE(FramesUntilPhase(StatusBattle::EndRound), 0);
    auto* panel = Screen<BattleMetersPanel>();
    // Values run from 40 down to 1, enough entries to overflow the visible window; the assertion
    // below confirms it.
    for (int i = 0; i < 40; ++i) BattleMeters::OnCrystalStrike(1, 40 - i);
    panel->ShowLog(true);
    const int lines = static_cast<int>(panel->LogLines().size());
    ASSERT_GT(lines, BattleMetersPanel::kLogLinesShown);
    // The argument is a fraction of the scroll range: with 50 lines and 12 shown, 1 would give
    // offset 38 and 0 the first line.
    panel->ScrollLog(1.f);
    EXPECT_EQ(panel->LogOffset(), lines - BattleMetersPanel::kLogLinesShown);
    panel->ScrollLog(0.f);
    EXPECT_EQ(panel->LogOffset(), 0);
    ASSERT_GE(FramesUntilPhase(StatusBattle::Prepare), 0);
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(BattleMetersPanelTest, PortraitsStayClearOfTheNamesAtEveryInterfaceScale) {
    StartMatch(Waves(1, {{HeroType::Mon_GoblinWizard, {4, 3}, 1}}));  // an enemy row to look at
    engine::World::RunFrame();
    ASSERT_GE(FramesUntilPhase(StatusBattle::EndRound), 0);
    ASSERT_TRUE(Screen<BattleMetersPanel>()->IsShowing());
    for (int scale : InterfaceScale::kChoices) {
        InterfaceScale::Override(scale);
        int rows = 0;
        for (engine::Image* portrait : engine::FindObjectsOfType<engine::Image>()) {
            engine::Transform* row = portrait->transform()->parent();
            // Keeps only portraits directly under an object whose name starts with "Row"; rfind
            // from position 0 is a prefix test.
            if (portrait->gameObject()->Name() != "Portrait" || !row || row->gameObject()->Name().rfind("Row", 0) != 0) continue;
            const engine::Rect face = portrait->ScreenRect();
            for (const char* text : {"Name", "Figures"}) {
                engine::Transform* label = row->Find(text);
                ASSERT_NE(label, nullptr);
                const float start = label->gameObject()->GetComponent<engine::Text>()->ScreenRect().xMin();
                // The comparison is strict, so a portrait touching the label's left edge fails
                // too.
                EXPECT_LT(face.xMax(), start) << text << " at " << scale << " %";
            }
            ++rows;
        }
        // Without this, a scale at which no row was found would pass unchecked.
        EXPECT_GT(rows, 0);
    }
    // The override outlives the loop, so it is dropped before other tests run in this process.
    InterfaceScale::Reset();
}
