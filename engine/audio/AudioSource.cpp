/*
 * A source holds its clip, volume and loop flag, and passes playback on to a voice of the current
 * AudioSystem backend. The voice is made on first play and remembered with its backend, because
 * its id means nothing to another one. Delayed starts wait in AudioSystem's list until its Tick
 * calls StartNow.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

int AudioSource::EnsureVoice() {
    AudioBackend& b = AudioSystem::Backend();
    // Zero means no voice yet. After a backend change the old id is given up and a new voice made.
    if (_voice == 0 || _voiceBackend != &b) {
        _voice = b.CreateVoice();
        _voiceBackend = &b;
    }
    return _voice;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warn("Audio source on '{}' is disabled and cannot play", gameObject()->Name());
    return false;
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_voice && _voiceBackend == &AudioSystem::Backend()) AudioSystem::Backend().SetLoop(_voice, loop);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    if (_voice && _voiceBackend == &AudioSystem::Backend()) AudioSystem::Backend().SetVolume(_voice, _volume);
}

// Tick comes here directly, without CanPlay; disabling a source has already cancelled its wait
// through Stop.
void AudioSource::StartNow() {
    _pending = false;
    AudioSystem::Backend().Play(EnsureVoice(), _clip, _loop, _volume);
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    _pending = false;
    AudioSystem::Untrack(this);
    StartNow();
}

void AudioSource::PlayDelayed(float delay) {
    if (!CanPlay()) return;
    if (delay <= 0.f) {
        Play();
        return;
    }
    _pending = true;
    // Only the start time is stored: asked at 10 s with a delay of 0.5, the clip starts at the
    // first Tick that reads 10.5 or later. What plays now goes on until then.
    _startAt = static_cast<double>(Time::unscaledTime()) + static_cast<double>(delay);
    AudioSystem::Track(this);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    AudioSystem::Backend().PlayOneShot(EnsureVoice(), clip, std::clamp(_volume * volumeScale, 0.f, 1.f));
}

void AudioSource::Stop() {
    _pending = false;
    AudioSystem::Untrack(this);
    if (_voice && _voiceBackend == &AudioSystem::Backend()) AudioSystem::Backend().Stop(_voice);
}

bool AudioSource::isPlaying() const {
    if (_pending) return true;
    return _voice && _voiceBackend == &AudioSystem::Backend() && AudioSystem::Backend().IsPlaying(_voice);
}

float AudioSource::time() const {
    if (!_voice || _voiceBackend != &AudioSystem::Backend()) return 0.f;
    return AudioSystem::Backend().Time(_voice);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    if (_voice && _voiceBackend == &AudioSystem::Backend()) AudioSystem::Backend().DestroyVoice(_voice);
    _voice = 0;
}

}  // namespace engine
