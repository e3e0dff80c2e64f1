#pragma once
#include <string>

#include "heroes/ClassHero.h"

/// One activation row of a class: a count range and what the last recount found. The trait
/// panels read IsHas and Count; IsActive only feeds the debug log.
class ClassActiveInfo {
public:
    ClassActiveInfo(::ClassHero type, int countMin, int countMax) : _type(type), _countMin(countMin), _countMax(countMax) {}

    ::ClassHero ClassHero() const { return _type; }
    bool IsActive() const { return _isActive; }
    bool IsHas() const { return _isHas; }
    int Count() const { return _countCurrent; }
    int CountMin() const { return _countMin; }
    int CountMax() const { return _countMax; }

    /// Records a count of the row's class; never clears an earlier activation.
    void CheckActive(int count);
    std::string ToString() const;

private:
    ::ClassHero _type;
    bool _isActive = false;
    int _countMin;
    int _countMax;
    int _countCurrent = 0;
    bool _isHas = false;
};
