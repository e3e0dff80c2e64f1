/*
 * Answers process-wide questions for the game: where its data lives, which id this device has, and
 * how a web address is opened. The data directory is resolved on first use and then cached, and
 * the device id is a file inside it, so choosing another directory also changes the id that is
 * read. All of this state sits in file-level variables without a lock, so calls that touch it must
 * not overlap between threads.
 */
#include "engine/app/Application.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

// POSIX leaves this declaration to the program. It is passed on so that the opener inherits the
// game's environment.
extern char** environ;

namespace engine {

namespace {
std::filesystem::path dataDirOverride;
// Empty means not resolved yet; dataPath fills it.
std::filesystem::path resolvedDataDir;
std::string cachedDeviceId;
// The directory cachedDeviceId was obtained for. The cached id counts only while dataPath still
// returns this one.
std::filesystem::path cachedDeviceIdDir;
std::string urlOpener = "xdg-open";

// Tries XDG_DATA_HOME, then HOME, then the user's password entry, then the working directory. With
// XDG_DATA_HOME=/data the result is /data/crystal-tactics; an empty variable counts as unset.
std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules say relative values are to be ignored.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "crystal-tactics";
    const char* home = std::getenv("HOME");
    std::string homeDir = home && *home ? home : "";
    if (homeDir.empty())
        if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) homeDir = pw->pw_dir;
    if (homeDir.empty()) return std::filesystem::current_path() / "crystal-tactics-data";
    return std::filesystem::path(homeDir) / ".local" / "share" / "crystal-tactics";
}

// Checks the shape only: 32 hex digits of either case plus dashes at 8, 13, 18 and 23. The version
// and variant digits are not looked at.
bool IsUuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Compares both ways, so a missing dash and a dash in the wrong place both fail.
        if (dash != (s[i] == '-')) return false;
        if (!dash && !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    return true;
}

std::string NewUuid() {
    std::random_device rd;  // the kernel's random source on Linux
    std::array<unsigned char, 16> b{};
    for (size_t i = 0; i < b.size(); i += 4) {
        // Each draw gives 32 bits, so four draws fill the 16 bytes, lowest byte first.
        uint32_t w = rd();
        for (size_t k = 0; k < 4; ++k) b[i + k] = static_cast<unsigned char>(w >> (8 * k));
    }
    // Only the top bits are replaced and the rest stay random: 0xA7 becomes 0x47 here, and 0xFF
    // becomes 0xBF on the next line.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < b.size(); ++i) {
        // Counted in bytes, not characters: 4, 6, 8 and 10 bytes put the dashes at characters 8,
        // 13, 18 and 23, where IsUuid expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[b[i] >> 4];
        out += hex[b[i] & 0x0F];
    }
    return out;
}
}  // namespace

std::string Application::version() { return CT_BUILD_NUMBER; }
std::string Application::versionName() { return CT_VERSION; }
std::string Application::engineVersion() { return std::string("ct-engine ") + CT_VERSION; }

void Application::SetDataDirectory(const std::filesystem::path& dir) {
    dataDirOverride = dir;
    // Forces the next dataPath call to resolve and create the directory again. The device id needs
    // no clearing, as it is cached together with its directory.
    resolvedDataDir.clear();
}

std::filesystem::path Application::dataPath() {
    if (!resolvedDataDir.empty()) return resolvedDataDir;
    std::filesystem::path dir = dataDirOverride.empty() ? DefaultDataDir() : dataDirOverride;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure is only logged. The path is still cached and returned, so creation is not retried
    // until SetDataDirectory or Reset, and callers must expect their writes to fail.
    if (ec) Log::Error("Data directory {} cannot be created: {}", dir.string(), ec.message());
    resolvedDataDir = dir;
    return dir;
}

std::string Application::deviceUniqueIdentifier() {
    std::filesystem::path dir = dataPath();
    if (!cachedDeviceId.empty() && cachedDeviceIdDir == dir) return cachedDeviceId;
    std::filesystem::path file = dir / "device-id";
    std::string id;
    // A missing file leaves id empty, which fails IsUuid below and leads to a new id without the
    // warning.
    if (std::ifstream in(file); in) std::getline(in, id);
    if (!IsUuid(id)) {
        if (!id.empty()) Log::Warn("Device id in {} is not a UUID; making a new one", file.string());
        id = NewUuid();
        // The newline is dropped again by getline, so the id reads back as exactly 36 characters.
        std::string error = WriteFileAtomically(file, id + "\n");
        // Without a stored id this run still has one; the next run makes another.
        if (!error.empty()) Log::Error("Device id cannot be stored: {}", error);
    }
    cachedDeviceId = id;
    cachedDeviceIdDir = dir;
    return id;
}

bool Application::IsOpenableUrl(const std::string& url) {
    if (url.size() > 4096) return false;
    // Lowered byte by byte, so it has the same length as url and hostStart fits both.
    std::string lower;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
        lower += static_cast<char>(std::tolower(u));
    }
    size_t hostStart;
    if (lower.rfind("http://", 0) == 0) hostStart = 7;
    else if (lower.rfind("https://", 0) == 0) hostStart = 8;
    else return false;
    return hostStart < url.size() && url[hostStart] != '/';
}

void Application::SetUrlOpener(const std::string& program) { urlOpener = program.empty() ? "xdg-open" : program; }

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("OpenURL refused '{}': only http and https addresses are opened", url);
        return false;
    }
    // A local copy, because argv needs writable char pointers.
    std::string program = urlOpener;
    std::array<char*, 3> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Straight exec with an argument vector: no shell ever sees the address.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself and does not report through errno, so rc is
    // what gets translated.
    if (rc != 0) {
        Log::Error("OpenURL: {} could not be started: {}", program, std::generic_category().message(rc));
        return false;
    }
    // Reap the opener so it leaves no zombie; the game does not wait for it.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    // Means only that the opener was started; its exit status is collected and dropped.
    return true;
}

// Clears the memory only. The device-id file stays, so the next request for the same directory
// reads the stored id again.
void Application::Reset() {
    dataDirOverride.clear();
    resolvedDataDir.clear();
    cachedDeviceId.clear();
    cachedDeviceIdDir.clear();
    urlOpener = "xdg-open";
}

}  // namespace engine
