/*
 * Binds the preflight page's controls to record keys through one table and adds what the table
 * cannot express: custom load and store of the export folder, the save destination and the
 * saved-file kind, plus the checks run when the page is left. A store runs the base store, then
 * forces SP_SAVEFT from the TIFF box, then, when the host's second value is set, copies the export
 * keys back from a copy taken before the store. A refresh disables the export controls and the PDF
 * preflight lists where they do not apply. LoadFromRecord and LoadSaveDestination share
 * m_KeptDestination. The save destination names come from the global sheet.
 */
#include "PropSoftProof.h"

#include "optionmodel/OptionValues.h"
#include "optionmodel/TextChecks.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/Services.h"
#include "resources/StringIds.h"
#include "rules/InputSyntax.h"

#include <algorithm>
#include <cctype>

namespace {

using namespace sheet;

// The tests show that a stored resolution outside 1..1200, such as -1, 0 or 2400, is shown as 600.
constexpr int kResolutionMin = 1, kResolutionMax = 1200, kResolutionFallback = 600;
constexpr std::size_t kFolderBytes = 259;     // PR_PDFXF: 260 bytes with the terminator
constexpr std::size_t kDestinationBytes = 31; // PR_PDFXS: 32 bytes with the terminator
// PR_PDFXD values, in the order of its radio group below: 0 exports to the folder, 1 to a save
// destination.
constexpr int kTargetFolder = 0, kTargetDestination = 1;

// The save-file kind row has a load and no store, so its three radios never write SP_SAVEFT;
// ApplyForcedValues writes it instead.
constexpr PageBinding kSoftProofBindings[] = {
    // The saved-file kind is shown only, as the loaded record has it: the page's store writes SP_SAVEFT with
    // SP_SPTIF.
    WithRadioCount(CustomBinding(IDC_PREFLIGHT_SAVE_NONE, key::SP_SAVEFT, BindingKindT::Radio,
                                 &CPropSoftProof::LoadSaveFileKind, nullptr),
                   3),
    StateCheckBinding(IDC_PREFLIGHT_TIFF, key::SP_SPTIF),
    IntEditBinding(IDC_PREFLIGHT_RESOLUTION, key::SP_TFDPI, kResolutionMin, kResolutionMax,
                   kResolutionFallback, IDS_PREFLIGHT_RESOLUTION_RANGE, 4),
    RadioGroupBinding(key::PR_SPPRFLT,
                      {IDC_PREFLIGHT_KIND_NONE, IDC_PREFLIGHT_KIND_PS, IDC_PREFLIGHT_KIND_PDF}),
    ChoiceBinding(IDC_PREFLIGHT_PS, key::SP_PRFLT, ChoicePolicyT::Preflight),
    CatalogListBinding(IDC_PREFLIGHT_PDF, key::PR_PDFP, AbsentT::First),
    WithProfileNames(ChoiceBinding(IDC_PREFLIGHT_PROFILE, key::PR_PPRF, ChoicePolicyT::RawIndex)),
    StateCheckBinding(IDC_PREFLIGHT_EXPORT, key::PR_SPPDFX),
    ChoiceBinding(IDC_PREFLIGHT_EXPORT_KIND, key::PR_PDFX, ChoicePolicyT::Preflight),
    RadioGroupBinding(key::PR_PDFXD, {IDC_PREFLIGHT_TARGET_FOLDER, IDC_PREFLIGHT_TARGET_DESTINATION}),
    CustomBinding(IDC_PREFLIGHT_FOLDER, key::PR_PDFXF, BindingKindT::Text, &CPropSoftProof::LoadExportFolder,
                  &CPropSoftProof::StoreExportFolder),
    CustomBinding(IDC_PREFLIGHT_DESTINATION, key::PR_PDFXS, BindingKindT::Choice,
                  &CPropSoftProof::LoadSaveDestination, &CPropSoftProof::StoreSaveDestination),
};

// The export controls and keys.
constexpr int kExportControls[] = {
    IDC_PREFLIGHT_EXPORT,       IDC_PREFLIGHT_EXPORT_LABEL,       IDC_PREFLIGHT_EXPORT_KIND,
    IDC_PREFLIGHT_TARGET_LABEL, IDC_PREFLIGHT_TARGET_FOLDER,      IDC_PREFLIGHT_FOLDER,
    IDC_PREFLIGHT_BROWSE,       IDC_PREFLIGHT_TARGET_DESTINATION, IDC_PREFLIGHT_DESTINATION};
// The keys and texts that StoreToRecord copies back from the record as it was before the store
// when the host's second value is set.
constexpr OptionKey kExportIntKeys[] = {key::PR_SPPDFX, key::PR_PDFX, key::PR_PDFXD};
constexpr ddb::TextFieldT kExportTextFields[] = {ddb::TextFieldT::PR_PDFXF, ddb::TextFieldT::PR_PDFXS};

// The PDF preflight lists that follow their radio button.
constexpr int kPdfPreflightControls[] = {IDC_PREFLIGHT_PDF, IDC_PREFLIGHT_PROFILE, IDC_PREFLIGHT_PDF_LABEL,
                                         IDC_PREFLIGHT_PROFILE_LABEL};

// The sheet modes that offer every PDF preflight processing.
constexpr int kFullPdfPreflightModes[] = {SheetMode_Sendwell, SheetMode_Printer, SheetMode_TempEdit,
                                          SheetMode_OneBitTemp};

// Whether text begins with prefix, single-byte letters compared without regard to case (a double-byte
// character compared byte for byte).
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // A prefix longer than the text cannot match, and this check also keeps text[i] inside the
    // text in the loop below.
    if (prefix.size() > text.size())
        return false;
    // Set after a double-byte lead byte, so that its trail byte is compared exactly. A trail byte
    // can fall in the ASCII letter range, and folding it would make different characters match.
    bool trail = false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[i]);
        const auto b = static_cast<unsigned char>(prefix[i]);
        if (trail) {
            trail = false;
            if (a != b)
                return false;
            continue;
        }
        // Example with the prefix "BACK": against "Archive" the first bytes 'A' and 'B' differ, so
        // that name fails. Against "Backup", 'B' matches and 'a', 'c', 'k' fold to the prefix's
        // letters, so that name matches.
        if (a != b && !(a < 0x80 && b < 0x80 && std::tolower(a) == std::tolower(b)))
            return false;
        trail = IsDbcsLeadByteAt(text.substr(0, i + 1), i);
    }
    return true;
}

