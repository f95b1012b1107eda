/*
 * Implements the file helpers on Win32 ANSI calls: existence tests by attributes, the stored
 * spelling of a name, bounded whole-file reads, replace-by-rename writes, deletion, moves and
 * long-name expansion. UniqueFileHandle and UniqueFindHandle hold the handles, so each early
 * return closes them. Reading passes the byte loop to detail::ReadExactly, and this file feeds it
 * through a ReadFile callback.
 */
#include "platform/Files.h"
#include "platform/WinHandle.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace detail {
char PathSeparator() { return '\\'; }
} // namespace detail

bool FileExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    // A failed attribute query (a missing or unreachable path) counts as not a file, and so does a
    // folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<std::string> StoredFileName(const std::string& path) {
    // A wildcard would let FindFirstFileA match some other file, so such a path answers nothing.
    if (path.find_first_of("*?") != std::string::npos)
        return std::nullopt;
    WIN32_FIND_DATAA found{};
    const UniqueFindHandle search(::FindFirstFileA(path.c_str(), &found));
    if (!search || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    // strnlen bounds the copy to the array even when no terminator is present.
    return std::string(found.cFileName, ::strnlen(found.cFileName, sizeof found.cFileName));
}

bool DirectoryExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FileReadT ReadWholeFile(const std::string& path, std::size_t maxBytes, FileShareT share, std::string& bytes) {
    bytes.clear();
    // Opening a folder fails here as it does for any Win32 reader that does not ask for backup semantics.
    const DWORD shareMode = share == FileShareT::None ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
    const UniqueFileHandle owner(::CreateFileA(path.c_str(), GENERIC_READ, shareMode, nullptr, OPEN_EXISTING,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!owner)
        return FileReadT::NotOpened;
    const HANDLE file = owner.get();
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size))
        return FileReadT::Failed;
    // The size is checked before anything is read, so a file of maxBytes + 1 bytes is refused as
    // TooLarge without being read.
    if (static_cast<unsigned long long>(size.QuadPart) > maxBytes)
        return FileReadT::TooLarge;
    std::optional<std::string> read =
        detail::ReadExactly(static_cast<std::size_t>(size.QuadPart), [file](char* into, std::size_t size) {
            DWORD n = 0;
            // Each ReadFile asks for at most 1 << 30 bytes so that the count fits a DWORD, and
            // ReadExactly calls again for the rest.
            const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
            if (!::ReadFile(file, into, ask, &n, nullptr))
                return std::int64_t{-1};
            return static_cast<std::int64_t>(n);
        });
    if (!read)
        return FileReadT::Failed;
    bytes = std::move(*read);
    return FileReadT::Done;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
    // The temporary file sits beside the target (a.ini gives a.ini.tmp), so the rename stays
    // inside the same folder.
    const std::string temp = path + ".tmp";
    UniqueFileHandle file(
        ::CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return false;
    DWORD written = 0;
    // Success needs every byte written and the buffers flushed; a short write counts as a failure.
    const bool ok =
        ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size() && ::FlushFileBuffers(file.get());
    file.reset(); // closed before the move
    // On any failure the temporary file is deleted and the target keeps its old contents. Because
    // of write-through, the move returns only once it is on disk.
    if (!ok || !::MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileA(temp.c_str());
        return false;
    }
    return true;
}

bool RemoveFile(const std::string& path) { return ::DeleteFileA(path.c_str()) != FALSE; }

bool MoveFileReplacing(const std::string& from, const std::string& to) {
    return ::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

std::string LongPathOf(const std::string& path) {
    std::string longPath(MAX_PATH, '\0');
    // The buffer starts at MAX_PATH and grows to the size the call reports, then the call is made
    // again. An error answers the path unchanged.
    for (;;) {
        const DWORD n =
            ::GetLongPathNameA(path.c_str(), longPath.data(), static_cast<DWORD>(longPath.size()));
        if (n == 0)
            return path;
        if (n < longPath.size()) {
            longPath.resize(n);
            return longPath;
        }
        longPath.resize(n); // too small: n is the size needed, the terminator included
    }
}

} // namespace platform
