/*
 * Exercises the sound manager against the null audio backend, stepping frames so that playback
 * positions can be checked without a device. Tests ask for sounds and music through the static
 * calls, then look at the players behind them for position, volume and looping. The first call to
 * Instance creates the manager, so a test that needs other conditions at start-up must set them
 * before that call. The fixture gives each test a fresh world and default settings.
 */
#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "frontend/GamePrefs.h"
#include "services/ServiceFixture.h"
#include "services/SoundClicked.h"
#include "services/SoundLibrary.h"

using engine::World;

namespace {
class SoundManagerTest : public ct::test::ServiceFixture {
protected:
    // Turns seconds into frames at 60 per second. Adding a half rounds to the nearest frame
    // instead of cutting down: 0.15 s gives about 9.5, cut to 9 frames.
    static void Run(float seconds) { World::RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
    static engine::AudioSource* Player(SoundID id) { return SoundManager::Instance()->SoundSource(id); }
};
}  // namespace

TEST_F(SoundManagerTest, StartUpBuildsOnePlayerPerClipWithSynthesisedClips) {
    SoundManager* sm = SoundManager::Instance();
    for (int i = 0; i < static_cast<int>(SoundID::Count); ++i) {
        auto id = static_cast<SoundID>(i);
        ASSERT_NE(sm->SoundSource(id), nullptr);
        // The player shares the library's clip object, so both sides must agree by pointer, and
        // nothing sounds just because the manager started.
        EXPECT_EQ(sm->SoundSource(id)->clip(), SoundLibrary::Sound(id));
        EXPECT_FALSE(sm->SoundSource(id)->isPlaying());
        float len = SoundLibrary::Sound(id)->length();
        EXPECT_GT(len, 0.03f);
        EXPECT_LT(len, 1.5f) << "effects are short";
    }
    for (int i = 0; i < static_cast<int>(MusicID::Count); ++i) {
        float len = SoundLibrary::Music(static_cast<MusicID>(i))->length();
        EXPECT_GT(len, 2.f);
        EXPECT_LT(len, 15.f);
    }
    // Headless start-up synthesises nothing: the null backend only times clips.
    for (int i = 0; i < static_cast<int>(SoundID::Count); ++i) EXPECT_FALSE(SoundLibrary::Sound(static_cast<SoundID>(i))->loaded());
    for (int i = 0; i < static_cast<int>(MusicID::Count); ++i) EXPECT_FALSE(SoundLibrary::Music(static_cast<MusicID>(i))->loaded());
    // Each clip is as long as it promised before it was made.
    for (int i = 0; i < static_cast<int>(SoundID::Count) + static_cast<int>(MusicID::Count); ++i) {
        // One index runs over both lists: values below SoundID::Count are effects, and the first
        // value from there on maps to music track 0.
        auto clip = i < static_cast<int>(SoundID::Count) ? SoundLibrary::Sound(static_cast<SoundID>(i))
                                                         : SoundLibrary::Music(static_cast<MusicID>(i - static_cast<int>(SoundID::Count)));
        // The length has to be read before samples() is called, because that call makes the audio
        // data. Reading it later would compare the finished clip with itself. For the same reason
        // the loaded() checks come before this loop.
        const int promised = clip->sampleFrames();
        EXPECT_EQ(static_cast<int>(clip->samples().size()), promised) << clip->name();
        EXPECT_EQ(clip->sampleFrames(), promised) << clip->name();
    }
    EXPECT_NE(SoundLibrary::Sound(SoundID::CollectCoin)->samples(), SoundLibrary::Sound(SoundID::BuyHero)->samples());
    EXPECT_TRUE(sm->MusicSource()->loop());
    EXPECT_EQ(SoundLibrary::Sound(SoundID::None), nullptr);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f);
}

