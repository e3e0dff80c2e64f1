#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory as 16-bit PCM, interleaved when it has more than one channel; or a
/// sound file (Ogg, WAV) that the device backend decodes on first play, or streams when it is
/// long music. A file's length is known once the backend has opened it.
class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
        : _name(std::move(name)), _frequency(frequency), _channels(channels), _samples(std::move(samples)) {}
    AudioClip(std::string name, std::string file, bool streamed)
        : _name(std::move(name)), _frequency(0), _channels(0), _file(std::move(file)), _streamed(streamed) {}

    static std::shared_ptr<AudioClip> Create(std::string name, int frequency, int channels, std::vector<int16_t> samples) {
        return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(samples));
    }

    static std::shared_ptr<AudioClip> FromFile(std::string name, std::string file, bool streamed) {
        return std::make_shared<AudioClip>(std::move(name), std::move(file), streamed);
    }

    const std::string& name() const { return _name; }
    /// Empty for clips held as samples.
    const std::string& file() const { return _file; }
    bool streamed() const { return _streamed; }
    void SetFileLength(float seconds) { _fileLength = seconds; }
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }
    const std::vector<int16_t>& samples() const { return _samples; }
    int sampleFrames() const { return _channels > 0 ? static_cast<int>(_samples.size()) / _channels : 0; }
    /// Seconds.
    float length() const {
        if (!_file.empty()) return _fileLength;
        return _frequency > 0 ? static_cast<float>(sampleFrames()) / static_cast<float>(_frequency) : 0.f;
    }

private:
    std::string _name;
    int _frequency;
    int _channels;
    std::vector<int16_t> _samples;
    std::string _file;
    bool _streamed = false;
    float _fileLength = 0.f;
};

}  // namespace engine
