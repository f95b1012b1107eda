#include "PropMixSize.h"

#include "MixSizeResources.h"

#include "catalog/ValueTexts.h"
#include "controls/ControlResources.h"
#include "sheet/PageBindings.h"

#include <algorithm>

namespace {

using namespace sheet;

// The preview's place on the page, in pixels.
constexpr int kPreviewTop = 300, kPreviewLeft = 370, kPreviewWidth = 156, kPreviewHeight = 216;
constexpr int kPreviewMargin = 8; // to the page's right and bottom edges

constexpr PageBinding ListRow(int id, OptionKey key, ListSupplier entries, CustomLoad load) {
    return WithEntries(CustomBinding(id, key, BindingKindT::Choice, load, &CPropMixSize::StoreWord), entries);
}

// Refused on leaving, the switch keeps the state it shows (the check puts back the state it began with).
constexpr PageBinding kMixSizeBindings[] = {
    KeepsRefusedChoice(CustomBinding(IDC_MIX_PRINT, key::OUT_SMX, BindingKindT::Check,
                                     &CPropMixSize::LoadPrintMixed, &CPropMixSize::StoreWord)),
    ListRow(IDC_MIX_FIRST_SIZE, key::OUT_SMXFSZ, &CatalogEntries<key::OUT_SMXFSZ>,
            &CPropMixSize::LoadFirstSize),
    ListRow(IDC_MIX_FIRST_ORIENTATION, key::OUT_SMXFOR, &CatalogEntries<key::OUT_SMXFOR>,
            &CPropMixSize::LoadFirstOrientation),
    // The size paired with the first page's: shown, never stored.
    TypedAs(CustomBinding(IDC_MIX_OTHER_SIZE, {}, BindingKindT::Text, &CPropMixSize::LoadPairedSize, nullptr),
            EditClassT::Option),
    ListRow(IDC_MIX_OTHER_ORIENTATION, key::OUT_SMXMOR, &CatalogEntries<key::OUT_SMXMOR>,
            &CPropMixSize::LoadMixedOrientation),
    ListRow(IDC_MIX_ROTATION, key::OUT_SMXROT, &CatalogEntries<key::OUT_SMXROT>, &CPropMixSize::LoadRotation),
};

// Every leave checks the switch again against the keys it may clash with, whatever it shows.
constexpr LeaveCheck kMixSizeLeaveChecks[] = {
    RecheckRowBy<&CPropMixSize::CheckMixedSizeConflicts>(IDC_MIX_PRINT),
};

pages::MixedSizeShown Shown(const ddb::CPrintOption& record) {
    return pages::ShowMixedSize(record.m_Record.m_SmxWord);
}

std::string SizeName(int code) {
    return code < 0 ? std::string() : GetValueText_OUT_SMXFSZ(code);
}

} // namespace

CPropMixSize::CPropMixSize() : CPrintOptionPropPage(IDD_PROP_MIXSIZE) {}

std::span<const PageBinding> CPropMixSize::GetBindings() const {
    return kMixSizeBindings;
}

std::span<const LeaveCheck> CPropMixSize::GetLeaveChecks() const {
    return kMixSizeLeaveChecks;
}

BOOL CPropMixSize::OnInitDialog() {
    CreatePreview();
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    m_Preview.ClearImages();
    m_Preview.AddImage(IDP_MIX_PREVIEW);
    m_Preview.LoadImages();
    return result;
}

void CPropMixSize::CreatePreview() {
    m_Preview.HideFrame();
    m_Preview.CreateWithSize(kPreviewTop, kPreviewLeft, kPreviewWidth, kPreviewHeight, this,
                             IDD_USER_PREVIEW);
    m_Preview.SetDlgCtrlID(IDC_MIX_PREVIEW);
}

