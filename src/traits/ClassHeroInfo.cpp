/*
 * Formats a class count as text; the leading :: reaches past the member of the same name.
 */
#include "traits/ClassHeroInfo.h"

std::string ClassHeroInfo::ToString() const {
    return "Class : " + std::string(::ToString(_heroType)) + "_" + std::to_string(_count);
}
