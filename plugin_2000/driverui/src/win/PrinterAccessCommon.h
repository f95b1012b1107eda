#pragma once
// Shared pieces of the two Windows printer accesses.
#include <windows.h>

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace printer_access {

inline constexpr char kMarkerFileName[] = "Morvek.ini";
inline constexpr char kProductSubfolder[] = "Korlund\\Quillon RS";
inline constexpr char kSavedDevModesKey[] = "Printers\\DevModes2";

// Printer information of one level read with the spooler's size query first; empty when it cannot be had.
template <typename GetPrinterFn>
std::vector<BYTE> ReadPrinterLevel(GetPrinterFn getPrinter, HANDLE printer, DWORD level) {
    DWORD needed = 0;
    getPrinter(printer, level, nullptr, 0, &needed);
    if (needed == 0)
        return {};
    std::vector<BYTE> data;
    try {
        data.resize(needed);
    } catch (const std::bad_alloc&) {
        return {};
    }
    if (!getPrinter(printer, level, data.data(), needed, &needed))
        return {};
    return data;
}

// The complete DEVMODE that `devmode` points at inside `buffer`: its public part and every private part, as
// far as its own size fields say, when they lie inside the buffer.
inline std::optional<std::string> CompleteDevMode(const std::vector<BYTE>& buffer, const void* devmode,
                                                  std::size_t sizeOffset, std::size_t extraOffset) {
    if (!devmode)
        return std::nullopt;
    const auto* start = static_cast<const BYTE*>(devmode);
    if (start < buffer.data() || start >= buffer.data() + buffer.size())
        return std::nullopt;
    const std::size_t available = static_cast<std::size_t>(buffer.data() + buffer.size() - start);
    if (available < extraOffset + 2)
        return std::nullopt;
    WORD size = 0, extra = 0;
    std::memcpy(&size, start + sizeOffset, 2);
    std::memcpy(&extra, start + extraOffset, 2);
    const std::size_t complete = static_cast<std::size_t>(size) + extra;
    if (complete > available)
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(start), complete);
}

} // namespace printer_access
