#include "platform/CodePage.h"
#include "platform/Files.h"

namespace platform {

namespace detail {
char PathSeparator();

std::optional<std::string> ReadExactly(std::size_t size, const ReadChunk& read) {
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const std::int64_t n = read(bytes.data() + done, size - done);
        if (n <= 0 || static_cast<std::uint64_t>(n) > size - done)
            return std::nullopt; // a failed read or an early end: never a part of the file as the whole
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}
} // namespace detail

namespace {
// Position of the last path separator that is a character of its own: the second byte of a double-byte
// character such as 0x95 0x5C is never a separator.
std::size_t LastSeparator(const std::string& path) {
    const std::size_t back = FindLastByte(path, '\\');
    const std::size_t slash = FindLastByte(path, '/');
    if (back == std::string::npos)
        return slash;
    if (slash == std::string::npos)
        return back;
    return back > slash ? back : slash;
}
} // namespace

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = LastSeparator(path);
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = LastSeparator(path);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string JoinPath(const std::string& a, const std::string& b) {
    if (a.empty())
        return b;
    const std::size_t slash = LastSeparator(a);
    if (slash != std::string::npos && slash + 1 == a.size())
        return a + b;
    return a + detail::PathSeparator() + b;
}

} // namespace platform
