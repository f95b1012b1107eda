#pragma once
// Files as the system reads them: paths are process code-page bytes; a folder is not a file.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool FileExists(const std::string& path);      // a file (not a folder) exists at path
// The name of the file at path as the file system reports it to a directory search for the path: its
// spelling on disk, which may differ in letter case from the path's. Nothing when no file (a folder does not
// count) is found, or when the path holds a wildcard ("*" or "?") and so names no one file.
std::optional<std::string> StoredFileName(const std::string& path);
bool DirectoryExists(const std::string& path); // a folder exists at path
// The whole file, or nullopt when it cannot be opened (missing, a folder, no access), is larger than maxBytes,
// or cannot be read to its end (a read fails, or the file ends before the size it had when it was opened).
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);

namespace detail {
// One read of at most `size` bytes into `into`: the number of bytes read, 0 at the end of the file, negative
// on a failure.
using ReadChunk = std::function<std::int64_t(char* into, std::size_t size)>;
// Exactly `size` bytes through `read`, or nullopt when a read fails or the data end early.
std::optional<std::string> ReadExactly(std::size_t size, const ReadChunk& read);
} // namespace detail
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
