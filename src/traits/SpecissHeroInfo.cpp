/*
 * Formats a trait and its count as one string.
 */
#include "traits/SpecissHeroInfo.h"

std::string SpecissHeroInfo::ToString() const {
    return "Speciess " + std::string(::ToString(_type)) + "_" + std::to_string(_count);
}
