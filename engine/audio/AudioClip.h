#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory as 16-bit PCM, interleaved when it has more than one channel.
class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
        : _name(std::move(name)), _frequency(frequency), _channels(channels), _samples(std::move(samples)) {}

    static std::shared_ptr<AudioClip> Create(std::string name, int frequency, int channels, std::vector<int16_t> samples) {
        return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(samples));
    }

    const std::string& name() const { return _name; }
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }
    const std::vector<int16_t>& samples() const { return _samples; }
    int sampleFrames() const { return _channels > 0 ? static_cast<int>(_samples.size()) / _channels : 0; }
    /// Seconds.
    float length() const { return _frequency > 0 ? static_cast<float>(sampleFrames()) / static_cast<float>(_frequency) : 0.f; }

private:
    std::string _name;
    int _frequency;
    int _channels;
    std::vector<int16_t> _samples;
};

}  // namespace engine