// At its place, or nearer to the page's corner where the page the sheet gives is smaller than that place
// needs (another dialog font), so that the picture is never cut by the page's edge. The sheet sizes the
// page after it is made, so this runs at every activation.
void CPropMixSize::PlacePreview() {
    if (m_Preview.m_hWnd == nullptr)
        return;
    RECT page{};
    GetClientRect(&page);
    int top = kPreviewTop;
    int left = kPreviewLeft;
    if (page.bottom > 0 && top + kPreviewHeight + kPreviewMargin > page.bottom)
        top = std::max(0, static_cast<int>(page.bottom) - kPreviewHeight - kPreviewMargin);
    if (page.right > 0 && left + kPreviewWidth + kPreviewMargin > page.right)
        left = std::max(0, static_cast<int>(page.right) - kPreviewWidth - kPreviewMargin);
    m_Preview.PlaceWithSize(top, left, kPreviewWidth, kPreviewHeight);
}

BOOL CPropMixSize::OnSetActive() {
    const BOOL result = CPrintOptionPropPage::OnSetActive();
    PlacePreview();
    return result;
}

// ---- Rows ----

ControlValue CPropMixSize::LoadPrintMixed(ListSource&, const ddb::CPrintOption& record) {
    return {Shown(record).printMixed, {}};
}
ControlValue CPropMixSize::LoadFirstSize(ListSource&, const ddb::CPrintOption& record) {
    return {Shown(record).firstSize, {}};
}
ControlValue CPropMixSize::LoadFirstOrientation(ListSource&, const ddb::CPrintOption& record) {
    return {Shown(record).firstOrientation, {}};
}
ControlValue CPropMixSize::LoadMixedOrientation(ListSource&, const ddb::CPrintOption& record) {
    return {Shown(record).mixedOrientation, {}};
}
ControlValue CPropMixSize::LoadRotation(ListSource&, const ddb::CPrintOption& record) {
    return {Shown(record).rotation, {}};
}
ControlValue CPropMixSize::LoadPairedSize(ListSource&, const ddb::CPrintOption& record) {
    return {0, SizeName(pages::PairedMixedSize(pages::MixedSizeAt(Shown(record).firstSize)))};
}

// Whichever control changed, the word is written whole from what the page shows.
void CPropMixSize::StoreWord(ListSource& source, const ControlValue&, ddb::CPrintOption& record) {
    record.m_Record.m_SmxWord = pages::WordOfShownMixedSize(static_cast<CPropMixSize&>(source).ShownState());
}

pages::MixedSizeShown CPropMixSize::ShownState() {
    return {BindingNumber(IDC_MIX_PRINT), BindingNumber(IDC_MIX_FIRST_SIZE),
            BindingNumber(IDC_MIX_FIRST_ORIENTATION), BindingNumber(IDC_MIX_OTHER_ORIENTATION),
            BindingNumber(IDC_MIX_ROTATION)};
}

std::string CPropMixSize::GetPairedSizeText() {
    return SizeName(pages::PairedMixedSize(pages::MixedSizeAt(BindingNumber(IDC_MIX_FIRST_SIZE))));
}

// ---- Changes and checks ----

void CPropMixSize::OnBindingChanged(const PageBinding& row) {
    if (row.controlId != IDC_MIX_FIRST_SIZE)
        return;
    BindingValue(IDC_MIX_OTHER_SIZE).text = GetPairedSizeText();
    if (m_hWnd != nullptr)
        UpdateData(false);
}

int CPropMixSize::CheckBindingChange(const PageBinding& row, const ControlValue&) {
    return row.controlId == IDC_MIX_PRINT ? CheckMixedSizeConflicts() : 1;
}

int CPropMixSize::CheckMixedSizeConflicts() {
    for (OptionKey key : kConflictKeys)
        if (!CheckMixedSizeConflict(key))
            return 0;
    return 1;
}

int CPropMixSize::CheckMixedSizeConflict(OptionKey otherKey) {
    const OptionKey keys[] = {otherKey};
    return RunConflictChain(key::OUT_SMX, keys);
}
