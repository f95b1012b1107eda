#pragma once
// The special-pages editor and its two item dialogs (windows build).
//
// CPoSpecialDialog edits the job's slip sheets and exception pages together in one list with a tool bar
// (add slip sheet, add exception page, edit, delete, delete all). It works on copies (ddb::CSpecialPageLists,
// with the page map that keeps two exception pages from claiming one page); OK writes both lists back to the
// caller's vectors, Cancel leaves them as they were. CPoSpecialCombPaper edits one slip sheet and
// CPoSpecialException one exception page; each writes into its item only when its OK passes validation.
// The owner page (the special pages page) serves the length unit, stock texts and stock editing.
#include "controls/Combos.h"
#include "controls/Edits.h"
#include "controls/ToolBar.h"
#include "optionmodel/PrintOption.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "rules/ExceptionPageMap.h"
#include "rules/SpecialPages.h"

#include <array>
#include <span>
#include <utility>
#include <string>
#include <vector>

class CPrintOptionPropPage;

// What the two item dialogs share: the tray list, the stock of tray 25 and its label.
class CSpecialItemDialog : public CDialog {
public:
    CSpecialItemDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

    CPrintOptionPropPage* m_OwnerPage = nullptr; // not owned
    std::vector<int> m_TrayCodeList;             // the code of every tray entry, in entry order
    ddb::StockEditRecord m_Stock;
    std::string m_StockText;

protected:
    // Fills the tray list: the job's tray (20) first, the sheet's trays without 0, 5 only where the sheet
    // offers the manual-feed tray, 9 (and 8 before 25) only with `special`, 25 last only when the owner page
    // offers stocks.
    void FillTrays(CTrayComboBox& combo, bool special);
    int SelectedTray(CTrayComboBox& combo) const;
    void SelectTray(CTrayComboBox& combo, int code);
    // The stock of the item's paper (sizes cut down to whole tenths of a millimetre; an unset size stays
    // unset) and back (names cut at character boundaries, each field keeping its terminator).
    void LoadPaper(const ddb::SpecialPaperRecord& paper);
    void StorePaper(ddb::SpecialPaperRecord& paper) const;
    void SelectStock(int labelId);
    void UpdateStock(CTrayComboBox& combo, int buttonId, int labelId);
    int LengthUnit() const;
    // F1 on a control: the help context of its id in `table` as a popup from the context-help file; FALSE
    // where the table has none.
    LRESULT ShowHelpOf(LPARAM helpInfo, std::span<const std::pair<int, DWORD>> table);
};

class CPoSpecialException : public CSpecialItemDialog {
public:
    explicit CPoSpecialException(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    static int ClampToRange(int value, int low, int high, int fallback);
    void FillTrayCombo();
    void FillDuplexCombo();
    void FillPositionModeCombo();
    void SetupShiftEdits();
    void LoadFromItem();
    void UpdateShiftControls();
    void UpdateStockControls();
    void OnSelectStock();
    void OnBnClickedOk();
    int Validate();
    // "-5" -> "1-5", "5-5" -> "5", "7-" stays, "2-2,4-" -> "2,4-".
    static std::string NormalizePageList(const std::string& text);
    void StoreToItem();

    ddb::ExceptionPageItem* m_Item = nullptr; // not owned; written only by a successful OK
    LRESULT OnHelpInfo(WPARAM, LPARAM helpInfo);

    UI_DECLARE_MESSAGE_MAP()

private:
    CTrayComboBox m_TrayCombo;
    CComboBox m_DuplexCombo;
    CComboBox m_PositionCombo;
    CPrintOptPageEdit m_PageEdit;
    std::array<CPrintOptFloatEdit, 4> m_Shifts; // front X, front Y, back X, back Y
};

class CPoSpecialCombPaper : public CSpecialItemDialog {
public:
    explicit CPoSpecialCombPaper(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    virtual void UpdateStockControls();
    virtual void UpdatePageControls();
    void FillInsertPositionCombo();
    void FillTrayCombo();
    void LoadFromItem();
    void OnSelectStock();
    void OnBnClickedOk();
    int Validate();
    void StoreToItem();

    ddb::SlipSheetItem* m_Item = nullptr; // not owned; written only by a successful OK
    LRESULT OnHelpInfo(WPARAM, LPARAM helpInfo);

    UI_DECLARE_MESSAGE_MAP()

private:
    void OnTrayChanged() { UpdateStockControls(); }
    void OnPositionChanged() { UpdatePageControls(); }

    CComboBox m_PositionCombo;
    CTrayComboBox m_TrayCombo;
    CPrintOptionPropEdit m_PageEdit;
    CPrintOptionPropEdit m_CountEdit;
};

// One list row: kind (0 slip sheet, 1 exception page) and the index into the working list of that kind.
struct SpecialRowRef {
    int kind = 0;
    int index = 0;
};

class CPoSpecialDialog : public CDialog, public ddb::CSpecialPageLists {
public:
    CPoSpecialDialog();

    BOOL OnInitDialog() override;
    void CreateToolBar();
    void InitColumns();
    void LoadLists();
    void RebuildRows();
    void SetRowText(int row);
    // The settings column fitted to the list and to its longest text.
    void FitSettingsColumn();
    std::string FormatSlipSheetPosition(const ddb::SlipSheetItem& item) const;
    std::string FormatSlipSheetSettings(const ddb::SlipSheetItem& item) const;
    std::string FormatExceptionSettings(const ddb::ExceptionPageItem& item) const;
    std::string FormatShift(int hundredths) const;
    void UpdateToolBarButtons();
    bool GetSelectedRow(int& row, int& data) const;
    void SelectRow(int row);
    bool RunSlipSheetDialog(ddb::SlipSheetItem& item);
    bool RunExceptionDialog(ddb::ExceptionPageItem& item);
    void OnAddSlipSheet();
    void OnAddExceptionPage();
    void OnEdit();
    void OnDelete();
    void OnDeleteAll();
    void EditSelected();
    void DeleteSelected();
    void DeleteAll();
    void OnBnClickedOk();
    void WriteBack();
    // F1: the help context of the control, or of the tool bar's button under the mouse.
    LRESULT OnHelpInfo(WPARAM, LPARAM helpInfo);
    // A click on the dialog outside its controls brings the tool bar's buttons up to date.
    LRESULT OnLButtonDown(WPARAM, LPARAM);

    std::vector<ddb::SlipSheetItem>* m_SlipSheetsOut = nullptr;         // not owned
    std::vector<ddb::ExceptionPageItem>* m_ExceptionPagesOut = nullptr; // not owned
    CPrintOptionPropPage* m_OwnerPage = nullptr;                        // not owned
    CListCtrl m_List;
    std::vector<SpecialRowRef> m_RowRefs;
    CPoSpecialException m_ExceptionDlg;
    CPoSpecialCombPaper m_SlipSheetDlg;
    CCommonToolBar m_ToolBar;

    UI_DECLARE_MESSAGE_MAP()

private:
    void OnListItemChanged(NMHDR*, LRESULT* result);
    void OnListDblClk(NMHDR*, LRESULT* result);
    std::string PaperText(int tray, const ddb::SpecialPaperRecord& paper) const;
};
