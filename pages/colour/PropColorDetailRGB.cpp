#include "PropColorDetailRGB.h"

#include "pages/ChoiceIndex.h"
#include "pages/ColourPageIds.h"
#include "pages/PageStore.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"
#include "controls/ControlMessages.h"
#include "controls/ControlResources.h"
#include "platform/CodePage.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>
#include <array>

namespace {

using namespace sheet;

constexpr std::array<UINT, 5> kPanes = {IDD_RGB_PANE_STANDARD, IDD_RGB_PANE_FULL2, IDD_RGB_PANE_FULL3,
                                        IDD_RGB_PANE_GREY, IDD_RGB_PANE_FULL1};
constexpr int kStandardPane = 0, kFull2Pane = 1, kFull3Pane = 2, kGreyPane = 3, kFull1Pane = 4;

constexpr std::array kRgbBindings = {
    // Panes 0 and 4 (the output profile and intent also on pane 3).
    ChoiceBinding(IDC_RGB_GAMMA, "CL_GAMMA"),
    ChoiceBinding(IDC_RGB_WHITE, "CL_WHITE", ChoicePolicyT::RawIndex),
    CheckBinding(IDC_RGB_SPLIT_IMAGES, "CL_RCODI"),
    CheckBinding(IDC_RGB_WHITE_BALANCE, "CL_AWBA"),
    CheckBinding(IDC_RGB_SKIN_TONE, "CL_PSCR"),
    ChoiceBinding(IDC_RGB_OUTPUT_PROFILE, "CL_OUTPF", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_RGB_OUTPUT_INTENT, "CL_OUTIT", ChoicePolicyT::RawIndex),
    // Panes 1 and 2.
    CheckBinding(IDC_RGB_EMBEDDED, "CL_RMUP"),
    CheckBinding(IDC_RGB_TO_CMYK, "CL_CCMYK"),
    CheckBinding(IDC_RGB_SOURCE_SPLIT, "CL_RCO2"),
    ChoiceBinding(IDC_RGB_IMAGE_PROFILE, "CL_RIPR", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_RGB_IMAGE_REPRO, "CL_RICR"),
    ChoiceBinding(IDC_RGB_IMAGE_BLACK, "CL_RIKS", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_RGB_SHARPNESS, "CL_SHRP", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_RGB_TEXT_PROFILE, "CL_RTPR", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_RGB_TEXT_REPRO, "CL_RTCR"),
    ChoiceBinding(IDC_RGB_TEXT_BLACK, "CL_RTKS", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_RGB_SOURCE_PROFILE, "CL_RXPR", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_RGB_SOURCE_BLACK, "CL_RKSU", ChoicePolicyT::RawIndex),
};

// The three sliders of pane 0: id, option, label format, left icon, side captions, top (pixels).
struct SliderRow {
    int id;
    std::string_view key;
    unsigned format;
    UINT leftIcon;
    unsigned leftText;
    unsigned rightText;
    int top;
    int kept; // index into the kept positions (brightness, vividness, contrast)
};
constexpr std::array kSliders = {
    SliderRow{IDC_RGB_BRIGHTNESS, "CL_BRGT", IDS_LIGHTNESS_FORMAT, 16192, IDS_SLIDER_DARKER,
              IDS_SLIDER_BRIGHTER, 250, 0},
    SliderRow{IDC_RGB_CONTRAST, "CL_CNTR", IDS_CONTRAST_FORMAT, 16193, IDS_SLIDER_WEAKER, IDS_SLIDER_STRONGER,
              310, 2},
    SliderRow{IDC_RGB_VIVIDNESS, "CL_VIVD", IDS_VIVIDNESS_FORMAT, 16196, IDS_SLIDER_LOWER, IDS_SLIDER_HIGHER,
              370, 1},
};
constexpr int kSliderLeft = 20, kSliderWidth = 300, kSliderMin = -3, kSliderMax = 3;
constexpr int kPreviewTop = 250, kPreviewLeft = 350, kPreviewWidth = 150, kPreviewHeight = 107;

// The simplified-Chinese code page places the run-time controls lower.
int CodePageShift() {
    return platform::GetAnsiCodePage() == 936 ? 20 : 0;
}

CPrintOptionPropSheet* Sheet() {
    return g_PrintOptionPropSheet;
}
bool IsReadOnly() {
    return Sheet() != nullptr && Sheet()->m_ReadOnly != 0;
}

int ComboSelection(CWnd* combo) {
    return combo != nullptr ? static_cast<int>(combo->SendMessage(CB_GETCURSEL)) : -1;
}
void SelectIndex(CWnd* combo, int index) {
    if (combo != nullptr)
        combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
}
int CheckOf(CWnd* box) {
    return box != nullptr && box->SendMessage(BM_GETCHECK) == BST_CHECKED ? 1 : 0;
}
void SetCheck(CWnd* box, int checked) {
    if (box != nullptr)
        box->SendMessage(BM_SETCHECK, checked != 0 ? BST_CHECKED : BST_UNCHECKED);
}
void EnableUnlessReadOnly(CWnd* control, bool enable) {
    if (control != nullptr)
        control->EnableWindow(enable && !IsReadOnly());
}

bool IsModel(PrinterModelT model, std::initializer_list<int> models) {
    for (int m : models)
        if (model == m)
            return true;
    return false;
}

} // namespace

