#pragma once
#include <cmath>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

/// A voice's main clip as every backend keeps it: what plays, how loud, whether it repeats, and
/// since when on the real-time clock (sounds run on while the game is paused).
struct AudioVoice {
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playing = false;
    float volume = 1.f;
    double start = 0;

    static double Now() { return static_cast<double>(Time::unscaledTime()); }

    /// `c` from its beginning, now.
    void Begin(const std::shared_ptr<AudioClip>& c, bool repeat, float vol) {
        clip = c;
        loop = repeat;
        volume = vol;
        playing = c != nullptr;
        start = Now();
    }
    /// Seconds into the pass under way.
    double Into() const {
        const double len = clip ? static_cast<double>(clip->length()) : 0.0;
        return len > 0 ? std::fmod(Now() - start, len) : 0.0;
    }
    /// Moves the start to the pass under way, which is to be the last once looping stops.
    void KeepCurrentPass() {
        const double len = clip ? static_cast<double>(clip->length()) : 0.0;
        if (len > 0) start += std::floor((Now() - start) / len) * len;
    }
};

}  // namespace engine
