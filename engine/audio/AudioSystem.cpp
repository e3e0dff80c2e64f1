#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Built on first call, so the slot holds a backend from the start.
std::unique_ptr<AudioBackend>& BackendSlot() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}
std::vector<Ref<AudioSource>> pending;  // sources waiting for a delayed start
bool hooked = false;
// Kept outside the backend so that SetBackend can hand it to the next one.
float masterVolume = 1.f;
}  // namespace

void AudioSystem::Init(bool headless) {
    if (headless) {
        SetBackend(std::make_unique<NullAudioBackend>());
        return;
    }
    // The old device closes before the new one opens on its worker: both touch SDL's and the
    // mixer's globals.
    SetBackend(nullptr);
    auto sdl = std::make_unique<SdlAudioBackend>();
    sdl->OpenInBackground();
    SetBackend(std::move(sdl));
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    BackendSlot() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    BackendSlot()->SetMasterVolume(masterVolume);
    EnsureHook();
}

AudioBackend& AudioSystem::Backend() {
    EnsureHook();
    return *BackendSlot();
}

void AudioSystem::Shutdown() {
    pending.clear();
    BackendSlot() = std::make_unique<NullAudioBackend>();
}

void AudioSystem::EnsureHook() {
    if (hooked) return;
    // Shutdown leaves this set: the hook stays installed and ticks the null backend.
    hooked = true;
    // After the updates, so a delay requested this frame is checked from the next one.
    World::AddHook(World::Stage::Tweens, [] { Tick(); });
}

void AudioSystem::Track(AudioSource* source) {
    EnsureHook();
    for (auto& r : pending)
        if (r.Get() == source) return;
    pending.emplace_back(source);
}

void AudioSystem::Untrack(AudioSource* source) {
    // Entries whose source is gone are swept out along the way.
    std::erase_if(pending, [&](const Ref<AudioSource>& r) { return !r || r.Get() == source; });
}

void AudioSystem::Tick() {
    double now = Time::unscaledTime();
    std::vector<Ref<AudioSource>> due;
    std::erase_if(pending, [&](const Ref<AudioSource>& r) {
        AudioSource* s = r.Get();
        if (!s || !s->_pending) return true;
        if (s->_startAt > now) return false;
        due.push_back(r);
        return true;
    });
    for (auto& r : due)
        if (AudioSource* s = r.Get(); s && s->_pending) s->StartNow();
    BackendSlot()->Update();
    // Without a device the books are kept by the null backend; sources move to it on their next play.
    if (BackendSlot()->Failed()) SetBackend(std::make_unique<NullAudioBackend>());
}

float AudioListener::volume() { return masterVolume; }

void AudioListener::SetVolume(float volume) {
    masterVolume = std::clamp(volume, 0.f, 1.f);
    BackendSlot()->SetMasterVolume(masterVolume);
}

}  // namespace engine
