#pragma once
// The settings sheet: the property sheet inside which every option page lives, and the one object that holds
// an editing run's state. Pages, the page base, the settings tree and the rules reach it only through
// g_PrintOptionPropSheet (the rules through ISheetContext, which the sheet registers while it lives).
//
// Ownership: the sheet owns its working records (m_WorkingOption, m_WorkingTemplate, m_Defaults, m_Job), its
// page objects (made through the page registry, PageRegistry.h, in the fixed member order), the page list and
// the dialog font. Everything marked "not owned" belongs to the host, which keeps it alive while the sheet
// runs. The page-information store and the check-column state are process-wide; the sheet's destructor ends
// both.
//
// Only one sheet exists at a time: a second sheet built while one lives is refused (IsRefused() answers
// true, it adds no page, does not take g_PrintOptionPropSheet and DoModal answers -1), so the global never
// dangles when the older sheet goes.
//
// Modes: production always builds the sheet in printer mode. The protected constructor that takes a mode
// exists for the test fixture (sheet_testsupport), which builds it in any mode.
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/PropertySheet.h"
#include "rules/SheetContext.h"
#include "rules/SpecialPages.h"
#include "sheet/SheetRules.h"

#include "catalog/NameLists.h"
#include "controls/ControlMessages.h" // UM_OPTIONCHECKCLICKED
#include "catalog/StringList.h"
#include "device/JobRecords.h"
#include "optionmodel/OptionKeys.h"
#include "optionmodel/PrintOption.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CPrintOptionPropPage;
class CPageInfo;
class CDeviceList;
class CPrinterInfoFile;
struct PageInfoItem;
class CPageListCtrl;

// Private window messages between the sheet and its pages (all on the user-interface thread).
inline constexpr UINT UM_SHOWOPTIONPAGE = 0x433; // page -> sheet: wParam page key, lParam control id
inline constexpr UINT UM_FOCUSOPTION = 0x434;    // sheet -> page: wParam control id to focus
inline constexpr UINT UM_RELOADPAGE = 0x436;     // sheet -> template-information page
inline constexpr UINT UM_PROFILECHANGED = 0x438; // settings window -> active page
inline constexpr UINT UM_COMMITPAGE = 0x43A;     // sheet -> active page: nonzero answer = committed
inline constexpr UINT UM_PRINTERCHANGED = 0x43C; // sheet -> active page

// Control ids of the sheet window.
inline constexpr UINT IDC_SHEET_EXPANDALL = 17275;
inline constexpr UINT IDC_SHEET_COLLAPSEALL = 17276;
inline constexpr UINT IDC_SHEET_TABCONTROL = 0x3020;
inline constexpr UINT IDC_SHEET_APPLY = 0x3021;

// Profile path and template name bounds (bytes, terminating zero included).
inline constexpr std::size_t SheetProfilePathSize = 260;
inline constexpr std::size_t SheetTemplateNameSize = 32;

// One entry of a name list (registered watermarks, forms, user registrations).
struct SheetNameEntry {
    int index = 0; // 0-based position
    std::string name;
    bool operator==(const SheetNameEntry&) const = default;
};

// A host's numbered record (watermark or user registration): the number and the name after it.
using HostNumberedName = sheetrules::NumberedName;

// What a host hands over about a job's authentication settings.
class ISheetAuthenticationInfo {
public:
    virtual int IsCheckWaived() const = 0; // nonzero: no check
    virtual int GetKind() const = 0;       // 0, 1 or 2
    virtual std::string GetUserCode() const = 0;
    virtual std::string GetPassword() const = 0;

protected:
    ~ISheetAuthenticationInfo() = default;
};

class CPrintOptionPropSheet : public CPropertySheet, public ISheetContext {
public:
    // The caption is string 6004; pageInfoName empty: the set of the sheet's mode.
    CPrintOptionPropSheet(const std::string& pageInfoName, CWnd* parent);
    ~CPrintOptionPropSheet() override;

    // True for a sheet built while another one lived: it has no pages and does not run.
    bool IsRefused() const { return m_Refused; }

