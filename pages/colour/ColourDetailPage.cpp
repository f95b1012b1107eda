#include "ColourDetailPage.h"

#include "catalog/ValueTexts.h"
#include "pages/ColourPageIds.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

// The pane that fits the sheet's colour mode becomes current before the activation shows it and loads the
// record into it.
BOOL CColourDetailPage::OnSetActive() {
    SetCurrentPane(GetPaneIndex());
    Refresh();
    UpdateModeLabel();
    return CPropMultiModePage::OnSetActive();
}

void CColourDetailPage::UpdateModeLabel() {
    int mode = GetColourModeIndex();
    if (mode == -1)
        mode = 1;
    m_ModeLabel =
        platform::LoadResString(IDS_SELECTED_COLOUR_MODE) + GetValueText_CL_CMODE(mode, GetPrinterModel());
    if (CWnd* label = GetPaneControl(m_LabelId))
        label->SetWindowText(m_ModeLabel);
    // The RIP-type line and the mode label stand at the top left of every pane, one under the other: the
    // check column's push would move the RIP line onto the mode label.
    MoveNotesOutOfCheckColumn(GetCurrentPane(), {IDC_COLOR_RIP_LABEL, m_LabelId});
}

int CColourDetailPage::MeasuresCaptionExactly(int controlId) {
    return controlId == IDC_RGB_SOURCE_GROUP || controlId == IDC_CMYK_SOURCE_GROUP ? 1 : 0;
}

int CColourDetailPage::FullColourPaneIndex() {
    switch (GetColourModeIndex()) {
        case 3:
            return 1;
        case 4:
            return 2;
        default:
            return 0;
    }
}
