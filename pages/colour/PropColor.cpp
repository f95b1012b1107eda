#include "PropColor.h"

#include "ColourDetailPage.h"

#include "pages/ColourPageIds.h"
#include "pages/PageStore.h"

#include "controls/ControlMessages.h"
#include "controls/ControlResources.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/PrintOptionPropSheet.h"

#include <array>

namespace {

using namespace sheet;

constexpr std::array kColorBindings = {
    ChoiceBinding(IDC_COLOR_MODE, "CL_CMODE"),
    CheckBinding(IDC_COLOR_RASTER, "OT_RASCC"),
    ChoiceBinding(IDC_COLOR_IMAGE_ADJUST, "CL_ADUSRI"),
    ChoiceBinding(IDC_COLOR_IMAGE_DENSITY, "CL_TCFI", ChoicePolicyT::RawIndex),
    CheckBinding(IDC_COLOR_APPLY_TO_TEXT, "CL_CISTT"),
    ChoiceBinding(IDC_COLOR_TEXT_ADJUST, "CL_ADUSRT"),
    ChoiceBinding(IDC_COLOR_TEXT_DENSITY, "CL_TCFC", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_COLOR_ADJUST, "CL_ADUSR"),
};

// The slider's range: a position p stands for the brightness value p + 5.
constexpr int kSliderMin = -5;
constexpr int kSliderMax = 5;
constexpr int kNeutralBrightness = 5;

// Placement of the slider without a page-information item, and of the preview (page pixels).
constexpr int kSliderTop = 310, kSliderLeft = 18, kSliderWidth = 300;
constexpr int kPreviewTop = 300, kPreviewLeft = 370, kPreviewWidth = 156, kPreviewHeight = 216;

constexpr std::array kEditButtons = {IDC_COLOR_IMAGE_EDIT, IDC_COLOR_TEXT_EDIT, IDC_COLOR_ADJUST_EDIT};

CPrintOptionPropSheet* Sheet() {
    return g_PrintOptionPropSheet;
}

// The brightness a record shows: its OT_BRIGT, neutral when unset.
int BrightnessOf(const ddb::CPrintOption* record) {
    const int value = pages::RecordValue(record, "OT_BRIGT");
    return value == -1 ? kNeutralBrightness : value;
}

} // namespace

UI_MESSAGE_MAP(CPropColor, CPrintOptionPropPage,
               Control<&CPropColor::OnColourModeChanged>(CBN_SELCHANGE, IDC_COLOR_MODE),
               Control<&CPropColor::OnControlChanged>(BN_CLICKED, IDC_COLOR_APPLY_TO_TEXT),
               Message<&CPropColor::OnUserSliderChanged>(UM_USERSLIDERCHANGED))

CPropColor::CPropColor() : CPrintOptionPropPage(IDD_PROP_COLOR) {}

std::span<const sheet::PageBinding> CPropColor::GetBindings() const {
    return kColorBindings;
}

BOOL CPropColor::OnInitDialog() {
    CreateBrightnessSlider();
    CreatePreview();
    CPrintOptionPropPage::OnInitDialog();
    m_Preview.ClearImages();
    m_Preview.AddImage(IDP_COLOR_PREVIEW);
    m_Preview.LoadImages();
    SetBrightness(m_Brightness);
    return TRUE;
}

void CPropColor::CreateBrightnessSlider() {
    int top = kSliderTop, left = kSliderLeft, width = kSliderWidth;
    // An item without a placement of its own (no width) leaves the default one.
    if (PageInfoItem item; GetOptionItem(IDC_COLOR_BRIGHTNESS, &item) && item.PlaceRight > item.PlaceLeft) {
        top = item.PlaceTop;
        left = item.PlaceLeft;
        width = item.PlaceRight - item.PlaceLeft;
    }
    m_BrightnessSlider.CreateWithWidth(top, left, width, this, IDD_USER_SLIDER);
    m_BrightnessSlider.SetDlgCtrlID(IDC_COLOR_BRIGHTNESS);
    m_BrightnessSlider.SetRange(kSliderMin, kSliderMax, 0);
    m_BrightnessSlider.SetLabelFormat(platform::LoadResString(IDS_BRIGHTNESS_FORMAT));
    m_BrightnessSlider.SetLeftIcon(16191);
    m_BrightnessSlider.SetRightIcon(16190);
    m_BrightnessSlider.SetCaptions(IDS_SLIDER_DARKER, IDS_SLIDER_BRIGHTER);
}

void CPropColor::CreatePreview() {
    m_Preview.HideFrame();
    m_Preview.CreateWithSize(kPreviewTop, kPreviewLeft, kPreviewWidth, kPreviewHeight, this,
                             IDD_USER_PREVIEW);
    m_Preview.SetDlgCtrlID(IDC_COLOR_PREVIEW);
}

void CPropColor::SetBrightness(int brightness) {
    if (m_BrightnessSlider.m_hWnd == nullptr)
        return;
    m_BrightnessSlider.SetPos(brightness - kNeutralBrightness);
    m_Preview.CorrectImage(IDP_COLOR_PREVIEW, m_BrightnessSlider.GetPos(), 0, 0);
}

LRESULT CPropColor::OnUserSliderChanged(WPARAM, LPARAM position) {
    const int step = static_cast<int>(position);
    m_Brightness = step + kNeutralBrightness;
    m_Preview.CorrectImage(IDP_COLOR_PREVIEW, step, 0, 0);
    return 1;
}

