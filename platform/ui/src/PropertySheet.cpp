/*
 * Builds property sheets on the system property sheet control from CPropertyPage objects, each a
 * dialog. A page's template is resolved into a page description when the sheet window is created,
 * or when the page is added to a live sheet. The sheet is always created modeless through
 * PropertySheetA. DoModal disables the owner and runs its own modal loop, and ContinueModal ends
 * that loop once the sheet has no current page. Page windows are tied to their objects by arming
 * the creation hook from PageCallback, with PageDialogProc as the fallback, and the system's PSN_
 * notifications are turned into the page's OnSetActive, OnKillActive, OnApply, OnReset and
 * OnQueryCancel calls.
 */
#include "platform/ui/PropertySheet.h"
#include "platform/Spans.h"

#include "platform/Strings.h"
#include "platform/ui/Resources.h"

#include <algorithm>

namespace {
// The control id looked up when PSM_PRESSBUTTON asks for PSBTN_APPLYNOW.
constexpr UINT kApplyButtonId = 0x3021;

// The messages after which the system sheet may have let its pages go: its buttons and keys (commands),
// closing it, and the sheet messages that press, apply or remove.
bool CanEndSheetRun(UINT message) {
    switch (message) {
        case WM_COMMAND:
        case WM_SYSCOMMAND:
        case WM_CLOSE:
        case WM_DESTROY:
        case PSM_PRESSBUTTON:
        case PSM_APPLY:
        case PSM_REMOVEPAGE:
        case PSM_ISDIALOGMESSAGE:
            return true;
        default:
            return false;
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Page

UI_MESSAGE_MAP(CPropertyPage, CDialog, Command<&CPropertyPage::IgnoreCommand>(IDOK),
               Command<&CPropertyPage::IgnoreCommand>(IDCANCEL))

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId) {
    m_psp.dwSize = sizeof(PROPSHEETPAGEA);
    m_psp.dwFlags = PSP_DEFAULT;
    // A caption id of 0 leaves the page without its own title.
    if (captionId != 0)
        SetTitle(platform::LoadResString(captionId));
}

CPropertyPage::~CPropertyPage() = default;

void CPropertyPage::SetTitle(const std::string& title) {
    m_Title = title;
    // The description points into m_Title, so the pointer stays valid only until m_Title changes
    // again; BuildPageDescription sets it once more for the copy it returns.
    m_psp.pszTitle = m_Title.c_str();
    m_psp.dwFlags |= PSP_USETITLE;
    CPropertySheet* sheet = GetSheet();
    if (sheet == nullptr || sheet->m_hWnd == nullptr)
        return;
    const int index = sheet->GetPageIndex(this);
    // On a live sheet the tab text is updated as well; a page not in the sheet, with index -1,
    // only keeps the new title for later.
    if (CTabCtrl* tab = sheet->GetTabControl(); tab != nullptr && index >= 0) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(m_Title.c_str());
        tab->SetItem(index, &item);
    }
}

void CPropertyPage::SetTemplateIndirect(std::vector<std::byte> dialogTemplate) {
    m_Template = std::move(dialogTemplate);
}

void CPropertyPage::SetModified(bool changed) {
    if (m_hWnd == nullptr)
        return;
    // A page's parent window is the sheet, which marks the page as changed or unchanged, for
    // example to enable its Apply button.
    HWND sheet = ::GetParent(m_hWnd);
    ::SendMessageA(sheet, changed ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CPropertyPage::OnSetActive() {
    return TRUE;
}
BOOL CPropertyPage::OnKillActive() {
    // Validation through UpdateData(true) decides whether the page may be left.
    return UpdateData(true) ? TRUE : FALSE;
}
BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}
void CPropertyPage::OnReset() {
    OnCancel();
}
BOOL CPropertyPage::OnQueryCancel() {
    return TRUE;
}

bool CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    switch (header->code) {
        case PSN_SETACTIVE:
            *result = OnSetActive() ? 0 : -1;
            return true;
        case PSN_KILLACTIVE:
            *result = OnKillActive() ? FALSE : TRUE;
            return true;
        case PSN_APPLY:
            *result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
            return true;
        case PSN_RESET:
            OnReset();
            *result = 0;
            return true;
        case PSN_QUERYCANCEL:
            *result = OnQueryCancel() ? FALSE : TRUE;
            return true;
        default:
            return CDialog::OnNotify(wParam, lParam, result);
    }
}

bool CPropertyPage::PreTranslateMessage(MSG*) {
    // Pages leave keyboard handling to the sheet, whose PreTranslateMessage passes it to the
    // system control.
    return false;
}

PROPSHEETPAGEA CPropertyPage::BuildPageDescription() {
    // The template is kept in a member because the returned description only points at it; it must
    // stay alive until the system has created the page, and each call replaces it.
    m_ResolvedTemplate = ResolveTemplate();
    PROPSHEETPAGEA page = m_psp;
    page.dwSize = sizeof(PROPSHEETPAGEA);
    page.dwFlags |= PSP_DLGINDIRECT | PSP_USECALLBACK;
    page.hInstance = platform::ui::ResourceHandle();
    page.pResource = reinterpret_cast<const DLGTEMPLATE*>(m_ResolvedTemplate.data());
    page.pfnDlgProc = &PageDialogProc;
    page.pfnCallback = reinterpret_cast<LPFNPSPCALLBACKA>(&PageCallback);
    // lParam carries this object to PageCallback and, through the description the system passes
    // with WM_INITDIALOG, to PageDialogProc.
    page.lParam = reinterpret_cast<LPARAM>(this);
    if ((page.dwFlags & PSP_USETITLE) != 0)
        page.pszTitle = m_Title.c_str();
    return page;
}

UINT CALLBACK CPropertyPage::PageCallback(HWND, UINT message, PROPSHEETPAGEA* description) {
    if (message == PSPCB_CREATE && description != nullptr) {
        // The page's window is created next: it becomes this object's window while it is created.
        MORVEK_SPAN_MARK("page window");
        auto* page = reinterpret_cast<CPropertyPage*>(description->lParam);
        // Arming is skipped for a page that already has a window.
        if (page != nullptr && page->m_hWnd == nullptr)
            page->HookWindowCreate(true);
    }
    return TRUE;
}

INT_PTR CALLBACK CPropertyPage::PageDialogProc(HWND hwnd, UINT message, WPARAM, LPARAM lParam) {
    // Only reached when the creation hook missed the window.
    if (message == WM_INITDIALOG && FromHandlePermanent(hwnd) == nullptr && lParam != 0) {
        // For property sheet pages the WM_INITDIALOG lParam points at the page description, whose
        // own lParam is the CPropertyPage set in BuildPageDescription.
        auto* page = reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam);
        if (page != nullptr && page->m_hWnd == nullptr && page->SubclassWindow(hwnd))
            return page->OnInitDialog();
    }
    return FALSE;
}

