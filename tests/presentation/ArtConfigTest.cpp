/*
 * Checks ArtConfig from two sides: the game's own art.json has to load with its heroes, cues and
 * sampled maps filled in, and a damaged copy has to be refused with a message that says where and
 * why. The damaged copies start from the real mapping, so one edit is the sole reason for a
 * refusal. Each goes back to text and through ArtConfig::Parse, the way a file's content would.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "presentation/ArtConfig.h"

namespace {

nlohmann::json GameMapping() {
    std::ifstream in(std::string(CT_SOURCE_DATA_DIR) + "/art.json");
    return nlohmann::json::parse(in);
}

// Returns the parse error for a mapping, empty when it is accepted. On the way it checks the
// contract callers rely on: a null result comes with a message, and a usable one leaves the
// message empty.
std::string Problem(const nlohmann::json& j) {
    std::string error;
    auto art = ArtConfig::Parse(j.dump(), error);
    EXPECT_EQ(art == nullptr, !error.empty());
    return error;
}

}  // namespace

TEST(ArtConfig, TheGamesMappingCoversEveryHeroMapSoundAndMusic) {
    std::string error;
    auto art = ArtConfig::LoadFile(CT_SOURCE_DATA_DIR, error);
    ASSERT_TRUE(art) << error;
    // Runs over the enum's values up to Count, so a hero type added before Count without an entry
    // in art.json fails here with its index.
    for (int i = 0; i < static_cast<int>(HeroType::Count); ++i) {
        const HeroArt* h = art->Hero(static_cast<HeroType>(i));
        ASSERT_NE(h, nullptr) << i;
        EXPECT_FALSE(h->idle.empty());
        // An impact is an index into the frames, so 0 is valid; a negative one would leave the
        // melee blow without a frame to land on.
        EXPECT_GE(h->melee.impact, 0);
    }
    EXPECT_FALSE(art->Hero(HeroType::Lich)->projectile.empty());  // it shoots
    EXPECT_TRUE(art->Hero(HeroType::JungleTroll)->ranged.empty());
    EXPECT_FALSE(art->Music(MusicID::BattlePrepare).empty());
    EXPECT_FALSE(art->Sound(SoundID::CollectCoin).empty());
    for (int i = 0; i < static_cast<int>(ArtConfig::Cue::Count); ++i) EXPECT_FALSE(art->CueSound(static_cast<ArtConfig::Cue>(i)).empty()) << i;
    EXPECT_FALSE(art->Map(IdMapSelection::RangeOfFire)->landscape.empty());
    EXPECT_EQ(art->Map(IdMapSelection::RangeOfFire)->focus, engine::Vector2(0.5f, 0.5f)) << "the middle unless one is given";
    EXPECT_GT(art->Map(IdMapSelection::Crystal)->focus.y, 0.5f) << "the portrait landscape keeps the slope below its sky";
}

TEST(ArtConfig, ABrokenMappingNamesThePlaceAndTheProblem) {
    struct Case {
        // The name labels a failure, change edits the parsed mapping in place, and says is a
        // fragment expected somewhere in the message. The lambdas capture nothing, which lets them
        // convert to the plain function pointer.
        const char* name;
        void (*change)(nlohmann::json&);
        const char* says;
    } cases[] = {
        {"unknown hero", [](nlohmann::json& j) { j["heroes"]["Dragonling"] = j["heroes"]["Lich"]; }, "/heroes: unknown name \"Dragonling\""},
        {"missing hero", [](nlohmann::json& j) { j["heroes"].erase("Yeti"); }, "/heroes: missing \"Yeti\""},
        {"impact past the frames", [](nlohmann::json& j) { j["heroes"]["Lich"]["melee"]["impact"] = 99; }, "/heroes/Lich/melee/impact"},
        {"no frames", [](nlohmann::json& j) { j["heroes"]["Wolf"]["idle"]["frames"] = nlohmann::json::array(); }, "/heroes/Wolf/idle/frames"},
        {"path out of the set", [](nlohmann::json& j) { j["crystal"] = "../../etc/passwd"; }, "/crystal: must stay inside"},
        {"absolute path", [](nlohmann::json& j) { j["sounds"]["BuyHero"] = "/etc/passwd"; }, "/sounds/BuyHero: must be relative"},
        {"missing music", [](nlohmann::json& j) { j["music"].erase("BGM"); }, "/music: missing \"BGM\""},
        {"unknown field", [](nlohmann::json& j) { j["heroes"]["Lich"]["walk"] = 1; }, "/heroes/Lich: unknown field \"walk\""},
        {"projectile without ranged frames", [](nlohmann::json& j) { j["heroes"]["Lich"].erase("ranged"); }, "/heroes/Lich: a projectile"},
        {"event without its sound", [](nlohmann::json& j) { j["events"].erase("sell"); }, "/events: missing field \"sell\""},
        {"re-roll without its sound", [](nlohmann::json& j) { j["events"].erase("reroll"); }, "/events: missing field \"reroll\""},
        {"zero seconds", [](nlohmann::json& j) { j["effects"]["crit"]["seconds"] = 0; }, "/effects/crit/seconds"},
        {"focus off the picture", [](nlohmann::json& j) { j["maps"]["Zelphy"]["focus"] = {0.5, 1.2}; }, "/maps/Zelphy/focus: must be [x, y]"},
        {"focus not a point", [](nlohmann::json& j) { j["maps"]["Zelphy"]["focus"] = 0.5; }, "/maps/Zelphy/focus: must be [x, y]"},
    };
    for (const Case& c : cases) {
        // The mapping is read afresh for each case because change alters it; a shared copy would
        // carry one case's damage into the next.
        nlohmann::json j = GameMapping();
        c.change(j);
        std::string error = Problem(j);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(error.rfind("art.json: ", 0), 0u) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(ArtConfig::Parse("{\"heroes\": [", error));
    EXPECT_NE(error.find("invalid JSON"), std::string::npos) << error;
    EXPECT_FALSE(ArtConfig::LoadFile("/nonexistent-folder", error));
    // The same string held the JSON error just before, so the exact comparison also shows that a
    // new failure replaces the old text.
    EXPECT_EQ(error, "art.json: cannot be read: No such file or directory");
}
