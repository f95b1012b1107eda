// The set-up of the document properties, the page procedure and the page base.
#include "driverui/win/PSPageDlg.h"

#include "driverui/FavoriteSettingManager.h"
#include "driverui/LanguageModule.h"
#include "driverui/PageTexts.h"
#include "driverui/win/CommonDlg.h"
#include "driverui/win/DriverUiUpdate.h"
#include "driverui/win/SettingsLibrary.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

namespace {

// g_PageCount counts INIT requests not yet destroyed, including refused ones. g_PageThread is the
// thread that added the page. g_CurrentSession is the record that SetupDocumentPropertyItems
// allocates.
int g_PageCount = 0;
DWORD g_PageThread = 0;
SessionRecord* g_CurrentSession = nullptr;
// The INIT request that added the page owns the session: only its DESTROY frees it (a refused second page
// is destroyed too, and must not free the page that is still open).
bool g_PageAdded = false;

// The two singletons are deleted before the record is freed. The heap handle is read from the
// record itself, so the record must be freed last of all.
void FreeSession() {
    if (!g_CurrentSession)
        return;
    CFavoriteSettingManager::DeleteInstance();
    CSessionAccessor::DeleteInstance();
    ::HeapFree(static_cast<HANDLE>(g_CurrentSession->hHeap), 0, g_CurrentSession);
    g_CurrentSession = nullptr;
}

// The exports of the settings library that the page services call.
using GetPrintOptionStringFn = int(int* id, char* buffer, unsigned long size);
using GetPrintOptionStringListFn = int(int* id, char* buffer, unsigned long size, int* position);

} // namespace

int GetPageCount() {
    return g_PageCount;
}
SessionRecord* GetCurrentSession() {
    return g_CurrentSession;
}
// A function-local static, so INIT and every PageDlgProc call share one profile object.
CProfileInfo& GetPageProfile() {
    static CProfileInfo profile;
    return profile;
}

// Routes document properties to the session set-up and printer properties to the item handler. Any
// other mode fails with ERROR_INVALID_PARAMETER.
HRESULT CommonUIPropHandler(DWORD mode, OEMCUIPPARAM* params, const CPrinterAccess& printers) {
    if (mode == OEMCUIP_DOCPROP)
        return SetupDocumentPropertyItems(params, printers);
    if (mode == OEMCUIP_PRNPROP)
        return SetupPrinterPropertyItems(params);
    ::SetLastError(ERROR_INVALID_PARAMETER);
    return E_FAIL;
}

// Adds no printer items. The count is zeroed only when the caller passed no item array.
HRESULT SetupPrinterPropertyItems(OEMCUIPPARAM* params) {
    if (params && !params->pOEMOptItems)
        params->cOEMOptItems = 0;
    return S_OK;
}

// Every path returns S_OK, so a failure here never aborts the driver's UI. While a page is open,
// nothing is rebuilt. With no item array, no record is created and the count is zero.
HRESULT SetupDocumentPropertyItems(OEMCUIPPARAM* params, const CPrinterAccess& printers) {
    if (g_PageCount > 0 || !params)
        return S_OK;
    if (!params->pOEMOptItems) {
        params->cOEMOptItems = 0;
        return S_OK;
    }
    // A set-up that no page followed leaves its record behind; it is replaced, not leaked.
    if (g_CurrentSession && !g_PageAdded)
        FreeSession();
    // Uses the caller's heap when it provides one, else the process heap. The record is
    // zero-filled, and FreeSession later frees it from the same heap.
    HANDLE heap = params->hOEMHeap ? static_cast<HANDLE>(params->hOEMHeap) : ::GetProcessHeap();
    auto* record = static_cast<SessionRecord*>(::HeapAlloc(heap, HEAP_ZERO_MEMORY, sizeof(SessionRecord)));
    if (!record)
        return S_OK;
    record->hHeap = heap;
    // The record is published globally and handed to the accessor before any page exists. The INIT
    // request later finds it through g_CurrentSession.
    g_CurrentSession = record;
    CSession::HidePrinterSetting(params, record, printers);
    if (CSessionAccessor* accessor = CSessionAccessor::GetInstance())
        accessor->SetSession(record);

    // The driver's own group of PPD features is hidden: its group item and the deeper items behind it.
    OPTITEM* items = params->pDrvOptItems;
    const std::uint32_t count = items ? params->cDrvOptItems : 0;
    // Finds the first item whose pName holds the resource id kFeatureGroupNameId, compared as an
    // integer. It hides that item and each following item with Level above 1, then stops. For
    // levels [1 group, 2, 3, 1] starting at 0, items 0 to 2 are hidden.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (reinterpret_cast<std::uintptr_t>(items[i].pName) != kFeatureGroupNameId)
            continue;
        items[i].Flags |= OPTIF_HIDE;
        for (std::uint32_t j = i + 1; j < count && items[j].Level > 1; ++j)
            items[j].Flags |= OPTIF_HIDE;
        break;
    }
    return S_OK;
}

