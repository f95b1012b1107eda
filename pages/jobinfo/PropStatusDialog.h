#pragma once
// The job status strip: a child dialog the settings sheet shows above its pages while it edits an attached
// job (CPrintOptionPropSheet::ShowStatusDialog creates it through the factory the pages library registers).
// One row shows the job's status, the row below it the job's owner, page count and paper size; the frame at
// the right is offered to a host's sheet (NotifySheet). The texts are computed once, when the strip opens;
// the strip changes nothing.
//
// Ownership: the strip owns its two list controls (subclassed), their font, their row-height image list and
// its background brush.
#include "JobInfoResources.h"

#include "controls/StatusListCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"

#include <string>
#include <vector>

namespace ddb {
class CJobInfo;
class CPrintOption;
} // namespace ddb

class CPropStatusDialog : public CDialog {
public:
    // The colours of the two rows (status row, information row) and of their text.
    static constexpr COLORREF StatusRowColour = RGB(95, 102, 127);
    static constexpr COLORREF InfoRowColour = RGB(131, 139, 166);
    static constexpr COLORREF RowTextColour = RGB(255, 255, 255);
    static constexpr int RowHeight = 15; // pixels; the height of the row-height images

    CPropStatusDialog();

    BOOL OnInitDialog() override;

    // ---- The strip's own operations ----
    virtual void ShowJobStatus();
    virtual void SetUpInfoList();
    // Offers the host frame to the sheet (CPrintOptionPropSheet::NotifyHost).
    virtual void NotifySheet();
    virtual void BuildInfoTexts();
    virtual void AddOwnerText();
    virtual void AddPageCountText();
    // Nothing in the build-option mode (4).
    virtual void AddPaperSizeText();
    // The texts into row 0; the columns share the width 2:1:2.
    virtual void FillInfoList();

    // What the strip shows (read by tests).
    const std::vector<std::string>& InfoTexts() const { return m_InfoTexts; }
    const std::string& StatusText() const { return m_StatusText; }

    CCommonPrinterStatusListCtrl m_InfoList;
    CCommonPrinterStatusListCtrl m_StatusList;

    UI_DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT type);

private:
    // The attached job and the working record of the open sheet (null without them).
    static const ddb::CJobInfo* Job();
    static const ddb::CPrintOption* Record();
    // Sets up a row list: its columns, no horizontal scroll bar, the row height, colours and font.
    void SetUpRow(CCommonPrinterStatusListCtrl& list, int columns, COLORREF background);

    std::vector<std::string> m_InfoTexts;
    std::string m_StatusText;
    CBrush m_BackgroundBrush;
    CFont m_ListFont;
    CImageList m_RowHeightImages;
};
