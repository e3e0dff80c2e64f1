/*
 * Runs a private Xvfb as a child process for the lifetime of the object. The constructor spawns it
 * and waits on a pipe for the display number; the destructor terminates and reaps it. A failed
 * start leaves _pid at -1 and a reason in _error, so the destructor has nothing to stop.
 */
#include "support/XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace ct::test {

XvfbServer::XvfbServer(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) {
        _error = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    // -displayfd: the server picks a free display and writes its number once it accepts clients.
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    // These pointers refer to the strings inside args, so args must stay unchanged until
    // posix_spawnp has returned.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held its own write end, a child that exits without writing could not
    // produce end of file on the read end.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        _error = std::string("Xvfb cannot be started (") + std::strerror(rc) + "); scripts/deps installs it";
        return;
    }
    _pid = pid;
    std::string number;
    // The 10 second limit applies to each wait for a byte, not to the whole number. A newline, end
    // of file or timeout ends the loop.
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        _error = "Xvfb started but never reported a display";
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
        return;
    }
    _display = ":" + number;
}

XvfbServer::~XvfbServer() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
}

}  // namespace ct::test
