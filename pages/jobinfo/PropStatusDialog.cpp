/*
 * Fills the job status strip once, in OnInitDialog: it creates the list font and a row-height
 * image list, builds the information texts, sets up and fills the information row, fills the
 * status row, offers the host frame to the sheet and runs the control exchange. Every text comes
 * from the global g_PrintOptionPropSheet through Job() and Record(), which give null without a
 * sheet. OrUnknown replaces any empty value with a resource text. The font and image list are made
 * first because SetUpRow hands both to each list. OnCtlColor paints the dialog with the
 * button-face brush and draws static controls white on a transparent ground.
 */
#include "PropStatusDialog.h"

#include "device/JobRecords.h"
#include "device/JobTexts.h"
#include "platform/Strings.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"

#include <commctrl.h>

namespace {

// The control kinds of WM_CTLCOLOR* as the handler gets them (message - WM_CTLCOLORMSGBOX).
constexpr UINT kCtlColorDialog = WM_CTLCOLORDLG - WM_CTLCOLORMSGBOX;
// With the standard values these are the control kinds 4 (dialog) and 6 (static).
constexpr UINT kCtlColorStatic = WM_CTLCOLORSTATIC - WM_CTLCOLORMSGBOX;

// CreatePointFont takes tenths of a point, so 100 gives 10 points.
constexpr int kListFontPointTenths = 100;

std::string OrUnknown(std::string text) {
    return text.empty() ? platform::LoadResString(IDS_UNKNOWN_SIZE) : text;
}

} // namespace

UI_MESSAGE_MAP(CPropStatusDialog, CDialog, CtlColor<&CPropStatusDialog::OnCtlColor>())

CPropStatusDialog::CPropStatusDialog() : CDialog(IDD_PROP_STATUS) {
    // The brush the dialog background is painted with in OnCtlColor, in the system's button-face
    // colour.
    m_BackgroundBrush.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
}

const ddb::CJobInfo* CPropStatusDialog::Job() {
    // The sheet may hold no job, so this can be null even with a sheet.
    return g_PrintOptionPropSheet != nullptr ? g_PrintOptionPropSheet->m_EditedJob : nullptr;
}

const ddb::CPrintOption* CPropStatusDialog::Record() {
    return g_PrintOptionPropSheet != nullptr ? &g_PrintOptionPropSheet->m_WorkingOption : nullptr;
}

void CPropStatusDialog::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_STATUS_INFO_ROW, m_InfoList);
    DDX_Control(dx, IDC_STATUS_ROW, m_StatusList);
}

BOOL CPropStatusDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    {
        // A 10-point font of the rich-text face, drawn smoothed.
        CClientDC dc(m_hWnd);
        CFont pointFont;
        LOGFONTA font{};
        // If the font cannot be made or read back, m_ListFont stays uncreated and the lists get
        // its handle as it is.
        if (pointFont.CreatePointFont(kListFontPointTenths, platform::LoadResString(IDS_ERROR_DETAIL_FACE),
                                      dc) &&
            pointFont.GetLogFont(&font)) {
            font.lfOutPrecision = OUT_OUTLINE_PRECIS;
            font.lfQuality = ANTIALIASED_QUALITY;
            m_ListFont.CreateFontIndirect(font);
        }
    }
    // A list view row is as tall as its small images, so these 1-pixel-wide images make each row
    // RowHeight (15) pixels high.
    m_RowHeightImages.Create(1, RowHeight, ILC_COLOR24, 0, 1);
    BuildInfoTexts();
    SetUpInfoList();
    ShowJobStatus();
    NotifySheet();
    return UpdateData(false) ? TRUE : FALSE;
}

// ---- The information row ----

void CPropStatusDialog::BuildInfoTexts() {
    // Cleared first so a second build does not append to the first. The push order (owner, page
    // count, paper size) is the column order FillInfoList uses.
    m_InfoTexts.clear();
    AddOwnerText();
    AddPageCountText();
    AddPaperSizeText();
}

void CPropStatusDialog::AddOwnerText() {
    const ddb::CPrintOption* record = Record();
    m_InfoTexts.push_back(
        platform::LoadResString(IDS_STRIP_OWNER) +
        OrUnknown(record != nullptr ? ddb::GetExtensionOwner(record->m_Extension) : std::string()));
}

