/*
 * Connects the checked mapping with the art set found on disk. Install starts from a clean state,
 * loads the mapping, locates the set, notes which named files are absent and then gives the
 * library its root. Has combines the library's state with that list of absent files, and Image and
 * Frames go through it.
 */
#include "presentation/ArtSetup.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "engine/art/ArtLibrary.h"
#include "engine/art/ArtSet.h"
#include "presentation/ArtConfig.h"
#include "presentation/ArtNames.h"
#include "services/GameSettings.h"

std::string ArtSetup::Install(const std::string& contentDir, std::ostream& err) {
    Reset();
    std::string error;
    std::shared_ptr<const ArtConfig> art = ArtConfig::LoadFile(contentDir, error);
    if (!art) return error;
    ArtConfig::SetCurrent(art);
    engine::ArtSet::Found found =
        engine::ArtSet::Locate(GameSettings::Get().GetString(GameSettings::kArtDir), engine::ArtSet::DefaultSearchPath());
    if (!found.missing.empty()) err << "crystal-tactics: " << found.missing << "\n";
    // No set is not an error: the empty text lets the game start, with the mapping already
    // current.
    if (found.root.empty()) return {};
    // A set of another version may lack a file or two: those pictures keep the painted look.
    size_t count = 0;
    std::string first;
    for (const std::string& p : art->AllPaths()) {
        std::error_code ec;
        // The error_code overload does not throw, so a file that cannot be examined counts as
        // absent. Testing `_missing` keeps a path named twice from being counted twice.
        if (std::filesystem::is_regular_file(found.root / p, ec) || _missing.count(p)) continue;
        _missing.insert(p);
        if (count++ == 0) first = p;
    }
    if (count > 0)
        err << "crystal-tactics: the art set at " << found.root.string() << " lacks " << count << " file(s) of " << ArtConfig::kFile
            << " (first: " << first << "); those keep the built-in look\n";
    _music = found.hasMusic;
    if (_music)
        for (int i = 0; i < static_cast<int>(MusicID::Count); ++i) {
            std::error_code ec;
            // One absent track turns music off as a whole.
            _music = _music && std::filesystem::is_regular_file(found.root / art->Music(static_cast<MusicID>(i)), ec);
        }
    engine::ArtLibrary::SetRoot(found.root);
    return {};
}

bool ArtSetup::Has(const std::string& path) { return engine::ArtLibrary::Available() && !path.empty() && !_missing.count(path); }

engine::ArtImagePtr ArtSetup::Image(const std::string& path, const engine::ArtImage::Look& look) {
    return Has(path) ? engine::ArtLibrary::Image(path, look) : nullptr;
}

std::vector<engine::ArtImagePtr> ArtSetup::Frames(const ArtAnimation& a, const engine::ArtImage::Look& look) {
    std::vector<engine::ArtImagePtr> out;
    for (const std::string& f : a.frames) {
        engine::ArtImagePtr img = Image(f, look);
        // A shortened list would shift the later frames and put `impact` on the wrong picture, so
        // one gap drops them all.
        if (!img) return {};
        out.push_back(std::move(img));
    }
    return out;
}

engine::Color ArtSetup::Team(EntityType side) {
    // Any side other than Enemy gets the blue.
    return side == EntityType::Enemy ? engine::Color::FromBytes(214, 36, 36) : engine::Color::FromBytes(36, 92, 230);
}

void ArtSetup::Reset() {
    ArtNames::Reset();
    _missing.clear();
    _music = false;
    engine::ArtLibrary::Reset();
    ArtConfig::SetCurrent(nullptr);
}
