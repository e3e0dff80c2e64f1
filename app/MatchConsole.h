#pragma once
#include "Console.h"
#include "ConsoleOutput.h"
#include "engine/core/Ref.h"
#include "match/StatusBattle.h"

class UITopHud;

namespace ct {

/// The console's match part: the until and key commands, the match fields of dump, and the
/// phase, round and end events.
class MatchConsole {
public:
    MatchConsole(Console& console, ConsoleOutput& out);
    ~MatchConsole();
    MatchConsole(const MatchConsole&) = delete;
    MatchConsole& operator=(const MatchConsole&) = delete;

    /// Called when a scene becomes active: listens after the scene's own components, so events
    /// report the state they left behind (the round has already advanced when Prepare is told).
    void OnSceneLoaded();

    void OnPhase(StatusBattle status);
    void OnRoundWin(int count);
    void OnRoundLose(int count);
    void OnChangedHP(int hp);

private:
    void Listen();
    void Unlisten();
    void WatchFrame();
    void WriteRound(const char* result);

    Console& _console;
    ConsoleOutput& _out;
    int _frameHook = 0;
    bool _ended = false;
    engine::Ref<UITopHud> _hud;
};

}  // namespace ct
