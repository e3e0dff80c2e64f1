#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

/// What an audio source asks of the device. A voice is one player's slot: its main clip plus
/// any one-shots laid over it. Volumes are 0..1 before the master volume.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;
    /// Starts `clip` from its beginning, replacing the voice's main clip (one-shots go on).
    virtual void Play(int voice, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) = 0;
    /// Lays a clip over whatever the voice plays; it ends on its own.
    virtual void PlayOneShot(int voice, const std::shared_ptr<AudioClip>& clip, float volume) = 0;
    /// Stops the main clip and the one-shots.
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    /// Changes looping of the running clip: on, it repeats; off, it ends after the current pass.
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    /// Seconds into the main clip's current pass.
    virtual float Time(int voice) const = 0;
    virtual void SetMasterVolume(float volume) = 0;
    /// Called once a frame.
    virtual void Update() {}
    /// No device could be opened: nothing will ever sound here.
    virtual bool Failed() const { return false; }
    virtual const char* Name() const = 0;
};

}  // namespace engine
