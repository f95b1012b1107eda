#pragma once
// The window-class layer: C++ objects over Win32 windows, with message maps, reflection of control
// notifications, our own modal loop and dialog data exchange. Texts are process code-page bytes (ANSI
// Win32 calls throughout). One UI thread: the object map and the modal state are per thread.
//
// Ownership: a CWnd that created its window (Create, CreateEx, DoModal) destroys it with the object; a CWnd
// that subclassed an existing window gives it its old window procedure back; a CWnd that only attached a
// handle leaves the window alone.
//
// Reflection: a control's notifications (WM_COMMAND, WM_NOTIFY) reach the control's own object first; the
// other messages a parent gets about a control (WM_CTLCOLOR*, WM_DRAWITEM, scroll messages, ...) reach the
// control when the parent has no entry for them or its handler calls Default().
#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

class CWnd;
class CDataExchange;
class CFont;

namespace platform::ui {

// One entry of a message map. A table ends with an entry whose thunk is null.
struct MessageEntry {
    UINT message = 0; // first message of the range (WM_COMMAND and WM_NOTIFY for control notifications)
    UINT messageLast = 0;
    UINT code = 0; // notification code (WM_COMMAND, WM_NOTIFY)
    UINT idFirst = 0;
    UINT idLast = 0;
    bool reflected = false; // handled by the control itself, before (or instead of) its parent
    // Runs the handler; false means "not handled" (the search and default processing go on).
    bool (*thunk)(CWnd& self, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = nullptr;
    // The whole message, whatever its code and control: for WM_COMMAND and WM_NOTIFY such an entry comes
    // before the reflection and the routing by code and id (e.g. a pane that hands its commands on).
    bool whole = false;
};

struct MessageMap {
    const MessageMap* (*base)(); // null for the root class
    const MessageEntry* entries;
};

namespace detail {
template <class> struct MemberTraits;
template <class R, class T, class... A> struct MemberTraits<R (T::*)(A...)> {
    using Class = T;
    using Result = R;
};
template <auto Fn> using ClassOf = typename MemberTraits<decltype(Fn)>::Class;
template <auto Fn> using ResultOf = typename MemberTraits<decltype(Fn)>::Result;
template <auto Fn> ClassOf<Fn>& Self(CWnd& w) {
    return static_cast<ClassOf<Fn>&>(w);
}
// A temporary object of the type for the window (see CWnd::FromHandle).
CWnd* MakeTemporaryWindow(HWND hwnd, const std::type_info& type, CWnd* (*make)());
} // namespace detail

// Entry builders for UI_MESSAGE_MAP. Handler signatures:
//   Message:        LRESULT (T::*)(WPARAM, LPARAM)       any message (WM_COMMAND, WM_NOTIFY: all of them)
//   Command:        void (T::*)()                       command id (BN_CLICKED / menu code 0)
//   Control:        void (T::*)()                       notification code of WM_COMMAND and control id
//   ControlRange:   void (T::*)(UINT id)
//   Notify:         void (T::*)(NMHDR*, LRESULT*)       WM_NOTIFY code and control id
//   NotifyRange:    void (T::*)(UINT id, NMHDR*, LRESULT*)
//   CtlColor:       HBRUSH (T::*)(HDC, HWND control, UINT ctlType)   every WM_CTLCOLOR* message
// Reflected forms, in the control's own map (the parent's handling is skipped, unless the handler returns
// bool and answers false):
//   ReflectControl: void/bool (T::*)()                  WM_COMMAND notification code
//   ReflectNotify:  void/bool (T::*)(NMHDR*, LRESULT*)  WM_NOTIFY code
//   ReflectCtlColor: HBRUSH (T::*)(HDC, UINT ctlType)   a null brush leaves the colours to the parent
//   ReflectMessage: LRESULT (T::*)(WPARAM, LPARAM)      e.g. WM_HSCROLL, WM_DRAWITEM as the parent got them
namespace on {
template <auto Fn> constexpr MessageEntry Message(UINT message) {
    return {message,
            message,
            0,
            0,
            0,
            false,
            [](CWnd& w, UINT, WPARAM wp, LPARAM lp, LRESULT& r) {
                r = (detail::Self<Fn>(w).*Fn)(wp, lp);
                return true;
            },
            true};
}
template <auto Fn> constexpr MessageEntry Control(UINT code, UINT id) {
    return {WM_COMMAND, WM_COMMAND, code, id, id, false, [](CWnd& w, UINT, WPARAM, LPARAM, LRESULT&) {
                (detail::Self<Fn>(w).*Fn)();
                return true;
            }};
}
template <auto Fn> constexpr MessageEntry Command(UINT id) {
    return Control<Fn>(0, id);
}
template <auto Fn> constexpr MessageEntry ControlRange(UINT code, UINT first, UINT last) {
    return {WM_COMMAND, WM_COMMAND, code, first, last, false, [](CWnd& w, UINT, WPARAM wp, LPARAM, LRESULT&) {
                (detail::Self<Fn>(w).*Fn)(LOWORD(wp));
                return true;
            }};
}
template <auto Fn> constexpr MessageEntry Notify(UINT code, UINT id) {
    return {WM_NOTIFY, WM_NOTIFY, code, id, id, false, [](CWnd& w, UINT, WPARAM, LPARAM lp, LRESULT& r) {
                (detail::Self<Fn>(w).*Fn)(reinterpret_cast<NMHDR*>(lp), &r);
                return true;
            }};
}
template <auto Fn> constexpr MessageEntry NotifyRange(UINT code, UINT first, UINT last) {
    return {WM_NOTIFY, WM_NOTIFY, code, first, last, false, [](CWnd& w, UINT, WPARAM, LPARAM lp, LRESULT& r) {
                auto* header = reinterpret_cast<NMHDR*>(lp);
                (detail::Self<Fn>(w).*Fn)(static_cast<UINT>(header->idFrom), header, &r);
                return true;
            }};
}
template <auto Fn> constexpr MessageEntry CtlColor() {
    return {WM_CTLCOLORMSGBOX,
            WM_CTLCOLORSTATIC,
            0,
            0,
            0,
            false,
            [](CWnd& w, UINT m, WPARAM wp, LPARAM lp, LRESULT& r) {
                r = reinterpret_cast<LRESULT>((detail::Self<Fn>(w).*Fn)(
                    reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp), m - WM_CTLCOLORMSGBOX));
                return true;
            }};
}
template <auto Fn> constexpr MessageEntry ReflectControl(UINT code) {
    return {WM_COMMAND, WM_COMMAND, code, 0, 0xFFFF, true, [](CWnd& w, UINT, WPARAM, LPARAM, LRESULT&) {
                if constexpr (std::is_same_v<detail::ResultOf<Fn>, bool>) {
                    return (detail::Self<Fn>(w).*Fn)();
                } else {
                    (detail::Self<Fn>(w).*Fn)();
                    return true;
                }
            }};
}
template <auto Fn> constexpr MessageEntry ReflectNotify(UINT code) {
    return {
        WM_NOTIFY, WM_NOTIFY, code, 0, 0xFFFFFFFF, true, [](CWnd& w, UINT, WPARAM, LPARAM lp, LRESULT& r) {
            if constexpr (std::is_same_v<detail::ResultOf<Fn>, bool>) {
                return (detail::Self<Fn>(w).*Fn)(reinterpret_cast<NMHDR*>(lp), &r);
            } else {
                (detail::Self<Fn>(w).*Fn)(reinterpret_cast<NMHDR*>(lp), &r);
                return true;
            }
        }};
}
template <auto Fn> constexpr MessageEntry ReflectCtlColor() {
    return {WM_CTLCOLORMSGBOX,
            WM_CTLCOLORSTATIC,
            0,
            0,
            0,
            true,
            [](CWnd& w, UINT m, WPARAM wp, LPARAM, LRESULT& r) {
                HBRUSH brush = (detail::Self<Fn>(w).*Fn)(reinterpret_cast<HDC>(wp), m - WM_CTLCOLORMSGBOX);
                r = reinterpret_cast<LRESULT>(brush);
                return brush != nullptr;
            }};
}
template <auto Fn> constexpr MessageEntry ReflectMessage(UINT message) {
    return {message, message, 0, 0, 0, true, [](CWnd& w, UINT, WPARAM wp, LPARAM lp, LRESULT& r) {
                r = (detail::Self<Fn>(w).*Fn)(wp, lp);
                return true;
            }};
}
} // namespace on

// Test seam: while it lives, the hook is called by every modal loop of the constructing thread when it has no
// message to process, with the window that runs modally; it ends on the thread that made it and puts back the
// hook that was there before. Tests use it to act inside modal dialogs; production never sets one.
class ScopedModalIdleHook {
public:
    explicit ScopedModalIdleHook(std::function<void(CWnd& modal)> hook);
    ~ScopedModalIdleHook();
    ScopedModalIdleHook(const ScopedModalIdleHook&) = delete;
    ScopedModalIdleHook& operator=(const ScopedModalIdleHook&) = delete;

private:
    std::function<void(CWnd& modal)> m_Previous;
};

// The innermost window of the thread that runs our modal loop, or null.
CWnd* GetCurrentModalWindow();

// The owner of a modal dialog or sheet, which the dialog disables while it runs: the top-level window of the
// parent; with no parent (or a parent without a window), the thread's active window. So a dialog opened
// without a parent from within another window (the version dialog over the settings window) keeps that window
// from taking input until it is closed. Null when the thread has no active window.
HWND FindModalOwner(const CWnd* parent);

// Registers the common control classes (tree and list views, trackbar, up-down, ComboBoxEx, tab, tool bar)
// once per process; windows of the framework call it before they create controls.
void EnsureCommonControls();

} // namespace platform::ui

