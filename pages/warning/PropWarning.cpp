#include "PropWarning.h"

#include "catalog/ValueTexts.h"
#include "controls/EditRules.h"
#include "device/JobRecords.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "rules/InputSyntax.h"

#include <array>

namespace {

using namespace sheet;

constexpr int kInkTotalMin = 100, kInkTotalMax = 400, kInkTotalFallback = 300;
constexpr int kQrLevelMin = 0, kQrLevelMax = 255, kQrLevelFallback = 128;
constexpr int kHairlineDecimals = 3;
constexpr int kHairlineMaxThousandths = 999;
constexpr int kSingleTemplatePane = 2;

constexpr std::array<UINT, 2> kWarningPanes = {IDD_WARNING_PANE, IDD_WARNING_MODE_PANE};

// Every row stands on the single template and on the options pane of the fall-back. The boxes show the stored
// value as the data exchange after the load hands it to them (a 2 ticked, as the two-state box shows it) and
// store their state.
constexpr PageBinding kWarningBindings[] = {
    StateCheckBinding(IDC_WARNING_RGB_IMAGE, key::OT_RGBIW),
    StateCheckBinding(IDC_WARNING_SPOT, key::OT_SPOTW),
    StateCheckBinding(IDC_WARNING_INK_TOTAL, key::OT_INKTW),
    WithSpin(IntEditBinding(IDC_WARNING_INK_EDIT, key::OT_INKTA, kInkTotalMin, kInkTotalMax,
                            kInkTotalFallback, IDS_WARNING_INK_TOTAL_RANGE, 3),
             IDC_WARNING_INK_SPIN),
    ChoiceBinding(IDC_WARNING_HAIRLINE, key::OT_HAIRW, ChoicePolicyT::RawIndex),
    // No byte limit: a limit would cut a pasted "0.0015" to "0.001"; the edit refuses a fourth decimal as it
    // is typed, and the validation refuses one that is pasted.
    AsNumberEdit(CustomBinding(IDC_WARNING_WIDTH_EDIT, key::OT_HRLNW, BindingKindT::Text,
                               &CPropWarning::LoadHairlineWidth, &CPropWarning::StoreHairlineWidth)),
    ChoiceBinding(IDC_WARNING_OVERPRINT, key::OT_OVPRW),
    StateCheckBinding(IDC_WARNING_QR, key::OT_QRW),
    WithSpin(IntEditBinding(IDC_WARNING_QR_LEVEL, key::OT_QRTHRES, kQrLevelMin, kQrLevelMax, kQrLevelFallback,
                            IDS_WARNING_QR_LEVEL_RANGE, 3),
             IDC_WARNING_QR_SPIN),
    StateCheckBinding(IDC_WARNING_COLOUR_QR, key::OT_CLQRW),
    StateCheckBinding(IDC_WARNING_QR_COUNT, key::OT_QRWC),
};

// The QR-code controls a PPML job disables.
constexpr int kQrControls[] = {IDC_WARNING_QR, IDC_WARNING_QR_LEVEL, IDC_WARNING_QR_SPIN,
                               IDC_WARNING_COLOUR_QR, IDC_WARNING_QR_COUNT};

// Document formats of PPML jobs.
constexpr int kPpmlFormats[] = {10, 11};

} // namespace

CPropWarning::CPropWarning() {
    InitPaneTemplates();
    UseSingleTemplate();
}

void CPropWarning::InitPaneTemplates() {
    SetPaneTemplates(kWarningPanes);
}

int CPropWarning::UseSingleTemplate() {
    if (!UseDialogTemplate(IDD_WARNING_PANE))
        return 0;
    SetSingleTemplate(1);
    return 1;
}

std::span<const PageBinding> CPropWarning::GetBindings() const {
    return kWarningBindings;
}

int CPropWarning::GetPaneIndex() {
    if (IsSingleTemplate())
        return kSingleTemplatePane;
    const int colourMode = Sheet() != nullptr ? Sheet()->m_ColourMode : -1;
    return colourMode == 3 || colourMode == 4 ? 1 : 0;
}

BOOL CPropWarning::OnInitDialog() {
    const BOOL result = CPropMultiModePage::OnInitDialog();
    SubclassHairlineEdit();
    return result;
}

void CPropWarning::OnPaneCreated(int) {
    SubclassHairlineEdit();
}