// Returns an empty list when there is no global sheet or it holds no destinations, so callers can
// iterate without checking.
const std::vector<std::string>& SaveDestinations() {
    static const std::vector<std::string> none;
    const CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    return sheet != nullptr && sheet->m_SaveDestinations != nullptr ? *sheet->m_SaveDestinations : none;
}

} // namespace

// Sends a click on the browse button to OnBrowseFolder.
UI_MESSAGE_MAP(CPropSoftProof, CPrintOptionPropPage,
               Control<&CPropSoftProof::OnBrowseFolder>(BN_CLICKED, IDC_PREFLIGHT_BROWSE))

CPropSoftProof::CPropSoftProof() : CPrintOptionPropPage(IDD_PROP_PREFLIGHT) {}

std::span<const PageBinding> CPropSoftProof::GetBindings() const {
    return kSoftProofBindings;
}

BOOL CPropSoftProof::OnInitDialog() {
    m_FolderEdit.SubclassDlgItem(IDC_PREFLIGHT_FOLDER, this);
    // Filled before the base OnInitDialog runs, so the list already holds the names when the base
    // code does its work.
    FillSaveDestinationList();
    return CPrintOptionPropPage::OnInitDialog();
}

// ---- Lists and rows ----

int CPropSoftProof::CatalogFlag(const PageBinding& row) const {
    // Every row except the PDF preflight list keeps the base flag.
    if (row.controlId != IDC_PREFLIGHT_PDF)
        return CPrintOptionPropPage::CatalogFlag(row);
    const bool full = std::find(std::begin(kFullPdfPreflightModes), std::end(kFullPdfPreflightModes),
                                SheetMode()) != std::end(kFullPdfPreflightModes);
    // The tests show that in sheet mode BuildOpt the list has one entry, and a stored 3 is shown
    // as that entry and kept when untouched.
    return full ? 0 : 1; // the flag asks for the first processing only
}