// ---------------------------------------------------------------------------------------------------------
// Sheet

UI_MESSAGE_MAP(CPropertySheet, CWnd, Message<&CPropertySheet::HandleInitDialog>(WM_INITDIALOG))

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT startPage)
    : CPropertySheet(platform::LoadResString(captionId), parent, startPage) {}

CPropertySheet::CPropertySheet(const std::string& caption, CWnd* parent, UINT startPage)
    : m_Caption(caption), m_pParentWnd(parent), m_StartPage(startPage) {
    m_psh.dwSize = sizeof(PROPSHEETHEADERA);
    m_psh.dwFlags = PSH_DEFAULT;
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage* page) {
    if (page == nullptr)
        return;
    // On a live sheet the page is also created and added to the system control; before creation it
    // is only listed, and it goes in with the others in CreateSheetWindow.
    m_Pages.push_back(page);
    page->m_pSheet = this;
    if (m_hWnd != nullptr) {
        PROPSHEETPAGEA description = page->BuildPageDescription();
        HPROPSHEETPAGE handle = ::CreatePropertySheetPageA(&description);
        if (handle != nullptr)
            SendMessage(PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(handle));
    }
}

void CPropertySheet::RemovePage(int index) {
    if (index < 0 || index >= GetPageCount())
        return;
    // The system control drops the page first, while the index still matches m_Pages; then the
    // list entry is erased and its back pointer cleared.
    if (m_hWnd != nullptr)
        SendMessage(PSM_REMOVEPAGE, static_cast<WPARAM>(index), 0);
    m_Pages[static_cast<std::size_t>(index)]->m_pSheet = nullptr;
    m_Pages.erase(m_Pages.begin() + index);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_Pages[static_cast<std::size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    const auto it = std::find(m_Pages.begin(), m_Pages.end(), page);
    return it == m_Pages.end() ? -1 : static_cast<int>(it - m_Pages.begin());
}

int CPropertySheet::GetActiveIndex() const {
    // Before the window exists, the stored start page is reported; on a live sheet, -1 means there
    // is no current page.
    if (m_hWnd == nullptr)
        return static_cast<int>(m_StartPage);
    const auto current = SendMessage(PSM_GETCURRENTPAGEHWND);
    if (current == 0)
        return -1;
    return static_cast<int>(SendMessage(PSM_HWNDTOINDEX, static_cast<WPARAM>(current)));
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(GetActiveIndex());
}

bool CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount())
        return false;
    if (m_hWnd == nullptr) {
        // Before creation only the start page is stored; CreateSheetWindow falls back to 0 if it
        // is out of range.
        m_StartPage = static_cast<UINT>(index);
        return true;
    }
    return SendMessage(PSM_SETCURSEL, static_cast<WPARAM>(index), 0) != 0;
}

