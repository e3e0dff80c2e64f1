#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// Writes `content` to a temporary file beside `path`, flushes it to disk and renames it over
/// `path`, so a crash or a full disk leaves either the old file or the new one, never half of one.
/// Returns an error text, empty on success.
std::string WriteFileAtomically(const std::filesystem::path& path, const std::string& content);

/// Appends one line (a line feed is added) and flushes it to disk. Returns an error text, empty on success.
std::string AppendLine(const std::filesystem::path& path, const std::string& line);

/// The current local time as 20240131-235959, for names of files moved aside.
std::string FileTimeStamp();

}  // namespace engine
