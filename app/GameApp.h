#pragma once
#include <memory>

#include "ConsoleOutput.h"
#include "RunOptions.h"

namespace ct {

class Console;

/// One run of the game: sets the engine up for the options, starts the first scene and drives
/// the frame loop (from a console script, for a number of frames, or until the window closes).
class GameApp {
public:
    explicit GameApp(RunOptions options);
    ~GameApp();
    /// Returns the process exit status.
    int Run();

private:
    int RunScript();
    void WatchScenes();

    RunOptions _options;
    ConsoleOutput _out;
    std::unique_ptr<Console> _console;
};

}  // namespace ct
