/*
 * Updates one class row from a head count and prints it for logs.
 */
#include "traits/ClassActiveInfo.h"

#include "traits/ClassHeroHepler.h"

void ClassActiveInfo::CheckActive(int count) {
    if (count > 0) {
        _isHas = true;
        _countCurrent = count;
    }
    // The upper bound is excluded: a 2 to 4 row accepts 2 and 3.
    if (ClassHeroHepler::IsSpecical(_type) || (_countMin <= count && count < _countMax)) _isActive = true;
}

std::string ClassActiveInfo::ToString() const {
    return "Class : " + std::string(::ToString(_type)) + "_" + (_isActive ? "True" : "False") + "_" +
           std::to_string(_countCurrent);
}
