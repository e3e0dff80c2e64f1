#pragma once
#include <string>

#include "heroes/ClassHero.h"

/// How many different hero types of one class stand on a side's board.
class ClassHeroInfo {
public:
    ClassHeroInfo(ClassHero heroType, int count) : _heroType(heroType), _count(count) {}

    ClassHero Type() const { return _heroType; }
    void SetType(ClassHero type) { _heroType = type; }
    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    std::string ToString() const;

private:
    ClassHero _heroType;
    int _count;
};
