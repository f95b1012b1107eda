#pragma once
// The page base of every option page of the settings sheet (windows build).
//
// A page is its binding table (GetBindings: control id, option key, binding kind; sheet/PageBindings.h) plus
// what its own rules add. The base loads, shows, reads, validates and stores every bound control through the
// table, runs the life cycle (first display, activation, commit on leave, OK, reload, printer and profile
// change), turns the page-information items into control states (the item rules of rules/PageItemRules.h,
// evaluated once in Refresh), keeps the check column of the template, build-option and bulk-edit modes, and
// offers the shared change path (scratch copy, conflict check, adopt or revert), the prompts between options
// that exclude each other, and the unit and catalog helpers.
//
// The page reaches the sheet only through g_PrintOptionPropSheet (its state members and services); it holds
// no sheet pointer. The record the page edits is the sheet's working record (m_Record, not owned). Ownership:
// the page owns its descriptor copy, its check-column boxes, caption labels, bitmaps, brush and statics.
//
// Untouched records: loading a page and leaving it without user action changes no byte of the record (the
// bindings write only values the user changed; flag bits are written only from visible boxes in the modes
// that have them).
#include "controls/CheckColumn.h"
#include "device/PageInfo.h"
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/PropertySheet.h"
#include "rules/ConflictCheck.h"
#include "rules/PageItemRules.h"
#include "sheet/PageBindings.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ddb {
class CJobInfo;
}

// Resource and control ids of the page base.
inline constexpr UINT IDC_PAGE_RESTORE_DEFAULTS = 16985;
inline constexpr UINT IDC_PAGE_NOTE_BAND = 17284;
inline constexpr UINT IDC_PAGE_NOTE_TEXT = 17287;
inline constexpr UINT IDC_PAGE_RIP_TYPE_LABEL = 17413;
inline constexpr UINT IDC_PAGE_KEEP_ENABLED = 16999; // stays enabled on the job-information page
inline constexpr UINT IDB_CHECK_COLUMN_ON = 19002;
inline constexpr UINT IDB_CHECK_COLUMN_OFF = 19003;
inline constexpr COLORREF NoteBarColour = 0x828282;

inline constexpr unsigned IDS_CHECK_TEXT = 18900;            // "する"
inline constexpr unsigned IDS_RESTORE_DEFAULTS = 18557;      // "標準に戻す(&D)"
inline constexpr unsigned IDS_COLUMN_TEMPLATE = 18652;       // "テンプレートを優先"
inline constexpr unsigned IDS_COLUMN_COMMON = 18663;         // "共通設定"
inline constexpr unsigned IDS_COLUMN_BULK = 18565;           // "一括編集"
inline constexpr unsigned IDS_NOTE_COMMON = 18660;           // modes 4 and 8
inline constexpr unsigned IDS_NOTE_BULK = 18661;             // modes 7 and 10
inline constexpr unsigned IDS_NOTE_TEMPLATE = 18662;         // modes 3 and 11
inline constexpr unsigned IDS_COMMON_SETTING_LOCKED = 18589; // build-option refusal
inline constexpr unsigned IDS_STOCK_ATTRIBUTES = 18627;      // "#属性指定"
inline constexpr unsigned IDS_RIP_TYPE_LABEL = 18693;
inline constexpr unsigned IDS_APPE_VS_COLOUR_MODE = 18694;
inline constexpr unsigned IDS_APPE_VS_PRINTER_MODE = 18696;
inline constexpr unsigned IDS_APPE_VS_RGB = 18697;
inline constexpr unsigned IDS_APPE_RGB_TO_SRGB = 18698;
inline constexpr unsigned IDS_APPE_COLOUR_TO_FULL2 = 18707;
inline constexpr unsigned IDS_APPE_PRINTER_TO_STANDARD = 18991;
inline constexpr unsigned IDS_APPE_COLOUR_AND_PRINTER = 18992;
inline constexpr unsigned IDS_APPE_NOISE_TO_OFF = 19511;
inline constexpr unsigned IDS_NOISE_VS_APPE = 19512;
inline constexpr unsigned IDS_FORM_VS_AUTHENTICATION = 19513;
inline constexpr unsigned IDS_AUTHENTICATION_VS_FORM = 19514;