// The sheet's number is the page count of the job the sheet holds (the strip's job), so the count shows
// alone unless a host's sheet holds another.
void CPropStatusDialog::AddPageCountText() {
    const ddb::CJobInfo* job = Job();
    std::string count;
    // Job() is non-null only with a sheet, so the sheet pointer below is safe to use here.
    if (job != nullptr)
        count = FormatJobPageCount(job->m_Head.m_PageCount, job->m_Head.m_PageCount,
                                   g_PrintOptionPropSheet->m_SheetMode == SheetMode_BuildEdit);
    m_InfoTexts.push_back(platform::LoadResString(IDS_STRIP_PAGE_COUNT) + OrUnknown(std::move(count)));
}

void CPropStatusDialog::AddPaperSizeText() {
    // Nothing is pushed here. The info row then has two texts, and its third column stays empty.
    if (g_PrintOptionPropSheet == nullptr || g_PrintOptionPropSheet->m_SheetMode == SheetMode_BuildOpt)
        return;
    const ddb::CJobInfo* job = Job();
    m_InfoTexts.push_back(platform::LoadResString(IDS_STRIP_PAPER_SIZE) +
                          OrUnknown(job != nullptr
                                        ? GetJobPaperSizeText(*job, g_PrintOptionPropSheet->m_LengthUnit)
                                        : std::string()));
}

void CPropStatusDialog::SetUpRow(CCommonPrinterStatusListCtrl& list, int columns, COLORREF background) {
    for (int column = 0; column < columns; ++column)
        list.InsertColumn(column, "");
    ::EnableScrollBar(m_hWnd, SB_HORZ, ESB_DISABLE_BOTH);
    ::ShowScrollBar(m_hWnd, SB_HORZ, FALSE);
    list.SetImageList(m_RowHeightImages.m_hImageList, LVSIL_SMALL);
    // Both the control's own drawing colour and the list view's background are set, so they agree.
    list.m_BackColor = background;
    list.SetBkColor(background);
    list.m_TextColor = RowTextColour;
    // The lists draw with the strip's font handle; the strip keeps m_ListFont alive as long as
    // they exist.
    list.m_Font = m_ListFont.Handle();
}

void CPropStatusDialog::SetUpInfoList() {
    SetUpRow(m_InfoList, 3, InfoRowColour);
    FillInfoList();
}

void CPropStatusDialog::FillInfoList() {
    // Stops at the number of texts, so a missing paper size leaves column 2 empty rather than
    // reading past the vector.
    for (std::size_t column = 0; column < m_InfoTexts.size() && column < 3; ++column)
        m_InfoList.SetItem(0, static_cast<int>(column), 0, -1, m_InfoTexts[column], 0);
    RECT client{};
    m_InfoList.GetClientRect(&client);
    // For example, a client width of 503 gives fifth = 100, so the widths are 200, 100 and 200,
    // and the 3 remaining pixels stay unused.
    const int fifth = (client.right - client.left) / 5;
    m_InfoList.SetColumnWidth(0, 2 * fifth);
    m_InfoList.SetColumnWidth(1, fifth);
    m_InfoList.SetColumnWidth(2, 2 * fifth);
}

// ---- The status row ----

// The status line is made for the model type of the sheet's printer.
void CPropStatusDialog::ShowJobStatus() {
    const ddb::CJobInfo* job = Job();
    // The label is always shown. The job's status is appended only when a job is attached.
    m_StatusText = platform::LoadResString(IDS_STRIP_JOB_STATE);
    if (job != nullptr)
        m_StatusText += GetJobInfoStatusText(*job, g_PrintOptionPropSheet->m_LengthUnit,
                                             CPrintOptionPropPage::GetPrinterModel());
    SetUpRow(m_StatusList, 1, StatusRowColour);
    m_StatusList.SetVerticalScrollOnly(1);
    m_StatusList.SetItem(0, 0, 0, -1, m_StatusText, 0);
    RECT client{};
    m_StatusList.GetClientRect(&client);
    // The single column spans the whole client width, so the status text has the row to itself.
    m_StatusList.SetColumnWidth(0, client.right - client.left);
}

void CPropStatusDialog::NotifySheet() {
    if (g_PrintOptionPropSheet != nullptr)
        g_PrintOptionPropSheet->NotifyHost(IDC_STATUS_HOST_FRAME, this);
}

HBRUSH CPropStatusDialog::OnCtlColor(HDC dc, HWND, UINT type) {
    // Default processing runs for every kind. Its brush is returned only for kinds other than
    // dialog and static.
    const LRESULT answer = Default();
    if (type == kCtlColorDialog)
        return m_BackgroundBrush.Handle();
    if (type == kCtlColorStatic) {
        ::SetTextColor(dc, RowTextColour);
        ::SetBkMode(dc, TRANSPARENT);
        // The null brush paints no background, so static texts show the dialog's colour behind
        // them.
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }
    return reinterpret_cast<HBRUSH>(answer);
}
