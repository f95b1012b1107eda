// What the pages ask of the sheet: values from the selected settings profile (read anew at every call), tray
// lists, the printer switch, the template name, the name lists of registered resources, and the host hooks.
#include "sheet/PrintOptionPropSheet.h"
#include "platform/Spans.h"

#include "SheetPageCalls.h"
#include "resources/StringIds.h"

#include "catalog/ChoiceLists.h"
#include "catalog/ValueTexts.h"
#include "device/Device.h"
#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PrinterInfoFile.h"
#include "optionmodel/TextUtilities.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// Slot counts for the numbered name lists built in BuildRegisteredWatermarkList; the form count is
// used only when the host gave no form lists.
constexpr int kWatermarkNameCount = 100;
constexpr int kFormNameCount = 500;
constexpr int kUserRegistrationNameCount = 100;

// Compares byte by byte, folding only A to Z; every other byte, multibyte text included, must
// match exactly, and a length difference fails at once. Example: ".CPS" matches ".cps", ".cpz"
// does not.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

std::vector<SheetNameEntry> ToEntries(const std::vector<std::string>& names) {
    std::vector<SheetNameEntry> entries;
    entries.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Each entry's id is its position: the third name gets id 2, and empty names are kept.
        entries.push_back({static_cast<int>(i), names[i]});
    }
    return entries;
}

} // namespace

// ---- Profile ----

int CPrintOptionPropSheet::GetProfilePath(std::span<char> buffer) {
    // The terminator is written first, so a failing call leaves an empty string; an empty span is
    // left untouched.
    if (!buffer.empty()) {
        buffer[0] = '\0';
    }
    // The folder is looked up once, from the host module path, and kept for later calls.
    if (m_ProfileFolder.empty()) {
        m_ProfileFolder = GetHostModulePath("");
    }
    // The length limit passed on is the smaller of the buffer size and SheetProfilePathSize; no
    // value ends the call with 0 and the empty string written above.
    const std::optional<std::string> path = sheetrules::FormatProfilePath(
        m_ProfileFolder, m_ProfileName, platform::LoadResString(IDS_PROFILE_NONE),
        platform::LoadResString(IDS_PRINTER_INFO_EXTENSION), std::min(buffer.size(), SheetProfilePathSize));
    if (!path) {
        return 0;
    }
    // size()+1 bytes carry the terminator along: a 30-character path fills 31 bytes.
    std::memcpy(buffer.data(), path->c_str(), path->size() + 1);
    return 1;
}

namespace {

// The selected profile, loaded; null when lookups are off (not a failure: the services then skip the
// profile), and a failure when no profile is chosen ("なし" or no name: there is no path), its path does not
// fit or the file cannot be read. A name whose extension is ".cps" in other letter case names the file
// itself.
std::unique_ptr<CPrinterInfoFile> LoadProfile(CPrintOptionPropSheet& sheet, bool* failed) {
    MORVEK_SPAN("profile: load");
    *failed = false;
    // With lookups off, null comes back with failed still false, which callers tell apart from a
    // failure.
    if (sheet.m_ProfileEnabled == 0) {
        return nullptr;
    }
    char path[SheetProfilePathSize];
    if (sheet.GetProfilePath(path) == 0) {
        *failed = true;
        return nullptr;
    }
    auto reader = std::make_unique<CPrinterInfoFile>();
    reader->m_ColorMode = sheet.m_ColourMode;
    if (reader->Load(path) != 0) {
        return reader;
    }
    const std::string extension = platform::LoadResString(IDS_PRINTER_INFO_EXTENSION);
    const std::string_view own = sheetrules::FileExtensionOf(sheet.m_ProfileName);
    // A second try is made only when the name's extension differs from the resource extension in
    // letter case alone; an exact match or another extension fails at once.
    if (own != extension && EqualsIgnoringAsciiCase(own, extension)) {
        std::string direct(path);
        // Drops as many trailing characters as the extension has: with a 4-character extension, a
        // 40-character path becomes 36 characters.
        direct.resize(direct.size() - extension.size());
        if (reader->Load(direct) != 0) {
            return reader;
        }
    }
    *failed = true;
    return nullptr;
}

} // namespace

