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
// The whole file, or nullopt when it cannot be opened (missing, a folder, no access), is larger than
// maxBytes, or cannot be read to its end (a read fails, or the file ends before the size it had when it was
// opened). Other openers may read and write the file meanwhile.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);

// Who else may have a file open while it is read: anyone, or no one (the open fails while another opener has
// the file, and no one can open it until it is closed). The file systems of the native build have no share
// modes: there every open is shared.
enum class FileShareT { ReadWrite, None };
// How reading a whole file ended.
enum class FileReadT {
    Done,      // bytes holds the whole file
    NotOpened, // missing, a folder, no access, or held by another opener against the share mode
    TooLarge,  // larger than maxBytes: nothing was read
    Failed,    // a read failed, or the file ended before the size it had when it was opened
};
// The whole file at path into bytes (empty unless Done), opened with the given sharing.
FileReadT ReadWholeFile(const std::string& path, std::size_t maxBytes, FileShareT share, std::string& bytes);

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
// Gives the file at from the name to, in one step, replacing a file of that name. False when it fails (from
// missing among the causes); the file at to is then untouched.
bool MoveFileReplacing(const std::string& from, const std::string& to);

// The parts of a path, as the platform's path splitter cuts it: both separators count, a separator is a
// single-byte character of its own (the trail byte 0x5C of a double-byte character such as "表" or "ソ" never
// is), and a drive "X:" at the start belongs to the folder part. These are the only path splits of the
// system: FolderPartOf(p) + FileNameOf(p) == p and BaseNameOf(p) + ExtensionOf(p) == FileNameOf(p).
// "C:\a\b.txt": FolderPartOf "C:\a\", DirectoryOf "C:\a", FileNameOf "b.txt", BaseNameOf "b", ExtensionOf
// ".txt". A name without a "." has no extension; a name that starts with its only "." (".ext") has an empty
// base name.
std::string FolderPartOf(std::string_view path);  // drive and folder with the folder's final separator
std::string DirectoryOf(const std::string& path); // the folder part without its final separator
std::string FileNameOf(std::string_view path);    // what follows the folder part
std::string BaseNameOf(std::string_view path);    // the file name without its extension
std::string ExtensionOf(std::string_view path);   // from the last "." of the file name, or empty
// The long form of the path of an existing file or folder: every short (8.3) name in it spelled as the file
// system stores the long one ("C:\PROGRA~1\MORVEK~1.DLL" -> "C:\Program Files\MorvekUI.dll"). The path
// as given when there is none (no such file, or a file system without short names).
std::string LongPathOf(const std::string& path);
// a + separator + b, with the build's separator ('\\' on Windows, '/' natively) unless a already ends in one.
std::string JoinPath(const std::string& a, const std::string& b);

} // namespace platform
