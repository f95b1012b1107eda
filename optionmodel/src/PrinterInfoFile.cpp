/*
 * Holds a printer information file as raw bytes, walks it as key=value lines, and maps numbered
 * entry keys of option keys to display names or installed-hardware checks. Load and LoadBytes
 * replace the buffer and reset the read position. ReadKey and ReadValue then advance one shared
 * position, so each key is read before its value. The constructor turns string resources into
 * entry-key prefixes (the text before "%d") and default names, one per table row, and the lookups
 * reach them by row index.
 */
#include "optionmodel/PrinterInfoFile.h"

#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Which entries of the file name values of which option keys: the entry-key pattern and the default display
// name (string ids). CL_SCCPRF has two rows, chosen by the colour mode.
struct ListEntryRow {
    std::array<std::string_view, 3> optionKeys;
    int colorModeFirst; // -1: any colour mode
    int colorModeLast;
    unsigned patternId;
    unsigned nameId;
};
// Rows are tried in order and the first one whose option key and colour range fit decides.
// CL_SCCPRF uses pattern 18935 in colour modes 0 and 1 and pattern 18921 in modes 3 and 4; in any
// other mode it matches no row.
constexpr ListEntryRow kListEntryRows[] = {
    {{"CL_SIMLT"}, -1, -1, 18903, IDS_NUMBERED_CL_SIMLT},
    {{"CL_ADUSRI", "CL_ADUSRT", "CL_ADUSR"}, -1, -1, 18905, IDS_NUMBERED_CL_ADUSR},
    {{"CL_TCFI", "CL_TCFC"}, -1, -1, 18927, IDS_NUMBERED_CL_TCFI},
    {{"CL_RGBMD"}, -1, -1, 18907, IDS_NUMBERED_CL_RGBMD},
    {{"CL_OUTPF"}, -1, -1, 18909, IDS_NUMBERED_CL_OUTPF},
    {{"SP_FMNUM"}, -1, -1, 18911, IDS_FORM_PLACEHOLDER},
    {{"OUT_WTNO"}, -1, -1, 18913, IDS_WATERMARK_PLACEHOLDER},
    {{"OT_IMGC", "OT_TXTC"}, -1, -1, 18915, IDS_NUMBERED_OT_IMGC},
    {{"CL_RIPR", "CL_RTPR", "CL_RXPR"}, -1, -1, 18917, IDS_NUMBERED_CL_RIPR},
    {{"CL_CIPR", "CL_CTPR", "CL_CXPR"}, -1, -1, 18919, IDS_NUMBERED_CL_CIPR},
    {{"CL_PRPR"}, -1, -1, 18921, IDS_NUMBERED_CL_PRPR},
    {{"NR_TEMPL"}, -1, -1, 18923, IDS_NUMBERED_NR_TEMPL},
    {{"OT_ATRPRS"}, -1, -1, 18925, IDS_NUMBERED_EXTRA_SETTING_FILE},
    {{"OUT_IMTE"}, -1, -1, 18929, IDS_NUMBERED_OUT_IMTE},
    {{"PR_PPRF"}, -1, -1, 18931, IDS_NUMBERED_PR_PPRF},
    {{"OUT_PGST", "OUT_IMPGS"}, -1, -1, 18933, IDS_NUMBERED_OUT_IMPGS},
    {{"OUT_IDXSTF"}, -1, -1, 18934, IDS_NUMBERED_OUT_IDXSTF},
    {{"CL_RPCL"}, -1, -1, 18936, IDS_NUMBERED_SETTING_FILE},
    {{"CL_SCCPRF"}, 0, 1, 18935, IDS_NUMBERED_SETTING_FILE},
    {{"CL_SCCPRF"}, 3, 4, 18921, IDS_NUMBERED_SETTING_FILE},
    {{"OUT_CPRP"}, -1, -1, 18937, 18938},
    {{"PA_PBCMT"}, -1, -1, 18711, 18715},
    {{"PA_PBETR"}, -1, -1, 18712, 18714},
    {{"PA_PBSIM"}, -1, -1, 18713, 18716},
    {{"OUT_PBSTF"}, -1, -1, 18717, 18718},
    {{"PG_PTYPE"}, -1, -1, 16240, 16241},
};
// m_ListPatterns is filled in this order, so its indices must stay aligned with these rows.
static_assert(std::size(kListEntryRows) == 26);

