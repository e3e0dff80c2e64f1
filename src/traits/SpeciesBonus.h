#pragma once
#include "heroes/SpeciesHero.h"

/// Base of the species effects. Each effect is built fresh and inactive at every activation, so
/// a species without heroes on the board gives nothing.
class SpeciesBonus {
public:
    virtual ~SpeciesBonus() = default;
    virtual SpeciesHero Type() const { return SpeciesHero::None; }
};