void CPropSoftProof::FillSaveDestinationList() {
    CWnd* list = GetDlgItem(IDC_PREFLIGHT_DESTINATION);
    if (list == nullptr)
        return;
    // Emptied first so that filling the list again does not add the names twice.
    list->SendMessage(CB_RESETCONTENT);
    for (const std::string& name : SaveDestinations())
        list->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

ControlValue CPropSoftProof::LoadExportFolder(ListSource&, const ddb::CPrintOption& record) {
    return {0, std::string(record.m_Record.GetText(ddb::TextFieldT::PR_PDFXF))};
}

void CPropSoftProof::StoreExportFolder(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    // A longer text writes nothing, so the record keeps its folder. For example, "C:\" followed by
    // 300 letters leaves "C:\Kept" in place.
    if (value.text.size() <= kFolderBytes)
        record.m_Record.SetText(ddb::TextFieldT::PR_PDFXF, value.text);
}

// The first destination whose name begins with the stored one (letter case ignored); a stored name that
// begins none keeps the selection of the load (m_KeptDestination).
ControlValue CPropSoftProof::LoadSaveDestination(ListSource& source, const ddb::CPrintOption& record) {
    const std::string_view stored = record.m_Record.GetText(ddb::TextFieldT::PR_PDFXS);
    const std::vector<std::string>& names = SaveDestinations();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (StartsWithIgnoringCase(names[i], stored))
            return {static_cast<int>(i), {}};
    // The binding source is this page, so the cast reaches the selection kept by LoadFromRecord.
    // That value is -1 at the first load, which selects nothing.
    return {static_cast<CPropSoftProof&>(source).m_KeptDestination, {}};
}

void CPropSoftProof::LoadFromRecord() {
    // Before the base load, keeps the selection the list already shows, so that a stored name
    // matching no destination leaves that selection.
    const PageBinding* row = FindRow(IDC_PREFLIGHT_DESTINATION);
    if (row != nullptr && StateOf(*row).loaded)
        m_KeptDestination = StateOf(*row).value.number;
    CPrintOptionPropPage::LoadFromRecord();
    // After the load, the selection now shown becomes the kept one. For example, "BACK" selects
    // index 1; a later "Zeta" matches nothing and stays on 1.
    if (row != nullptr && StateOf(*row).loaded)
        m_KeptDestination = StateOf(*row).value.number;
}

void CPropSoftProof::StoreSaveDestination(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    const std::vector<std::string>& names = SaveDestinations();
    // An index outside the list, such as -1 when nothing is selected, writes an empty name.
    // Otherwise the name is cut to 31 bytes.
    const std::string name = value.number >= 0 && value.number < static_cast<int>(names.size())
                                 ? CutText(names[static_cast<std::size_t>(value.number)], kDestinationBytes)
                                 : std::string();
    record.m_Record.SetText(ddb::TextFieldT::PR_PDFXS, name);
}

ControlValue CPropSoftProof::LoadSaveFileKind(ListSource&, const ddb::CPrintOption& record) {
    const int kind = record.m_Record.SP_SAVEFT;
    // Kinds outside 0..2 give -1, which leaves every radio unchecked.
    return {kind >= 0 && kind <= 2 ? kind : -1, {}};
}

// ---- Store ----

// Every store writes SP_SAVEFT from the TIFF box, whatever the radios show; the sheet's OK does so too,
// whether or not the page was shown.
void CPropSoftProof::StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) {
    if (record == nullptr)
        return;
    // A copy of the record before the store, read only when the export keys are put back below.
    const ddb::CPrintOption kept = *record;
    CPrintOptionPropPage::StoreToRecord(record, store);
    // Runs after the base store, so that SP_SAVEFT follows the TIFF box whatever the store wrote.
    ApplyForcedValues(*record);
    if (Sheet() == nullptr || Sheet()->GetHostValue2() == 0)
        return;
    for (OptionKey key : kExportIntKeys)
        WriteRecordInt(*record, key, sheet::RecordInt(kept, key));
    for (ddb::TextFieldT field : kExportTextFields) {
        record->m_Record.SetText(field, kept.m_Record.GetText(field));
        // The changed flags are copied back as well, so that a restored text is marked changed
        // only if it was before.
        record->m_Record.m_Changed[ddb::TextIndex(field)] = kept.m_Record.m_Changed[ddb::TextIndex(field)];
    }
}

