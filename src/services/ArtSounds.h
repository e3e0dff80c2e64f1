#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "services/MusicID.h"
#include "services/SoundID.h"

namespace engine {
class AudioSource;
}

/// The art set's sounds and music. Only a real audio device plays files; headless runs and
/// runs without the set keep the synthesised clips (nullptr here).
class ArtSounds {
public:
    static std::shared_ptr<engine::AudioClip> Music(MusicID id);
    static std::shared_ptr<engine::AudioClip> Sound(SoundID id);
    /// A sound of the set by path (a hero's blow, hit or fall), decoded on its first play.
    static std::shared_ptr<engine::AudioClip> File(const std::string& path);
    /// Plays a sound of the set once, over the others, when sound effects are on (at their
    /// volume; the music switch silences it with the rest through the master volume).
    static void PlayOnce(const std::string& path);
    static void Reset();

private:
    static bool Playable();
    static inline std::map<std::string, std::shared_ptr<engine::AudioClip>> _clips;
    static inline engine::Ref<engine::AudioSource> _source;
};
