/*
 * Loads one outside dialog library per wrapper and calls its two entries. A fixed table, indexed
 * by the kind, gives each kind's library and entry names (fixed, or from the string table) and
 * whether the display entry takes a plate. The library path is the settings library's own folder
 * plus that name, refused unless the name is plain. The constructor loads the library. Run sets
 * the log folder, then calls DisplayDialog, which looks the entry up by name on each call and
 * keeps the returned text only on answer 0 with the flag set. RunOutsideDialog links a page's edit
 * box to this sequence.
 */
#include "OutsideDialogs.h"

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/PageBindings.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

// Read only by the constructor of a wrapper whose row has plate set, so a later change does not
// reach a wrapper already built.
int g_CMYKPlateIndex = 0;

namespace {

// One row per kind: where the library's and the entries' names come from (a string id, or the fixed name
// when the id is 0) and whether the display entry takes a plate.
struct OutsideDialogEntry {
    OutsideDialogT kind;
    std::string_view library;
    unsigned libraryId;
    std::string_view setLogEntry;
    unsigned setLogId;
    std::string_view displayEntry;
    unsigned displayId;
    bool plate;
};

// Rows follow the enum's order because DialogOf indexes by the enum value; a row or enumerator
// moved out of step hands a kind another kind's names.
constexpr OutsideDialogEntry kDialogs[] = {
    {OutsideDialogT::SpotColorSubst, "QV_SpotColorSubstUI64.dll", 0, "QVSpotColorSubstUISetLogFolderPath", 0,
     "QVSpotColorSubstUIDisplayDialog", 0, false},
    {OutsideDialogT::CMYKPlateSubst, "QV_CMYKPlateSubstUI64.dll", 0, "QVCMYKPlateSubstUISetLogFolderPath", 0,
     "QVCMYKPlateSubstUIDisplayDialog", 0, true},
    {OutsideDialogT::CTCoatingColorSetup,
     {},
     IDS_CT_COATING_LIBRARY,
     {},
     IDS_CT_COATING_SET_LOG,
     {},
     IDS_CT_COATING_DISPLAY,
     false},
    {OutsideDialogT::CTPlateSubst,
     {},
     IDS_CT_PLATE_LIBRARY,
     {},
     IDS_CT_PLATE_SET_LOG,
     {},
     IDS_CT_PLATE_DISPLAY,
     false},
};
// Keeps the table at exactly one row for each of the four enumerators.
static_assert(std::size(kDialogs) == 4);

const OutsideDialogEntry& DialogOf(OutsideDialogT kind) {
    return kDialogs[static_cast<std::size_t>(kind)];
}

// A zero id selects the fixed name: the SpotColorSubst library row has id 0 and gives
// "QV_SpotColorSubstUI64.dll", while the clear-toner rows always go through LoadResString.
std::string NameOf(std::string_view fixed, unsigned id) {
    return id != 0 ? platform::LoadResString(id) : std::string(fixed);
}

// The folder of the settings library, with its trailing backslash; empty when it cannot be told.
std::string OwnFolder() {
    return platform::FolderPartOf(platform::GetOwnModulePath());
}

using SetLogFolderFn = int(__cdecl*)(const char* folder);
using DisplayFn = int(__cdecl*)(int first, LCID locale, const char* dataFolder, const char* setting,
                                unsigned char* changed, char* out, int outSize);
using DisplayPlateFn = int(__cdecl*)(int first, int plate, LCID locale, const char* dataFolder,
                                     const char* setting, unsigned char* changed, char* out, int outSize);

// The entry as the function type the contract gives it (through void*, as the entry's type is not known to
// the loader).
template <typename Fn> Fn Entry(HMODULE module, const std::string& name) {
    // A name that is not plain yields nullptr without asking the loader, so callers answer -1 just
    // as for an absent entry.
    return IsPlainName(name)
               ? reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(module, name.c_str())))
               : nullptr;
}

} // namespace

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() >= MAX_PATH || name == "." || name == "..")
        return false;
    // Character by character: the trail byte of "表" or "ソ" (0x5C) is no backslash.
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Both bytes of a double-byte character are skipped together, so its trail byte is never
        // tested as a separator; for 0x95 0x5C, i advances by 2.
        if (platform::IsLeadByte(c)) {
            if (i + 1 == name.size())
                return false; // a lead byte without its trail byte
            i += 2;
            continue;
        }
        // Refuses control bytes, both separators and the drive colon; a dot passes, so "a.dll" is
        // plain and only "." or ".." as a whole are refused above.
        if (c < 0x20 || c == '\\' || c == '/' || c == ':')
            return false;
        ++i;
    }
    return true;
}

std::string OutsideDialogPath(OutsideDialogT kind) {
    const OutsideDialogEntry& dialog = DialogOf(kind);
    const std::string name = NameOf(dialog.library, dialog.libraryId);
    const std::string folder = OwnFolder();
    // Both checks are needed: a plain name joined to an empty folder would be a bare name,
    // searched along the search path.
    if (!IsPlainName(name) || folder.empty())
        return {};
    return folder + name;
}

