// Feeds outside bytes to the printer information file reader as a whole file and scans it the ways its
// users do: name lists and value collections with their limits, small and odd buffer sizes, every option key
// of the entry patterns in every colour mode, and the installed-option keys of every tray kind. Buffers are
// exactly as large as the count given, so a write or read past the count is caught.
#include "optionmodel/PrinterInfoFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kOptionKeys[] = {
    "CL_SIMLT",   "CL_ADUSR", "CL_TCFC",   "CL_RGBMD", "CL_OUTPF",  "SP_FMNUM", "OUT_WTNO", "OT_TXTC",
    "CL_RXPR",    "CL_CIPR",  "CL_PRPR",   "NR_TEMPL", "OT_ATRPRS", "OUT_IMTE", "PR_PPRF",  "OUT_IMPGS",
    "OUT_IDXSTF", "CL_RPCL",  "CL_SCCPRF", "OUT_CPRP", "PA_PBCMT",  "PA_PBETR", "PA_PBSIM", "OUT_PBSTF",
    "PG_PTYPE",   "PG_PTRAY", "OUT_STPL",  "OUT_TRAY", "OUT_TRM",   "OUT_SQF",  "PG_NUMBR"};
constexpr std::string_view kTrayKinds[] = {"", "HCS", "HCS2", "InterTray", "SideTray", "DFA", "other"};

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// One scan: every key with keyLimit, every qualifying value with valueLimit.
void Scan(CPrinterInfoFile& file, std::string_view optionKey, std::size_t keyLimit, std::size_t valueLimit) {
    std::vector<char> key(keyLimit);
    std::vector<char> value(valueLimit);
    file.Rewind();
    for (int n = 0; (n = file.ReadKey(key)) >= 0;) {
        if (keyLimit > 0) {
            // The key is terminated at its length (a key may hold zero bytes of its own).
            Check(static_cast<std::size_t>(n) < keyLimit && key[static_cast<std::size_t>(n)] == '\0');
        }
        if (n == 0)
            continue;
        std::string entry(key.data());
        const bool named = file.GetListEntryName(optionKey, entry) != 0;
        bool installed = false;
        for (const std::string_view tray : kTrayKinds)
            installed |= file.IsInstalledOptionKey(optionKey, tray, key.data()) != 0;
        if (named || installed || file.IsSameText("ModelType", key.data())) {
            const int kept = file.ReadValue(value);
            if (valueLimit > 0)
                Check(static_cast<std::size_t>(kept) < valueLimit &&
                      value[static_cast<std::size_t>(kept)] == '\0');
        }
    }
    Check(file.m_ReadPos >= 0 && static_cast<std::size_t>(file.m_ReadPos) <= file.m_Buffer.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CPrinterInfoFile file; // the patterns are loaded once
    if (file.LoadBytes(std::string_view(reinterpret_cast<const char*>(data), size)) == 0)
        return 0;
    // The first bytes choose the option keys, the colour mode and a small limit; the whole input is the file.
    const std::uint8_t choice = size > 0 ? data[0] : 0;
    const std::uint8_t choice2 = size > 1 ? data[1] : 0;
    constexpr std::size_t kKeyCount = std::size(kOptionKeys);
    file.m_ColorMode = static_cast<int>(choice % 6) - 1;
    Scan(file, kOptionKeys[choice % kKeyCount], CPrinterInfoFile::NameListKeyLimit,
         CPrinterInfoFile::NameListValueLimit);
    Scan(file, kOptionKeys[choice2 % kKeyCount], CPrinterInfoFile::ValueKeyLimit,
         CPrinterInfoFile::ValueValueLimit);
    Scan(file, "CL_SCCPRF", CPrinterInfoFile::NameListKeyLimit, CPrinterInfoFile::NameListValueLimit);
    Scan(file, "CL_SIMLT", choice2 % 24, choice % 24);
    // Byte by byte to the end.
    file.Rewind();
    char c = 0;
    std::size_t bytes = 0;
    while (file.ReadChar(c) != 0)
        ++bytes;
    Check(bytes == size);
    return 0;
}
