/*
 * Checks which of the art set's sound files play when the shop, experience and damage events
 * happen. The fixture puts a recording backend under AudioSystem, so each file played ends up in
 * `played`. Played(cue) then counts one cue's file and empties the list, so a check covers only
 * what came since the last one.
 */
#include "services/ArtSoundCues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/ShopFixture.h"
#include "engine/art/ArtLibrary.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "match/EventHandler.h"
#include "presentation/ArtConfig.h"
#include "presentation/ArtSetup.h"
#include "services/SoundManager.h"
#include "services/VideoAds.h"

namespace {

/// Stands in for the SDL_mixer device (the art set's files only play there) and writes down
/// every file it is asked to play.
class RecordingBackend : public engine::AudioBackend {
public:
    // Keeps a reference to the fixture's list, so the list must outlive the backend, which
    // AudioSystem owns.
    explicit RecordingBackend(std::vector<std::string>& played) : _played(played) {}
    int CreateVoice() override { return _next++; }
    void DestroyVoice(int) override {}
    void Play(int, const std::shared_ptr<engine::AudioClip>& clip, bool, float) override { Note(clip); }
    void PlayOneShot(int, const std::shared_ptr<engine::AudioClip>& clip, float) override { Note(clip); }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void SetLoop(int, bool) override {}
    bool IsPlaying(int) const override { return false; }
    float Time(int) const override { return 0.f; }
    void SetMasterVolume(float) override {}
    const char* Name() const override { return "sdl_mixer"; }

private:
    // Both ways of playing end here. A null clip or one without a file is left out, since a cue is
    // recognised by its file name.
    void Note(const std::shared_ptr<engine::AudioClip>& clip) {
        if (clip && !clip->file().empty()) _played.push_back(clip->file());
    }
    std::vector<std::string>& _played;
    int _next = 1;
};

class ArtSoundCuesTest : public ct::test::ShopFixture {
protected:
    // The backend and the art config are in place before SoundManager is made and the match
    // starts. The list is cleared last, so sounds from the start don't count in a test.
    void SetUp() override {
        ShopFixture::SetUp();
        engine::AudioSystem::SetBackend(std::make_unique<RecordingBackend>(played));
        std::string error;
        art = ArtConfig::LoadFile(CT_SOURCE_DATA_DIR, error);
        ASSERT_TRUE(art) << error;
        ArtConfig::SetCurrent(art);
        engine::ArtLibrary::SetRoot("/fixture-art");  // files are only named: nothing is decoded
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        Start();
        played.clear();
    }
    void TearDown() override {
        ShopFixture::TearDown();
        ArtSetup::Reset();
        engine::AudioSystem::Shutdown();
    }
    /// Times the cue's file was played since the last call.
    int Played(ArtConfig::Cue cue) {
        // Compared by ending, so a root folder in front of the cue's name does no harm. The clear
        // drops other cues' files as well: two cues of one action can't be asked for one after the
        // other.
        const std::string& file = art->CueSound(cue);
        int n = static_cast<int>(std::count_if(played.begin(), played.end(), [&](const std::string& p) { return p.ends_with(file); }));
        played.clear();
        return n;
    }

    std::vector<std::string> played;
    std::shared_ptr<const ArtConfig> art;
};

TEST_F(ArtSoundCuesTest, EveryRerollPlaysItsSoundAndARefusedOneStaysSilent) {
    battle->SetCoin(1);
    // The command answers "" here as well as for the paid roll below, so only the sound tells the
    // two apart.
    EXPECT_EQ(Run("click shop.reroll"), "");
    EXPECT_EQ(Played(ArtConfig::Cue::Reroll), 0) << "not enough coins: nothing was rolled";

    battle->SetCoin(4);
    EXPECT_EQ(Run("click shop.reroll"), "");
    EXPECT_EQ(Played(ArtConfig::Cue::Reroll), 1);

    VideoAds::Instance()->onFinished.Raise();
    EXPECT_EQ(Played(ArtConfig::Cue::Reroll), 0) << "the free roll comes half a second after the advert";
    // Half a second is 30 frames at 60 a second; 35 leaves a small margin.
    engine::World::RunFrames(35);
    EXPECT_EQ(Played(ArtConfig::Cue::Reroll), 1);

    // A new round's fresh offers are no re-roll.
    battle->SetStatusBattle(StatusBattle::Waiting);
    battle->SetStatusBattle(StatusBattle::Prepare);
    engine::World::RunFrames(2);
    EXPECT_EQ(Played(ArtConfig::Cue::Reroll), 0);
}

TEST_F(ArtSoundCuesTest, SalesLevelUpsAndCrystalStrikesPlayTheirCues) {
    EventHandler::OnSellSucess(nullptr);
    EXPECT_EQ(Played(ArtConfig::Cue::Sell), 1);
    EventHandler::OnExpUp(5);
    // Called only to empty the list: whether the first 5 counts as a level up is left open. It
    // sets the level that the next two calls are compared with.
    Played(ArtConfig::Cue::LevelUp);
    EventHandler::OnExpUp(5);
    EXPECT_EQ(Played(ArtConfig::Cue::LevelUp), 0) << "the same level again is no level up";
    EventHandler::OnExpUp(6);
    EXPECT_EQ(Played(ArtConfig::Cue::LevelUp), 1);
    EventHandler::OnTakeDamageMainPlayer(1, 1);
    EXPECT_EQ(Played(ArtConfig::Cue::CrystalStruck), 1);
}

}  // namespace
