#include "PropPrintPosition.h"

#include "PrintPositionResources.h"

#include "optionmodel/OptionValues.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

using namespace sheet;

constexpr int kShiftLimit = 24400;       // hundredths of a millimetre, each way
constexpr int kMagnificationLimit = 100; // tenths of a percent, each way

// The magnification keys, in the order of their rows' loaders.
constexpr std::array<OptionKey, 4> kMagnificationKeys = {key::OUT_PPSWM, key::OUT_PPSLM, key::OUT_PPRWM,
                                                                key::OUT_PPRLM};
template <std::size_t I>
ControlValue LoadMagnificationRow(ListSource& source, const ddb::CPrintOption& record) {
    return CPropPrintPosition::LoadMagnification(source, record, kMagnificationKeys[I]);
}
template <std::size_t I>
void StoreMagnificationRow(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    CPropPrintPosition::StoreMagnification(value, record, kMagnificationKeys[I]);
}
// A magnification: a decimal edit of percent within -10.0 .. 10.0.
template <std::size_t I> constexpr PageBinding MagnificationBinding(int editId) {
    return NegativesTyped(AsDecimalEdit(
        AsNumberEdit(WithMaxBytes(CustomBinding(editId, kMagnificationKeys[I], BindingKindT::Text,
                                                &LoadMagnificationRow<I>, &StoreMagnificationRow<I>),
                                  7)),
        -kMagnificationLimit / 10.0, kMagnificationLimit / 10.0));
}
// A shift: a stored value outside the range shows 0. A minus may be typed into every shift edit, also where
// the range starts at 0 (the range check refuses the number).
constexpr PageBinding ShiftBinding(int editId, OptionKey key, int minimum, unsigned messageId) {
    return NegativesTyped(
        WithFallbackOutside(LengthEditBinding(editId, key, minimum, kShiftLimit, 0, messageId, 7)));
}

// Row i of the table, the front side's shifts from frontMinimum (hundredths of a millimetre).
constexpr PageBinding PrintPositionRow(int index, int frontMinimum) {
    switch (index) {
        case 0:
            return StateCheckBinding(IDC_PRPOS_ADJUST, key::OUT_PRPS);
        case 1:
            return CatalogListBinding(IDC_PRPOS_BASE, key::OUT_PRPSB, AbsentT::First);
        case 2:
            return ShiftBinding(IDC_PRPOS_FRONT_X, key::OUT_PPSW, frontMinimum, IDS_SHIFT_X_RANGE);
        case 3:
            return ShiftBinding(IDC_PRPOS_FRONT_Y, key::OUT_PPSL, frontMinimum, IDS_SHIFT_Y_RANGE);
        case 4:
            return ShiftBinding(IDC_PRPOS_BACK_X, key::OUT_PPRW, -kShiftLimit, IDS_SHIFT_X_RANGE);
        case 5:
            return ShiftBinding(IDC_PRPOS_BACK_Y, key::OUT_PPRL, -kShiftLimit, IDS_SHIFT_Y_RANGE);
        case 6:
            return MagnificationBinding<0>(IDC_PRPOS_FRONT_XM);
        case 7:
            return MagnificationBinding<1>(IDC_PRPOS_FRONT_YM);
        case 8:
            return MagnificationBinding<2>(IDC_PRPOS_BACK_XM);
        default:
            return MagnificationBinding<3>(IDC_PRPOS_BACK_YM);
    }
}
template <int FrontMinimum> constexpr std::array<PageBinding, 10> MakeBindings() {
    std::array<PageBinding, 10> rows{};
    for (int i = 0; i < 10; ++i)
        rows[static_cast<std::size_t>(i)] = PrintPositionRow(i, FrontMinimum);
    return rows;
}

constexpr std::array<PageBinding, 10> kPrintPositionBindings = MakeBindings<-kShiftLimit>();
constexpr std::size_t kFirstMagnificationRow = 6;
// The 1-bit TIFF variant: the front side's shifts only forward.
constexpr std::array<PageBinding, 10> kOneBitBindings = MakeBindings<0>();

