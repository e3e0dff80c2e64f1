#pragma once
#include <functional>
#include <map>
#include <string>

#include "Console.h"
#include "ConsoleOutput.h"

namespace ct {

/// The console's match-screen part: the popups and notification fields of dump and the end event
/// of a match (passed when the level-completed popup opens, lost when the defeat popup opens).
class HudConsole {
public:
    HudConsole(Console& console, ConsoleOutput& out);
    ~HudConsole();
    HudConsole(const HudConsole&) = delete;
    HudConsole& operator=(const HudConsole&) = delete;

    /// A new scene: a match in it has not ended yet.
    void OnSceneLoaded() { _ended = false; }
    bool Ended() const { return _ended; }

    /// A popup owned elsewhere (the sell popup) reports whether it shows.
    static void SetPopupProbe(const std::string& name, std::function<bool()> probe);

private:
    void WatchFrame();
    void WriteEnd(const char* result);

    ConsoleOutput& _out;
    int _frameHook = 0;
    bool _ended = false;
};

}  // namespace ct
