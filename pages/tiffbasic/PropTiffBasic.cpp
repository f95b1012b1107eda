#include "PropTiffBasic.h"

#include "TiffBasicResources.h"
#include "pages/PageResources.h"

#include "controls/ControlMessages.h"
#include "controls/ControlResources.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <utility>

namespace {

using namespace sheet;

// The slider's positions -2 .. +2 stand for the density levels 1 .. 5; 3 is the middle.
constexpr int kDensityMin = -2, kDensityMax = 2, kMiddleDensity = 3;

// Placement of the slider without a page-information item that places it (page pixels).
constexpr int kSliderTop = 85, kSliderLeft = 18, kSliderWidth = 300;

constexpr PageBinding kTiffBasicBindings[] = {
    JobNameBinding(IDC_BASIC_JOBNAME, 255),
    // Ticked merges the separations (0); any value but 1 shows ticked.
    CheckBinding(IDC_TIFF_MERGE_SEPARATIONS, key::OT_COMPO, CheckLoadT::NotOne, CheckStoreT::Inverted),
    SliderBinding(IDC_TIFF_DENSITY, key::OBT_DGAINLV, kDensityMin, kDensityMax, kMiddleDensity,
                  kMiddleDensity),
    WithSpin(ShowingOutside(IntEditBinding(IDC_BASIC_COPIES, key::PG_NUMBR, 1, 9999, 1, IDS_COPIES_RANGE, 4),
                            EditOutsideT::ShownAboveZero),
             IDC_BASIC_COPIES_SPIN),
    // An unset spool option shows "保存しない"; a value outside the three checks no button.
    FirstWhenUnset(RadioGroupBinding(key::SP_SPOPT,
                                     {IDC_BASIC_SPOOL_NONE, IDC_BASIC_SPOOL_AFTER, IDC_BASIC_SPOOL_ONLY})),
    StateCheckBinding(IDC_TIFF_ALLOW_DELETE, key::OUT_LOCK),
    TrayBinding(IDC_BASIC_TRAY, key::PG_PTRAY, TrayOffer_Automatic),
    // The output faces and the offset outputs of the model: the position is the value.
    ChoiceBinding(IDC_TIFF_FACE, key::OUT_FACE, ChoicePolicyT::RawIndex),
    // A tray named like a stacker or finisher destination is marked while the profile does not report that
    // hardware; this page offers no external finisher, so that hardware never marks an entry here.
    WithMarks(CatalogListBinding(IDC_TIFF_OUTPUT_TRAY, key::OUT_TRAY, AbsentT::First), MarksT::MissingTrays),
    ChoiceBinding(IDC_TIFF_OFFSET, key::OUT_OFST, ChoicePolicyT::RawIndex),
};

constexpr CopiesControls kTiffBasicCopies{IDC_BASIC_COPIES, IDC_BASIC_COPIES_SPIN, IDC_BASIC_SPECIFY_COPIES,
                                          true};

} // namespace

UI_MESSAGE_MAP(CProp1BitTiffBasic, CPropBasic,
               Message<&CProp1BitTiffBasic::OnUserSliderChanged>(UM_USERSLIDERCHANGED))

CProp1BitTiffBasic::CProp1BitTiffBasic() : CPropBasic(IDD_PROP_1BIT_TIFF_BASIC) {}

std::span<const PageBinding> CProp1BitTiffBasic::GetBindings() const {
    return kTiffBasicBindings;
}

BOOL CProp1BitTiffBasic::OnInitDialog() {
    CreateDensitySlider();
    return CPropBasic::OnInitDialog();
}

void CProp1BitTiffBasic::CreateDensitySlider() {
    const ItemPlace place = PlaceOfItem(IDC_TIFF_DENSITY, {kSliderTop, kSliderLeft, kSliderWidth});
    m_DensitySlider.CreateWithWidth(place.top, place.left, place.width, this, IDD_USER_SLIDER);
    m_DensitySlider.SetRange(kDensityMin, kDensityMax, 0);
    m_DensitySlider.SetLabelFormat(platform::LoadResString(IDS_TIFF_DENSITY_FORMAT));
    m_DensitySlider.SetLeftIcon(IDI_TIFF_DENSITY_LIGHTER);
    m_DensitySlider.SetRightIcon(IDI_TIFF_DENSITY_DARKER);
    m_DensitySlider.SetDlgCtrlID(IDC_TIFF_DENSITY);
    m_DensitySlider.SetCaptions(IDS_TIFF_DENSITY_LIGHTER, IDS_TIFF_DENSITY_DARKER);
    if (CWnd* merge = GetDlgItem(IDC_TIFF_MERGE_SEPARATIONS))
        m_DensitySlider.SetWindowPos(merge, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CProp1BitTiffBasic::SetDensityPosition(int level) {
    if (m_DensitySlider.m_hWnd != nullptr)
        m_DensitySlider.SetPos(level - kMiddleDensity);
}

int CProp1BitTiffBasic::OnDensityChanged(int controlId, int position) {
    OnSliderChanged(static_cast<WPARAM>(controlId), static_cast<LPARAM>(position));
    return 1;
}

LRESULT CProp1BitTiffBasic::OnUserSliderChanged(WPARAM controlId, LPARAM position) {
    return OnDensityChanged(static_cast<int>(controlId), static_cast<int>(position));
}

int CProp1BitTiffBasic::ValueAt_OUT_TRAY(int index) {
    return ChoiceMap(key::OUT_TRAY, GetPrinterModel()).ValueAt(index, ChoiceMap::OutOfRangeT::FirstValue);
}

int CProp1BitTiffBasic::IndexOf_OUT_TRAY(int value) {
    return ChoiceMap(key::OUT_TRAY, GetPrinterModel()).IndexOf(value);
}

const sheet::CopiesControls& CProp1BitTiffBasic::GetCopiesControls() const {
    return kTiffBasicCopies;
}

// A page without its window, or whose controls cannot be read, stores nothing (OUT_COLT neither).
void CProp1BitTiffBasic::StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) {
    if (record == nullptr || m_hWnd == nullptr || !UpdateData(true))
        return;
    StoreRows(*record, store);
    ApplyForcedValues(*record);
}

void CProp1BitTiffBasic::ApplyForcedValues(ddb::CPrintOption& result) {
    result.m_Record.OUT_COLT = 1;
}

void CProp1BitTiffBasic::FocusOptionControl(int controlId) {
    if (controlId == IDC_TIFF_DENSITY) {
        if (CWnd* slider = GetControl(IDC_TIFF_DENSITY))
            slider->SetFocus();
        return;
    }
    CPropBasic::FocusOptionControl(controlId);
}