// The shift edits with their range labels.
struct ShiftLabel {
    int editId;
    int labelId;
};
constexpr ShiftLabel kShiftLabels[] = {{IDC_PRPOS_FRONT_X, IDC_PRPOS_FRONT_X_RANGE},
                                       {IDC_PRPOS_FRONT_Y, IDC_PRPOS_FRONT_Y_RANGE},
                                       {IDC_PRPOS_BACK_X, IDC_PRPOS_BACK_X_RANGE},
                                       {IDC_PRPOS_BACK_Y, IDC_PRPOS_BACK_Y_RANGE}};

// A decimal text: blanks around, a sign, digits with at most one point (digits on one side at least); the
// number in tenths when it has at most one decimal.
std::optional<int> TenthsOf(std::string_view text) {
    text = platform::TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long whole = 0;
    int decimals = 0;
    int tenths = 0;
    bool point = false;
    bool digits = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (!point) {
                whole = whole * 10 + (c - '0');
                if (whole > 100000)
                    return std::nullopt;
            } else if (++decimals == 1) {
                tenths = c - '0';
            } else if (c != '0') {
                return std::nullopt; // more decimals than the edit takes
            }
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    const long value = whole * 10 + tenths;
    return static_cast<int>(negative ? -value : value);
}

} // namespace

CPropPrintPosition::CPropPrintPosition() : CPrintOptionPropPage(IDD_PROP_PRINTPOSITION) {}

std::span<const PageBinding> CPropPrintPosition::GetBindings() const {
    return kPrintPositionBindings;
}

std::span<const PageBinding> CProp1BitTiffPrintPosition::GetBindings() const {
    return kOneBitBindings;
}

BOOL CPropPrintPosition::OnInitDialog() {
    m_PaperPicture.SubclassDlgItem(IDC_PRPOS_PAPER_PICTURE, this);
    m_DocumentPicture.SubclassDlgItem(IDC_PRPOS_DOCUMENT_PICTURE, this);
    m_Arrow.SubclassDlgItem(IDC_PRPOS_ARROW, this);
    LoadPositionImages();
    return CPrintOptionPropPage::OnInitDialog();
}

// ---- Load ----

// The rows load from the record (base); the range labels follow the sheet's length unit at every load.
void CPropPrintPosition::LoadFromRecord() {
    CPrintOptionPropPage::LoadFromRecord();
    LoadAdjustFlag();
    LoadAdjustValues();
}

void CPropPrintPosition::LoadAdjustFlag() {}

void CPropPrintPosition::LoadAdjustValues() {
    LoadFrontShiftX();
    LoadFrontShiftY();
    LoadBackShiftX();
    LoadBackShiftY();
    LoadFrontMagnificationX();
    LoadFrontMagnificationY();
    LoadBackMagnificationX();
    LoadBackMagnificationY();
}

void CPropPrintPosition::LoadFrontShiftX() {
    ShowShiftRange(IDC_PRPOS_FRONT_X, IDC_PRPOS_FRONT_X_RANGE);
}
void CPropPrintPosition::LoadFrontShiftY() {
    ShowShiftRange(IDC_PRPOS_FRONT_Y, IDC_PRPOS_FRONT_Y_RANGE);
}
void CPropPrintPosition::LoadBackShiftX() {
    ShowShiftRange(IDC_PRPOS_BACK_X, IDC_PRPOS_BACK_X_RANGE);
}
void CPropPrintPosition::LoadBackShiftY() {
    ShowShiftRange(IDC_PRPOS_BACK_Y, IDC_PRPOS_BACK_Y_RANGE);
}
// The magnification edits are rows of their own load (LoadMagnification).
void CPropPrintPosition::LoadFrontMagnificationX() {}
void CPropPrintPosition::LoadFrontMagnificationY() {}
void CPropPrintPosition::LoadBackMagnificationX() {}
void CPropPrintPosition::LoadBackMagnificationY() {}

