#pragma once
#include <filesystem>
#include <string>

#include "engine/math/Color.h"

namespace ct::test {

/// A tiny art set made by the tests themselves, laid out like the packaged one (images under
/// data/core/images, sounds, music), plus a copy of the game's data folder whose art.json names
/// only the fixture's files. The unit picture is a green body with a magenta team band.
class FixtureArtSet {
public:
    static constexpr uint8_t kBodyR = 20, kBodyG = 200, kBodyB = 60;
    static constexpr const char* kUnit = "data/core/images/units/fixture/unit.png";
    static constexpr const char* kLandscape = "data/core/images/story/landscape.png";
    static constexpr const char* kGround = "data/core/images/terrain/ground.png";
    static constexpr uint8_t kGroundR = 150, kGroundG = 110, kGroundB = 60;
    static constexpr const char* kSound = "data/core/sounds/hit.ogg";
    static constexpr const char* kMusic = "data/core/music/theme.ogg";

    /// Writes the set under dir/art and the content under dir/data.
    explicit FixtureArtSet(const std::filesystem::path& dir);
    const std::filesystem::path& root() const { return _root; }
    const std::filesystem::path& content() const { return _content; }

    /// A mono Ogg Vorbis file of a soft tone, `seconds` long.
    static bool WriteOgg(const std::filesystem::path& file, float seconds);

private:
    std::filesystem::path _root, _content;
};

}  // namespace ct::test
