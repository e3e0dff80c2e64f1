#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioVoice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerLibrary;

/// SDL_mixer output. Each voice owns one mixer channel, so the music keeps running silently at
/// volume 0 and every sound id restarts only itself; one-shots take free channels of a shared pool.
class SdlAudioBackend final : public AudioBackend {
public:
    /// Opens the device now; false (with a log line) when there is none.
    bool Open();
    /// Starts opening the device on a worker and returns at once: opening can take a tenth of
    /// a second, which the first frame need not wait for. Until the worker is done nothing can
    /// sound, so the first Play or one-shot waits for it; every other call keeps the books.
    void OpenInBackground();
    /// The device could not be opened, and the worker that tried is done.
    bool Failed() const override;
    ~SdlAudioBackend() override;

    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Play(int voice, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void PlayOneShot(int voice, const std::shared_ptr<AudioClip>& clip, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    float Time(int voice) const override;
    void SetMasterVolume(float volume) override;
    void Update() override;
    const char* Name() const override { return "sdl_mixer"; }

private:
    static constexpr int kVoiceChannels = 32;
    static constexpr int kOneShotChannels = 32;
    struct Voice : AudioVoice {
        int channel = -1;
        std::vector<int> oneShotChannels;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    Mix_Chunk* FileChunk(const std::shared_ptr<AudioClip>& clip);
    /// Long music files stream through the mixer's one music stream, held by one voice at a time.
    Mix_Music* MusicFor(const std::shared_ptr<AudioClip>& clip);
    bool HoldsMusic(int voice) const { return _musicVoice == voice && voice != 0; }
    void StartChannel(int voice, Voice& v);

    /// What the worker found; read on the main thread only after joining it.
    struct Device {
        bool ok = false;
        std::string error;
        int rate = 44100;
        int channels = 2;
        unsigned short format = 0;
        const MixerLibrary* mix = nullptr;
        bool audioUp = false;  // SDL's audio subsystem was started (to be quit when the mixer failed)
    };
    static Device OpenDevice();
    /// Takes the worker's result, waiting for it when `wait`; logs a device that failed.
    void Settle(bool wait);
    void Take(const Device& device);
    struct Opening {
        std::thread worker;
        /// The result is there; a failed device's subsystem may still be shutting down after it.
        std::atomic<bool> ready{false};
        std::atomic<bool> finished{false};
        bool taken = false;
        Device device;
    };
    std::unique_ptr<Opening> _opening;

    bool _open = false;
    bool _failed = false;
    const MixerLibrary* _mix = nullptr;  // set once open
    int _deviceRate = 44100;
    int _deviceChannels = 2;
    unsigned short _deviceFormat = 0;
    std::map<int, Voice> _voices;
    std::vector<bool> _channelUsed = std::vector<bool>(kVoiceChannels, false);
    struct Converted {
        std::weak_ptr<AudioClip> clip;
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<const AudioClip*, Converted> _chunks;
    struct Stream {
        std::weak_ptr<AudioClip> clip;
        Mix_Music* music = nullptr;
    };
    std::map<const AudioClip*, Stream> _streams;
    int _musicVoice = 0;
    float _master = 1.f;
    int _next = 1;
};

}  // namespace engine
