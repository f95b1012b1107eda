#pragma once
// The page base of every option page of the settings sheet (windows build).
//
// A page is its binding table (GetBindings: one row per control, sheet/PageBindings.h) plus what its own
// rules add. The base owns the page's life cycle and does the common work once, through the table:
//   - binding exchange (PageBindingExchange.cpp): fills every list row (catalog lists, the lists a row's
//     supplier computes, tray lists, profile names), loads, shows, reads, validates and stores every row,
//     stores the bulk-edit rows by their attribute, refills lists keeping their selection, and runs every
//     row's change through one path: the option questions, the conflict check against the row's keys on a
//     scratch copy (an adopted value goes into the record and its rows are shown again), the page's own check
//     (CheckBindingChange), and on a refusal the control put back with the pending focus; then Refresh.
//   - item states (PageItemStates.cpp): Refresh turns the page-information items into control states (the
//     item rules of rules/PageItemRules.h, evaluated by one function) after reading the controls back.
//   - check column and flags (PageCheckColumn.cpp): the bulk-edit and force-write boxes, their captions and
//     note bar, and the option flags they write.
//   - option questions and prompts (PageQuestions.cpp): the questions of rules/OptionQuestions.h, the
//     conflict question, the unit and catalog helpers.
//
// A store runs in one of two modes, which every call names (sheet::StoreT): OK's store compares each control
// with the TARGET record (never with a copy taken at load time) and writes only what the user changed, so a
// visit that changes nothing writes nothing; the scratch record that the availability rules and every change
// and leave check read (CopyToScratchRecord), and "標準に戻す", write every row as its control shows it, so
// the rules judge what the user sees, also over a stored value that is unset or one the control cannot show.
//
// The page reaches the sheet through Sheet() (the open sheet, g_PrintOptionPropSheet); it holds no sheet
// pointer. The record the page edits is the sheet's working record (m_Record, not owned). Ownership: the
// page owns its descriptor copy, the control objects it subclasses for its rows, its check-column boxes,
// caption labels, brush and statics.
#include "controls/CheckColumn.h"
#include "device/Device.h"
#include "device/PageInfo.h"
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/PropertySheet.h"
#include "rules/ConflictCheck.h"
#include "rules/OptionQuestions.h"
#include "rules/PageItemRules.h"
#include "sheet/PageBindings.h"
#include "sheet/PrintOptionPropSheet.h"

#include <cstdint>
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

// The label that carries the caption of a group head (the head's own text is emptied, so that the group's
// check box can stand right after the caption).
struct AnchorEntry {
    std::unique_ptr<CStatic> label;
    CWnd* pane = nullptr;
    int controlId = 0;
};

class CPrintOptionPropPage;

