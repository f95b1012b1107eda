#pragma once
// The printer information file (".cps", the printer profile the print server supplies for one printer): a
// CP932 text of entries "key=value" ended by CR, LF or CR LF (the last one may end at the end of the file).
// The settings library reads it for the names the server gives its numbered resources (entry keys such as
// "Profile3", whose values replace the catalog's numbered placeholder names) and for the options installed
// on the printer ("HasOption_" keys).
//
// A reader loads the whole file and offers a sequential scanner: Rewind, then ReadKey until it answers -1;
// a key that qualifies (GetListEntryName, IsInstalledOptionKey or IsSameText) is followed by ReadValue.
// The file is outside input: it is capped in size, every read is bounded by the caller's buffer, and a key
// longer than the caller's limit is passed over with the rest of its line.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CPrinterInfoFile {
public:
    // A file larger than this is not read (Load answers 0): real printer profiles are a few kilobytes.
    static constexpr std::size_t MaxFileBytes = 4u * 1024u * 1024u;

    // An empty reader with colour mode -1; the entry-key patterns, default names and installed-option keys
    // are loaded from the string table of the resource module in use now.
    CPrinterInfoFile();

    // Replaces the content by the bytes of the file at path, opened with no sharing: 1 on success, 0 on
    // failure (empty path, no file or folder of that name, neither the name nor the name with ".cps" appended
    // can be opened as a file, the file opened is larger than MaxFileBytes or a read of it fails). The ".cps"
    // name is tried only when the name exists but cannot be opened (a folder of that name, a file another
    // opener holds); never after a file that opened could not be read. On failure the reader is empty.
    int Load(const std::string& path);
    // The content as given (for readers that have the bytes already); capped like Load.
    int LoadBytes(std::string_view bytes);
    void Clear();  // empties the content; read position 0
    void Rewind(); // read position 0, content kept

    // The byte at the read position, then advances: 1; at the end of the content 0 and nothing is stored.
    int ReadChar(char& out);
    // Reads the next key into buffer (count = buffer.size() bytes at most, terminator included):
    // - the bytes up to "=", terminated: answers the key length (0 for an empty key);
    // - a line end (CR or LF) before any "=": answers 0 with an empty buffer (a line without "=", or the LF
    //   of a CR LF pair, or an empty line);
    // - a key of count bytes or more: the rest of its line is passed over, answers 0 with an empty buffer;
    // - the end of the content: answers -1 (also when part of a key was read; the buffer is then empty).
    // An empty buffer answers -1 without reading.
    int ReadKey(std::span<char> buffer);
    int ReadKey(char* buffer, int count) { return ReadKey(std::span<char>(buffer, count > 0 ? count : 0)); }
    // Reads the rest of the line as a value into buffer: its first (count - 1) bytes are kept and terminated,
    // the rest of the line is read and dropped. The CR or LF that ends the value is consumed (the end of the
    // content ends it too). Answers the number of bytes kept. An empty buffer keeps nothing.
    int ReadValue(std::span<char> buffer);
    int ReadValue(char* buffer, int count) {
        return ReadValue(std::span<char>(buffer, count > 0 ? count : 0));
    }

    // When entryKey names a value of optionKey (its entry-key pattern with a number n, text after the number
    // ignored), replaces entryKey by the default display name of that value (its pattern formatted with n)
    // and answers 1; otherwise answers 0 and leaves entryKey as it is. CL_SCCPRF entries depend on
    // m_ColorMode: SpotColor entries in colour modes 0 and 1, FFPrinterProfile entries in 3 and 4, none else.
    int GetListEntryName(std::string_view optionKey, std::string& entryKey) const;
    // 0 when entryKey is not the installed-option key that optionKey (and, for OUT_TRAY, trayKind "HCS",
    // "HCS2", "InterTray", "SideTray" or "DFA") requires; 1 otherwise, also for option keys and tray kinds
    // that require none.
    int IsInstalledOptionKey(std::string_view optionKey, std::string_view trayKind,
                             std::string_view entryKey) const;
    // Whether the two texts are equal byte for byte.
    bool IsSameText(std::string_view text, std::string_view entryKey) const { return text == entryKey; }

    // The scan limits of the users: key and value limits of the name lists and of the value collections.
    static constexpr int NameListKeyLimit = 1024;
    static constexpr int NameListValueLimit = 1035;
    static constexpr int ValueKeyLimit = 259;
    static constexpr int ValueValueLimit = 270;

    std::string m_Buffer;     // the whole content
    std::int32_t m_ReadPos;   // index of the next byte to read
    std::int32_t m_ColorMode; // CL_CMODE value that decides which entries name values of CL_SCCPRF

private:
    // A numbered entry-key pattern ("Profile%d") split at its "%d", with the default name of its values.
    struct EntryPattern {
        std::string prefix;      // the pattern before "%d"
        std::string defaultName; // formatted with the entry's number
        bool valid = false;      // a pattern without "%d" matches nothing
    };
    static EntryPattern LoadPattern(unsigned patternId, unsigned nameId);
    // Whether entryKey is prefix followed by a decimal number (leading blanks and a sign allowed, text after
    // the number ignored, a number outside the 32-bit range refused).
    static bool ParseNumbered(const EntryPattern& pattern, std::string_view entryKey, int& number);

    std::vector<EntryPattern> m_ListPatterns;              // one per row of the list-entry table
    std::vector<std::vector<std::string>> m_InstalledKeys; // one per row of the installed-option table
    EntryPattern m_InputSlotPattern;
    std::string m_Extension;
};
