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

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    std::string bytes;
    if (ReadWholeFile(path, maxBytes, FileShareT::ReadWrite, bytes) != FileReadT::Done)
        return std::nullopt;
    return bytes;
}

namespace {
// Position of the last path separator that is a character of its own: the second byte of a double-byte
// character such as 0x95 0x5C is never a separator.
std::size_t LastSeparator(std::string_view path) {
    const std::size_t back = FindLastByte(path, '\\');
    const std::size_t slash = FindLastByte(path, '/');
    if (back == std::string::npos)
        return slash;
    if (slash == std::string::npos)
        return back;
    return back > slash ? back : slash;
}

// Length of the drive and folder part: up to and including the last separator, or the drive ("C:") alone
// when no separator follows it.
std::size_t FolderEnd(std::string_view path) {
    const std::size_t slash = LastSeparator(path);
    if (slash != std::string::npos)
        return slash + 1;
    return path.size() >= 2 && path[1] == ':' && !IsLeadByte(static_cast<unsigned char>(path[0])) ? 2 : 0;
}
} // namespace

std::string DirectoryOf(const std::string& path) {
    std::string folder = FolderPartOf(path);
    if (!folder.empty() && LastSeparator(folder) == folder.size() - 1)
        folder.pop_back();
    return folder;
}

std::string FolderPartOf(std::string_view path) {
    return std::string(path.substr(0, FolderEnd(path)));
}

std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(FolderEnd(path)));
}

std::string BaseNameOf(std::string_view path) {
    const std::string_view name = path.substr(FolderEnd(path));
    return std::string(name.substr(0, name.size() - ExtensionOf(name).size()));
}

std::string ExtensionOf(std::string_view path) {
    const std::string_view name = path.substr(FolderEnd(path));
    const std::size_t dot = FindLastByte(name, '.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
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