// The structure version must match exactly, or the call fails with ERROR_INVALID_PARAMETER.
HRESULT DocumentPropertySheetsHandler(PROPSHEETUI_INFO* info, LPARAM param, void* driverUI) {
    if (!info || info->Version != PROPSHEETUI_INFO_VERSION) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return E_FAIL;
    }
    switch (info->Reason) {
    case PROPSHEETUI_REASON_INIT: {
        // A second INIT while the page is open shows a warning and adds no page. It is still
        // counted, because its DESTROY will decrement the count.
        if (g_PageCount > 0) {
            const std::string text = LoadPluginText(IDS_DOCPROP_PAGE_IN_USE, 100);
            platform::ShowOwnedMessageBox(::GetForegroundWindow(), text, MB_OK | MB_ICONWARNING,
                                          GetWarningCaption());
            ++g_PageCount;
            info->Result = 0;
            break;
        }
        SessionRecord* session = g_CurrentSession;
        // Without a session, for instance when set-up did not run or the allocation failed, or
        // without the sheet callback, no page is added.
        if (!session || !info->pfnComPropSheet) {
            info->Result = 0;
            break;
        }
        PROPSHEETPAGEA page{};
        page.dwSize = sizeof page;
        page.dwFlags = PSP_DEFAULT;
        page.hInstance = GetResourceHandle();
        page.pszTemplate = MAKEINTRESOURCEA(IDD_COMMON_PAGE);
        page.pfnDlgProc = &PageDlgProc;
        // The session pointer travels as the page's lParam. The session also keeps the driver UI
        // pointer, the update callback and the UI object for later calls.
        page.lParam = reinterpret_cast<LPARAM>(session);
        session->pOemDriverUI = driverUI;
        session->pfnUpdateUISetting = &UpdateUISettingThroughDriver;
        if (const auto* init = reinterpret_cast<const OEMUIPSPARAM*>(info->lParamInit))
            session->poemuiobj = init->poemuiobj;
        // The handle from adding the page is kept in the session for SetApplyResult and also
        // returned as Result.
        const LONG_PTR handle =
            info->pfnComPropSheet(info->hComPropSheet, CPSFUNC_ADD_PROPSHEETPAGEA, reinterpret_cast<LPARAM>(&page), 0);
        session->hComPropSheet = info->hComPropSheet;
        session->pfnComPropSheet = reinterpret_cast<void*>(info->pfnComPropSheet);
        session->hPage = reinterpret_cast<void*>(handle);
        // Recording the thread and the ownership flag lets only this page's DESTROY free the
        // session.
        g_PageThread = ::GetCurrentThreadId();
        g_PageAdded = true;
        // The shared profile is reloaded from the session's profile name before the page shows.
        GetPageProfile().UpdateProfile(session->ProfileName);
        ++g_PageCount;
        info->Result = static_cast<ULONG_PTR>(handle);
        break;
    }
    case PROPSHEETUI_REASON_GET_INFO_HEADER:
        if (auto* header = reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(param))
            header->pTitle = L"OEM UI Page";
        info->Result = 1;
        break;
    case PROPSHEETUI_REASON_DESTROY:
        // The decrement is guarded so that a stray DESTROY cannot drive the count below zero.
        if (g_PageCount > 0)
            --g_PageCount;
        // Only the page's own DESTROY (the last one, on the creating thread) frees what it owns.
        if (g_PageCount == 0 && g_PageAdded && ::GetCurrentThreadId() == g_PageThread) {
            FreeSession();
            g_PageAdded = false;
        }
        info->Result = 1;
        break;
    case PROPSHEETUI_REASON_SET_RESULT:
        // Passes the sheet's result through. Without a SETRESULT_INFO pointer, Result is left
        // unchanged.
        if (const auto* result = reinterpret_cast<const SETRESULT_INFO*>(param))
            info->Result = static_cast<ULONG_PTR>(result->Result);
        break;
    default:
        info->Result = 0;
        break;
    }
    return S_OK;
}

