/*
 * Runs dialogs from templates, loaded by id or given as bytes. They run either modeless through
 * Create or CreateIndirect, or modal through DoModal, which disables the owner, creates the window
 * and runs a modal loop until EndDialog ends it. The creation hook ties each window to its CDialog
 * while it is created, and FrameworkDialogProc is the fallback when the hook missed. OnInitDialog
 * fills the controls through UpdateData(false), and OnOK closes the dialog only after
 * UpdateData(true) succeeds.
 */
#include "platform/ui/Dialog.h"

#include "platform/ui/Resources.h"

INT_PTR CALLBACK FrameworkDialogProc(HWND hwnd, UINT message, WPARAM, LPARAM lParam) {
    // Only reached when the creation hook missed the window: subclass it now and initialise.
    if (message == WM_INITDIALOG && CWnd::FromHandlePermanent(hwnd) == nullptr) {
        // For CreateDialogIndirectParamA the WM_INITDIALOG lParam is the value passed at creation,
        // which here is the CDialog.
        auto* dialog = reinterpret_cast<CDialog*>(lParam);
        if (dialog != nullptr && dialog->m_hWnd == nullptr && dialog->SubclassWindow(hwnd))
            return dialog->OnInitDialog();
    }
    return FALSE;
}

UI_MESSAGE_MAP(CDialog, CWnd, Message<&CDialog::HandleInitDialog>(WM_INITDIALOG),
               Command<&CDialog::HandleOk>(IDOK), Command<&CDialog::HandleCancel>(IDCANCEL))

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(false);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result) {
    // The result is stored first in every case, so DoModal returns it even when the loop never
    // runs.
    m_ModalResult = result;
    if (m_ModalRunning)
        EndModalLoop(result);
    else if (m_ModalStarting)
        m_ModalEndedEarly = true; // during OnInitDialog of DoModal: the loop is not run at all
    else if (m_hWnd != nullptr)
        ShowWindow(SW_HIDE);
}

bool CDialog::PreTranslateMessage(MSG* msg) {
    // A child dialog (a pane) leaves the keyboard to the dialog it lies on.
    if (m_hWnd == nullptr || (GetStyle() & WS_CHILD) != 0)
        return false;
    // Only keyboard messages go to IsDialogMessageA, which handles Tab, arrow and Enter keys;
    // everything else is left to normal dispatch.
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST)
        return false;
    return ::IsDialogMessageA(m_hWnd, msg) != FALSE;
}

void CDialog::InitModalIndirect(std::vector<std::byte> dialogTemplate, CWnd* parent) {
    m_Template = std::move(dialogTemplate);
    if (parent != nullptr)
        m_pParentWnd = parent;
}

std::vector<std::byte> CDialog::ResolveTemplate() const {
    // A template set through InitModalIndirect takes precedence over the template id.
    if (!m_Template.empty())
        return m_Template;
    return platform::ui::LoadDialogTemplate(m_TemplateId);
}

bool CDialog::CreateFromTemplate(std::span<const std::byte> dialogTemplate, HWND parentOrOwner) {
    if (m_hWnd != nullptr || dialogTemplate.empty())
        return false;
    platform::ui::EnsureCommonControls();
    // The hook is armed only for the CreateDialogIndirectParamA call and removed right after, so
    // no later window is caught by it.
    HookWindowCreate(true);
    HWND hwnd = ::CreateDialogIndirectParamA(
        platform::ui::ResourceHandle(), reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()),
        parentOrOwner, &FrameworkDialogProc, reinterpret_cast<LPARAM>(this));
    UnhookWindowCreate();
    if (hwnd == nullptr) {
        // A failed creation can leave this object attached to a window that no longer exists;
        // detaching clears m_hWnd so the object can be created again.
        if (m_hWnd != nullptr)
            Detach();
        return false;
    }
    if (m_hWnd != hwnd) { // the window never became this object's: do not leave it behind
        ::DestroyWindow(hwnd);
        return false;
    }
    // Only a window that became this object's own is marked as owned.
    m_OwnsWindow = true;
    return true;
}

bool CDialog::Create(UINT templateId, CWnd* parent) {
    m_TemplateId = templateId;
    m_pParentWnd = parent;
    const std::vector<std::byte> bytes = platform::ui::LoadDialogTemplate(templateId);
    return CreateFromTemplate(bytes, SafeHandle(parent));
}

bool CDialog::CreateIndirect(std::span<const std::byte> dialogTemplate, CWnd* parent) {
    m_pParentWnd = parent;
    return CreateFromTemplate(dialogTemplate, SafeHandle(parent));
}

INT_PTR CDialog::DoModal() {
    const std::vector<std::byte> bytes = ResolveTemplate();
    if (bytes.empty())
        return -1;
    // The owner is disabled only if it was enabled, so an owner already disabled by an outer modal
    // dialog stays disabled afterwards.
    HWND owner = platform::ui::FindModalOwner(m_pParentWnd);
    const bool disableOwner = owner != nullptr && ::IsWindowEnabled(owner);
    if (disableOwner)
        ::EnableWindow(owner, FALSE);
    m_ModalResult = -1;
    // m_ModalStarting marks the span of creation, during which OnInitDialog may call EndDialog;
    // EndDialog then sets m_ModalEndedEarly and the loop is skipped.
    m_ModalStarting = true;
    m_ModalEndedEarly = false;
    const bool created = CreateFromTemplate(bytes, owner);
    m_ModalStarting = false;
    if (created) {
        if (!m_ModalEndedEarly)
            RunModalLoop();
        if (m_hWnd != nullptr) {
            // Give the owner back its input before the dialog goes, so the focus returns to it.
            if (disableOwner)
                ::EnableWindow(owner, TRUE);
            ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
            DestroyWindow();
        }
    }
    // When creation failed, this is the only place the owner is enabled again.
    if (disableOwner)
        ::EnableWindow(owner, TRUE);
    return m_ModalResult;
}
