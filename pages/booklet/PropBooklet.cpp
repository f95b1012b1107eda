#include "PropBooklet.h"

#include "controls/ControlResources.h"
#include "controls/Edits.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionValues.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace {

using namespace sheet;

constexpr std::size_t kBookletLengthChars = 7;
constexpr std::size_t kBookletFinishedSizeChars = 6;
constexpr std::size_t kSheetsChars = 2;
// Binding margin and creep, hundredths of a millimetre; a stored value outside shows as 0.
constexpr int kMarginMax = 5000;
constexpr int kCreepMax = 2500;
constexpr int kSheetsMin = 1;
constexpr int kSheetsMax = 30;
constexpr int kStitchedSheetsMin = 2;
constexpr int kStitchedSheetsMax = 25;
constexpr int kFoldedSheetsMax = 15;
constexpr int kSaddleStitch = 1;
constexpr int kSaddleFold = 2;
// Binding direction: the stored values of the two radios.
constexpr int kBindingRightTop = 1;
constexpr int kBindingLeftBottom = 2;

constexpr PageBinding BindingDirectionRow() {
    return WithRadioCount(CustomBinding(IDC_BKL_BINDING_RIGHT, key::OUT_BKLB, BindingKindT::Radio,
                                        &CPropBooklet::LoadBindingDirectionRow,
                                        &CPropBooklet::StoreBindingDirectionRow),
                          2);
}

constexpr PageBinding kBookletBindings[] = {
    CPropLayout::LayoutModeBinding(),
    BindingDirectionRow(),
    StateCheckBinding(IDC_BKL_CATALOG, key::OUT_BKLC),
    // Unset shows the printable area; any other value outside checks neither radio and is kept.
    FirstWhenUnset(RadioBinding(IDC_BKL_RIP_PRINTABLE, key::OUT_BKLE, 2)),
    WithFallbackOutside(LengthEditBinding(IDC_BKL_MARGIN, key::OUT_BKLW, 0, kMarginMax, 0,
                                          IDS_BOOKLET_MARGIN_RANGE, kBookletLengthChars)),
    // Validated against the creep limit by the page (ValidateMarginAndCreep), not against its bounds.
    WithFallbackOutside(LengthEditBinding(IDC_BKL_CREEP, key::OUT_BKLM, 0, kCreepMax, 0,
                                          IDS_BOOKLET_CREEP_RANGE, kBookletLengthChars)),
    StateCheckBinding(IDC_BKL_SHRINK, key::OUT_BKLR),
    ChoiceBinding(IDC_BKL_SUB, key::OUT_BKLS, ChoicePolicyT::RawIndex),
    // Validated against the range of the saddle choice by the page (ValidateSubBookletSheets).
    WithSpin(IntEditBinding(IDC_BKL_SHEETS, key::OUT_BKLN, kSheetsMin, kSheetsMax,
                            CPropBooklet::SheetsDefault, IDS_BOOKLET_SHEETS_RANGE, kSheetsChars),
             IDC_BKL_SHEETS_SPIN),
    StateCheckBinding(IDC_BKL_SUB_OFFSET, key::OUT_BKLO),
    RecheckedOnLeave(CSaddleFinishingPage::SaddleBinding(IDC_BKL_SADDLE, key::OUT_BKLT)),
    StateCheckBinding(IDC_BKL_TRIM, key::OUT_BTRM),
    WithFallbackOutside(
        LengthEditBinding(IDC_BKL_FINISHED_SIZE, key::OUT_BTRMF, CSaddleFinishingPage::FinishedSizeMin,
                          CSaddleFinishingPage::FinishedSizeMax, CSaddleFinishingPage::FinishedSizeFallback,
                          IDS_OUTPUT_FINISHED_SIZE_RANGE, kBookletFinishedSizeChars)),
    StateCheckBinding(IDC_BKL_SQUARE_FOLD, key::OUT_BSQF),
    CatalogListBinding(IDC_BKL_STRENGTH, key::OUT_BSQFS),
};

