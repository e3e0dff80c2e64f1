#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "heroes/HeroType.h"

/// One hero type's model scale and offset in the hero library.
struct HeroUIScaler {
    HeroType type = HeroType::None;
    float scale = 1.f;
    engine::Vector3 pos{0.f};
};

/// The per-type model scale table of the hero library (configuration asset).
class UIScaleHeroConfig {
public:
    std::vector<HeroUIScaler> m_heroUIScaler;
    /// The first record of the type, or nullptr.
    const HeroUIScaler* GetByType(HeroType type) const;
};
