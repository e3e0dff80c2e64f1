#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Finds the packaged art set (Debian's wesnoth-1.16-data, and -music for the music) on this
/// machine. The set is a library read in place: nothing is copied out of it.
class ArtSet {
public:
    /// The setting value that means "search the usual install folders".
    static constexpr const char* kSearch = "auto";
    static constexpr const char* kDataPackage = "wesnoth-1.16-data";
    static constexpr const char* kMusicPackage = "wesnoth-1.16-music";

    struct Found {
        /// The set's install folder (".../wesnoth/1.16", holding data/core/images/units); empty when none.
        std::filesystem::path root;
        bool hasMusic = false;
        /// One line for standard error when something is missing (empty when all is there).
        std::string missing;
    };

    /// `setting` is kSearch, the install folder, or empty for
    /// no art at all. `searchPath` lists the folders tried for kSearch.
    static Found Locate(const std::string& setting, const std::vector<std::filesystem::path>& searchPath);
    /// The usual install folders: $XDG_DATA_DIRS, then /usr/share and /usr/local/share.
    static std::vector<std::filesystem::path> DefaultSearchPath();
};

}  // namespace engine
