#pragma once
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "engine/art/ArtImage.h"
#include "heroes/EntityType.h"
#include "presentation/ArtAnimation.h"

/// The run's art: data/art.json checked at start-up, the packaged set found through the
/// setting art.dir, and what the rest of the game asks before it shows a picture of the set.
/// Without the set every question answers "no" and the painted look stays.
class ArtSetup {
public:
    /// Reads art.json of the content folder (its problem comes back as text: the game refuses
    /// to start), then looks for the set; what is missing is said once on `err`.
    static std::string Install(const std::string& contentDir, std::ostream& err);
    /// Whether the set is installed and holds `path`.
    static bool Has(const std::string& path);
    static bool HasMusic() { return _music; }
    /// The picture's handle when the set holds it, else nullptr.
    static engine::ArtImagePtr Image(const std::string& path, const engine::ArtImage::Look& look = {});
    /// Every frame's handle; empty unless the set holds all of them.
    static std::vector<engine::ArtImagePtr> Frames(const ArtAnimation& a, const engine::ArtImage::Look& look);
    /// The colour the set's magenta becomes: blue for the player, red for the enemy.
    static engine::Color Team(EntityType side);
    /// No art set, no mapping (tests).
    static void Reset();

private:
    static inline std::set<std::string> _missing;
    static inline bool _music = false;
};
