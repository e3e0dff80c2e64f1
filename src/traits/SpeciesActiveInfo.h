#pragma once
#include <string>

#include "heroes/SpeciesHero.h"

/// One activation row of a species: a count range and what the last recount found. The trait
/// panels read IsHas and Count; IsActive only feeds the debug log.
class SpeciesActiveInfo {
public:
    SpeciesActiveInfo(SpeciesHero species, int countActive, int countMax)
        : _species(species), _countActive(countActive), _countMax(countMax) {}

    SpeciesHero SpeciesType() const { return _species; }
    bool IsActive() const { return _isActive; }
    bool IsHas() const { return _isHas; }
    int Count() const { return _countCurrent; }
    int CountActive() const { return _countActive; }
    int CountMax() const { return _countMax; }

    /// Records a count of the row's species; never clears an earlier activation.
    void CheckActive(int count);
    std::string ToString() const;

private:
    SpeciesHero _species;
    bool _isActive = false;
    int _countActive;
    int _countMax;
    int _countCurrent = 0;
    bool _isHas = false;
};