bool CPropertySheet::SetActivePage(CPropertyPage* page) {
    return SetActivePage(GetPageIndex(page));
}

CTabCtrl* CPropertySheet::GetTabControl() const {
    if (m_hWnd == nullptr)
        return nullptr;
    return FromHandleAs<CTabCtrl>(reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL)));
}

void CPropertySheet::SetTitle(const std::string& title) {
    m_Caption = title;
    if (m_hWnd != nullptr)
        SendMessage(PSM_SETTITLEA, 0, reinterpret_cast<LPARAM>(m_Caption.c_str()));
}

void CPropertySheet::EnableStackedTabs(bool stacked) {
    m_StackedTabs = stacked;
}

void CPropertySheet::PressButton(int button) {
    SendMessage(PSM_PRESSBUTTON, static_cast<WPARAM>(button));
}

void CPropertySheet::EndDialog(int result) {
    m_ModalResult = result;
    m_ResultSet = true;
    // A modal sheet ends its loop, and a modeless one is destroyed at once. m_ResultSet keeps
    // ContinueModal from overwriting the result.
    if (m_ModalRunning)
        EndModalLoop(result);
    else if (m_hWnd != nullptr)
        DestroyWindow();
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

BOOL CPropertySheet::OnInitDialog() {
    // The system sheet initialises first through Default. Only after that does the tab control
    // exist, so its multi-line style can then be removed when stacked tabs are off.
    const auto result = static_cast<BOOL>(Default());
    if (!m_StackedTabs) {
        if (HWND tab = reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL)))
            ::SetWindowLongPtrA(tab, GWL_STYLE, ::GetWindowLongPtrA(tab, GWL_STYLE) & ~TCS_MULTILINE);
    }
    return result;
}

bool CPropertySheet::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // A press request for OK, Cancel or Apply becomes a BN_CLICKED command from the button itself,
    // but only when that button exists and is enabled; other buttons and disabled ones fall
    // through to normal handling.
    if (message == PSM_PRESSBUTTON) {
        int id = 0;
        if (wParam == PSBTN_OK)
            id = IDOK;
        else if (wParam == PSBTN_CANCEL)
            id = IDCANCEL;
        else if (wParam == PSBTN_APPLYNOW)
            id = kApplyButtonId;
        HWND button = id != 0 ? ::GetDlgItem(m_hWnd, id) : nullptr;
        if (button != nullptr && ::IsWindowEnabled(button)) {
            *result = 0;
            SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
            return true;
        }
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The flag is set before the message is handled, so ContinueModal checks the sheet after any
    // message that may have closed it.
    if (CanEndSheetRun(message))
        m_MayHaveEnded = true;
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    // Pages are created only while the sheet handles a message: a hook still armed for a page without a
    // window belongs to a creation that failed, and must not catch another window.
    for (CPropertyPage* page : m_Pages)
        if (page->m_hWnd == nullptr)
            page->CancelCreationHook();
    return result;
}

bool CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // Only clicks on OK or Cancel are recorded; ContinueModal derives the result from the last one
    // when EndDialog was not called.
    if ((id == IDOK || id == IDCANCEL) && HIWORD(wParam) == BN_CLICKED)
        m_LastButton = id;
    return CWnd::OnCommand(wParam, lParam);
}

bool CPropertySheet::PreTranslateMessage(MSG* msg) {
    if (m_hWnd == nullptr || msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
        return false;
    // Key messages go to the system control through PSM_ISDIALOGMESSAGE so that its tab and button
    // keys work.
    return SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(msg)) != 0;
}