UI_MESSAGE_MAP(CPropColorDetailRGB, CColourDetailPage,
               Control<&CPropColorDetailRGB::OnRgbCorrectionChanged>(CBN_SELCHANGE, IDC_RGB_CORRECTION),
               Control<&CPropColorDetailRGB::OnRgbCorrectionChanged>(CBN_SELCHANGE, IDC_RGB_PHOTO_TYPE),
               Control<&CPropColorDetailRGB::OnPhotoCorrectionClicked>(BN_CLICKED, IDC_RGB_PHOTO_CHECK),
               Message<&CPropColorDetailRGB::OnUserSliderChanged>(UM_USERSLIDERCHANGED))

CPropColorDetailRGB::CPropColorDetailRGB() : CColourDetailPage(IDC_RGB_MODE_LABEL) {
    SetPaneTemplates(kPanes);
}

std::span<const sheet::PageBinding> CPropColorDetailRGB::GetBindings() const {
    return kRgbBindings;
}

// The full-colour-1 pane's white-balance and skin-tone boxes stand for no option.
bool CPropColorDetailRGB::IsBoundOnPane(int controlId) const {
    return !(GetCurrentPane() == kFull1Pane &&
             (controlId == IDC_RGB_WHITE_BALANCE || controlId == IDC_RGB_SKIN_TONE));
}

int CPropColorDetailRGB::GetPaneIndex() {
    switch (GetColourModeIndex()) {
        case 0:
            return kGreyPane;
        case 1:
            return IsModel(GetPrinterModel(), {1, 3, 5}) ? kFull1Pane : kStandardPane;
        case 3:
            return kFull2Pane;
        case 4:
            return kFull3Pane;
        default:
            return kStandardPane;
    }
}

int CPropColorDetailRGB::IsPaneStale(int paneIndex) {
    return (paneIndex == kStandardPane || paneIndex == kFull1Pane) && IsModel(GetPrinterModel(), {1, 3, 5, 9})
               ? 1
               : 0;
}

CWnd* CPropColorDetailRGB::PaneItem(int controlId) {
    return GetPaneControl(controlId);
}

CUserSliderCtrl& CPropColorDetailRGB::Slider(int controlId) {
    switch (controlId) {
        case IDC_RGB_BRIGHTNESS:
            return m_Brightness;
        case IDC_RGB_CONTRAST:
            return m_Contrast;
        default:
            return m_Vividness;
    }
}

// ---- Lists
// ---------------------------------------------------------------------------------------------------

