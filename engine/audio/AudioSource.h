#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioBackend;

/// A player on a game object: a clip, a loop flag and a volume. Disabling it stops it; a
/// disabled source refuses to play. Delays and playback run on the real-time game clock, so a
/// paused match (time scale 0) does not freeze its sounds.
class AudioSource : public Behaviour {
public:
    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    float volume() const { return _volume; }
    /// Clamped to 0..1; applies at once to what is playing.
    void SetVolume(float volume);
    bool playOnAwake = false;

    /// Starts the clip from its beginning (a running clip restarts).
    void Play();
    /// Starts the clip after `delay` seconds; a later Play, PlayDelayed or Stop replaces it.
    void PlayDelayed(float delay);
    /// Plays a clip once over whatever this source plays, at volume × volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.f);
    void Stop();
    /// Playing, or waiting for a delayed start.
    bool isPlaying() const;
    /// Seconds into the clip's current pass; 0 when stopped.
    float time() const;
    /// The backend voice of this source; 0 until it first plays.
    int voiceId() const { return _voice; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    bool CanPlay() const;
    void StartNow();
    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.f;
    int _voice = 0;
    const AudioBackend* _voiceBackend = nullptr;  // the backend the voice was made on
    bool _pending = false;
    double _startAt = 0;
    int EnsureVoice();
};

}  // namespace engine