    // ---- Data set-up (before DoModal) ----
    void SetOptionData(int readOnly, ddb::CPrintOption* option, const ddb::CPrintOptionTemplate* defaults,
                       ddb::CJobInfo* job, int hostId, const int* printerModelTable, int hostValue7,
                       void* hostValue8, CDeviceList* devices, int lengthUnit, int copiesAlwaysSpecified);
    void SetTemplateData(int readOnly, ddb::CPrintOptionTemplate* templ,
                         const ddb::CPrintOptionTemplate* defaults, ddb::CJobInfo* job, int hostId,
                         const int* printerModelTable, int hostValue7, void* hostValue8, CDeviceList* devices,
                         int lengthUnit, int copiesAlwaysSpecified);
    virtual void SetSheetData(int readOnly, const ddb::CPrintOptionTemplate* defaults, ddb::CJobInfo* job,
                              int hostId, const int* printerModelTable, int hostValue7, void* hostValue8,
                              CDeviceList* devices, int lengthUnit, int copiesAlwaysSpecified);
    virtual void SetHostData(int hostInt1, int hostInt2, const std::vector<std::string>* formNames,
                             const std::vector<std::string>* formSlots,
                             const std::vector<HostNumberedName>* watermarks,
                             const std::vector<HostNumberedName>* userRegistrations);
    virtual void SetReferenceJob(const ddb::CPrintOption* reference, int flag);

    // ---- Construction ----
    // The page object of a page type (type 16 by mode), or null (also for a type whose class is not built).
    virtual CPrintOptionPropPage* GetPage(int pageType) const;
    virtual void AddPages();
    virtual void InitSheet();
    virtual void SetPrinterModelFlags();

    // ---- Window (the sheet window runs modally) ----
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    bool OnCmdMsg(UINT id, int code) override;
    bool PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual int HideTabControl();
    virtual void ResizeForPageList();
    virtual int CreatePageList();
    virtual int FillPageList();
    // Lets the page list work out its scroll bars while the window is still hidden.
    void SettlePageListBeforeShow();
    // With a job attached: the job status strip (made by the registered factory, PageRegistry.h) created once
    // as a child of the sheet and shown in a band freed above the pages; 1 also when it cannot be made.
    virtual int ShowStatusDialog();
    virtual void CreateDialogFont();
    virtual void SetPageListSize(int first, int width);
    // Stores the index in m_CurrentPage and activates that page; 0 when the current page refused.
    virtual int SelectPage(int pageIndex);
    // The tab that shows a layout mode: the mode's own layout page, else the first layout page of the sheet
    // (which then shows the mode); -1 when the sheet has no layout page.
    int LayoutModeTabIndex(int layoutMode) const;
    // 1 when the current page agrees to be left (or none is shown), 0 when it refuses.
    virtual int DeactivateCurrentPage();
    virtual void ShiftChildren(int dy);
    // ShiftChildren, then the sheet's top edge moved down to the top of the screen when it lies above it
    // (x, width and height kept), in one placement of the sheet (see ResizeForPageList).
    void ShiftChildrenOntoScreen(int dy);
    // Writes the working record back into the host's object, with the forced values of each page of the sheet
    // (CPrintOptionPropPage::ApplyForcedValues) and of the sheet (ApplyForcedValues).
    virtual void StoreResult();
    // Whether the result carries m_PreviousColourMode as its colour mode (build-edit modes, a reference job
    // given with flag 0).
    bool RestoresPreviousColourMode() const;
    virtual int CommitAndStoreResult();
    // The values a rule sets from another option, written into the record the sheet hands back, so that it is
    // the same whatever pages were visited: the copy count -1 while the copies are left unspecified
    // (LeavesCopiesUnspecified; in every sheet mode), the forced values of the sheet mode
    // (sheetrules::kForcedValues), and the document types of a colour mode of another class than the one the
    // sheet opened with (ApplyDocumentTypes).
    void ApplyForcedValues(ddb::CPrintOption& record) const;
    // Whether the copies are left to the application: copies are not always given, and the basic page or the
    // paper and pages page the sheet holds shows its copies box unticked (IsCopiesUnspecified). The box's
    // state is the sheet's (m_SpecifyCopies, 0 each time the sheet is initialised), so an OK with the box
    // left clear gives -1 whatever the record's copy count was, shown or not.
    bool LeavesCopiesUnspecified() const;
    // A document type (OT_IMGS, OT_TXTS) that the list of the colour mode lacks takes the defaults' value,
    // when that colour mode is of another class than the one the sheet opened with (a record the host hands
    // the sheet keeps what it holds).
    void ApplyDocumentTypes(ddb::CPrintOption& record, int colourMode) const;
    // The same whatever class the sheet opened with (a page whose document-type lists were filled for
    // another class).
    void ReplaceAbsentDocumentTypes(ddb::CPrintOption& record, int colourMode) const;

