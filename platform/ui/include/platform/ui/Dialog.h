#pragma once
// Dialogs from a template of the resource module or from an in-memory template: modal with our own loop
// (PreTranslateMessage runs for every message) or modeless (also as child panes, DS_CONTROL).
#include "platform/ui/Window.h"

#include <cstddef>
#include <span>
#include <vector>

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr)
        : m_TemplateId(templateId), m_pParentWnd(parent) {}

    // Modal: IDOK, IDCANCEL or the value given to EndDialog; -1 when the window could not be created.
    // The owner (platform::ui::FindModalOwner: the parent's top-level window, with no parent the thread's
    // active window) is disabled while the dialog runs.
    virtual INT_PTR DoModal();
    // Makes the next DoModal use this in-memory template instead of the resource.
    void InitModalIndirect(std::vector<std::byte> dialogTemplate, CWnd* parent = nullptr);

    // Modeless: the window from the template of the resource module, as a child of the parent when the
    // template has WS_CHILD (panes: DS_CONTROL lets the parent's dialog navigation reach their controls).
    virtual bool Create(UINT templateId, CWnd* parent = nullptr);
    virtual bool CreateIndirect(std::span<const std::byte> dialogTemplate, CWnd* parent = nullptr);

    // Ends the modal loop with the result; a modeless dialog is only hidden.
    void EndDialog(int result);

    // The base exchanges the members into the controls (UpdateData(false)) and answers TRUE (the system then
    // focuses the first tab stop).
    virtual BOOL OnInitDialog();
    // The base reads the controls (UpdateData(true)) and ends with IDOK; nothing when the exchange fails.
    virtual void OnOK();
    // The base ends with IDCANCEL.
    virtual void OnCancel();

    bool PreTranslateMessage(MSG* msg) override;

    UINT GetTemplateId() const { return m_TemplateId; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    // The template in use: the in-memory one when given, else the resource of m_TemplateId.
    std::vector<std::byte> ResolveTemplate() const;
    bool CreateFromTemplate(std::span<const std::byte> dialogTemplate, HWND parentOrOwner);
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    void HandleOk() { OnOK(); }
    void HandleCancel() { OnCancel(); }

    UINT m_TemplateId = 0;
    CWnd* m_pParentWnd = nullptr;
    std::vector<std::byte> m_Template; // in-memory template, when given
    bool m_ModalStarting = false;      // DoModal is creating the window (OnInitDialog may end it)
    bool m_ModalEndedEarly = false;    // EndDialog came before the modal loop started
};

// The dialog procedure every dialog and page of the framework is created with: the window is subclassed
// when it is created, so this only answers "not handled".
INT_PTR CALLBACK FrameworkDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