// In a class declaration: the class has a message map of its own.
#define UI_DECLARE_MESSAGE_MAP()                                                                             \
public:                                                                                                      \
    static const ::platform::ui::MessageMap* GetThisMessageMap();                                            \
    const ::platform::ui::MessageMap* GetMessageMap() const override;

// In a source file: the entries of the class's map (built with platform::ui::on::...), searched before the
// base class's map.
#define UI_MESSAGE_MAP(Class, Base, ...)                                                                     \
    const ::platform::ui::MessageMap* Class::GetThisMessageMap() {                                           \
        using namespace ::platform::ui::on;                                                                  \
        static constexpr ::platform::ui::MessageEntry entries[] = {                                          \
            __VA_ARGS__ __VA_OPT__(, )::platform::ui::MessageEntry{}};                                       \
        static const ::platform::ui::MessageMap map{&Base::GetThisMessageMap, entries};                      \
        return &map;                                                                                         \
    }                                                                                                        \
    const ::platform::ui::MessageMap* Class::GetMessageMap() const {                                         \
        return GetThisMessageMap();                                                                          \
    }

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    // The handle of a possibly null object.
    static HWND SafeHandle(const CWnd* wnd) { return wnd != nullptr ? wnd->m_hWnd : nullptr; }

    // The object of a window: the permanent one (attached or subclassed) when there is one, else a temporary
    // wrapper that lives until the thread's modal loop is idle outside every window procedure.
    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd);
    template <class T> static T* FromHandleAs(HWND hwnd);
    static void DeleteTempMap();

    bool Attach(HWND hwnd); // no subclassing: messages do not reach this object
    HWND Detach();
    bool SubclassWindow(HWND hwnd);
    bool SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    bool CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* param = nullptr);
    bool CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menuOrId, void* param = nullptr);
    virtual bool Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id);
    virtual bool DestroyWindow();

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // The current message's default processing (the window's own procedure); reflectable messages that the
    // parent hands on reach their control first.
    LRESULT Default();

    // Tree of windows.
    CWnd* GetParent() const;
    CWnd* GetWindow(UINT relation) const;
    CWnd* GetDlgItem(int id) const;
    HWND GetDlgItemHandle(int id) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetNextDlgTabItem(CWnd* control, bool previous = false) const;
    CWnd* GetTopLevelParent() const;
    std::string GetClassName() const;

    // Texts (process code-page bytes).
    std::string GetWindowText() const;
    int GetWindowTextLength() const;
    void SetWindowText(const std::string& text);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text);
    UINT GetDlgItemInt(int id, bool* translated = nullptr, bool isSigned = true) const;
    void SetDlgItemInt(int id, UINT value, bool isSigned = true);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int first, int last, int checked);
    int GetCheckedRadioButton(int first, int last) const;

    // Styles and state.
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    bool ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
    bool ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags = 0);
    bool ShowWindow(int command);
    bool IsWindowVisible() const;
    bool EnableWindow(bool enable = true);
    bool IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    static CWnd* GetActiveWindow();
    void SetFont(HFONT font, bool redraw = true);
    void SetFont(const CFont* font, bool redraw = true);
    HFONT GetFont() const;
    void SetRedraw(bool redraw = true);
    void Invalidate(bool erase = true);
    void InvalidateRect(const RECT* rect, bool erase = true);
    void UpdateWindow();
    bool RedrawWindow(const RECT* rect = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    // Geometry.
    void GetWindowRect(RECT* rect) const;
    void GetClientRect(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    void MapWindowPoints(CWnd* to, RECT* rect) const;
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const RECT& rect, bool repaint = true);
    bool SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // Where CenterWindow would put the window's top-left corner were the window of `size` (in its parent's
    // client coordinates for a child, else on the screen).
    POINT CenteredPosition(SIZE size, CWnd* alternateOwner = nullptr) const;
    void MapDialogRect(RECT* rect) const;

    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs);
    bool KillTimer(UINT_PTR id);

    // Dialog data exchange: save = true reads the controls into the members. False when an exchange failed
    // (see CDataExchange); the exchange stops at the first failure.
    bool UpdateData(bool save = true);
    // The control whose exchange failed in the last UpdateData, 0 after one that succeeded.
    int GetExchangeFailedControl() const { return m_ExchangeFailedControl; }

    // Message handling.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Keyboard and mouse messages of the modal loop, before they are dispatched; true consumes the message.
    virtual bool PreTranslateMessage(MSG* msg);
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    virtual bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Command routing by id and notification code through the message maps; true when a handler ran.
    virtual bool OnCmdMsg(UINT id, int code);
    // A notification the parent received from this control: the control's reflected map entries.
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    // Modal loop of this window (PreTranslateMessage runs for every message). Returns the value given to
    // EndModalLoop.
    int RunModalLoop();
    virtual void EndModalLoop(int result);
    virtual bool ContinueModal();
    bool IsModalRunning() const { return m_ModalRunning; }

    static const platform::ui::MessageMap* GetThisMessageMap();
    virtual const platform::ui::MessageMap* GetMessageMap() const;

