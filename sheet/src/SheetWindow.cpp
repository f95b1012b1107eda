// The sheet window: the tab row hidden and replaced by the page list with its two buttons, page switching
// through the list (a page that refuses to be left keeps its row and gets the focus back), Ctrl+Tab, help,
// and the result written back on OK.
#include "sheet/PrintOptionPropSheet.h"
#include "platform/Spans.h"
#include "sheet/PageRegistry.h"

#include "SheetPageCalls.h"
#include "resources/StringIds.h"

#include "controls/PageListCtrl.h"
#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "device/PageInfoNames.h"
#include "catalog/AllowedValues.h"
#include "optionmodel/OptionValues.h"
#include "sheet/SheetRules.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Services.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kGap = 4;               // between the list and its buttons, and below the list
constexpr int kCheckColumnExtra = 50; // height a check column adds

bool IsWindows8OrLaterNow() {
    return IsWindows8OrLater(platform::GetOsVersion());
}

// Drive and folder of the library's own module.
std::string OwnModuleFolder() {
    return platform::FolderPartOf(platform::GetOwnModulePath());
}

RECT WindowRectIn(const CWnd& window, const CWnd& parent) {
    RECT rect{};
    window.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

} // namespace

// ---- Help paths and system facts shared with other dialogs ----

int GetLanguageIndex() {
    const LANGID language = GetSystemDefaultLangID();
    switch (PRIMARYLANGID(language)) {
        case LANG_CHINESE:
            return SUBLANGID(language) == 2 ? 0 : (SUBLANGID(language) == 1 ? 1 : -1);
        case LANG_ENGLISH:
            return 2;
        case LANG_JAPANESE:
            return 3;
        case LANG_KOREAN:
            return 4;
        default:
            return -1;
    }
}

namespace {
// Height the page area loses on Windows later than 6.1, by system language.
int LanguageCorrection() {
    switch (GetLanguageIndex()) {
        case 0:
        case 1:
        case 4:
            return 145;
        case 2:
            return 10;
        case 3:
            return 150;
        default:
            return 0;
    }
}
} // namespace

std::string GetManualPath() {
    return OwnModuleFolder() + "Help\\" + platform::LoadResString(IDS_MANUAL_FILE);
}

// The application's help-file path (without an application object, the framework's default for the library's
// own path) with its file name replaced: drive, folder and the help file's extension kept.
std::string GetHelpFilePath() {
    const CWinApp* app = platform::ui::GetApp();
    const std::string help = app != nullptr && !app->m_HelpFilePath.empty()
                                 ? app->m_HelpFilePath
                                 : platform::ui::DefaultHelpFilePath(platform::GetOwnModulePath());
    return platform::FolderPartOf(help) + platform::LoadResString(IDS_CONTEXT_HELP_FILE) +
           platform::ExtensionOf(help);
}

bool FontsDrawAlike(HFONT a, HFONT b) {
    if (a == b)
        return true;
    LOGFONTA x{};
    LOGFONTA y{};
    if (a == nullptr || b == nullptr || ::GetObjectA(a, sizeof x, &x) != sizeof x ||
        ::GetObjectA(b, sizeof y, &y) != sizeof y)
        return false;
    const auto weight = [](LONG w) { return w == FW_DONTCARE ? FW_NORMAL : w; };
    const auto quality = [](BYTE q) { return q == PROOF_QUALITY ? DEFAULT_QUALITY : q; };
    return x.lfHeight == y.lfHeight && x.lfWidth == y.lfWidth && x.lfEscapement == y.lfEscapement &&
           x.lfOrientation == y.lfOrientation && weight(x.lfWeight) == weight(y.lfWeight) &&
           x.lfItalic == y.lfItalic && x.lfUnderline == y.lfUnderline && x.lfStrikeOut == y.lfStrikeOut &&
           x.lfCharSet == y.lfCharSet && x.lfOutPrecision == y.lfOutPrecision &&
           x.lfClipPrecision == y.lfClipPrecision && quality(x.lfQuality) == quality(y.lfQuality) &&
           x.lfPitchAndFamily == y.lfPitchAndFamily && ::lstrcmpiA(x.lfFaceName, y.lfFaceName) == 0;
}

