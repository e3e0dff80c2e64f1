/*
 * Passes the arguments to RunCommandLine and returns its result as exit status.
 */
#include "CommandLine.h"

int main(int argc, char** argv) { return ct::RunCommandLine(argc, argv); }