// Which "HasOption_" entries describe the hardware behind an option key (and, for OUT_TRAY, a tray kind).
struct InstalledOptionRow {
    std::string_view optionKey;
    std::string_view trayKind;      // empty: any
    std::array<unsigned, 2> keyIds; // 0: none
};
// For OUT_TRAY the tray kind picks the row; every other option key here matches any tray kind.
constexpr InstalledOptionRow kInstalledOptionRows[] = {
    {"OUT_STPL", "", {18948, 0}},         {"OUT_PNCH", "", {18964, 0}},
    {"OUT_FOLD", "", {18965, 0}},         {"OUT_TRAY", "HCS", {18968, 18969}},
    {"OUT_TRAY", "HCS2", {18971, 18972}}, {"OUT_TRAY", "InterTray", {18973, 0}},
    {"OUT_TRAY", "SideTray", {18974, 0}}, {"OUT_TRAY", "DFA", {18708, 0}},
    {"OUT_TRM", "", {18966, 0}},          {"OUT_SQF", "", {18967, 0}},
    {"OUT_PBSTF", "", {18710, 0}},
};
constexpr unsigned kInputSlotPatternId =
    IDS_INPUT_SLOT_PATTERN;                                   // "HasOption_InputSlot%d": any tray of PG_PTRAY
constexpr unsigned kExtensionId = IDS_PRINTER_INFO_EXTENSION; // ".cps"

// Space, tab, newline, vertical tab, form feed and carriage return: the same characters a %d
// conversion skips before its digits.
constexpr bool IsScanfSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

// m_ColorMode starts at -1, so the colour-limited CL_SCCPRF rows match nothing until it is set.
CPrinterInfoFile::CPrinterInfoFile() : m_ReadPos(0), m_ColorMode(-1) {
    for (const ListEntryRow& row : kListEntryRows)
        m_ListPatterns.push_back(LoadPattern(row.patternId, row.nameId));
    for (const InstalledOptionRow& row : kInstalledOptionRows) {
        std::vector<std::string> keys;
        for (const unsigned id : row.keyIds) {
            if (id != 0)
                keys.push_back(platform::LoadResString(id));
        }
        m_InstalledKeys.push_back(std::move(keys));
    }
    m_InputSlotPattern = LoadPattern(kInputSlotPatternId, 0);
    m_Extension = platform::LoadResString(kExtensionId);
}

CPrinterInfoFile::EntryPattern CPrinterInfoFile::LoadPattern(unsigned patternId, unsigned nameId) {
    EntryPattern pattern;
    const std::string text = platform::LoadResString(patternId);
    const std::size_t number = text.find("%d");
    // A pattern text without %d is marked invalid and gets an empty prefix, and ParseNumbered
    // rejects every key for it.
    pattern.valid = number != std::string::npos;
    pattern.prefix = text.substr(0, pattern.valid ? number : 0);
    if (nameId != 0)
        pattern.defaultName = platform::LoadResString(nameId);
    return pattern;
}

// Reads a number right after the prefix the way %d would: optional white space, an optional sign,
// then at least one digit, with any text after the digits ignored. With the prefix "Tray", the key
// "Tray -12x" gives -12 and "Tray" alone gives false.
bool CPrinterInfoFile::ParseNumbered(const EntryPattern& pattern, std::string_view entryKey, int& number) {
    if (!pattern.valid || !entryKey.starts_with(pattern.prefix))
        return false;
    std::size_t i = pattern.prefix.size();
    while (i < entryKey.size() && IsScanfSpace(entryKey[i]))
        ++i;
    bool negative = false;
    if (i < entryKey.size() && (entryKey[i] == '+' || entryKey[i] == '-'))
        negative = entryKey[i++] == '-';
    const std::size_t digits = i;
    std::int64_t value = 0;
    for (; i < entryKey.size() && entryKey[i] >= '0' && entryKey[i] <= '9'; ++i) {
        value = value * 10 + (entryKey[i] - '0');
        // Stopping once the value passes INT_MAX + 1 keeps the 64-bit value from overflowing on
        // long digit runs. The value 2147483648 is then accepted only with a minus sign.
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1)
            return false;
    }
    if (i == digits)
        return false;
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return false;
    number = static_cast<int>(value);
    return true;
}

int CPrinterInfoFile::Load(const std::string& path) {
    // The old buffer is dropped first, so a failed load leaves the object empty rather than still
    // holding the previous file.
    Clear();
    if (path.empty() || (!platform::FileExists(path) && !platform::DirectoryExists(path)))
        return 0;
    // Opened for itself alone. A name that exists but cannot be opened (a folder of that name, a file another
    // program holds) is tried with ".cps" appended; a file that opens but cannot be read, or is over the cap,
    // fails as it is.
    std::string bytes;
    platform::FileReadT read = platform::ReadWholeFile(path, MaxFileBytes, platform::FileShareT::None, bytes);
    if (read == platform::FileReadT::NotOpened)
        read = platform::ReadWholeFile(path + m_Extension, MaxFileBytes, platform::FileShareT::None, bytes);
    if (read != platform::FileReadT::Done)
        return 0;
    m_Buffer = std::move(bytes);
    return 1;
}