int CPrintOptionPropSheet::FillValueListFromProfile(catalog::CNameListComboBox* combo, std::string_view key,
                                                    catalog::StringList* list, int numbering) {
    if (m_ProfileEnabled == 0 || (combo == nullptr && list == nullptr)) {
        return 0;
    }
    bool failed = false;
    // The profile is loaded anew on every call; failed is not consulted, because a null reader
    // already covers both the off and the failed case.
    std::unique_ptr<CPrinterInfoFile> reader = LoadProfile(*this, &failed);
    if (reader == nullptr) {
        return 0;
    }
    const int result = FillFromProfileList(reader.get(), combo, key, list, numbering);
    reader->Clear();
    return result;
}

int CPrintOptionPropSheet::FillFromProfileList(CPrinterInfoFile* reader, catalog::CNameListComboBox* combo,
                                               std::string_view key, catalog::StringList* list,
                                               int numbering) {
    // Lookups off count as success here, unlike FillValueListFromProfile, which returns 0 in that
    // case.
    if (m_ProfileEnabled == 0) {
        return 1;
    }
    return ApplyInfoFileNamesToComboNumbered(reader, combo, key, list, numbering != 0);
}

int CPrintOptionPropSheet::FillFromProfileListPlain(CPrinterInfoFile* reader,
                                                    catalog::CNameListComboBox* combo, std::string_view key,
                                                    catalog::StringList* list) {
    if (m_ProfileEnabled == 0) {
        return 1;
    }
    return ApplyInfoFileNamesToCombo(reader, combo, key, list);
}

int CPrintOptionPropSheet::GetInstalledTrays(std::vector<int>* trays) {
    // Returns 0 with trays untouched when lookups are off, trays is null or the profile cannot be
    // loaded.
    if (m_ProfileEnabled == 0 || trays == nullptr) {
        return 0;
    }
    bool failed = false;
    std::unique_ptr<CPrinterInfoFile> reader = LoadProfile(*this, &failed);
    if (reader == nullptr) {
        return 0;
    }
    catalog::StringList names;
    // The names are the values under PG_PTRAY with an empty second key; each is turned into a code
    // and appended, so codes already in trays stay.
    const int collected = CollectInfoFileValuesByKeyPair(reader.get(), key::PG_PTRAY, "", &names);
    reader->Clear();
    for (const std::string& name : names) {
        trays->push_back(TrayNameToCode(name));
    }
    // Returns 1 whenever trays holds a code, even one from before the call; otherwise the
    // collecting call's own result.
    return trays->empty() ? collected : 1;
}

int CPrintOptionPropSheet::TrayNameToCode(std::string_view name) const {
    return sheetrules::TrayNameToCode(name);
}

int CPrintOptionPropSheet::FillPaperTypeNames(catalog::StringList* list, int printerModel) {
    // The list is filled for the given model, yet the return is always 0.
    FillChoiceList_PG_PTYPE(list, printerModel);
    return 0;
}

int CPrintOptionPropSheet::GetProfileBool(std::string_view key, int* found) {
    if (found != nullptr) {
        *found = 0;
    }
    // found is cleared first and set only when the profile holds a value; lookups off answer 1, as
    // does an option without an entry.
    if (m_ProfileEnabled == 0) {
        return 1;
    }
    bool failed = false;
    std::unique_ptr<CPrinterInfoFile> reader = LoadProfile(*this, &failed);
    if (reader == nullptr) {
        return 0; // none chosen, or it cannot be read
    }
    catalog::StringList values;
    CollectInfoFileValuesByKeyPair(reader.get(), key, "", &values);
    reader->Clear();
    if (values.empty()) {
        return 1; // an option counts as present unless the profile says otherwise
    }
    if (found != nullptr) {
        *found = 1;
    }
    // Only the exact text "true" in the first value gives 1; "True" or "1" gives 0.
    return values.front() == "true" ? 1 : 0;
}

