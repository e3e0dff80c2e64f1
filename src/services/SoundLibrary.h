#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "services/MusicID.h"
#include "services/SoundID.h"

/// The game's clips, synthesised on first use and kept for the process: short distinct effects
/// for every SoundID and a loop of a few seconds for every MusicID. Null for None or Count.
class SoundLibrary {
public:
    static std::shared_ptr<engine::AudioClip> Music(MusicID id);
    static std::shared_ptr<engine::AudioClip> Sound(SoundID id);
};
