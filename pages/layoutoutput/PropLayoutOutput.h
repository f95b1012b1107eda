#pragma once
// The layout output page (page type 41): where the output of the chosen layout mode goes and on which
// paper. A multi-mode page with one pane per layout mode, chosen by the layout mode the layout page has
// published to the sheet: imposition (output range and sheet list, output size with a custom size, fitting,
// centring, output tray and stock, automatic duplex), booklet (output size with a custom size, output range,
// cover and body trays with their stocks, the side of the manual-feed tray), and for no layout or repeat
// print a pane that only says there is nothing to set here.
//
// The sheet list, the custom sizes and the two check boxes are rows of the binding table (the custom sizes'
// limits are the printer model's, so the table is built with the page); the lists the page fills itself
// (paper sizes, trays and the catalog lists the binding rows cannot name) are pages::OwnChoice values, and
// the three stocks are pages::StockField groups. Only the controls of the current pane are stored, so the
// keys of the other layout mode keep their record values; a value the page cannot show is written only when
// the user changed it. The imposition output range is checked against record selection (PG_RECSPC).
#include "controls/Combos.h"
#include "controls/Edits.h"
#include "pages/PaperParts.h"
#include "sheet/PropMultiModePage.h"

#include <span>
#include <vector>

class CPropLayoutOutput : public CPropMultiModePage {
public:
    CPropLayoutOutput();

    // ---- Page-base and multi-mode overrides ----
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    void LoadFromRecord() override;
    int Validate() override;
    void StoreToRecord(ddb::CPrintOption* record) override;
    void StoreCheckedToRecord(ddb::CPrintOption* record) override;
    void Refresh() override;
    void RefillLists() override;
    void SubclassPaneControls() override;
    void UnsubclassPaneControls() override;
    void FillPane(int paneIndex) override;
    // 1 for imposition, 2 for booklet, 0 for no layout and repeat print (the sheet's current layout mode).
    int GetPaneIndex() override;
    void UpdateModeLabel() override;

    // ---- The page's own operations ----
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
    // OUT_IMSR against PG_RECSPC: 1 when the range stands (PG_RECSPC adopted when the user agreed), 0 when
    // refused (the range returns to the last accepted entry and takes the focus).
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

    // Handlers.
    void OnControlEdited();
    void OnRangeChanged();
    // A stock text typed or chosen: the exchange takes it (from the combo in the job modes, else the edit).
    void OnOutputStockChanged() { OnStockChanged(); }
    void OnCoverStockChanged() { OnStockChanged(); }
    void OnBodyStockChanged() { OnStockChanged(); }
    void OnEditOutputStock() { OnEditStock(m_OutputStock); }
    void OnEditCoverStock() { OnEditStock(m_CoverStock); }
    void OnEditBodyStock() { OnEditStock(m_BodyStock); }

    const std::string& GetLayoutLabelText() const { return m_LayoutLabel; }

    // Pane 1.
    pages::OwnChoice m_Range{16644, "OUT_IMSR"};
    pages::OwnChoice m_ImpositionSize{17015, "OUT_IMPSIZE"};
    pages::OwnChoice m_Fit{17056, "OUT_IMFI"};
    pages::OwnChoice m_OutputTray{16582, "OUT_IMTR"};
    int m_LastRangeIndex = 0; // the range entry last accepted
    pages::StockField m_OutputStock{"ST_IS"};
    // Pane 2.
    pages::OwnChoice m_BookletSize{16639, "OUT_BKLZ"};
    pages::OwnChoice m_BookletRange{16638, "OUT_BKLA"};
    pages::OwnChoice m_CoverTray{16642, "OUT_BKLFT"};
    pages::OwnChoice m_BodyTray{16643, "OUT_BKLOT"};
    pages::OwnChoice m_ManualSide{17268, "OUT_BKLF"};
    pages::StockField m_CoverStock{"ST_BLFS"};
    pages::StockField m_BodyStock{"ST_BLOS"};

    UI_DECLARE_MESSAGE_MAP()

protected:
    // The controls of one stock: its name edit (outside the job modes), its combo (job modes) and button.
    struct StockControls {
        int editId;
        int comboId;
        int buttonId;
    };

    void DoDataExchange(CDataExchange* dx) override;
    void BuildBindings();
    std::vector<pages::OwnChoice*> Choices();
    const StockControls& ControlsOf(const pages::StockField& stock) const;
    void OnStockChanged();
    void OnEditStock(pages::StockField& stock);
    void StoreStock(pages::StockField& stock, ddb::CPrintOption* record, bool always);
    void LoadBindingsOf(std::initializer_list<int> controlIds);
    // The current pane's controls into the record; checkedOnly: the bulk-edit store.
    void StorePane(ddb::CPrintOption* record, bool checkedOnly);
    void FillStockList(CStockComboBox& combo);
    void FillTrays(pages::OwnChoice& choice, CTrayComboBox& combo, const pages::TrayChoices& choices);

    std::vector<sheet::PageBinding> m_Bindings;
    std::string m_LayoutLabel;
    CPrintOptPageEdit m_SheetListEdit;
    CTrayComboBox m_OutputTrayCombo;
    CTrayComboBox m_CoverTrayCombo;
    CTrayComboBox m_BodyTrayCombo;
    CStockComboBox m_OutputStockCombo;
    CStockComboBox m_CoverStockCombo;
    CStockComboBox m_BodyStockCombo;
    int m_NoneLabelsMoved = 0;
};
