#pragma once
// The output and finishing page (page type 8): duplex, output face and tray, external finisher, offset output
// with its unit, collation, reverse order, staple, punch with its holes, fold with its sheet count, automatic
// distribution, trimming with its finished size, square-fold spine finishing with its strength, and the
// perfect-binding settings of the printer profile (shown in the job and job-building modes).
//
// Every control is a row of the binding table. The page computes the lists whose entries are not a catalog
// list of the key: the duplex, staple and punch lists with their extended values (offered only when the
// record held one when the page window was made: the flags stay for the life of the window), the fold and
// punch-hole lists, the external-finisher settings, the output trays and the perfect-binding settings of the
// printer profile; the tray and
// finishing lists mark the entries whose hardware the profile lacks. Beyond the table the page checks every
// finishing change against the layout mode and mixed-size printing and then against the other finishing
// options (rules/FinishingRules.h), checks the duplex against the paper, shows the finished sheet as picture
// layers with the conflict notice, and shows the perfect-binding controls by sheet mode.
#include "OutputResources.h"

#include "controls/PngImages.h"
#include "rules/FinishingRules.h"
#include "sheet/PrintOptionPropPage.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CPropOutPut : public CPrintOptionPropPage {
public:
    CPropOutPut();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    // Base load, then the last accepted finishing combination is what the lists now show.
    void LoadFromRecord() override;
    // The rows (offset unit, fold sheets, finished size), then the duplex against the paper of both sides,
    // then each finishing option against the layout mode and mixed sizes, on every leave
    // (RecheckRowsOnLeave).
    int Validate() override;
    // Base refresh, then the preview and the perfect-binding controls.
    void Refresh() override;
    int UpdateDataAndFlag() override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;
    void OnBindingChanged(const sheet::PageBinding& row) override;
    // A perfect-binding setting the list cannot show, the unset value included, reads back as none: OK stores
    // 0 in its place whether or not the page was shown (the printer profile decides what the list shows; an
    // unset setting left in the record would keep the options that need no perfect binding unavailable).
    void ApplyForcedValues(ddb::CPrintOption& result) override;

    // ---- The lists the page computes (row suppliers) ----
    // Duplex (3 and 4), staple and punch: their further values by the page's flags (the catalog lists'
    // flag).
    int CatalogFlag(const sheet::PageBinding& row) const override;
    // The hole counts (the position is the value); empty while the page's items hide the punch-holes line.
    static sheet::ValueList FillPunchHoleList(sheet::ListSource& source);
    // "しない" and the printer profile's settings (position n is setting n); a setting is marked when the
    // profile lacks the binder, else when the setting trims.
    static sheet::ValueList FillPerfectBindingList(sheet::ListSource& source);

    // ---- The page's own operations ----
    // The four extended-value flags from the page record (done once, when the window is made).
    virtual void DetectExtendedValues();
    // The preview window: 280 x 160 pixels, its top at the staple list's top, 10 pixels right of that list.
    virtual void CreateFinishingPreview();
    virtual void SetupFinishedSizeRange();
    // 1 when the page's items hide the punch-holes line: the list stays empty, the preview draws two holes
    // and the record's hole count is kept.
    virtual int IsPunchHoleItemOff();
    virtual int GetPunchHoleIndex();
    // The edits' checks (a disabled edit passes); 0 with the message and the pending focus.
    int ValidateOffsetUnit() { return ValidateRowOf(IDC_OUT_OFFSET_UNIT); }
    int ValidateFoldSheetCount() { return ValidateRowOf(IDC_OUT_FOLD_SHEETS); }
    int ValidateFinishedSize() { return ValidateRowOf(IDC_OUT_FINISHED_SIZE); }
    // The duplex against the paper type and weight of one side (0 front, 1 back); 0 refused, with the duplex
    // list as the pending focus.
    virtual int CheckDuplexAgainstPaper(int side);
    // The pair checks on what the lists show.
    int IsPunchFoldAllowed();
    int IsStapleFoldAllowed();
    int IsStaplePunchAllowed();
    int IsPerfectBindingAllowed();
    // 1 when the change of key may stand beside the layout mode and mixed-size printing (its row's checks);
    // 0 when refused.
    int CheckFinishingConflict(OptionKey key);
    // Resets what collides with the changed list, asking first (Cancel returns the four lists to the last
    // accepted combination); 0 when the user cancelled.
    virtual int ResolveFinishingConflicts(int controlId);
    virtual void UpdateFinishingPreview();
    // The summary picture of the chosen perfect-binding setting (the profile's picture key); -1 for none.
    virtual int GetPerfectBindingImage();
    // The comment of the chosen setting in its edit, and the edit button enabled only while one is chosen.
    void UpdatePerfectBindingComment();
    // The edit button. The system has no editor of the settings themselves: the button reads the settings
    // from the printer profile again (names, marks, picture, comment), so a setting changed in the profile
    // since the page was opened shows as it now is; the list keeps its choice.
    void OnEditPerfectBinding();

    // The finishing values the lists show. A perfect-binding setting the list cannot show (unset, no
    // profile, or one with fewer settings) shows "しない" and is none: it collides with nothing and leaves
    // the output tray, the external finisher and the layout modes available.
    rules::FinishingValues CurrentFinishing();
    // The preview's layers as last drawn.
    const std::vector<int>& PreviewLayers() const { return m_PreviewLayers; }

    // Extended values offered because the record held one when the page window was made.
    int m_DuplexFlag = 0;
    int m_StapleFlag = 0;
    int m_PunchFlag = 0;
    int m_FoldFlag = 0;

    UI_DECLARE_MESSAGE_MAP()

protected:
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT type);
    int ValidateRowOf(int controlId);
    // Shows the values in the four finishing lists (a value a list lacks shows no entry).
    void SetFinishing(const rules::FinishingValues& values);
    void ShowFinishingIcons();
    void ApplyPerfectBindingVisibility();
    // The printer profile's entries of a key ("n-value"; empty without a profile).
    static std::vector<std::string> ProfileList(std::string_view key);

    rules::FinishingValues m_Accepted; // the last accepted combination a Cancel returns to
    COverlapPngImage m_Preview;
    std::vector<int> m_PreviewLayers;
};
