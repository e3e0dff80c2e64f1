#pragma once
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Recolours the art set's team-colour pixels, the magenta ramp its painters reserve for the
/// side a unit fights on, into one team's ramp. Everything else in the image stays as it is.
class TeamColor {
public:
    /// The pure mid tone of the magenta ramp; it becomes exactly the team colour.
    static constexpr uint8_t kMidR = 236, kMidG = 0, kMidB = 140;

    /// Whether a pixel belongs to the magenta ramp (dark shades through pale tints).
    static bool IsTeamPixel(uint8_t r, uint8_t g, uint8_t b);
    /// Maps every team pixel onto `team`, keeping its shade and alpha.
    static void Apply(ImageBuffer& image, const Color& team);
};

}  // namespace engine