namespace sheet {

// Which rows a page's store writes into the record it is given (CPrintOptionPropPage::StoreToRecord).
enum class StoreT : std::uint8_t {
    // OK's store (the commit, the sheet's result): a row is written only where its control shows something
    // else than the target record holds. A visit that changes nothing writes nothing, and a stored value the
    // page shows otherwise (unset, outside its list or range) stays while the user leaves its control alone.
    WhatChanged,
    // Every row as its control shows it: the scratch record of the rules and checks (CopyToScratchRecord) and
    // "標準に戻す" (ShowDefaults), which writes the defaults of every option of the page, a stored value that
    // merely shows like the default included.
    EveryRow,
};

// One step of a page's leave checks (CPrintOptionPropPage::GetLeaveChecks): the base runs the steps on every
// leave, in the order the page's rules give them, whatever the page shows, and stops at the first that
// refuses. A record that arrives with a pair of values a check refuses asks (or is refused) when the page is
// left, whether or not the user touched the page; the answers decide.
//   - A row's step (RecheckRow, RecheckRowBy) checks the row while it stands for its control: the row's own
//     checks (the conflict checks of its attributes, then CheckBindingChange) unless the step names another.
//     The base settles a refusal (the control as RefusedOnLeave says, with the focus).
//   - A page step (PageOperation) runs one of the page's operations; the operation settles its own refusal
//     (its message, its focus, what it puts back).
// The rule of a row's step over a row the user cannot change (its control hidden or disabled by the page
// information, a page's own rule or the sheet mode), CPrintOptionPropPage::RecheckOnLeave: the row is checked
// as its rules list it; only a row whose option the availability rules report unavailable on the scratch
// record is left out. A question that offers a fix is asked and its answer adopted (Cancel keeps the page,
// and the next leave asks again); a refusal the user cannot resolve on the page, a conflict only warned about
// or a replacement that would change nothing, is skipped over the locked row, so that no locked value leaves
// Cancel as the only way out.
struct LeaveCheck {
    // `before`: the control value the row shows for the page record.
    using RowCheckFn = int (*)(CPrintOptionPropPage& page, const PageBinding& row,
                               const ControlValue& before);
    using OperationFn = int (*)(CPrintOptionPropPage& page);
    int controlId = 0; // the row of a row's step; 0 for a page step
    RowCheckFn rowCheck = nullptr;
    OperationFn operation = nullptr;
};

// The class of a page operation `int Page::Operation()`.
template <typename> struct OperationClass;
template <typename Page> struct OperationClass<int (Page::*)()> { using type = Page; };
// A page's operation called on the page (through its virtual table where the operation is virtual).
template <auto Operation> int CallPageOperation(CPrintOptionPropPage& page) {
    using Page = typename OperationClass<decltype(Operation)>::type;
    return (static_cast<Page&>(page).*Operation)();
}
template <auto Operation>
int CallRowOperation(CPrintOptionPropPage& page, const PageBinding&, const ControlValue&) {
    return CallPageOperation<Operation>(page);
}

// The row of the control checked again by its own checks, or by `check`.
constexpr LeaveCheck RecheckRow(int controlId, LeaveCheck::RowCheckFn check = nullptr) {
    return {controlId, check, nullptr};
}
// The row checked again by the page's operation that checks it (Operation: `&Page::Check...`).
template <auto Operation> constexpr LeaveCheck RecheckRowBy(int controlId) {
    return RecheckRow(controlId, &CallRowOperation<Operation>);
}
constexpr LeaveCheck PageOperation(LeaveCheck::OperationFn operation) {
    return {0, nullptr, operation};
}
template <auto Operation> constexpr LeaveCheck PageOperation() {
    return PageOperation(&CallPageOperation<Operation>);
}

} // namespace sheet

class CPrintOptionPropPage : public CPropertyPage, public sheet::ListSource {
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
    // The page's rows; the base fills, loads, shows, reads, validates and stores each of them.
    virtual std::span<const sheet::PageBinding> GetBindings() const { return {}; }
    // The control value of the row of a control (on a multi-mode page: the row of the current pane).
    sheet::ControlValue& BindingValue(int controlId);
    int BindingNumber(int controlId) { return BindingValue(controlId).number; }
    const std::string& BindingText(int controlId) { return BindingValue(controlId).text; }
    // The row of a control (on a multi-mode page: the row of the current pane first), or null.
    const sheet::PageBinding* FindRow(int controlId) const;
    // The entries of a list row as last filled (empty for other rows).
    const sheet::ValueList& RowList(int controlId) const;
    // How many row writes the record refused since the page was made (a value its text form does not take):
    // none on a sound page, which the invariant table checks after every store.
    int RefusedWriteCount() const { return m_RefusedWrites; }
    // Whether the row stands for its control now (a multi-mode page's row of another pane does not).
    bool IsRowPresent(const sheet::PageBinding& row);
    // The record value a list, radio or slider row shows now (-1 for none).
    int RowValue(int controlId);
    // Whether the row of a control shows something else than the page record (as last read from its
    // control): what the user changed since the load. False for a control without a row and for a row of a
    // pane not shown. (The leave checks do not ask it: they run whatever the page shows.)
    bool ShowsOtherThanRecord(int controlId);
    // The control object the base subclassed for a row (tray and icon lists, and the edits of the class
    // their row brings, sheet::EditClassOf), on the current pane; null for rows of plain controls.
    CWnd* RowControl(int controlId);
    // What the bindings read of the sheet (model, colour mode, unit).
    sheet::BindingEnv GetBindingEnv() const override;
    const ddb::CPrintOption* GetListRecord() const override { return m_Record; }
    // The colour modes the sheet offers (the reference job's filter, else the model's list), as a list row's
    // supplier; a stored mode the list lacks shows the reference job's mode, else the first entry.
    static sheet::ValueList ColourModeList(sheet::ListSource& source);
    // The flag a catalog-list row's list is made with (CatalogChoices): the row's own, for the page record
    // (sheet::CatalogFlagFor). A page whose list offers further values by what the page found overrides it.
    virtual int CatalogFlag(const sheet::PageBinding& row) const;
    // Fills the lists of every list row whose control is there (their selection is shown by the next
    // exchange).
    void FillBoundLists();
    // Shows the record's value again in the rows bound to the keys (after a question or a conflict check
    // changed those options in the record); every other control keeps what it holds. Then Refresh.
    void ReloadBindingsOf(std::initializer_list<OptionKey> keys);
    void ReloadBindingsOf(std::span<const OptionKey> keys);
    // Puts a row's control back to the record's value, remembers it as the pending focus and shows it.
    void RevertControl(int controlId);
    // Whether the edit of an option is marked for checking although its own rule would skip it: in the
    // sheet's no-check mode, while the option's flag is set in the page record.
    int IsEditFlagMarked(OptionKey key) const;