// The preview pictures by binding (1 right/top, 2 left/bottom), division (0 none, 1 divided), saddle choice
// (0-2) and catalog printing (0, 1).
struct PreviewImage {
    int binding;
    int division;
    int saddle;
    int catalog;
    int imageId;
};
constexpr PreviewImage kPreviewImages[] = {
    {1, 0, 0, 0, 16095}, {1, 0, 0, 1, 16096}, {1, 0, 1, 0, 16097}, {1, 0, 1, 1, 16098}, {1, 0, 2, 0, 16093},
    {1, 0, 2, 1, 16094}, {1, 1, 0, 0, 16101}, {1, 1, 0, 1, 16102}, {1, 1, 1, 0, 16103}, {1, 1, 1, 1, 16104},
    {1, 1, 2, 0, 16099}, {1, 1, 2, 1, 16100}, {2, 0, 0, 0, 16083}, {2, 0, 0, 1, 16084}, {2, 0, 1, 0, 16085},
    {2, 0, 1, 1, 16086}, {2, 0, 2, 0, 16081}, {2, 0, 2, 1, 16082}, {2, 1, 0, 0, 16089}, {2, 1, 0, 1, 16090},
    {2, 1, 1, 0, 16091}, {2, 1, 1, 1, 16092}, {2, 1, 2, 0, 16087}, {2, 1, 2, 1, 16088},
};
static_assert(std::size(kPreviewImages) == 24,
              "one picture per binding, division, saddle and catalog choice");

} // namespace

CPropBooklet::CPropBooklet()
    : CSaddleFinishingPage(IDD_PROP_BOOKLET, {.saddle = IDC_BKL_SADDLE,
                                              .key = key::OUT_BKLT,
                                              .offsetKey = key::OUT_BKLO,
                                              .finishedSizeRange = IDC_BKL_FINISHED_SIZE_RANGE,
                                              .trimIcon = IDC_BKL_TRIM_ICON,
                                              .squareFoldIcon = IDC_BKL_SQUARE_FOLD_ICON}) {}

std::span<const PageBinding> CPropBooklet::GetBindings() const {
    return kBookletBindings;
}

// -1 (not set) shows right/top binding; a value other than 1 and 2 shows neither radio and is kept.
ControlValue CPropBooklet::LoadBindingDirectionRow(ListSource&, const ddb::CPrintOption& record) {
    const int value = sheet::RecordInt(record, key::OUT_BKLB);
    if (value == -1)
        return {0, {}};
    return {value == kBindingRightTop || value == kBindingLeftBottom ? value - kBindingRightTop : -1, {}};
}

void CPropBooklet::StoreBindingDirectionRow(ListSource&, const ControlValue& value,
                                            ddb::CPrintOption& record) {
    if (value.number == 0 || value.number == 1)
        sheet::WriteRecordInt(record, key::OUT_BKLB, value.number + kBindingRightTop);
}

// ---- Initialisation
// --------------------------------------------------------------------------------------------------

BOOL CPropBooklet::OnInitDialog() {
    CreatePreview();
    BuildPreviewImageMap();
    if (CWnd* label = GetDlgItem(IDC_BKL_SHEETS_RANGE); label != nullptr && m_SheetsRangeFormat.empty())
        m_SheetsRangeFormat = label->GetWindowText();
    const BOOL result = CSaddleFinishingPage::OnInitDialog();
    ShowCatalogImage();
    LoadMarginAndCreep();
    UpdateSubBookletRange();
    UpdatePreview();
    return result;
}

// Its top at the binding label's top, at 290 pixels or nearer to the controls where the page is narrower.
void CPropBooklet::CreatePreview() {
    int top = 0;
    if (CWnd* label = GetDlgItem(IDC_BKL_BINDING_LABEL)) {
        RECT r{};
        label->GetWindowRect(&r);
        ScreenToClient(&r);
        top = r.top;
    }
    RECT page{};
    GetClientRect(&page);
    const int left = std::min(PreviewLeft, static_cast<int>(page.right) - PreviewWidth - 8);
    m_Preview.HideFrame();
    m_Preview.CreateWithSize(top, left, PreviewWidth, PreviewHeight, this, IDD_USER_PREVIEW);
    m_Preview.SetDlgCtrlID(IDC_BKL_PREVIEW);
}

void CPropBooklet::BuildPreviewImageMap() {
    m_PreviewImages.clear();
    for (const PreviewImage& image : kPreviewImages)
        AddPreviewImage(image.binding, image.division, image.saddle, image.catalog, image.imageId);
}

std::string CPropBooklet::MakePreviewKey(int binding, int division, int saddle, int catalog) {
    return std::to_string(binding) + std::to_string(division) + std::to_string(saddle) +
           std::to_string(catalog);
}

void CPropBooklet::AddPreviewImage(int binding, int division, int saddle, int catalog, int imageId) {
    m_PreviewImages[MakePreviewKey(binding, division, saddle, catalog)] = imageId;
}

