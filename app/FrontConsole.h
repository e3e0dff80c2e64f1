#pragma once
#include "Console.h"

namespace ct {

/// The console's front-end part: the menu field of dump (wallet, map and level cells in
/// "MainMenu"; the shown hero in "HeroInfomation"), the menus' floating message, and the
/// screenshot FILE command.
class FrontConsole {
public:
    static void Register(Console& console);
};

}  // namespace ct
