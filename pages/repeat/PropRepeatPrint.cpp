/*
 * The repeat-print page ties the output size list, the custom width and length edits, the RIP
 * choice, three state check boxes and four offset edits to record keys, and shows how many copies
 * of the document's paper fit onto the output sheet. The count is recomputed on init, on
 * activation, on refresh and whenever one of the six count edits loses focus. Each recompute first
 * reads the controls back through UpdateData, and the rotation check box is then enabled only when
 * the count could be worked out. Validate checks the custom size, the start origin and the margins
 * before the layout base's own checks.
 */
#include "PropRepeatPrint.h"

#include "catalog/PaperTexts.h"
#include "controls/ComboRules.h"
#include "controls/Edits.h"
#include "device/JobRecords.h"
#include "optionmodel/PaperGeometry.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <cstdlib>
#include <iterator>
#include <optional>

namespace {

using namespace sheet;

// Passed as the last argument of every length edit row here: the custom width and length and the
// four offsets.
constexpr std::size_t kRepeatPrintLengthChars = 7;

// An offset row is a length edit bounded from 0 to OffsetMax, refused with its own range message.
constexpr PageBinding OffsetRow(int id, OptionKey key, unsigned messageId) {
    return WithFallbackOutside(
        LengthEditBinding(id, key, 0, CPropRepeatPrint::OffsetMax, 0, messageId, kRepeatPrintLengthChars));
}

// The custom size's limits are the current printer's custom size range; a stored size outside shows as
// 297 x 420 mm.
constexpr PageBinding kRepeatPrintBindings[] = {
    CPropLayout::LayoutModeBinding(),
    ListBinding(IDC_RPT_SIZE, key::RPT_OPSZ, &CPropRepeatPrint::OutputSizeList, AbsentT::First),
    CustomSizeBinding(IDC_RPT_WIDTH, key::RPT_OPSX, EditBoundsT::CustomWidth, CPropRepeatPrint::FallbackWidth,
                      IDS_CUSTOM_WIDTH_RANGE, kRepeatPrintLengthChars),
    CustomSizeBinding(IDC_RPT_LENGTH, key::RPT_OPSY, EditBoundsT::CustomLength,
                      CPropRepeatPrint::FallbackLength, IDS_CUSTOM_LENGTH_RANGE, kRepeatPrintLengthChars),
    FirstWhenOutside(RadioBinding(IDC_RPT_RIP_PRINTABLE, key::RPT_RIPS, 2)),
    StateCheckBinding(IDC_RPT_ROTATE180, key::RPT_R180),
    StateCheckBinding(IDC_RPT_ALLOW_ROTATION, key::RPT_PROT),
    StateCheckBinding(IDC_RPT_EVEN_MARGINS, key::RPT_BLNK),
    OffsetRow(IDC_RPT_ORIGIN_X, key::RPT_BPTX, IDS_REPEAT_ORIGIN_X_RANGE),
    OffsetRow(IDC_RPT_ORIGIN_Y, key::RPT_BPTY, IDS_REPEAT_ORIGIN_Y_RANGE),
    OffsetRow(IDC_RPT_MARGIN_X, key::RPT_MGNX, IDS_REPEAT_MARGIN_X_RANGE),
    OffsetRow(IDC_RPT_MARGIN_Y, key::RPT_MGNY, IDS_REPEAT_MARGIN_Y_RANGE),
};

// The edits whose numbers feed the count, in the order the count reads them.
constexpr int kCountEdits[] = {IDC_RPT_WIDTH,    IDC_RPT_LENGTH,   IDC_RPT_ORIGIN_X,
                               IDC_RPT_ORIGIN_Y, IDC_RPT_MARGIN_X, IDC_RPT_MARGIN_Y};

// Accepts only text that strtod reads as a number, optionally followed by spaces: "12.5 " gives
// 12.5, while "12x", "" and "x" give none.
std::optional<double> ParseNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin)
        return std::nullopt;
    while (*end == ' ')
        ++end;
    return *end == '\0' ? std::optional<double>(value) : std::nullopt;
}

} // namespace

