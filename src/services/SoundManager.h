#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "match/Singleton.h"
#include "services/MusicID.h"
#include "services/SoundID.h"
#include "services/SoundType.h"

/// Plays the music and the sound effects: one player for music and one per sound id, all on
/// the manager's own object. Lives for the whole process. Slots left empty in the layout get
/// the synthesised clips of SoundLibrary when the manager starts up.
class SoundManager : public Singleton<SoundManager> {
public:
    std::array<std::shared_ptr<engine::AudioClip>, static_cast<size_t>(MusicID::Count)> musicClips{};
    std::array<std::shared_ptr<engine::AudioClip>, static_cast<size_t>(SoundID::Count)> soundClips{};
    float musicVolume = 1.f;
    float soundVolume = 1.f;

    /// Plays a track from its start (silently while music is off); false when its slot is empty.
    static bool PlayMusic(MusicID musicID);
    static void StopMusic();
    static bool IsPlayingMusic();
    /// None plays nothing and returns true; anything else plays with Replace and no delay.
    static bool PlaySound(SoundID soundID);
    static bool PlaySound(SoundID soundID, SoundType type);
    static bool PlaySound(SoundID soundID, float delay);
    static bool PlaySound(SoundID soundID, SoundType type, float delay);
    static bool PlayRandomSound(const std::vector<SoundID>& soundIDs);
    /// Stops and disables that sound's player.
    static void StopSound(SoundID soundID);
    static void StopAllSounds();
    /// True when the sound has no player or its player is not playing.
    static bool IsSoundFinished(SoundID soundID);

    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float value);
    float SoundVolume() const { return soundVolume; }
    void SetSoundVolume(float value);
    bool MusicEnabled() const { return _isMusicEnabled; }
    /// Off keeps the music running at volume 0, so switching back on resumes where it was.
    void SetMusicEnabled(bool value);
    bool SoundEnabled() const { return _isSoundEnabled; }
    /// Off stops and disables every sound player.
    void SetSoundEnabled(bool value);
    void SetMusicSourceEnabled(bool value);

    engine::AudioSource* MusicSource() const { return _musicSource.Get(); }
    /// The player of a sound id, or null.
    engine::AudioSource* SoundSource(SoundID soundID) const;

protected:
    void Awake() override;

private:
    bool PlaySoundInternal(SoundID soundID, SoundType type, float delay);

    engine::Ref<engine::AudioSource> _musicSource;
    std::vector<engine::Ref<engine::AudioSource>> _soundSources;
    bool _isMusicEnabled = true;
    bool _isSoundEnabled = true;
};
