/*
 * Formats a species and its count as one string.
 */
#include "traits/SpeciesHeroInfo.h"

std::string SpeciesHeroInfo::ToString() const {
    return "Speciess " + std::string(::ToString(_type)) + "_" + std::to_string(_count);
}