// These are the same six edits as kCountEdits, so leaving any of them refreshes the count and the
// rotation box at once.
UI_MESSAGE_MAP(CPropRepeatPrint, CPropLayout,
               Control<&CPropRepeatPrint::OnValueEdited>(EN_KILLFOCUS, IDC_RPT_WIDTH),
               Control<&CPropRepeatPrint::OnValueEdited>(EN_KILLFOCUS, IDC_RPT_LENGTH),
               Control<&CPropRepeatPrint::OnValueEdited>(EN_KILLFOCUS, IDC_RPT_ORIGIN_X),
               Control<&CPropRepeatPrint::OnValueEdited>(EN_KILLFOCUS, IDC_RPT_ORIGIN_Y),
               Control<&CPropRepeatPrint::OnValueEdited>(EN_KILLFOCUS, IDC_RPT_MARGIN_X),
               Control<&CPropRepeatPrint::OnValueEdited>(EN_KILLFOCUS, IDC_RPT_MARGIN_Y))

CPropRepeatPrint::CPropRepeatPrint() : CPropLayout(IDD_PROP_REPEAT) {}

std::span<const PageBinding> CPropRepeatPrint::GetBindings() const {
    return kRepeatPrintBindings;
}

// The texts and values are built together by one call, so a list position picks the matching value
// in both.
ValueList CPropRepeatPrint::OutputSizeList(ListSource& source) {
    OptionValueList values;
    ValueList list;
    list.texts = controls::BuildPaperSizeNames(values, source.GetBindingEnv().printerModel, 0, 0, 1, 1);
    list.values.assign(values.begin(), values.end());
    return list;
}

// The base init comes first so the rows exist before the range labels, pictures and count read
// them; Refresh then runs last.
BOOL CPropRepeatPrint::OnInitDialog() {
    CPropLayout::OnInitDialog();
    LoadCustomSize();
    ShowIcons();
    UpdateRepeatCount();
    Refresh();
    return TRUE;
}

// The count is recomputed after the base's activation every time the page is shown.
BOOL CPropRepeatPrint::OnSetActive() {
    const BOOL answer = CPropLayout::OnSetActive();
    UpdateRepeatCount();
    return answer;
}

// The range labels are reloaded before the base handles the change, from the binding env the
// change leaves behind.
void CPropRepeatPrint::OnOptionChanged(PrinterModelT model, int* changed) {
    LoadCustomSize();
    CPropLayout::OnOptionChanged(model, changed);
}

// The env's limits are divided by ten and shown with one decimal: a minimum width of 1000 shows as
// 100.0.
void CPropRepeatPrint::LoadCustomSize() {
    const BindingEnv env = GetBindingEnv();
    ShowRangeText(GetDlgItem(IDC_RPT_WIDTH_RANGE), env.customMinimum.width / 10.0,
                  env.customMaximum.width / 10.0, 1);
    ShowRangeText(GetDlgItem(IDC_RPT_LENGTH_RANGE), env.customMinimum.height / 10.0,
                  env.customMaximum.height / 10.0, 1);
}

// Each picture is subclassed only once; one whose control cannot be subclassed is skipped, and the
// others still get their image and size.
void CPropRepeatPrint::ShowIcons() {
    const std::pair<int, UINT> pictures[] = {{IDC_RPT_UPRIGHT_ICON, IDB_RPT_UPRIGHT},
                                             {IDC_RPT_TURNED_ICON, IDB_RPT_TURNED},
                                             {IDC_RPT_PACKED_ICON, IDB_RPT_PACKED},
                                             {IDC_RPT_EVEN_ICON, IDB_RPT_EVEN}};
    for (std::size_t i = 0; i < std::size(pictures); ++i) {
        CPngStatic& picture = m_StatePictures[i];
        if (picture.m_hWnd == nullptr && !picture.SubclassDlgItem(static_cast<UINT>(pictures[i].first), this))
            continue;
        picture.SetImage(pictures[i].second);
        picture.FitToImage();
    }
    ShowStatePictures();
}

