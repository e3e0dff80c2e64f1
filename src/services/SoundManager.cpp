/*
 * Runs one looping music player and one player per sound id, all created in Awake on the manager's
 * object. Awake first fills the empty clip slots, then builds the players in id order, so an id
 * doubles as an index into the clips and the players. The PlaySound overloads end in
 * PlaySoundInternal, which picks the player and applies the SoundType. Music is switched off by
 * volume and keeps running, while effects are switched off by disabling their players.
 */
#include "services/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "frontend/GamePrefs.h"
#include "services/ArtSoundCues.h"
#include "services/ArtSounds.h"
#include "services/SoundLibrary.h"

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    if (!IsAlive()) return;  // a duplicate that just removed itself
    // The art set's files where it is installed and a device plays them, else synthesised clips.
    for (size_t i = 0; i < musicClips.size(); ++i)
        if (!musicClips[i] && !(musicClips[i] = ArtSounds::Music(static_cast<MusicID>(i))))
            musicClips[i] = SoundLibrary::Music(static_cast<MusicID>(i));
    // The index is cast straight to an id, so slots follow the order of the enum.
    for (size_t i = 0; i < soundClips.size(); ++i)
        if (!soundClips[i] && !(soundClips[i] = ArtSounds::Sound(static_cast<SoundID>(i))))
            soundClips[i] = SoundLibrary::Sound(static_cast<SoundID>(i));

    gameObject()->AddComponent<ArtSoundCues>();
    auto* music = gameObject()->AddComponent<engine::AudioSource>();
    music->SetLoop(true);
    music->SetVolume(musicVolume);
    _musicSource = music;
    _soundSources.clear();
    // Even a slot without a clip gets a player; skipping it would shift the later players away
    // from their ids.
    for (auto& clip : soundClips) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        // Keeps the effects from sounding when the manager starts.
        source->playOnAwake = false;
        source->SetVolume(soundVolume);
        _soundSources.emplace_back(source);
    }
    // Must follow the creation of the music player, whose volume it changes. When the preference
    // is on it returns early and the volume set above stands.
    SetMusicEnabled(GamePrefs::MusicEnabled());
    // With music off the whole output is silent, sound effects included.
    engine::AudioListener::SetVolume(_isMusicEnabled ? 1.f : 0.f);
}

engine::AudioSource* SoundManager::SoundSource(SoundID soundID) const {
    auto i = static_cast<int>(soundID);
    // None is -1 and so has no player; Count lies past the end.
    if (i < 0 || i >= static_cast<int>(_soundSources.size())) return nullptr;
    return _soundSources[static_cast<size_t>(i)].Get();
}

bool SoundManager::PlayMusic(MusicID musicID) {
    SoundManager* self = Instance();
    auto i = static_cast<int>(musicID);
    if (i < 0 || i >= static_cast<int>(self->musicClips.size()) || !self->musicClips[static_cast<size_t>(i)]) return false;
    engine::AudioSource* source = self->_musicSource.Get();
    if (!source) return false;
    source->SetClip(self->musicClips[static_cast<size_t>(i)]);
    // With music off the track still starts, at volume 0, and the call returns true.
    source->SetVolume(self->_isMusicEnabled ? self->musicVolume : 0.f);
    source->Play();
    return true;
}

void SoundManager::StopMusic() {
    if (!Active()) return;
    if (auto* source = Instance()->_musicSource.Get()) source->Stop();
}

bool SoundManager::IsPlayingMusic() {
    if (!Active()) return false;
    auto* source = Instance()->_musicSource.Get();
    return source && source->isPlaying();
}

bool SoundManager::PlaySound(SoundID soundID) {
    // Only this overload accepts None as success; the others find no player for it and return
    // false.
    if (soundID == SoundID::None) return true;
    return Instance()->PlaySoundInternal(soundID, SoundType::Replace, 0.f);
}

bool SoundManager::PlaySound(SoundID soundID, SoundType type) { return Instance()->PlaySoundInternal(soundID, type, 0.f); }