void ApplyFontToWindow(CWnd* window, HFONT font) {
    if (window == nullptr || window->m_hWnd == nullptr) {
        return;
    }
    MORVEK_SPAN("sheet font to a window and its controls");
    const auto apply = [font](HWND target) {
        const auto current = reinterpret_cast<HFONT>(::SendMessageA(target, WM_GETFONT, 0, 0));
        if (!FontsDrawAlike(current, font)) {
            ::SendMessageA(target, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        }
    };
    apply(window->m_hWnd);
    for (HWND child = ::GetWindow(window->m_hWnd, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        apply(child);
    }
}

// ---- Message map ----

UI_MESSAGE_MAP(CPrintOptionPropSheet, CPropertySheet,
               Message<&CPrintOptionPropSheet::OnSysCommandMessage>(WM_SYSCOMMAND),
               Message<&CPrintOptionPropSheet::OnDestroyMessage>(WM_DESTROY),
               Message<&CPrintOptionPropSheet::OnShowOptionPage>(UM_SHOWOPTIONPAGE),
               Notify<&CPrintOptionPropSheet::OnPageListItemChanging>(LVN_ITEMCHANGING, IDC_PAGE_LIST),
               Control<&CPrintOptionPropSheet::OnExpandAll>(BN_CLICKED, IDC_SHEET_EXPANDALL),
               Control<&CPrintOptionPropSheet::OnCollapseAll>(BN_CLICKED, IDC_SHEET_COLLAPSEALL),
               Message<&CPrintOptionPropSheet::OnHelpInfo>(WM_HELP))

// ---- Modal run and result ----

INT_PTR CPrintOptionPropSheet::DoModal() {
    if (m_Refused || GetPageCount() == 0) {
        return -1;
    }
    // The window is made on its start page (the first page unless a host chose another), so no other page is
    // made and shown before it; with a layout page type the window opens on page 0 and turns to that page
    // once the page list exists.
    if (m_LayoutPageType == -1)
        SetActivePage(m_CurrentPage);
    const INT_PTR result = CPropertySheet::DoModal();
    if (result == IDOK) {
        StoreResult();
    }
    return result;
}

// In the build-edit modes a reference job given with flag 0 replaced the record's colour mode; the result
// carries the colour mode from before it. Without any reference job there is none to put back, and the
// record keeps its own (writing the never-set previous mode, -1, would lose the record's colour mode).
bool CPrintOptionPropSheet::RestoresPreviousColourMode() const {
    return (m_SheetMode == SheetMode_BuildEdit || m_SheetMode == SheetMode_BuildBulkEdit) &&
           m_HasReferenceJob == 0 && m_ReferenceJob != nullptr;
}

void CPrintOptionPropSheet::StoreResult() {
    // The values the pages' rules force, then those of the sheet (its table, the copies left unspecified):
    // the result does not depend on which pages were visited.
    for (int i = 0; i < GetPageCount(); ++i)
        sheetpages::ApplyForcedValues(CPropertySheet::GetPage(i), m_WorkingOption);
    ApplyForcedValues(m_WorkingOption);
    if (m_EditedOption != nullptr) {
        if (RestoresPreviousColourMode()) {
            m_WorkingOption.m_Record.CL_CMODE = m_PreviousColourMode;
        }
        m_EditedOption->m_Record = m_WorkingOption.m_Record;
        m_EditedOption->m_CodePage932 = m_WorkingOption.m_CodePage932;
        m_EditedOption->m_Extension = m_WorkingOption.m_Extension;
        return;
    }
    if (m_EditedTemplate != nullptr) {
        m_EditedTemplate->m_CodePage932 = m_WorkingTemplate.m_CodePage932;
        m_EditedTemplate->m_Head = m_WorkingTemplate.m_Head;
        m_EditedTemplate->m_Record = m_WorkingOption.m_Record;
        if (RestoresPreviousColourMode()) {
            m_EditedTemplate->m_Record.CL_CMODE = m_PreviousColourMode;
        }
    }
}

bool CPrintOptionPropSheet::LeavesCopiesUnspecified() const {
    return m_CopiesAlwaysSpecified == 0 &&
           (sheetpages::IsCopiesUnspecified(GetPageObject(PageType_Basic)) != 0 ||
            sheetpages::IsCopiesUnspecified(GetPageObject(PageType_Page)) != 0);
}

void CPrintOptionPropSheet::ApplyForcedValues(ddb::CPrintOption& record) const {
    if (LeavesCopiesUnspecified())
        record.m_Record.PG_NUMBR = -1;
    sheetrules::ApplyForcedValues(record.m_Record, m_SheetMode);
    ApplyDocumentTypes(record, record.m_Record.CL_CMODE);
}

void CPrintOptionPropSheet::ApplyDocumentTypes(ddb::CPrintOption& record, int colourMode) const {
    if (sheetrules::ColourModeClass(colourMode) != sheetrules::ColourModeClass(m_InitialColourMode))
        ReplaceAbsentDocumentTypes(record, colourMode);
}

void CPrintOptionPropSheet::ReplaceAbsentDocumentTypes(ddb::CPrintOption& record, int colourMode) const {
    const PrinterModelT model =
        m_PrinterModelTable != nullptr && m_CurrentPrinter >= 0 ? m_PrinterModelTable[m_CurrentPrinter] : 0;
    OptionValueList types;
    GetAllowedValues_OT_IMGS(types, model, colourMode);
    for (std::int32_t ddb::PrintOptionRecord::*type :
         {&ddb::PrintOptionRecord::OT_IMGS, &ddb::PrintOptionRecord::OT_TXTS}) {
        if (std::find(types.begin(), types.end(), record.m_Record.*type) != types.end())
            continue;
        ddb::CPrintOption defaults;
        defaults.m_Record = m_Defaults.m_Record;
        const std::string key = type == &ddb::PrintOptionRecord::OT_IMGS ? key::OT_IMGS : key::OT_TXTS;
        const std::string text = GetOptionValueEx(&defaults, key, model);
        record.m_Record.*type = text.empty() ? -1 : ParsePageInfoInt(text);
    }
}

bool CPrintOptionPropSheet::OnCmdMsg(UINT id, int code) {
    if (id == IDOK && code == 0) {
        const int infoIndex = TabIndexOfType(PageType_InfoTemp);
        if (infoIndex >= 0) {
            sheetpages::StoreToOwnRecord(GetPageObject(PageType_InfoTemp));
            if (CheckBeforeOk(std::string(m_WorkingTemplate.m_Head.m_TemplateName.View())) == 0) {
                OnShowOptionPage(static_cast<WPARAM>(infoIndex), 0);
                return true;
            }
        }
    }
    return CPropertySheet::OnCmdMsg(id, code);
}

// ---- Initialisation ----

BOOL CPrintOptionPropSheet::OnInitDialog() {
    MORVEK_SPAN("sheet: window init");
    m_PageListInStep = false;
    BuildRegisteredWatermarkList();
    EnableStackedTabs(false);
    sheetpages::InitLumpCheckState();
    BuildDefaultTrayList();
    const BOOL result = CPropertySheet::OnInitDialog();
    CreateDialogFont();
    if (CPropertyPage* active = GetActivePage()) {
        if (!m_DialogFont.IsNull()) {
            ApplyFontToWindow(active, m_DialogFont.Handle());
        }
        sheetpages::CreateGroupCaptionLabels(active, 0, 0);
    }
    if (HideTabControl() == 0) {
        return FALSE;
    }
    ResizeForPageList();
    if (CreatePageList() == 0 || FillPageList() == 0) {
        return FALSE;
    }
    if (m_LayoutPageType != -1) {
        m_CurrentPage = FoldedLayoutIndex(m_LayoutPageType);
    }
    if (SelectPage(m_CurrentPage) == 0) {
        return FALSE;
    }
    // The start page was activated before the page list existed, and selecting it again activates nothing.
    if (m_SheetMode == SheetMode_Printer) {
        sheetpages::CreateRestoreDefaultsButton(GetActivePage());
    }
    if (m_EditedJob != nullptr) {
        ShowStatusDialog();
    }
    if (m_PageList == nullptr || m_PageList->m_hWnd == nullptr) {
        return FALSE;
    }
    m_PageList->SetFocus();
    // The row of the page (a layout page's is the layout entry): selecting it goes through the list's rules,
    // so the layout entry turns to the page of the record's layout mode.
    m_PageList->SelectPage(ListKeyOf(m_CurrentPage));
    m_PageListInStep = true;
    SettlePageListBeforeShow();
    return result;
}

void CPrintOptionPropSheet::CreateDialogFont() {
    CPropertyPage* active = GetActivePage();
    if (active == nullptr) {
        return;
    }
    const std::optional<platform::ui::DialogFontInfo> font =
        platform::ui::GetDialogTemplateFont(active->GetTemplateBytes());
    if (!font) {
        return;
    }
    m_DialogFont.DeleteObject();
    m_DialogFont.CreatePointFont(font->pointSize * 10, font->face);
}

int CPrintOptionPropSheet::HideTabControl() {
    CTabCtrl* tabs = GetTabControl();
    if (tabs == nullptr || !::IsWindow(tabs->m_hWnd)) {
        return 0;
    }
    tabs->ShowWindow(SW_HIDE);
    tabs->EnableWindow(false);
    m_TabRect = WindowRectIn(*tabs, *this);
    if (!IsWindows8OrLaterNow()) {
        return 1;
    }
    m_TabRect.bottom -= LanguageCorrection();
    tabs->MoveWindow(m_TabRect);
    return 1;
}

void CPrintOptionPropSheet::ResizeForPageList() {
    MORVEK_SPAN("sheet: layout for page list");
    // The sheet is widened, centred and made shorter in one placement at the end: under Wine every change of
    // a window's size or place on the screen makes its drawing surface anew (about 2 ms for the sheet), even
    // while it is hidden. It lands where widening, then centring, then shortening would put it.
    const int listWidth = m_PageListSize[1];
    RECT sheetRect{};
    GetWindowRect(&sheetRect);
    const int width = sheetRect.right - sheetRect.left + listWidth;
    int height = sheetRect.bottom - sheetRect.top;
    const POINT centred = CenteredPosition({width, height});

    int shrink = 0;
    // The page shown now (the start page) measures the page area.
    if (CPropertyPage* page = GetActivePage(); page != nullptr && page->m_hWnd != nullptr) {
        RECT pageRect{};
        page->GetWindowRect(&pageRect);
        shrink = (m_TabRect.bottom - m_TabRect.top) - (pageRect.bottom - pageRect.top) - kGap;
    }
    const bool later = IsWindows8OrLaterNow();
    if (later) {
        shrink += LanguageCorrection();
    }
    m_TabRect.bottom -= shrink;

    const bool checkColumn = HasCheckColumn() != 0;
    const int languageShift = GetLanguageIndex() == 2 ? 10 : 150;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT rect{};
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        const int id = ::GetDlgCtrlID(child);
        int dy = m_PageListSize[0] - shrink;
        if (later && id != static_cast<int>(IDC_SHEET_TABCONTROL)) {
            dy += languageShift;
        }
        ::OffsetRect(&rect, listWidth, dy);
        if (checkColumn) {
            if (id == IDOK || id == IDCANCEL || id == static_cast<int>(IDC_SHEET_APPLY)) {
                ::OffsetRect(&rect, 0, kCheckColumnExtra);
            } else {
                rect.bottom += kCheckColumnExtra;
            }
        }
        ::MoveWindow(child, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    }
    FitTabControlToActivePage();
    if (shrink != 0) {
        height -= shrink;
        if (checkColumn) {
            height += kCheckColumnExtra;
        }
        if (later) {
            height -= LanguageCorrection();
        }
    }
    SetWindowPos(nullptr, centred.x, centred.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPrintOptionPropSheet::FitTabControlToActivePage() {
    // The system sheet places every page it shows in the display area of its (hidden) tab control, and the
    // tab row it measured when the window was made is not the one left after the layout. The hidden tab
    // control is therefore made to frame exactly the place the layout gave the active page, so that every
    // page shown later lands there too.
    CTabCtrl* tabs = GetTabControl();
    CPropertyPage* page = GetActivePage();
    if (tabs == nullptr || page == nullptr || page->m_hWnd == nullptr) {
        return;
    }
    RECT frame = WindowRectIn(*page, *this);
    tabs->AdjustRect(true, &frame);
    tabs->MoveWindow(frame);
}

int CPrintOptionPropSheet::CreatePageList() {
    MORVEK_SPAN("sheet: page list creation");
    RECT listRect{m_TabRect.left, m_TabRect.top, m_TabRect.left + m_PageListSize[1], m_TabRect.bottom - kGap};
    if (HasCheckColumn() != 0) {
        listRect.bottom += kCheckColumnExtra;
    }
    RECT okRect{0, 0, 75, 23};
    if (CWnd* ok = GetDlgItem(IDOK)) {
        ok->GetWindowRect(&okRect);
    }
    const int buttonWidth = okRect.right - okRect.left;
    const int buttonHeight = okRect.bottom - okRect.top;
    const HFONT font = GetFont();
    const RECT expandRect{m_TabRect.left, m_TabRect.top, m_TabRect.left + buttonWidth,
                          m_TabRect.top + buttonHeight};
    if (m_ExpandButton.m_hWnd == nullptr) {
        m_ExpandButton.Create(platform::LoadResString(IDS_EXPAND_ALL), WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                              expandRect, this, IDC_SHEET_EXPANDALL);
        m_ExpandButton.SetFont(font);
    }
    RECT collapseRect = expandRect;
    ::OffsetRect(&collapseRect, buttonWidth + kGap, 0);
    if (m_CollapseButton.m_hWnd == nullptr) {
        m_CollapseButton.Create(platform::LoadResString(IDS_COLLAPSE_ALL), WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                collapseRect, this, IDC_SHEET_COLLAPSEALL);
        m_CollapseButton.SetFont(font);
    }
    listRect.top = expandRect.bottom + kGap;
    if (m_PageList == nullptr) {
        m_PageList = std::make_unique<CPageListCtrl>();
    }
    if (m_PageList->m_hWnd != nullptr) {
        return 1;
    }
    return m_PageList->CreateEx(PageListExStyle, WC_LISTVIEWA, "PageList", PageListStyle, listRect, this,
                                IDC_PAGE_LIST)
               ? 1
               : 0;
}

int CPrintOptionPropSheet::FillPageList() {
    MORVEK_SPAN("sheet: page list fill");
    if (m_hWnd == nullptr || m_PageList == nullptr) {
        return 0;
    }
    int mode = 0;
    if (sheetrules::IsBulkEditMode(m_SheetMode)) {
        mode = 1;
    } else if (m_ShowAllPages != 0) {
        mode = -1;
    }
    // The rows are drawn once, after the last is in.
    m_PageList->SetRedraw(false);
    const int result = m_PageList->Rebuild(GetTabControl(), mode);
    m_PageList->SetRedraw(true);
    m_PageList->Invalidate();
    return result;
}

// The list view works out its rows' measures and scroll bars at its first paint, and its scroll bars come and
// go a few times on the way, each time moving its header and drawing its frame again (under Wine each such
// drawing asks the server for the display's settings several times). Painted once into a memory device
// context while the window is hidden, it does that work without drawing; the first real paint only draws.
void CPrintOptionPropSheet::SettlePageListBeforeShow() {
    MORVEK_SPAN("sheet: page list settled before the first paint");
    if (m_PageList == nullptr || m_PageList->m_hWnd == nullptr || IsWindowVisible())
        return;
    HDC dc = ::CreateCompatibleDC(nullptr);
    if (dc == nullptr)
        return;
    m_PageList->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    ::DeleteDC(dc);
}

int CPrintOptionPropSheet::ShowStatusDialog() {
    if (m_StatusDialog == nullptr) {
        const StatusStripFactory& make = GetStatusStripFactory();
        if (!make) {
            return 1;
        }
        std::unique_ptr<CDialog> strip = make();
        if (strip == nullptr || !strip->Create(strip->GetTemplateId(), this)) {
            return 1;
        }
        m_StatusDialog = std::move(strip);
    }
    RECT client{};
    ::GetClientRect(m_StatusDialog->m_hWnd, &client);
    const int height = client.bottom - client.top;
    m_StatusDialog->ShowWindow(SW_SHOW);
    // Every child moves down (the strip too), then the strip goes up into the band freed above the pages.
    ShiftChildren(height + 10);
    RECT rect{};
    ::GetWindowRect(m_StatusDialog->m_hWnd, &rect);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    ::SetWindowPos(m_StatusDialog->m_hWnd, nullptr, rect.left + 7, rect.top - height, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 1;
}

void CPrintOptionPropSheet::SetPageListSize(int first, int width) {
    m_PageListSize = {first, width};
}

void CPrintOptionPropSheet::ShiftChildren(int dy) {
    ShiftChildrenAndPlace(dy, false);
}

void CPrintOptionPropSheet::ShiftChildrenOntoScreen(int dy) {
    ShiftChildrenAndPlace(dy, true);
}

void CPrintOptionPropSheet::ShiftChildrenAndPlace(int dy, bool ontoScreen) {
    if (dy != 0) {
        m_LastShift = dy;
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            RECT rect{};
            ::GetWindowRect(child, &rect);
            ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
            ::MoveWindow(child, rect.left, rect.top + dy, rect.right - rect.left, rect.bottom - rect.top,
                         TRUE);
        }
    }
    RECT sheetRect{};
    GetWindowRect(&sheetRect);
    const int top = ontoScreen && sheetRect.top < 0 ? 0 : static_cast<int>(sheetRect.top);
    if (dy == 0 && top == sheetRect.top) {
        return;
    }
    SetWindowPos(nullptr, sheetRect.left, top, sheetRect.right - sheetRect.left,
                 sheetRect.bottom - sheetRect.top + dy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Page switching ----

// The page shown already is not activated again (the system sheet would have it leave and come back: a
// commit and a reload of what it shows, for one user action). A refused switch leaves m_CurrentPage on the
// page still shown, so that the next step (Ctrl+Tab, the list's rules) starts from there.
int CPrintOptionPropSheet::SelectPage(int pageIndex) {
    MORVEK_SPAN("sheet: select page");
    const int previous = m_CurrentPage;
    m_CurrentPage = pageIndex;
    if (m_hWnd != nullptr && pageIndex >= 0 && pageIndex == GetActiveIndex())
        return 1;
    if (SetActivePage(pageIndex))
        return 1;
    m_CurrentPage = previous;
    return 0;
}

int CPrintOptionPropSheet::DeactivateCurrentPage() {
    const HWND page = reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND));
    if (page == nullptr || !::IsWindow(page) || !::IsWindowVisible(page)) {
        return 1;
    }
    PSHNOTIFY notify{};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd));
    notify.hdr.code = PSN_KILLACTIVE;
    if (::SendMessageA(page, WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify)) != 0) {
        return 0;
    }
    ::ShowWindow(page, SW_HIDE);
    return 1;
}

int CPrintOptionPropSheet::FoldedLayoutIndex(int pageType) const {
    return CLayoutMode::IsLayoutPage(pageType) ? LayoutEntryKey() : TabIndexOfType(pageType);
}

int CPrintOptionPropSheet::LayoutEntryKey() const {
    int first = -1;
    for (int i = 0; i < GetPageCount(); ++i) {
        if (!CLayoutMode::IsLayoutPage(PageTypeAt(i)))
            continue;
        if (m_PageList == nullptr || m_PageList->FindPageItem(i) >= 0)
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

int CPrintOptionPropSheet::ListKeyOf(int tab) const {
    return CLayoutMode::IsLayoutPage(PageTypeAt(tab)) ? LayoutEntryKey() : tab;
}

int CPrintOptionPropSheet::TabIndexOfType(int pageType) const {
    for (int i = 0; i < GetPageCount(); ++i)
        if (PageTypeAt(i) == pageType)
            return i;
    return -1;
}

int CPrintOptionPropSheet::LayoutModeTabIndex(int layoutMode) const {
    std::vector<int> pageTypes;
    pageTypes.reserve(static_cast<std::size_t>(std::max(GetPageCount(), 0)));
    for (int i = 0; i < GetPageCount(); ++i)
        pageTypes.push_back(PageTypeAt(i));
    return CLayoutMode::FindLayoutModePage(pageTypes, layoutMode);
}

int CPrintOptionPropSheet::PageTypeAt(int index) const {
    // The tabs are the store's pages in the store's order, less the pages whose class is not built: the type
    // is the tab's own page's, not the store's page at the same place.
    const CPropertyPage* page =
        index >= 0 && index < GetPageCount() ? CPropertySheet::GetPage(index) : nullptr;
    for (std::size_t i = 0; page != nullptr && i < m_PageObjects.size(); ++i)
        if (m_PageObjects[i].get() == page)
            return kPageSlots[static_cast<std::size_t>(m_PageObjectSlots[i])].pageType;
    return -1;
}

void CPrintOptionPropSheet::OnPageListItemChanging(NMHDR* header, LRESULT* result) {
    if (m_InPageListChange != 0) {
        return;
    }
    m_InPageListChange = 1;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    if ((change->uChanged & LVIF_STATE) == 0 || (change->uNewState & LVIS_SELECTED) == 0) {
        m_InPageListChange = 0;
        if (m_ChangeRefused != 0) {
            // After a refused switch only the refused row's own trailing change is forbidden; the user's next
            // click (which first deselects the kept row) goes through.
            m_ChangeRefused = 0;
            if (change->iItem == m_RefusedRow) {
                *result = 1;
            }
        }
        return;
    }
    int target = -1;
    PageListItem item;
    if (m_PageList != nullptr && m_PageList->GetItem(item, static_cast<int>(change->lParam)) != 0 &&
        item.pageKey >= 0) {
        target = item.pageKey;
        if (CLayoutMode::IsLayoutPage(PageTypeAt(target))) {
            target = LayoutModeTabIndex(CLayoutMode::GetLayoutMode(&m_WorkingOption));
        }
    }
    if (target == m_LastListPage) {
        m_InPageListChange = 0;
        return;
    }
    int ok = 0;
    if (target >= 0 && target < GetPageCount()) {
        ok = SelectPage(target);
        if (ok == 0) {
            m_ChangeRefused = 1;
            m_RefusedRow = change->iItem;
            if (m_LastListPage == -1 && CLayoutMode::IsLayoutPage(PageTypeAt(target))) {
                m_LastListPage = LayoutModeTabIndex(LAYOUT_NONE);
                m_ChangeRefused = 0;
            }
            if (m_PageList != nullptr) {
                m_PageList->SelectPage(ListKeyOf(m_LastListPage));
                m_PageList->SetFocus();
            }
        }
    } else {
        ok = DeactivateCurrentPage();
    }
    m_InPageListChange = 0;
    if (ok == 0) {
        *result = 1;
        FocusPendingControl();
        return;
    }
    m_LastListPage = target;
    *result = 0;
}

void CPrintOptionPropSheet::FocusPendingControl() {
    CPropertyPage* active = GetActivePage();
    const int focus = sheetpages::GetPendingFocus(active);
    if (active != nullptr && active->m_hWnd != nullptr && focus != 0) {
        active->PostMessage(UM_FOCUSOPTION, static_cast<WPARAM>(focus), 0);
        sheetpages::ClearPendingFocus(active);
    }
}

// The key's row (a layout page's: the layout entry) is selected, and the switch runs through the list's
// rules.
LRESULT CPrintOptionPropSheet::OnShowOptionPage(WPARAM pageKey, LPARAM controlId) {
    if (m_PageList != nullptr) {
        m_PageList->SelectPage(ListKeyOf(static_cast<int>(pageKey)));
    }
    sheetpages::FocusOptionControl(GetActivePage(), static_cast<int>(controlId));
    return 0;
}

void CPrintOptionPropSheet::OnExpandAll() {
    if (m_PageList != nullptr) {
        m_PageList->ExpandAllGroups(1);
    }
}

void CPrintOptionPropSheet::OnCollapseAll() {
    if (m_PageList != nullptr) {
        m_PageList->ExpandAllGroups(0);
    }
}

// The keys with which the system sheet would step through its tabs behind the page list step through the
// list's rows instead: Ctrl+Tab and Ctrl+Page Down to the next row, Ctrl+Shift+Tab and Ctrl+Page Up to the
// one before, wrapping at either end.
bool CPrintOptionPropSheet::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && (::GetKeyState(VK_CONTROL) & 0x8000) != 0 && m_PageList != nullptr) {
        int step = 0;
        if (msg->wParam == VK_TAB) {
            step = (::GetKeyState(VK_SHIFT) & 0x8000) != 0 ? -1 : 1;
        } else if (msg->wParam == VK_NEXT) {
            step = 1;
        } else if (msg->wParam == VK_PRIOR) {
            step = -1;
        }
        if (step != 0) {
            StepPage(step);
            return true;
        }
    }
    return CPropertySheet::PreTranslateMessage(msg);
}

// From the row of the page shown (a layout page's: the layout entry) to the next or previous row, selected as
// a click selects it: the switch runs through the list's rules, and a page that refuses to be left keeps the
// list on its row.
void CPrintOptionPropSheet::StepPage(int step) {
    if (m_PageList == nullptr || m_PageList->m_hWnd == nullptr) {
        return;
    }
    const int from = ListKeyOf(m_CurrentPage);
    m_PageList->SelectPage(step > 0 ? m_PageList->GetNextPageKey(from)
                                    : m_PageList->GetPreviousPageKey(from));
}

// Switches the system sheet makes by itself (a key it handles, a notification of its tab control) did not
// come through the list: the page shown then takes the list's rules afterwards. A switch that a program asks
// for by name (PSM_SETCURSEL, also the sheet's own SelectPage) shows that page; the list only follows.
LRESULT CPrintOptionPropSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool named = message == PSM_SETCURSEL || message == PSM_SETCURSELID;
    const bool bySystem = message == PSM_ISDIALOGMESSAGE || (message == WM_NOTIFY && lParam != 0 &&
                                                             reinterpret_cast<const NMHDR*>(lParam)->idFrom ==
                                                                 static_cast<UINT_PTR>(IDC_SHEET_TABCONTROL));
    if ((!named && !bySystem) || !m_PageListInStep || m_FollowingPage || m_InPageListChange != 0) {
        return CPropertySheet::WindowProc(message, wParam, lParam);
    }
    const LRESULT result = CPropertySheet::WindowProc(message, wParam, lParam);
    if (m_hWnd != nullptr && (named || GetActiveIndex() != m_CurrentPage)) {
        FollowShownPage(bySystem);
    }
    return result;
}

