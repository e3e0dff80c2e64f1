/*
 * Drives the main menu, its level list and the settings popup with presses and scripted touches,
 * and checks both what they show and what they leave in shared state. Stored progress, wallet and
 * the GameManager flags are written before the scene is opened, because the tests check what the
 * scene makes of them as it opens. Pressing a map shows its levels; pressing an open level fills
 * GameManager::levelSelected and starts loading "MainGame", which the fixture registers as an
 * empty scene.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/CellLevelSelection.h"
#include "frontend/FrontendFixture.h"
#include "frontend/GamePrefs.h"
#include "frontend/MapSelectionScrollView.h"
#include "frontend/SceneLoader.h"
#include "frontend/UIMenu.h"
#include "frontend/UISelectLevel.h"
#include "frontend/UIShiny.h"
#include "presentation/ButtonZoom.h"
#include "scenes/PresentationAssets.h"
#include "services/SoundClicked.h"
#include "services/SoundLibrary.h"
#include "services/SoundManager.h"
#include "ui/SettingPopup.h"
#include "ui/UITextNotification.h"

using engine::World;
using Status = CellLevelSelection::StatusLevel;

namespace {

TEST(CellLevelSelectionTest, LevelsOpenOneAfterAnother) {
    struct Case {
        int index, progress;
        Status expected;
    };
    // Progress is the index of the last level won: cells up to it are completed, the next one is
    // open and the rest are locked. With progress 1, cell 1 is completed, 2 is open and 3 is
    // locked. A value past the last level, such as 9, simply completes them all.
    const Case cases[] = {
        {0, -1, Status::DoAction}, {1, -1, Status::Locked},    {4, -1, Status::Locked},
        {0, 0, Status::Completed}, {1, 0, Status::DoAction},   {2, 0, Status::Locked},
        {1, 1, Status::Completed}, {2, 1, Status::DoAction},   {3, 1, Status::Locked},
        {4, 4, Status::Completed}, {4, 9, Status::Completed},  {0, 9, Status::Completed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellLevelSelection::StatusFor(c.index, c.progress), c.expected) << c.index << " with progress " << c.progress;
}

class MenuTest : public ct::test::FrontendFixture {
protected:
    // Looked up on each call and not kept, because a test may open the scene more than once and an
    // old pointer would then be stale.
    UIMenu* Menu() { return engine::FindObjectOfType<UIMenu>(); }
    UISelectLevel* Levels() { return engine::FindObjectOfType<UISelectLevel>(); }
    // Needs the menu scene to be open, as the result of Levels() is used without a null check.
    std::vector<Status> Statuses() {
        std::vector<Status> out;
        for (auto& c : Levels()->Cells()) out.push_back(c->Status());
        return out;
    }
    IdMapSelection ShownMap() { return Levels()->m_chapterData->Id(); }
};

TEST_F(MenuTest, OpensOnTheSecondMapWithTheStoredWallet) {
    GamePrefs::SetCoin(250);
    GamePrefs::SetCash(12);
    Open("MainMenu");
    ASSERT_NE(Menu(), nullptr);
    // Indexes count from 0 but the console names from 1, so index 1 is the cell "menu.map.2".
    EXPECT_EQ(Menu()->ScrollView()->SelectedIndex(), 1);
    EXPECT_EQ(Menu()->m_textCoin->text(), "250");
    EXPECT_EQ(Menu()->m_textCash->text(), "12");
    EXPECT_FALSE(Levels()->IsOpen());

    EXPECT_TRUE(Press("menu.arena"));
    EXPECT_EQ(Menu()->m_notify->ShownText(), "Coming soon");
}

// Headless, the menu runs (its music "plays" on the null backend) without painting a hero icon
// or synthesising a clip: start-up pays only for what a screen or a speaker will show.
TEST_F(MenuTest, HeadlessMenuPaintsNoIconAndSynthesisesNoClip) {
    Open("MainMenu");
    // These frames come on top of those Open runs, so painting or loading put off until later
    // would show up as well.
    World::RunFrames(30);
    for (int i = 0; i < static_cast<int>(SpeciesHero::Count); ++i)
        EXPECT_FALSE(PresentationAssets::Sprites()->GetSpecises(static_cast<SpeciesHero>(i))->painted()) << i;
    for (int i = 0; i < static_cast<int>(MusicID::Count); ++i) EXPECT_FALSE(SoundLibrary::Music(static_cast<MusicID>(i))->loaded()) << i;
}

TEST_F(MenuTest, LevelCellsFollowTheStoredProgress) {
    struct Case {
        const char* name;
        int progress;  // -1: nothing stored
        std::vector<Status> expected;
    };
    const std::vector<Case> cases = {
        {"fresh install", -1, {Status::DoAction, Status::Locked, Status::Locked, Status::Locked, Status::Locked}},
        {"two won", 1, {Status::Completed, Status::Completed, Status::DoAction, Status::Locked, Status::Locked}},
        {"last won", 4, {Status::Completed, Status::Completed, Status::Completed, Status::Completed, Status::Completed}},
        // A damaged store must not lock the whole map: below -1 reads as nothing won.
        {"stored -5", -5, {Status::DoAction, Status::Locked, Status::Locked, Status::Locked, Status::Locked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store. Progress only ever rises through GamePrefs, so without this a
        // case could see the result of an earlier one.
        engine::PlayerPrefs::DeleteAll();
        // Progress from 0 up is stored the ordinary way and -1 stores nothing. Lower values go
        // straight into the store, since they stand for damaged data and not for a level won.
        if (c.progress >= 0) GamePrefs::UpdateCurrentLevelPassed(IdMapSelection::Zelphy, c.progress);
        if (c.progress < -1) engine::PlayerPrefs::SetInt(GamePrefs::ProgressKey(IdMapSelection::Zelphy), c.progress);
        Open("MainMenu");
        ASSERT_TRUE(Press("menu.map.1"));
        ASSERT_TRUE(Levels()->IsOpen());
        EXPECT_EQ(ShownMap(), IdMapSelection::Zelphy);
        ASSERT_EQ(Statuses(), c.expected);
        for (auto& cell : Levels()->Cells()) {
            // The overlay belongs to locked cells, the icon to locked and completed ones, and the
            // shine only to the level that can be played next.
            Status s = cell->Status();
            EXPECT_EQ(cell->m_textStatus->text(), CellLevelSelection::StatusText(s));
            EXPECT_EQ(cell->m_overlapLockedImage->gameObject()->activeSelf(), s == Status::Locked);
            EXPECT_EQ(cell->m_iconStatus->gameObject()->activeSelf(), s != Status::DoAction);
            EXPECT_EQ(cell->m_uiShiny->enabled(), s == Status::DoAction);
        }
        // Zelphy is the first map in the content. Its first level has index 0 but is labelled 1.
        const auto& first = Content().Maps()->Data()[0].LevelConfig()->Data()[0];
        EXPECT_EQ(Levels()->Cells()[0]->m_textLevel->text(), "LEVEL 1");
        EXPECT_EQ(Levels()->Cells()[0]->m_textCountRound->text(), "( " + std::to_string(first.RoundCount()) + " Rounds )");
    }
}

TEST_F(MenuTest, ALockedLevelIsRefusedAndAnOpenOneStartsTheMatch) {
    Open("MainMenu");
    ASSERT_TRUE(Press("menu.map.1"));
    // The press itself succeeds: a locked cell still takes it and answers with a notice, leaving
    // the shared selection empty and no load started.
    ASSERT_TRUE(Press("levels.level.2"));
    EXPECT_EQ(Levels()->m_notify->ShownText(), "Level is locked");
    EXPECT_FALSE(GameManager::levelSelected.levelData);
    EXPECT_FALSE(SceneLoader::IsLoading());

    ASSERT_TRUE(Press("levels.level.1"));
    ASSERT_TRUE(GameManager::levelSelected.chapter);
    EXPECT_EQ(GameManager::levelSelected.chapter->Id(), IdMapSelection::Zelphy);
    EXPECT_EQ(GameManager::levelSelected.indexLevel, 0);
    ASSERT_TRUE(GameManager::levelSelected.levelData);
    EXPECT_EQ(GameManager::levelSelected.levelData->Background(), "level_Zelphy_1");
    EXPECT_TRUE(SceneLoader::IsLoading());
    // Loading goes on over several frames, so the active scene is looked at only once it is over.
    ASSERT_TRUE(FramesUntil([] { return !SceneLoader::IsLoading(); }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainGame");
}

TEST_F(MenuTest, TheArrowsSwitchMapsAndStopAtBothEnds) {
    Open("MainMenu");
    ASSERT_TRUE(Press("menu.map.3"));
    ASSERT_EQ(ShownMap(), IdMapSelection::RangeOfFire);
    // Kept to show that a press at the end of the list leaves the cells alone and does not build
    // them again.
    auto* firstCell = Levels()->Cells()[0].Get();
    ASSERT_TRUE(Press("levels.next"));  // the last map: nothing happens
    EXPECT_EQ(ShownMap(), IdMapSelection::RangeOfFire);
    EXPECT_EQ(Levels()->Cells()[0].Get(), firstCell);  // same map, same cells

    // Two steps back, then a third press that finds the first map already shown.
    const IdMapSelection down[] = {IdMapSelection::Crystal, IdMapSelection::Zelphy, IdMapSelection::Zelphy};
    for (IdMapSelection expected : down) {
        ASSERT_TRUE(Press("levels.prev"));
        EXPECT_EQ(ShownMap(), expected);
        EXPECT_TRUE(Levels()->IsOpen());
        // The arrows move the carousel along with the list, so both must agree on the map.
        EXPECT_EQ(Menu()->ScrollView()->SelectedIndex(), Content().Maps()->FindIndex(expected));
    }
    ASSERT_TRUE(Press("levels.next"));
    EXPECT_EQ(ShownMap(), IdMapSelection::Crystal);
    EXPECT_EQ(Levels()->Cells().size(), Content().Maps()->Find(IdMapSelection::Crystal)->LevelConfig()->Data().size());

    ASSERT_TRUE(Press("levels.back"));
    // Leaves the list time to close before the menu is asked to answer again.
    World::RunFrames(40);
    EXPECT_FALSE(Levels()->IsOpen());
    EXPECT_TRUE(Press("menu.library"));  // the menu is back and answers
}

TEST_F(MenuTest, AfterAWonLevelTheMenuReopensThatMapsLevels) {
    // Sets up by hand what a won match leaves behind: the selection, the request to reopen the
    // levels and the new progress.
    GameManager::levelSelected = *Content().SelectLevel(IdMapSelection::RangeOfFire, 0);
    GameManager::isBackLevelPopup = true;
    GamePrefs::UpdateCurrentLevelPassed(IdMapSelection::RangeOfFire, 0);
    Open("MainMenu");
    // Opening the menu uses the flag up, which is why the second opening below shows the plain
    // menu.
    EXPECT_FALSE(GameManager::isBackLevelPopup);
    ASSERT_TRUE(Levels()->IsOpen());
    EXPECT_EQ(ShownMap(), IdMapSelection::RangeOfFire);
    EXPECT_EQ(Statuses()[0], Status::Completed);
    EXPECT_EQ(Statuses()[1], Status::DoAction);

    Open("MainMenu");  // a lost or left match: the menu as usual
    EXPECT_FALSE(Levels()->IsOpen());
}

// Goes through the loaded scenes and returns the first button with this console name, or null when
// there is none. The zoom test needs the component itself, to read its scale and position, where
// Press would only click it.
engine::Button* FindButton(const std::string& name) {
    for (engine::Scene* s : engine::SceneManager::LoadedScenes())
        for (engine::GameObject* root : s->GetRootGameObjects())
            for (engine::Button* b : root->GetComponentsInChildren<engine::Button>())
                if (b->consoleName() == name) return b;
    return nullptr;
}

TEST_F(MenuTest, MenuAndLevelCellsAndButtonsZoomUnderTheFingerAndTick) {
    // The carousel's cells and the buttons of the menu, then those of the level list with its cells.
    const std::vector<std::string> menu = {"menu.map.1", "menu.map.2", "menu.map.3", "menu.library", "menu.settings"};
    const std::vector<std::string> levels = {"levels.level.1", "levels.next", "levels.prev", "levels.back"};
    // An ASSERT inside the lambda leaves only that call, so the remaining buttons are still
    // checked.
    auto check = [](const std::string& name) {
        // A finger dragged off a carousel cell scrolls the carousel instead: no regrowing there.
        const bool inCarousel = name.rfind("menu.map.", 0) == 0;
        SCOPED_TRACE(name);
        engine::Button* b = FindButton(name);
        ASSERT_NE(b, nullptr);
        auto* zoom = b->GetComponent<ButtonZoom>();
        ASSERT_NE(zoom, nullptr);
        auto* sound = b->GetComponent<SoundClicked>();
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->idSound, SoundID::ButtonZoom);
        engine::Transform* target = b->transform();
        // The zoom is measured against the scale the button starts with, which need not be 1.
        const float before = target->localScale().x;
        // The point is taken while the button is at rest, and the same one is used later to come
        // back to it.
        const engine::Vector2 at = b->targetGraphic()->ScreenRect().center();
        engine::ScriptInput::Press(at);
        // Ten frames let the zoom settle, so the final scale can be compared closely.
        World::RunFrames(10);
        EXPECT_TRUE(zoom->IsDown());
        EXPECT_NEAR(target->localScale().x, before * ButtonZoom::kSizeRatio, 1e-3f);
        // Off the button it shrinks while still down, back on it it grows; released away it is not clicked.
        const engine::Vector2 away{2.f, 2.f};
        engine::ScriptInput::Move(away);
        World::RunFrames(10);
        EXPECT_NEAR(target->localScale().x, before, 1e-3f);
        if (!inCarousel) {
            engine::ScriptInput::Move(at);
            World::RunFrames(10);
            EXPECT_NEAR(target->localScale().x, before * ButtonZoom::kSizeRatio, 1e-3f);
            engine::ScriptInput::Move(away);
        }
        // Releasing away from the button matters for the checks that follow: a click on
        // "levels.level.1", for instance, would start loading the match and take the list away.
        engine::ScriptInput::Release(away);
        World::RunFrames(10);
        EXPECT_FALSE(zoom->IsDown());
        EXPECT_NEAR(target->localScale().x, before, 1e-3f);
    };
    Open("MainMenu");
    for (const std::string& name : menu) check(name);
    ASSERT_TRUE(Press("menu.map.2"));
    // Gives the level list time to open fully, so its buttons are at rest when their scale is
    // first read.
    World::RunFrames(60);
    ASSERT_TRUE(Levels()->IsOpen());
    for (const std::string& name : levels) check(name);
}

// The settings button opens the working popup over the menu; closing it gives the menu back.
TEST_F(MenuTest, SettingsOpenTheRealPopupAndCloseBackToTheMenu) {
    Open("MainMenu");
    ASSERT_TRUE(Press("menu.settings"));
    SettingPopup* popup = engine::FindObjectOfType<SettingPopup>();
    ASSERT_NE(popup, nullptr);
    World::RunFrames(20);
    // Modal: the menu under it takes no press while it is up.
    auto covered = engine::EventSystem::PressButton("menu.library");
    EXPECT_FALSE(covered);
    // Checking the reason as well keeps a press refused for another cause, such as a wrong name,
    // from passing as proof that the popup covers the menu.
    EXPECT_NE(covered.message.find("is covered by"), std::string::npos) << covered.message;
    // The setting is read first and not assumed, so the test checks that it flips, in the stored
    // preference and in the running sound manager alike.
    const bool music = GamePrefs::MusicEnabled();
    ASSERT_TRUE(Press("settings.music"));
    EXPECT_NE(GamePrefs::MusicEnabled(), music);
    EXPECT_EQ(SoundManager::Instance()->MusicEnabled(), !music);
    // Taken while the popup is still alive: the Ref turns false once the object is destroyed,
    // where the plain pointer would be left dangling.
    engine::Ref<SettingPopup> ref = popup;
    ASSERT_TRUE(Press("settings.close"));
    World::RunFrames(30);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Press("menu.library"));
}

}  // namespace
