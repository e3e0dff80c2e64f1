/*
 * Checks how names become stored keys, and how settings, wallet and map progress read back. Values
 * set through GamePrefs are looked up directly in PlayerPrefs, and raw values are put there to see
 * how GamePrefs reads them, so the stored format is pinned as well as the round trip. Named
 * settings live under hashed keys, while the generic accessors do not hash the name. Progress is
 * the index of the highest level won.
 */
#include "frontend/GamePrefs.h"

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "frontend/Keys.h"
#include "services/ServiceFixture.h"

using GamePrefsTest = ct::test::ServiceFixture;

TEST(Keys, HashIsFnv1aWrittenAsSignedDecimal) {
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"", "-2128831035"},     // the offset basis 0x811C9DC5 read as signed
        {"a", "-468965076"},     // 0xE40C292C
        {"foobar", "-1080231576"},  // 0xBF9CF968, the published FNV-1a test vector
    };
    // Here name is the text to hash and text the expected key. For "a", 0xE40C292C is 3826002220
    // unsigned; less 2^32 that is -468965076.
    for (const Case& c : cases) EXPECT_EQ(Keys::Hash(c.name), c.text) << c.name;
    EXPECT_EQ(Keys::Coin, Keys::Hash("Coin"));
    EXPECT_EQ(Keys::MusicEnabled, Keys::Hash("MusicEnabled"));
    const std::string all[] = {Keys::SoundEnabled, Keys::MusicEnabled, Keys::CurrentLevelSelected, Keys::Coin, Keys::Cash, Keys::Version};
    for (const std::string& k : all) {
        ASSERT_FALSE(k.empty());
        EXPECT_NE(k[0], '+');
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the key begins with "-0".
        EXPECT_NE(k.rfind("-0", 0), 0u);
    }
}

TEST_F(GamePrefsTest, FreshInstallDefaults) {
    EXPECT_EQ(GamePrefs::Coin(), 0);
    EXPECT_EQ(GamePrefs::Cash(), 0);
    EXPECT_TRUE(GamePrefs::MusicEnabled());
    EXPECT_TRUE(GamePrefs::SoundEnabled());
    EXPECT_EQ(GamePrefs::Version(), "");
    EXPECT_FALSE(GamePrefs::GetBool("SkipTutorial", false));
    // Nothing won has to be -1, because 0 already means that the first level is won.
    for (auto [map, name] : kIdMapSelectionNames) EXPECT_EQ(GamePrefs::GetCurrentLevelPassed(map), -1) << name;
}

TEST_F(GamePrefsTest, ValuesLiveUnderHashedKeysAndGenericAccessorsDoNot) {
    GamePrefs::SetCoin(12);
    GamePrefs::SetCash(3);
    GamePrefs::SetVersion("5");
    GamePrefs::SetMusicEnabled(false);
    // The fallback of -1 differs from the values expected here, so a missing key cannot pass for a
    // stored one, not even for the 0 of a switched-off setting.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Keys::Coin, -1), 12);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Keys::MusicEnabled, -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Keys::Version, ""), "5");
    // The same word through the generic accessor lands under a different key, so the wallet keeps
    // its 12.
    GamePrefs::SetInt("Coin", 5);
    EXPECT_EQ(GamePrefs::Coin(), 12);
    EXPECT_EQ(GamePrefs::GetInt("Coin", 0), 5);
    EXPECT_FALSE(GamePrefs::MusicEnabled());
    GamePrefs::SetFloat("f", 0.5f);
    GamePrefs::SetString("s", "t");
    EXPECT_FLOAT_EQ(GamePrefs::GetFloat("f", 0.f), 0.5f);
    EXPECT_EQ(GamePrefs::GetString("s", ""), "t");
}

TEST_F(GamePrefsTest, BooleansReadAsGreaterThanZero) {
    struct Case {
        int stored;
        bool reads;
    } cases[] = {{-5, false}, {0, false}, {1, true}, {7, true}};
    for (const Case& c : cases) {
        GamePrefs::SetInt("b", c.stored);
        // The fallback is the opposite of the expected reading, so a result that came from it
        // would fail.
        EXPECT_EQ(GamePrefs::GetBool("b", !c.reads), c.reads) << c.stored;
        engine::PlayerPrefs::SetInt(Keys::SoundEnabled, c.stored);
        EXPECT_EQ(GamePrefs::SoundEnabled(), c.reads) << c.stored;
    }
    GamePrefs::SetBool("t", true);
    EXPECT_EQ(GamePrefs::GetInt("t", 0), 1);
}

TEST_F(GamePrefsTest, ProgressPerMapKeepsTheHighestLevelWon) {
    EXPECT_EQ(GamePrefs::ProgressKey(IdMapSelection::Crystal), Keys::CurrentLevelSelected + "Crystal");
    GamePrefs::UpdateCurrentLevelPassed(IdMapSelection::Crystal, 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Keys::CurrentLevelSelected + "Crystal", -9), 2);
    EXPECT_EQ(GamePrefs::GetCurrentLevelPassed(IdMapSelection::Zelphy), -1);
    EXPECT_EQ(GamePrefs::GetCurrentLevelPassed(IdMapSelection::RangeOfFire), -1);
    GamePrefs::UpdateCurrentLevelPassed(IdMapSelection::Crystal, 0);  // replaying the first level
    EXPECT_EQ(GamePrefs::GetCurrentLevelPassed(IdMapSelection::Crystal), 2);
    GamePrefs::UpdateCurrentLevelPassed(IdMapSelection::Crystal, 3);
    EXPECT_EQ(GamePrefs::GetCurrentLevelPassed(IdMapSelection::Crystal), 3);
}

TEST_F(GamePrefsTest, ProgressBelowMinusOneReadsAsNothingWon) {
    // Written directly to the store, bypassing the rule that progress only rises. Winning level 0
    // afterwards must still register.
    engine::PlayerPrefs::SetInt(GamePrefs::ProgressKey(IdMapSelection::Zelphy), -5);
    EXPECT_EQ(GamePrefs::GetCurrentLevelPassed(IdMapSelection::Zelphy), -1);
    GamePrefs::UpdateCurrentLevelPassed(IdMapSelection::Zelphy, 0);
    EXPECT_EQ(GamePrefs::GetCurrentLevelPassed(IdMapSelection::Zelphy), 0);
}

TEST_F(GamePrefsTest, ResetErasesEveryKeyIncludingSkipTutorial) {
    GamePrefs::SetBool("SkipTutorial", true);
    GamePrefs::SetCoin(9);
    // This name belongs to none of the named settings, so a reset that erased only those would
    // leave it behind.
    GamePrefs::SetString("unlisted", "x");
    GamePrefs::UpdateCurrentLevelPassed(IdMapSelection::Zelphy, 1);
    GamePrefs::Reset();
    EXPECT_FALSE(GamePrefs::GetBool("SkipTutorial", false));
    EXPECT_EQ(GamePrefs::Coin(), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("unlisted"));
    EXPECT_EQ(GamePrefs::GetCurrentLevelPassed(IdMapSelection::Zelphy), -1);
}
