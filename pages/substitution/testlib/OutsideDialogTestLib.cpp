// A stand-in for the maker's outside substitution and set-up dialog libraries, for tests: it exports the
// entries of all four (a test copies it under each library's name) and shows no dialog. What it answers is
// read from the environment at each call, and each call is appended to a record file:
//   MORVEK_OUTSIDE_ANSWER       answer of the DisplayDialog entries (default 0)
//   MORVEK_OUTSIDE_CHANGED      the changed flag it sets (default 0)
//   MORVEK_OUTSIDE_TEXT_FILE    a file whose bytes are the setting string it writes
//   MORVEK_OUTSIDE_FILL         when set, it fills the whole buffer as the size it is told allows, without a
//                               terminator, ending in a lead byte (a library that writes a long text)
//   MORVEK_OUTSIDE_LOG_ANSWER   answer of the SetLogFolderPath entries (default 0)
//   MORVEK_OUTSIDE_RECORD       the record file: one line per call (entry, plate, locale, data folder,
//   setting,
//                               buffer size, whether buffer and flag came cleared)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string Env(const char* name) {
    char value[4096] = {};
    // The answer counts characters, not bytes, under some code pages: the text runs to its terminator.
    const DWORD length = ::GetEnvironmentVariableA(name, value, sizeof value - 1);
    return length > 0 && length < sizeof value - 1 ? std::string(value) : std::string();
}

int EnvInt(const char* name, int fallback) {
    const std::string text = Env(name);
    return text.empty() ? fallback : std::atoi(text.c_str());
}

std::string ReadFile(const std::string& path) {
    std::string bytes;
    if (FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

void Record(const std::string& line) {
    const std::string path = Env("MORVEK_OUTSIDE_RECORD");
    if (path.empty())
        return;
    if (FILE* file = std::fopen(path.c_str(), "ab")) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fputc('\n', file);
        std::fclose(file);
    }
}

int SetLog(const char* entry, const char* folder) {
    Record(std::string(entry) + "|log|" + (folder != nullptr ? folder : "(null)"));
    return EnvInt("MORVEK_OUTSIDE_LOG_ANSWER", 0);
}

int Display(const char* entry, int first, int plate, LCID locale, const char* dataFolder, const char* setting,
            unsigned char* changed, char* out, int outSize) {
    bool cleared = out != nullptr && outSize > 0;
    for (int i = 0; cleared && i < outSize; ++i)
        cleared = out[i] == 0;
    Record(std::string(entry) + "|display|first=" + std::to_string(first) +
           "|plate=" + std::to_string(plate) + "|locale=" + std::to_string(locale) +
           "|data=" + (dataFolder != nullptr ? dataFolder : "(null)") +
           "|setting=" + (setting != nullptr ? setting : "(null)") + "|size=" + std::to_string(outSize) +
           "|cleared=" + (cleared ? "1" : "0") +
           "|changedIn=" + std::to_string(changed != nullptr ? *changed : -1));
    if (changed == nullptr || out == nullptr || outSize <= 0)
        return -2;
    *changed = static_cast<unsigned char>(EnvInt("MORVEK_OUTSIDE_CHANGED", 0));
    if (!Env("MORVEK_OUTSIDE_FILL").empty()) {
        std::memset(out, 'A', static_cast<std::size_t>(outSize));
        out[outSize - 1] = '\x88'; // a lead byte whose trail byte would lie past the buffer
    } else {
        const std::string text = ReadFile(Env("MORVEK_OUTSIDE_TEXT_FILE"));
        const std::size_t n = text.size() < static_cast<std::size_t>(outSize)
                                  ? text.size()
                                  : static_cast<std::size_t>(outSize) - 1;
        std::memcpy(out, text.data(), n);
        out[n] = 0;
    }
    return EnvInt("MORVEK_OUTSIDE_ANSWER", 0);
}

} // namespace

extern "C" {

__declspec(dllexport) int QVSpotColorSubstUISetLogFolderPath(const char* folder) {
    return SetLog("spot", folder);
}
__declspec(dllexport) int QVSpotColorSubstUIDisplayDialog(int first, LCID locale, const char* dataFolder,
                                                          const char* setting, unsigned char* changed,
                                                          char* out, int outSize) {
    return Display("spot", first, -1, locale, dataFolder, setting, changed, out, outSize);
}
__declspec(dllexport) int QVCMYKPlateSubstUISetLogFolderPath(const char* folder) {
    return SetLog("cmyk", folder);
}
__declspec(dllexport) int QVCMYKPlateSubstUIDisplayDialog(int first, int plate, LCID locale,
                                                          const char* dataFolder, const char* setting,
                                                          unsigned char* changed, char* out, int outSize) {
    return Display("cmyk", first, plate, locale, dataFolder, setting, changed, out, outSize);
}
__declspec(dllexport) int QVCTCoatingColorSetupUISetLogFolderPath(const char* folder) {
    return SetLog("coating", folder);
}
__declspec(dllexport) int QVCTCoatingColorSetupUIDisplayDialog(int first, LCID locale, const char* dataFolder,
                                                               const char* setting, unsigned char* changed,
                                                               char* out, int outSize) {
    return Display("coating", first, -1, locale, dataFolder, setting, changed, out, outSize);
}
__declspec(dllexport) int QVCTPlateSubstUISetLogFolderPath(const char* folder) {
    return SetLog("ctplate", folder);
}
__declspec(dllexport) int QVCTPlateSubstUIDisplayDialog(int first, LCID locale, const char* dataFolder,
                                                        const char* setting, unsigned char* changed,
                                                        char* out, int outSize) {
    return Display("ctplate", first, -1, locale, dataFolder, setting, changed, out, outSize);
}

} // extern "C"