int CPropBooklet::FindPreviewImage(int binding, int division, int saddle, int catalog) {
    const auto found = m_PreviewImages.find(MakePreviewKey(binding, division, saddle, catalog));
    return found != m_PreviewImages.end() ? found->second : -1;
}

void CPropBooklet::ShowCatalogImage() {
    if (m_CatalogImage.m_hWnd == nullptr && !m_CatalogImage.SubclassDlgItem(IDC_BKL_CATALOG_PICTURE, this))
        return;
    m_CatalogImage.SetImage(IDB_BOOKLET_CATALOG);
    m_CatalogImage.FitToImage();
    m_CatalogImage.ShowWindow(SW_SHOW);
}

void CPropBooklet::LoadMarginAndCreep() {
    ShowRangeText(GetDlgItem(IDC_BKL_MARGIN_RANGE), 0, kMarginMax / 100.0, 0);
    ShowRangeText(GetDlgItem(IDC_BKL_CREEP_RANGE), 0, kCreepMax / 100.0, 0);
}

// ---- Refresh and changes
// ---------------------------------------------------------------------------------------------

void CPropBooklet::Refresh() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    CSaddleFinishingPage::Refresh();
    UpdateSubBookletRange(true);
    if (m_DivisionChanged) {
        // A division chosen beside saddle finishing without offset output: the offset box stays off.
        const int saddle = RowValue(IDC_BKL_SADDLE);
        if ((saddle == kSaddleStitch || saddle == kSaddleFold) && BindingNumber(IDC_BKL_SUB_OFFSET) == 0)
            if (CWnd* offset = GetControl(IDC_BKL_SUB_OFFSET))
                offset->EnableWindow(false);
        m_DivisionChanged = false;
    }
    UpdatePreview();
}

void CPropBooklet::OnBindingChanged(const PageBinding& row) {
    CSaddleFinishingPage::OnBindingChanged(row);
    if (row.controlId == IDC_BKL_SUB)
        m_DivisionChanged = true;
}

void CPropBooklet::UpdateSubBookletRange(bool clamp) {
    m_SheetsDefault = SheetsDefault;
    m_SheetsMin = kSheetsMin;
    m_SheetsMax = kSheetsMax;
    const int mode = SheetMode();
    CWnd* saddleList = GetControl(IDC_BKL_SADDLE);
    const bool saddleOn = saddleList != nullptr && saddleList->IsWindowEnabled();
    const int saddle = BindingNumber(IDC_BKL_SADDLE);
    if (mode != SheetMode_TempEdit && mode != SheetMode_OneBitTemp && saddleOn) {
        if (saddle == kSaddleStitch) {
            m_SheetsMin = kStitchedSheetsMin;
            m_SheetsMax = kStitchedSheetsMax;
        } else if (saddle == kSaddleFold) {
            m_SheetsMax = kFoldedSheetsMax;
            m_SheetsDefault = kFoldedSheetsMax;
        }
    }
    if (CWnd* label = GetDlgItem(IDC_BKL_SHEETS_RANGE); label != nullptr && !m_SheetsRangeFormat.empty())
        label->SetWindowText(platform::FormatPrintf(m_SheetsRangeFormat, {m_SheetsMin, m_SheetsMax}));
    if (CWnd* spin = GetDlgItem(IDC_BKL_SHEETS_SPIN))
        spin->SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(m_SheetsMin), static_cast<LPARAM>(m_SheetsMax));
    if (!clamp)
        return;
    const int sheets = std::atoi(BindingText(IDC_BKL_SHEETS).c_str());
    if (sheets >= m_SheetsMin && sheets <= m_SheetsMax)
        return;
    BindingValue(IDC_BKL_SHEETS).text = std::to_string(m_SheetsDefault);
    if (m_hWnd != nullptr)
        UpdateData(false);
}

void CPropBooklet::UpdatePreview() {
    if (m_hWnd == nullptr || !UpdateData(true))
        return;
    const int binding = BindingNumber(IDC_BKL_BINDING_RIGHT) + 1;
    const int division = std::min(BindingNumber(IDC_BKL_SUB), 1);
    const int saddle = BindingNumber(IDC_BKL_SADDLE);
    const int catalog = BindingNumber(IDC_BKL_CATALOG);
    m_PreviewLayers = {IDB_BOOKLET_BACKGROUND};
    if (const int image = FindPreviewImage(binding, division, saddle, catalog); image >= 0)
        m_PreviewLayers.push_back(image);
    if (m_Preview.m_hWnd == nullptr)
        return;
    m_Preview.ClearImages();
    for (int layer : m_PreviewLayers)
        m_Preview.AddImage(layer);
    m_Preview.LoadImages();
}

