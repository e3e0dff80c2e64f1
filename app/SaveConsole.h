#pragma once
#include "Console.h"
#include "ConsoleOutput.h"

namespace ct {

/// The console's part for battle speed, the autosave and replays: the speed and replay commands,
/// the speed field of dump, and a save event once each autosave is on disk.
class SaveConsole {
public:
    SaveConsole(Console& console, ConsoleOutput& out);
    ~SaveConsole();
    SaveConsole(const SaveConsole&) = delete;
    SaveConsole& operator=(const SaveConsole&) = delete;
};

}  // namespace ct