// The label that carries the caption of a group head (the head's own text is emptied, so that the group's
// check box can stand right after the caption).
struct AnchorEntry {
    std::unique_ptr<CStatic> label;
    CWnd* pane = nullptr;
    int controlId = 0;
};

class CPrintOptionPropPage : public CPropertyPage {
public:
    explicit CPrintOptionPropPage(UINT dialogTemplateId);
    ~CPrintOptionPropPage() override;

    // ---- Framework overrides ----
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    bool OnCmdMsg(UINT id, int code) override;

    // ---- The binding table ----
    // The page's rows; the base loads, shows, reads, validates and stores each of them.
    virtual std::span<const sheet::PageBinding> GetBindings() const { return {}; }
    // The control value of a bound control (what the data exchange shows and reads).
    sheet::ControlValue& BindingValue(int controlId) { return m_BindingValues[controlId]; }
    int BindingNumber(int controlId) { return m_BindingValues[controlId].number; }
    const std::string& BindingText(int controlId) { return m_BindingValues[controlId].text; }
    // What the bindings read of the sheet (model, colour mode, unit).
    sheet::BindingEnv GetBindingEnv() const;
    // Fills the lists of the Choice bindings (their selection is shown by the next exchange).
    void FillBoundLists();

    // ---- Life cycle (the Part's operations, in slot order) ----
    virtual void ResetState();
    virtual void InitPage();
    // Base: the binding table. Pages that keep values outside the table load them after calling the base.
    virtual void LoadFromRecord();
    virtual void ShowRipTypeLabel(CWnd* label);
    void SetPageInfo(const PageInfoPage& page) { m_PageInfo = page; }
    PageInfoPage GetPageInfo() const { return m_PageInfo; }
    const PageInfoPage& PageInfo() const { return m_PageInfo; }
    int IsOverviewDirty() const { return m_OverviewDirty; }
    void SetOverviewDirty(int dirty) { m_OverviewDirty = dirty; }
    int GetOptionItem(int controlId, PageInfoItem* out) const;
    int GetPendingFocus() const { return m_PendingFocus; }
    void SetPendingFocus(int controlId) { m_PendingFocus = controlId; }
    void ClearPendingFocus() { m_PendingFocus = 0; }
    virtual CWnd* GetControlParent();
    virtual CWnd* GetControl(int controlId);
    void SetRefillPending(int pending) { m_RefillPending = pending; }
    void AttachJobInfo();
    // The model type of the sheet's current printer (0 without a sheet or model table).
    static PrinterModelT GetPrinterModel();
    virtual int Validate();
    // Base: reads the controls (when the page has a window) and stores the binding table into the record.
    virtual void StoreToRecord(ddb::CPrintOption* record);
    virtual void StoreToOwnRecord();
    virtual void StoreForceWriteFlags(ddb::CPrintOption* record);
    virtual void CommitForceWriteFlags();
    virtual void EnableByRules(CWnd* control, std::string_view key, const ddb::CPrintOption* record);
    virtual int HasChanges(const ddb::CPrintOption* other);
    virtual void CopyCheckedOptions(ddb::CPrintOption* destination);
    virtual void StoreCheckedToRecord(ddb::CPrintOption* record);
    virtual void CopyGroupCheckedOptions(ddb::CPrintOption* destination, const ddb::CPrintOption* source);
    virtual void Refresh();
    virtual void ApplyItemVisibility(const PageInfoItem& item, CWnd* control);
    virtual int EvaluateCondition(int pageType, std::string_view condition);
    virtual int GetItemDependencyState(const PageInfoItem& item, int pageType, CWnd* control, int apply);
    virtual void ApplyItemState(const PageInfoItem& item, CWnd* control, int kind, int value);
    virtual void ApplyModelVisibility(const PageInfoItem& item, CWnd* control);
    virtual int ListContainsSheetId(std::string_view list);
    virtual void DisableAllControls();
    virtual void ShowUnitLabel(CWnd* control);
    virtual std::string FormatLengthText(unsigned formatStringId, double x, double y);
    virtual double UnitToMillimetre(double x);
    virtual double MillimetreToUnit(double x);
    virtual void ShowRangeText(CWnd* control, double minimum, double maximum, int withUnit);
    virtual void CreateLumpCheckButton(const PageInfoItem& item, RECT rect);
    virtual void DeleteLumpCheckButtons();
    virtual void CreateForceWriteCheckBox(int controlId, std::string_view key, RECT rect);
    virtual void DeleteForceWriteCheckBoxes();
    virtual CForceWriteCheckBoxManager* FindForceWriteCheckBox(int boxId);
    int UsesForceWriteColumn() const;
    int WantsForceWriteBox(int templateBoxId, int buildBoxId) const;
    virtual RECT GetCheckBoxRect(CWnd* control, int kind);
    virtual void CreateRestoreDefaultsButton();
    virtual int GetDefaultsButtonOffset() { return 0; }
    virtual void ShowDefaults();
    virtual int GetDefaultValue(std::string_view key);
    virtual CWnd* GetChildWindow(UINT relation, CWnd* from = nullptr);
    virtual void ApplySheetFont();
    virtual CForceWriteCheckBoxManager* FindForceWriteCheckBoxById(int boxId);
    virtual int GetChoiceIndex(std::string_view key, int value);
    virtual int GetValueOfChoice(std::string_view key, int index);
    virtual int GetFilteredColourModeIndex(int colourMode);
    virtual void AddCheckForControl(CWnd* control, std::string_view key);
    virtual int CheckSpotColourSettings();
    virtual int CheckFormVsAuthentication(int authenticationOn);
    virtual int CheckAuthenticationVsForm(int formPrinting);
    virtual int CheckNoiseReductionVsApPE(int noiseReduction);
    virtual int CheckRgbCorrectionVsApPE(int rgbCorrection);
    virtual int CheckApPEConflicts(int ripType);
    virtual int CheckPrinterModeVsApPE(int printerMode);
    virtual int CheckColourModeVsApPE(int colourMode);
    virtual std::string GetRgbCorrectionText(int value);
    virtual int GetPhotoCorrectionIndex(int value, int* found);
    virtual void FillTrayComboBox(CComboBox* combo, std::vector<int>* codes, int automatic, int withCover,
                                  int withSpecial, int withBypass, int withStock, int currentTray);
    virtual void EditPaperStock(ddb::StockEditRecord* stock, std::string* attributeText);
    virtual std::string GetStockAttributeText(std::string_view name);
    virtual int GetStockFlag() { return 0; }
    virtual void CreateCheckColumnCaption();
    virtual void ShiftForCheckColumn(const PageInfoItem& item, CWnd* control);
    virtual void MarkDependentPages();
    virtual void RefillLists() {}
    virtual void ShowIcon(CStatic* control, UINT iconId, int ownSize);
    virtual void AttachRecord();
    virtual void ApplyPageTitle();
    virtual void OnOptionChanged(PrinterModelT model, int* changed);
    virtual void FocusOptionControl(int controlId);
    virtual int DiffersFromDefault(std::string_view key);
    virtual std::string FormatNumberWithUnit(double value, int withUnit);
    virtual double RoundToUnit(double x);
    virtual double RoundHalfAway(double x);
    virtual std::string GetItemCaption(int controlId);
    virtual int FindItemIndex(const PageInfoPage& page, int controlId);
    virtual std::string GetItemKeyByControl(const PageInfoPage& page, int controlId);
    virtual int CommitPage();
    virtual void ApplyPresetFlags(const PageInfoPage& page);
    virtual int MatchesColourModes(std::string_view colourModes);
    virtual int MatchesPrinterModel(std::string_view printerModels);
    virtual void ApplyImpositionPresets();
    virtual int IsControlLumpChecked(int controlId);
    int HasLumpCheckButtons() const { return m_LumpButtons.empty() ? 0 : 1; }
    int IsFirstLumpButtonChecked() const;
    int IsOptionFlagNotClear(std::string_view key) const;
    virtual int IsControlForceWriteChecked(int controlId);
    int HasForceWriteCheckBoxes() const { return m_ForceWriteBoxes.empty() ? 0 : 1; }
    virtual int IsControlEnabled(int controlId);
    void OnControlChanged() { Refresh(); }
    void SetEditedMark(int mark) { m_EditedMark = mark; }
    int HasEditedMark() const { return m_EditedMark; }
    virtual void ClearEditedMark();
    void SetSingleTemplate(int single) { m_SingleTemplate = single; }
    int IsSingleTemplate() const { return m_SingleTemplate; }
    void SetBuildCommonFlag(int flag) { m_BuildCommonFlag = flag; }
    int GetBuildCommonFlag() const { return m_BuildCommonFlag; }
    virtual int HasLockedChecks() { return 0; }
    virtual int IsCheckLocked() { return 0; }
    virtual int IsItemShown(int itemIndex, int pageType);
    virtual void CreateNoteBar();
    int HasCheckColumn() const { return HasLumpCheckButtons() || HasForceWriteCheckBoxes(); }
    virtual void OffsetItemsForNoteBar();
    virtual void OffsetForNoteBar(CWnd* control);
    virtual CWnd* FindLumpButtonOfControl(int controlId);
    virtual int UpdateDataAndFlag();
    virtual int FilterAllowedValues(std::vector<int>* values);
    virtual void FilterAllowedNames(catalog::StringList* names);
    virtual int AllowValue() { return 1; }
    void SetPrinterModelChanged(int changed) { m_PrinterChanged = changed; }
    virtual void ResetOptionIfNotAllowed(std::string_view key);
    virtual void ResetModelOptions();
    virtual void CreateGroupCaptionLabels(int skipMultiMode, int skipCurrentLayoutPage);
    virtual CWnd* GetControl2(int controlId) { return GetControl(controlId); }
    virtual CWnd* GetMainPane() { return this; }
    virtual CWnd* GetPaneOfControl(int controlId);
    int IsJobMode() const;
    virtual void FillStockCombo(CComboBox* combo);
    void SetModeControlText(CWnd* jobControl, CWnd* otherControl, std::string* text, int read);
    virtual void OnReloaded() {}
    virtual void CopyToScratchRecord(ddb::CPrintOption* scratch);
    void UpdateGroupCaptionLabels();
    // Whether the page is a multi-mode page (its controls live in panes).
    virtual bool IsMultiModePage() const { return false; }