    // ---- Services to the pages ----
    virtual void BuildRegisteredWatermarkList();
    virtual int ConfirmAuthenticationChange(const ISheetAuthenticationInfo* info);
    virtual int SelectPrinter(int printerIndex);
    virtual std::string GetUnitName() const;
    virtual int SetCheckState(int value);
    virtual void SetLayoutPageType(int pageType);
    virtual int FillValueListFromProfile(catalog::CNameListComboBox* combo, std::string_view key,
                                         catalog::StringList* list, int numbering);
    virtual int GetInstalledTrays(std::vector<int>* trays);
    virtual int TrayNameToCode(std::string_view name) const;
    virtual int FillPaperTypeNames(catalog::StringList* list, int printerModel);
    // The profile services read the selected profile anew at every call. No profile chosen ("なし" or no
    // name) is a failure like a profile that cannot be read: GetProfileBool answers 0, the finisher services
    // 0 with their outputs untouched. With profile look-ups off they skip the profile: GetProfileBool answers
    // 1 (an option counts as present), the finisher services 1 with only the finisher flag and done set.
    virtual int GetProfileBool(std::string_view key, int* found);
    virtual int GetFinisherCaps(std::string_view tray, int* stacker, int* stacker2, int* finisher, int* done);
    virtual int GetFinisherCapsEx(std::string_view tray, int* stacker, int* stacker2, int* finisher,
                                  int* intermediate, int* side, int* done);
    virtual int GetOutputFinisherCaps(std::string_view tray, int* stacker, int* stacker2, int* finisher,
                                      int* dfa, int* done);
    virtual int GetProfileString(std::string* out, std::string_view itemName, int* found);
    virtual int FillFromProfileList(CPrinterInfoFile* reader, catalog::CNameListComboBox* combo,
                                    std::string_view key, catalog::StringList* list, int numbering);
    // The selected profile's path into buffer (always terminated); 0 when no profile is selected or the path
    // does not fit.
    virtual int GetProfilePath(std::span<char> buffer);
    virtual int FillFromProfileListPlain(CPrinterInfoFile* reader, catalog::CNameListComboBox* combo,
                                         std::string_view key, catalog::StringList* list);
    virtual void SetCaption(const std::string& caption);
    // A name of more than 31 bytes is cut at a character boundary to fit the template's name field.
    virtual void SetTemplateName(const std::string& name, const std::string& caption);
    // Host hooks: fixed answers here; a host subclass may override them.
    virtual int CheckBeforeOk(const std::string& templateName);
    virtual void NotifyHost(int commandId, CWnd* caller);
    virtual int OnJobInfoCommand(void* pageData);
    virtual int GetImageWidth();
    virtual int GetImageHeight();
    virtual void ReloadStockList(int value);
    virtual int GetJdfJobInfo(std::string* text);
    virtual int GetJobDetail(void* detail);
    virtual int SelectColourDetailPane(int pageType);
    virtual void ReloadOverviewLists();
    virtual int GetPageListWidth() const { return m_PageListSize[1]; }
    virtual int GetHostValue1() const { return m_HostInt1; }
    virtual int GetHostValue2() const { return m_HostInt2; }
    virtual void SetLayoutCheck(int value) { m_LayoutCheck = value; }
    int GetLayoutCheck() const override { return m_LayoutCheck; }
    virtual int HasCheckColumn() const;
    virtual void SetPageOverviewDirty(int pageType, int value);
    virtual void ResetUnavailableTrays(ddb::CPrintOption* record);
    virtual const ddb::CPrintOption* GetReferenceJob() const { return m_ReferenceJob; }
    virtual int GetJobNumber() const;
    virtual int HasReferenceJob() const { return m_HasReferenceJob; }
    virtual void SetValueFilter(const std::vector<int>* filter) { m_ValueFilter = filter; }
    virtual void CopyValueFilter(std::vector<int>* out) const;
    virtual void SetColourKind(int kind) { m_ColourKind = kind; }
    virtual int GetColourKind() const { return m_ColourKind; }
    virtual int IsColourKindSpecial() const;
    static void SetPageBuildCommonFlag(int pageType);
    HFONT GetDialogFont() const;
    void BuildDefaultTrayList();