// The TIFF box is ticked exactly while its row shows SP_SPTIF ticked (1, or 2 as the box shows it; after a
// store as before it).
void CPropSoftProof::ApplyForcedValues(ddb::CPrintOption& result) {
    const PageBinding* tiff = FindBinding(kSoftProofBindings, IDC_PREFLIGHT_TIFF);
    // The TIFF row is read from the stored result, not from the controls. A ticked state of 1 or 2
    // gives 1; anything else gives 0.
    result.m_Record.SP_SAVEFT =
        tiff != nullptr && LoadBinding(*tiff, result, GetBindingEnv()).number != 0 ? 1 : 0;
}

// ---- Refresh ----

void CPropSoftProof::Refresh() {
    CPrintOptionPropPage::Refresh();
    // Without a window there are no controls to adjust.
    if (m_hWnd == nullptr)
        return;
    UpdateExportControls();
    ShowWorkPath();
    UpdatePdfPreflightControls();
}

void CPropSoftProof::UpdateExportControls() {
    // In sheet mode BuildOpt, a record with OUT_IMPO 0 allows no export.
    const bool noImposition =
        SheetMode() == SheetMode_BuildOpt && m_Record != nullptr && RecordInt(key::OUT_IMPO) == 0;
    const bool hostRefuses = Sheet() != nullptr && Sheet()->GetHostValue2() != 0;
    // Only the host's value hides the browse button; without imposition the button stays visible
    // but is disabled.
    if (hostRefuses)
        if (CWnd* browse = GetDlgItem(IDC_PREFLIGHT_BROWSE))
            browse->ShowWindow(SW_HIDE);
    // Otherwise the export controls keep the state the base refresh gave them.
    if (!noImposition && !hostRefuses)
        return;
    for (int id : kExportControls)
        if (CWnd* control = GetDlgItem(id))
            EnableWithBox(control, false);
}

void CPropSoftProof::ShowWorkPath() {
    CWnd* label = GetDlgItem(IDC_PREFLIGHT_WORK_PATH);
    if (label == nullptr || Sheet() == nullptr)
        return;
    std::string path;
    int found = 0;
    Sheet()->GetProfileString(&path, platform::LoadResString(IDS_PREFLIGHT_WORK_PATH_ITEM), &found);
    // When the profile lacks the item or holds an empty path, the label keeps its text.
    if (found != 0 && !path.empty())
        label->SetWindowText(path);
}

void CPropSoftProof::UpdatePdfPreflightControls() {
    CWnd* radio = GetDlgItem(IDC_PREFLIGHT_KIND_PDF);
    // While the PDF radio is enabled, the lists keep the state the base refresh gave them.
    if (radio == nullptr || radio->IsWindowEnabled())
        return;
    for (int id : kPdfPreflightControls)
        if (CWnd* control = GetDlgItem(id))
            EnableWithBox(control, false);
}

// "PDFプリフライト" stays unchecked while it is disabled.
void CPropSoftProof::OnBindingChanged(const PageBinding& row) {
    if (row.key != key::PR_SPPRFLT || m_hWnd == nullptr)
        return;
    CWnd* radio = GetDlgItem(IDC_PREFLIGHT_KIND_PDF);
    if (radio != nullptr && !radio->IsWindowEnabled() && radio->SendMessage(BM_GETCHECK) == BST_CHECKED) {
        radio->SendMessage(BM_SETCHECK, BST_UNCHECKED);
        // Pulls the cleared check back into the row values, so that a store does not write the PDF
        // kind.
        UpdateData(true);
    }
}

// ---- The folder browser ----

// The folder is preselected only when it is a drive-letter path of valid names: a text from a job or a
// favorite is not handed to the shell as a place to open (a network path would be contacted).
void CPropSoftProof::OnBrowseFolder() {
    // Pulls the typed text into the row before it is read and checked.
    if (m_hWnd != nullptr)
        UpdateData(true);
    std::string& folder = BindingValue(IDC_PREFLIGHT_FOLDER).text;
    platform::ui::FolderDialogCall call;
    call.owner = m_hWnd;
    call.title = platform::LoadResString(IDS_PREFLIGHT_BROWSE_TITLE);
    // A text failing the syntax check, such as "\\server\share", opens the dialog with no folder
    // preselected.
    if (rules::CheckExportFolder(folder, kFolderBytes) == rules::ExportFolderT::Valid)
        call.initialFolder = folder;
    // A cancelled dialog gives no value, so the text stays as typed.
    if (const std::optional<std::string> chosen = platform::ui::Services().AskFolder(call))
        folder = *chosen;
    // Pushes the chosen folder back into the edit.
    if (m_hWnd != nullptr)
        UpdateData(false);
}

