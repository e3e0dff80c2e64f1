#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// Writes `content` to a temporary file beside `path`, flushes it to disk and renames it over
/// `path`, so a crash or a full disk leaves either the old file or the new one, never half of one.
/// Returns an error text, empty on success.
std::string WriteFileAtomically(const std::filesystem::path& path, const std::string& content);

/// Appends one line (a line feed is added) and flushes it to disk. Returns an error text, empty on success.
std::string AppendLine(const std::filesystem::path& path, const std::string& line);

/// Largest data file the game reads; anything bigger is a mistake, not content.
inline constexpr std::uintmax_t kMaxDataFileBytes = 16u << 20;

/// Reads a whole regular file of at most `maxBytes` into `out`. The file is checked before it is
/// read, so a FIFO, a device or a huge file gets an error instead of a hang or an exhausted memory.
/// Returns an error text ("is not a regular file", "is larger than 16 MiB"), empty on success.
std::string ReadDataFile(const std::filesystem::path& path, std::string& out,
                         std::uintmax_t maxBytes = kMaxDataFileBytes);

/// The current local time as 20240131-235959, for names of files moved aside.
std::string FileTimeStamp();

}  // namespace engine
