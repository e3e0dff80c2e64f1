#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSynth::AudioSynth(float seconds) : _buffer(static_cast<size_t>(std::max(0.f, seconds) * kRate), 0.f) {}

AudioSynth& AudioSynth::Note(float start, float duration, float hz, float gain, Wave wave, float toHz, float attack) {
    constexpr double twoPi = 6.283185307179586;
    size_t first = static_cast<size_t>(std::max(0.f, start) * kRate);
    size_t count = static_cast<size_t>(std::max(0.f, duration) * kRate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < _buffer.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = toHz > 0 ? hz + (toHz - hz) * (t / duration) : hz;
        phase += twoPi * f / kRate;
        double s;
        switch (wave) {
            case Wave::Sine: s = std::sin(phase); break;
            case Wave::Triangle: s = 2.0 / 3.14159265 * std::asin(std::sin(phase)); break;
            case Wave::Square: s = std::sin(phase) >= 0 ? 0.5 : -0.5; break;
            case Wave::Noise:
                _noise = _noise * 1664525u + 1013904223u;
                s = static_cast<double>(_noise >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
                break;
        }
        // Short attack, exponential decay, and a tiny release so notes never click.
        double env = t < attack ? t / attack : std::exp(-4.0 * (t - attack) / duration);
        double tail = static_cast<double>(count - i) / kRate;
        if (tail < 0.004) env *= tail / 0.004;
        _buffer[first + i] += static_cast<float>(s * env * gain);
    }
    return *this;
}

std::shared_ptr<AudioClip> AudioSynth::Build(std::string name, float peak) const {
    float top = 0.f;
    for (float v : _buffer) top = std::max(top, std::fabs(v));
    float scale = top > 0.f ? std::clamp(peak, 0.f, 1.f) / top : 0.f;
    std::vector<int16_t> pcm(_buffer.size());
    for (size_t i = 0; i < _buffer.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(_buffer[i] * scale * 32767.f));
    return AudioClip::Create(std::move(name), kRate, 1, std::move(pcm));
}

}  // namespace engine
