/*
 * Notes are added sample by sample into one float buffer, so overlapping notes mix and may exceed
 * 1. Pcm scales the finished sum to the wanted peak and rounds it to 16 bits, and Build wraps that
 * in a clip. Note returns the synth itself, so calls can be chained.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

AudioSynth::AudioSynth(float seconds) : _buffer(static_cast<size_t>(Frames(seconds)), 0.f) {}

int AudioSynth::Frames(float seconds) { return static_cast<int>(std::max(0.f, seconds) * kRate); }

namespace {
/// One period of a sine, sampled; linear interpolation keeps it clean at this size.
const std::array<float, 4097>& SineTable() {
    // Entry 4096 repeats the start of the period, so interpolation may read k + 1 even when k is
    // 4095.
    static const std::array<float, 4097> table = [] {
        std::array<float, 4097> t{};
        for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<float>(std::sin(6.283185307179586 * static_cast<double>(i) / 4096.0));
        return t;
    }();
    return table;
}
}  // namespace

AudioSynth& AudioSynth::Note(float start, float duration, float hz, float gain, Wave wave, float toHz, float attack) {
    // Start-up synthesises every clip, so the inner loop avoids transcendental calls: a table
    // sine, a phase accumulator and an envelope that decays by a constant factor per sample.
    const auto& sine = SineTable();
    size_t first = static_cast<size_t>(std::max(0.f, start) * kRate);
    size_t count = static_cast<size_t>(std::max(0.f, duration) * kRate);
    size_t attackSamples = std::max<size_t>(1, static_cast<size_t>(attack * kRate));
    size_t releaseSamples = static_cast<size_t>(0.004f * kRate);
    // Over the note's full duration the envelope falls to e^-4, about 0.018 of its start.
    double decay = std::exp(-4.0 / (static_cast<double>(duration) * kRate));
    // The step per sample is linear in hertz: 400 to 800 Hz over 1000 samples adds 0.4 Hz each
    // time.
    double glide = toHz > 0 && count > 0 ? (static_cast<double>(toHz) - hz) / static_cast<double>(count) : 0.0;
    double phase = 0;
    double f = hz;
    double env = 1.0;
    // Whatever runs past the end of the buffer is cut off, without the release.
    for (size_t i = 0; i < count && first + i < _buffer.size(); ++i) {
        phase += f / kRate;
        // Keeping the phase in 0..1 is what bounds the table index below.
        phase -= std::floor(phase);
        f += glide;
        double s = 0;
        switch (wave) {
            case Wave::Sine: {
                double x = phase * 4096.0;
                auto k = static_cast<size_t>(x);
                double frac = x - static_cast<double>(k);
                s = sine[k] + (sine[k + 1] - sine[k]) * frac;
                break;
            }
            case Wave::Triangle: s = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
            case Wave::Square: s = phase < 0.5 ? 0.5 : -0.5; break;
            case Wave::Noise:
                _noise = _noise * 1664525u + 1013904223u;
                // The upper 24 bits become a value from -1 up to just under 1.
                s = static_cast<double>(_noise >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
                break;
        }
        // Short attack, exponential decay, and a tiny release so notes never click.
        double level = i < attackSamples ? static_cast<double>(i) / static_cast<double>(attackSamples) : env;
        // Decay waits for the attack to finish, so the note peaks at full gain. The default attack
        // of 0.005 s is 220 samples.
        if (i >= attackSamples) env *= decay;
        size_t left = count - i;
        if (left < releaseSamples) level *= static_cast<double>(left) / static_cast<double>(releaseSamples);
        _buffer[first + i] += static_cast<float>(s * level * gain);
    }
    return *this;
}

std::shared_ptr<AudioClip> AudioSynth::Build(std::string name, float peak) const {
    return AudioClip::Create(std::move(name), kRate, 1, Pcm(peak));
}

std::vector<int16_t> AudioSynth::Pcm(float peak) const {
    float top = 0.f;
    for (float v : _buffer) top = std::max(top, std::fabs(v));
    // With a peak of 0.8 and a loudest sample of 2.0 the scale is 0.4, so that sample becomes
    // 26214. A silent buffer gets scale 0, which avoids a division by zero.
    float scale = top > 0.f ? std::clamp(peak, 0.f, 1.f) / top : 0.f;
    std::vector<int16_t> pcm(_buffer.size());
    for (size_t i = 0; i < _buffer.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(_buffer[i] * scale * 32767.f));
    return pcm;
}

}  // namespace engine
