#pragma once
// The plug-in's page in the driver's property sheet (Windows binaries only): the set-up of the document
// properties (the session, the hidden feature group, the one page), the page's window procedure and the page
// base CPSPageDlg with its message routing and its services over the settings library.
//
// A page object is built on the stack for every window message; what lasts lives in the SessionRecord (the
// page window's DWLP_USER) and in the favorites manager. Both are created by the set-up and freed on the
// thread that created the page, by the request that created it.
#include "driverkit/OemKit.h"
#include "driverkit/OptionItems.h"
#include "driverkit/PropSheetUi.h"
#include "driverui/ProfileInfo.h"
#include "driverui/Session.h"

#include <windows.h>

#include <span>
#include <string>
#include <vector>

class CPrinterAccess;

// The dialog template of the page.
inline constexpr int IDD_COMMON_PAGE = 4003;
// The group item of the driver's PPD features is named by this string resource id.
inline constexpr std::uintptr_t kFeatureGroupNameId = 418;
// Messages from WM_USER + 100 to WM_USER + 200 go to OnUserMessage.
inline constexpr UINT kPageUserMessageFirst = WM_USER + 100;
inline constexpr UINT kPageUserMessageLast = WM_USER + 200;

HRESULT CommonUIPropHandler(DWORD mode, OEMCUIPPARAM* params, const CPrinterAccess& printers);
HRESULT SetupDocumentPropertyItems(OEMCUIPPARAM* params, const CPrinterAccess& printers);
HRESULT SetupPrinterPropertyItems(OEMCUIPPARAM* params);
HRESULT DocumentPropertySheetsHandler(PROPSHEETUI_INFO* info, LPARAM param, void* driverUI);
INT_PTR CALLBACK PageDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The process-wide state of the page: the page count, the creating thread, the current session and the
// printer profile of the page.
int GetPageCount();
SessionRecord* GetCurrentSession();
CProfileInfo& GetPageProfile();

class CPSPageDlg {
public:
    CPSPageDlg(HWND page, CProfileInfo* profile) : m_hWnd(page), m_Profile(profile) {}
    virtual ~CPSPageDlg() = default;
    CPSPageDlg(const CPSPageDlg&) = delete;
    CPSPageDlg& operator=(const CPSPageDlg&) = delete;

    virtual INT_PTR OnInitDialog(HWND focus, LPARAM param);
    virtual INT_PTR OnNotify(NMHDR* header);
    virtual INT_PTR OnCommand(int code, WPARAM command, HWND control);
    virtual INT_PTR OnApply(BOOL applyButton, NMHDR* header);
    virtual INT_PTR OnSetActive(NMHDR* header);
    virtual INT_PTR OnKillActive(NMHDR* header);
    virtual INT_PTR Refresh(SessionRecord* session, int reason);
    virtual INT_PTR OnDrawItem(int id, DRAWITEMSTRUCT* item);
    virtual INT_PTR OnClose(UINT message, WPARAM wParam, LPARAM lParam);
    virtual INT_PTR OnUserMessage(UINT message, WPARAM wParam, LPARAM lParam);

    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL RefreshPage();
    // The selection of the combo box behind control `controlId` becomes the current value of `keyword`.
    BOOL StoreComboSelection(SessionRecord* session, int keyword, int controlId);

    // The settings library's services (each call loads the library beside the driver and frees it again).
    HMODULE LoadPrintOptionSettingDLL(std::string* folder);
    int GetKeywordTranslation(int keyword, char* text, unsigned long size);
    // Fills texts[i] for every option index i of the list (empty where the library has no label).
    int GetKeywordOptionString(int keyword, std::vector<std::string>& texts);
    int InitComboBox(SessionRecord* session, int keyword, int labelId, int defaults, const int* images);
    int InitRadioButtons(SessionRecord* session, int keyword, int groupId, std::span<const int> buttons,
                         int defaults);

    SessionRecord* Session() const;
    HWND Window() const noexcept { return m_hWnd; }

protected:
    HWND m_hWnd;
    CProfileInfo* m_Profile;
};

// Tells the common property sheet that the page's result is OK.
BOOL SetApplyResult(SessionRecord* session);
