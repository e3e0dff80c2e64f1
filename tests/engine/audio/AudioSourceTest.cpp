#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"
#include "support/FixtureArtSet.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
class AudioSourceTest : public ct::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto b = std::make_unique<NullAudioBackend>();
        // Taken before the move, which leaves b empty. AudioSystem owns the backend from then on,
        // and this pointer is only for inspecting it.
        backend = b.get();
        AudioSystem::SetBackend(std::move(b));
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(clip);
    }
    void TearDown() override {
        // The base teardown runs while the backend is still installed; after Shutdown the backend
        // pointer must not be used.
        EngineFixture::TearDown();
        AudioSystem::Shutdown();
    }
    /// Runs frames for `seconds` of game time.
    static void Run(float seconds) { World::RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    std::shared_ptr<AudioClip> clip = AudioSynth(0.5f).Note(0, 0.5f, 440, 1).Build("half-second");
    NullAudioBackend* backend = nullptr;
    AudioSource* source = nullptr;
};
}  // namespace

TEST_F(AudioSourceTest, ClipPlaysForItsLengthUnlessItLoops) {
    EXPECT_NEAR(clip->length(), 0.5f, 1e-4f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Run(0.4f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4f, 0.02f);
    Run(0.2f);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    // Two seconds are four passes of the clip. The next 0.1 s enters the fifth and leaves about
    // 0.4 s of it, which the closing 0.45 s run outlasts.
    Run(2.f);
    EXPECT_TRUE(source->isPlaying());
    // Looping switched off mid-pass: the pass under way finishes, then it stops.
    Run(0.1f);
    source->SetLoop(false);
    EXPECT_TRUE(source->isPlaying());
    Run(0.45f);
    EXPECT_FALSE(source->isPlaying());
}

// Headless runs time clips on the null backend: a deferred clip is timed by its promised length
// and never made; the first real use makes it once.
TEST_F(AudioSourceTest, DeferredClipIsTimedWithoutBeingMade) {
    int made = 0;
    // The promised frame count and the rate give the length, so timing needs no samples. The maker
    // counts its calls to prove that playing on the null backend does not run it.
    auto deferred = AudioClip::Deferred("deferred", AudioSynth::kRate, 1, AudioSynth::Frames(0.5f), [&made] {
        ++made;
        return AudioSynth(0.5f).Note(0, 0.5f, 440, 1).Pcm();
    });
    EXPECT_NEAR(deferred->length(), 0.5f, 1e-4f);
    source->SetClip(deferred);
    source->Play();
    Run(0.4f);
    EXPECT_TRUE(source->isPlaying());
    Run(0.2f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(deferred->loaded());
    // This is the first call that needs real samples, so it runs the maker. The next line reads
    // them again, and the count of 1 shows that they were kept.
    EXPECT_EQ(deferred->samples().size(), static_cast<size_t>(AudioSynth::Frames(0.5f)));
    EXPECT_EQ(deferred->samples(), clip->samples()) << "the same synthesis as an eager clip";
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(deferred->loaded());
    EXPECT_NEAR(deferred->length(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, PausedGameTimeDoesNotFreezeSound) {
    // Frames still run at scale zero, and 0.6 s of them outlasts the half-second clip, so voices
    // cannot be following scaled time. The scale is static and has to be put back to 1 afterwards.
    Time::SetTimeScale(0.f);
    source->Play();
    Run(0.6f);
    EXPECT_FALSE(source->isPlaying());
    Time::SetTimeScale(1.f);
}

TEST_F(AudioSourceTest, PlayDelayedStartsLaterAndStopOrPlayCancelsIt) {
    source->PlayDelayed(0.3f);
    EXPECT_TRUE(source->isPlaying()) << "a scheduled start counts as playing";
    // The delay is 0.3 s: after 0.25 s nothing has sounded, and after 0.35 s in total the clip is
    // about 0.05 s in, inside the bounds checked below.
    Run(0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.f) << "not started yet";
    Run(0.1f);
    EXPECT_GT(source->time(), 0.f);
    EXPECT_LT(source->time(), 0.1f);

    source->Stop();
    source->PlayDelayed(0.3f);
    source->Stop();
    Run(0.5f);
    EXPECT_FALSE(source->isPlaying()) << "Stop cancelled the delayed start";

    source->PlayDelayed(1.f);
    source->Play();  // starts now and forgets the delay
    // The immediate start has ended by 0.6 s. The second run reaches 1.2 s, where a delayed start
    // at 1 s that had survived would still be sounding.
    Run(0.6f);
    EXPECT_FALSE(source->isPlaying());
    Run(0.6f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
    source->PlayOneShot(clip);
    // The first shot is only 0.2 s into its half second, so the second one overlaps it. Play is
    // not called in this test, so isPlaying must count one-shots too.
    Run(0.2f);
    source->PlayOneShot(clip);
    EXPECT_EQ(backend->OneShotsPlaying(source->voiceId()), 2);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourceIsSilentAndRefusesToPlay) {
    source->SetLoop(true);
    source->Play();
    // Disabling silences even a looping clip, and the Play that follows is refused while the
    // source stays disabled.
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // No check follows: the source is destroyed while its loop is playing, and the frame only has
    // to complete.
    Object::Destroy(source->gameObject());
    World::RunFrame();
}

TEST_F(AudioSourceTest, VolumesAreClampedAndReachTheBackend) {
    source->Play();
    source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source->volume(), 1.f);
    source->SetVolume(-1.f);
    EXPECT_FLOAT_EQ(source->volume(), 0.f);
    EXPECT_FLOAT_EQ(backend->Volume(source->voiceId()), 0.f);
    AudioListener::SetVolume(2.f);
    EXPECT_FLOAT_EQ(backend->masterVolume(), 1.f);
    AudioListener::SetVolume(0.f);
    EXPECT_FLOAT_EQ(backend->masterVolume(), 0.f);
    // The listener's volume is static, so full volume is restored for whatever runs next.
    AudioListener::SetVolume(1.f);
}

// SDL_mixer on SDL's dummy driver: the real backend without a sound card.
TEST(SdlAudioBackend, PlaysOnTheDummyDriver) {
    // SDL picks its driver when audio is initialised, so the variable has to be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioBackend sdl;
    if (!sdl.Open()) GTEST_SKIP() << "SDL dummy audio driver not available";
    auto tone = AudioSynth(0.3f).Note(0, 0.3f, 440, 1).Build("tone");
    auto deferred = AudioClip::Deferred("deferred", AudioSynth::kRate, 1, AudioSynth::Frames(0.3f),
                                        [] { return AudioSynth(0.3f).Note(0, 0.3f, 660, 1).Pcm(); });
    int music = sdl.CreateVoice();
    int effect = sdl.CreateVoice();
    sdl.Play(music, tone, true, 0.f);  // silent music still runs
    sdl.Play(effect, tone, false, 1.f);
    sdl.PlayOneShot(effect, tone, 1.f);
    sdl.PlayOneShot(effect, deferred, 1.f);
    EXPECT_TRUE(deferred->loaded()) << "a real device makes the clip it plays";
    EXPECT_TRUE(sdl.IsPlaying(music));
    EXPECT_TRUE(sdl.IsPlaying(effect));
    // The effect voice carries a clip and two one-shots at this point. Stop must end them together
    // and leave the music's voice running.
    sdl.Stop(effect);
    EXPECT_FALSE(sdl.IsPlaying(effect));
    EXPECT_TRUE(sdl.IsPlaying(music));
    sdl.DestroyVoice(music);
    sdl.DestroyVoice(effect);
}

// Sound files of the art set: effects decoded on their first play, music streamed.
TEST(SdlAudioBackend, PlaysOggFilesDecodedOrStreamed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ct::test::TempDir dir;
    ASSERT_TRUE(ct::test::FixtureArtSet::WriteOgg(dir / "hit.ogg", 0.25f));
    ASSERT_TRUE(ct::test::FixtureArtSet::WriteOgg(dir / "theme.ogg", 1.f));
    SdlAudioBackend sdl;
    if (!sdl.Open()) GTEST_SKIP() << "SDL dummy audio driver not available";
    // The last argument selects streaming: false decodes the whole file, true streams it.
    auto hit = AudioClip::FromFile("hit", (dir / "hit.ogg").string(), false);
    auto theme = AudioClip::FromFile("theme", (dir / "theme.ogg").string(), true);
    // Making a clip from a missing file does not fail here; the failure shows only as silence once
    // it is played.
    auto broken = AudioClip::FromFile("broken", (dir / "none.ogg").string(), false);
    int music = sdl.CreateVoice(), effect = sdl.CreateVoice();
    sdl.Play(music, theme, true, 0.5f);
    sdl.Play(effect, hit, false, 1.f);
    EXPECT_TRUE(sdl.IsPlaying(music));
    EXPECT_TRUE(sdl.IsPlaying(effect));
    EXPECT_NEAR(hit->length(), 0.25f, 0.02f);
    EXPECT_NEAR(theme->length(), 1.f, 0.05f);
    // A new clip on the music's voice takes the stream's place; stopping ends it.
    sdl.Stop(music);
    EXPECT_FALSE(sdl.IsPlaying(music));
    EXPECT_TRUE(sdl.IsPlaying(effect));
    // A file that cannot be read stays silent instead of failing the game.
    sdl.Play(effect, broken, false, 1.f);
    EXPECT_FALSE(sdl.IsPlaying(effect));
    sdl.DestroyVoice(music);
    sdl.DestroyVoice(effect);
}

// The device opens on a worker while the game starts; the first sound waits for it, and what
// was set before (the master volume of the stored music switch) reaches the mixer once it is open.
TEST(SdlAudioBackend, OpenedInTheBackgroundPlaysFromTheFirstSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto tone = AudioSynth(0.3f).Note(0, 0.3f, 440, 1).Build("tone");
    SdlAudioBackend sdl;
    sdl.OpenInBackground();
    sdl.SetMasterVolume(0.f);
    const int voice = sdl.CreateVoice();
    sdl.SetVolume(voice, 0.5f);
    sdl.Play(voice, tone, true, 0.5f);
    if (sdl.Failed()) GTEST_SKIP() << "SDL dummy audio driver not available";
    EXPECT_TRUE(sdl.IsPlaying(voice)) << "the first Play waited for the device";
    std::string error;
    EXPECT_EQ(MixerLibrary::Get(error)->MasterVolume(-1), 0) << "the master volume set while opening applies";
    sdl.DestroyVoice(voice);
}

// Without a device the system falls back to the null backend, whose books the sources move to.
TEST_F(AudioSourceTest, MissingDeviceFallsBackToTheNullBackend) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioSystem::Init(false);
    EXPECT_STREQ(AudioSystem::Backend().Name(), "sdl_mixer") << "opening, not known yet";
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "no device: nothing sounds";
    // The switch comes at a frame once the worker that tried has ended.
    ASSERT_TRUE(ct::test::WaitUntil([] { return std::string(AudioSystem::Backend().Name()) == "null"; }, [] { World::RunFrame(); }));
    source->Play();
    EXPECT_TRUE(source->isPlaying()) << "the null backend times the clip";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