    // ---- Cross-page option checks ----
    virtual int IsCheckedOnPaperSettingPage(const ddb::CPrintOption* record, int back);
    virtual int IsCheckedOnPaperSettingPageEx(const ddb::CPrintOption* record, int back);
    virtual int IsPaperTypeLumpChecked(int back);
    // The bulk-edit column's box of a control on the page of a type, as the check-column table keeps it (the
    // box the page information gives the control, ticked and not hidden by its group), whether that page is
    // shown, hidden behind another or never opened: 0 when the page information gives the control no box.
    virtual int IsControlCheckedOnPage(int controlId, int pageType);
    virtual int IsPaperWeightLumpChecked(int back);
    virtual int CheckDuplexOnPaperSettingPage(int back, int pageCode);
    virtual int CheckDuplexOnPaperSettingPageEx(int back, int pageCode);
    virtual int GetLayoutConflictMessage(const ddb::CPrintOption* record, int callerType, int* messageId);
    virtual int CountLayoutFeatures(const ddb::CPrintOption* record, int* count);
    virtual int ConfirmLayoutConflict(ddb::CPrintOption* record);
    virtual int CountLayoutFeaturesEx(const ddb::CPrintOption* record, int* count);
    virtual int ConfirmRecordSplitConflict(ddb::CPrintOption* record, int callerType, int controlId);
    virtual int CountRangeFeatures(const ddb::CPrintOption* record, int* count);
    virtual int ConfirmRangeConflict(ddb::CPrintOption* record, int callerType, int controlId);
    virtual int CheckCoverLumpState(OptionKey key);
    virtual int CheckForceWriteOnLayoutPage(int controlId);
    virtual int IsControlEnabledOnPage(int controlId, int pageType);
    virtual int IsItemEnabledOnPage(const PageInfoItem* item, int pageType);

    // ---- ISheetContext (what the rules ask) ----
    std::string GetPageInfoName() const override { return m_PageInfoName; }
    int GetSheetMode() const override { return m_SheetMode; }
    int GetNoConflictCheck() const override { return m_NoConflictCheck; }
    const ddb::CPrintOption* GetDefaultOption() const override;
    int GetLengthUnit() const override { return m_LengthUnit; }
    bool IsOptionChecked(std::string_view key) const override;

    // The page objects the sheet made, in member order (a page type without a class has none).
    const std::vector<std::unique_ptr<CPropertyPage>>& GetPageObjects() const { return m_PageObjects; }
    // The page object of a page type as a plain property page (also pages that are not option pages, such as
    // the framework's sample pages in tests), or null.
    CPropertyPage* GetPageObject(int pageType) const;
    // The page store for m_PageInfoName, or null.
    CPageInfo* GetPageInfoStore() const;
    // The page shown at a sheet position (tab index), or null.
    CPrintOptionPropPage* GetPageAt(int index) const;
    CPageListCtrl* GetPageList() const { return m_PageList.get(); }

