#pragma once
// Files as the system reads them: paths are process code-page bytes; a folder is not a file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool FileExists(const std::string& path);      // a file (not a folder) exists at path
bool DirectoryExists(const std::string& path); // a folder exists at path
// The whole file, or nullopt when it cannot be opened (missing, a folder, no access) or is larger than maxBytes.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);
// Writes the bytes to a temporary file beside `path` and moves it over `path`, so a reader sees the old file
// or the new one, never half of one. False on any failure (the old file is then untouched).
bool WriteFileAtomic(const std::string& path, std::string_view bytes);
bool RemoveFile(const std::string& path);

// The folder part of a path (without the final separator) and the file name part; both separators count.
std::string DirectoryOf(const std::string& path);
std::string FileNameOf(const std::string& path);
// a + separator + b, with the build's separator ('\\' on Windows, '/' natively) unless a already ends in one.
std::string JoinPath(const std::string& a, const std::string& b);

} // namespace platform
