#pragma once
#include "Console.h"

namespace ct {

/// The console's front-end part: the menu field of dump (wallet, map and level cells in
/// "MainMenu"; the shown hero in "HeroInfomation") and the menus' floating message.
class FrontConsole {
public:
    static void Register(Console& console);
};

}  // namespace ct