    // ---- State (the members of an editing run; pages read them, the fixture sets them) ----
    SheetModeT m_SheetMode = SheetMode_Printer;
    int m_HostId = 0;
    const int* m_PrinterModelTable = nullptr; // not owned; indexed by m_CurrentPrinter
    std::string m_PageInfoName;
    int m_ReadOnly = 0;
    int m_LengthUnit = 0; // 1 mm, 2 pt, 3 inch, 4 Q
    int m_ColourMode = -1;
    int m_PreviousColourMode = -1;
    int m_InitialColourMode = -1;
    int m_CopiesAlwaysSpecified = 0;
    int m_SpecifyCopies = 0;
    // The host has no standard settings to give (its defaults could not be read): a page's "標準に戻す"
    // changes nothing and tells the user so, once per sheet (m_StandardUnreadTold).
    int m_StandardUnread = 0;
    int m_StandardUnreadTold = 0;
    int m_NoConflictCheck = 0;
    int m_HostFlag1 = 0;
    int m_ApplyButton = 0;
    int m_HostFlag2 = 0;
    int m_HostFlag3 = 0;
    int m_ManualTrayOffered = 0;
    int m_SpecialTrayOffered = 0;
    int m_HostFlag4 = 1;
    int m_HostFlag5 = 1;
    ddb::CPrintOption* m_EditedOption = nullptr;           // not owned
    ddb::CPrintOptionTemplate* m_EditedTemplate = nullptr; // not owned
    ddb::CPrintOption m_WorkingOption;                     // what every page edits
    ddb::CPrintOptionTemplate m_WorkingTemplate;
    const ddb::CPrintOption* m_ReferenceJob = nullptr; // not owned
    int m_HasReferenceJob = 0;
    const std::vector<int>* m_ValueFilter = nullptr; // not owned
    int m_ColourKind = -1;
    int m_HostValue7 = 0;
    int m_CurrentPrinter = 0;
    ddb::CJobInfo* m_EditedJob = nullptr; // not owned; only in the job modes
    ddb::CJobInfo m_Job;
    void* m_HostValue8 = nullptr;     // not owned, not read
    CDeviceList* m_Devices = nullptr; // not owned
    ddb::CPrintOptionTemplate m_Defaults;
    int m_CheckState = 0;
    int m_ProfileEnabled = 0;
    int m_LastShift = 0;
    int m_ShowAllPages = 0;
    std::array<int, 4> m_OverviewState{};
    std::vector<SheetNameEntry> m_WatermarkNames;
    std::vector<SheetNameEntry> m_FormNames;
    std::vector<SheetNameEntry> m_UserRegistrationNames;
    int m_HostInt1 = 0;
    int m_HostInt2 = 0;
    const std::vector<std::string>* m_HostFormNames = nullptr;              // not owned
    const std::vector<std::string>* m_HostFormSlots = nullptr;              // not owned; only its count
    const std::vector<HostNumberedName>* m_HostWatermarks = nullptr;        // not owned
    const std::vector<HostNumberedName>* m_HostUserRegistrations = nullptr; // not owned
    // The print server's registered save destinations that a host hands the sheet (the preflight page's
    // PDF export target list); not owned; null after InitSheet: this system has none.
    const std::vector<std::string>* m_SaveDestinations = nullptr;
    std::vector<int> m_InstalledTrays;
    std::vector<int> m_DefaultTrays;
    std::string m_ProfileName; // a ".cps" file name (with or without the extension), or "なし"
    std::string m_ProfileFolder;
    // The job's special pages, which the special-pages editor edits in place; null when the sheet has no
    // job context for them (InitSheet; nothing in the settings library sets them, a host may).
    std::vector<ddb::SlipSheetItem>* m_SlipSheetItems = nullptr;         // not owned
    std::vector<ddb::ExceptionPageItem>* m_ExceptionPageItems = nullptr; // not owned
    std::string m_DialogLogFolder;
    std::string m_DialogDataFolder;
    std::string m_DialogUserDataFolder;
    std::array<int, 2> m_PageListSize{0, 230}; // vertical offset, page-list width
    RECT m_TabRect{};
    int m_CurrentPage = 0;
    int m_InPageListChange = 0;
    int m_LayoutPageType = -1;
    int m_LastListPage = -1;
    int m_ChangeRefused = 0;
    CButton m_ExpandButton;
    CButton m_CollapseButton;
    CFont m_DialogFont;
    int m_LayoutCheck = 0;
    std::array<void*, 4> m_HostCallbacks{};
    int m_ImpositionForBuild = 0;
    int m_InitialLayoutMode = 0;
    void* m_StockList = nullptr;   // not owned
    void* m_HostPointer = nullptr; // not owned
    // Whether the job information page shows the job id (a host's flag; nothing in this system sets it).
    int m_ShowJobId = 0;
    // The job status strip above the pages (ShowStatusDialog); its window lives as long as the sheet's.
    std::unique_ptr<CDialog> m_StatusDialog;

    UI_DECLARE_MESSAGE_MAP()

protected:
    // For the test fixture: a sheet in any mode (production always uses printer mode).
    CPrintOptionPropSheet(SheetModeT mode, const std::string& pageInfoName, CWnd* parent);