protected:
    virtual void DoDataExchange(CDataExchange* dx);
    virtual void PreSubclassWindow() {}
    // After the window is gone (WM_NCDESTROY processed); the object may delete itself here.
    virtual void PostNcDestroy() {}

    // The window created next on this thread becomes this object's window (subclassed while it is created).
    // dialogOnly skips windows of other classes than the dialog class.
    void HookWindowCreate(bool dialogOnly = false);
    bool UnhookWindowCreate(); // true when the hooked window was created
    // Message being processed by the thread's window procedure.
    static const MSG& CurrentMessage();

    WNDPROC m_pfnSuper = nullptr;
    bool m_OwnsWindow = false;
    unsigned char m_PendingLeadByte = 0; // lead byte of a character typed as two WM_CHAR
    int m_ExchangeFailedControl = 0;
    int m_ModalResult = -1;
    bool m_ModalRunning = false;

private:
    friend struct WindowAccess;
    void AttachSubclassed(HWND hwnd);
    void DetachAfterDestroy();
    bool ReflectChildNotify(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    bool DispatchMapEntries(UINT message, UINT code, UINT id, bool reflected, WPARAM wParam, LPARAM lParam,
                            LRESULT* result, bool wholeOnly = false);
};

template <class T> T* CWnd::FromHandleAs(HWND hwnd) {
    static_assert(std::is_base_of_v<CWnd, T>);
    if (hwnd == nullptr)
        return nullptr;
    if (auto* permanent = dynamic_cast<T*>(FromHandlePermanent(hwnd)))
        return permanent;
    return static_cast<T*>(
        platform::ui::detail::MakeTemporaryWindow(hwnd, typeid(T), []() -> CWnd* { return new T; }));
}