TEST_F(SoundManagerTest, PlayingRulesByType) {
    // Each row plays the same clip twice, first with one type and then with another, and lists
    // what the second call must do to the sound already playing.
    struct Case {
        const char* name;
        SoundType first, second;
        bool restarted;  // the second call began the clip again
        int oneShots;    // overlapping copies sounding after the second call
        bool loops;      // still playing well past the clip's length
    } cases[] = {
        {"Replace restarts", SoundType::Replace, SoundType::Replace, true, 0, false},
        {"Only leaves it playing", SoundType::Replace, SoundType::Only, false, 0, false},
        {"New overlaps", SoundType::Replace, SoundType::New, false, 1, false},
        {"Loop on a loop keeps it", SoundType::Loop, SoundType::Loop, false, 0, true},
        {"Loop on a playing clip makes it loop", SoundType::Replace, SoundType::Loop, false, 0, true},
        {"Only after Loop stops the looping", SoundType::Loop, SoundType::Only, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the row before left behind; a row that ends in a loop would otherwise still
        // be sounding here.
        SoundManager::StopAllSounds();
        ASSERT_TRUE(SoundManager::PlaySound(SoundID::CollectCoin, c.first));
        // Nine frames put the clip at about 0.15 s, which separates the two results below: a
        // restart reads under 0.02 s, an undisturbed clip over 0.1 s.
        Run(0.15f);
        ASSERT_TRUE(SoundManager::PlaySound(SoundID::CollectCoin, c.second));
        engine::AudioSource* p = Player(SoundID::CollectCoin);
        EXPECT_TRUE(p->isPlaying());
        if (c.restarted) EXPECT_LT(p->time(), 0.02f);
        else EXPECT_GT(p->time(), 0.1f);
        EXPECT_EQ(audio->OneShotsPlaying(p->voiceId()), c.oneShots);
        // Two seconds is longer than the 1.5 s limit that the start-up test sets for effects, so a
        // player still running here must be looping.
        Run(2.f);
        EXPECT_EQ(p->isPlaying(), c.loops);
    }
}

TEST_F(SoundManagerTest, NoneDelayAndRandomForms) {
    // None counts as a successful request that starts no player, while Count, further down, is
    // refused as out of range.
    EXPECT_TRUE(SoundManager::PlaySound(SoundID::None));
    for (int i = 0; i < static_cast<int>(SoundID::Count); ++i) EXPECT_FALSE(Player(static_cast<SoundID>(i))->isPlaying());

    ASSERT_TRUE(SoundManager::PlaySound(SoundID::BuyHero, 0.5f));
    // The delay is 0.5 s. After 0.4 s the position is still zero; after 0.2 s more, 0.6 s in all,
    // the clip has begun.
    Run(0.4f);
    EXPECT_FLOAT_EQ(Player(SoundID::BuyHero)->time(), 0.f);
    Run(0.2f);
    EXPECT_GT(Player(SoundID::BuyHero)->time(), 0.f);
    // New ignores the delay.
    ASSERT_TRUE(SoundManager::PlaySound(SoundID::NewWay, SoundType::New, 5.f));
    EXPECT_FALSE(SoundManager::IsSoundFinished(SoundID::NewWay));

    SoundManager::StopAllSounds();
    EXPECT_TRUE(SoundManager::PlayRandomSound({SoundID::BattleWin, SoundID::BattleLose}));
    // The choice is random, so the test only asks that exactly one of the two is sounding. This
    // needs the StopAllSounds above, so that neither was running before.
    EXPECT_NE(SoundManager::IsSoundFinished(SoundID::BattleWin), SoundManager::IsSoundFinished(SoundID::BattleLose));
    EXPECT_FALSE(SoundManager::PlayRandomSound({}));
    EXPECT_FALSE(SoundManager::PlaySound(SoundID::Count));
    EXPECT_TRUE(SoundManager::IsSoundFinished(SoundID::Count));
}

TEST_F(SoundManagerTest, EmptySlotsReportFalse) {
    SoundManager* sm = SoundManager::Instance();
    // Clears the manager's own slot for the track, so PlayMusic has nothing to play and must say
    // so instead of starting an empty source.
    sm->musicClips[static_cast<size_t>(MusicID::BGM)] = nullptr;
    EXPECT_FALSE(SoundManager::PlayMusic(MusicID::BGM));
    EXPECT_FALSE(SoundManager::IsPlayingMusic());
    sm->SoundSource(SoundID::ButtonZoom)->SetClip(nullptr);
    EXPECT_FALSE(SoundManager::PlaySound(SoundID::ButtonZoom));
}

TEST_F(SoundManagerTest, SoundSwitchStopsEverythingAndRefusesUntilOn) {
    SoundManager* sm = SoundManager::Instance();
    SoundManager::PlaySound(SoundID::BattleWin);
    SoundManager::PlaySound(SoundID::CollectCoin, SoundType::Loop);
    // Switching off must end both kinds of sound, the single play and the loop, and not merely
    // mute them.
    sm->SetSoundEnabled(false);
    EXPECT_TRUE(SoundManager::IsSoundFinished(SoundID::BattleWin));
    EXPECT_TRUE(SoundManager::IsSoundFinished(SoundID::CollectCoin));
    EXPECT_FALSE(SoundManager::PlaySound(SoundID::BattleWin));
    sm->SetSoundEnabled(true);
    Run(0.1f);
    // The loop was stopped rather than paused, so it must be asked for again after the switch
    // comes back on.
    EXPECT_TRUE(SoundManager::IsSoundFinished(SoundID::CollectCoin)) << "switching on plays nothing by itself";
    EXPECT_TRUE(SoundManager::PlaySound(SoundID::BattleWin));
    EXPECT_FALSE(SoundManager::IsSoundFinished(SoundID::BattleWin));

    SoundManager::StopSound(SoundID::BattleWin);
    EXPECT_TRUE(SoundManager::IsSoundFinished(SoundID::BattleWin));
    // StopSound also disables the player component, so PlaySound has to enable it again before the
    // clip can be heard.
    EXPECT_FALSE(Player(SoundID::BattleWin)->enabled());
    EXPECT_TRUE(SoundManager::PlaySound(SoundID::BattleWin)) << "playing enables the player again";
}

TEST_F(SoundManagerTest, VolumesAreClamped) {
    SoundManager* sm = SoundManager::Instance();
    struct Case {
        float set, stored;
    } cases[] = {{1.5f, 1.f}, {-1.f, 0.f}, {0.4f, 0.4f}};
    // Values are held to the range 0 to 1: 1.5 is stored as 1, -1 as 0, and 0.4 is kept. A sound
    // volume reaches every effect player, a music volume the single music source.
    for (const Case& c : cases) {
        sm->SetSoundVolume(c.set);
        EXPECT_FLOAT_EQ(sm->SoundVolume(), c.stored);
        for (int i = 0; i < static_cast<int>(SoundID::Count); ++i) EXPECT_FLOAT_EQ(Player(static_cast<SoundID>(i))->volume(), c.stored);
        sm->SetMusicVolume(c.set);
        EXPECT_FLOAT_EQ(sm->MusicVolume(), c.stored);
        EXPECT_FLOAT_EQ(sm->MusicSource()->volume(), c.stored);
    }
    // The chosen volume and the source's volume are separate. With music off, 0.8 is remembered
    // while the source stays at 0; switching on copies the remembered value to the source.
    sm->SetMusicEnabled(false);
    sm->SetMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(sm->MusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(sm->MusicSource()->volume(), 0.f) << "music off stays silent";
    sm->SetMusicEnabled(true);
    EXPECT_FLOAT_EQ(sm->MusicSource()->volume(), 0.8f);
}

TEST_F(SoundManagerTest, MusicOffKeepsItRunningSoItResumesWhereItWas) {
    SoundManager* sm = SoundManager::Instance();
    ASSERT_TRUE(SoundManager::PlayMusic(MusicID::BGInGame));
    Run(1.f);
    sm->SetMusicEnabled(false);
    EXPECT_FLOAT_EQ(sm->MusicSource()->volume(), 0.f);
    EXPECT_TRUE(SoundManager::IsPlayingMusic());
    // Time goes on while the music is silent: 1 s heard plus 0.5 s muted gives the position of 1.5
    // s expected below. Tracks are longer than 2 s, so the position has not wrapped round.
    Run(0.5f);
    sm->SetMusicEnabled(true);
    EXPECT_FLOAT_EQ(sm->MusicSource()->volume(), 1.f);
    EXPECT_NEAR(sm->MusicSource()->time(), 1.5f, 0.05f);

    ASSERT_TRUE(SoundManager::PlayMusic(MusicID::BattlePrepare));
    EXPECT_LT(sm->MusicSource()->time(), 0.02f) << "a new track starts from its beginning";
    SoundManager::StopMusic();
    EXPECT_FALSE(SoundManager::IsPlayingMusic());
}

TEST_F(SoundManagerTest, StoredMusicOffSilencesTheWholeOutputAtStartUp) {
    // The preference must be stored before Instance() creates the manager, which reads it at
    // start-up. The listener volume it sets to 0 is shared, and the fixture puts it back to 1 for
    // the next test.
    GamePrefs::SetMusicEnabled(false);
    SoundManager* sm = SoundManager::Instance();
    EXPECT_FALSE(sm->MusicEnabled());
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.f);
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0.f);
    // Music switched off does not refuse a track as the sound switch refuses an effect: the call
    // succeeds and the source runs at volume 0.
    ASSERT_TRUE(SoundManager::PlayMusic(MusicID::BGM));
    EXPECT_FLOAT_EQ(sm->MusicSource()->volume(), 0.f);
    EXPECT_TRUE(SoundManager::IsPlayingMusic());
}

TEST_F(SoundManagerTest, StopsWithoutAManagerDoNothingAndDuplicatesRemoveThemselves) {
    // These calls must come before the first Instance() in this test, since that would create the
    // manager whose absence is being checked.
    SoundManager::StopMusic();
    SoundManager::StopSound(SoundID::CollectCoin);
    SoundManager::StopAllSounds();
    EXPECT_FALSE(SoundManager::IsPlayingMusic());
    EXPECT_FALSE(SoundManager::Active()) << "stops never create a manager";

    SoundManager* first = SoundManager::Instance();
    auto* copy = engine::GameObject::Create("Another");
    // Adding a second manager takes its whole game object down at once, and the first one stays
    // the instance.
    copy->AddComponent<SoundManager>();
    EXPECT_FALSE(copy->IsAlive());
    EXPECT_EQ(SoundManager::Instance(), first);

    auto* button = engine::GameObject::Create("Button")->AddComponent<SoundClicked>();
    button->idSound = SoundID::ButtonZoom;
    button->OnClick();
    EXPECT_FALSE(SoundManager::IsSoundFinished(SoundID::ButtonZoom));
}
