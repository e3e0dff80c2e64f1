/*
 * Records a species count in a row and decides whether the row's range covers it.
 */
#include "traits/SpecisesActiveInfo.h"

#include "traits/SpeciesHelper.h"

void SpecisesActiveInfo::CheckActive(int count) {
    if (count > 0) {
        _isHas = true;
        _countCurrent = count;
    }
    // The upper bound is exclusive: a row from 2 up to 4 is active at 3, not at 4.
    if (SpeciesHelper::IsSpecial(_species) || (_countActive <= count && count < _countMax)) _isActive = true;
}

std::string SpecisesActiveInfo::ToString() const {
    return "Speciese : " + std::string(::ToString(_species)) + " _ " + (_isActive ? "True" : "False") + " _ " +
           std::to_string(_countCurrent);
}
