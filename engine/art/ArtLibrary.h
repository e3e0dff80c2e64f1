#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/art/ArtImage.h"

namespace engine {

/// Where the run's art set lives and the one handle per picture and team colour, so every
/// sprite is decoded and recoloured once for the process, never per frame.
class ArtLibrary {
public:
    /// The art set's root folder, or empty when the run has none (everything falls back).
    static const std::filesystem::path& Root() { return _root; }
    static bool Available() { return !_root.empty(); }
    static void SetRoot(std::filesystem::path root);

    /// The handle of `relativePath` under the root in that look; nullptr without an art set.
    static ArtImagePtr Image(const std::string& relativePath, const ArtImage::Look& look = {});
    /// Number of pictures decoded so far (start-up checks, benchmarks).
    static size_t DecodedCount();
    /// Forgets the root and every handle (tests).
    static void Reset();

private:
    using Key = std::tuple<std::string, float, float, float, float, float, float, float, bool, float, float>;
    static inline std::filesystem::path _root;
    static inline std::map<Key, ArtImagePtr> _images;
};

}  // namespace engine
