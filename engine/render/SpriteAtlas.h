#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// The sprites of the run by name. There is no art: the engine paints its basic shapes here at
/// start-up (AddBuiltins) and the game adds its own icons. A name is given once; adding it
/// again replaces the sprite (the old one stays valid for whoever still holds it).
class SpriteAtlas {
public:
    static void Add(const SpritePtr& sprite);
    /// The sprite, or nullptr (with one warning per missing name).
    static SpritePtr Get(const std::string& name);
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    static void Clear();

    /// Paints the built-in shapes, all white so a tint colours them:
    /// "pixel" (4 x 4 square), "rounded" (nine-slice rounded rectangle, 12 px margins),
    /// "roundedOutline" (its 3 px outline), "circle", "ring", "star", "bar" (nine-slice
    /// capsule, 8 px margins), "shadow" (soft round shadow, black), "cell" (a board tile with
    /// rounded corners and a small gap around it). Idempotent.
    static void AddBuiltins();

private:
    static inline std::map<std::string, SpritePtr> _sprites;
    static inline std::vector<std::string> _warned;
};

}  // namespace engine
