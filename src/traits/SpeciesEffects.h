#pragma once
#include "traits/SpeciesDarkness.h"
#include "traits/SpeciesDemo.h"
#include "traits/SpeciesElement.h"
#include "traits/SpeciesForgotten.h"
#include "traits/SpeciesGiant.h"
#include "traits/SpeciesHuman.h"
#include "traits/SpeciesNature.h"
#include "traits/SpeciesUndead.h"

class Hero;
class SpeciesActiveInfo;

/// The species effect objects of one side. A default-made set is the fresh, inactive set every
/// activation starts from.
class SpeciesEffects {
public:
    /// Builds the effect of the row's species from the row's count.
    void CheckActiveSpecies(const SpeciesActiveInfo& row);
    /// Applies every effect to one hero in the fixed species order.
    void OnBonus(Hero* hero) const;

    const SpeciesDarkness& Darkness() const { return _darkness; }
    const SpeciesDemo& Demo() const { return _demo; }
    const SpeciesElement& Element() const { return _element; }
    const SpeciesForgotten& Forgotten() const { return _forgotten; }
    const SpeciesGiant& Giant() const { return _giant; }
    const SpeciesHuman& Human() const { return _human; }
    const SpeciesNature& Nature() const { return _nature; }
    const SpeciesUndead& Undead() const { return _undead; }

private:
    SpeciesDarkness _darkness;
    SpeciesDemo _demo;
    SpeciesElement _element;
    SpeciesForgotten _forgotten;
    SpeciesGiant _giant;
    SpeciesHuman _human;
    SpeciesNature _nature;
    SpeciesUndead _undead;
};