    // ---- Life cycle (the page's operations, in slot order) ----
    virtual void ResetState();
    virtual void InitPage();
    // Base: every row from the page record. Pages that keep values outside the table load them after it.
    virtual void LoadFromRecord();
    virtual void ShowRipTypeLabel(CWnd* label);
    void SetPageInfo(const PageInfoPage& page) { m_PageInfo = page; }
    PageInfoPage GetPageInfo() const { return m_PageInfo; }
    const PageInfoPage& PageInfo() const { return m_PageInfo; }
    int IsOverviewDirty() const { return m_OverviewDirty; }
    void SetOverviewDirty(int dirty) { m_OverviewDirty = dirty; }
    int GetOptionItem(int controlId, PageInfoItem* out) const;
    // Where the page-information item places a control the page makes itself (dialog units); an item
    // without a width of its own leaves the page's fixed place (a zero-wide control could not be used).
    struct ItemPlace {
        int top;
        int left;
        int width;
    };
    ItemPlace PlaceOfItem(int controlId, ItemPlace fixed) const;
    int GetPendingFocus() const { return m_PendingFocus; }
    void SetPendingFocus(int controlId) { m_PendingFocus = controlId; }
    void ClearPendingFocus() { m_PendingFocus = 0; }
    virtual CWnd* GetControlParent();
    virtual CWnd* GetControl(int controlId);
    // Whether a control is there, shown and enabled: the user's to change. What the user cannot change is
    // not refused (the rows' validation, the pages' own checks of a typed value).
    static bool IsUsable(const CWnd* control) {
        return control != nullptr && control->IsWindowVisible() && control->IsWindowEnabled();
    }
    bool IsControlUsable(int controlId) { return IsUsable(GetControl(controlId)); }
    // Whether a decimal field takes what it shows, asked of its edit (CPrintOptFloatEdit, whose reading the
    // rows' stores share): a field the user cannot change is taken; otherwise the edit must find its text
    // valid (IsInvalid 0: a number within its shown bounds, no more decimal places than it allows) and the
    // text must not be empty. `value` (when given) then gets the edit's number (GetValue: a shown bound is
    // the exact bound); a field taken unchanged leaves it alone. A control that is no decimal edit is
    // judged by its row's reading of its text (DecimalFromText).
    bool DecimalEditTakes(int controlId, double* value = nullptr);
    void SetRefillPending(int pending) { m_RefillPending = pending; }
    void AttachJobInfo();
    // Whether the page has an attached job and that job has been edited (ddb::CJobInfo::IsEdited): the one
    // question the pages ask of the mark.
    bool IsAttachedJobEdited() const;
    // The model type of the sheet's current printer (0 without a sheet or model table).
    static PrinterModelT GetPrinterModel();
    virtual int Validate();
    // Base: reads the controls (when the page has a window) and stores the binding table into the record, the
    // rows `store` says (a page that stores more writes it in both modes, unless it says otherwise). The
    // Apply button's modified mark (OnCmdMsg) stores the page into a copy of its record with WhatChanged: the
    // page is modified when OK would change the record, not when a row merely shows a stored value otherwise
    // (an unset box shown clear would mark the page modified on a mere visit).
    virtual void StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store);
    virtual void StoreToOwnRecord(sheet::StoreT store);
    virtual void StoreForceWriteFlags(ddb::CPrintOption* record);
    virtual void CommitForceWriteFlags();
    virtual void EnableByRules(CWnd* control, std::string_view key, const ddb::CPrintOption* record);
    virtual int HasChanges(const ddb::CPrintOption* other);
    virtual void CopyCheckedOptions(ddb::CPrintOption* destination);
    // The bulk-edit store: every row by its bulk attribute (see sheet::BulkT); a page overrides it for the
    // options it stores beyond its rows.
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
    // How far (pixels) the sheet mode's check column pushes the page-information items right (cx) and down
    // (cy): none in the modes without a column. A control the page makes beside the items moves along.
    SIZE CheckColumnPush() const;
    int WantsForceWriteBox(int templateBoxId, int buildBoxId) const;
    virtual RECT GetCheckBoxRect(CWnd* control, int kind);
    // A group head whose check box stands at the full width of its caption text; the others stand at the
    // narrowed width the code page's caption fonts need (the head's text is measured in the system font).
    virtual int MeasuresCaptionExactly(int /*controlId*/) { return 0; }
    // Whether a group's own check box is moved right after its head's caption text (the page may keep a
    // box where its template places it).
    virtual int PlacesGroupBoxBesideCaption(const PageInfoItem& /*head*/) { return 1; }
    virtual void CreateRestoreDefaultsButton();
    virtual int GetDefaultsButtonOffset() { return 0; }
    virtual void ShowDefaults();
    virtual int GetDefaultValue(OptionKey key);
    virtual CWnd* GetChildWindow(UINT relation, CWnd* from = nullptr);
    virtual void ApplySheetFont();
    virtual CForceWriteCheckBoxManager* FindForceWriteCheckBoxById(int boxId);
    virtual int GetChoiceIndex(OptionKey key, int value);
    virtual int GetValueOfChoice(OptionKey key, int index);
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
    virtual void FillTrayComboBox(CDeviceList* devices, int printerIndex, CComboBox* combo,
                                  std::vector<int>* codes, int autoKind, int offerManual, int offerSpecial,
                                  int lengthUnit, int keepCodeZero, int addSameAsCover,
                                  CDevice::TrayPredicate filter, void* filterData, int appendStock,
                                  int addJobSame);
    virtual void EditPaperStock(ddb::StockEditRecord* stock, std::string* attributeText);
    virtual std::string GetStockAttributeText(std::string_view name);
    virtual int GetStockFlag() { return 0; }
    virtual void CreateCheckColumnCaption();
    virtual void ShiftForCheckColumn(const PageInfoItem& item, CWnd* control);
    virtual void MarkDependentPages();
    // Refills the list rows (and what the page fills itself), keeping each list's selection.
    virtual void RefillLists();
    virtual void ShowIcon(CStatic* control, UINT iconId, int ownSize);
    virtual void AttachRecord();
    virtual void ApplyPageTitle();
    virtual void OnOptionChanged(PrinterModelT model, int* changed);
    virtual void FocusOptionControl(int controlId);
    virtual int DiffersFromDefault(OptionKey key);
    virtual std::string FormatNumberWithUnit(double value, int withUnit);
    virtual double RoundToUnit(double x);
    virtual double RoundHalfAway(double x);
    virtual std::string GetItemCaption(int controlId);
    // The caption test of an item: 1 when the item is an option line with a caption (not a control the item
    // loops skip); with withKey set, only when it also names its option (an option key), so that the rules
    // can be asked about it.
    virtual int ValidateItemText(const PageInfoItem& item, int withKey);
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
    int IsOptionFlagNotClear(OptionKey key) const;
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
    // Whether the page shows a copies box left unticked, so that the sheet's result leaves the copy count to
    // the application (PG_NUMBR -1); the base shows none.
    virtual int IsCopiesUnspecified() { return 0; }
    // The sheet was handed a record (SetOptionData, SetTemplateData): what the page sets once for the record
    // it shows, when its window is made, is set anew, as for a page made over that record. The host hands the
    // sheet its record before the window opens; a record handed to the open sheet (as the page tests do, one
    // window for many records) meets pages already made. The base keeps nothing of the kind.
    virtual void OnRecordHandedOver() {}
    // The values the page's rules set whatever it shows: the sheet writes them into its result at OK for
    // every page it holds, shown or not, so that the result does not depend on which pages were visited. The
    // base sets none.
    virtual void ApplyForcedValues(ddb::CPrintOption& /*result*/) {}
    virtual int IsCheckLocked() { return 0; }
    virtual int IsItemShown(int itemIndex, int pageType);
    virtual void CreateNoteBar();
    // Shows or hides the check column's caption and frame and the note bar (a page whose options do not
    // apply in the sheet's colour mode hides them); nothing on a page without a check column.
    void ShowCheckColumnDecorations(bool show);
    int HasCheckColumn() const { return HasLumpCheckButtons() || HasForceWriteCheckBoxes(); }
    virtual void OffsetItemsForNoteBar();
    virtual void OffsetForNoteBar(CWnd* control);
    virtual CWnd* FindLumpButtonOfControl(int controlId);
    virtual int UpdateDataAndFlag();
    virtual int FilterAllowedValues(std::vector<int>* values);
    virtual void FilterAllowedNames(catalog::StringList* names);
    virtual int AllowValue() { return 1; }
    void SetPrinterModelChanged(int changed) { m_PrinterChanged = changed; }
    virtual void ResetOptionIfNotAllowed(OptionKey key);
    virtual void ResetModelOptions();
    virtual void CreateGroupCaptionLabels(int skipMultiMode, int skipCurrentLayoutPage);
    virtual CWnd* GetControl2(int controlId) { return GetControl(controlId); }
    virtual CWnd* GetMainPane() { return this; }
    virtual CWnd* GetPaneOfControl(int controlId);
    int IsJobMode() const;
    virtual void FillStockCombo(CComboBox* combo);
    void SetModeControlText(CWnd* jobControl, CWnd* otherControl, std::string* text, int read);
    virtual void OnReloaded() {}
    // The names a page keeps for its own display of server resources, read again from the selected printer
    // profile (emptied without one). Only the settings overview keeps such lists; the sheet asks it through
    // ReloadOverviewLists. The base keeps none.
    virtual void ReloadValueLists() {}
    // The page record (settings block and extension) with every row's shown value written over it (the store
    // with StoreT::EveryRow, as "標準に戻す" writes them: a box shown clear is 0, a list its shown entry's
    // value, an edit its text where it reads as a value), and the force-write flags where the page has
    // force-write boxes. What the availability rules and the conflict and leave checks read; only OK's store
    // keeps a stored value the page shows otherwise.
    virtual void CopyToScratchRecord(ddb::CPrintOption* scratch);
    void UpdateGroupCaptionLabels();
    // Whether the page is a multi-mode page (its controls live in panes).
    virtual bool IsMultiModePage() const { return false; }

    // ---- Services of the pages that share controls ----
    // Enables or disables the spool-option radios (the buttons of the page's SP_SPOPT radio row) and, in the
    // force-write sheet modes, shows or hides the force-write box of the spool-option group. The base's
    // Refresh disables them while the sheet locks the spool options (IsSpoolOptionLocked).
    virtual void EnableSpoolOptions(int enable);
    // Whether the sheet locks the spool options (a host's flag; nothing in this system sets it).
    static int IsSpoolOptionLocked();
    // After the sheet's colour mode changed: in the build-option mode with imposition on, the preset flags of
    // the image-settings option OT_IMGS are applied again for the new colour mode on every page of the page
    // information, and an OT_IMGS value the new mode does not allow takes the default; otherwise nothing. The
    // change path runs it for every row that shows the sheet's colour mode, and the option questions for
    // every agreed change of the colour mode they make (whichever row asked them).
    virtual void UpdateImageSettingsText();

    // ---- The change path ----
    // A row's control changed (the base routes every row's change notification here): reads the controls,
    // asks the option questions of the row's key (all agreed: their changes go into the record; one refused:
    // none do), checks the row's key against its conflict keys on a scratch copy (an adopted value goes into
    // the record and its rows show it), runs the page's CheckBindingChange, then OnBindingChanged and
    // Refresh. A refusal puts the control back to what it showed before, with the pending focus. Either way
    // the page's OnRowChangeEnded comes last.
    void OnRowChanged(const sheet::PageBinding& row);
    // The page's own check of a row's change, after the questions and conflict checks: 0 refuses it (the
    // base puts the control back). `before` is what the control showed before (on leaving: what the record
    // shows, see RecheckRowsOnLeave).
    virtual int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before);
    // What a row's control shows once its change was refused (the questions, the conflict checks or the
    // page's check): `before`, what it showed before the change, or the record's value where the row says so
    // (ShowsRecordWhenRefused). `chosen` is the value the user gave it. A page whose rules put back another
    // value overrides it.
    virtual sheet::ControlValue ShownAfterRefusedChange(const sheet::PageBinding& row,
                                                        const sheet::ControlValue& before, int chosen);
    // What the page does once a row's change stands (before the base's Refresh).
    virtual void OnBindingChanged(const sheet::PageBinding&) {}
    // What the page does after every change of a row, whether it stood or was refused (after the base's
    // Refresh); `chosen` is the value the user gave the control (a refused one shows no longer).
    virtual void OnRowChangeEnded(const sheet::PageBinding&, int /*chosen*/) {}
    // One conflict question, `changedKey` against `otherKey`, asked on `scratch` (the page's values over its
    // record, CopyToScratchRecord); when the user adopts the replacement, `otherKey`'s new value goes into
    // the page's record (the scratch keeps it too, for the next question). While a leave check runs over a
    // row the user cannot change, a conflict that offers no fix is skipped (CONFLICT_NONE, no box).
    ConflictResultT AskConflict(ddb::CPrintOption& scratch, OptionKey changedKey, OptionKey otherKey);
    // The conflict check of `changedKey` against each other key in turn on a scratch copy of the page; an
    // agreed change is adopted into the record and shown. 1 when the change stands, 0 when it was refused.
    int RunConflictChain(OptionKey changedKey, std::span<const OptionKey> otherKeys);
    // The row's change against the option of the page record's layout mode (CheckedAgainstLayoutMode) and
    // then against its conflict keys, each on a scratch copy of the page; an agreed change of the other
    // option is adopted into the record and shown (an adopted layout-mode option marks its layout page for
    // the settings overview). 1 when the change stands, 0 when it was refused.
    int RunRowChecks(const sheet::PageBinding& row);
    // The layout-mode part of RunRowChecks alone.
    int CheckAgainstLayoutMode(const sheet::PageBinding& row);
    // The option of the row's layout-mode check in the page record's layout mode (empty: none asked).
    OptionKey LayoutModeKeyOf(const sheet::PageBinding& row) const;
    // The page's leave checks in the order its rules give them (see sheet::LeaveCheck), run by
    // RunLeaveChecks. The base names none: the rows marked RecheckedOnLeave are checked in table order.
    virtual std::span<const sheet::LeaveCheck> GetLeaveChecks() const { return {}; }
    // The checks on leaving, run on every leave whatever the page shows: the page's leave checks in their
    // order (GetLeaveChecks), or, for a page that names none, RecheckRowsOnLeave. 0 at the first refusal (the
    // page may not be left), 1 when all pass. The base's Validate runs it after the rows' own validation; a
    // page whose Validate is its own runs it where its checks place it.
    int RunLeaveChecks();
    // The rows' checks on leaving in table order: every row marked RecheckedOnLeave that stands for its
    // control and that the user can change is checked (RunRowChecks, then CheckBindingChange with the
    // record's value as `before`; the option questions are not asked again), whatever it shows. At the first
    // refusal the control takes the focus and shows what RefusedOnLeave says (by default a choice what the
    // record holds, a typed value what the user typed, selected), and 0 is answered; 1 when every row stands.
    int RecheckRowsOnLeave();
    // The option questions a change of `key` to `value` raises, asked in turn; 1 when every one was agreed
    // to (their changes are then in the record and shown; a changed colour mode is the sheet's, with the
    // image settings following it: UpdateImageSettingsText), 0 when one was refused (nothing changed).
    int AskOptionQuestions(OptionKey key, int value);
    // The page's duplex against the paper type and then the weight of one side (0: PG_PTYPE/PG_MTWT, else
    // PG_PTYPEB/PG_MTWTB); an adopted paper type brings the default weight, which the weight question then
    // sees. 1 when the duplex stands; 0 when the user refused (the caller puts its duplex back).
    int AskDuplexAgainstPaper(int side);
    // Shows the message (error icon), focuses the control (and remembers it) and answers 0: the return of a
    // refusing Validate. The control keeps what the user typed (an edit's text selected for correction).
    int FailWithMessage(const std::string& message, int controlId);
    // The focus of a refused value: the control becomes the pending focus and takes the focus, an edit's
    // text selected for correction.
    void FocusRefusedControl(int controlId);
    // The colour mode the item lists are matched against (the sheet's, or its colour kind in build-option
    // mode; see rules::EffectiveColourMode).
    int GetEffectiveColourMode() const;
    // The inputs of the item rules for this page's sheet.
    rules::ItemRuleInputs GetItemRuleInputs() const;
    ddb::CPrintOption* GetRecord() const { return m_Record; }
    int GetPageType() const { return m_PageInfo.PageType; }
    // The page's state flags (read by tests and the multi-mode page).
    int IsFirstRefreshPending() const { return m_FirstRefresh; }
    int IsRefillPending() const { return m_RefillPending; }
    int IsValuesLoaded() const { return m_ValuesLoaded; }
    int IsPrinterModelChanged() const { return m_PrinterChanged; }
    int GetColumnBottom() const { return m_ColumnBottom; }
    CButton& RestoreDefaultsButton() { return m_RestoreDefaults; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;

    // The open sheet (null in a page without one); the page answers as in printer mode then.
    static CPrintOptionPropSheet* Sheet() { return g_PrintOptionPropSheet; }
    static int SheetMode() {
        return Sheet() != nullptr ? static_cast<int>(Sheet()->m_SheetMode) : SheetMode_Printer;
    }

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
    LRESULT OnSliderChanged(WPARAM controlId, LPARAM position);

    void ClearGroupCaptionLabels();
    void EnableWithBox(CWnd* control, bool enable);
    CStatic* FindAnchorLabel(int controlId);
    // The defaults record of ShowDefaults: a fresh record with the sheet's defaults settings block.
    static ddb::CPrintOption MakeDefaultsRecord();
    int AskWarning(unsigned messageId, std::initializer_list<std::string> inserts);
    int AskWarning(unsigned messageId, const std::vector<std::string>& inserts);
    // The display text of an option value in a question.
    std::string QuestionValueText(OptionKey key, int value);
    // A row's change notification or stock button: handled by the change path (true), or not a row's.
    bool RouteRowCommand(UINT id, int code);
    // A radio row's button clicked and checked: every other button of the row unchecked, a disabled one too.
    void LeaveClickedRadioAlone(const sheet::PageBinding& row, int clickedId);
    // The pane whose rows stand for their controls now (-1: a page without panes).
    virtual int CurrentPaneIndex() const;
    // The windows that hold the page's controls (the page, or a multi-mode page's panes).
    virtual std::vector<CWnd*> GetControlParents();
    void SetRecordInt(OptionKey key, int value);
    int RecordInt(OptionKey key) const;
    // A page-information item's control moved by (dx, dy) pixels, size kept.
    void MoveControlBy(CWnd* control, int dx, int dy);
    void RefreshItemsForMode(const PageInfoItem& item, CWnd* control, const ddb::CPrintOption& scratch);

    // ---- Binding state ----
    // One row's state: what its control shows, the entries of a list row, whether it was loaded, and a
    // stock row's stock with whether the edit button changed it.
    struct RowState {
        sheet::ControlValue value;
        sheet::ValueList list;
        bool loaded = false;
        ddb::StockEditRecord stock;
        bool stockEdited = false;
        // What the control showed before the row's last change through the change path (at the load: what
        // the load showed), for a choice refused on leaving that goes back to it.
        sheet::ControlValue beforeLastChange;
        // What the row's list control was last filled with (a catalog, supplier or custom list), so that a
        // fill with the same entries leaves it as it is.
        HWND filledControl = nullptr;
        catalog::StringList filledTexts;
        std::vector<std::string> filledMarked;
        // The window a Choice row's list was last built for, and the catalog flag it was built with (a list
        // built once per window, sheet::IsBuiltOncePerWindow, is not built again by a load).
        HWND builtFor = nullptr;
        int builtFlag = 0;
    };
    // The row's position in the table, or -1.
    int RowIndex(const sheet::PageBinding& row) const;
    RowState& StateOf(const sheet::PageBinding& row);
    // The row's control on the page or the current pane (for a stock row: the edit, or the combo in the job
    // modes); null when the page or pane has none.
    CWnd* RowWindow(const sheet::PageBinding& row);
    void SubclassRowControls();
    void FillRowList(const sheet::PageBinding& row);
    // A Choice row's catalog list with its flag (ListFlag); its marks (MarksT) from the printer profile.
    sheet::ValueList CatalogRowList(const sheet::PageBinding& row);
    // The flag a Choice row's list is made with: the page's (CatalogFlag); a list of further values while
    // held keeps offering them for the life of the window it was built for.
    int ListFlag(const sheet::PageBinding& row);
    // Whether the row's list stands as a load needs it: a list built once per window that was built for the
    // row's window and offers every value the record now needs.
    bool IsListBuiltForWindow(const sheet::PageBinding& row);
    void MarkCatalogList(const sheet::PageBinding& row, sheet::ValueList& list);
    void LoadRow(const sheet::PageBinding& row, const ddb::CPrintOption& record);
    void StoreRow(const sheet::PageBinding& row, ddb::CPrintOption& record, sheet::StoreT store);
    // Every loaded row that stands for its control, as the rows hold it now (StoreToRecord after reading the
    // controls).
    void StoreRows(ddb::CPrintOption& record, sheet::StoreT store);
    void ExchangeRow(CDataExchange* dx, const sheet::PageBinding& row);
    int ValidateRow(const sheet::PageBinding& row);
    // ShowsOtherThanRecord of the row itself.
    bool ShowsOtherThanRecord(const sheet::PageBinding& row);
    // Whether the user can change the row's control now: it is shown and enabled (a radio group: one of its
    // buttons; a group head: its caption label); true for a page without a window.
    bool IsRowUsable(const sheet::PageBinding& row);
    // One row's step of the leave checks (the table order's too), by the rule of sheet::LeaveCheck: 1 when
    // the row does not stand for its control, when its option is unavailable by the availability rules on the
    // scratch record, or when its check passes; over a row the user cannot change (IsRowUsable) a conflict
    // the user could not resolve there is skipped. A refusal is settled by RefuseOnLeave.
    int RecheckOnLeave(const sheet::PageBinding& row, const sheet::LeaveCheck& step);
    // A row's check refused on leaving: the control shows what RefusedOnLeave says, takes the focus (an
    // edit's text selected) and the page refreshes; answers 0.
    int RefuseOnLeave(const sheet::PageBinding& row);
    // The control value the row shows for the page record.
    sheet::ControlValue RecordValueOf(const sheet::PageBinding& row);
    // One conflict question of RunConflictChain on a scratch copy of the page (an adopted value goes into the
    // record and its rows show it); no question for an empty other key or without a record.
    ConflictResultT AskConflictOnPage(OptionKey changedKey, OptionKey otherKey);
    // The shown job name of the attached job: its name, else its document title, else its document file
    // name, cut to the row's limit; "<不明>" when all are empty. The store writes the job's name only when
    // the edit shows something else, so neither a fallback nor "<不明>" becomes the name on a mere visit.
    std::string JobNameText(const sheet::PageBinding& row) const;
    void EditRowStock(const sheet::PageBinding& row);
    void RefillRows(bool toRecord);
    void ApplyRowLooks();

    ddb::CPrintOption* m_Record = nullptr;
    ddb::CJobInfo* m_JobInfo = nullptr;
    PageInfoPage m_PageInfo;
    int m_OverviewDirty = 0;
    int m_PendingFocus = 0;
    int m_RefusedWrites = 0;
    // Set while a leave check runs over a row the user cannot change: AskConflict then skips a conflict the
    // user could not resolve on the page (RecheckOnLeave).
    bool m_CheckingLockedRow = false;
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
    std::vector<RowState> m_Rows;                     // by row position; sized by the first load
    std::vector<std::unique_ptr<CWnd>> m_RowControls; // the control objects subclassed for rows
    mutable RowState m_SpareRow;                      // answered for a control without a row
};
