#pragma once
#include <functional>
#include <optional>
#include <string>

#include "match/ContentLoadResult.h"

/// Reads the configuration assets of a content directory and checks all of them before the game
/// uses any: heroes.json, exp.json, time.json, maps.json and levels/<map>.json for every map
/// listed. The first problem found is the whole answer; nothing throws.
class ContentLoader {
public:
    /// Reads a file by its path relative to the content directory into `text`; returns why it
    /// cannot be read ("is not a regular file"), empty on success.
    using FileSource = std::function<std::string(const std::string& relativePath, std::string& text)>;

    static constexpr const char* kHeroesFile = "heroes.json";
    static constexpr const char* kExpFile = "exp.json";
    static constexpr const char* kTimeFile = "time.json";
    static constexpr const char* kMapsFile = "maps.json";
    /// "levels/<map name>.json"; the name comes from the map's id, never from the data.
    static std::string LevelFile(IdMapSelection map);

    /// The game's own data/ folder.
    static std::string DefaultDirectory();
    static ContentLoadResult Load() { return Load(DefaultDirectory()); }
    static ContentLoadResult Load(const std::string& directory);
    static ContentLoadResult Load(const FileSource& source);
};
