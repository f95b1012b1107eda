#include "platform/Files.h"
#include "platform/TextFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::detail {

namespace {
int CauseOfErrno(int error, const std::string& path) {
    switch (error) {
        case ENOENT: {
            // A missing folder on the way is a bad path, as on Windows; a missing last part is a missing
            // file.
            const std::string folder = DirectoryOf(path);
            return (folder.empty() || DirectoryExists(folder)) ? FileCause_FileNotFound : FileCause_BadPath;
        }
        case ENOTDIR:
        case ENAMETOOLONG:
            return FileCause_BadPath;
        case EACCES:
        case EPERM:
        case EISDIR:
            return FileCause_AccessDenied;
        case EMFILE:
        case ENFILE:
            return FileCause_TooManyOpenFiles;
        default:
            return FileCause_Generic;
    }
}
} // namespace

// POSIX has no share modes; the file is read at once and closed.
int ReadFileDenyingWriters(const std::string& path, std::size_t maxBytes, std::string& bytes, bool& complete) {
    bytes.clear();
    complete = true;
    if (path.empty())
        return FileCause_BadPath;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return CauseOfErrno(errno, path);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return FileCause_AccessDenied; // a folder cannot be opened as a file
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            complete = false;
            break;
        }
        if (n == 0)
            break;
        const std::size_t room = maxBytes - bytes.size();
        if (static_cast<std::size_t>(n) > room) {
            bytes.append(buffer, room);
            complete = false;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return FileCause_None;
}

} // namespace platform::detail
