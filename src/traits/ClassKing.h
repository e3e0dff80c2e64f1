#pragma once
#include "traits/ClassBonus.h"

/// Nothing at battle start: a King's death costs the rest of its side half their hit points,
/// which the hero's own death raises. One King is enough.
class ClassKing : public ClassBonus {
public:
    ClassHero Type() const override { return ClassHero::King; }
};
