#include "PropColorDetailRGB.h"

#include "pages/ColourPageIds.h"

#include "catalog/AllowedValues.h"
#include "catalog/ChoiceLists.h"
#include "catalog/ValueTexts.h"
#include "controls/ControlResources.h"
#include "platform/CodePage.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "rules/PageItemRules.h"

#include <algorithm>
#include <array>

namespace {

using namespace sheet;

constexpr std::array<UINT, 5> kPanes = {IDD_RGB_PANE_STANDARD, IDD_RGB_PANE_FULL2, IDD_RGB_PANE_FULL3,
                                        IDD_RGB_PANE_GREY, IDD_RGB_PANE_FULL1};
constexpr int kStandardPane = 0, kFull2Pane = 1, kFull3Pane = 2, kGreyPane = 3, kFull1Pane = 4;

// The model types whose full colour 1 has the short correction pane, and those whose correction panes are
// chosen and loaded again after a printer change.
constexpr ModelSet kShortCorrectionPaneModels{1, 3, 5};
constexpr ModelSet kCorrectionPanesFollowModel{1, 3, 5, 9};

// The correction the photo types refine ("sRGB"), and the photo type that corrects skin tones as well.
constexpr int kSrgb = 1;
constexpr int kPortraitPhoto = 5; // "sRGB(写真画質の自動補正:人物)"

constexpr EntryImages kRgbCorrectionImages{CPropColorDetailRGB::RgbCorrectionIcons, 24,
                                           &CPropColorDetailRGB::GetRgbCorrectionImage};
constexpr EntryImages kPhotoTypeImages{CPropColorDetailRGB::PhotoTypeIcons, 24,
                                       &CPropColorDetailRGB::GetPhotoTypeImage};

// The photo box: ticked for a photo correction; its store writes the correction the three controls compose.
ControlValue LoadPhotoCheck(ListSource& source, const ddb::CPrintOption& record) {
    const ValueList photos = CPropColorDetailRGB::PhotoTypeList(source);
    return {photos.IndexOf(RecordInt(record, key::CL_RGBMD)) >= 0 ? 1 : 0, {}};
}
void StorePhotoCheck(ListSource& source, const ControlValue& value, ddb::CPrintOption& record) {
    WriteRecordInt(record, key::CL_RGBMD,
                   static_cast<CPropColorDetailRGB&>(source).ComposedRgbValue(value.number));
}

// CL_RGBMD is stored by three rows of pane 0 in this order: the photo type (its value when its entry
// changed), the correction list (its entry's value when that changed) and the photo box, whose store writes
// the composed value whenever the box differs from what the record shows. So the last write of a store is
// always the composed value, whichever control changed; an untouched pane writes nothing.
constexpr PageBinding kColorDetailRGBBindings[] = {
    // Panes 0 and 4 (the output profile and intent also on pane 3).
    OnPane(WithEntryImages(ListBinding(IDC_RGB_PHOTO_TYPE, key::CL_RGBMD, &CPropColorDetailRGB::PhotoTypeList,
                                       AbsentT::First),
                           kPhotoTypeImages),
           kStandardPane),
    WithEntryImages(WithQuestions(ListBinding(IDC_RGB_CORRECTION, key::CL_RGBMD,
                                              &CPropColorDetailRGB::RgbCorrectionList, AbsentT::First)),
                    kRgbCorrectionImages),
    OnPane(BulkUnder(CustomBinding(IDC_RGB_PHOTO_CHECK, key::CL_RGBMD, BindingKindT::Check, &LoadPhotoCheck,
                                   &StorePhotoCheck),
                     IDC_RGB_PHOTO_TYPE),
           kStandardPane),
    ChoiceBinding(IDC_RGB_GAMMA, key::CL_GAMMA),
    ChoiceBinding(IDC_RGB_WHITE, key::CL_WHITE, ChoicePolicyT::RawIndex),
    CheckBinding(IDC_RGB_SPLIT_IMAGES, key::CL_RCODI),
    // Pane 4's boxes of the same ids stand for no option.
    OnPane(CheckBinding(IDC_RGB_WHITE_BALANCE, key::CL_AWBA), kStandardPane),
    OnPane(CheckBinding(IDC_RGB_SKIN_TONE, key::CL_PSCR), kStandardPane),
    // Option value v is slider position v - 3; the levels are stored whatever the check column says.
    OnPane(BulkAlways(SliderBinding(IDC_RGB_BRIGHTNESS, key::CL_BRGT, -3, 3, 3, 3)), kStandardPane),
    OnPane(BulkAlways(SliderBinding(IDC_RGB_CONTRAST, key::CL_CNTR, -3, 3, 3, 3)), kStandardPane),
    OnPane(BulkAlways(SliderBinding(IDC_RGB_VIVIDNESS, key::CL_VIVD, -3, 3, 3, 3)), kStandardPane),
    WithProfileNames(ChoiceBinding(IDC_RGB_OUTPUT_PROFILE, key::CL_OUTPF, ChoicePolicyT::RawIndex)),
    ChoiceBinding(IDC_RGB_OUTPUT_INTENT, key::CL_OUTIT, ChoicePolicyT::RawIndex),
    // Panes 1 and 2.
    CheckBinding(IDC_RGB_EMBEDDED, key::CL_RMUP),
    OnPane(CheckBinding(IDC_RGB_TO_CMYK, key::CL_CCMYK), kFull2Pane),
    OnPane(CheckBinding(IDC_RGB_SOURCE_SPLIT, key::CL_RCO2), kFull2Pane),
    OnPane(WithProfileNames(ChoiceBinding(IDC_RGB_IMAGE_PROFILE, key::CL_RIPR, ChoicePolicyT::RawIndex)),
           kFull2Pane),
    OnPane(ChoiceBinding(IDC_RGB_IMAGE_REPRO, key::CL_RICR), kFull2Pane),
    OnPane(ChoiceBinding(IDC_RGB_IMAGE_BLACK, key::CL_RIKS, ChoicePolicyT::RawIndex), kFull2Pane),
    OnPane(ChoiceBinding(IDC_RGB_SHARPNESS, key::CL_SHRP, ChoicePolicyT::RawIndex), kFull2Pane),
    OnPane(WithProfileNames(ChoiceBinding(IDC_RGB_TEXT_PROFILE, key::CL_RTPR, ChoicePolicyT::RawIndex)),
           kFull2Pane),
    OnPane(ChoiceBinding(IDC_RGB_TEXT_REPRO, key::CL_RTCR), kFull2Pane),
    OnPane(ChoiceBinding(IDC_RGB_TEXT_BLACK, key::CL_RTKS, ChoicePolicyT::RawIndex), kFull2Pane),
    OnPane(WithProfileNames(ChoiceBinding(IDC_RGB_SOURCE_PROFILE, key::CL_RXPR, ChoicePolicyT::RawIndex)),
           kFull3Pane),
    OnPane(ChoiceBinding(IDC_RGB_SOURCE_BLACK, key::CL_RKSU, ChoicePolicyT::RawIndex), kFull3Pane),
};

// The sliders of pane 0 (their rows above), from the top: id, label format, left icon, side captions.
struct SliderLook {
    int id;
    unsigned format;
    UINT leftIcon;
    unsigned leftText;
    unsigned rightText;
};
constexpr SliderLook kSliders[] = {
    {IDC_RGB_BRIGHTNESS, IDS_LIGHTNESS_FORMAT, IDI_RGB_LIGHTNESS, IDS_SLIDER_DARKER, IDS_SLIDER_BRIGHTER},
    {IDC_RGB_CONTRAST, IDS_CONTRAST_FORMAT, IDI_RGB_CONTRAST, IDS_SLIDER_WEAKER, IDS_SLIDER_STRONGER},
    {IDC_RGB_VIVIDNESS, IDS_VIVIDNESS_FORMAT, IDI_RGB_VIVIDNESS, IDS_SLIDER_LOWER, IDS_SLIDER_HIGHER},
};
constexpr int kSliderLeft = 20, kSliderWidth = 300, kSliderSpacing = 60;
constexpr int kPreviewTop = 250, kPreviewLeft = 350, kPreviewWidth = 150, kPreviewHeight = 107;
constexpr int kMargin = 8; // between the run-time controls and the template's controls

// The simplified-Chinese code page places the run-time controls lower.
int CodePageShift() {
    return platform::GetAnsiCodePage() == 936 ? 20 : 0;
}

// A control's rectangle in its pane's pixels (empty without the control).
RECT PaneRect(CWnd& pane, int controlId) {
    RECT rect{};
    if (CWnd* control = pane.GetDlgItem(controlId)) {
        control->GetWindowRect(&rect);
        pane.ScreenToClient(&rect);
    }
    return rect;
}

// The top of the first slider and of the preview: the tuned place, lower where the template's font puts the
// photo boxes lower (the sliders stand below the skin-tone box, inside the photo group).
int RunTimeTop(CWnd& pane) {
    return std::max(kPreviewTop + CodePageShift(),
                    static_cast<int>(PaneRect(pane, IDC_RGB_SKIN_TONE).bottom) + kMargin);
}

// The preview's left edge: inside the photo group, beside the sliders.
int PreviewLeft(CWnd& pane) {
    return std::min(kPreviewLeft,
                    static_cast<int>(PaneRect(pane, IDC_RGB_PHOTO_GROUP).right) - kPreviewWidth - kMargin);
}

void SetCheck(CWnd* box, bool checked) {
    if (box != nullptr)
        box->SendMessage(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

} // namespace

CPropColorDetailRGB::CPropColorDetailRGB() : CColourDetailPage(IDC_RGB_MODE_LABEL) {
    SetPaneTemplates(kPanes);
}

std::span<const PageBinding> CPropColorDetailRGB::GetBindings() const {
    return kColorDetailRGBBindings;
}

int CPropColorDetailRGB::GetPaneIndex() {
    switch (GetColourModeIndex()) {
        case 0:
            return kGreyPane;
        case 1:
            return kShortCorrectionPaneModels.Has(GetPrinterModel()) ? kFull1Pane : kStandardPane;
        case 3:
            return kFull2Pane;
        case 4:
            return kFull3Pane;
        default:
            return kStandardPane;
    }
}

int CPropColorDetailRGB::IsPaneStale(int paneIndex) {
    return (paneIndex == kStandardPane || paneIndex == kFull1Pane) &&
                   kCorrectionPanesFollowModel.Has(GetPrinterModel())
               ? 1
               : 0;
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
    const ChoiceMap map(key::CL_RGBMD, model);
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

ValueList CPropColorDetailRGB::RgbCorrectionList(ListSource& source) {
    auto& page = static_cast<CPropColorDetailRGB&>(source);
    const PrinterModelT model = source.GetBindingEnv().printerModel;
    const ChoiceMap map(key::CL_RGBMD, model);
    catalog::StringList names;
    if (Sheet() != nullptr && Sheet()->m_ProfileEnabled != 0)
        Sheet()->FillValueListFromProfile(nullptr, key::CL_RGBMD, &names, 1);
    ValueList list;
    list.texts = RgbCorrectionTexts(model, names);
    // Entry i stands for value i of the model's list; user values without an entry are not offered.
    for (int i = 0; i < map.Count() && i < static_cast<int>(list.texts.size()); ++i)
        list.values.push_back(map.ValueAt(i));
    if (page.IsPhotoCheckShown())
        for (int photo : PhotoTypeList(source).values)
            list.aliases.emplace_back(photo, kSrgb);
    return list;
}

ValueList CPropColorDetailRGB::PhotoTypeList(ListSource& source) {
    ValueList list;
    OptionValueList values;
    GetAllowedValues_CL_RGBMD_PhotoCorrection(values);
    list.values.assign(values.begin(), values.end());
    FillChoiceList_CL_RGBMD_PhotoCorrection(&list.texts, source.GetBindingEnv().printerModel);
    return list;
}

int CPropColorDetailRGB::GetRgbCorrectionImage(int value) {
    if (value >= 0 && value <= 7)
        return value;
    return value >= 11 && value <= 110 ? 8 : -1;
}

int CPropColorDetailRGB::GetPhotoTypeImage(int value) {
    return value >= 4 && value <= 7 ? value - 4 : -1;
}

// A standard pane not made yet (never current) shows its photo controls as its template does: shown (only
// the page information's layout of the pane, once it is current, may hide them).
bool CPropColorDetailRGB::IsPaneControlShown(int controlId) {
    CWnd* pane = GetPane(kStandardPane);
    if (pane == nullptr || pane->m_hWnd == nullptr)
        return controlId == IDC_RGB_PHOTO_CHECK || controlId == IDC_RGB_PHOTO_TYPE;
    CWnd* control = pane->GetDlgItem(controlId);
    return control != nullptr && (::GetWindowLongA(control->m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool CPropColorDetailRGB::IsPhotoCheckShown() {
    return IsPaneControlShown(IDC_RGB_PHOTO_CHECK);
}

// "sRGB" with the box ticked is the chosen photo type (its first one when none is chosen) while both photo
// controls are shown; otherwise the list's entry alone.
int CPropColorDetailRGB::ComposedRgbValue(int photoChecked) {
    const int main = RowValue(IDC_RGB_CORRECTION);
    if (main != kSrgb || photoChecked == 0 || GetCurrentPane() != kStandardPane || !IsPhotoCheckShown() ||
        !IsPaneControlShown(IDC_RGB_PHOTO_TYPE))
        return main;
    const int photo = RowValue(IDC_RGB_PHOTO_TYPE);
    const ValueList& photos = RowList(IDC_RGB_PHOTO_TYPE);
    return photo != -1 || photos.values.empty() ? photo : photos.values.front();
}

// ---- Sliders and preview
// -------------------------------------------------------------------------------------

// The sliders and the preview live on the standard pane and are made with it; the activation shows the record
// in them like in every other row.
void CPropColorDetailRGB::OnPaneCreated(int paneIndex) {
    if (paneIndex != kStandardPane)
        return;
    CreateSliders();
    CreatePreview();
}

void CPropColorDetailRGB::CreateSliders() {
    CWnd* pane = GetPane(kStandardPane);
    if (pane == nullptr || pane->m_hWnd == nullptr)
        return;
    HWND after = ::GetDlgItem(pane->m_hWnd, IDC_RGB_SKIN_TONE);
    int top = RunTimeTop(*pane);
    // The sliders are page-information items: a check column pushes them right, and they give up that much
    // of their width so as to stay clear of the preview beside them.
    const int width = std::min(kSliderWidth, PreviewLeft(*pane) - kMargin - kSliderLeft -
                                                 static_cast<int>(ColumnPush().cx));
    for (const SliderLook& look : kSliders) {
        const PageBinding* row = FindBinding(kColorDetailRGBBindings, look.id);
        CUserSliderCtrl& slider = Slider(look.id);
        slider.CreateWithWidth(top, kSliderLeft, width, pane, IDD_USER_SLIDER);
        top += kSliderSpacing;
        slider.SetRange(row->slider.minimum, row->slider.maximum, BindingNumber(look.id));
        slider.SetLabelFormat(platform::LoadResString(look.format));
        slider.SetLeftIcon(look.leftIcon);
        slider.SetDlgCtrlID(look.id);
        slider.SetCaptions(look.leftText, look.rightText);
        AddCheckForControl(&slider, row->key);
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
    // A check column pushes the items down, the sliders beside the preview among them: it moves along.
    m_Preview.CreateWithSize(RunTimeTop(*pane) + static_cast<int>(ColumnPush().cy), PreviewLeft(*pane),
                             kPreviewWidth, kPreviewHeight, pane, IDD_USER_PREVIEW);
    m_Preview.SetDlgCtrlID(IDC_RGB_PREVIEW);
    m_Preview.ClearImages();
    m_Preview.AddImage(IDP_RGB_PREVIEW);
    m_Preview.LoadImages();
    RecolourPreview();
}

void CPropColorDetailRGB::RecolourPreview() {
    if (GetCurrentPane() != kStandardPane || m_Preview.m_hWnd == nullptr || m_Brightness.m_hWnd == nullptr)
        return;
    m_Preview.CorrectImage(IDP_RGB_PREVIEW, m_Brightness.GetPos(), m_Contrast.GetPos(), m_Vividness.GetPos());
}

// ---- Photo correction
// ----------------------------------------------------------------------------------------

// Below, to enable a control means to enable it unless the sheet is read-only. The template modes leave the
// photo controls to the page information.
void CPropColorDetailRGB::UpdatePhotoControls() {
    const int mode = SheetMode();
    CWnd* list = GetControl(IDC_RGB_CORRECTION);
    if (GetCurrentPane() != kStandardPane || list == nullptr || mode == SheetMode_TempEdit ||
        mode == SheetMode_OneBitTemp)
        return;
    const bool readOnly = Sheet() != nullptr && Sheet()->m_ReadOnly != 0;
    const auto enable = [&](int id, bool on) {
        if (CWnd* control = GetControl(id))
            control->EnableWindow(on && !readOnly);
    };
    if (!list->IsWindowEnabled()) {
        enable(IDC_RGB_PHOTO_CHECK, false);
        enable(IDC_RGB_PHOTO_TYPE, false);
        return;
    }
    if (RowValue(IDC_RGB_CORRECTION) != kSrgb) {
        for (int id : {IDC_RGB_PHOTO_CHECK, IDC_RGB_PHOTO_TYPE, IDC_RGB_PHOTO_TYPE_LABEL})
            enable(id, false);
        return;
    }
    enable(IDC_RGB_PHOTO_CHECK, true);
    const bool on = RowValue(IDC_RGB_PHOTO_CHECK) != 0;
    for (int id : {IDC_RGB_PHOTO_TYPE, IDC_RGB_WHITE_BALANCE, IDC_RGB_SKIN_TONE, IDC_RGB_PHOTO_TYPE_LABEL})
        enable(id, on);
    enable(IDC_RGB_SPLIT_IMAGES, on && RecordInt(key::BS_RIPMODE) != 1);
}

// A photo correction ticks the automatic white balance, and the skin-tone box exactly for the portrait one;
// any other value leaves both as they are.
void CPropColorDetailRGB::SetPresetChecks(int photoValue) {
    if (RowList(IDC_RGB_PHOTO_TYPE).IndexOf(photoValue) < 0)
        return;
    SetCheck(GetControl(IDC_RGB_WHITE_BALANCE), true);
    SetCheck(GetControl(IDC_RGB_SKIN_TONE), photoValue == kPortraitPhoto);
}

void CPropColorDetailRGB::ApplyPhotoPreset() {
    SetPresetChecks(ComposedRgbValue(RowValue(IDC_RGB_PHOTO_CHECK)));
}

void CPropColorDetailRGB::ApplyPhotoPresetFromMainList() {
    SetPresetChecks(RowValue(IDC_RGB_CORRECTION));
}

// A new correction or photo type sets the presets (the refresh that follows reads them and enables the photo
// controls); the photo box sets those of the type it shows.
void CPropColorDetailRGB::OnBindingChanged(const PageBinding& row) {
    if (GetCurrentPane() != kStandardPane)
        return;
    switch (row.controlId) {
        case IDC_RGB_CORRECTION:
        case IDC_RGB_PHOTO_TYPE:
            ApplyPhotoPresetFromMainList();
            ApplyPhotoPreset();
            break;
        case IDC_RGB_PHOTO_CHECK:
            ApplyPhotoPreset();
            break;
        default:
            break;
    }
}

// ---- Life cycle
// ----------------------------------------------------------------------------------------------

// ---- Check column
// ------------------------------------------------------------------------------------------------

// The bulk-edit, common-setting and template modes push every row right and down, to make room for a column
// of boxes beside them. Only rows the page information gives a box get one; where none of the page's rows has
// a box (the printer's set gives none) the column is never drawn, and the rows stay beside their labels and
// inside their group boxes, as the templates place them.
bool CPropColorDetailRGB::DrawsCheckColumn() const {
    if (CheckColumnPush().cx == 0)
        return false;
    const bool lump = rules::UsesLumpColumn(SheetMode());
    for (const PageInfoItem& item : PageInfo().Items)
        if (lump ? item.LumpCheckRef == 1 && item.Visibility != 0
                 : WantsForceWriteBox(item.TemplateCheckRef, item.CommonCheckRef) != 0)
            return true;
    return false;
}

SIZE CPropColorDetailRGB::ColumnPush() const {
    return DrawsCheckColumn() ? CheckColumnPush() : SIZE{0, 0};
}

// The rows of a pane loaded for the first time go back by the push the column gave them, when it is never
// drawn (the sliders among them; the preview was made where it belongs).
void CPropColorDetailRGB::TakeBackColumnPush() {
    const SIZE push = CheckColumnPush();
    if (push.cx == 0 || DrawsCheckColumn())
        return;
    for (const PageInfoItem& item : PageInfo().Items) {
        if (!MatchesColourModes(item.ColorModes))
            continue;
        if (CWnd* control = GetControl(item.ControlId))
            MoveControlBy(control, -static_cast<int>(push.cx), -static_cast<int>(push.cy));
    }
    // A slider asked for its box when it was made (AddCheckForControl), which in the bulk-edit and
    // common-setting modes dropped it once more.
    if (rules::UsesLumpColumn(SheetMode()))
        for (const SliderLook& look : kSliders)
            if (CWnd* slider = GetControl(look.id))
                MoveControlBy(slider, 0, -static_cast<int>(push.cy));
}

void CPropColorDetailRGB::Refresh() {
    const CMultiModeDialog* pane = PaneObject(GetCurrentPane());
    const bool firstLoad = pane != nullptr && pane->m_NeedsLoad != 0;
    CColourDetailPage::Refresh();
    if (firstLoad)
        TakeBackColumnPush();
    if (Sheet() != nullptr && Sheet()->m_ReadOnly != 0)
        if (CWnd* check = GetControl(IDC_RGB_PHOTO_CHECK))
            check->EnableWindow(false);
    UpdatePhotoControls();
    RecolourPreview();
}

// The sliders keep the focus themselves (their trackbars), whatever their tab stops say.
void CPropColorDetailRGB::FocusOptionControl(int controlId) {
    for (const SliderLook& look : kSliders)
        if (look.id == controlId) {
            if (CWnd* slider = GetControl(controlId))
                slider->SetFocus();
            return;
        }
    CColourDetailPage::FocusOptionControl(controlId);
}
