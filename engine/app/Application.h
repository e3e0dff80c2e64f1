#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// What the app knows about itself and where it keeps its files.
class Application {
public:
    /// The build number the version gate compares ("1"), as text.
    static std::string version();
    /// The semantic version, for people ("0.1.0").
    static std::string versionName();
    /// Name and version of the engine layer.
    static std::string engineVersion();

    /// --data-dir: wins over the environment. An empty path goes back to the default.
    static void SetDataDirectory(const std::filesystem::path& dir);
    /// --data-dir, else $XDG_DATA_HOME/crystal-tactics, else ~/.local/share/crystal-tactics.
    /// Created on first use; a directory that cannot be made is logged once and still returned.
    static std::filesystem::path dataPath();

    /// A random UUID made on first run and kept in the data directory (never a hardware id).
    static std::string deviceUniqueIdentifier();

    /// Opens an http or https address with the system's opener, started without a shell.
    /// Anything else is refused with a log line; false when nothing was started.
    static bool OpenURL(const std::string& url);
    /// The opener program (default "xdg-open"); tests point it at a recorder.
    static void SetUrlOpener(const std::string& program);
    /// True for an absolute http(s) address free of blanks and control characters.
    static bool IsOpenableUrl(const std::string& url);

    /// Forgets cached paths, the id and overrides (tests).
    static void Reset();
};

}  // namespace engine
