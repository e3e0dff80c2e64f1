#pragma once

namespace ct {

/// Parses the command line and runs the game; returns the process exit status.
int RunCommandLine(int argc, char** argv);

}  // namespace ct
