#pragma once
#include <sys/types.h>

#include <string>

namespace ct::test {

/// A virtual X server (Xvfb, with Mesa's software OpenGL) of this test's own on a free display
/// number, stopped with the object. `error()` says why none could be started.
class XvfbServer {
public:
    XvfbServer(int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return _pid > 0; }
    /// ":N", for DISPLAY.
    const std::string& display() const { return _display; }
    const std::string& error() const { return _error; }

private:
    pid_t _pid = -1;
    std::string _display;
    std::string _error;
};

}  // namespace ct::test