// The rotate box picks upright or turned, and the even-margins box picks packed or even; an icon
// control that is absent is skipped.
void CPropRepeatPrint::ShowStatePictures() {
    const bool turned = BindingNumber(IDC_RPT_ROTATE180) != 0;
    const bool even = BindingNumber(IDC_RPT_EVEN_MARGINS) != 0;
    const std::pair<int, bool> shown[] = {{IDC_RPT_UPRIGHT_ICON, !turned},
                                          {IDC_RPT_TURNED_ICON, turned},
                                          {IDC_RPT_PACKED_ICON, !even},
                                          {IDC_RPT_EVEN_ICON, even}};
    for (const auto& [controlId, show] : shown)
        if (CWnd* icon = GetDlgItem(controlId))
            icon->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// When the controls cannot be read back, nothing is refreshed: no base refresh, no pictures, no
// count.
void CPropRepeatPrint::Refresh() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    CPropLayout::Refresh();
    ShowStatePictures();
    UpdateRepeatCount();
}

void CPropRepeatPrint::OnValueEdited() {
    UpdateRepeatCount();
}

// The count must run first, because the rotation box follows the m_RepeatCountValid flag that the
// count sets.
void CPropRepeatPrint::UpdateRepeatCount() {
    ComputeRepeatCount();
    EnableRotationChoice();
}

// The box's state is only changed when it differs from the count's validity.
void CPropRepeatPrint::EnableRotationChoice() {
    CWnd* box = GetDlgItem(IDC_RPT_ALLOW_ROTATION);
    if (box != nullptr && (box->IsWindowEnabled() != FALSE) != (m_RepeatCountValid != 0))
        box->EnableWindow(m_RepeatCountValid != 0);
}

// The result is 0 when the controls cannot be read back, and 1 for a row that is absent or not
// present; otherwise it is the row's own check.
int CPropRepeatPrint::ValidateRowOf(int controlId) {
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    const PageBinding* row = FindRow(controlId);
    return row == nullptr || !IsRowPresent(*row) ? 1 : ValidateRow(*row);
}

// A missing or disabled edit never blocks the count. A decimal edit counts as usable when it is
// not flagged invalid and not empty; any other row counts as usable when ValidateBinding returns
// false for its value.
int CPropRepeatPrint::IsEditValueUsable(int controlId) {
    CWnd* edit = GetControl(controlId);
    if (edit == nullptr || !edit->IsWindowEnabled())
        return 1;
    // Judged by the edit itself, shown or not.
    if (auto* decimal = dynamic_cast<CPrintOptFloatEdit*>(RowControl(controlId)))
        return decimal->IsInvalid() == 0 && !decimal->GetWindowText().empty() ? 1 : 0;
    const PageBinding* row = FindRow(controlId);
    return row != nullptr && !sheet::ValidateBinding(*row, BindingValue(controlId), GetBindingEnv()) ? 1 : 0;
}

// The number is multiplied by ten, converted by UnitToMillimetre and truncated toward zero; if the
// conversion leaves millimetres unchanged, "12.37" gives 123. Text that is not a number gives 0.
int CPropRepeatPrint::EditTenths(int controlId) {
    const std::optional<double> number = ParseNumber(BindingText(controlId));
    return number ? static_cast<int>(UnitToMillimetre(*number * 10)) : 0;
}

// The checks run in this order and stop at the first failure, so the later ones and the base's
// checks do not run.
int CPropRepeatPrint::Validate() {
    if (!ValidateCustomSize() || !ValidateStartOrigin() || !ValidateMargins())
        return 0;
    return CPropLayout::Validate();
}

