/*
 * Loads SDL_mixer through the shared library table and points each listed function at its "Mix_"
 * symbol; after one miss the rest are skipped.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/app/SharedLibrary.h"

namespace engine {

const MixerLibrary* MixerLibrary::Get(std::string& error) { return SharedLibrary::Table<MixerLibrary>(kSoname, error); }

bool MixerLibrary::Bind(SharedLibrary& library, std::string&) {
    bool ok = true;
#define CT_MIXER_RESOLVE(name) ok = ok && library.Resolve("Mix_" #name, name);
    CT_MIXER_FUNCTIONS(CT_MIXER_RESOLVE)
#undef CT_MIXER_RESOLVE
    return ok;
}

}  // namespace engine