// SoundType is a scoped enum, so a plain number as second argument selects this overload and means
// a delay.
bool SoundManager::PlaySound(SoundID soundID, float delay) {
    return Instance()->PlaySoundInternal(soundID, SoundType::Replace, delay);
}

bool SoundManager::PlaySound(SoundID soundID, SoundType type, float delay) {
    return Instance()->PlaySoundInternal(soundID, type, delay);
}

bool SoundManager::PlayRandomSound(const std::vector<SoundID>& soundIDs) {
    if (soundIDs.empty()) return false;
    // The result indexes the list directly, which relies on Range leaving out its upper bound. An
    // id listed twice is twice as likely.
    int index = engine::Random::Range(0, static_cast<int>(soundIDs.size()));
    return PlaySound(soundIDs[static_cast<size_t>(index)]);
}

bool SoundManager::PlaySoundInternal(SoundID soundID, SoundType type, float delay) {
    if (!_isSoundEnabled) return false;
    engine::AudioSource* source = SoundSource(soundID);
    // A player without a clip has nothing to play: reported like a missing one.
    if (!source || !source->clip()) return false;
    // StopSound, StopAllSounds and SetSoundEnabled(false) leave players disabled, so each request
    // enables its player again.
    source->SetEnabled(true);
    switch (type) {
        // A sound already playing is not restarted; it just goes on as a loop.
        case SoundType::Loop:
            source->SetLoop(true);
            if (source->isPlaying()) return true;
            break;
        case SoundType::Only:
            source->SetLoop(false);
            if (source->isPlaying()) return true;
            break;
        // Returns before the delay is looked at, so New plays at once.
        case SoundType::New:
            source->SetLoop(false);
            source->PlayOneShot(source->clip());
            return true;
        case SoundType::Replace:
            source->SetLoop(false);
            break;
        default:
            source->SetLoop(false);
            return true;
    }
    if (delay > 0.f) source->PlayDelayed(delay);
    else source->Play();
    return true;
}

void SoundManager::StopSound(SoundID soundID) {
    if (!Active()) return;
    if (auto* source = Instance()->SoundSource(soundID)) {
        source->Stop();
        source->SetEnabled(false);
    }
}

void SoundManager::StopAllSounds() {
    if (!Active()) return;
    for (auto& ref : Instance()->_soundSources)
        if (auto* source = ref.Get()) {
            source->Stop();
            source->SetEnabled(false);
        }
}

bool SoundManager::IsSoundFinished(SoundID soundID) {
    // Without an active manager nothing can be playing, so a caller waiting for the end is
    // released.
    if (!Active()) return true;
    auto* source = Instance()->SoundSource(soundID);
    return !source || !source->isPlaying();
}

void SoundManager::SetMusicVolume(float value) {
    musicVolume = std::clamp(value, 0.f, 1.f);
    // While music is off only the value is stored; SetMusicEnabled(true) applies it later.
    if (_isMusicEnabled)
        if (auto* source = _musicSource.Get()) source->SetVolume(musicVolume);
}

void SoundManager::SetSoundVolume(float value) {
    soundVolume = std::clamp(value, 0.f, 1.f);
    for (auto& ref : _soundSources)
        if (auto* source = ref.Get()) source->SetVolume(soundVolume);
}

void SoundManager::SetMusicEnabled(bool value) {
    if (value == _isMusicEnabled) return;
    _isMusicEnabled = value;
    if (auto* source = _musicSource.Get()) source->SetVolume(value ? musicVolume : 0.f);
}

void SoundManager::SetSoundEnabled(bool value) {
    if (value == _isSoundEnabled) return;
    _isSoundEnabled = value;
    // Switching back on enables no player here; each one wakes at its next play request.
    if (!value)
        for (auto& ref : _soundSources)
            if (auto* source = ref.Get()) source->SetEnabled(false);
}

// Leaves the music on/off flag and the volume alone.
void SoundManager::SetMusicSourceEnabled(bool value) {
    if (auto* source = _musicSource.Get()) source->SetEnabled(value);
}
