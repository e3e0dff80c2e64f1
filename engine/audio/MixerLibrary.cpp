#include "engine/audio/MixerLibrary.h"

#include "engine/app/SharedLibrary.h"

namespace engine {

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    struct Loaded {
        MixerLibrary functions;
        std::string error;
        bool ok = false;
    };
    static const Loaded loaded = [] {
        Loaded l;
        SharedLibrary library;
        l.ok = library.Open(kSoname);
#define CT_MIXER_RESOLVE(name) l.ok = l.ok && library.Resolve("Mix_" #name, l.functions.name);
        CT_MIXER_FUNCTIONS(CT_MIXER_RESOLVE)
#undef CT_MIXER_RESOLVE
        if (!l.ok) l.error = library.error();
        return l;
    }();
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace engine
