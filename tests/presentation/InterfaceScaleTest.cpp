#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "economy/ShopFixture.h"
#include "engine/core/Checksum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frontend/GamePrefs.h"
#include "match/MatchRandom.h"
#include "match/ReplayFile.h"
#include "presentation/InterfaceScale.h"
#include "services/GameSettings.h"

using ct::test::ShopFixture;

class InterfaceScaleTest : public ShopFixture {};

// The settings popup's control cycles the scale, stores it and applies it to the screen at once.
TEST_F(InterfaceScaleTest, TheSettingsControlAppliesAtOnceAndIsStored) {
    Start();
    auto width = [](const char* name) {
        engine::Button* b = engine::EventSystem::FindButton(name);
        return b ? b->targetGraphic()->ScreenRect().width : -1.f;
    };
    const float undo = width("hud.undo");
    ASSERT_EQ(Run("click hud.settings"), "");
    engine::World::RunFrames(30);
    for (int expected : {125, 150, 100}) {
        SCOPED_TRACE(expected);
        ASSERT_EQ(Run("click settings.scale"), "");
        engine::World::RunFrames(2);
        EXPECT_EQ(InterfaceScale::Current(), expected);
        EXPECT_FLOAT_EQ(engine::Canvas::InterfaceScale(), static_cast<float>(expected) / 100.f);
        EXPECT_EQ(GamePrefs::GetInt(InterfaceScale::kPrefKey, 0), expected);
        engine::Button* control = engine::EventSystem::FindButton("settings.scale");
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetComponentInChildren<engine::Text>()->text(), InterfaceScale::Text(expected));
    }
    EXPECT_FLOAT_EQ(width("hud.undo"), undo) << "back at 100 %, the same size";
    ASSERT_EQ(Run("click settings.scale"), "");
    engine::World::RunFrames(2);
    engine::Button* close = engine::EventSystem::FindButton("settings.close");
    ASSERT_NE(close, nullptr);
    // The popup needs little room, so 125 % makes it 125 % larger even on the reference screen.
    EXPECT_NEAR(close->targetGraphic()->ScreenRect().width, 200.f * 1.25f, 0.5f);
}

// `ui.scale` picks a scale for the run without storing it; bad stored values read as 100 %.
TEST_F(InterfaceScaleTest, TheRunSettingWinsWithoutBeingStored) {
    GamePrefs::SetInt(InterfaceScale::kPrefKey, 125);
    InterfaceScale::Load();
    EXPECT_EQ(InterfaceScale::Current(), 125);
    ASSERT_EQ(GameSettings::ApplyOverride("ui.scale=150"), "");
    InterfaceScale::Load();
    EXPECT_EQ(InterfaceScale::Current(), 150);
    EXPECT_EQ(GamePrefs::GetInt(InterfaceScale::kPrefKey, 0), 125);
    EXPECT_NE(GameSettings::ApplyOverride("ui.scale=175"), "");
    GameSettings::Reset();
    GamePrefs::SetInt(InterfaceScale::kPrefKey, 90);
    InterfaceScale::Load();
    EXPECT_EQ(InterfaceScale::Current(), 100);
    EXPECT_FALSE(InterfaceScale::Set(110));
    EXPECT_EQ(GamePrefs::GetInt(InterfaceScale::kPrefKey, 0), 90);
}

// A replay's taps are reference points on the layout it was played at: the file keeps the scale,
// older files read as 100 % and a scale the game does not offer is refused.
TEST_F(InterfaceScaleTest, AReplayKeepsItsScale) {
    ReplayFile r;
    r.content = "c";
    r.random = MatchRandom::Capture();
    r.uiScale = 150;
    std::string error;
    std::optional<ReplayFile> back = ReplayFile::Decode(r.Encode(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->uiScale, 150);

    // The header written otherwise, and the file signed again as the game would have.
    auto withHeader = [&](const std::function<void(nlohmann::json&)>& edit) {
        std::string text = r.Encode();
        const size_t firstEnd = text.find('\n');
        nlohmann::ordered_json header = nlohmann::ordered_json::parse(text.substr(0, firstEnd));
        nlohmann::json plain = header;
        edit(plain);
        std::string body = plain.dump() + text.substr(firstEnd, text.rfind('\n', text.size() - 2) + 1 - firstEnd);
        nlohmann::json end = nlohmann::json::parse(text.substr(text.rfind('\n', text.size() - 2) + 1));
        end["check"] = engine::Checksum::HexOf(body);
        return body + end.dump() + "\n";
    };
    back = ReplayFile::Decode(withHeader([](nlohmann::json& h) { h.erase("uiScale"); }), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->uiScale, 100);
    EXPECT_FALSE(ReplayFile::Decode(withHeader([](nlohmann::json& h) { h["uiScale"] = 175; }), error));
    EXPECT_NE(error.find("interface scale"), std::string::npos) << error;
}