// The list's rules for a page the sheet shows already: a layout page the system turned to gives way to the
// page of the record's layout mode (unless it refuses to be left), and the list's selection goes to the row
// of the page shown without switching again.
void CPrintOptionPropSheet::FollowShownPage(bool withLayoutRule) {
    const int shown = GetActiveIndex();
    if (shown < 0 || m_PageList == nullptr || m_PageList->m_hWnd == nullptr) {
        return;
    }
    m_FollowingPage = true;
    m_CurrentPage = shown;
    if (withLayoutRule && CLayoutMode::IsLayoutPage(PageTypeAt(shown))) {
        const int target = LayoutModeTabIndex(CLayoutMode::GetLayoutMode(&m_WorkingOption));
        if (target >= 0 && target != shown && SelectPage(target) == 0) {
            FocusPendingControl();
        }
    }
    m_LastListPage = m_CurrentPage;
    m_ChangeRefused = 0;
    m_InPageListChange = 1;
    m_PageList->SelectPage(ListKeyOf(m_CurrentPage));
    m_InPageListChange = 0;
    m_FollowingPage = false;
}

// ---- Window messages ----

LRESULT CPrintOptionPropSheet::OnSysCommandMessage(WPARAM command, LPARAM) {
    if ((command & 0xFFF0) == SC_CONTEXTHELP) {
        OpenManual();
        return 0;
    }
    return Default();
}

