#pragma once
// The paper and pages page (page type 3): copies, paper tray and stock, the document page range, the record
// division of variable-data jobs, the output paper size with a custom size, fitting and centring, and the
// document's orientation.
//
// Copies, page list, pages per record, chosen records and numbers, centring and the custom size are
// rows of the binding table (the custom size's limits are the printer model's, so the table is built with
// the page); the page adds the lists it fills itself, the stock, and the conflict checks between the page
// range, the record options, the layout and the paper size. Direction (GR_DIRCT) and PG_PDFTS have no
// control here and are left as the record has them.
#include "controls/Combos.h"
#include "controls/Edits.h"
#include "pages/PaperParts.h"
#include "rules/ConflictCheck.h"
#include "sheet/PrintOptionPropPage.h"

#include <string>
#include <string_view>
#include <vector>

class CPropPage : public CPrintOptionPropPage {
public:
    CPropPage();

    BOOL OnInitDialog() override;
    void OnOK() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    void LoadFromRecord() override;
    int Validate() override;
    void StoreToRecord(ddb::CPrintOption* record) override;
    void StoreCheckedToRecord(ddb::CPrintOption* record) override;
    void Refresh() override;
    void RefillLists() override;
    void OnOptionChanged(PrinterModelT model, int* changed) override;

    virtual void SetupTrayCombo();
    virtual void FillPaperSizeCombo();
    virtual void LoadCustomSize();
    virtual int ValidatePageList();
    virtual int ValidateRecordNumbers();
    virtual int CheckPageRangeConflicts();
    virtual int CheckRecordSpecConflicts();
    virtual int CheckRecordDivisionConflicts();
    virtual int CheckPaperSizeConflicts();
    virtual int IsCopiesUnspecified();

    void OnCopiesCheckClicked();
    void OnTrayChanged();
    void OnPageRangeChanged();
    void OnRecordDivisionChanged();
    void OnRecordSpecClicked();
    void OnPaperSizeChanged();
    void OnEditStock();

    pages::OwnChoice m_Tray{IDC_TRAY_COMBO, "PG_PTRAY"};
    pages::OwnChoice m_Range{17097, "PG_RANGE"};
    pages::OwnChoice m_RecordDivision{17031, "PG_RECDV"};
    pages::OwnChoice m_PaperSize{16589, "PG_PSIZE"};
    pages::OwnChoice m_Fit{17056, "PG_FITTN"};
    pages::OwnChoice m_Orientation{17091, "DOCOR_TAG"};
    pages::StockField m_Stock;

    UI_DECLARE_MESSAGE_MAP()

protected:
    static constexpr int IDC_TRAY_COMBO = 16582;

    void DoDataExchange(CDataExchange* dx) override;
    void BuildBindings();
    std::vector<pages::OwnChoice*> Choices();
    std::vector<sheet::PageBinding> m_Bindings;
    int m_PreviousRange = -1;
    int m_PreviousRecordDivision = -1;
    int m_PreviousRecordSpec = 0;
    int m_LoadedRecordSpec = 0;
    int m_PreviousTray = -1;
    CTrayComboBox m_TrayCombo;
    CPrintOptPageEdit m_PageListEdit;
    CPrintOptPageEdit m_RecordNumbersEdit;
};
