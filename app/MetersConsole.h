#pragma once
#include "Console.h"

namespace ct {

/// The console's battle meters: the meters field of dump, one entry per unit of the match's last
/// battle (empty before the first, null outside a match).
class MetersConsole {
public:
    static void Register(Console& console);
};

}  // namespace ct