    // Handlers.
    LRESULT OnSysCommandMessage(WPARAM command, LPARAM lParam);
    LRESULT OnDestroyMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowOptionPage(WPARAM pageKey, LPARAM controlId);
    void OnPageListItemChanging(NMHDR* header, LRESULT* result);
    void OnExpandAll();
    void OnCollapseAll();
    LRESULT OnHelpInfo(WPARAM wParam, LPARAM lParam);
    // Opens the manual through the shell service (or says that it is missing).
    void OpenManual();

private:
    void Construct();
    void CopyJobInfo(const ddb::CJobInfo& job);
    // Tab indexes (the page list's page keys). The tabs are the store's pages less those whose class is not
    // built, so a store index is never used as a tab index; nor is a tab index a row of the list (the layout
    // pages are one row, a tab whose text is listed has none, groups close): a page's row is found by its
    // key.
    int FoldedLayoutIndex(int pageType) const; // a layout page type: the layout entry's key; else its tab
    int TabIndexOfType(int pageType) const;    // -1 when the sheet shows no page of that type
    int PageTypeAt(int index) const;
    // The key of the layout entry's row: the first layout tab that the page list lists (without a list, the
    // first layout tab); -1 when the sheet has no layout page.
    int LayoutEntryKey() const;
    // The key of the row that stands for a tab: the layout entry for a layout page, else the tab itself.
    int ListKeyOf(int tab) const;
    // Ctrl+Tab and the keys like it: one row forward (step 1) or back (-1) through the list.
    void StepPage(int step);
    // After a switch that did not come through the list: the list's rules for the page shown (the layout
    // rule only when withLayoutRule), and the list's selection on its row.
    void FollowShownPage(bool withLayoutRule);
    // Posts UM_FOCUSOPTION for the active page's pending focus control, when it has one.
    void FocusPendingControl();
    void FitTabControlToActivePage();
    void ShiftChildrenAndPlace(int dy, bool ontoScreen);
    // The page of a type that the sheet shows (listed by the store and added), or null.
    CPropertyPage* ShownPageOfType(int pageType) const;
    // Whether a page takes part in a conflict question (boxControlId -1: its first check-column button).
    bool PageTakesPart(CPropertyPage* other, int boxControlId) const;
    int AskConflict(unsigned messageId, const std::string& insert);
    std::string CallerItemCaption(int callerType, int controlId) const;
    std::string PageNameOfType(int pageType) const;
    int CheckDuplexForceWrite(int paperControl, int pageCode);
    // The paper-setting page's answer: 1 while its control is disabled, else 0 when forbidden and duplex is
    // on.
    int CheckDuplexOnPaperSetting(const ddb::CPrintOption* record, int paperControl, bool forbidden);
    bool IsKeyAvailable(const ddb::CPrintOption* record, std::string_view key) const;

    bool m_Refused = false;
    int m_RefusedRow = -1;                        // the list row whose selection was last refused
    mutable ddb::CPrintOption m_DefaultsAsOption; // m_Defaults as the rules read it
    // From the window's first selection on, every switch keeps the list in step (WindowProc).
    bool m_PageListInStep = false;
    bool m_FollowingPage = false;                              // FollowShownPage is under way
    std::vector<std::unique_ptr<CPropertyPage>> m_PageObjects; // member order
    std::vector<int> m_PageObjectSlots;                        // registry slot of each object
    std::unique_ptr<CPageListCtrl> m_PageList; // the window exists while the sheet window does
};

// The open sheet, or null.
extern CPrintOptionPropSheet* g_PrintOptionPropSheet;

// Helpers of the sheet window that other dialogs share.
// The system language's index: 0 simplified and 1 traditional Chinese, 2 English, 3 Japanese, 4 Korean, -1
// any other.
int GetLanguageIndex();
// The manual: "Help\Manual.hta" beside the settings library.
std::string GetManualPath();
// The context-help file: the application's help-file path with its file name replaced (drive, folder and the
// help file's extension kept).
std::string GetHelpFilePath();
// Sends the font to the window and to each of its direct children, except to those whose font already
// draws alike (FontsDrawAlike): setting a font makes a control measure and place itself again, which under
// Wine asks the server several times per control (5-27 ms a page), and the pages' templates already name
// the sheet's font.
void ApplyFontToWindow(CWnd* window, HFONT font);
// True when text in the two fonts looks the same: the same face (letter case aside), size, weight (no weight
// counts as normal), slant, decorations, angles and character set, and a quality of proof counts as default
// (they differ only in how raster fonts are matched).
bool FontsDrawAlike(HFONT a, HFONT b);
