/*
 * Reads a text file on Windows while writers are shut out, and turns Win32 error codes into the
 * FileCause values the caller reports. The read fills bytes up to maxBytes, and complete tells
 * whether the whole file came in.
 */
#include "platform/TextFile.h"

#include "platform/WinHandle.h"

#include <windows.h>

namespace platform::detail {

namespace {
// Path-shaped errors become BadPath, only ERROR_FILE_NOT_FOUND becomes FileNotFound, and any
// unlisted code becomes Generic.
int CauseOfError(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
            return FileCause_FileNotFound;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
            return FileCause_BadPath;
        case ERROR_TOO_MANY_OPEN_FILES:
            return FileCause_TooManyOpenFiles;
        case ERROR_ACCESS_DENIED:
            return FileCause_AccessDenied;
        case ERROR_SHARING_VIOLATION:
            return FileCause_SharingViolation;
        case ERROR_LOCK_VIOLATION:
            return FileCause_LockViolation;
        default:
            return FileCause_Generic;
    }
}
} // namespace

// Other readers may open the file at the same time (two settings windows read the same page-information file);
// no opener may write it while it is read.
int ReadFileDenyingWriters(const std::string& path, std::size_t maxBytes, std::string& bytes, bool& complete) {
    bytes.clear();
    complete = true;
    if (path.empty())
        return FileCause_BadPath;
    // FILE_SHARE_READ alone lets other readers in, and makes any open for writing fail while this
    // handle is held.
    const UniqueFileHandle owner(
        ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                      nullptr));
    if (!owner)
        return CauseOfError(::GetLastError());
    const HANDLE file = owner.get();
    char buffer[65536];
    for (;;) {
        DWORD n = 0;
        // A failed ReadFile keeps what was read so far and sets complete to false, but the result
        // stays FileCause_None.
        if (!::ReadFile(file, buffer, sizeof buffer, &n, nullptr)) {
            complete = false;
            break;
        }
        if (n == 0)
            break;
        // bytes never grows past maxBytes, so room cannot underflow. With maxBytes 100000, the
        // second 65536-byte chunk finds room 34464, appends that much and stops with complete
        // false.
        const std::size_t room = maxBytes - bytes.size();
        if (n > room) {
            bytes.append(buffer, room);
            complete = false;
            break;
        }
        bytes.append(buffer, n);
    }
    // owner closes the handle on return.
    return FileCause_None;
}

} // namespace platform::detail
