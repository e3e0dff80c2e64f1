#pragma once
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

/// Plays nothing but keeps the books: a clip counts as playing for its length on the real-time
/// game clock (Time::unscaledTime), forever when it loops. Headless runs and tests use it.
class NullAudioBackend final : public AudioBackend {
public:
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Play(int voice, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void PlayOneShot(int voice, const std::shared_ptr<AudioClip>& clip, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    float Time(int voice) const override;
    void SetMasterVolume(float volume) override { _master = volume; }
    const char* Name() const override { return "null"; }

    float masterVolume() const { return _master; }
    float Volume(int voice) const;
    /// One-shots of the voice still sounding.
    int OneShotsPlaying(int voice) const;

private:
    struct Voice : AudioVoice {
        std::vector<std::pair<std::shared_ptr<AudioClip>, double>> oneShots;
    };
    static bool Sounding(const std::shared_ptr<AudioClip>& clip, double start, bool loop);
    const Voice* Find(int voice) const;
    std::map<int, Voice> _voices;
    int _next = 1;
    float _master = 1.f;
};

}  // namespace engine
