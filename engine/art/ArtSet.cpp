/*
 * Looks for an installed art set and words a message about whatever is absent. Locate returns the
 * root, a music flag and that message. An empty root means there is no art set, but the message
 * can also be filled beside a valid root, when only the music is lacking.
 */
#include "engine/art/ArtSet.h"

#include <cstdlib>
#include <sstream>
#include <system_error>

namespace engine {

namespace {
namespace fs = std::filesystem;

// The set's own layout below its install folder.
fs::path RootOf(const fs::path& dir) {
    // With an error_code, a folder that is absent or cannot be read counts as not found instead of
    // throwing.
    std::error_code ec;
    return fs::is_directory(dir / "data" / "core" / "images" / "units", ec) ? dir : fs::path();
}

bool HasMusic(const fs::path& root) {
    std::error_code ec;
    fs::path music = root / "data" / "core" / "music";
    // An empty music folder counts as no music.
    return fs::is_directory(music, ec) && !fs::is_empty(music, ec);
}

std::string InstallHint(bool data, bool music) {
    // The blank goes in only when both packages are named, so a single name stands without stray
    // spaces.
    std::string pkgs = std::string(data ? ArtSet::kDataPackage : "") + (data && music ? " " : "") + (music ? ArtSet::kMusicPackage : "");
    return "install it with: sudo apt-get install " + pkgs;
}
}  // namespace

std::vector<fs::path> ArtSet::DefaultSearchPath() {
    std::vector<fs::path> dirs;
    const char* xdg = std::getenv("XDG_DATA_DIRS");
    // An unset or empty variable gives an empty list, which leaves just the fixed folders below.
    // Folders from the variable come first and so win in Locate.
    std::stringstream list(xdg && *xdg ? xdg : "");
    for (std::string d; std::getline(list, d, ':');)
        if (!d.empty()) dirs.push_back(fs::path(d) / "games" / "wesnoth" / "1.16");
    for (const char* base : {"/usr/share", "/usr/local/share"}) {
        dirs.push_back(fs::path(base) / "games" / "wesnoth" / "1.16");
        dirs.push_back(fs::path(base) / "wesnoth" / "1.16");
    }
    return dirs;
}

ArtSet::Found ArtSet::Locate(const std::string& setting, const std::vector<fs::path>& searchPath) {
    Found found;
    if (setting.empty()) {
        found.missing = std::string("art set switched off (art.dir is empty): using the built-in look and sounds");
        return found;
    }
    // A named folder is the only one tried; when it holds no art set, the search path is not used
    // as a fallback.
    if (setting != kSearch) {
        found.root = RootOf(setting);
        if (found.root.empty()) {
            found.missing = std::string("art set ") + kDataPackage + " not found in art.dir '" + setting +
                            "': using the built-in look and sounds; " + InstallHint(true, true) + " or fix art.dir";
            return found;
        }
    } else {
        // RootOf returns an empty path for a miss, so root is overwritten until the first hit and
        // stays empty if there is none.
        for (const fs::path& dir : searchPath)
            if (found.root = RootOf(dir); !found.root.empty()) break;
        if (found.root.empty()) {
            found.missing = std::string("art set ") + kDataPackage + " not found: using the built-in look and sounds; " +
                            InstallHint(true, true) + " (or point --set art.dir=DIR at it)";
            return found;
        }
    }
    // Missing music is not a failure: the root stays set, and only the message and the flag tell
    // of it.
    found.hasMusic = HasMusic(found.root);
    if (!found.hasMusic)
        found.missing = std::string("music of the art set (") + kMusicPackage + ") not found: using the built-in music; " +
                        InstallHint(false, true);
    return found;
}

}  // namespace engine