// A CCommonDlg is built afresh for each message. Any state that must last between messages lives
// in the session or the shared profile, not in this object.
INT_PTR CALLBACK PageDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CCommonDlg page(window, &GetPageProfile());
    return page.OnMessage(message, wParam, lParam);
}

// Tells the sheet that this page's changes are accepted, through the callback stored at INIT. It
// returns FALSE when no session or callback exists.
BOOL SetApplyResult(SessionRecord* session) {
    if (!session || !session->pfnComPropSheet)
        return FALSE;
    auto callback = reinterpret_cast<PFNCOMPROPSHEET>(session->pfnComPropSheet);
    callback(static_cast<HANDLE>(session->hComPropSheet), CPSFUNC_SET_RESULT,
             reinterpret_cast<LPARAM>(session->hPage), CPSUI_OK);
    return TRUE;
}

// --- the page base ---

INT_PTR CPSPageDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages from kPageUserMessageFirst to kPageUserMessageLast go to OnUserMessage. Anything
    // else unhandled returns 0.
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog(reinterpret_cast<HWND>(wParam), lParam);
    case WM_NOTIFY:
        return OnNotify(reinterpret_cast<NMHDR*>(lParam));
    case WM_COMMAND:
        // OnCommand receives the notification code from the high word of wParam, together with the
        // whole wParam.
        return OnCommand(HIWORD(wParam), wParam, reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
        return OnDrawItem(static_cast<int>(wParam), reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    case WM_CLOSE:
        return OnClose(message, wParam, lParam);
    default:
        if (message >= kPageUserMessageFirst && message <= kPageUserMessageLast)
            return OnUserMessage(message, wParam, lParam);
        return 0;
    }
}

// The base handlers return defaults: 1 for WM_INITDIALOG, 0 elsewhere.
INT_PTR CPSPageDlg::OnInitDialog(HWND, LPARAM) {
    return 1;
}
INT_PTR CPSPageDlg::OnNotify(NMHDR* header) {
    if (!header)
        return 0;
    switch (header->code) {
    case PSN_SETACTIVE:
        return OnSetActive(header);
    case PSN_KILLACTIVE:
        return OnKillActive(header);
    case PSN_APPLY:
        // OnApply's first argument is true when the PSHNOTIFY lParam is zero.
        return OnApply(reinterpret_cast<PSHNOTIFY*>(header)->lParam == 0, header);
    default:
        return 0;
    }
}
INT_PTR CPSPageDlg::OnCommand(int, WPARAM, HWND) {
    return 0;
}
INT_PTR CPSPageDlg::OnApply(BOOL, NMHDR*) {
    return 0;
}
INT_PTR CPSPageDlg::OnSetActive(NMHDR*) {
    return 0;
}
INT_PTR CPSPageDlg::OnKillActive(NMHDR*) {
    return 0;
}
INT_PTR CPSPageDlg::Refresh(SessionRecord*, int) {
    return 0;
}
INT_PTR CPSPageDlg::OnDrawItem(int, DRAWITEMSTRUCT*) {
    return 0;
}
INT_PTR CPSPageDlg::OnClose(UINT, WPARAM, LPARAM) {
    return 0;
}
INT_PTR CPSPageDlg::OnUserMessage(UINT, WPARAM, LPARAM) {
    return 0;
}

// Reads the pointer stored in the page window's DWLP_USER slot. It is null until something stores
// one there.
SessionRecord* CPSPageDlg::Session() const {
    return reinterpret_cast<SessionRecord*>(::GetWindowLongPtrA(m_hWnd, DWLP_USER));
}