namespace {

struct CapsOut {
    std::string_view secondKey;
    int* out;
};

// Reads the tray's capability pairs and the finisher flag of the profile. 0, every output untouched, when no
// profile is chosen or it cannot be read; with lookups off only the finisher flag (then 1) and done are set.
int ReadFinisherCaps(CPrintOptionPropSheet& sheet, std::string_view tray, std::initializer_list<CapsOut> caps,
                     int* finisher, int* done) {
    bool failed = false;
    std::unique_ptr<CPrinterInfoFile> reader = LoadProfile(sheet, &failed);
    // Only a real load failure returns 0; with lookups off the reader is null, failed stays false,
    // and the finisher flag is still read.
    if (failed) {
        return 0;
    }
    if (reader != nullptr) {
        for (const CapsOut& cap : caps) {
            catalog::StringList values;
            CollectInfoFileValuesByKeyPair(reader.get(), tray, cap.secondKey, &values);
            // An output is written only when the profile holds a value for its key, so a caller's
            // prior value stands otherwise.
            if (!values.empty() && cap.out != nullptr) {
                *cap.out = values.front() == "true" ? 1 : 0;
            }
        }
        reader->Clear();
    }
    if (finisher != nullptr) {
        int found = 0;
        *finisher = 0;
        // The finisher flag is the first nonzero GetProfileBool answer for OUT_STPL, OUT_PNCH and
        // OUT_FOLD, each a fresh profile load. GetProfileBool answers 1 for an absent key or
        // lookups off, so in those cases finisher is 1 at the first key.
        for (OptionKey key : {key::OUT_STPL, key::OUT_PNCH, key::OUT_FOLD}) {
            *finisher = sheet.GetProfileBool(key, &found);
            if (done != nullptr) {
                *done = found;
            }
            if (*finisher != 0) {
                break;
            }
        }
    }
    if (done != nullptr) {
        *done = 1;
    }
    return 1;
}

} // namespace

int CPrintOptionPropSheet::GetFinisherCaps(std::string_view tray, int* stacker, int* stacker2, int* finisher,
                                           int* done) {
    // The HCS and HCS2 values under the tray fill stacker and stacker2; the variants below add
    // their own keys to the same reading.
    return ReadFinisherCaps(*this, tray, {{"HCS", stacker}, {"HCS2", stacker2}}, finisher, done);
}

int CPrintOptionPropSheet::GetFinisherCapsEx(std::string_view tray, int* stacker, int* stacker2,
                                             int* finisher, int* intermediate, int* side, int* done) {
    return ReadFinisherCaps(
        *this, tray, {{"HCS", stacker}, {"HCS2", stacker2}, {"InterTray", intermediate}, {"SideTray", side}},
        finisher, done);
}

int CPrintOptionPropSheet::GetOutputFinisherCaps(std::string_view tray, int* stacker, int* stacker2,
                                                 int* finisher, int* dfa, int* done) {
    return ReadFinisherCaps(*this, tray, {{"HCS", stacker}, {"HCS2", stacker2}, {"DFA", dfa}}, finisher,
                            done);
}

int CPrintOptionPropSheet::GetProfileString(std::string* out, std::string_view itemName, int* found) {
    if (found != nullptr) {
        *found = 0;
    }
    if (out != nullptr) {
        out->clear();
    }
    // Unlike GetProfileBool, lookups off give 0 here, since LoadProfile then returns null; out was
    // already cleared, so every 0 return leaves an empty string.
    bool failed = false;
    std::unique_ptr<CPrinterInfoFile> reader = LoadProfile(*this, &failed);
    if (reader == nullptr) {
        return 0;
    }
    catalog::StringList values;
    CollectInfoFileValues(reader.get(), itemName, &values);
    reader->Clear();
    if (values.empty()) {
        return 0;
    }
    if (out != nullptr) {
        *out = values.front();
    }
    if (found != nullptr) {
        *found = 1;
    }
    return 1;
}

// ---- Printer, layout, template ----

int CPrintOptionPropSheet::SelectPrinter(int printerIndex) {
    // The active page gets UM_COMMITPAGE before anything changes; its answer is not checked, so a
    // refused commit does not stop the switch.
    CPropertyPage* active = GetActivePage();
    if (active != nullptr && active->m_hWnd != nullptr) {
        active->SendMessage(UM_COMMITPAGE);
    }
    // -1 keeps the current printer, yet every page is still reset and marked changed below.
    if (printerIndex != -1) {
        m_CurrentPrinter = printerIndex;
    }
    // Every page, visited or not, has its model options reset and its printer-changed flag set; a
    // page that is not an option page ignores both.
    for (int i = 0; i < GetPageCount(); ++i) {
        sheetpages::ResetModelOptions(CPropertySheet::GetPage(i));
        sheetpages::SetPrinterModelChanged(CPropertySheet::GetPage(i), 1);
    }
    if (active != nullptr && active->m_hWnd != nullptr) {
        active->SendMessage(UM_PRINTERCHANGED);
    }
    return 1;
}

