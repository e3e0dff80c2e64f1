/*
 * Plays voices through SDL_mixer: samples and decoded files on channels, long music on the mixer's
 * single stream. A worker thread opens the device and leaves the result in an Opening; Settle
 * adopts it once, without waiting from Update and blocking from Play, PlayOneShot and Open. Until
 * then calls only update the stored voice state. Play records the clip in the voice and
 * StartChannel turns that into sound, with converted chunks and opened streams cached per clip.
 * Update must run each frame to drop finished one-shots and to repeat clips whose looping was
 * switched on late.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Maps 0..1 onto the mixer's 0..128, so 0.8 gives 102.4 and rounds to 102. The clamp also keeps
// negatives out, which the mixer takes as a query instead of a new volume.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioBackend::Device SdlAudioBackend::OpenDevice() {
    Device d;
    const MixerLibrary* mix = MixerLibrary::Get(d.error);
    if (!mix) {
        d.error = "Sound library missing (" + d.error + "); sound is off for this run";
        return d;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        d.error = std::string("No audio device (") + SDL_GetError() + "); sound is off for this run";
        return d;
    }
    // Set before the mixer opens, so that a failure below still tells the worker to quit the audio
    // subsystem.
    d.audioUp = true;
    if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        d.error = std::string("Audio output cannot be opened (") + SDL_GetError() + "); sound is off for this run";
        return d;
    }
    // The device may settle on other values than those requested; conversion and file lengths
    // depend on the real ones.
    mix->QuerySpec(&d.rate, &d.format, &d.channels);
    mix->AllocateChannels(kVoiceChannels + kOneShotChannels);
    // Voices own the first channels; one-shots are placed by the mixer in the rest.
    mix->ReserveChannels(kVoiceChannels);
    d.mix = mix;
    d.ok = true;
    return d;
}

bool SdlAudioBackend::Open() {
    OpenInBackground();
    Settle(true);
    return _open;
}

void SdlAudioBackend::OpenInBackground() {
    // One attempt per backend: `_opening` is kept after a failure too, so a later call does not
    // try again.
    if (_open || _opening) return;
    // The worker gets a plain pointer to this object, which stays valid because the destructor
    // joins the thread before the members go.
    _opening = std::make_unique<Opening>();
    // The main thread has made its SDL subsystems (video) before this; until the worker is
    // joined nothing else initialises or quits one, so SDL's own bookkeeping is not shared.
    _opening->worker = std::thread([o = _opening.get()] {
        o->device = OpenDevice();
        // The release store publishes `device` to the acquire load in Settle. From here on both
        // threads may read it, so neither may write it.
        o->ready.store(true, std::memory_order_release);
        o->ready.notify_all();
        // Shutting a failed subsystem down can take a tenth of a second (SDL waits for its
        // device watcher): nobody waits for it but the end of the process.
        if (!o->device.ok && o->device.audioUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_TLSCleanup();  // SDL's per-thread error text; SDL frees it only on threads it made
        // Stored last, after the slow shutdown. Failed waits for it, so AudioSystem does not
        // destroy this backend, and join the worker, while that shutdown still runs.
        o->finished.store(true, std::memory_order_release);
    });
}

void SdlAudioBackend::Settle(bool wait) {
    if (!_opening || _opening->taken) return;
    if (!_opening->ready.load(std::memory_order_acquire)) {
        if (!wait) return;
        _opening->ready.wait(false, std::memory_order_acquire);
    }
    _opening->taken = true;
    const Device& d = _opening->device;
    if (!d.ok) Log::Warn("{}", d.error);
    Take(d);
}

bool SdlAudioBackend::Failed() const {
    return _failed && (!_opening || _opening->finished.load(std::memory_order_acquire));
}

void SdlAudioBackend::Take(const Device& d) {
    _open = d.ok;
    _failed = !d.ok;
    if (!_open) return;
    _mix = d.mix;
    _deviceRate = d.rate;
    _deviceFormat = d.format;
    _deviceChannels = d.channels;
    // A master volume set while the device was opening was only stored; this applies it.
    SetMasterVolume(_master);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Joined without logging: this may run at exit, after the log is gone.
    if (_opening) {
        _opening->worker.join();
        // Nobody adopted the result, yet the device may be open. Taking over just these two fields
        // is enough to close it below.
        if (!_opening->taken) {
            _open = _opening->device.ok;
            _mix = _opening->device.mix;
        }
    }
    // After a failed open the worker has already quit the subsystem, so there is nothing to undo
    // here.
    if (!_open) return;
    // Playback halts before the chunks and streams are freed, and those go before the mixer that
    // made them closes.
    _mix->HaltChannel(-1);
    _mix->HaltMusic();
    for (auto& [key, c] : _chunks) _mix->FreeChunk(c.chunk);
    for (auto& [key, m] : _streams) _mix->FreeMusic(m.music);
    _mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The cache is keyed by the clip's address, and `expired` tells whether the clip behind an entry
// still lives. A dead entry is freed and rebuilt, so its sound cannot be handed to a new clip at
// the same address.
Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = _chunks.find(clip.get());
    if (it != _chunks.end() && !it->second.clip.expired()) return it->second.chunk;
    if (it != _chunks.end()) {
        _mix->FreeChunk(it->second.chunk);
        _chunks.erase(it);
    }
    if (!clip->file().empty()) return FileChunk(clip);
    SDL_AudioCVT cvt;
    int rc = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->frequency(), _deviceFormat,
                               static_cast<Uint8>(_deviceChannels), _deviceRate);
    if (rc < 0) {
        Log::Error("Clip '{}' cannot be converted for the device: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    Converted conv;
    conv.clip = clip;
    // A deferred clip synthesises its samples here, on the calling thread.
    size_t srcBytes = clip->samples().size() * sizeof(int16_t);
    // SDL converts in place, so the buffer needs room for the largest intermediate size. One
    // second of 16-bit mono at 44100 Hz is 88200 bytes but fills 176400 as stereo.
    conv.bytes.resize(srcBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(conv.bytes.data(), clip->samples().data(), srcBytes);
    cvt.buf = conv.bytes.data();
    cvt.len = static_cast<int>(srcBytes);
    if (rc > 0 && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("Clip '{}' cannot be converted for the device: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    conv.bytes.resize(rc > 0 ? static_cast<size_t>(cvt.len_cvt) : srcBytes);
    // The chunk only points into `conv.bytes`. Moving `conv` into the map keeps the vector's heap
    // block, so the pointer holds; resizing the bytes afterwards could break it.
    conv.chunk = _mix->QuickLoad_RAW(conv.bytes.data(), static_cast<Uint32>(conv.bytes.size()));
    Mix_Chunk* chunk = conv.chunk;
    _chunks[clip.get()] = std::move(conv);
    return chunk;
}

Mix_Chunk* SdlAudioBackend::FileChunk(const std::shared_ptr<AudioClip>& clip) {
    // Decoded once at its first play, at the device's format; a file that fails stays silent.
    Converted conv;
    conv.clip = clip;
    conv.chunk = _mix->LoadWAV(clip->file().c_str());
    if (!conv.chunk) {
        Log::Warn("Sound file '{}' cannot be played: {}", clip->file(), SDL_GetError());
    } else {
        // The loaded data is in the device's format, so its size gives the length: at 16-bit
        // stereo and 44100 Hz, 176400 bytes are 44100 frames of 4 bytes, or one second.
        int bytesPerFrame = (SDL_AUDIO_BITSIZE(_deviceFormat) / 8) * _deviceChannels;
        if (bytesPerFrame > 0 && _deviceRate > 0)
            clip->SetFileLength(static_cast<float>(conv.chunk->alen) / static_cast<float>(bytesPerFrame) / static_cast<float>(_deviceRate));
    }
    Mix_Chunk* chunk = conv.chunk;
    // A null chunk is stored as well, so a broken file is neither read nor warned about again
    // while its clip lives.
    _chunks[clip.get()] = std::move(conv);
    return chunk;
}

Mix_Music* SdlAudioBackend::MusicFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = _streams.find(clip.get());
    if (it != _streams.end() && !it->second.clip.expired()) return it->second.music;
    if (it != _streams.end()) {
        if (_musicVoice != 0) _mix->HaltMusic();
        _mix->FreeMusic(it->second.music);
        _streams.erase(it);
    }
    Stream stream{clip, _mix->LoadMUS(clip->file().c_str())};
    if (!stream.music) {
        Log::Warn("Music file '{}' cannot be played: {}", clip->file(), SDL_GetError());
    } else {
        double seconds = _mix->MusicDuration(stream.music);
        // An unknown duration is reported as negative and leaves the clip's length unchanged.
        if (seconds > 0) clip->SetFileLength(static_cast<float>(seconds));
    }
    _streams[clip.get()] = stream;
    return stream.music;
}

int SdlAudioBackend::CreateVoice() {
    int id = _next++;
    Voice v;
    auto free = std::find(_channelUsed.begin(), _channelUsed.end(), false);
    if (free != _channelUsed.end()) {
        *free = true;
        v.channel = static_cast<int>(free - _channelUsed.begin());
    } else {
        Log::Warn("More than {} audio sources: the extra ones are silent", kVoiceChannels);
    }
    _voices[id] = v;
    return id;
}

void SdlAudioBackend::DestroyVoice(int voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    // Must come before the channel is released, or the next voice given it would inherit the
    // running sound.
    Stop(voice);
    if (it->second.channel >= 0) _channelUsed[static_cast<size_t>(it->second.channel)] = false;
    _voices.erase(it);
}

void SdlAudioBackend::StartChannel(int voice, Voice& v) {
    if (!_open || !v.clip) return;
    if (v.clip->streamed()) {
        Mix_Music* music = MusicFor(v.clip);
        if (!music) {
            // What played before is replaced by silence, not left running.
            if (HoldsMusic(voice)) _mix->HaltMusic();
            _musicVoice = 0;
            v.playing = false;
            return;
        }
        // There is one music stream, so this voice takes it from whichever held it; that voice
        // then no longer counts as playing.
        _musicVoice = voice;
        _mix->VolumeMusic(MixVolume(v.volume * _master));
        _mix->PlayMusic(music, v.loop ? -1 : 1);
        return;
    }
    // Only chunks need the voice's own channel; streamed music has returned above.
    if (v.channel < 0) return;
    Mix_Chunk* chunk = ChunkFor(v.clip);
    if (!chunk) {
        _mix->HaltChannel(v.channel);
        // Without this, Update would try to restart a looping clip every frame.
        v.playing = false;
        return;
    }
    _mix->Volume(v.channel, MixVolume(v.volume));
    // Here 0 means one pass, while PlayMusic above counts passes and needs 1; -1 repeats forever
    // in both.
    _mix->PlayChannel(v.channel, chunk, v.loop ? -1 : 0);
}

void SdlAudioBackend::Play(int voice, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    Settle(true);
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    if (HoldsMusic(voice) && !(clip && clip->streamed())) {
        _mix->HaltMusic();
        _musicVoice = 0;
    }
    // StartChannel reads clip, loop and volume from the voice, so they are recorded first.
    it->second.Begin(clip, loop, volume);
    StartChannel(voice, it->second);
}

void SdlAudioBackend::PlayOneShot(int voice, const std::shared_ptr<AudioClip>& clip, float volume) {
    Settle(true);
    auto it = _voices.find(voice);
    if (!_open || it == _voices.end() || !clip) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    // With -1 the mixer picks a free channel outside the reserved ones, so one-shots cannot cut
    // off a voice's main clip.
    int ch = _mix->PlayChannel(-1, chunk, 0);
    if (ch < 0) return;  // every pool channel busy: this overlap is dropped
    // The channel is known only once playback starts, and it still carries the volume of its
    // previous one-shot.
    _mix->Volume(ch, MixVolume(volume));
    it->second.oneShotChannels.push_back(ch);
}

void SdlAudioBackend::Stop(int voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    Voice& v = it->second;
    v.playing = false;
    if (!_open) return;
    if (HoldsMusic(voice)) {
        _mix->HaltMusic();
        _musicVoice = 0;
    }
    if (v.channel >= 0) _mix->HaltChannel(v.channel);
    for (int ch : v.oneShotChannels) _mix->HaltChannel(ch);
    v.oneShotChannels.clear();
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.volume = volume;
    // Channels get the master volume from the mixer, but music needs it multiplied in: 0.5 at
    // master 0.5 gives 0.25, or 32 of 128.
    if (_open && HoldsMusic(voice)) _mix->VolumeMusic(MixVolume(volume * _master));
    if (_open && it->second.channel >= 0) _mix->Volume(it->second.channel, MixVolume(volume));
}

void SdlAudioBackend::SetLoop(int voice, bool loop) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    Voice& v = it->second;
    if (v.loop && !loop && v.playing && _open && v.channel >= 0 && v.clip && _mix->Playing(v.channel)) {
        // The mixer cannot stop repeating a running chunk; let it run out the current pass.
        _mix->ExpireChannel(v.channel, static_cast<int>((v.clip->length() - v.Into()) * 1000.0));
        // For a 2 second clip 5 seconds after its start, the channel expires in 1000 ms and the
        // start moves forward by 4 seconds, leaving the position at 1 second.
        v.KeepCurrentPass();
    }
    v.loop = loop;
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end() || !_open) return false;
    const Voice& v = it->second;
    if (v.playing && v.clip && v.clip->streamed()) return HoldsMusic(voice) && _mix->PlayingMusic();
    // `playing` stays true after a clip runs out by itself, so the mixer has the last word.
    if (v.playing && v.channel >= 0 && _mix->Playing(v.channel)) return true;
    for (int ch : v.oneShotChannels)
        if (_mix->Playing(ch)) return true;
    return false;
}

float SdlAudioBackend::Time(int voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end() || !IsPlaying(voice)) return 0.f;
    return static_cast<float>(it->second.Into());
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    _master = std::clamp(volume, 0.f, 1.f);
    if (!_open) return;
    // The mixer's master volume covers its channels only; the music stream follows by hand.
    _mix->MasterVolume(MixVolume(volume));
    if (_musicVoice != 0)
        if (auto it = _voices.find(_musicVoice); it != _voices.end()) _mix->VolumeMusic(MixVolume(it->second.volume * _master));
}

void SdlAudioBackend::Update() {
    Settle(false);
    if (!_open) return;
    for (auto& [id, v] : _voices) {
        std::erase_if(v.oneShotChannels, [this](int ch) { return !_mix->Playing(ch); });
        // Looping was switched on after the clip started once: start the next pass ourselves.
        if (v.playing && v.loop && v.clip && !v.clip->streamed() && v.channel >= 0 && !_mix->Playing(v.channel)) {
            // StartChannel leaves the start time alone, so it is reset here for Time to count from
            // the new pass.
            v.start = AudioVoice::Now();
            StartChannel(id, v);
        }
    }
}

}  // namespace engine
