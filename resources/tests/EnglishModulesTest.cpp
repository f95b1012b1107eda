// The English resource modules as built: every dialog template and string in English (the data strings of the
// table aside), each template in the layout of its Japanese one (the same control ids, classes, styles and
// order) under a font an English system has. The modules are read as data files, as a resource loader sees
// them, beside the Japanese modules they stand in for.
#include "testsupport/JapaneseText.h"
#include "resources/StringIds.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// `name` labels the messages, and the two paths are the modules that are compared.
struct ModulePair {
    const char* name;
    const char* english;  // its path as Wine sees it
    const char* japanese; // the module whose resources it stands in for
};
const ModulePair kModules[] = {
    {"MorvekUIENU.dll", MORVEK_UI_ENGLISH_MODULE, MORVEK_UI_JAPANESE_MODULE},
    {"MorvekENU.dll", MORVEK_PLUGIN_ENGLISH_MODULE, MORVEK_PLUGIN_JAPANESE_MODULE},
};

// MORVEK_DATA_STRINGS expands the given macro once per id, so the set holds the string ids that
// may keep Japanese text.
#define MORVEK_DATA_STRING_ID(id) id,
const std::set<unsigned> kDataStrings{MORVEK_DATA_STRINGS(MORVEK_DATA_STRING_ID)};
#undef MORVEK_DATA_STRING_ID

// True as soon as one character counts as Japanese by testsupport::IsJapaneseCharacter.
bool HasJapanese(const std::wstring& text) {
    return std::any_of(text.begin(), text.end(), testsupport::IsJapaneseCharacter);
}
// Converts text for the gtest messages. The first call measures with a null buffer and the second
// fills the string. A size of 0 yields an empty string.
std::string Utf8(const std::wstring& text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                          nullptr);
    return out;
}

// A module loaded as a data file for the scope.
class DataModule {
public:
    // The configured paths use forward slashes, so they are turned into backslashes. Loading as a
    // data file maps only the resources and runs none of the module's code.
    explicit DataModule(std::string path) {
        std::replace(path.begin(), path.end(), '/', '\\');
        m_Module = ::LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    }
    // A module that failed to load stays null and is not freed, so callers check get() first.
    ~DataModule() {
        if (m_Module)
            ::FreeLibrary(m_Module);
    }
    // Copying is deleted so each handle is freed only once.
    DataModule(const DataModule&) = delete;
    DataModule& operator=(const DataModule&) = delete;
    HMODULE get() const { return m_Module; }

private:
    HMODULE m_Module = nullptr;
};