void CPropPrintPosition::ShowShiftRange(int editId, int labelId) {
    const PageBinding* row = FindRow(editId);
    if (row != nullptr && m_hWnd != nullptr) {
        const sheet::EditRange range = sheet::EditBounds(*row, GetBindingEnv());
        ShowRangeText(GetDlgItem(labelId), range.minimum / 100.0, range.maximum / 100.0, 1);
    }
}

// The base list is a row of the key's catalog list; it is filled by the page base.
void CPropPrintPosition::FillBaseList() {}

int CPropPrintPosition::ValueAt_OUT_PRPSB(int index) {
    return ChoiceMap(key::OUT_PRPSB, GetPrinterModel()).ValueAt(index, ChoiceMap::OutOfRangeT::FirstValue);
}

int CPropPrintPosition::IndexOf_OUT_PRPSB(int value) {
    return ChoiceMap(key::OUT_PRPSB, GetPrinterModel()).IndexOf(value);
}

double CPropPrintPosition::ClampToRange(double value, double low, double high, double fallback) {
    return value >= low && value <= high ? value : fallback;
}

ControlValue CPropPrintPosition::LoadMagnification(ListSource&, const ddb::CPrintOption& record,
                                                   OptionKey key) {
    const double percent = ClampToRange(sheet::RecordInt(record, key) / 10.0, -kMagnificationLimit / 10.0,
                                        kMagnificationLimit / 10.0, 0.0);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", percent);
    return {0, text};
}

// A text that is not a magnification writes nothing (the check refuses it while the edit is usable).
void CPropPrintPosition::StoreMagnification(const ControlValue& value, ddb::CPrintOption& record,
                                            OptionKey key) {
    const std::optional<int> tenths = MagnificationFromText(value.text);
    if (!tenths)
        return;
    char text[16]; // the key's text form is in percent with one decimal
    std::snprintf(text, sizeof text, "%.1f", *tenths / 10.0);
    SetOptionValue(&record, text, key);
}

std::optional<int> CPropPrintPosition::MagnificationFromText(std::string_view text) {
    // The number as typed lies within the edit's bounds (10.04 is outside, though it would round to 10.0);
    // then, typed with more decimals (1.25), it is rounded half away from zero to one decimal.
    const PageBinding& row = kPrintPositionBindings[kFirstMagnificationRow];
    const std::optional<double> percent = sheet::DecimalFromText(row, text, BindingEnv{});
    if (!percent)
        return std::nullopt;
    if (const std::optional<int> tenths = TenthsOf(text))
        return tenths;
    return static_cast<int>(sheet::RoundHalfAway(*percent * 10.0));
}

// ---- Checks ----

int CPropPrintPosition::Validate() {
    using Check = int (CPropPrintPosition::*)();
    const Check kChecks[] = {
        &CPropPrintPosition::ValidateFrontShiftX,         &CPropPrintPosition::ValidateFrontShiftY,
        &CPropPrintPosition::ValidateFrontMagnificationX, &CPropPrintPosition::ValidateFrontMagnificationY,
        &CPropPrintPosition::ValidateBackShiftX,          &CPropPrintPosition::ValidateBackShiftY,
        &CPropPrintPosition::ValidateBackMagnificationX,  &CPropPrintPosition::ValidateBackMagnificationY,
    };
    for (Check check : kChecks)
        if (!(this->*check)())
            return 0;
    return 1;
}

