#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory as 16-bit PCM, interleaved when it has more than one channel; or a
/// sound file (Ogg, WAV) that the device backend decodes on first play, or streams when it is
/// long music. A file's length is known once the backend has opened it.
/// A deferred clip knows its length up front and makes its samples (synthesis) on first use, so a
/// run that never plays a sound (headless: the null backend only times clips) never pays for it.
class AudioClip {
public:
    using Maker = std::function<std::vector<int16_t>()>;

    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
        : _name(std::move(name)), _frequency(frequency), _channels(channels), _samples(std::move(samples)),
          _frames(channels > 0 ? static_cast<int>(_samples.size()) / channels : 0) {}
    AudioClip(std::string name, int frequency, int channels, int sampleFrames, Maker make)
        : _name(std::move(name)), _frequency(frequency), _channels(channels), _frames(sampleFrames), _make(std::move(make)) {}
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
    static std::shared_ptr<AudioClip> Deferred(std::string name, int frequency, int channels, int sampleFrames, Maker make) {
        return std::make_shared<AudioClip>(std::move(name), frequency, channels, sampleFrames, std::move(make));
    }

    /// The samples, made now if the clip was deferred.
    const std::vector<int16_t>& samples() const {
        if (_make) {
            _samples = _make();
            _make = nullptr;
            _frames = _channels > 0 ? static_cast<int>(_samples.size()) / _channels : 0;
        }
        return _samples;
    }
    /// False while a deferred clip has not made its samples.
    bool loaded() const { return !_make; }
    int sampleFrames() const { return _frames; }
    /// Seconds.
    float length() const {
        if (!_file.empty()) return _fileLength;
        return _frequency > 0 ? static_cast<float>(sampleFrames()) / static_cast<float>(_frequency) : 0.f;
    }

private:
    std::string _name;
    int _frequency;
    int _channels;
    mutable std::vector<int16_t> _samples;
    mutable int _frames = 0;
    mutable Maker _make;
    std::string _file;
    bool _streamed = false;
    float _fileLength = 0.f;
};

}  // namespace engine
