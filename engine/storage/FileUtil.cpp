/*
 * Writes, appends and reads whole files through POSIX descriptors, reporting failure as text and
 * success as an empty string. Both writers create missing parent folders first and share one loop
 * that copes with partial writes. The reader checks the descriptor it has opened, not the path,
 * and then reads up to a byte limit. No state is kept between calls.
 */
#include "engine/storage/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {

namespace {
// Loops because write may take fewer bytes than asked: p and left move on by what was taken, and
// an interrupted call is retried. The caller still owns fd and closes it.
std::string WriteAll(int fd, const std::string& content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::strerror(errno);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return {};
}
}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& path, const std::string& content) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return "cannot create " + path.parent_path().string() + ": " + ec.message();
    // Kept in the target's own folder, since rename cannot move a file across filesystems.
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write " + tmp.string() + ": " + std::strerror(errno);
    std::string error = WriteAll(fd, content);
    // The data has to reach the disk before the rename, or a crash could leave the final name on
    // an incomplete file.
    if (error.empty() && ::fsync(fd) != 0) error = std::strerror(errno);
    ::close(fd);
    // Runs only when every earlier step succeeded, so a failed write leaves the old file as it
    // was.
    if (error.empty() && ::rename(tmp.c_str(), path.c_str()) != 0) error = std::strerror(errno);
    if (!error.empty()) {
        std::filesystem::remove(tmp, ec);
        return "cannot write " + path.string() + ": " + error;
    }
    return {};
}

std::string AppendLine(const std::filesystem::path& path, const std::string& line) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return "cannot create " + path.parent_path().string() + ": " + ec.message();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot open " + path.string() + ": " + std::strerror(errno);
    // Text and line feed go out as one buffer, and O_APPEND puts each write at the file's current
    // end.
    std::string error = WriteAll(fd, line + "\n");
    ::close(fd);
    return error.empty() ? std::string{} : "cannot append to " + path.string() + ": " + error;
}

std::string ReadDataFile(const std::filesystem::path& path, std::string& out, std::uintmax_t maxBytes) {
    // Non-blocking, so opening a FIFO with no writer cannot stall start-up before the check.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
    struct stat st{};
    std::string error;
    if (::fstat(fd, &st) != 0)
        error = std::string("cannot be read: ") + std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        error = "is not a regular file";
    else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        error = "is larger than " + (maxBytes % (1u << 20) == 0 ? std::to_string(maxBytes >> 20) + " MiB"
                                                                : std::to_string(maxBytes) + " bytes");
    std::string text;
    if (error.empty()) {
        text.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        // The file may grow while we read; never past the limit.
        while (error.empty()) {
            // The buffer is full, but st_size was only a first guess. A 10-byte file under the
            // default limit grows the buffer to 4106, and the next read returns 0 and ends the
            // loop.
            if (got == text.size()) {
                if (text.size() >= maxBytes) break;
                text.resize(std::min<std::uintmax_t>(maxBytes, text.size() + 4096));
            }
            ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) error = std::string("cannot be read: ") + std::strerror(errno);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        // Cuts off the part of the buffer that no read filled.
        text.resize(got);
    }
    ::close(fd);
    // On failure the caller's string keeps its old content.
    if (error.empty()) out = std::move(text);
    return error;
}

std::string FileTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace engine
