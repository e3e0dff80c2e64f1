/*
 * Joins four enum names; the leading :: reaches the free functions that the member ToString hides.
 */
#include "heroes/SkillData.h"

std::string SkillData::ToString() const {
    std::string out(::ToString(_name));
    out += "_";
    out += ::ToString(_type);
    out += "_";
    out += ::ToString(_impact);
    out += "_";
    out += ::ToString(_target);
    return out;
}