// ---- Validation ----

int CPropSoftProof::ValidateResolution() {
    const PageBinding* row = FindRow(IDC_PREFLIGHT_RESOLUTION);
    // A missing row, or one the page does not present, passes the check.
    return row == nullptr || !IsRowPresent(*row) ? 1 : ValidateRow(*row);
}

int CPropSoftProof::ValidateExportFolder() {
    CWnd* edit = GetDlgItem(IDC_PREFLIGHT_FOLDER);
    // A disabled edit passes: export is off, or UpdateExportControls disabled it.
    if (edit == nullptr || !edit->IsWindowEnabled())
        return 1;
    const std::string& folder = BindingText(IDC_PREFLIGHT_FOLDER);
    // A path that does not fit its field is refused whether or not it is exported: the store would have to
    // cut it into another folder.
    if (folder.size() > kFolderBytes)
        return FailWithMessage(platform::FormatPrintf(platform::LoadResString(IDS_PREFLIGHT_FOLDER_TOO_LONG),
                                                      {static_cast<int>(kFolderBytes)}),
                               IDC_PREFLIGHT_FOLDER);
    // With export off, only the length is checked, so a malformed folder is stored as typed.
    if (BindingNumber(IDC_PREFLIGHT_EXPORT) != BST_CHECKED)
        return 1;
    if (folder.empty()) {
        // An empty folder is refused only when exporting to the folder.
        if (RowValue(IDC_PREFLIGHT_TARGET_FOLDER) != kTargetFolder)
            return 1;
        return FailWithMessage(platform::LoadResString(IDS_PREFLIGHT_FOLDER_REQUIRED), IDC_PREFLIGHT_FOLDER);
    }
    unsigned message = 0;
    // BadName and TooLong share one message; a path longer than the field was already refused
    // above with its own message.
    switch (rules::CheckExportFolder(folder, kFolderBytes)) {
        case rules::ExportFolderT::Valid:
            return 1;
        case rules::ExportFolderT::NoDrive:
            message = IDS_PREFLIGHT_FOLDER_NO_DRIVE;
            break;
        case rules::ExportFolderT::EdgeSpace:
            message = IDS_PREFLIGHT_FOLDER_EDGE_SPACE;
            break;
        case rules::ExportFolderT::TrailingPeriod:
            message = IDS_PREFLIGHT_FOLDER_TRAILING_PERIOD;
            break;
        case rules::ExportFolderT::DeviceName:
            message = IDS_PREFLIGHT_FOLDER_DEVICE_NAME;
            break;
        case rules::ExportFolderT::BadName:
        case rules::ExportFolderT::TooLong:
            message = IDS_PREFLIGHT_FOLDER_BAD_NAME;
            break;
    }
    return FailWithMessage(platform::LoadResString(message), IDC_PREFLIGHT_FOLDER);
}

int CPropSoftProof::ValidateSaveDestination() {
    CWnd* list = GetDlgItem(IDC_PREFLIGHT_DESTINATION);
    // Refuses only when all of these hold: the list is enabled, export is ticked, the target is a
    // save destination and the list shows no text.
    if (list == nullptr || !list->IsWindowEnabled() || BindingNumber(IDC_PREFLIGHT_EXPORT) != BST_CHECKED ||
        RowValue(IDC_PREFLIGHT_TARGET_FOLDER) != kTargetDestination || !list->GetWindowText().empty())
        return 1;
    return FailWithMessage(platform::LoadResString(IDS_PREFLIGHT_DESTINATION_REQUIRED),
                           IDC_PREFLIGHT_DESTINATION);
}

int CPropSoftProof::Validate() {
    if (m_hWnd != nullptr)
        UpdateData(true);
    // The && stops at the first refusal, so a leave shows at most one message, checked in this
    // order.
    return ValidateResolution() && ValidateExportFolder() && ValidateSaveDestination() ? 1 : 0;
}