std::string CPrintOptionPropSheet::GetUnitName() const {
    return GetValueText_LengthUnit(m_LengthUnit);
}

int CPrintOptionPropSheet::SetCheckState(int value) {
    m_CheckState = value;
    // The value is stored even without a window; the return is the active page's answer to
    // UM_OPTIONCHECKCLICKED, or 0 without a window or active page.
    CPropertyPage* active = m_hWnd != nullptr ? GetActivePage() : nullptr;
    if (active == nullptr || active->m_hWnd == nullptr) {
        return 0;
    }
    return static_cast<int>(active->SendMessage(UM_OPTIONCHECKCLICKED, 0, 0));
}

void CPrintOptionPropSheet::SetLayoutPageType(int pageType) {
    m_LayoutPageType = pageType;
    // For a layout page, both the working option and the working template get that page's layout
    // mode.
    if (CLayoutMode::IsLayoutPage(pageType)) {
        const int mode = CLayoutMode::PageToLayoutMode(pageType);
        CLayoutMode::SetLayoutMode(mode, &m_WorkingOption);
        CLayoutMode::SetLayoutMode(mode, &m_WorkingTemplate);
    }
    // m_ImpositionForBuild is set only for the imposition page in build-option mode when the
    // edited record's OUT_IMPO is not 1.
    if (pageType == PageType_Imposition && m_SheetMode == SheetMode_BuildOpt && m_EditedOption != nullptr &&
        m_EditedOption->m_Record.OUT_IMPO != 1) {
        m_ImpositionForBuild = 1;
    }
}

void CPrintOptionPropSheet::SetCaption(const std::string& caption) {
    if (m_hWnd != nullptr) {
        SetWindowText(caption);
    } else {
        SetTitle(caption);
    }
}

void CPrintOptionPropSheet::SetTemplateName(const std::string& name, const std::string& caption) {
    if (m_EditedTemplate != nullptr) {
        // The name is fitted once and written into both the edited and the working template, so
        // both hold the same bytes.
        const std::string fitted = sheetrules::FitTemplateName(name);
        m_EditedTemplate->m_Head.m_TemplateName.AssignBytes(fitted);
        m_WorkingTemplate.m_Head.m_TemplateName.AssignBytes(fitted);
        // Only an active InfoTemp page reloads to show the new name; an empty caption leaves the
        // window caption as it is.
        CPropertyPage* active = m_hWnd != nullptr ? GetActivePage() : nullptr;
        if (active != nullptr && active->m_hWnd != nullptr &&
            sheetpages::GetPageInfo(active).PageType == PageType_InfoTemp) {
            active->SendMessage(UM_RELOADPAGE);
        }
    }
    if (!caption.empty()) {
        SetCaption(caption);
    }
}

// ---- Trays ----

void CPrintOptionPropSheet::BuildDefaultTrayList() {
    MORVEK_SPAN("sheet: default tray list");
    // The model is the table's first entry, not that of m_CurrentPrinter, and 0 without a table.
    const int model = m_PrinterModelTable != nullptr ? m_PrinterModelTable[0] : 0;
    // The global sheet's mode wins over this sheet's own when one is registered; the codes are
    // appended to whatever the list already holds.
    const int mode = g_PrintOptionPropSheet != nullptr ? g_PrintOptionPropSheet->m_SheetMode : m_SheetMode;
    const std::vector<int> codes = sheetrules::DefaultTrayCodes(model, mode);
    m_DefaultTrays.insert(m_DefaultTrays.end(), codes.begin(), codes.end());
}