catalog::StringList CPropColorDetailRGB::RgbCorrectionTexts(PrinterModelT model,
                                                            const catalog::StringList& names) {
    const sheet::ChoiceMap map("CL_RGBMD", model);
    catalog::StringList texts = map.Texts();
    if (names.empty())
        return texts;
    const std::string firstUser = GetValueText_CL_RGBMD(11, model);
    while (!texts.empty()) {
        const bool last = texts.back() == firstUser;
        texts.pop_back();
        if (last)
            break;
    }
    for (const std::string& name : names) {
        if (static_cast<int>(texts.size()) >= map.Count())
            break;
        texts.push_back(name);
    }
    return texts;
}

void CPropColorDetailRGB::FillRgbCorrectionList(CWnd& combo, const catalog::StringList& names) {
    combo.SendMessage(CB_RESETCONTENT);
    for (const std::string& text : RgbCorrectionTexts(GetPrinterModel(), names))
        combo.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CPropColorDetailRGB::FillPhotoTypeList(CWnd& combo) {
    combo.SendMessage(CB_RESETCONTENT);
    OptionValueList values;
    GetAllowedValues_CL_RGBMD_PhotoCorrection(values);
    for (std::int32_t value : values) {
        const std::string text = GetValueText_CL_RGBMD(value, 0);
        combo.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

void CPropColorDetailRGB::FillPane(int paneIndex) {
    FillBoundLists();
    if (paneIndex == kStandardPane || paneIndex == kFull1Pane)
        if (CWnd* combo = PaneItem(IDC_RGB_CORRECTION))
            FillRgbCorrectionList(*combo);
    if (paneIndex == kStandardPane)
        if (CWnd* combo = PaneItem(IDC_RGB_PHOTO_TYPE))
            FillPhotoTypeList(*combo);
    LoadFromRecord();
    UpdateData(false);
}

// ---- The RGB colour correction
// -------------------------------------------------------------------------------

bool CPropColorDetailRGB::IsPaneControlShown(int controlId) {
    CWnd* pane = GetPane(kStandardPane);
    CWnd* control = pane != nullptr && pane->m_hWnd != nullptr ? pane->GetDlgItem(controlId) : nullptr;
    return control != nullptr && (::GetWindowLongA(control->m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool CPropColorDetailRGB::IsPhotoCheckShown() {
    return IsPaneControlShown(IDC_RGB_PHOTO_CHECK);
}

CPropColorDetailRGB::RgbShown CPropColorDetailRGB::RgbShownFor(int value) {
    RgbShown shown;
    shown.main = pages::IndexOf_CL_RGBMD(GetPrinterModel(), value, IsPhotoCheckShown() ? 1 : 0, nullptr);
    int found = 0;
    shown.photo = GetPhotoCorrectionIndex(value, &found);
    shown.check = found;
    return shown;
}

CPropColorDetailRGB::RgbShown CPropColorDetailRGB::CurrentRgbShown() {
    RgbShown shown;
    shown.main = ComboSelection(PaneItem(IDC_RGB_CORRECTION));
    if (GetCurrentPane() == kStandardPane) {
        shown.photo = ComboSelection(PaneItem(IDC_RGB_PHOTO_TYPE));
        shown.check = CheckOf(PaneItem(IDC_RGB_PHOTO_CHECK));
    }
    return shown;
}

int CPropColorDetailRGB::ComposedRgbValue(const RgbShown& shown) {
    const PrinterModelT model = GetPrinterModel();
    if (GetCurrentPane() == kStandardPane && IsPaneControlShown(IDC_RGB_PHOTO_TYPE) && IsPhotoCheckShown())
        return pages::ValueAt_CL_RGBMD_PhotoCorrection(model, shown.main, shown.photo, shown.check);
    return pages::ValueAt_CL_RGBMD(model, shown.main);
}

void CPropColorDetailRGB::ShowRgbCorrection(int value) {
    const RgbShown shown = RgbShownFor(value);
    SelectIndex(PaneItem(IDC_RGB_CORRECTION), shown.main);
    if (GetCurrentPane() == kStandardPane) {
        SelectIndex(PaneItem(IDC_RGB_PHOTO_TYPE), shown.photo);
        SetCheck(PaneItem(IDC_RGB_PHOTO_CHECK), shown.check);
    }
}

// ---- Load and store
// ------------------------------------------------------------------------------------------

void CPropColorDetailRGB::LoadFromRecord() {
    CColourDetailPage::LoadFromRecord();
    if (m_Record == nullptr)
        return;
    const int pane = GetCurrentPane();
    if (pane == kStandardPane || pane == kFull1Pane)
        ShowRgbCorrection(pages::RecordValue(m_Record, "CL_RGBMD"));
    if (pane == kStandardPane) {
        for (const SliderRow& row : kSliders)
            m_KeptPositions[row.kept] = LevelToSliderPos(pages::RecordValue(m_Record, row.key));
        MoveSlidersToKept();
    }
}

void CPropColorDetailRGB::LoadPaneValues() {
    switch (GetCurrentPane()) {
        case kStandardPane:
            ReloadBindingsOf({"CL_OUTPF", "CL_OUTIT", "CL_GAMMA", "CL_WHITE", "CL_RCODI"});
            MoveSlidersToKept();
            RecolourPreview();
            ShowRgbCorrection(pages::RecordValue(m_Record, "CL_RGBMD"));
            break;
        case kFull2Pane:
            ReloadBindingsOf({"CL_RMUP", "CL_RIKS", "CL_RTKS"});
            break;
        case kFull3Pane:
            ReloadBindingsOf({"CL_RMUP"});
            break;
        case kGreyPane:
            ReloadBindingsOf({"CL_OUTPF", "CL_OUTIT"});
            break;
        case kFull1Pane:
            ReloadBindingsOf({"CL_GAMMA", "CL_WHITE", "CL_OUTPF", "CL_OUTIT", "CL_RCODI"});
            ShowRgbCorrection(pages::RecordValue(m_Record, "CL_RGBMD"));
            break;
        default:
            break;
    }
}

// The correction is written only when the controls show something else than the target's value would; the
// slider levels likewise (they are stored also in the bulk-edit modes, whatever the check column says).
void CPropColorDetailRGB::StorePaneExtras(ddb::CPrintOption* record, bool checkedOnly) {
    const int pane = GetCurrentPane();
    if ((pane == kStandardPane || pane == kFull1Pane) && PaneItem(IDC_RGB_CORRECTION) != nullptr &&
        (!checkedOnly || IsControlLumpChecked(IDC_RGB_CORRECTION))) {
        RgbShown current = CurrentRgbShown();
        RgbShown target = RgbShownFor(pages::RecordValue(record, "CL_RGBMD"));
        const bool photoShown =
            pane == kStandardPane && IsPaneControlShown(IDC_RGB_PHOTO_TYPE) && IsPhotoCheckShown();
        if (!photoShown) {
            current.photo = target.photo;
            current.check = target.check;
        }
        if (current.main >= 0 && current != target)
            pages::WriteRecordValue(record, "CL_RGBMD", ComposedRgbValue(CurrentRgbShown()));
    }
    if (pane != kStandardPane)
        return;
    for (const SliderRow& row : kSliders) {
        CUserSliderCtrl& slider = Slider(row.id);
        if (slider.m_hWnd == nullptr)
            continue;
        // A level outside the slider shows at the nearest end; left there, it is kept.
        const int position = slider.GetPos();
        const int shown =
            std::clamp(LevelToSliderPos(pages::RecordValue(record, row.key)), kSliderMin, kSliderMax);
        if (position != shown)
            pages::WriteRecordValue(record, row.key, SliderPosToLevel(position));
    }
}

// ---- Sliders and preview
// -------------------------------------------------------------------------------------

BOOL CPropColorDetailRGB::OnInitDialog() {
    CColourDetailPage::OnInitDialog();
    CreateSliders();
    CreatePreview();
    UpdatePhotoControls();
    m_PreviousRgbIndex = RgbShownFor(pages::RecordValue(m_Record, "CL_RGBMD")).main;
    return TRUE;
}

void CPropColorDetailRGB::CreateSliders() {
    CWnd* pane = GetPane(kStandardPane);
    if (pane == nullptr || pane->m_hWnd == nullptr)
        return;
    HWND after = ::GetDlgItem(pane->m_hWnd, IDC_RGB_SKIN_TONE);
    for (const SliderRow& row : kSliders) {
        CUserSliderCtrl& slider = Slider(row.id);
        slider.CreateWithWidth(row.top + CodePageShift(), kSliderLeft, kSliderWidth, pane, IDD_USER_SLIDER);
        slider.SetRange(kSliderMin, kSliderMax, m_KeptPositions[row.kept]);
        slider.SetLabelFormat(platform::LoadResString(row.format));
        slider.SetLeftIcon(row.leftIcon);
        slider.SetDlgCtrlID(row.id);
        slider.SetCaptions(row.leftText, row.rightText);
        AddCheckForControl(&slider, row.key);
        // Tab order: after the skin-tone box, brightness, contrast, vividness.
        ::SetWindowPos(slider.m_hWnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = slider.m_hWnd;
    }
}

void CPropColorDetailRGB::CreatePreview() {
    CWnd* pane = GetPane(kStandardPane);
    if (pane == nullptr || pane->m_hWnd == nullptr)
        return;
    m_Preview.HideFrame();
    m_Preview.CreateWithSize(kPreviewTop + CodePageShift(), kPreviewLeft, kPreviewWidth, kPreviewHeight, pane,
                             IDD_USER_PREVIEW);
    m_Preview.SetDlgCtrlID(IDC_RGB_PREVIEW);
    m_Preview.ClearImages();
    m_Preview.AddImage(IDP_RGB_PREVIEW);
    m_Preview.LoadImages();
    RecolourPreview();
}

void CPropColorDetailRGB::MoveSlidersToKept() {
    for (const SliderRow& row : kSliders)
        if (Slider(row.id).m_hWnd != nullptr)
            Slider(row.id).SetPos(m_KeptPositions[row.kept]);
}

void CPropColorDetailRGB::RecolourPreview() {
    if (m_Preview.m_hWnd == nullptr || m_Brightness.m_hWnd == nullptr)
        return;
    m_Preview.CorrectImage(IDP_RGB_PREVIEW, m_Brightness.GetPos(), m_Contrast.GetPos(), m_Vividness.GetPos());
}

LRESULT CPropColorDetailRGB::OnUserSliderChanged(WPARAM, LPARAM) {
    if (GetCurrentPane() == kStandardPane)
        RecolourPreview();
    return 1;
}

// ---- Photo correction
// ----------------------------------------------------------------------------------------

void CPropColorDetailRGB::UpdatePhotoControls() {
    CWnd* pane = GetPane(kStandardPane);
    CWnd* list = pane != nullptr && pane->m_hWnd != nullptr ? pane->GetDlgItem(IDC_RGB_CORRECTION) : nullptr;
    const int mode = Sheet() != nullptr ? static_cast<int>(Sheet()->m_SheetMode) : SheetMode_Printer;
    if (list == nullptr || mode == SheetMode_TempEdit || mode == SheetMode_OneBitTemp)
        return;
    CWnd* check = pane->GetDlgItem(IDC_RGB_PHOTO_CHECK);
    CWnd* photoType = pane->GetDlgItem(IDC_RGB_PHOTO_TYPE);
    CWnd* label = pane->GetDlgItem(IDC_RGB_PHOTO_TYPE_LABEL);
    if (!list->IsWindowEnabled()) {
        EnableUnlessReadOnly(check, false);
        EnableUnlessReadOnly(photoType, false);
        return;
    }
    const int value = pages::ValueAt_CL_RGBMD(GetPrinterModel(), ComboSelection(list));
    if (value != 1) {
        EnableUnlessReadOnly(check, false);
        EnableUnlessReadOnly(photoType, false);
        EnableUnlessReadOnly(label, false);
        return;
    }
    EnableUnlessReadOnly(check, true);
    const bool on = CheckOf(check) != 0;
    EnableUnlessReadOnly(photoType, on);
    EnableUnlessReadOnly(pane->GetDlgItem(IDC_RGB_WHITE_BALANCE), on);
    EnableUnlessReadOnly(pane->GetDlgItem(IDC_RGB_SKIN_TONE), on);
    EnableUnlessReadOnly(label, on);
    EnableUnlessReadOnly(pane->GetDlgItem(IDC_RGB_SPLIT_IMAGES),
                         on && pages::RecordValue(m_Record, "BS_RIPMODE") != 1);
}

void CPropColorDetailRGB::ApplyPhotoPreset() {
    if (GetCurrentPane() != kStandardPane)
        return;
    const RgbShown shown = CurrentRgbShown();
    const int value =
        pages::ValueAt_CL_RGBMD_PhotoCorrection(GetPrinterModel(), shown.main, shown.photo, shown.check);
    if (value < 4 || value > 7)
        return;
    SetCheck(PaneItem(IDC_RGB_WHITE_BALANCE), 1);
    SetCheck(PaneItem(IDC_RGB_SKIN_TONE), value == 5 ? 1 : 0);
}

void CPropColorDetailRGB::ApplyPhotoPresetFromMainList() {
    const int value =
        pages::ValueAt_CL_RGBMD(GetPrinterModel(), ComboSelection(PaneItem(IDC_RGB_CORRECTION)));
    if (value >= 4 && value <= 7) {
        SetCheck(PaneItem(IDC_RGB_WHITE_BALANCE), 1);
        SetCheck(PaneItem(IDC_RGB_SKIN_TONE), value == 5 ? 1 : 0);
    }
    UpdatePhotoControls();
}

// "する" cannot stand with the APPE RIP: the question offers to switch the RIP; refused, the previous entry
// is shown again.
void CPropColorDetailRGB::OnRgbCorrectionChanged() {
    const int previous = m_PreviousRgbIndex;
    const int selection = ComboSelection(PaneItem(IDC_RGB_CORRECTION));
    m_PreviousRgbIndex = selection;
    const int value = pages::ValueAt_CL_RGBMD(GetPrinterModel(), selection);
    if (!UpdateData(true))
        return;
    if (!CheckRgbCorrectionVsApPE(value)) {
        SelectIndex(PaneItem(IDC_RGB_CORRECTION), previous);
        m_PreviousRgbIndex = previous;
        return;
    }
    Refresh();
    if (GetCurrentPane() == kStandardPane) {
        ApplyPhotoPresetFromMainList();
        ApplyPhotoPreset();
    }
}

void CPropColorDetailRGB::OnPhotoCorrectionClicked() {
    Refresh();
    if (GetCurrentPane() == kStandardPane) {
        UpdatePhotoControls();
        ApplyPhotoPreset();
    }
}

// ---- Life cycle
// ----------------------------------------------------------------------------------------------

BOOL CPropColorDetailRGB::OnSetActive() {
    SetCurrentPane(GetPaneIndex());
    LoadFromRecord();
    Refresh();
    LoadPaneValues();
    UpdateModeLabel();
    const BOOL result = CPropMultiModePage::OnSetActive();
    UpdatePhotoControls();
    m_PreviousRgbIndex = RgbShownFor(pages::RecordValue(m_Record, "CL_RGBMD")).main;
    return result;
}

void CPropColorDetailRGB::Refresh() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    CPropMultiModePage::Refresh();
    if (IsReadOnly())
        if (CWnd* check = PaneItem(IDC_RGB_PHOTO_CHECK))
            check->EnableWindow(false);
    UpdatePhotoControls();
}

void CPropColorDetailRGB::ShowDefaults() {
    CColourDetailPage::ShowDefaults();
    if (GetCurrentPane() == kStandardPane) {
        MoveSlidersToKept();
        RecolourPreview();
    }
}

void CPropColorDetailRGB::FocusOptionControl(int controlId) {
    if (controlId >= IDC_RGB_BRIGHTNESS && controlId <= IDC_RGB_CONTRAST) {
        if (CWnd* slider = PaneItem(controlId))
            slider->SetFocus();
        return;
    }
    CColourDetailPage::FocusOptionControl(controlId);
}

// A correction the new printer does not offer shows the defaults record's instead (written only when the
// page is stored).
void CPropColorDetailRGB::OnOptionChanged(PrinterModelT model, int* changed) {
    CColourDetailPage::OnOptionChanged(model, changed);
    const int pane = GetCurrentPane();
    CWnd* list = PaneItem(IDC_RGB_CORRECTION);
    if (m_Record != nullptr && list != nullptr && (pane == kStandardPane || pane == kFull1Pane)) {
        const int value = pages::RecordValue(m_Record, "CL_RGBMD");
        const int photoShown = IsPhotoCheckShown() ? 1 : 0;
        int found = 0;
        int index = pages::IndexOf_CL_RGBMD(model, value, photoShown, &found);
        catalog::StringList names;
        if (SheetReadsProfile())
            g_PrintOptionPropSheet->FillValueListFromProfile(nullptr, "CL_RGBMD", &names, 1);
        FillRgbCorrectionList(*list, names);
        if (!found)
            index = pages::IndexOf_CL_RGBMD(model, GetDefaultValue("CL_RGBMD"), photoShown, nullptr);
        SelectIndex(list, index);
        if (pane == kStandardPane)
            if (CWnd* photoType = PaneItem(IDC_RGB_PHOTO_TYPE)) {
                int photoFound = 0;
                int photo = GetPhotoCorrectionIndex(value, &photoFound);
                FillPhotoTypeList(*photoType);
                if (!photoFound)
                    photo = GetPhotoCorrectionIndex(GetDefaultValue("CL_RGBMD"), nullptr);
                SelectIndex(photoType, photo);
            }
    }
    CColourDetailPage::OnOptionChanged(model, changed);
}

// Only the current pane is refilled; the user and profile entries take the printer profile's names.
void CPropColorDetailRGB::RefillLists() {
    if (!SheetReadsProfile())
        return;
    const PrinterModelT model = GetPrinterModel();
    const int pane = GetCurrentPane();
    auto keep = [](CWnd* combo) { return combo != nullptr ? combo->SendMessage(CB_GETCURSEL) : -1; };
    if (pane == kStandardPane || pane == kFull1Pane) {
        if (CWnd* list = PaneItem(IDC_RGB_CORRECTION)) {
            const auto selected = keep(list);
            catalog::StringList names;
            g_PrintOptionPropSheet->FillValueListFromProfile(nullptr, "CL_RGBMD", &names, 1);
            FillRgbCorrectionList(*list, names);
            list->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(selected));
        }
        if (CWnd* photoType = pane == kStandardPane ? PaneItem(IDC_RGB_PHOTO_TYPE) : nullptr) {
            const auto selected = keep(photoType);
            FillPhotoTypeList(*photoType);
            photoType->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(selected));
        }
    }
    switch (pane) {
        case kStandardPane:
        case kFull1Pane:
        case kGreyPane:
            RefillWithProfileNames(PaneItem(IDC_RGB_OUTPUT_PROFILE), "CL_OUTPF", model);
            break;
        case kFull2Pane:
            RefillWithProfileNames(PaneItem(IDC_RGB_IMAGE_PROFILE), "CL_RIPR", model);
            RefillWithProfileNames(PaneItem(IDC_RGB_TEXT_PROFILE), "CL_RTPR", model);
            break;
        case kFull3Pane:
            RefillWithProfileNames(PaneItem(IDC_RGB_SOURCE_PROFILE), "CL_RXPR", model);
            break;
        default:
            break;
    }
}
