#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;

/// The process's audio output and its per-frame work (delayed starts, backend upkeep).
/// Until Init runs, a null backend is used, so sources work in every test.
class AudioSystem {
public:
    /// Headless: the null backend. Otherwise SDL_mixer, its device opened on a worker (the first
    /// sound waits for it), falling back to null at the first frame after it is found missing.
    static void Init(bool headless);
    /// Replaces the backend (tests). Sources made before keep working on the new one only after
    /// their next Play, so call this before building scenes.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& Backend();
    /// Shuts the device down (end of the run).
    static void Shutdown();

private:
    friend class AudioSource;
    static void Track(AudioSource* source);
    static void Untrack(AudioSource* source);
    static void EnsureHook();
    static void Tick();
};

/// The master output volume, 0..1.
class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace engine