void CPropColor::LoadFromRecord() {
    CPrintOptionPropPage::LoadFromRecord();
    if (m_Record == nullptr)
        return;
    m_Brightness = BrightnessOf(m_Record);
    SetBrightness(m_Brightness);
}

// The brightness is written only when the page's value differs from what the record shows, so an unset
// value, or one outside the slider's range, stays as it was unless the slider moved.
void CPropColor::StoreBrightness(ddb::CPrintOption* record) {
    if (m_Brightness != BrightnessOf(record))
        pages::WriteRecordValue(record, "OT_BRIGT", m_Brightness);
}

void CPropColor::StoreToRecord(ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    CPrintOptionPropPage::StoreToRecord(record);
    StoreBrightness(record);
}

// Each option whose check-column box is ticked; the further user adjustment (CL_ADUSR) is not among them.
void CPropColor::StoreCheckedToRecord(ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    if (m_hWnd != nullptr)
        UpdateData(true);
    pages::StoreCheckedBindings(*this, record, {IDC_COLOR_ADJUST});
    if (IsControlLumpChecked(IDC_COLOR_BRIGHTNESS))
        StoreBrightness(record);
}

void CPropColor::Refresh() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    CPrintOptionPropPage::Refresh();
    // No user-adjustment editor is registered in this system, so its buttons are never offered.
    for (int id : kEditButtons)
        if (CWnd* button = GetControl(id))
            button->ShowWindow(SW_HIDE);
}

int CPropColor::ColourModeAt(int index) const {
    return sheet::ChoiceMap("CL_CMODE", GetPrinterModel()).ValueAt(index);
}

// Colour mode 4 cannot stand with the APPE RIP: the question offers to switch the RIP to CPSI; refused, the
// previous colour mode is shown again.
void CPropColor::OnColourModeChanged() {
    CPrintOptionPropSheet* sheet = Sheet();
    const int previous = sheet != nullptr ? sheet->m_ColourMode : -1;
    if (!UpdateData(true))
        return;
    const int value = ColourModeAt(BindingNumber(IDC_COLOR_MODE));
    if (CheckColourModeVsApPE(value)) {
        if (sheet != nullptr)
            sheet->m_ColourMode = value;
        Refresh();
        return;
    }
    bool found = false;
    const int index = sheet::ChoiceMap("CL_CMODE", GetPrinterModel()).IndexOf(previous, &found);
    if (!found) {
        RevertControl(IDC_COLOR_MODE);
        return;
    }
    BindingValue(IDC_COLOR_MODE).number = index;
    UpdateData(false);
}

// Leaving the page makes its colour mode the sheet's; a mode the list could not show (the record's own,
// untouched) leaves the sheet's as it is.
BOOL CPropColor::OnKillActive() {
    if (!UpdateData(true))
        return FALSE;
    CPrintOptionPropSheet* sheet = Sheet();
    const sheet::PageBinding* binding = sheet::FindBinding(GetBindings(), IDC_COLOR_MODE);
    if (sheet != nullptr && m_Record != nullptr && binding != nullptr &&
        BindingValue(IDC_COLOR_MODE) != sheet::LoadBinding(*binding, *m_Record, GetBindingEnv())) {
        const int value = ColourModeAt(BindingNumber(IDC_COLOR_MODE));
        if (value != -1)
            sheet->m_ColourMode = value;
    }
    return CPrintOptionPropPage::OnKillActive();
}

void CPropColor::ShowDefaults() {
    if (CPrintOptionPropSheet* sheet = Sheet())
        sheet->m_ColourMode = sheet->m_Defaults.m_Record.CL_CMODE;
    CPrintOptionPropPage::ShowDefaults();
}

void CPropColor::FocusOptionControl(int controlId) {
    if (controlId == IDC_COLOR_BRIGHTNESS) {
        if (CWnd* slider = GetControl(IDC_COLOR_BRIGHTNESS))
            slider->SetFocus();
        return;
    }
    CPrintOptionPropPage::FocusOptionControl(controlId);
}

// The adjustment and density lists take the names the printer profile gives; the colour modes are listed
// again for the printer.
void CPropColor::RefillLists() {
    if (!SheetReadsProfile())
        return;
    const PrinterModelT model = GetPrinterModel();
    for (const auto& [id, key] : {std::pair{IDC_COLOR_IMAGE_ADJUST, "CL_ADUSRI"},
                                  {IDC_COLOR_TEXT_ADJUST, "CL_ADUSRT"},
                                  {IDC_COLOR_ADJUST, "CL_ADUSR"},
                                  {IDC_COLOR_IMAGE_DENSITY, "CL_TCFI"},
                                  {IDC_COLOR_TEXT_DENSITY, "CL_TCFC"}})
        RefillWithProfileNames(GetControl(id), key, model);
    if (CWnd* modes = GetControl(IDC_COLOR_MODE)) {
        FillChoiceTexts(*modes, "CL_CMODE", model);
        const sheet::PageBinding* binding = sheet::FindBinding(GetBindings(), IDC_COLOR_MODE);
        if (binding != nullptr && m_Record != nullptr)
            modes->SendMessage(
                CB_SETCURSEL,
                static_cast<WPARAM>(sheet::LoadBinding(*binding, *m_Record, GetBindingEnv()).number));
        UpdateData(true);
    }
}
