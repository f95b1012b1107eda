#pragma once
// The imposition page (page type 29): the layout page's imposition mode. Which imposition settings file of
// the server is used (by number; the printer profile names them), page numbers on the imposed sheets with
// their settings file, the cover and body paper of 2x1 saddle-stitched output (trays and stocks), offset
// output of each set, saddle stitching or folding, trimming to a finished size, square-back finishing, the
// output range and aligning head and tail. The output settings of imposition are on the layout output page.
//
// Every control that shows an option is a row of the binding table: the lists, the two tray lists (the body
// list offers "表紙と同じ" first, never the manual-feed or special tray, and shows a body tray it lacks as
// the automatic entry), the two stock blocks (name edit, or the job modes' stock list, with its edit button),
// the boxes and the finished size. Beyond the table the page adds the picture of page numbers on or off, the
// offset output checked against record splitting (PG_RECDV), the saddle choice checked against the output
// page's finishing (the shared CSaddleFinishingPage), and the edit button of the settings file, which calls a
// host's imposition-settings editor (g_ImpositionSettingsEditor) and is hidden while no host registered one.
#include "ImpositionResources.h"

#include "../booklet/SaddleFinishingPage.h"

#include "controls/PngImages.h"

#include <span>

class CPrintOptionPropPage;

// A host's editor of imposition settings files: called with the host's context (the sheet's imposition
// editing context) and the page. Nothing in this system registers one; the edit button stays hidden then.
using ImpositionSettingsEditorT = void (*)(void* context, CPrintOptionPropPage* page);
extern ImpositionSettingsEditorT g_ImpositionSettingsEditor;

class CPropImposition : public CSaddleFinishingPage {
public:
    CPropImposition();

    // The sheet's host-callback entry that holds the host's imposition editing context.
    static constexpr std::size_t ImpositionEditContextSlot = 1;

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    // The finished size, the offset output against record splitting, the layout mode, then the saddle choice.
    std::span<const sheet::LeaveCheck> GetLeaveChecks() const override;
    int Validate() override;
    // Base refresh, the page-number picture and the settings file's edit button.
    void Refresh() override;

    // ---- The page's own operations (the rows do the work; these name it) ----
    virtual void FillSettingsFileList() { FillRowOf(IDC_IMPO_SETTINGS_FILE); }
    virtual void FillPageNumberFileList() { FillRowOf(IDC_IMPO_PAGE_NUMBER_FILE); }
    virtual void FillSaddleList() { FillRowOf(IDC_IMPO_SADDLE); }
    virtual void SetupCoverTrayList() { FillRowOf(IDC_IMPO_COVER_TRAY); }
    virtual void SetupBodyTrayList() { FillRowOf(IDC_IMPO_BODY_TRAY); }
    virtual void FillOutputRangeList() { FillRowOf(IDC_IMPO_RANGE); }
    virtual void FillSquareFoldStrengthList() { FillRowOf(IDC_IMPO_STRENGTH); }
    virtual void LoadCoverStock() { LoadRowOf(IDC_IMPO_COVER_STOCK_EDIT); }
    virtual void LoadBodyStock() { LoadRowOf(IDC_IMPO_BODY_STOCK_EDIT); }
    virtual void LoadFinishedSize() { LoadRowOf(IDC_IMPO_FINISHED_SIZE); }
    virtual void StoreCoverStock(ddb::CPrintOption* record) { StoreRowOf(IDC_IMPO_COVER_STOCK_EDIT, record); }
    virtual void StoreBodyStock(ddb::CPrintOption* record) { StoreRowOf(IDC_IMPO_BODY_STOCK_EDIT, record); }
    // The pictures of page numbers on and off, at their sizes.
    virtual void ShowLayoutPictures();
    // One of the two pictures, by the page-numbers box.
    virtual void ShowPageNumberPicture();
    // OUT_IMOT of the page record when the body tray list offers it, else 0 (automatic).
    virtual int GetListedBodyTray();
    // OUT_IMOF against PG_RECDV: 1 when the offset output stands (PG_RECDV adopted when the user agreed), 0
    // when refused (the box shows the record's state again and takes the focus).
    virtual int CheckOffsetConflict();
    int ValidateFinishedSize() { return ValidateRowOf(IDC_IMPO_FINISHED_SIZE); }
    // The edit button of the settings file: the host's editor with the chosen file, where one is registered.
    void OnEditSettingsFile();

    UI_DECLARE_MESSAGE_MAP()

private:
    void FillRowOf(int controlId);
    void LoadRowOf(int controlId);
    void StoreRowOf(int controlId, ddb::CPrintOption* record);

    CPngStatic m_PageNumbersOn;
    CPngStatic m_PageNumbersOff;
};