bool CPropertySheet::ContinueModal() {
    if (!CWnd::ContinueModal())
        return false;
    // The system sheet lets its pages go when OK or Cancel went through: the run is over. Asked only after
    // a message that can end it (the loop asks at every message, and under Wine each question costs
    // several server requests); an answer that the run is over stands for the later questions.
    if (!m_MayHaveEnded)
        return true;
    if (SendMessage(PSM_GETCURRENTPAGEHWND) == 0) {
        if (!m_ResultSet)
            m_ModalResult = m_LastButton == IDOK ? IDOK : IDCANCEL;
        return false;
    }
    // The sheet still has a page, so checking pauses until the next message that can end the run.
    m_MayHaveEnded = false;
    return true;
}

HWND CPropertySheet::CreateSheetWindow(HWND parent, bool) {
    MORVEK_SPAN("system sheet: window creation");
    if (m_hWnd != nullptr)
        return nullptr;
    // The descriptions are rebuilt and kept in a member because the header points at them through
    // ppsp.
    m_PageDescriptions.clear();
    for (CPropertyPage* page : m_Pages)
        m_PageDescriptions.push_back(page->BuildPageDescription());
    m_psh.dwSize = sizeof(PROPSHEETHEADERA);
    // PSH_MODELESS makes PropertySheetA return the sheet window instead of running its own loop;
    // DoModal supplies the loop.
    m_psh.dwFlags |= PSH_PROPSHEETPAGE | PSH_MODELESS;
    m_psh.hwndParent = parent;
    m_psh.hInstance = platform::ui::ResourceHandle();
    m_psh.pszCaption = m_Caption.c_str();
    m_psh.nPages = static_cast<UINT>(m_PageDescriptions.size());
    // An out-of-range start page opens the first page: start page 5 with 3 pages gives 0.
    m_psh.nStartPage = m_StartPage < m_psh.nPages ? m_StartPage : 0;
    m_psh.ppsp = m_PageDescriptions.data();
    // Cleared so that a button clicked in an earlier run does not decide this run's result.
    m_LastButton = 0;
    platform::ui::EnsureCommonControls();
    HookWindowCreate(true);
    const INT_PTR created = ::PropertySheetA(&m_psh);
    UnhookWindowCreate();
    // Pages whose window was not made keep no armed hook once creation is over.
    for (CPropertyPage* page : m_Pages)
        if (page->m_hWnd == nullptr)
            page->CancelCreationHook();
    HWND hwnd = reinterpret_cast<HWND>(created);
    // 0 and -1 are the failure returns, and a window that did not become this object's own also
    // counts as a failure.
    if (created == 0 || created == -1 || hwnd != m_hWnd) {
        if (m_hWnd != nullptr && !::IsWindow(m_hWnd))
            Detach();
        return nullptr;
    }
    m_OwnsWindow = true;
    return hwnd;
}

bool CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
    m_pParentWnd = parent;
    HWND hwnd = CreateSheetWindow(SafeHandle(parent), false);
    if (hwnd == nullptr)
        return false;
    // A style of -1 keeps the style from the template, and an extended style of 0 keeps the
    // existing extended style.
    if (style != static_cast<DWORD>(-1))
        ::SetWindowLongPtrA(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
    if (exStyle != 0)
        ::SetWindowLongPtrA(hwnd, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
    return true;
}

INT_PTR CPropertySheet::DoModal() {
    HWND owner = platform::ui::FindModalOwner(m_pParentWnd);
    const bool disableOwner = owner != nullptr && ::IsWindowEnabled(owner);
    if (disableOwner)
        ::EnableWindow(owner, FALSE);
    m_ModalResult = -1;
    m_ResultSet = false;
    // Set so that the first ContinueModal call checks the sheet at once.
    m_MayHaveEnded = true;
    if (CreateSheetWindow(owner, true) != nullptr) {
        RunModalLoop();
        // The owner is enabled before the sheet is hidden and destroyed so that focus goes back to
        // it; the later enable covers the path where creation failed.
        if (disableOwner)
            ::EnableWindow(owner, TRUE);
        if (m_hWnd != nullptr) {
            ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
            DestroyWindow();
        }
    }
    if (disableOwner)
        ::EnableWindow(owner, TRUE);
    return m_ModalResult;
}
