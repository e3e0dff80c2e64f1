#pragma once
#include <map>
#include <string>

#include "engine/art/ArtImage.h"

class GameContent;

/// Which painted pictures the art set replaces where they are drawn: every hero's icon by its
/// portrait, every map's and level's picture (and the match background) by the map's
/// landscape, the large class badges by the set's attack icons, the coin by its gold. Built from the content's own names once the set is found.
class ArtNames {
public:
    /// Installs the replacement for the run's content; does nothing without the art set.
    static void Bind(const GameContent& content);
    /// The art picture that stands in for the painted sprite of that name, or nullptr.
    static engine::ArtImagePtr Lookup(const std::string& spriteName);
    static void Reset();

private:
    static inline std::map<std::string, engine::ArtImagePtr> _names;
};
