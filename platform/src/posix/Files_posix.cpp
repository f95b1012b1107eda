/*
 * Implements the file helpers with POSIX calls: stat checks, whole-file reads bounded by a size
 * limit, and writes that replace a file in one rename.
 */
#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace detail {
char PathSeparator() { return '/'; }
} // namespace detail

bool FileExists(const std::string& path) {
    struct stat st{};
    // Only regular files count, so a folder gives false.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A path that contains a wildcard is refused, and the name returned is the name part of the path
// itself.
std::optional<std::string> StoredFileName(const std::string& path) {
    // A file system of this build tells letter case apart: a file found is spelled as its path.
    if (path.find_first_of("*?") != std::string::npos || !FileExists(path))
        return std::nullopt;
    return FileNameOf(path);
}

bool DirectoryExists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The share mode is ignored on this build.
FileReadT ReadWholeFile(const std::string& path, std::size_t maxBytes, FileShareT, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileReadT::NotOpened;
    struct stat st{};
    FileReadT result = FileReadT::Done;
    if (::fstat(fd, &st) != 0)
        result = FileReadT::Failed;
    else if (!S_ISREG(st.st_mode))
        result = FileReadT::NotOpened; // a folder opens here, but is no file to read (as on Windows)
    else if (static_cast<std::size_t>(st.st_size) > maxBytes)
        result = FileReadT::TooLarge;
    if (result == FileReadT::Done) {
        std::optional<std::string> read =
            detail::ReadExactly(static_cast<std::size_t>(st.st_size), [fd](char* into, std::size_t size) {
                ssize_t n;
                do {
                    n = ::read(fd, into, size);
                } while (n < 0 && errno == EINTR);
                return static_cast<std::int64_t>(n);
            });
        if (read)
            bytes = std::move(*read);
        else
            result = FileReadT::Failed;
    }
    ::close(fd);
    return result;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
    // The data goes to path + ".tmp" and is then renamed over path, so the target changes in one
    // step. On any failure the temp file is removed and path is left as it was.
    const std::string temp = path + ".tmp";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool RemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool MoveFileReplacing(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// The file systems of this build keep no short names.
std::string LongPathOf(const std::string& path) {
    return path;
}

} // namespace platform