// The names of a module's resources of one type (all of ours are numbered).
std::vector<WORD> ResourceIds(HMODULE module, LPCWSTR type) {
    std::vector<WORD> ids;
    ::EnumResourceNamesW(
        module, type,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) -> BOOL {
            // Names given as strings are skipped. Returning TRUE keeps the enumeration going. The
            // captureless lambda converts to the callback pointer type, and `param` carries the
            // vector.
            if (IS_INTRESOURCE(name))
                reinterpret_cast<std::vector<WORD>*>(param)->push_back(
                    static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&ids));
    // Ascending ids. A failed enumeration leaves the vector empty.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Returns the resource's bytes inside the loaded module, valid while the module stays loaded, or
// {nullptr, 0} when the id is not found.
std::pair<const BYTE*, DWORD> ResourceBytes(HMODULE module, LPCWSTR type, WORD id) {
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (!found)
        return {nullptr, 0};
    return {static_cast<const BYTE*>(::LockResource(::LoadResource(module, found))),
            ::SizeofResource(module, found)};
}

struct Control {
    DWORD id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::wstring windowClass; // a predefined class as "#0x0080" and so on
    std::wstring text;
};
// The controls stay in template order, which is also their tab order.
struct Dialog {
    DWORD style = 0;
    std::wstring caption;
    std::wstring face;
    std::vector<Control> controls;
};

// Reads an extended dialog template (DLGTEMPLATEEX and its DLGITEMTEMPLATEEX items).
class TemplateReader {
public:
    // Reads only within `size` bytes of `data` and does not own them.
    TemplateReader(const BYTE* data, DWORD size) : m_Data(data), m_Size(size) {}

    bool Read(Dialog& dialog) {
        // Version 1 followed by 0xFFFF marks DLGTEMPLATEEX. If the first word is not 1, the
        // short-circuit skips reading the second.
        if (Word() != 1 || Word() != 0xFFFF)
            return false; // not DIALOGEX
        Dword();          // help id
        Dword();          // extended style
        dialog.style = Dword();
        // The item count bounds the control loop below.
        const WORD count = Word();
        m_At += 8; // x, y, cx, cy
        // The menu and window class are read only to move past them.
        SizeOrOrdinal();
        SizeOrOrdinal();
        dialog.caption = SizeOrOrdinal();
        // The font fields exist only with DS_SETFONT or DS_SHELLFONT. The 6 bytes skipped are a
        // WORD point size, a WORD weight and one BYTE each for italic and character set.
        if (dialog.style & (DS_SETFONT | DS_SHELLFONT)) {
            m_At += 6; // point size, weight, italic, character set
            dialog.face = SizeOrOrdinal();
        }
        for (WORD i = 0; i < count && !m_Failed; ++i) {
            // Each item starts on a 4-byte boundary from the template's start: an offset of 46
            // rounds up to 48, and 48 stays 48.
            m_At = (m_At + 3) & ~std::size_t{3};
            Control control;
            Dword(); // help id
            control.exStyle = Dword();
            control.style = Dword();
            // Skips the control's x, y, cx and cy, four 16-bit values.
            m_At += 8;
            // Extended items carry a 32-bit id.
            control.id = Dword();
            control.windowClass = SizeOrOrdinal();
            control.text = SizeOrOrdinal();
            // The leading WORD gives the byte count of the creation data, which is skipped unread.
            m_At += Word(); // creation data
            dialog.controls.push_back(control);
        }
        // Skips advance m_At without reading, so overrunning the end is checked here as well as
        // through m_Failed.
        return !m_Failed && m_At <= m_Size;
    }

private:
    // A read past the end sets m_Failed and answers 0 without advancing. The 0 then ends the
    // string loop below.
    WORD Word() {
        if (m_At + 2 > m_Size) {
            m_Failed = true;
            return 0;
        }
        WORD value = 0;
        std::memcpy(&value, m_Data + m_At, 2);
        m_At += 2;
        return value;
    }
    // Low word first: the bytes 01 00 02 00 give 0x00020001.
    DWORD Dword() {
        const DWORD low = Word();
        return low | (static_cast<DWORD>(Word()) << 16);
    }
    std::wstring SizeOrOrdinal() {
        const WORD first = Word();
        // An ordinal becomes "#" plus its decimal value, so 0x0080 reads as "#128". Otherwise the
        // text runs to a 0 terminator, and a first word of 0 gives an empty string.
        if (first == 0xFFFF)
            return L"#" + std::to_wstring(Word());
        std::wstring text;
        for (WORD c = first; c != 0 && !m_Failed; c = Word())
            text.push_back(static_cast<wchar_t>(c));
        return text;
    }

    const BYTE* m_Data;
    DWORD m_Size;
    std::size_t m_At = 0;
    bool m_Failed = false;
};

// A dialog that cannot be read is still stored, partly filled, and a fault naming `name` is
// recorded. 5 is RT_DIALOG's numeric value.
std::map<WORD, Dialog> Dialogs(HMODULE module, std::vector<std::string>& faults, const char* name) {
    std::map<WORD, Dialog> dialogs;
    for (WORD id : ResourceIds(module, MAKEINTRESOURCEW(5))) { // RT_DIALOG
        const auto [data, size] = ResourceBytes(module, MAKEINTRESOURCEW(5), id);
        Dialog dialog;
        if (!data || !TemplateReader(data, size).Read(dialog))
            faults.push_back(std::string(name) + ": dialog " + std::to_string(id) + " cannot be read");
        dialogs[id] = std::move(dialog);
    }
    return dialogs;
}

// Strings by id from the module's string blocks.
std::map<unsigned, std::wstring> Strings(HMODULE module) {
    std::map<unsigned, std::wstring> strings;
    // Block n holds the 16 ids from (n-1)*16 to (n-1)*16+15. Block 2, slot 3, for example, is id
    // 19.
    for (WORD block : ResourceIds(module, MAKEINTRESOURCEW(6))) { // RT_STRING
        const auto [data, size] = ResourceBytes(module, MAKEINTRESOURCEW(6), block);
        std::size_t at = 0;
        for (unsigned i = 0; i < 16 && data && at + 2 <= size; ++i) {
            // Each entry is a WORD count of UTF-16 units followed by that many units, with no
            // terminator.
            WORD length = 0;
            std::memcpy(&length, data + at, 2);
            at += 2;
            // An entry that would run past the resource ends the block.
            if (at + length * 2u > size)
                break;
            std::wstring text(length, L'\0');
            std::memcpy(text.data(), data + at, length * 2u);
            at += length * 2u;
            // An empty entry is an unused id and is not stored.
            if (length)
                strings[(block - 1u) * 16u + i] = std::move(text);
        }
    }
    return strings;
}

std::string Joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += fault + "\n";
    return text;
}