    // ---- Shared page helpers ----
    // One conflict question, `changedKey` against `otherKey`, asked on `scratch` (the page's values over its
    // record, CopyToScratchRecord); when the user adopts the replacement, `otherKey`'s new value goes into
    // the page's record (the scratch keeps it too, for the next question).
    ConflictResultT AskConflict(ddb::CPrintOption& scratch, std::string_view changedKey,
                                std::string_view otherKey);
    // The change path of a control that changed `changedKey`: the scratch copy of the page, the conflict
    // check against each other key in turn (an agreed change is adopted into the page's record). 1 when the
    // change stands; 0 when it was refused (the caller reverts with RevertControl).
    int RunConflictChain(std::string_view changedKey, std::initializer_list<std::string_view> otherKeys);
    // The page's duplex against the paper type and then the weight of one side (0: PG_PTYPE/PG_MTWT, else
    // PG_PTYPEB/PG_MTWTB); an adopted paper type brings the default weight, which the weight question then
    // sees. 1 when the duplex stands; 0 when the user refused (the caller puts its duplex back).
    int AskDuplexAgainstPaper(int side);
    // Puts a bound control back to the record's value, remembers it as the pending focus and shows it.
    void RevertControl(int controlId);
    // Shows the record's value again in the controls bound to the keys (after a prompt or a conflict check
    // changed those options in the record); every other control keeps what it holds. Then Refresh.
    void ReloadBindingsOf(std::initializer_list<std::string_view> keys);
    // Shows the message (error icon), focuses the control (and remembers it) and answers 0: the return of a
    // refusing Validate.
    int FailWithMessage(const std::string& message, int controlId);
    // The colour mode the item lists are matched against (the sheet's, or its colour kind in build-option
    // mode; see rules::EffectiveColourMode).
    int GetEffectiveColourMode() const;
    // The inputs of the item rules for this page's sheet.
    rules::ItemRuleInputs GetItemRuleInputs() const;
    ddb::CPrintOption* GetRecord() const { return m_Record; }
    int GetPageType() const { return m_PageInfo.PageType; }
    // The state flags the Part names (read by tests and the multi-mode page).
    int IsFirstRefreshPending() const { return m_FirstRefresh; }
    int IsRefillPending() const { return m_RefillPending; }
    int IsValuesLoaded() const { return m_ValuesLoaded; }
    int IsPrinterModelChanged() const { return m_PrinterChanged; }
    int GetColumnBottom() const { return m_ColumnBottom; }
    CButton& RestoreDefaultsButton() { return m_RestoreDefaults; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;

    // Handlers of the page's messages.
    LRESULT OnFocusOption(WPARAM controlId, LPARAM);
    LRESULT OnOptionCheckClicked(WPARAM boxId, LPARAM);
    LRESULT OnReloadPage(WPARAM, LPARAM);
    LRESULT OnProfileChanged(WPARAM, LPARAM);
    void OnRestoreDefaults();
    LRESULT OnHelpInfo(WPARAM, LPARAM helpInfo);
    LRESULT OnCommitPage(WPARAM, LPARAM);
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT type);
    LRESULT OnPrinterChanged(WPARAM, LPARAM);

