#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Small tone generator for the clips the game makes at start-up: notes with an attack/decay
/// envelope laid onto a float buffer, then turned into a mono 16-bit clip.
class AudioSynth {
public:
    enum class Wave { Sine, Triangle, Square, Noise };
    static constexpr int kRate = 44100;

    explicit AudioSynth(float seconds);
    /// Sample frames of a clip `seconds` long (what Build returns for that length).
    static int Frames(float seconds);
    /// Adds a note; `toHz` != 0 glides the pitch from `hz` to it over the note.
    AudioSynth& Note(float start, float duration, float hz, float gain, Wave wave = Wave::Sine, float toHz = 0.f,
                     float attack = 0.005f);
    /// Scales the whole buffer so its peak is `peak` (0..1) and returns the clip.
    std::shared_ptr<AudioClip> Build(std::string name, float peak = 0.8f) const;
    /// The same samples as Build, without the clip around them.
    std::vector<int16_t> Pcm(float peak = 0.8f) const;

private:
    std::vector<float> _buffer;
    uint32_t _noise = 0x9E3779B9u;
};

}  // namespace engine
