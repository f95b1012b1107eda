#pragma once
// Name lists from the printer information file (.cps): the catalog names the values of list options that
// refer to resources of the print server (colour profiles, forms, watermarks, imposition templates, ...) by
// numbered placeholders such as "プロファイル3"; these operations put the server's own names in their place.
//
// Numbering. An entry of the file names the value whose placeholder carries the entry's own number: the entry
// Profile3 names the value shown as "プロファイル3", wherever it stands in the file. A numbered name carries
// that number ("3-Coated" or "Coated (3)"), and a list that these operations fill is positional: its element
// k - 1 is the name of the value numbered k, so that a holder of the list (the settings tree) may look a
// value up by the number in its placeholder. A number the file does not give keeps the catalog's placeholder
// at its place; only numbers 1 to kMaxInfoFileEntryNumber are placed in a list. When two entries carry one
// number, the first in file order counts.
#include "catalog/StringList.h"

#include <string>
#include <string_view>

class CPrinterInfoFile;

namespace catalog {

// The highest entry number that can stand for a value: the longest numbered lists (forms, imposition
// templates) run to 500.
inline constexpr int kMaxInfoFileEntryNumber = 500;
// A numbered name holds at most this many bytes; a longer server name is cut at a character boundary so that
// the number stays whole.
inline constexpr std::size_t kMaxNumberedNameBytes = 1039;

// The items of a combo box as the name operations use them; the window layer adapts its combo box control.
class CNameListComboBox {
public:
    virtual ~CNameListComboBox() = default;
    virtual int GetCurSel() const = 0; // -1 without a selection
    virtual void SetCurSel(int index) = 0;
    virtual int FindStringExact(std::string_view text) const = 0; // the first item equal to text (the
                                                                  // control's comparison), or -1
    virtual void DeleteString(int index) = 0;
    virtual void InsertString(int index, std::string_view text) = 0;
};

// The settings-tree control as the name lists feed it: one operation per option key whose values are server
// resources. Each replaces the control's own list of server names for its key by a copy of `names` (emptied,
// then every text appended in order); a null list is ignored. The caller keeps its list and may reuse it at
// once.
class CServerNameListTarget {
public:
    virtual ~CServerNameListTarget() = default;
    virtual void SetValueList_CL_SIMLT(const StringList* names) = 0;
    virtual void SetValueList_CL_ADUSRI(const StringList* names) = 0;
    virtual void SetValueList_CL_TCFI(const StringList* names) = 0;
    virtual void SetValueList_CL_RGBMD(const StringList* names) = 0;
    virtual void SetValueList_CL_OUTPF(const StringList* names) = 0;
    virtual void SetValueList_SP_FMNUM(const StringList* names) = 0;
    virtual void SetValueList_OUT_WTNO(const StringList* names) = 0;
    virtual void SetValueList_OT_IMGC(const StringList* names) = 0;
    virtual void SetValueList_CL_RIPR(const StringList* names) = 0;
    virtual void SetValueList_CL_CIPR(const StringList* names) = 0;
    virtual void SetValueList_CL_PRPR(const StringList* names) = 0;
    virtual void SetValueList_NR_TEMPL(const StringList* names) = 0;
    virtual void SetValueList_OT_ATRPRS(const StringList* names) = 0;
    virtual void SetValueList_OUT_IMTE(const StringList* names) = 0;
    virtual void SetValueList_OUT_IMPGS(const StringList* names) = 0;
    virtual void SetValueList_PR_PPRF(const StringList* names) = 0;
    virtual void SetValueList_OUT_PGST(const StringList* names) = 0;
    virtual void SetValueList_OUT_IDXSTF(const StringList* names) = 0;
    virtual void SetValueList_CL_RPCL(const StringList* names) = 0;
    // CL_SCCPRF has two lists: the names of colour mode 1 and those of colour mode 3.
    virtual void SetValueList_CL_SCCPRF1(const StringList* names) = 0;
    virtual void SetValueList_CL_SCCPRF3(const StringList* names) = 0;
};

// A numbered name: "<number>-<name>" (prefix form) or "<name> (<number>)"; at most kMaxNumberedNameBytes
// bytes.
std::string FormatNumberedServerName(std::string_view name, int number, bool prefixForm);

} // namespace catalog

// The scans below rewind the loaded reader first, so they may follow one another on one reader.

// Replaces, in `combo`, each item that is the placeholder of a value that an entry of the file names by the
// entry's numbered name, and fills `list` (positional, see above) with the numbered names; either may be
// null. The combo box keeps its selection index. Answers the number of entries that named a value of
// `optionKey` and were applied (0 when the reader is missing, when neither a combo box nor a list is given,
// or when nothing matched).
int ApplyInfoFileNamesToComboNumbered(CPrinterInfoFile* reader, catalog::CNameListComboBox* combo,
                                      std::string_view optionKey, catalog::StringList* list, bool prefixForm);
// The same with the server's names as they are, not numbered.
int ApplyInfoFileNamesToCombo(CPrinterInfoFile* reader, catalog::CNameListComboBox* combo,
                              std::string_view optionKey, catalog::StringList* list);
// Appends to `list`, in file order, the value of every entry that describes the installed hardware behind
// `optionKey` for `trayKind` (the reader's installed-option test). Answers the number of values appended
// (0 when the reader or the list is missing).
int CollectInfoFileValuesByKeyPair(CPrinterInfoFile* reader, std::string_view optionKey,
                                   std::string_view trayKind, catalog::StringList* list);
// Appends to `list`, in file order, the value of every entry whose key is `key` byte for byte. True when at
// least one value was appended.
bool CollectInfoFileValues(CPrinterInfoFile* reader, std::string_view key, catalog::StringList* list);

// Builds every server-name list of the printer information file at `path` and hands them to `target`. When
// the file cannot be loaded, only the watermark placeholders 1-100 (OUT_WTNO) and the form placeholders 1-500
// (SP_FMNUM) are handed over. Nothing without a target.
void LoadInfoFileNameLists(catalog::CServerNameListTarget* target, const std::string& path);
