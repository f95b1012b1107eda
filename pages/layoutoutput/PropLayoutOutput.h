#pragma once
// The layout output page (page type 41): where the output of the chosen layout mode goes and on which
// paper. A multi-mode page with one pane per layout mode, chosen by the layout mode the layout page has
// published to the sheet: imposition (output range and sheet list, output size with a custom size, fitting,
// centring, output tray and stock, automatic duplex), booklet (output size with a custom size, output range,
// cover and body trays with their stocks, the side of the manual-feed tray), and for no layout or repeat
// print a pane that only says there is nothing to set here.
//
// Every control that shows an option is a row of the binding table, on its pane: the base loads, stores and
// bulk-stores only the rows of the current pane, so the keys of the other layout mode keep their record
// values. The custom sizes' limits are the current printer's (read by the rows from the binding environment).
// The page adds the pane choice and the layout label, the limits under the custom sizes, the sheet list
// checked whatever the range while the template forces it, the output range asked against record selection
// (PG_RECSPC) when the page is left with another range, and the stock combos and edit buttons, which have
// no page-information item, following their stock edits.
#include "sheet/PropMultiModePage.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class CPropLayoutOutput : public CPropMultiModePage {
public:
    // The panes, in template order.
    enum PaneT : int { Pane_None = 0, Pane_Imposition = 1, Pane_Booklet = 2 };

    CPropLayoutOutput();

    // ---- Page-base and multi-mode overrides ----
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    int Validate() override;
    void Refresh() override;
    void FillPane(int paneIndex) override;
    void OnOptionChanged(PrinterModelT model, int* changed) override;
    // The tray lists of every pane made so far follow the printer profile (each keeps its entry).
    void RefillLists() override;
    // 1 for imposition, 2 for booklet, 0 for no layout and repeat print (the sheet's current layout mode).
    int GetPaneIndex() override;
    void UpdateModeLabel() override;

    // ---- The page's own operations (the rows do the work; these name it) ----
    virtual void RegisterPanes();
    virtual void LoadOutputStock();
    virtual void LoadCoverStock();
    virtual void LoadBodyStock();
    // "選択されているレイアウト：" and the record's layout mode on the current pane.
    virtual void ShowLayoutLabel();
    virtual void FillImpositionRangeList();
    virtual void FillImpositionSizeList();
    virtual void FillBookletSizeList();
    virtual void FillOutputTrayList();
    virtual void FillFitList();
    virtual void FillBookletRangeList();
    virtual void FillCoverTrayList();
    virtual void FillBodyTrayList();
    virtual void FillManualSideList();
    // The limits of a custom size ("(%s～%s)") under its two edits.
    virtual void ShowCustomSizeRange(int widthId, int lengthId, int widthLabelId, int lengthLabelId);
    virtual void ShowImpositionCustomSize();
    virtual void ShowBookletCustomSize();
    virtual void StoreOutputStock(ddb::CPrintOption* record);
    virtual void StoreCoverStock(ddb::CPrintOption* record);
    virtual void StoreBodyStock(ddb::CPrintOption* record);
    virtual int ValidateCustomSize(int widthId, int lengthId);
    // OUT_IMSR against PG_RECSPC, as the range's change runs it: 1 when the range stands (PG_RECSPC adopted
    // when the user agreed), 0 when refused (the range shows the record's again and takes the focus). On
    // leaving, the range's row is checked by RecheckRowsOnLeave instead, which keeps a refused range (the
    // range of the last change, the one shown).
    virtual int CheckRangeConflict();
    virtual int ValidatePageList();
    // The record's body tray when the body tray list offers it, else 0 (automatic).
    virtual int GetBodyTrayValue();
    virtual int IndexOf_OUT_IMSR(int value);
    virtual int ValueAt_OUT_IMSR(int index);
    virtual int IndexOf_PG_FITTN(int value);
    virtual int ValueAt_PG_FITTN(int index);
    virtual int IndexOf_OUT_BKLF(int value);
    virtual int ValueAt_OUT_BKLF(int index);

    const std::string& GetLayoutLabelText() const { return m_LayoutLabel; }

private:
    void FillRowOf(int controlId);
    void ShowPaneCustomSizeRange(int paneIndex);
    // The rows of the controls shown again from the page record (what the controls hold is read first).
    void ReloadRowsOf(std::initializer_list<int> controlIds);
    void StoreRowOf(int controlId, ddb::CPrintOption* record);

    std::string m_LayoutLabel;
};