void CPrintOptionPropSheet::ResetUnavailableTrays(ddb::CPrintOption* record) {
    // Runs only when no installed trays were read, a record is given and a device list exists.
    if (!m_InstalledTrays.empty() || record == nullptr || m_Devices == nullptr) {
        return;
    }
    CDevice* device = m_Devices->GetAt(m_CurrentPrinter);
    if (device == nullptr) {
        return;
    }
    const bool bypass = device->HasBypassTray() != 0;
    const bool special = device->HasSpecialTray(9) != 0;
    std::vector<std::int32_t> codes;
    // The device fills codes given both answers; 5 and 9 are then appended for a bypass or special
    // tray.
    device->GetTrayCodes(codes, bypass, special);
    if (bypass) {
        codes.push_back(5);
    }
    if (special) {
        codes.push_back(9);
    }
    const PrinterModelT model = m_PrinterModelTable != nullptr ? m_PrinterModelTable[m_CurrentPrinter] : 0;
    ddb::CPrintOption defaults;
    defaults.m_Record = m_Defaults.m_Record;
    defaults.m_CodePage932 = m_Defaults.m_CodePage932;
    for (OptionKey key : {key::PG_PTRAY, key::OUT_STRAY, key::OUT_BPFT, key::OUT_BLPB,
                          key::BUILD_COVER_TRAY_F, key::BUILD_COVER_TRAY_R, key::OUT_IMFT, key::OUT_IMOT,
                          key::OUT_IMTR, key::OUT_BKLFT, key::OUT_BKLOT}) {
        // Each listed key is read as text for the current printer's model; an empty text is
        // skipped.
        const std::string text = GetOptionValueEx(record, key, model);
        if (text.empty()) {
            continue;
        }
        // atoi gives 0 for text that is not a number, which the test below skips like a real 0.
        const int code = std::atoi(text.c_str());
        // 0, 24, 20 and every code the device has are left alone. Example: text "7" with device
        // codes {1, 2, 5} passes on, so the key goes to CopyOptionValue with the copy of the
        // defaults.
        if (code == 0 || code == 24 || code == 20 ||
            std::find(codes.begin(), codes.end(), code) != codes.end()) {
            continue;
        }
        CopyOptionValue(record, &defaults, key);
    }
}

// ---- Name lists ----

void CPrintOptionPropSheet::BuildRegisteredWatermarkList() {
    MORVEK_SPAN("sheet: watermark list");
    m_WatermarkNames = ToEntries(sheetrules::BuildNumberedNames(
        kWatermarkNameCount, platform::LoadResString(IDS_WATERMARK_PLACEHOLDER), m_HostWatermarks));
    if (m_HostFormNames == nullptr || m_HostFormSlots == nullptr) {
        m_FormNames = ToEntries(sheetrules::BuildNumberedNames(
            kFormNameCount, platform::LoadResString(IDS_FORM_PLACEHOLDER), nullptr));
    } else {
        // The list is as long as the longer host list; names fill it from the start and extra
        // slots stay empty. Example: 3 names and 5 slots give ids 0 to 4, the last two empty.
        const std::size_t count = std::max(m_HostFormNames->size(), m_HostFormSlots->size());
        std::vector<std::string> names(count);
        std::copy(m_HostFormNames->begin(), m_HostFormNames->end(), names.begin());
        m_FormNames = ToEntries(names);
    }
    m_UserRegistrationNames = ToEntries(sheetrules::BuildNumberedNames(
        kUserRegistrationNameCount, platform::LoadResString(IDS_USER_REGISTRATION_PLACEHOLDER),
        m_HostUserRegistrations));
}

int CPrintOptionPropSheet::ConfirmAuthenticationChange(const ISheetAuthenticationInfo* info) {
    // No info, a waived check or OT_USEICC at 0 accepts the change without asking.
    if (info == nullptr || info->IsCheckWaived() != 0 || m_WorkingOption.m_Record.OT_USEICC == 0) {
        return 1;
    }
    const ddb::PrintOptionRecord& record = m_WorkingOption.m_Record;
    bool ask = false;
    // Kind 0 always asks; kind 2 compares only the user code, kind 1 the user code and the
    // password; any other kind accepts.
    switch (info->GetKind()) {
        case 0:
            ask = true;
            break;
        case 2:
            ask = info->GetUserCode() != record.OT_USEICUC.View();
            break;
        case 1:
            ask = info->GetUserCode() != record.OT_USEICUC.View() ||
                  info->GetPassword() != record.OT_USEICUP.View();
            break;
        default:
            return 1;
    }
    if (!ask) {
        return 1;
    }
    // Only the OK button accepts; any other answer from the box returns 0.
    const int answer = platform::ShowOwnedMessageBox(
        m_hWnd, platform::LoadResString(IDS_AUTHENTICATION_CHANGE),
        platform::MsgBox_IconWarning | platform::MsgBox_OkCancel, platform::LoadResString(IDS_APP_TITLE));
    return answer == platform::MsgBox_IdOk ? 1 : 0;
}