BOOL CPSPageDlg::RefreshPage() {
    // Refresh is always called with the value 1. The invalidation repaints without erasing the
    // background.
    Refresh(Session(), 1);
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    return TRUE;
}

BOOL CPSPageDlg::StoreComboSelection(SessionRecord* session, int keyword, int controlId) {
    // The combo box is taken as the window that follows controlId in window order, which is the
    // label-then-combo layout that InitComboBox also uses. CB_GETCURSEL yields -1 when nothing is
    // selected.
    HWND combo = ::GetWindow(::GetDlgItem(m_hWnd, controlId), GW_HWNDNEXT);
    if (session && combo && keyword >= 0 && keyword < kKeywordCount)
        session->Keywords[keyword].Current = static_cast<std::int32_t>(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
    return TRUE;
}

HMODULE CPSPageDlg::LoadPrintOptionSettingDLL(std::string* folder) {
    SessionRecord* session = Session();
    return LoadSettingsLibrary(PrinterOf(session), folder);
}

// Returns 0 when the export is not bound or the buffer is null or empty. Otherwise it returns
// whatever the export returns.
int CPSPageDlg::GetKeywordTranslation(int keyword, char* text, unsigned long size) {
    CSettingsLibraryCall call(PrinterOf(Session()), IDS_DOCPROP_EXPORT_GET_PRINT_OPTION_STRING);
    if (!call.Bound() || !text || size == 0)
        return 0;
    return call.As<GetPrintOptionStringFn>()(&keyword, text, size);
}

// Returns 1 and leaves texts untouched when the export is not bound. Otherwise it returns the
// result of the last export call made.
int CPSPageDlg::GetKeywordOptionString(int keyword, std::vector<std::string>& texts) {
    CSettingsLibraryCall call(PrinterOf(Session()), IDS_DOCPROP_EXPORT_GET_PRINT_OPTION_STRING_LIST);
    if (!call.Bound())
        return 1;
    auto* ask = call.As<GetPrintOptionStringListFn>();
    // One byte beyond the maximum, and the last byte is forced to zero after each call, so the
    // answer is always terminated.
    char answer[kOptionTextMaxBytes + 1];
    int result = 0;
    // One label: the answer when it succeeds, else empty.
    auto label = [&](int list, int index, std::string& out) {
        answer[0] = '\0';
        result = ask(&list, answer, sizeof answer, &index);
        answer[sizeof answer - 1] = '\0';
        out = result ? std::string(answer) : std::string();
        return result != 0;
    };
    if (keyword == KW_PUNCH) {
        // Rows are limited by both the caller's vector and m_punch_holes. The holes label is
        // appended only from the second row on. For example, row 0 shows just the position, while
        // row 1 shows position plus holes when the holes label exists.
        const std::size_t rows = std::min(texts.size(), m_punch_holes.size());
        for (std::size_t i = 0; i < rows; ++i) {
            std::string position, holes;
            label(KW_PUNCH, PunchPositionLabelIndex(m_punch_holes[i].Position), position);
            const bool haveHoles = label(KW_PUNCHHOLES, m_punch_holes[i].Holes, holes);
            texts[i] = CutToBytes(haveHoles && i > 0 ? position + holes : position, kOptionTextMaxBytes);
        }
        return result;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // For watermarks, the profile name at index i becomes "i+1-name", so index 0 with the name
        // "Draft" gives "1-Draft". Without a name, the library label is used, and a failed lookup
        // leaves texts[i] as it was.
        if (keyword == KW_WMSELECTION && m_Profile) {
            char name[kOptionTextMaxBytes + 1] = {};
            m_Profile->GetWaterMarkConfig(name, sizeof name, static_cast<int>(i));
            if (name[0]) {
                texts[i] = CutToBytes(std::to_string(i + 1) + "-" + name, kOptionTextMaxBytes);
                continue;
            }
            std::string text;
            if (label(keyword, static_cast<int>(i), text))
                texts[i] = text;
            continue;
        }
        // For other keywords, the label goes straight into the slot and becomes empty when the
        // export fails.
        label(keyword, static_cast<int>(i), texts[i]);
    }
    return result;
}

namespace {
// The label of a keyword from the settings library, at most 63 bytes; empty when it has none.
std::string KeywordLabel(CPSPageDlg& page, int keyword) {
    // 64 bytes with the last byte forced to zero, so the label stays terminated even if the export
    // fills the buffer.
    char label[64] = {};
    page.GetKeywordTranslation(keyword, label, sizeof label);
    label[sizeof label - 1] = '\0';
    return label;
}

int OptionCount(SessionRecord* session, int keyword) {
    if (!session)
        return 0;
    const int count = CSession(session).DRVGetKeywordNumOptions(keyword);
    // A negative option count from the session is treated as zero.
    return count > 0 ? count : 0;
}

// Returns -1 when there is no session or the keyword is out of range. Otherwise it returns the low
// 16 bits of Default when defaults is 1, else of Current. For example, Current 0x00010003 gives 3.
std::int32_t ShownValue(const SessionRecord* session, int keyword, int defaults) {
    if (!session || keyword < 0 || keyword >= kKeywordCount)
        return -1;
    const SessionKeywordValues& values = session->Keywords[keyword];
    return static_cast<std::int32_t>((defaults == 1 ? values.Default : values.Current) & 0xFFFF);
}
} // namespace

int CPSPageDlg::InitComboBox(SessionRecord* session, int keyword, int labelId, int defaults, const int* images) {
    HWND labelWindow = ::GetDlgItem(m_hWnd, labelId);
    // The label is set only when the library has one, with a separator appended. An empty answer
    // leaves the resource text in place.
    if (const std::string label = KeywordLabel(*this, keyword); !label.empty())
        ::SetWindowTextA(labelWindow, (label + LoadPluginText(IDS_DOCPROP_LABEL_SEPARATOR, 5)).c_str());
    // The punch combo gets one row per entry in m_punch_holes. Other keywords get one row per
    // driver option.
    const int count = keyword == KW_PUNCH ? static_cast<int>(m_punch_holes.size()) : OptionCount(session, keyword);
    std::vector<std::string> texts(static_cast<std::size_t>(count));
    GetKeywordOptionString(keyword, texts);

    HWND combo = ::GetWindow(labelWindow, GW_HWNDNEXT);
    // A missing combo still reports 1, so the page initialisation goes on.
    if (!combo)
        return 1;
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string text = CutToBytes(texts[i], kOptionTextMaxBytes);
        COMBOBOXEXITEMA item{};
        item.mask = CBEIF_TEXT;
        // iItem -1 appends each row, keeping the row order equal to the option index. When images
        // is given, it must have an entry for every row.
        item.iItem = -1;
        item.pszText = text.data();
        if (images) {
            item.mask |= CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
            item.iImage = images[i];
            item.iSelectedImage = images[i];
        }
        ::SendMessageA(combo, CBEM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(ShownValue(session, keyword, defaults)), 0);
    return 1;
}

int CPSPageDlg::InitRadioButtons(SessionRecord* session, int keyword, int groupId, std::span<const int> buttons,
                                 int defaults) {
    // The group box keeps its resource text when the library has no label.
    if (const std::string label = KeywordLabel(*this, keyword); !label.empty())
        ::SetDlgItemTextA(m_hWnd, groupId, label.c_str());
    std::vector<std::string> texts(static_cast<std::size_t>(OptionCount(session, keyword)));
    GetKeywordOptionString(keyword, texts);
    // A driver item with more options than the page has buttons fills only the buttons there are.
    const std::size_t shown = std::min(texts.size(), buttons.size());
    // Each button that gets a text is also unchecked, so only the value below ends up checked.
    for (std::size_t i = shown; i-- > 0;) {
        ::SetDlgItemTextA(m_hWnd, buttons[i], texts[i].c_str());
        ::CheckDlgButton(m_hWnd, buttons[i], BST_UNCHECKED);
    }
    const std::int32_t value = ShownValue(session, keyword, defaults);
    // The value is checked against the number of buttons, not the number of texts. A button
    // without a library text can therefore still be checked.
    if (value >= 0 && static_cast<std::size_t>(value) < buttons.size())
        ::CheckDlgButton(m_hWnd, buttons[static_cast<std::size_t>(value)], BST_CHECKED);
    return 1;
}
