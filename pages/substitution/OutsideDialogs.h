#pragma once
// The wrappers of the maker's four outside substitution and set-up dialogs (windows build): spot-colour
// substitution, CMYK plate substitution (one process plate at a time), clear-toner coating-colour set-up and
// clear-toner plate substitution. Each edits one setting string that a page shows in an edit box.
//
// Every library is loaded when its wrapper is built and freed when the wrapper goes, by absolute path from
// the folder of the settings library itself (never by bare name, so no other folder of the search path can
// hand in a library of that name); an absent library, or one without the entry, answers -1 and shows
// nothing. The names of the two clear-toner libraries and their entries come from the string table and are
// taken only as plain file and entry names.
//
// The call contract of a DisplayDialog entry: (0, [plate 0 to 3,] locale, data folder, setting string,
// changed flag out, output buffer, buffer size) -> 0 with the flag set when the user confirmed a new setting
// string, written zero-terminated into the buffer. The buffer size is passed as a trailing argument (a
// library that does not read it is not disturbed by it); the buffer and the flag are cleared before each
// call, and what comes back is taken as outside input: at most the buffer's bytes, cut at a character
// boundary.
#include "platform/WinHandle.h"

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class CWnd;
class CPrintOptionPropPage;

enum class OutsideDialogT : int {
    SpotColorSubst,
    CMYKPlateSubst,
    CTCoatingColorSetup,
    CTPlateSubst,
};

// The process plate the CMYK plate dialog opens for next (0 C, 1 M, 2 Y, 3 K): set by the press simulation
// page's select buttons, read when a CMYK wrapper is built.
extern int g_CMYKPlateIndex;

inline constexpr std::size_t OutsideDialogBufferSize = 2048;

// Whether a library or entry name from the string table (outside input as far as a path goes) is a plain
// name: no folder, drive, parent reference or control byte, searched character by character (a double-byte
// character whose trail byte is 0x5C is no separator), and shorter than MAX_PATH.
bool IsPlainName(std::string_view name);

class CQVDialogUtils {
public:
    virtual ~CQVDialogUtils();
    CQVDialogUtils(const CQVDialogUtils&) = delete;
    CQVDialogUtils& operator=(const CQVDialogUtils&) = delete;

    // Sets the log folder first when there is one (a non-zero answer ends the run), then shows the dialog.
    // 0 when the dialog ran; GetSettingString then holds the new setting string, or the old one when the
    // user changed nothing.
    virtual int Run(CWnd* owner);
    virtual std::string GetSettingString() const { return m_SettingString; }
    virtual void SetSettingString(std::string text) { m_SettingString = std::move(text); }
    virtual int SetLogFolderPath(const std::string& folder);
    // The owner is not handed on; `first` is the entry's first argument (always 0 here).
    virtual int DisplayDialog(CWnd* owner, int first);

    OutsideDialogT Kind() const { return m_Kind; }
    bool IsLoaded() const { return static_cast<bool>(m_Module); }
    int PlateIndex() const { return m_PlateIndex; }

protected:
    explicit CQVDialogUtils(OutsideDialogT kind);

    std::string m_LogFolder;
    LCID m_Locale = 0;
    std::string m_DataFolder;
    std::string m_SettingString;
    unsigned char m_Changed = 0;
    platform::UniqueModule m_Module;
    OutsideDialogT m_Kind;
    int m_PlateIndex = 0;
};

class CQVDialogUtils_SpotColorSubstUI final : public CQVDialogUtils {
public:
    CQVDialogUtils_SpotColorSubstUI() : CQVDialogUtils(OutsideDialogT::SpotColorSubst) {}
};
class CQVDialogUtils_CMYKPlateSubstUI final : public CQVDialogUtils {
public:
    CQVDialogUtils_CMYKPlateSubstUI() : CQVDialogUtils(OutsideDialogT::CMYKPlateSubst) {}
};
class CQVDialogUtils_CTCoatingColorSetupUI final : public CQVDialogUtils {
public:
    CQVDialogUtils_CTCoatingColorSetupUI() : CQVDialogUtils(OutsideDialogT::CTCoatingColorSetup) {}
};
class CQVDialogUtils_CTPlateSubstUI final : public CQVDialogUtils {
public:
    CQVDialogUtils_CTPlateSubstUI() : CQVDialogUtils(OutsideDialogT::CTPlateSubst) {}
};

// A wrapper of the kind (the CMYK one takes g_CMYKPlateIndex now).
std::unique_ptr<CQVDialogUtils> MakeOutsideDialog(OutsideDialogT kind);
// The full path the kind's library is loaded from (empty when its name is not a plain file name).
std::string OutsideDialogPath(OutsideDialogT kind);
// Whether the kind's library is there to be loaded (the pages disable the buttons that need it otherwise).
bool IsOutsideDialogAvailable(OutsideDialogT kind);

namespace pages {
// The pages' calling pattern: the edit's text handed to a wrapper of the kind, the dialog run, and on an
// answer of 0 the setting string shown in the edit (cut to maxBytes at a character boundary). Nothing
// without the edit; a non-zero answer leaves the edit as it was. Answers Run's answer (-1 without an edit).
int RunOutsideDialog(CPrintOptionPropPage& page, int editId, OutsideDialogT kind, std::size_t maxBytes);
} // namespace pages
