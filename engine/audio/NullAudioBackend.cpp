/*
 * Voices are records in a map, and whether one sounds is worked out from the clock when asked, so
 * no per-frame update is needed. Calls with an unknown voice id do nothing or answer false, zero
 * or null.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

int NullAudioBackend::CreateVoice() {
    // Ids begin at 1, since AudioSource reads 0 as no voice.
    int id = _next++;
    _voices[id] = Voice{};
    return id;
}

void NullAudioBackend::DestroyVoice(int voice) { _voices.erase(voice); }

void NullAudioBackend::Play(int voice, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    auto it = _voices.find(voice);
    if (it != _voices.end()) it->second.Begin(clip, loop, volume);
}

void NullAudioBackend::PlayOneShot(int voice, const std::shared_ptr<AudioClip>& clip, float volume) {
    auto it = _voices.find(voice);
    if (it == _voices.end() || !clip) return;
    (void)volume;
    auto& shots = it->second.oneShots;
    // Finished one-shots are dropped here, which keeps the list from growing with each shot.
    std::erase_if(shots, [](auto& s) { return !Sounding(s.first, s.second, false); });
    shots.emplace_back(clip, AudioVoice::Now());
}

void NullAudioBackend::Stop(int voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.playing = false;
    it->second.oneShots.clear();
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

void NullAudioBackend::SetLoop(int voice, bool loop) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    Voice& v = it->second;
    // The pass under way finishes; keep its start so the remaining time is right.
    if (v.loop && !loop && v.playing) v.KeepCurrentPass();
    v.loop = loop;
}

bool NullAudioBackend::Sounding(const std::shared_ptr<AudioClip>& clip, double start, bool loop) {
    if (!clip) return false;
    // A file clip has length 0 until something sets it, and this backend does not, so such a clip
    // counts as playing only when it loops.
    return loop || AudioVoice::Now() - start < static_cast<double>(clip->length());
}

const NullAudioBackend::Voice* NullAudioBackend::Find(int voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second;
}

bool NullAudioBackend::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    if (!v) return false;
    if (v->playing && Sounding(v->clip, v->start, v->loop)) return true;
    // A voice whose main clip has ended still counts as playing while a one-shot sounds.
    return OneShotsPlaying(voice) > 0;
}

float NullAudioBackend::Time(int voice) const {
    const Voice* v = Find(voice);
    // Into wraps around, so without this test a 2 s clip would read 1 s when asked 5 s after its
    // start.
    if (!v || !v->playing || !Sounding(v->clip, v->start, v->loop)) return 0.f;
    return static_cast<float>(v->Into());
}

float NullAudioBackend::Volume(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0.f;
}

int NullAudioBackend::OneShotsPlaying(int voice) const {
    const Voice* v = Find(voice);
    if (!v) return 0;
    int n = 0;
    for (auto& [clip, start] : v->oneShots) n += Sounding(clip, start, false) ? 1 : 0;
    return n;
}

}  // namespace engine