// The hairline edit takes digits and one point, at most three decimals, within 0.000-0.999. Its pane may be
// made after the page (or the page is its single template).
void CPropWarning::SubclassHairlineEdit() {
    for (CWnd* parent : GetControlParents()) {
        if (parent == nullptr || parent->GetDlgItem(IDC_WARNING_WIDTH_EDIT) == nullptr ||
            m_HairlineWidthEdit.m_hWnd != nullptr)
            continue;
        if (m_HairlineWidthEdit.SubclassDlgItem(IDC_WARNING_WIDTH_EDIT, parent)) {
            m_HairlineWidthEdit.lowerBound = m_HairlineWidthEdit.lowerExact = 0.0;
            m_HairlineWidthEdit.upperBound = m_HairlineWidthEdit.upperExact =
                kHairlineMaxThousandths / 1000.0;
            m_HairlineWidthEdit.decimalPlaces = kHairlineDecimals;
        }
    }
}

BOOL CPropWarning::OnSetActive() {
    SetCurrentPane(GetPaneIndex());
    if (GetCurrentPane() == 1)
        UpdateModeLabel();
    else
        Refresh();
    return CPropMultiModePage::OnSetActive();
}

// "選択されているカラーモード：" and the note that the colour mode offers no options, on the fall-back's
// colour-mode pane.
void CPropWarning::UpdateModeLabel() {
    CWnd* label = GetPaneControl(IDC_WARNING_MODE_LABEL);
    if (label == nullptr)
        return;
    const int colourMode = Sheet() != nullptr ? Sheet()->m_ColourMode : -1;
    const std::string modeName = GetValueText_CL_CMODE(colourMode, GetPrinterModel());
    m_ModeLabel =
        platform::LoadResString(IDS_SELECTED_COLOUR_MODE) +
        platform::FormatPrintf(platform::LoadResString(IDS_NO_OPTIONS_FOR_COLOUR_MODE), {modeName});
    label->SetWindowText(m_ModeLabel);
}

// ---- The hairline width ----

std::optional<int> CPropWarning::HairlineThousandths(const std::string& text) {
    // The edit's reading decides whether the text is a width; its thousandths are counted from its digits
    // where it is written as plain digits (0.999 is 999, which the double times 1000 falls short of).
    constexpr double kMaxWidth = kHairlineMaxThousandths / 1000.0;
    const std::optional<double> width =
        controls::AcceptedDecimal(text, {0.0, kMaxWidth, 0.0, kMaxWidth}, kHairlineDecimals);
    if (!width)
        return std::nullopt;
    if (const std::optional<int> units = rules::ParseScaledDecimal(text, kHairlineDecimals))
        return units;
    return static_cast<int>(*width * 1000); // truncated toward zero
}

ControlValue CPropWarning::LoadHairlineWidth(ListSource&, const ddb::CPrintOption& record) {
    const int thousandths = sheet::RecordInt(record, key::OT_HRLNW);
    return {0, rules::FormatScaledDecimal(thousandths < 0 ? 0 : thousandths, kHairlineDecimals)};
}

void CPropWarning::StoreHairlineWidth(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    if (const std::optional<int> thousandths = HairlineThousandths(value.text))
        WriteRecordInt(record, key::OT_HRLNW, *thousandths);
}

// ---- Validation and refresh ----

int CPropWarning::ValidateRowOf(int controlId) {
    const PageBinding* row = FindRow(controlId);
    return row == nullptr || !IsRowPresent(*row) ? 1 : ValidateRow(*row);
}

int CPropWarning::ValidateHairlineWidth() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    if (DecimalEditTakes(IDC_WARNING_WIDTH_EDIT))
        return 1;
    return FailWithMessage(platform::FormatPrintf(platform::LoadResString(IDS_WARNING_HAIRLINE_WIDTH_RANGE),
                                                  {0.0, kHairlineMaxThousandths / 1000.0}),
                           IDC_WARNING_WIDTH_EDIT);
}

int CPropWarning::Validate() {
    if (GetCurrentPane() == 1 && !IsSingleTemplate())
        return 1;
    return ValidateInkTotal() && ValidateHairlineWidth() && ValidateQrLevel() ? 1 : 0;
}

int CPropWarning::IsPpmlJob() const {
    if (m_JobInfo == nullptr)
        return 0;
    const int format = m_JobInfo->m_Head.m_DocumentFormat;
    for (int ppml : kPpmlFormats)
        if (format == ppml)
            return 1;
    return 0;
}

void CPropWarning::Refresh() {
    CPropMultiModePage::Refresh();
    const int mode = SheetMode();
    if (mode == SheetMode_TempEdit || mode == SheetMode_OneBitTemp || !IsPpmlJob() ||
        GetControl(IDC_WARNING_QR) == nullptr)
        return;
    for (int id : kQrControls)
        if (CWnd* control = GetControl(id))
            EnableWithBox(control, false);
}