int CPropPrintPosition::ValidateFrontShiftX() {
    return ValidateShift(IDC_PRPOS_FRONT_X);
}
int CPropPrintPosition::ValidateFrontShiftY() {
    return ValidateShift(IDC_PRPOS_FRONT_Y);
}
int CPropPrintPosition::ValidateBackShiftX() {
    return ValidateShift(IDC_PRPOS_BACK_X);
}
int CPropPrintPosition::ValidateBackShiftY() {
    return ValidateShift(IDC_PRPOS_BACK_Y);
}
int CPropPrintPosition::ValidateFrontMagnificationX() {
    return ValidateMagnification(IDC_PRPOS_FRONT_XM, IDS_MAGNIFICATION_X_RANGE);
}
int CPropPrintPosition::ValidateFrontMagnificationY() {
    return ValidateMagnification(IDC_PRPOS_FRONT_YM, IDS_MAGNIFICATION_Y_RANGE);
}
int CPropPrintPosition::ValidateBackMagnificationX() {
    return ValidateMagnification(IDC_PRPOS_BACK_XM, IDS_MAGNIFICATION_X_RANGE);
}
int CPropPrintPosition::ValidateBackMagnificationY() {
    return ValidateMagnification(IDC_PRPOS_BACK_YM, IDS_MAGNIFICATION_Y_RANGE);
}

// The shift row's own check (an empty text, no number or a number outside the row's range is refused).
int CPropPrintPosition::ValidateShift(int editId) {
    const PageBinding* row = FindRow(editId);
    return row == nullptr || ValidateRow(*row);
}

// What the user cannot change is not refused; an empty text, no number or one outside -10.0 .. 10.0 is.
int CPropPrintPosition::ValidateMagnification(int editId, unsigned messageId) {
    if (DecimalEditTakes(editId))
        return 1;
    return FailWithMessage(platform::FormatPrintf(platform::LoadResString(messageId),
                                                  {-kMagnificationLimit / 10.0, kMagnificationLimit / 10.0}),
                           editId);
}

// ---- Refresh and pictures ----

void CPropPrintPosition::Refresh() {
    CPrintOptionPropPage::Refresh();
    UpdatePositionImages();
}

// Choosing another base shows its picture at once (the change path's Refresh follows).
void CPropPrintPosition::OnBindingChanged(const PageBinding& row) {
    if (row.controlId == IDC_PRPOS_BASE)
        UpdatePositionImages();
}

void CPropPrintPosition::LoadPositionImages() {
    const std::pair<CPngStatic*, UINT> pictures[] = {{&m_PaperPicture, IDP_PRPOS_PAPER},
                                                     {&m_DocumentPicture, IDP_PRPOS_DOCUMENT},
                                                     {&m_Arrow, IDP_PRPOS_ARROW}};
    for (const auto& [picture, id] : pictures) {
        if (picture->m_hWnd == nullptr)
            continue;
        picture->SetImage(id);
        picture->FitToImage();
    }
}

void CPropPrintPosition::UpdatePositionImages() {
    if (m_hWnd == nullptr)
        return;
    const bool paper = RowValue(IDC_PRPOS_BASE) == 1 || RowValue(IDC_PRPOS_BASE) == -1;
    for (int id : {IDC_PRPOS_PAPER_PICTURE, IDC_PRPOS_ARROW, IDC_PRPOS_ARROW_CAPTION})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(paper ? SW_SHOW : SW_HIDE);
    if (CWnd* document = GetDlgItem(IDC_PRPOS_DOCUMENT_PICTURE))
        document->ShowWindow(paper ? SW_HIDE : SW_SHOW);
}

// ---- 1-bit TIFF variant ----

// The base cannot be changed here, whatever the item rules say.
void CProp1BitTiffPrintPosition::Refresh() {
    CPropPrintPosition::Refresh();
    for (int id : {IDC_PRPOS_BASE, IDC_PRPOS_BASE_LABEL})
        if (CWnd* control = m_hWnd != nullptr ? GetDlgItem(id) : nullptr)
            control->EnableWindow(false);
}

void CProp1BitTiffPrintPosition::LoadPositionImages() {
    CPropPrintPosition::LoadPositionImages();
    if (m_PaperPicture.m_hWnd != nullptr) {
        m_PaperPicture.SetImage(IDP_PRPOS_PAPER_POSITIVE);
        m_PaperPicture.FitToImage();
    }
}