// ---- Validation
// ------------------------------------------------------------------------------------------------------

int CPropBooklet::Validate() {
    if (!ValidateMarginAndCreep() || !ValidateSubBookletSheets() || !ValidateFinishedSize())
        return 0;
    return CSaddleFinishingPage::Validate();
}

// The creep's limit in the display unit: 25 mm with the checks off, else half the binding margin (the margin
// edit's value when it takes its text, else the number its text starts with).
double CPropBooklet::CreepLimit() {
    if (Sheet() != nullptr && Sheet()->m_NoConflictCheck != 0)
        return MillimetreToUnit(kCreepMax / 100.0);
    double margin = std::strtod(BindingText(IDC_BKL_MARGIN).c_str(), nullptr);
    DecimalEditTakes(IDC_BKL_MARGIN, &margin);
    return margin / 2;
}

int CPropBooklet::ValidateMarginAndCreep() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    if (!ValidateRowOf(IDC_BKL_MARGIN))
        return 0;
    if (!IsControlUsable(IDC_BKL_CREEP))
        return 1;
    // The creep edit is judged within 0 and the limit, shown rounded to the unit; the rounded limit typed
    // stands for the limit itself.
    const double limit = CreepLimit();
    const double bound = RoundToUnit(limit);
    if (auto* creep = dynamic_cast<CPrintOptFloatEdit*>(RowControl(IDC_BKL_CREEP))) {
        creep->lowerBound = creep->lowerExact = 0;
        creep->upperBound = bound;
        creep->upperExact = limit;
    }
    if (DecimalEditTakes(IDC_BKL_CREEP))
        return 1;
    // Only a limit of exactly 0 (no margin) has the message without a range; a limit that rounds to 0 in the
    // unit names its range.
    const std::string message = limit == 0
                                    ? platform::FormatPrintf(platform::LoadResString(IDS_BOOKLET_CREEP_ZERO),
                                                             {FormatNumberWithUnit(0, 1)})
                                    : FormatLengthText(IDS_BOOKLET_CREEP_RANGE, 0, UnitToMillimetre(bound));
    return FailWithMessage(message, IDC_BKL_CREEP);
}

// The creep typed equal to its limit as the check shows it (rounded to the unit) stands for the limit itself,
// as the creep edit reads a number equal to a shown bound; the row's own reading knows only its fixed range.
void CPropBooklet::StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) {
    const PageBinding* row = FindRow(IDC_BKL_CREEP);
    // Whether the creep shows something else than the target holds, judged before the rows are stored.
    const bool changed =
        record != nullptr && row != nullptr && StateOf(*row).loaded && IsRowPresent(*row) &&
        BindingText(IDC_BKL_CREEP) != sheet::LoadBinding(*row, *record, GetBindingEnv()).text;
    CSaddleFinishingPage::StoreToRecord(record, store);
    if (!changed || store == sheet::StoreT::EveryRow || !IsControlUsable(IDC_BKL_CREEP))
        return;
    const std::optional<double> creep =
        sheet::DecimalFromText(*row, BindingText(IDC_BKL_CREEP), GetBindingEnv());
    const double limit = CreepLimit();
    if (!creep || *creep != RoundToUnit(limit) || *creep == limit)
        return;
    const double hundredths = RoundHalfAway(UnitToMillimetre(limit) * 100.0);
    SetOptionValue(record, FormatDecimal(hundredths / 100.0, 2), key::OUT_BKLM);
}

// Against the range of the saddle choice, on every leave (every refresh puts a count outside it back into
// it, so only a count typed since is refused).
int CPropBooklet::ValidateSubBookletSheets() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    if (!IsControlUsable(IDC_BKL_SHEETS))
        return 1;
    const std::string& text = BindingText(IDC_BKL_SHEETS);
    const int sheets = std::atoi(text.c_str());
    if (!text.empty() && sheets >= m_SheetsMin && sheets <= m_SheetsMax)
        return 1;
    return FailWithMessage(
        platform::FormatPrintf(platform::LoadResString(IDS_BOOKLET_SHEETS_RANGE), {m_SheetsMin, m_SheetsMax}),
        IDC_BKL_SHEETS);
}