int CPrinterInfoFile::LoadBytes(std::string_view bytes) {
    Clear();
    // A string over the cap fails before anything is copied, and the buffer stays empty.
    if (bytes.size() > MaxFileBytes)
        return 0;
    m_Buffer.assign(bytes);
    return 1;
}

void CPrinterInfoFile::Clear() {
    m_Buffer.clear();
    m_ReadPos = 0;
}

void CPrinterInfoFile::Rewind() {
    m_ReadPos = 0;
}

int CPrinterInfoFile::ReadChar(char& out) {
    // Returning 0 at the end of the buffer is what ends both ReadKey and ReadValue.
    if (m_ReadPos < 0 || static_cast<std::size_t>(m_ReadPos) >= m_Buffer.size())
        return 0;
    out = m_Buffer[static_cast<std::size_t>(m_ReadPos++)];
    return 1;
}

// Returns the key length when '=' ends the key, so "=x" gives 0 with an empty key. A line without
// '=' also gives 0, consumed through its first line break, so a "\r\n" end gives a second 0 for
// the '\n'. The result is -1 when the data ends first or the buffer is empty. A key as long as the
// buffer is dropped together with its line.
int CPrinterInfoFile::ReadKey(std::span<char> buffer) {
    if (buffer.empty())
        return -1;
    char c = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        if (ReadChar(c) == 0) {
            buffer[0] = '\0';
            return -1;
        }
        if (c == '\r' || c == '\n') {
            buffer[0] = '\0';
            return 0;
        }
        if (c == '=') {
            buffer[i] = '\0';
            return static_cast<int>(i);
        }
        buffer[i] = c;
    }
    // Longer than any key the caller looks for: pass over the rest of the line, so that no part of it is
    // read as a key of its own.
    while (ReadChar(c) != 0 && c != '\r' && c != '\n') {
    }
    buffer[0] = '\0';
    return 0;
}

int CPrinterInfoFile::ReadValue(std::span<char> buffer) {
    std::size_t kept = 0;
    char c = 0;
    while (ReadChar(c) != 0 && c != '\r' && c != '\n') {
        // Characters beyond the buffer's room are still read and dropped, so the position always
        // ends past the line break. For example, "abcdef" in a 4-byte buffer returns 3 and keeps
        // "abc".
        if (kept + 1 < buffer.size())
            buffer[kept++] = c;
    }
    if (!buffer.empty())
        buffer[kept] = '\0';
    return static_cast<int>(kept);
}

// On a match, entryKey is replaced by the row's default name formatted with the parsed number.
// Otherwise entryKey is left as it was and 0 is returned. A row whose option key fits but whose
// pattern does not parse returns 0 at once, without trying later rows.
int CPrinterInfoFile::GetListEntryName(std::string_view optionKey, std::string& entryKey) const {
    for (std::size_t row = 0; row < std::size(kListEntryRows); ++row) {
        const ListEntryRow& entry = kListEntryRows[row];
        // Unused slots of optionKeys are empty views, so an empty optionKey would match them; such
        // a key is skipped instead.
        if (std::ranges::find(entry.optionKeys, optionKey) == entry.optionKeys.end() || optionKey.empty())
            continue;
        if (entry.colorModeFirst >= 0 &&
            (m_ColorMode < entry.colorModeFirst || m_ColorMode > entry.colorModeLast))
            continue;
        int number = 0;
        if (!ParseNumbered(m_ListPatterns[row], entryKey, number))
            return 0;
        entryKey = platform::FormatPrintf(m_ListPatterns[row].defaultName, {number});
        return 1;
    }
    return 0;
}

// PG_PTRAY accepts any entry key that fits the input-slot pattern. For the other keys, only the
// first fitting row is checked and returns 1 or 0. An option key with no fitting row returns 1
// whatever entryKey is.
int CPrinterInfoFile::IsInstalledOptionKey(std::string_view optionKey, std::string_view trayKind,
                                           std::string_view entryKey) const {
    if (optionKey == "PG_PTRAY") {
        int number = 0;
        return ParseNumbered(m_InputSlotPattern, entryKey, number) ? 1 : 0;
    }
    for (std::size_t row = 0; row < std::size(kInstalledOptionRows); ++row) {
        const InstalledOptionRow& entry = kInstalledOptionRows[row];
        if (entry.optionKey != optionKey || (!entry.trayKind.empty() && entry.trayKind != trayKind))
            continue;
        const std::vector<std::string>& keys = m_InstalledKeys[row];
        const bool found = std::ranges::any_of(
            keys, [&](const std::string& key) { return !key.empty() && key == entryKey; });
        return found ? 1 : 0;
    }
    return 1;
}