LRESULT CPrintOptionPropSheet::OnDestroyMessage(WPARAM, LPARAM) {
    m_PageListInStep = false;
    const LRESULT result = Default();
    if (m_StatusDialog != nullptr) {
        if (m_StatusDialog->m_hWnd != nullptr) {
            m_StatusDialog->DestroyWindow();
        }
        m_StatusDialog.reset();
    }
    if (m_PageList != nullptr) {
        if (m_PageList->m_hWnd != nullptr) {
            m_PageList->DestroyWindow();
        }
        m_PageList.reset();
    }
    return result;
}

LRESULT CPrintOptionPropSheet::OnHelpInfo(WPARAM, LPARAM) {
    OpenManual();
    return TRUE;
}

void CPrintOptionPropSheet::OpenManual() {
    const std::string path = GetManualPath();
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        const std::string text = platform::LoadResString(IDS_HELP_MISSING) + "\n" + path + "\n" +
                                 platform::LoadResString(IDS_HELP_CHECK);
        CWnd* parent = GetParent();
        platform::ShowOwnedMessageBox(CWnd::SafeHandle(parent), text, platform::MsgBox_IconInformation,
                                      platform::LoadResString(IDS_HELP_CAPTION));
        return;
    }
    platform::ui::ShellOpenCall call;
    call.owner = m_hWnd;
    call.verb = "open";
    call.file = path;
    call.show = SW_SHOWNA;
    call.mask = 0;
    platform::ui::Services().ShellOpen(call);
}
