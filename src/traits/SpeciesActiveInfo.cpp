/*
 * Updates one species row from a count and formats it as text.
 */
#include "traits/SpeciesActiveInfo.h"

#include "traits/SpeciesHelper.h"

void SpeciesActiveInfo::CheckActive(int count) {
    // A count of 0 keeps the earlier values, so clearing them takes a fresh row.
    if (count > 0) {
        _isHas = true;
        _countCurrent = count;
    }
    // The upper bound is exclusive: a 2 to 4 row accepts 3 but not 4.
    if (SpeciesHelper::IsSpecial(_species) || (_countActive <= count && count < _countMax)) _isActive = true;
}

std::string SpeciesActiveInfo::ToString() const {
    return "Speciese : " + std::string(::ToString(_species)) + " _ " + (_isActive ? "True" : "False") + " _ " +
           std::to_string(_countCurrent);
}
