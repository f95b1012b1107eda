#pragma once
// The basic page (page type 36): job name, copies, collation, duplex, spool option and keeping the RIP data,
// colour mode, printer mode, paper tray with its paper stock, and the document page range.
//
// The printer mode, copies, collation, keep-RIP-data and page-list controls are rows of the binding table;
// the page adds the lists whose entries depend on the record or the sheet (colour modes, trays, duplex with
// the two extra modes, page ranges), the spool option, the job name and the stock attributes. Every value
// the page keeps itself is written only when the user changed it, so a record the page cannot show (an
// unlisted or unset value) is left as it was.
#include "controls/Combos.h"
#include "controls/Edits.h"
#include "optionmodel/PrintOption.h"
#include "sheet/PrintOptionPropPage.h"

#include <span>
#include <string>
#include <vector>

class CPropBasic : public CPrintOptionPropPage {
public:
    explicit CPropBasic(UINT dialogTemplateId = 16056);

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    void LoadFromRecord() override;
    int Validate() override;
    void StoreToRecord(ddb::CPrintOption* record) override;
    void StoreCheckedToRecord(ddb::CPrintOption* record) override;
    void Refresh() override;
    void ShowDefaults() override;
    void RefillLists() override;
    void OnOptionChanged(PrinterModelT model, int* changed) override;

    // ---- The page's own operations ----
    virtual void LoadJobName();
    virtual void LoadSpoolOption();
    virtual void FillColourModes();
    virtual void FillPrinterModes();
    virtual void FillTrays();
    virtual void FillPageRanges();
    virtual void FillDuplexModes();
    virtual void EnableSpoolOptions(int enable);
    virtual int ValidateCopies();
    virtual int ValidatePageList();
    virtual int ValidateTray() { return 1; }
    virtual int CheckDuplexConflicts(int alternate);
    virtual int IndexOfColourMode(int value);
    virtual int ValueAtColourMode(int index);
    virtual int IndexOf_CL_PMODE(int value, int* found = nullptr);
    virtual int ValueAt_CL_PMODE(int index);
    virtual int IsCopiesUnspecified();

    // Handlers.
    void OnDuplexChanged();
    void OnColourModeChanged();
    void OnPrinterModeChanged();
    void OnSpecifyCopiesClicked();
    void OnSpoolOptionClicked();
    void OnTrayChanged();
    void OnStockSelected();
    void OnEditStock();

    // The members the data exchange shows and reads (tests read them too).
    std::string m_JobName;
    int m_SpoolOption = -1;
    int m_ColourModeIndex = -1;
    int m_TrayIndex = -1;
    int m_PageRange = -1;
    int m_Duplex = -1;
    int m_PreviousDuplex = -1;
    std::string m_StockText;
    ddb::StockEditRecord m_Stock;
    std::vector<int> m_TrayCodes;
    std::vector<int> m_ColourModes;
    int m_DuplexFlag = 0;

    UI_DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void LoadStockAttributes();
    void StoreStockAttributes(ddb::CPrintOption* record);
    void StoreOwnValues(ddb::CPrintOption* record, bool checked);
    int RefuseDuplex();

    // What LoadFromRecord showed of the page's own values; a store writes a value only when it differs.
    struct Loaded {
        std::string jobName;
        int spoolOption = -1;
        int colourModeIndex = -1;
        int trayIndex = -1;
        int pageRange = -1;
        int duplex = -1;
        std::string stockText;
        ddb::StockEditRecord stock;
    } m_Loaded;
    int m_StockEdited = 0;
    int m_TrayBeforeChange = -1;

    CPrintOptionPropEdit m_JobNameEdit;
    CTrayComboBox m_TrayCombo;
    CPrintOptPageEdit m_PageListEdit;
};
