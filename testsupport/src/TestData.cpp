#include "testsupport/TestData.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#ifdef MORVEK_WINDOWS
#include <windows.h>
#endif

namespace testsupport {

namespace {
#ifdef MORVEK_WINDOWS
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

std::string DataRoot() {
    if (const char* fromEnv = std::getenv("MORVEK_DATA_DIR"); fromEnv && *fromEnv)
        return fromEnv;
    return MORVEK_DATA_DIR_DEFAULT;
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::error_code error;
        const auto base = std::filesystem::temp_directory_path(error);
        for (int attempt = 0; attempt < 1000; ++attempt) {
            auto candidate = base / ("morvek-test-" + std::to_string(std::rand()) + "-" + std::to_string(attempt));
            if (std::filesystem::create_directory(candidate, error)) {
                path = candidate;
                return;
            }
        }
    }
    ~TempDir() {
        std::error_code error;
        if (!path.empty())
            std::filesystem::remove_all(path, error);
    }
};
} // namespace

std::string TestDataPath(const std::string& relative) {
    std::string result = DataRoot();
    result += kSeparator;
    for (char c : relative)
        result += (c == '/') ? kSeparator : c;
    return result;
}

std::string TestTempDir() {
    static TempDir dir;
    return dir.path.string();
}

std::string ReadAll(const std::string& path) {
#ifdef MORVEK_WINDOWS
    // Another program may hold the file without sharing for a moment (the page-information store reads its
    // file so): a sharing violation is waited out rather than read as an empty file. Nothing signals that
    // another process closed a file, so this looks again every few milliseconds; the limit only keeps a file
    // held for good from hanging the test.
    for (DWORD waited = 0; waited < 600000; waited += 10) {
        HANDLE probe = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe != INVALID_HANDLE_VALUE) {
            ::CloseHandle(probe);
            break;
        }
        if (::GetLastError() != ERROR_SHARING_VIOLATION)
            break;
        ::Sleep(10);
    }
#endif
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace testsupport