TEST(EnglishModules, HoldNoJapaneseTextInADialogOrString) {
    for (const ModulePair& pair : kModules) {
        const DataModule module(pair.english);
        ASSERT_NE(module.get(), nullptr) << pair.english;
        std::vector<std::string> faults;
        const std::map<WORD, Dialog> dialogs = Dialogs(module.get(), faults, pair.name);
        // An English module without any dialog fails, rather than passing with nothing checked.
        EXPECT_FALSE(dialogs.empty()) << pair.name;
        for (const auto& [id, dialog] : dialogs) {
            const std::string where = std::string(pair.name) + ": dialog " + std::to_string(id);
            if (HasJapanese(dialog.caption))
                faults.push_back(where + " caption: " + Utf8(dialog.caption));
            // A dialog without a font has an empty face, so it is counted here as well.
            if (dialog.face != L"MS Shell Dlg")
                faults.push_back(where + " font: " + Utf8(dialog.face));
            for (const Control& control : dialog.controls)
                if (HasJapanese(control.text))
                    faults.push_back(where + " control " + std::to_string(static_cast<int>(control.id)) +
                                     ": " + Utf8(control.text));
        }
        const std::map<unsigned, std::wstring> strings = Strings(module.get());
        // More than 1000 strings guards against a string table that was not read at all.
        EXPECT_GT(strings.size(), 1000u) << pair.name;
        for (const auto& [id, text] : strings)
            if (HasJapanese(text) && !kDataStrings.count(id))
                faults.push_back(std::string(pair.name) + ": string " + std::to_string(id) + ": " +
                                 Utf8(text));
        // Every fault is collected into one message, rather than the test stopping at the first.
        EXPECT_TRUE(faults.empty()) << faults.size() << " Japanese texts:\n" << Joined(faults);
    }
}

// The English module holds every dialog and string of the module it stands in for, each dialog with the same
// controls (ids, classes, styles, tab order) as the Japanese one: only texts and room differ.
TEST(EnglishModules, KeepTheJapaneseLayoutsAndIds) {
    for (const ModulePair& pair : kModules) {
        const DataModule english(pair.english);
        const DataModule japanese(pair.japanese);
        ASSERT_NE(english.get(), nullptr) << pair.english;
        ASSERT_NE(japanese.get(), nullptr) << pair.japanese;
        std::vector<std::string> faults;
        const std::map<WORD, Dialog> englishDialogs = Dialogs(english.get(), faults, pair.name);
        // Faults in the Japanese module are named by its path.
        const std::map<WORD, Dialog> japaneseDialogs = Dialogs(japanese.get(), faults, pair.japanese);
        // Each Japanese dialog must exist in English with the same style and control count.
        // Controls are compared by position, so order counts, while texts and coordinates are not
        // compared.
        for (const auto& [id, dialog] : japaneseDialogs) {
            const std::string where = std::string(pair.name) + ": dialog " + std::to_string(id);
            const auto found = englishDialogs.find(id);
            if (found == englishDialogs.end()) {
                faults.push_back(where + " is missing");
                continue;
            }
            const Dialog& other = found->second;
            if (other.style != dialog.style)
                faults.push_back(where + ": another style");
            // A different count makes position-by-position pairing meaningless, so the control
            // comparison is skipped.
            if (other.controls.size() != dialog.controls.size()) {
                faults.push_back(where + ": " + std::to_string(other.controls.size()) + " controls, not " +
                                 std::to_string(dialog.controls.size()));
                continue;
            }
            for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
                const Control& a = dialog.controls[i];
                const Control& b = other.controls[i];
                if (a.id != b.id || a.style != b.style || a.exStyle != b.exStyle ||
                    a.windowClass != b.windowClass)
                    faults.push_back(where + ": control " + std::to_string(i + 1) + " (id " +
                                     std::to_string(static_cast<int>(a.id)) +
                                     ") differs in id, class or style");
            }
        }
        // The reverse direction: an English dialog without a Japanese one is also a fault.
        for (const auto& [id, dialog] : englishDialogs)
            if (!japaneseDialogs.count(id))
                faults.push_back(std::string(pair.name) + ": dialog " + std::to_string(id) + " is not in " +
                                 pair.japanese);
        // Strings are compared only by id and only one way: extra English strings are no fault.
        std::set<unsigned> japaneseIds, englishIds;
        for (const auto& entry : Strings(japanese.get()))
            japaneseIds.insert(entry.first);
        for (const auto& entry : Strings(english.get()))
            englishIds.insert(entry.first);
        for (unsigned id : japaneseIds)
            if (!englishIds.count(id))
                faults.push_back(std::string(pair.name) + ": string " + std::to_string(id) + " is missing");
        // Guards against an empty Japanese module, which would make every comparison above pass
        // vacuously.
        EXPECT_FALSE(japaneseDialogs.empty()) << pair.japanese;
        EXPECT_TRUE(faults.empty()) << Joined(faults);
    }
}

} // namespace
