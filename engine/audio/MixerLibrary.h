#pragma once
#include <SDL_mixer.h>

#include <string>

namespace engine {

class SharedLibrary;

// Every SDL_mixer function the audio backend calls.
#define CT_MIXER_FUNCTIONS(X)                                                                                    \
    X(OpenAudio) X(CloseAudio) X(QuerySpec) X(AllocateChannels) X(ReserveChannels) X(MasterVolume) X(Volume) \
    X(QuickLoad_RAW) X(LoadWAV) X(FreeChunk) X(PlayChannel) X(HaltChannel) X(ExpireChannel) X(Playing)        \
    X(LoadMUS) X(FreeMusic) X(MusicDuration) X(PlayMusic) X(HaltMusic) X(VolumeMusic) X(PlayingMusic)

/// SDL_mixer, loaded when the audio device is first opened, on the worker that opens it. With
/// the codecs it pulls in it is a third of the libraries the game uses, and a headless run,
/// which plays nothing, never loads it.
class MixerLibrary {
public:
    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

    /// The library's functions, loaded on the first call from any thread; nullptr, with the
    /// reason in `error`, when it is not installed.
    static const MixerLibrary* Get(std::string& error);
    /// Resolves every function (SharedLibrary::Table calls it once).
    bool Bind(SharedLibrary& library, std::string& error);

#define CT_MIXER_POINTER(name) decltype(&::Mix_##name) name = nullptr;
    CT_MIXER_FUNCTIONS(CT_MIXER_POINTER)
#undef CT_MIXER_POINTER
};

}  // namespace engine