bool IsOutsideDialogAvailable(OutsideDialogT kind) {
    const std::string path = OutsideDialogPath(kind);
    if (path.empty())
        return false;
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    // A directory that bears the library's name counts as absent.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

CQVDialogUtils::CQVDialogUtils(OutsideDialogT kind) : m_Locale(::GetThreadLocale()), m_Kind(kind) {
    // Without a sheet both folders stay empty, so Run skips the log entry and the data folder goes
    // as an empty text.
    if (const CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet) {
        m_LogFolder = sheet->m_DialogLogFolder;
        m_DataFolder = sheet->m_DialogDataFolder;
    }
    if (DialogOf(kind).plate)
        m_PlateIndex = g_CMYKPlateIndex;
    const std::string path = OutsideDialogPath(kind);
    if (!path.empty())
        // Its own folder first for the libraries it needs in turn.
        m_Module.reset(::LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

CQVDialogUtils::~CQVDialogUtils() = default;

int CQVDialogUtils::Run(CWnd* owner) {
    // An empty log folder skips the log entry entirely, so a library without that entry can still
    // show its dialog.
    if (!m_LogFolder.empty())
        if (const int answer = SetLogFolderPath(m_LogFolder); answer != 0)
            return answer;
    return DisplayDialog(owner, 0);
}

int CQVDialogUtils::SetLogFolderPath(const std::string& folder) {
    // The same -1 stands for both a missing library and a missing entry.
    if (!m_Module)
        return -1;
    const OutsideDialogEntry& dialog = DialogOf(m_Kind);
    const auto entry = Entry<SetLogFolderFn>(m_Module.get(), NameOf(dialog.setLogEntry, dialog.setLogId));
    return entry != nullptr ? entry(folder.c_str()) : -1;
}

int CQVDialogUtils::DisplayDialog(CWnd*, int first) {
    if (!m_Module)
        return -1;
    const OutsideDialogEntry& dialog = DialogOf(m_Kind);
    const std::string name = NameOf(dialog.displayEntry, dialog.displayId);
    // Only the entry matching the row's plate flag is looked up, so at most one of the two
    // pointers is set.
    const auto display = dialog.plate ? nullptr : Entry<DisplayFn>(m_Module.get(), name);
    const auto displayPlate = dialog.plate ? Entry<DisplayPlateFn>(m_Module.get(), name) : nullptr;
    if (display == nullptr && displayPlate == nullptr)
        return -1;
    // Zero-filled, so a library that writes fewer bytes than the size it was told still leaves a
    // terminator.
    std::array<char, OutsideDialogBufferSize> out{};
    // Cleared so the flag reflects this call only.
    m_Changed = 0;
    const int size = static_cast<int>(out.size());
    const int answer = displayPlate != nullptr
                           ? displayPlate(first, m_PlateIndex, m_Locale, m_DataFolder.c_str(),
                                          m_SettingString.c_str(), &m_Changed, out.data(), size)
                           : display(first, m_Locale, m_DataFolder.c_str(), m_SettingString.c_str(),
                                     &m_Changed, out.data(), size);
    // Any other answer, or a flag of 0, keeps m_SettingString as it was passed in.
    if (answer == 0 && m_Changed != 0) {
        // Up to the terminator, or the whole buffer less room for one when the library wrote none; never a
        // lead byte without its trail byte.
        const std::size_t length = ::strnlen(out.data(), out.size());
        // With the whole buffer filled and no terminator, strnlen gives 2048 and the text is cut
        // to at most 2047 bytes at a character boundary.
        m_SettingString = sheet::CutText(std::string_view(out.data(), length), out.size() - 1);
    }
    return answer;
}

std::unique_ptr<CQVDialogUtils> MakeOutsideDialog(OutsideDialogT kind) {
    switch (kind) {
        case OutsideDialogT::SpotColorSubst:
            return std::make_unique<CQVDialogUtils_SpotColorSubstUI>();
        case OutsideDialogT::CMYKPlateSubst:
            return std::make_unique<CQVDialogUtils_CMYKPlateSubstUI>();
        case OutsideDialogT::CTCoatingColorSetup:
            return std::make_unique<CQVDialogUtils_CTCoatingColorSetupUI>();
        case OutsideDialogT::CTPlateSubst:
            return std::make_unique<CQVDialogUtils_CTPlateSubstUI>();
    }
    // Reached only for a value outside the four enumerators.
    return nullptr;
}

namespace pages {

int RunOutsideDialog(CPrintOptionPropPage& page, int editId, OutsideDialogT kind, std::size_t maxBytes) {
    CWnd* edit = page.GetControl(editId);
    if (edit == nullptr)
        return -1;
    std::unique_ptr<CQVDialogUtils> dialog = MakeOutsideDialog(kind);
    // The edit's current text becomes the dialog's starting setting string.
    dialog->SetSettingString(edit->GetWindowText());
    const int answer = dialog->Run(&page);
    if (answer == 0)
        edit->SetWindowText(sheet::CutText(dialog->GetSettingString(), maxBytes));
    return answer;
}

} // namespace pages
