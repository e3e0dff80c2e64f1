/*
 * Resolves the art set's music and effects to audio clips and keeps them in one cache keyed by
 * path. A lookup gives nullptr unless the SDL_mixer backend is running and the set offers the
 * file. PlayOnce gets its clip through File and plays it on one AudioSource that it adds to the
 * sound manager's object.
 */
#include "services/ArtSounds.h"

#include <cstring>

#include "engine/art/ArtLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "presentation/ArtConfig.h"
#include "presentation/ArtSetup.h"
#include "services/SoundManager.h"

namespace {
// Music streams from its file; effects are decoded whole on their first play.
std::shared_ptr<engine::AudioClip> Clip(std::map<std::string, std::shared_ptr<engine::AudioClip>>& cache, const std::string& path,
                                        bool streamed) {
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    // `streamed` counts only on the first request for a path; later requests get the stored clip
    // whatever they ask for.
    auto clip = engine::AudioClip::FromFile(path, (engine::ArtLibrary::Root() / path).string(), streamed);
    cache.emplace(path, clip);
    return clip;
}
}  // namespace

bool ArtSounds::Playable() { return std::strcmp(engine::AudioSystem::Backend().Name(), "sdl_mixer") == 0; }

std::shared_ptr<engine::AudioClip> ArtSounds::Music(MusicID id) {
    const auto& art = ArtConfig::Current();
    if (!art || !Playable() || !ArtSetup::HasMusic()) return nullptr;
    const std::string& path = art->Music(id);
    return path.empty() ? nullptr : Clip(_clips, path, true);
}

std::shared_ptr<engine::AudioClip> ArtSounds::Sound(SoundID id) {
    const auto& art = ArtConfig::Current();
    if (!art || !Playable()) return nullptr;
    const std::string& path = art->Sound(id);
    return ArtSetup::Has(path) ? Clip(_clips, path, false) : nullptr;
}

std::shared_ptr<engine::AudioClip> ArtSounds::File(const std::string& path) {
    return Playable() && ArtSetup::Has(path) ? Clip(_clips, path, false) : nullptr;
}

void ArtSounds::PlayOnce(const std::string& path) {
    if (!SoundManager::Active()) return;
    SoundManager* manager = SoundManager::Instance();
    if (!manager->SoundEnabled()) return;
    std::shared_ptr<engine::AudioClip> clip = File(path);
    if (!clip) return;
    // With no source at hand, as on the first play or after Reset, one is added and remembered for
    // later calls.
    engine::AudioSource* source = _source.Get();
    if (!source) {
        source = manager->gameObject()->AddComponent<engine::AudioSource>();
        _source = source;
    }
    source->PlayOneShot(clip, manager->SoundVolume());
}

void ArtSounds::Reset() {
    // Clips handed out earlier stay valid, because their holders share ownership.
    _clips.clear();
    _source = nullptr;
}