// ---- Pages ----

int CPrintOptionPropSheet::CommitAndStoreResult() {
    CPropertyPage* active = m_hWnd != nullptr ? GetActivePage() : nullptr;
    // Nothing is stored unless the active page answers UM_COMMITPAGE with a nonzero value.
    if (active == nullptr || active->m_hWnd == nullptr || active->SendMessage(UM_COMMITPAGE) == 0) {
        return 0;
    }
    StoreResult();
    return 1;
}

// Only the build-option mode asks the colour detail pages; their answer tells whether the pane that fits the
// colour mode still waits for its imposition presets.
int CPrintOptionPropSheet::SelectColourDetailPane(int pageType) {
    if (m_SheetMode != SheetMode_BuildOpt)
        return 0;
    if (pageType != PageType_ColorDetail && pageType != PageType_ColorDetailRGB &&
        pageType != PageType_ColorDetailCMYK)
        return 0;
    // The page of that type is asked; SelectFittingPane answers 0 for one that is not multi-mode.
    return sheetpages::SelectFittingPane(GetPageObject(pageType));
}

void CPrintOptionPropSheet::ReloadOverviewLists() {
    sheetpages::ReloadValueLists(GetPageObject(PageType_SettingStates));
}

int CPrintOptionPropSheet::HasCheckColumn() const {
    return sheetrules::HasCheckColumn(m_SheetMode) ? 1 : 0;
}

void CPrintOptionPropSheet::SetPageOverviewDirty(int pageType, int value) {
    CPageInfo* store = GetPageInfoStore();
    if (store == nullptr) {
        return;
    }
    // The page type has to be in the page-info store before its page object is flagged; without a
    // store, or with an index outside it, nothing happens.
    const int index = store->FindPageIndex(pageType, false);
    if (index < 0 || index >= store->GetPageCount()) {
        return;
    }
    sheetpages::SetOverviewDirty(GetPageObject(pageType), value);
}

void CPrintOptionPropSheet::SetPageBuildCommonFlag(int pageType) {
    // Works on the global sheet, not on this object, and always sets the flag to 1.
    CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    if (sheet == nullptr) {
        return;
    }
    CPageInfo* store = sheet->GetPageInfoStore();
    if (store == nullptr) {
        return;
    }
    const int index = store->FindPageIndex(pageType, false);
    if (index < 0 || index >= store->GetPageCount()) {
        return;
    }
    sheetpages::SetBuildCommonFlag(sheet->GetPageObject(pageType), 1);
}

int CPrintOptionPropSheet::GetJobNumber() const {
    return m_EditedJob != nullptr ? m_EditedJob->m_Head.m_JobId : 0;
}

void CPrintOptionPropSheet::CopyValueFilter(std::vector<int>* out) const {
    if (out == nullptr || m_ValueFilter == nullptr) {
        return;
    }
    out->insert(out->end(), m_ValueFilter->begin(), m_ValueFilter->end());
}

int CPrintOptionPropSheet::IsColourKindSpecial() const {
    return (m_ColourKind == 1 || m_ColourKind == 3 || m_ColourKind == 4) ? 1 : 0;
}

HFONT CPrintOptionPropSheet::GetDialogFont() const {
    return m_DialogFont.IsNull() ? nullptr : m_DialogFont.Handle();
}

// ---- Host hooks ----

int CPrintOptionPropSheet::CheckBeforeOk(const std::string&) {
    // Default host hooks: checks and commands answer 1, image sizes 0, and notifications and
    // reloads do nothing.
    return 1;
}
void CPrintOptionPropSheet::NotifyHost(int, CWnd*) {}
int CPrintOptionPropSheet::OnJobInfoCommand(void*) {
    return 1;
}
int CPrintOptionPropSheet::GetImageWidth() {
    return 0;
}
int CPrintOptionPropSheet::GetImageHeight() {
    return 0;
}
void CPrintOptionPropSheet::ReloadStockList(int) {}
int CPrintOptionPropSheet::GetJdfJobInfo(std::string*) {
    return 1;
}
int CPrintOptionPropSheet::GetJobDetail(void*) {
    return 1;
}
