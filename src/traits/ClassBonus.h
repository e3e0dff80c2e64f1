#pragma once
#include "heroes/ClassHero.h"

/// Base of the class effects. Each effect is built fresh and inactive at every activation, so a
/// class without heroes on the board gives nothing.
class ClassBonus {
public:
    virtual ~ClassBonus() = default;
    virtual ClassHero Type() const { return ClassHero::None; }
};