    // A scratch record: a fresh record with the page's record copied in, then the controls stored into it.
    void BuildScratch(ddb::CPrintOption& scratch);
    void ClearGroupCaptionLabels();
    void EnableWithBox(CWnd* control, bool enable);
    CStatic* FindAnchorLabel(int controlId);
    // The defaults record of ShowDefaults: a fresh record with the sheet's defaults settings block.
    static ddb::CPrintOption MakeDefaultsRecord();
    int AskWarning(unsigned messageId, std::initializer_list<std::string> inserts);
    void SetRecordInt(std::string_view key, int value);
    int RecordInt(std::string_view key) const;
    // A page-information item's control moved by (dx, dy) pixels, size kept.
    void MoveControlBy(CWnd* control, int dx, int dy);
    void RefreshItemsForMode(const PageInfoItem& item, CWnd* control, const ddb::CPrintOption& scratch);

    ddb::CPrintOption* m_Record = nullptr;
    ddb::CJobInfo* m_JobInfo = nullptr;
    PageInfoPage m_PageInfo;
    int m_OverviewDirty = 0;
    int m_PendingFocus = 0;
    std::vector<std::unique_ptr<CLumpCheckButton>> m_LumpButtons;
    std::vector<std::unique_ptr<CForceWriteCheckBoxManager>> m_ForceWriteBoxes;
    CBitmap m_CheckBitmaps[2];
    CButton m_RestoreDefaults;
    int m_EditedMark = 0;
    int m_FirstRefresh = 1;
    int m_RefillPending = 1;
    int m_SingleTemplate = 0;
    int m_BuildCommonFlag = 0;
    CStatic m_ColumnFrame;
    CStatic m_ColumnCaption;
    int m_ColumnBottom = -1;
    int m_LumpCreated = 0;
    int m_ForceWriteCreated = 0;
    CStatic m_NoteBand;
    CStatic m_NoteText;
    CBrush m_NoteBrush;
    int m_ValuesLoaded = 1;
    int m_PrinterChanged = 0;
    std::unique_ptr<std::vector<AnchorEntry>> m_Anchors;
    std::map<int, sheet::ControlValue> m_BindingValues;
};