// The document's paper: the record's paper size where one is set, else the job's (in the build-option mode
// always), else the record's paper of the document; all in tenths of a millimetre.
void CPropRepeatPrint::ComputeRepeatCount() {
    // This early return keeps the previous text and validity, because it happens before the flag
    // is reset.
    if (m_hWnd == nullptr || !UpdateData(true))
        return;
    // The flag is cleared first so that every exit below leaves the rotation choice disabled.
    m_RepeatCountValid = 0;
    const auto show = [&](std::string text) {
        m_RepeatText = std::move(text);
        if (CWnd* count = GetDlgItem(IDC_RPT_COUNT))
            count->SetWindowText(m_RepeatText);
    };
    if (m_JobInfo == nullptr || m_Record == nullptr) {
        show({});
        return;
    }
    const auto& job = m_JobInfo->m_Head;
    int code = 0;
    PaperSizePair document{};
    if (RecordInt(key::PG_PSIZE) > 0) {
        code = RecordInt(key::PG_PSIZE);
        document = {RecordInt(key::PG_CSIZX) / 10, RecordInt(key::PG_CSIZY) / 10};
    } else if (job.m_PaperSize == -1 || SheetMode() == SheetMode_BuildOpt) {
        code = job.m_PaperSize;
        document = {job.m_PaperWidth, job.m_PaperHeight};
    } else {
        // The document's own paper is no option a key reads by value: the record's fields themselves
        // (the sizes in hundredths of a millimetre).
        const ddb::PrintOptionRecord& paper = m_Record->m_Record;
        code = paper.PG_PPSIZE;
        document = {static_cast<int>(paper.PG_PPSIZEX / 10), static_cast<int>(paper.PG_PPSIZEY / 10)};
    }
    const int unit = GetBindingEnv().lengthUnit;
    const std::string sizeText = GetPaperSizeText(code, {document.width * 10, document.height * 10},
                                                  static_cast<LengthUnitT>(unit), 0, 0);
    // An empty size text shows the unknown-size message, and the count stays invalid.
    if (sizeText.empty()) {
        show(platform::LoadResString(IDS_REPEAT_SIZE_UNKNOWN));
        return;
    }
    const int output = RowValue(IDC_RPT_SIZE);
    // An output size of -1 or 0 cannot be counted against.
    bool usable = output != -1 && output != 0;
    // The && stops asking the edits once one of them is unusable.
    for (int id : kCountEdits)
        usable = usable && IsEditValueUsable(id) != 0;
    if (!usable) {
        show(platform::LoadResString(IDS_REPEAT_COUNT_UNKNOWN));
        return;
    }
    const PaperSizePair custom{EditTenths(IDC_RPT_WIDTH), EditTenths(IDC_RPT_LENGTH)};
    const bool even = BindingNumber(IDC_RPT_EVEN_MARGINS) == 1;
    // With even margins, the origin and margin edits are ignored and passed as 0.
    const auto offset = [&](int id) { return even ? 0 : EditTenths(id); };
    int rows = 0;
    int columns = 0;
    bool rotated = false;
    // Without a sheet, the image size passed is 0 by 0.
    const int imageWidth = Sheet() != nullptr ? Sheet()->GetImageWidth() : 0;
    const int imageHeight = Sheet() != nullptr ? Sheet()->GetImageHeight() : 0;
    CountFittingPages(GetPrinterModel(), code, document, output, custom,
                      BindingNumber(IDC_RPT_ALLOW_ROTATION) != 0, BindingNumber(IDC_RPT_RIP_PRINTABLE) != 0,
                      offset(IDC_RPT_ORIGIN_X), offset(IDC_RPT_ORIGIN_Y), 0, 0, offset(IDC_RPT_MARGIN_X),
                      offset(IDC_RPT_MARGIN_Y), rows, columns, rotated, imageWidth * 10, imageHeight * 10);
    // The rows, columns and rotation are kept for use outside this method.
    m_CountDown = rows;
    m_CountAcross = columns;
    m_CountRotated = rotated;
    // The text is the size text, then the total, then rows and columns: 3 rows by 4 columns shows
    // a total of 12.
    std::string text =
        platform::FormatPrintf(platform::LoadResString(IDS_REPEAT_DOCUMENT_SIZE), {sizeText}) +
        platform::FormatPrintf(platform::LoadResString(IDS_REPEAT_COUNT), {rows * columns}) +
        platform::FormatPrintf(platform::LoadResString(IDS_REPEAT_COUNT_BY_DIRECTION), {rows, columns});
    if (rotated)
        text += platform::LoadResString(IDS_REPEAT_ROTATED);
    // The count is marked valid only once the full text has been built.
    m_RepeatCountValid = 1;
    show(std::move(text));
}
