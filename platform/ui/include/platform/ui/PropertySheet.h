#pragma once
// Property sheets over the system's property sheet control (comctl32). The sheet runs modally in our own
// loop (PreTranslateMessage runs) or modelessly. Protocol the pages rely on:
// - A page's window is created the first time the page is shown; its OnInitDialog runs before its first
//   OnSetActive. Pages never shown have no window.
// - Switching (SetActivePage, the tab row): the current page's OnKillActive; FALSE keeps it (the switch
//   fails). Then the new page's OnSetActive; FALSE refuses the activation.
// - OK: the current page's OnKillActive (FALSE keeps the sheet open), then OnApply -> OnOK of every page
//   that has a window, in page order; the sheet then ends with IDOK. Apply does the same without ending,
//   and the system sheet then activates the current page again (OnSetActive). Cancel or closing: OnCancel of
//   every page that has a window; the sheet ends with IDCANCEL.
// - PSM_PRESSBUTTON for OK, Cancel and Apply is handled as a click of that button (WM_COMMAND), so the
//   sheet's command routing sees it either way.
// Framework defaults: OnSetActive answers TRUE without an exchange (pages load themselves); OnKillActive
// reads the controls (UpdateData(true)) and answers its result; OnApply runs OnOK and answers TRUE.
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <prsht.h>

#include <string>
#include <vector>

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);
    ~CPropertyPage() override;

    // The system page description: flags (PSP_USETITLE, PSP_HASHELP, PSP_DLGINDIRECT) may be changed before
    // the sheet window is created. The framework fills the procedure, the callback and its own pointer.
    PROPSHEETPAGEA m_psp{};

    // The tab text; also changes the tab when the sheet window exists.
    void SetTitle(const std::string& title);
    const std::string& GetTitle() const { return m_Title; }
    // Uses an in-memory template instead of the resource of the page's template id.
    void SetTemplateIndirect(std::vector<std::byte> dialogTemplate);
    // The template the page window is (or will be) created from.
    std::vector<std::byte> GetTemplateBytes() const { return ResolveTemplate(); }

    // Marks the page changed (PSM_CHANGED) or unchanged for the sheet's Apply button.
    void SetModified(bool changed = true);
    // The sheet the page was added to (also before the page has a window), or null.
    CPropertySheet* GetSheet() const { return m_pSheet; }

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    void OnOK() override {}
    void OnCancel() override {}

    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The sheet translates the keyboard for its pages.
    bool PreTranslateMessage(MSG* msg) override;

    UI_DECLARE_MESSAGE_MAP()

private:
    friend class CPropertySheet;
    PROPSHEETPAGEA BuildPageDescription();
    static UINT CALLBACK PageCallback(HWND hwnd, UINT message, PROPSHEETPAGEA* page);
    static INT_PTR CALLBACK PageDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void IgnoreCommand() {}
    // Drops a creation hook armed for this page whose window never came.
    void CancelCreationHook() { UnhookWindowCreate(); }

    std::string m_Title;
    CPropertySheet* m_pSheet = nullptr;        // the sheet the page was added to
    std::vector<std::byte> m_ResolvedTemplate; // kept alive while the sheet may create the page
};

class CPropertySheet : public CWnd {
public:
    CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT startPage = 0);
    CPropertySheet(const std::string& caption, CWnd* parent = nullptr, UINT startPage = 0);
    ~CPropertySheet() override;

    // The system sheet description: flags (PSH_NOAPPLYNOW, PSH_HASHELP, ...) may be changed before the
    // window is created. The framework fills pages, caption, parent and start page.
    PROPSHEETHEADERA m_psh{};

    void AddPage(CPropertyPage* page); // not owned; order = tab order
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Shows the page; false when the current page refused to be left or the new one refused.
    bool SetActivePage(int index);
    bool SetActivePage(CPropertyPage* page);
    // The sheet's tab control (id 0x3020); null before the window exists.
    CTabCtrl* GetTabControl() const;
    void SetTitle(const std::string& title);
    void EnableStackedTabs(bool stacked);
    // Clicks OK, Cancel or Apply (PSBTN_*).
    void PressButton(int button);
    // Ends a modal run with the result without asking the pages.
    void EndDialog(int result);

    // Modal: IDOK or IDCANCEL (or EndDialog's value); -1 when the window could not be created. The owner
    // (platform::ui::FindModalOwner) is disabled while the sheet runs.
    virtual INT_PTR DoModal();
    // Modeless: the sheet window without a modal loop.
    virtual bool Create(CWnd* parent = nullptr, DWORD style = static_cast<DWORD>(-1), DWORD exStyle = 0);

    // The base: the system's initialisation (tab row, buttons, the start page); answers its result.
    virtual BOOL OnInitDialog();

    bool PreTranslateMessage(MSG* msg) override;
    bool ContinueModal() override;
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UI_DECLARE_MESSAGE_MAP()

protected:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    HWND CreateSheetWindow(HWND parent, bool modal);

    std::vector<CPropertyPage*> m_Pages;
    std::vector<PROPSHEETPAGEA> m_PageDescriptions;
    std::string m_Caption;
    CWnd* m_pParentWnd = nullptr;
    UINT m_StartPage = 0;
    bool m_StackedTabs = true;
    bool m_ResultSet = false;
    UINT m_LastButton = 0; // IDOK or IDCANCEL: the last of them pressed
    // Whether the sheet has handled a message that can end the system sheet's run since the modal loop
    // last asked it for its current page (each question is a round of sheet messages).
    bool m_MayHaveEnded = true;
};
