#include "PropExtra.h"

#include "ImageQualityResources.h"

#include "controls/ControlResources.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/SheetRules.h"

#include <array>

namespace {

using namespace sheet;

// The slider's positions; position 0 (the value 3) is neutral.
constexpr int kSharpnessMin = -3, kSharpnessMax = 6, kNeutralSharpness = 3;
constexpr std::array<int, 10> kSharpnessValues = {0, 1, 2, 3, 7, 4, 8, 5, 9, 6};
static_assert(kSharpnessValues.size() == kSharpnessMax - kSharpnessMin + 1);

constexpr PageBinding kExtraBindings[] = {
    // A printer mode whose APPE question was declined shows the record's printer mode again (the first entry
    // where the list lacks it), not the entry chosen before.
    ShowsRecordWhenRefused(WithQuestions(ChoiceBinding(IDC_EXTRA_PMODE, key::CL_PMODE))),
    ChoiceBinding(IDC_EXTRA_OVERPRINT, key::OT_PSOP, ChoicePolicyT::RawIndex),
    StateCheckBinding(IDC_EXTRA_KOVERPRINT, key::OT_KOVER),
    ByColourMode(CatalogListBinding(IDC_EXTRA_IMAGE_TYPE, key::OT_IMGS, AbsentT::First)),
    WithProfileNames(CatalogListBinding(IDC_EXTRA_IMAGE_CALIB, key::OT_IMGC, AbsentT::First)),
    StateCheckBinding(IDC_EXTRA_APPLY_TO_TEXT, key::OT_IQISTT),
    ByColourMode(CatalogListBinding(IDC_EXTRA_TEXT_TYPE, key::OT_TXTS, AbsentT::First)),
    WithProfileNames(CatalogListBinding(IDC_EXTRA_TEXT_CALIB, key::OT_TXTC, AbsentT::First)),
    SliderListBinding(IDC_EXTRA_SHARPNESS, key::OT_SHRPN, kSharpnessMin, kSharpnessMax,
                      &CPropExtra::GetSharpnessValues, kNeutralSharpness),
    StateCheckBinding(IDC_EXTRA_KNOCKOUT_WHITE, key::OUT_WOKNT),
    ChoiceBinding(IDC_EXTRA_SHARPNESS_AREA, key::OT_SHRPNA),
    CatalogListBinding(IDC_EXTRA_GLOSS, key::OT_GLSCTRL), // the position is the level
    StateCheckBinding(IDC_EXTRA_STRONG_GLOSS, key::OT_GRSUP),
};

// Placement of the slider without a page-information item of its own (page pixels).
constexpr int kSliderTop = 330, kSliderLeft = 20, kSliderWidth = 300;

} // namespace

CPropExtra::CPropExtra() : CPrintOptionPropPage(IDD_PROP_EXTRA) {}

std::span<const PageBinding> CPropExtra::GetBindings() const {
    return kExtraBindings;
}

// The slider exists before the base's initialisation, so it is a row like the others.
BOOL CPropExtra::OnInitDialog() {
    CreateSharpnessSlider();
    CPrintOptionPropPage::OnInitDialog();
    m_ColourModeClass = GetColourModeClass(GetBindingEnv().colourMode);
    if (PageInfoItem item; GetOptionItem(IDC_EXTRA_GLOSS_ICON, &item) && item.Visibility != 0 &&
                           m_GlossIcon.SubclassDlgItem(IDC_EXTRA_GLOSS_ICON, this))
        ShowIcon(&m_GlossIcon, IDI_EXTRA_GLOSS_NOTE, 0);
    return TRUE;
}

void CPropExtra::CreateSharpnessSlider() {
    const ItemPlace place = PlaceOfItem(IDC_EXTRA_SHARPNESS, {kSliderTop, kSliderLeft, kSliderWidth});
    m_SharpnessSlider.CreateWithWidth(place.top, place.left, place.width, this, IDD_USER_SLIDER);
    m_SharpnessSlider.SetDlgCtrlID(IDC_EXTRA_SHARPNESS);
    m_SharpnessSlider.SetRange(kSharpnessMin, kSharpnessMax, 0);
    m_SharpnessSlider.SetLabelFormat(platform::LoadResString(IDS_SHARPNESS_FORMAT));
    m_SharpnessSlider.SetLeftIcon(IDI_EXTRA_SHARPNESS_WEAKER);
    m_SharpnessSlider.SetRightIcon(IDI_EXTRA_SHARPNESS_STRONGER);
    m_SharpnessSlider.SetCaptions(IDS_SLIDER_WEAKER, IDS_SLIDER_STRONGER);
}

// The document-type lists follow the sheet's colour mode at every load. An activation under a colour mode of
// another class than the one they were last filled for gives a document type the new list lacks the default
// (the sheet's OK does so too, whether or not the page was shown, for a colour mode of another class than the
// one the sheet opened with).
BOOL CPropExtra::OnSetActive() {
    const int colourMode = GetBindingEnv().colourMode;
    if (const int colourModeClass = GetColourModeClass(colourMode); colourModeClass != m_ColourModeClass) {
        m_ColourModeClass = colourModeClass;
        if (Sheet() != nullptr && m_Record != nullptr)
            Sheet()->ReplaceAbsentDocumentTypes(*m_Record, colourMode);
    }
    return CPrintOptionPropPage::OnSetActive();
}

void CPropExtra::OnRecordHandedOver() {
    m_ColourModeClass = GetColourModeClass(GetBindingEnv().colourMode);
}

ValueList CPropExtra::GetSharpnessValues(ListSource&) {
    ValueList list;
    list.values.assign(kSharpnessValues.begin(), kSharpnessValues.end());
    return list;
}

int CPropExtra::SharpnessValueAt(int index) {
    return index >= 0 && index < static_cast<int>(kSharpnessValues.size())
               ? kSharpnessValues[static_cast<std::size_t>(index)]
               : kSharpnessValues.front();
}

int CPropExtra::SharpnessIndexOf(int value) {
    for (std::size_t i = 0; i < kSharpnessValues.size(); ++i)
        if (kSharpnessValues[i] == value)
            return static_cast<int>(i);
    return 0;
}

void CPropExtra::FillPrinterModeList() {
    if (const PageBinding* row = FindRow(IDC_EXTRA_PMODE))
        FillRowList(*row);
}

void CPropExtra::FillOverprintList() {
    if (const PageBinding* row = FindRow(IDC_EXTRA_OVERPRINT))
        FillRowList(*row);
}

void CPropExtra::FillSharpnessAreaList() {
    if (const PageBinding* row = FindRow(IDC_EXTRA_SHARPNESS_AREA))
        FillRowList(*row);
}

void CPropExtra::LoadCheckValues() {
    ReloadBindingsOf({key::OT_KOVER, key::OT_IQISTT, key::OUT_WOKNT, key::OT_GLSCTRL, key::OT_GRSUP});
}

int CPropExtra::GetColourModeClass(int colourMode) {
    return sheetrules::ColourModeClass(colourMode);
}

// The slider keeps the focus itself (its trackbar).
void CPropExtra::FocusOptionControl(int controlId) {
    if (controlId == IDC_EXTRA_SHARPNESS) {
        if (CWnd* slider = GetControl(IDC_EXTRA_SHARPNESS))
            slider->SetFocus();
        return;
    }
    CPrintOptionPropPage::FocusOptionControl(controlId);
}
