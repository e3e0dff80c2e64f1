#pragma once
#include <string>

#include "heroes/SpeciesHero.h"

/// How many different hero types of one species stand on a side's board.
class SpeciesHeroInfo {
public:
    SpeciesHeroInfo(SpeciesHero type, int count) : _type(type), _count(count) {}

    SpeciesHero Type() const { return _type; }
    void SetType(SpeciesHero type) { _type = type; }
    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    std::string ToString() const;

private:
    SpeciesHero _type;
    int _count;
};
