/*
 * Shared base for layout pages that carry a saddle-finishing choice, set up with the ids and
 * option keys in m_Controls. At init it shows the finished-size range and the trimming and
 * square-fold icons after the layout page's own init. A change of the saddle row is checked
 * against stapling, punching and folding in turn, each on a scratch record built from the page,
 * before the layout page's own check. It also enables the offset option that only the saddle
 * option holds out, and validates layout first, then the rows rechecked on leave.
 */
#include "SaddleFinishingPage.h"

#include "controls/ControlResources.h"
#include "device/PageInfo.h"
#include "rules/Availability.h"
#include "rules/FinishingPreview.h"

#include <array>

namespace {

using sheet::ControlValue;
using sheet::PageBinding;

// The finishing options a saddle choice is checked against, in order.
constexpr std::array<OptionKey, 3> kFinishingKeys{key::OUT_STPL, key::OUT_PNCH, key::OUT_FOLD};

} // namespace

CSaddleFinishingPage::CSaddleFinishingPage(UINT dialogTemplateId, const Controls& controls)
    : CPropLayout(dialogTemplateId), m_Controls(controls) {}

BOOL CSaddleFinishingPage::OnInitDialog() {
    const BOOL result = CPropLayout::OnInitDialog();
    SetFinishedSizeRange();
    ShowFinishingIcons();
    return result;
}

void CSaddleFinishingPage::SetFinishedSizeRange() {
    // The bounds are held in hundredths of a millimetre and shown divided by 100.
    ShowRangeText(GetDlgItem(m_Controls.finishedSizeRange), FinishedSizeMin / 100.0, FinishedSizeMax / 100.0,
                  1);
}

void CSaddleFinishingPage::ShowFinishingIcons() {
    const std::pair<int, UINT> icons[] = {{m_Controls.trimIcon, IDI_OUT_TRIMMING},
                                          {m_Controls.squareFoldIcon, IDI_OUT_SQUARE_FOLD}};
    for (const auto& [controlId, iconId] : icons) {
        PageInfoItem item;
        // An icon is drawn only when the page information has the item and marks it visible.
        if (GetOptionItem(controlId, &item) != 0 && item.Visibility != 0)
            ShowIcon(static_cast<CStatic*>(GetDlgItem(controlId)), iconId, 1);
    }
}

void CSaddleFinishingPage::EnableByRules(CWnd* control, std::string_view key,
                                         const ddb::CPrintOption* record) {
    // The offset option is enabled with its box when the saddle option alone holds it out; every
    // other key follows the layout rules.
    if (KeyIs(key, m_Controls.offsetKey) &&
        IsHeldOutOnlyBy(record, m_Controls.key, m_Controls.offsetKey, GetPrinterModel())) {
        EnableWithBox(control, true);
        return;
    }
    CPropLayout::EnableByRules(control, key, record);
}

int CSaddleFinishingPage::CheckBindingChange(const PageBinding& row, const ControlValue& before) {
    // A refused saddle change returns 0 without running the layout page's check.
    if (row.controlId == m_Controls.saddle && !CheckSaddleFinishing())
        return 0;
    return CPropLayout::CheckBindingChange(row, before);
}

int CSaddleFinishingPage::CheckSaddleFinishing() {
    // Stops at the first declined conflict, so the later keys are not asked.
    for (OptionKey key : kFinishingKeys)
        if (!CheckSaddleConflict(key))
            return 0;
    return 1;
}

int CSaddleFinishingPage::CheckSaddleConflict(OptionKey otherKey) {
    // The controls are read into the rows before the scratch record is filled, so the conflict is
    // judged on what the page shows.
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    switch (AskConflict(scratch, m_Controls.key, otherKey)) {
        case CONFLICT_DECLINED:
            return 0;
        // After a resolved conflict the output page's overview is marked dirty; any answer other
        // than declined lets the change through.
        case CONFLICT_RESOLVED:
            if (Sheet() != nullptr)
                if (CPrintOptionPropPage* output = Sheet()->GetPage(PageType_OutPut))
                    output->SetOverviewDirty(1);
            return 1;
        default:
            return 1;
    }
}

// The layout checks, then the rows checked on leaving (the saddle choice among them).
int CSaddleFinishingPage::Validate() {
    if (!CPropLayout::Validate())
        return 0;
    return RecheckRowsOnLeave();
}

int CSaddleFinishingPage::ValidateRowOf(int controlId) {
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    const PageBinding* row = FindRow(controlId);
    // A control with no row, or a row not present on the page, counts as valid.
    return row == nullptr || !IsRowPresent(*row) ? 1 : ValidateRow(*row);
}
