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
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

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

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::optional<std::string> bytes =
        detail::ReadExactly(static_cast<std::size_t>(st.st_size), [fd](char* into, std::size_t size) {
            ssize_t n;
            do {
                n = ::read(fd, into, size);
            } while (n < 0 && errno == EINTR);
            return static_cast<std::int64_t>(n);
        });
    ::close(fd);
    return bytes;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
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

} // namespace platform