// Drawing of a window held off for a scope (WM_SETREDRAW), then turned on again and the window invalidated.
// A list, combo or tree filled with drawing held does not update its scroll bars and ask for a repaint at
// every entry (under Wine each of those asks the server). `lock` false holds nothing.
class CRedrawLock {
public:
    explicit CRedrawLock(HWND window, bool lock = true) : m_Window(lock ? window : nullptr) {
        if (m_Window != nullptr)
            ::SendMessageA(m_Window, WM_SETREDRAW, FALSE, 0);
    }
    explicit CRedrawLock(const CWnd& window, bool lock = true);
    ~CRedrawLock() {
        if (m_Window != nullptr) {
            ::SendMessageA(m_Window, WM_SETREDRAW, TRUE, 0);
            ::InvalidateRect(m_Window, nullptr, TRUE);
        }
    }
    CRedrawLock(const CRedrawLock&) = delete;
    CRedrawLock& operator=(const CRedrawLock&) = delete;

private:
    HWND m_Window;
};
inline CRedrawLock::CRedrawLock(const CWnd& window, bool lock) : CRedrawLock(window.m_hWnd, lock) {}

// Data exchange between a dialog's controls and its members (UpdateData). A failure marks the exchange as
// failed; every later exchange step of the same run does nothing, and UpdateData answers false. When the
// controls are read, the failing control gets the focus (an edit also gets its text selected).
class CDataExchange {
public:
    CDataExchange(CWnd* dialog, bool save) : m_pDlgWnd(dialog), m_bSaveAndValidate(save) {}

    CWnd* m_pDlgWnd;
    bool m_bSaveAndValidate; // true: controls into members

    // The control of the id, remembered as the one being exchanged; null (and the exchange failed) when the
    // dialog has no such control.
    HWND PrepareCtrl(int id);
    // Marks the exchange failed at the control last prepared. A message text is shown first (application
    // message box, MB_ICONEXCLAMATION) when given.
    void Fail(const std::string& message = {});
    bool Failed() const { return m_Failed; }
    int FailedControlId() const { return m_FailedId; }

private:
    HWND m_LastControl = nullptr;
    int m_LastId = 0;
    bool m_Failed = false;
    int m_FailedId = 0;
};
