/*
 * Wraps Win32 windows in CWnd objects and routes their messages through per-class message maps.
 * Each UI thread keeps its own ThreadState, which holds a handle-to-object map, the previous
 * procedures of subclassed windows, short-lived wrappers for handles nobody attached, and the
 * modal loop stack. A window gets attached either by the CBT hook armed around CreateWindowExA or
 * by SubclassWindow. Either way StdWndProc becomes its procedure, finds the object and calls
 * WindowProc, which tries the message maps, reflects child notifications back to the child's
 * object and falls back to the previous procedure. On WM_NCDESTROY the object is detached, and
 * RunModalLoop pumps messages until EndModalLoop or ContinueModal stops it.
 */
#include "platform/ui/Window.h"
#include "platform/Spans.h"

#include "platform/CodePage.h"

#include "platform/ui/App.h"
#include "platform/ui/Gdi.h"

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

// Access to the private attach steps for the window procedure and the creation hook.
struct WindowAccess {
    static void AttachSubclassed(CWnd* wnd, HWND hwnd) { wnd->AttachSubclassed(hwnd); }
    static void DetachAfterDestroy(CWnd* wnd) { wnd->DetachAfterDestroy(); }
    static void PostNcDestroy(CWnd* wnd) { wnd->PostNcDestroy(); }
};

namespace {

// Controls by id, remembered per parent window (this thread's windows): under Wine every ::GetDlgItem asks
// the server for the parent's children, and a page looks its controls up by id hundreds of times per
// activation (762 look-ups and 150 ms of the settings window's opening). A remembered control counts only
// while it is a window, a child of that parent, and has that id; otherwise, and for an id with no control,
// the system is asked. Two children of one id are not told apart: the one the system found first stays the
// answer while it lives. A parent's entries go with its WM_NCDESTROY (for the windows this layer attached)
// or when found stale.
thread_local std::unordered_map<HWND, std::unordered_map<int, HWND>> t_ControlsById;

// Declared early because CWnd::AttachSubclassed installs it before its definition below.
LRESULT CALLBACK StdWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Everything the window layer keeps per UI thread.
struct ThreadState {
    // Each handle maps to the single object attached to it. Attach and SubclassWindow refuse a
    // handle that is already here.
    std::unordered_map<HWND, CWnd*> permanent;
    // The procedure a subclassed window had before; kept until the window is gone, so that a window whose
    // object went away can still reach its own procedure.
    std::unordered_map<HWND, WNDPROC> super;
    // Wrappers FromHandle made for unattached handles, one per handle and wrapper type. They own
    // nothing and are cleared by DeleteTempMap, so a pointer to one must not be kept past the next
    // idle pass.
    std::map<std::pair<HWND, std::type_index>, std::unique_ptr<CWnd>> temporary;
    // The object the next matching creation is attached to; null when no creation is armed. With
    // hookDialogOnly set, only a window of the dialog class takes it.
    CWnd* hookTarget = nullptr;
    bool hookDialogOnly = false;
    HHOOK cbtHook = nullptr;
    // The message the innermost StdWndProc is handling. Default() replays it, and it is saved and
    // restored around each nested call.
    MSG current{};
    // Temporary wrappers are deleted only when this is zero, since a running procedure may still
    // hold one.
    int procDepth = 0; // window procedures running on this thread
    // Objects whose RunModalLoop is running, innermost last.
    std::vector<CWnd*> modalStack;
    // Called at each idle pass of a modal loop; set and restored by ScopedModalIdleHook.
    std::function<void(CWnd&)> idleHook;

    // At thread exit the temporaries are deleted and a creation hook that is still installed is
    // removed.
    ~ThreadState() {
        temporary.clear();
        if (cbtHook != nullptr)
            ::UnhookWindowsHookEx(cbtHook);
    }
};

ThreadState& State() {
    thread_local ThreadState state;
    return state;
}

bool IsDialogClass(const CREATESTRUCTA* cs) {
    // The class can arrive either as an atom in the pointer's low word or as a name. Both forms
    // are matched against the dialog class "#32770".
    const auto atom = reinterpret_cast<ULONG_PTR>(cs->lpszClass);
    if (atom <= 0xFFFF)
        return atom == 32770;
    return lstrcmpiA(cs->lpszClass, "#32770") == 0;
}

// The creation hook is removed once no creation is armed.
void RemoveIdleCreationHook(ThreadState& st) {
    // std::exchange clears the stored handle before unhooking, so the state never holds a handle
    // that was already unhooked.
    if (st.hookTarget == nullptr && st.cbtHook != nullptr)
        ::UnhookWindowsHookEx(std::exchange(st.cbtHook, nullptr));
}

// Installed while a creation is armed (HookWindowCreate) and removed once it caught its window or the
// creation is over: an installed hook is called at every window creation, activation, focus change and
// destruction on the thread, and under Wine each call asks the server several times (a page's controls were
// all created through it: 10-20% of a page's first show).
LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam) {
    ThreadState& st = State();
    // Only HCBT_CREATEWND with an armed target matters. The target is cleared before attaching, so
    // only the first matching window takes the object, even when the hook is called again for
    // child windows.
    if (code == HCBT_CREATEWND && st.hookTarget != nullptr) {
        auto* create = reinterpret_cast<CBT_CREATEWNDA*>(lParam);
        if (!st.hookDialogOnly || IsDialogClass(create->lpcs)) {
            CWnd* target = std::exchange(st.hookTarget, nullptr);
            // Attaching here, before the window gets WM_NCCREATE, lets the object see every
            // message the window receives, starting with the first.
            WindowAccess::AttachSubclassed(target, reinterpret_cast<HWND>(wParam));
        }
    }
    // The next hook runs first. The hook comes off afterwards, once no target is left.
    const LRESULT next = ::CallNextHookEx(st.cbtHook, code, wParam, lParam);
    RemoveIdleCreationHook(st);
    return next;
}

// Messages a parent receives on behalf of a child control, which may be handed back to that
// control's object.
bool IsReflectable(UINT message) {
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_DRAWITEM ||
           message == WM_MEASUREITEM || message == WM_DELETEITEM || message == WM_COMPAREITEM ||
           message == WM_HSCROLL || message == WM_VSCROLL;
}

// The control a reflectable message comes from.
HWND ReflectionSource(HWND self, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        return reinterpret_cast<HWND>(lParam);
    if (message == WM_HSCROLL || message == WM_VSCROLL)
        return reinterpret_cast<HWND>(lParam);
    // Menu items have no control window, so ODT_MENU yields null and nothing is reflected.
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        return item != nullptr && item->CtlType != ODT_MENU ? item->hwndItem : nullptr;
    }
    if (message == WM_DELETEITEM) {
        const auto* item = reinterpret_cast<const DELETEITEMSTRUCT*>(lParam);
        return item != nullptr ? item->hwndItem : nullptr;
    }
    if (message == WM_COMPAREITEM) {
        const auto* item = reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam);
        return item != nullptr ? item->hwndItem : nullptr;
    }
    // MEASUREITEMSTRUCT carries no window handle, so the control is found through the id in
    // wParam.
    if (message == WM_MEASUREITEM) {
        const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
        if (item == nullptr || item->CtlType == ODT_MENU)
            return nullptr;
        return ::GetDlgItem(self, static_cast<int>(wParam));
    }
    return nullptr;
}

} // namespace

namespace platform::ui {

namespace detail {

// Asking twice for the same handle and type returns the same object until DeleteTempMap runs. Only
// m_hWnd is set on the new wrapper, so it stays out of the permanent map and does not subclass the
// window.
CWnd* MakeTemporaryWindow(HWND hwnd, const std::type_info& type, CWnd* (*make)()) {
    auto& temps = State().temporary;
    auto key = std::make_pair(hwnd, std::type_index(type));
    auto it = temps.find(key);
    if (it == temps.end()) {
        std::unique_ptr<CWnd> wnd(make());
        wnd->m_hWnd = hwnd;
        it = temps.emplace(key, std::move(wnd)).first;
    }
    return it->second.get();
}

} // namespace detail

// The previous hook is kept and put back by the destructor, so scopes nest; they must end in
// reverse order of creation.
ScopedModalIdleHook::ScopedModalIdleHook(std::function<void(CWnd& modal)> hook)
    : m_Previous(std::exchange(State().idleHook, std::move(hook))) {}

ScopedModalIdleHook::~ScopedModalIdleHook() {
    State().idleHook = std::move(m_Previous);
}

CWnd* GetCurrentModalWindow() {
    auto& stack = State().modalStack;
    return stack.empty() ? nullptr : stack.back();
}

HWND FindModalOwner(const CWnd* parent) {
    // With no usable parent the active window stands in, and the result is null when nothing is
    // active.
    HWND start = parent != nullptr && parent->m_hWnd != nullptr ? parent->m_hWnd : ::GetActiveWindow();
    // A child (a page, a control) owns nothing: its top-level window does.
    return start != nullptr ? ::GetAncestor(start, GA_ROOT) : nullptr;
}

void EnsureCommonControls() {
    // Registers the common control classes once per process; later calls only read the stored
    // result.
    static const bool registered = [] {
        INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_USEREX_CLASSES |
                                                                    ICC_STANDARD_CLASSES | ICC_DATE_CLASSES};
        return ::InitCommonControlsEx(&init) != FALSE;
    }();
    (void)registered;
}

} // namespace platform::ui

namespace {

LRESULT CALLBACK StdWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY)
        t_ControlsById.erase(hwnd);
    ThreadState& st = State();
    auto found = st.permanent.find(hwnd);
    // For a handle with no object: a window still subclassed by this layer goes to its saved
    // procedure, and any other window goes to DefWindowProcA. The saved entry is dropped at
    // WM_NCDESTROY, after which nothing refers to it.
    if (found == st.permanent.end()) {
        auto super = st.super.find(hwnd);
        if (super == st.super.end())
            return ::DefWindowProcA(hwnd, message, wParam, lParam);
        const WNDPROC proc = super->second;
        if (message == WM_NCDESTROY)
            st.super.erase(super);
        return ::CallWindowProcA(proc, hwnd, message, wParam, lParam);
    }
    CWnd* wnd = found->second;
    // Saving and restoring current lets a message sent from inside a handler nest without
    // Default() replaying the wrong message.
    const MSG saved = st.current;
    st.current = MSG{hwnd, message, wParam, lParam, 0, {}};
    ++st.procDepth;
    LRESULT result = 0;
    try {
        result = wnd->WindowProc(message, wParam, lParam);
    } catch (const std::exception&) {
        // Nothing may unwind through the system's code: the operation ends here and the user is told.
        platform::ui::ReportUnexpectedError();
    }
    --st.procDepth;
    st.current = saved;
    // Detaching comes after WindowProc, so handlers still see the object attached during
    // WM_NCDESTROY. PostNcDestroy runs last, and nothing after it touches wnd.
    if (message == WM_NCDESTROY) {
        WindowAccess::DetachAfterDestroy(wnd);
        WindowAccess::PostNcDestroy(wnd);
    }
    return result;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Maps and attachment

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (m_hWnd == nullptr)
        return;
    ThreadState& st = State();
    // Temporary wrappers are never in the permanent map and own nothing.
    auto found = st.permanent.find(m_hWnd);
    // A different object mapped to this handle is left alone.
    if (found == st.permanent.end() || found->second != this) {
        m_hWnd = nullptr;
        return;
    }
    if (m_OwnsWindow && ::IsWindow(m_hWnd)) {
        ::DestroyWindow(m_hWnd); // WM_NCDESTROY detaches
        if (m_hWnd == nullptr)
            return;
    }
    // Without this step the permanent map would keep a pointer to this object after it is gone. It
    // covers the case where the destroy did not pass through StdWndProc.
    if (m_pfnSuper != nullptr)
        UnsubclassWindow();
    else
        Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    if (hwnd == nullptr)
        return nullptr;
    auto& map = State().permanent;
    auto it = map.find(hwnd);
    return it == map.end() ? nullptr : it->second;
}

// Returns the attached object when there is one. Otherwise it returns a plain CWnd temporary that
// is valid until the next DeleteTempMap.
CWnd* CWnd::FromHandle(HWND hwnd) {
    if (hwnd == nullptr)
        return nullptr;
    if (CWnd* permanent = FromHandlePermanent(hwnd))
        return permanent;
    return platform::ui::detail::MakeTemporaryWindow(hwnd, typeid(CWnd), []() { return new CWnd; });
}

// Handles are cleared first, so each wrapper's destructor returns at once instead of touching the
// maps or the window.
void CWnd::DeleteTempMap() {
    auto& temps = State().temporary;
    for (auto& [key, wnd] : temps)
        wnd->m_hWnd = nullptr;
    temps.clear();
}

// Only records the mapping and does not replace the window procedure, so messages reach this
// object only if the window already runs StdWndProc. Fails on a null handle, on an object that is
// already attached, or on a handle another object holds.
bool CWnd::Attach(HWND hwnd) {
    if (hwnd == nullptr || m_hWnd != nullptr || FromHandlePermanent(hwnd) != nullptr)
        return false;
    m_hWnd = hwnd;
    State().permanent[hwnd] = this;
    return true;
}

// Removes the map entry only while it still points at this object. Ownership is given up, so the
// destructor will not destroy the returned handle.
HWND CWnd::Detach() {
    HWND hwnd = std::exchange(m_hWnd, nullptr);
    if (hwnd != nullptr) {
        auto& map = State().permanent;
        auto it = map.find(hwnd);
        if (it != map.end() && it->second == this)
            map.erase(it);
    }
    m_OwnsWindow = false;
    return hwnd;
}

// Does no checks, so callers must make sure the handle is free. The old procedure is kept both in
// the object and in super, so StdWndProc can still forward to it after the object detaches.
void CWnd::AttachSubclassed(HWND hwnd) {
    m_hWnd = hwnd;
    ThreadState& st = State();
    st.permanent[hwnd] = this;
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StdWndProc)));
    st.super[hwnd] = m_pfnSuper;
}

bool CWnd::SubclassWindow(HWND hwnd) {
    if (hwnd == nullptr || m_hWnd != nullptr || !::IsWindow(hwnd) || FromHandlePermanent(hwnd) != nullptr)
        return false;
    // The maps are per thread, so StdWndProc running on the window's own thread would not find
    // this object there.
    if (::GetWindowThreadProcessId(hwnd, nullptr) != ::GetCurrentThreadId())
        return false;
    AttachSubclassed(hwnd);
    // PreSubclassWindow runs after the swap, when the object is already attached.
    PreSubclassWindow();
    return true;
}

bool CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (parent == nullptr || parent->m_hWnd == nullptr)
        return false;
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
    if (m_hWnd == nullptr)
        return nullptr;
    ThreadState& st = State();
    const auto current = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
    // Restoring the old procedure under a later subclass would cut that subclass out of the chain.
    if (m_pfnSuper != nullptr && current == &StdWndProc) {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        st.super.erase(m_hWnd);
    }
    // Otherwise someone subclassed the window after us: StdWndProc keeps forwarding to the old procedure.
    m_pfnSuper = nullptr;
    return Detach();
}

// Called from StdWndProc at WM_NCDESTROY. The saved procedure is dropped too, since the window is
// gone.
void CWnd::DetachAfterDestroy() {
    ThreadState& st = State();
    if (m_hWnd != nullptr) {
        st.super.erase(m_hWnd);
        Detach();
    }
    m_pfnSuper = nullptr;
}

// Arms the next creation on this thread for this object, installing the hook only if none is in
// place. A second call before the creation replaces the target.
void CWnd::HookWindowCreate(bool dialogOnly) {
    ThreadState& st = State();
    st.hookTarget = this;
    st.hookDialogOnly = dialogOnly;
    if (st.cbtHook == nullptr)
        st.cbtHook = ::SetWindowsHookExA(WH_CBT, &CbtProc, nullptr, ::GetCurrentThreadId());
}

// Returns true when the hook took the target and the object now has a handle. If no creation
// caught the target, the arming is cancelled, and the hook is removed once nothing is armed.
bool CWnd::UnhookWindowCreate() {
    ThreadState& st = State();
    const bool created = st.hookTarget != this;
    if (st.hookTarget == this)
        st.hookTarget = nullptr;
    RemoveIdleCreationHook(st);
    return created && m_hWnd != nullptr;
}

const MSG& CWnd::CurrentMessage() {
    return State().current;
}

// ---------------------------------------------------------------------------------------------------------
// Creation

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, void* param) {
    if (m_hWnd != nullptr)
        return false;
    platform::ui::EnsureCommonControls();
    // Armed just before CreateWindowExA so the object is attached before the window's first
    // message, and disarmed right after.
    HookWindowCreate();
    HWND hwnd = ::CreateWindowExA(exStyle, className, windowName, style, x, y, width, height, parent,
                                  menuOrId, ::GetModuleHandleA(nullptr), param);
    UnhookWindowCreate();
    if (hwnd == nullptr) {
        if (m_hWnd != nullptr) // created, then destroyed during creation
            Detach();
        return false;
    }
    if (m_hWnd == nullptr) // not seen by the hook (should not happen): subclass now
        AttachSubclassed(hwnd);
    if (m_hWnd != hwnd) { // another window took the object: give up the window made for it
        ::DestroyWindow(hwnd);
        return false;
    }
    // Only a window created here is owned, so only such a window is destroyed by the destructor.
    m_OwnsWindow = true;
    return true;
}

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, void* param) {
    // Width and height come from the rectangle's extent: {10,20,110,70} gives 100 by 50 at
    // (10,20). The id travels in the menu argument.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, SafeHandle(parent),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

bool CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id) {
    // WS_CHILD is always added.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

bool CWnd::DestroyWindow() {
    if (m_hWnd == nullptr)
        return false;
    return ::DestroyWindow(m_hWnd) != FALSE;
}

// ---------------------------------------------------------------------------------------------------------
// Messages and routing

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam) != FALSE;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && m_pfnSuper != nullptr) {
        // A double-byte character reaches an ANSI window as two WM_CHAR (lead byte, then trail byte) or as
        // one with both bytes (lead << 8 | trail). The window's class procedure gets it as one character
        // through its Unicode entry, so every control inserts the same text (Wine's ANSI controls would take
        // each byte for a character of its own).
        const auto low = static_cast<char>(wParam & 0xFF);
        const auto high = static_cast<char>((wParam >> 8) & 0xFF);
        char pair[2] = {};
        bool joined = false;
        // Three cases are handled: both bytes in one message, a trail byte after a remembered lead
        // byte, or a new lead byte. A new lead byte is held back and swallowed until its trail
        // byte arrives.
        if (high != 0 && platform::IsLeadByte(static_cast<unsigned char>(high))) {
            pair[0] = high;
            pair[1] = low;
            joined = true;
        } else if (m_PendingLeadByte != 0) {
            pair[0] = static_cast<char>(std::exchange(m_PendingLeadByte, 0));
            pair[1] = low;
            joined = true;
        } else if (platform::IsLeadByte(static_cast<unsigned char>(low))) {
            m_PendingLeadByte = static_cast<unsigned char>(low);
            return 0;
        }
        const auto classProc = reinterpret_cast<WNDPROC>(::GetClassLongPtrA(m_hWnd, GCLP_WNDPROC));
        WCHAR wide = 0;
        // The Unicode entry is used only when the saved procedure is the class's own, so any other
        // procedure still gets the ANSI bytes. MB_ERR_INVALID_CHARS makes an invalid pair fail
        // instead of turning into a replacement character.
        if (joined && classProc == m_pfnSuper &&
            ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, pair, 2, &wide, 1) == 1) {
            const auto unicodeProc = reinterpret_cast<WNDPROC>(::GetClassLongPtrW(m_hWnd, GCLP_WNDPROC));
            return ::CallWindowProcW(unicodeProc, m_hWnd, WM_CHAR, wide, lParam);
        }
        if (joined) // not a character: the lead byte is dropped, the byte goes on as it came
            wParam = static_cast<unsigned char>(low);
    }
    if (m_pfnSuper != nullptr)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

// Replays this thread's current message. A reflectable message is first offered to the child
// control's object, as OnWndMsg does, so a handler that calls Default() still lets the control
// answer.
LRESULT CWnd::Default() {
    const MSG msg = State().current;
    if (msg.hwnd == m_hWnd && IsReflectable(msg.message)) {
        LRESULT result = 0;
        if (ReflectChildNotify(ReflectionSource(m_hWnd, msg.message, msg.wParam, msg.lParam), msg.message,
                               msg.wParam, msg.lParam, &result))
            return result;
    }
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// Message maps are tried first. An unhandled message goes to DefWindowProc, which for a subclassed
// window means the previous procedure.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto handle = [&] {
        LRESULT result = 0;
        if (OnWndMsg(message, wParam, lParam, &result))
            return result;
        return DefWindowProc(message, wParam, lParam);
    };
#if defined(MORVEK_SPANS)
    // The paint, erase, colour, notify and draw messages of our windows, a span for each kind.
    static platform::spans::Site paint{"windows: WM_PAINT of our windows"};
    static platform::spans::Site erase{"windows: WM_ERASEBKGND of our windows"};
    static platform::spans::Site colour{"windows: WM_CTLCOLOR* of our windows"};
    static platform::spans::Site notify{"windows: WM_NOTIFY of our windows"};
    static platform::spans::Site draw{"windows: WM_DRAWITEM of our windows"};
    platform::spans::Site* site = nullptr;
    switch (message) {
        case WM_PAINT:
            site = &paint;
            break;
        case WM_ERASEBKGND:
            site = &erase;
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORDLG:
            site = &colour;
            break;
        case WM_NOTIFY:
            site = &notify;
            break;
        case WM_DRAWITEM:
            site = &draw;
            break;
        default:
            break;
    }
    // For any other message site stays null, and it runs without a span.
    if (site != nullptr) {
        const platform::spans::Scoped span(*site);
        return handle();
    }
#endif
    return handle();
}

// Walks this class's map and then each base's, stopping at the first entry whose thunk reports the
// message handled. For WM_COMMAND and WM_NOTIFY, wholeOnly picks either whole-message entries or
// entries matched by code and id range. Reflected entries ignore the id. Example: an entry for
// BN_CLICKED with ids 100-105 matches a click from id 103 but not one from 106.
bool CWnd::DispatchMapEntries(UINT message, UINT code, UINT id, bool reflected, WPARAM wParam, LPARAM lParam,
                              LRESULT* result, bool wholeOnly) {
    const bool hasCode = message == WM_COMMAND || message == WM_NOTIFY;
    for (const platform::ui::MessageMap* map = GetMessageMap(); map != nullptr;
         map = map->base != nullptr ? map->base() : nullptr) {
        // Each entry list ends with an entry whose thunk is null.
        for (const platform::ui::MessageEntry* e = map->entries; e->thunk != nullptr; ++e) {
            if (e->reflected != reflected || message < e->message || message > e->messageLast)
                continue;
            if (hasCode && e->whole != wholeOnly)
                continue;
            if (hasCode && !e->whole &&
                (e->code != code || (!reflected && (id < e->idFirst || id > e->idLast))))
                continue;
            LRESULT r = 0;
            // A thunk that returns false lets the search go on to later entries and base maps.
            if (e->thunk(*this, message, wParam, lParam, r)) {
                *result = r;
                return true;
            }
        }
    }
    return false;
}

bool CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    *result = 0;
    // For WM_COMMAND and WM_NOTIFY the order is: whole-message entries, then reflection to the
    // child, then entries matched by code and id. A WM_NOTIFY with a null lParam has no header and
    // is not handled.
    if (message == WM_COMMAND || message == WM_NOTIFY) {
        if (DispatchMapEntries(message, 0, 0, false, wParam, lParam, result, true))
            return true;
        if (message == WM_COMMAND)
            return OnCommand(wParam, lParam);
        return lParam != 0 && OnNotify(wParam, lParam, result);
    }
    if (DispatchMapEntries(message, 0, 0, false, wParam, lParam, result))
        return true;
    if (IsReflectable(message))
        return ReflectChildNotify(ReflectionSource(m_hWnd, message, wParam, lParam), message, wParam, lParam,
                                  result);
    return false;
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (lParam != 0) {
        LRESULT result = 0;
        if (ReflectChildNotify(reinterpret_cast<HWND>(lParam), WM_COMMAND, wParam, lParam, &result))
            return true;
    }
    // Commands with lParam zero come from no control and skip reflection.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

bool CWnd::OnCmdMsg(UINT id, int code) {
    LRESULT ignored = 0;
    // lParam is passed as zero, so the handler cannot see the sending control.
    return DispatchMapEntries(WM_COMMAND, static_cast<UINT>(code), id, false,
                              MAKEWPARAM(id, static_cast<WORD>(code)), 0, &ignored);
}

bool CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // The child's object may answer first. Only if it does not are the parent's entries for that
    // code and id tried.
    if (header->hwndFrom != nullptr &&
        ReflectChildNotify(header->hwndFrom, WM_NOTIFY, wParam, lParam, result))
        return true;
    return DispatchMapEntries(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), false, wParam,
                              lParam, result);
}

bool CWnd::ReflectChildNotify(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    CWnd* control = FromHandlePermanent(child);
    // Only a child with an attached object can answer, and a window is never reflected to itself.
    if (control == nullptr || control == this)
        return false;
    return control->OnChildNotify(message, wParam, lParam, result);
}

// Reflected entries are matched on code alone, and scroll, colour and draw messages keep code
// zero.
bool CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    UINT code = 0;
    if (message == WM_COMMAND)
        code = HIWORD(wParam);
    else if (message == WM_NOTIFY)
        code = reinterpret_cast<NMHDR*>(lParam)->code;
    return DispatchMapEntries(message, code, 0, true, wParam, lParam, result);
}

bool CWnd::PreTranslateMessage(MSG*) {
    return false;
}

const platform::ui::MessageMap* CWnd::GetThisMessageMap() {
    // The base map holds only the terminating entry and has no base, which ends the walk in
    // DispatchMapEntries.
    static constexpr platform::ui::MessageEntry entries[] = {platform::ui::MessageEntry{}};
    static const platform::ui::MessageMap map{nullptr, entries};
    return &map;
}

const platform::ui::MessageMap* CWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

// ---------------------------------------------------------------------------------------------------------
// Modal loop

namespace {

// Gives the windows from the message's target up to the modal window the chance to consume it.
bool WalkPreTranslate(HWND stop, MSG* msg) {
    // Walks up the parents from the target window and stops after the modal window itself, or at
    // the top when the target lies outside it. Only attached objects take part.
    for (HWND hwnd = msg->hwnd; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
        CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
        if (wnd != nullptr && wnd->PreTranslateMessage(msg))
            return true;
        if (hwnd == stop)
            break;
    }
    return false;
}

void RunIdle(CWnd& modal) {
    ThreadState& st = State();
    // Temporaries are deleted only when no window procedure is running on the thread, since one of
    // them may still use a temporary.
    if (st.procDepth == 0)
        CWnd::DeleteTempMap();
    if (st.idleHook) {
        auto hook = st.idleHook; // the hook may replace itself
        hook(modal);
    }
}

} // namespace

// Returns the result given to EndModalLoop. A window that starts hidden is shown the first time
// the queue is empty, so messages queued during its set-up are handled before it appears.
int CWnd::RunModalLoop() {
    ThreadState& st = State();
    m_ModalRunning = true;
    st.modalStack.push_back(this);
    bool showPending = m_hWnd != nullptr && !::IsWindowVisible(m_hWnd);
    // The run ends when EndModalLoop was called or the window says it is over (a handler or the idle work
    // may have ended it without a message following).
    auto keepRunning = [this] { return m_ModalRunning && ContinueModal(); };
    MSG msg{};
    while (keepRunning()) {
        // PM_NOREMOVE only looks, and GetMessageA below takes the message. Each empty round either
        // shows the window, or runs the idle work once and then waits.
        while (keepRunning() && !::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (showPending) {
                ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
                ::UpdateWindow(m_hWnd);
                showPending = false;
                continue;
            }
            RunIdle(*this);
            // Checked again because the idle work may have posted a message or ended the run;
            // waiting then would block.
            if (keepRunning() && !::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE))
                ::WaitMessage();
        }
        if (!keepRunning())
            break;
        // WM_QUIT ends this loop with -1 and is posted again so the outer loop sees it too.
        if (!::GetMessageA(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam)); // keep the quit for the outer loop
            EndModalLoop(-1);
            break;
        }
        if (!WalkPreTranslate(m_hWnd, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    m_ModalRunning = false;
    // Removed by value rather than popped, so loops that end out of order still leave the stack
    // right.
    std::erase(st.modalStack, this);
    return m_ModalResult;
}

// The WM_NULL wakes a loop blocked in WaitMessage. A second call only updates the result.
void CWnd::EndModalLoop(int result) {
    m_ModalResult = result;
    if (m_ModalRunning) {
        m_ModalRunning = false;
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0); // wake the loop
    }
}

// Also ends the run when the window was destroyed without EndModalLoop.
bool CWnd::ContinueModal() {
    return m_ModalRunning && m_hWnd != nullptr && ::IsWindow(m_hWnd);
}

// ---------------------------------------------------------------------------------------------------------
// Window tree, texts, state, geometry

CWnd* CWnd::GetParent() const {
    // These tree functions return attached objects where they exist and temporaries otherwise, and
    // null when the system gives no handle.
    return FromHandle(::GetParent(m_hWnd));
}
CWnd* CWnd::GetWindow(UINT relation) const {
    return FromHandle(::GetWindow(m_hWnd, relation));
}
CWnd* CWnd::GetDlgItem(int id) const {
    MORVEK_SPAN("windows: control by id (GetDlgItem)");
    return FromHandle(GetDlgItemHandle(id));
}
HWND CWnd::GetDlgItemHandle(int id) const {
    if (m_hWnd == nullptr)
        return nullptr;
    // operator[] creates the parent's entry on first use. It is erased again below when the
    // look-up finds nothing and no other ids are remembered.
    auto& known = t_ControlsById[m_hWnd];
    if (const auto at = known.find(id); at != known.end()) {
        const HWND control = at->second;
        // All three checks are needed because a handle can be reused by a new window, a control
        // can move to another parent, and its id can change.
        if (::IsWindow(control) && ::GetParent(control) == m_hWnd && ::GetDlgCtrlID(control) == id)
            return control;
        known.erase(at);
    }
    MORVEK_SPAN("windows: control by id, asked of the system");
    const HWND control = ::GetDlgItem(m_hWnd, id);
    // emplace keeps the first answer when the id is already present.
    if (control != nullptr)
        known.emplace(id, control);
    else if (known.empty())
        t_ControlsById.erase(m_hWnd);
    return control;
}
int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}
int CWnd::SetDlgCtrlID(int id) {
    return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, static_cast<LONG_PTR>(id)));
}
CWnd* CWnd::GetNextDlgTabItem(CWnd* control, bool previous) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, SafeHandle(control), previous ? TRUE : FALSE));
}
CWnd* CWnd::GetTopLevelParent() const {
    HWND top = ::GetAncestor(m_hWnd, GA_ROOT);
    return FromHandle(top);
}

std::string CWnd::GetClassName() const {
    MORVEK_SPAN("windows: class name");
    char name[256] = {};
    const int length = ::GetClassNameA(m_hWnd, name, static_cast<int>(sizeof name));
    return std::string(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string CWnd::GetWindowText() const {
    // The length is only a hint and the text may be shorter by the time it is read, so the string
    // is cut to the count actually copied. The extra char makes room for the NUL.
    const int length = ::GetWindowTextLengthA(m_hWnd);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int got = ::GetWindowTextA(m_hWnd, text.data(), length + 1);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLengthA(m_hWnd);
}
void CWnd::SetWindowText(const std::string& text) {
    ::SetWindowTextA(m_hWnd, text.c_str());
}

std::string CWnd::GetDlgItemText(int id) const {
    HWND item = ::GetDlgItem(m_hWnd, id);
    if (item == nullptr)
        return {};
    CWnd* wnd = FromHandle(item);
    return wnd->GetWindowText();
}

void CWnd::SetDlgItemText(int id, const std::string& text) {
    ::SetDlgItemTextA(m_hWnd, id, text.c_str());
}

UINT CWnd::GetDlgItemInt(int id, bool* translated, bool isSigned) const {
    BOOL ok = FALSE;
    // translated may be null.
    const UINT value = ::GetDlgItemInt(m_hWnd, id, &ok, isSigned ? TRUE : FALSE);
    if (translated != nullptr)
        *translated = ok != FALSE;
    return value;
}

void CWnd::SetDlgItemInt(int id, UINT value, bool isSigned) {
    ::SetDlgItemInt(m_hWnd, id, value, isSigned ? TRUE : FALSE);
}
void CWnd::CheckDlgButton(int id, UINT check) {
    ::CheckDlgButton(m_hWnd, id, check);
}
UINT CWnd::IsDlgButtonChecked(int id) const {
    return ::IsDlgButtonChecked(m_hWnd, id);
}
void CWnd::CheckRadioButton(int first, int last, int checked) {
    ::CheckRadioButton(m_hWnd, first, last, checked);
}
// Returns the first checked id in the inclusive range first..last, or 0 when none is checked. A
// checked button whose id is 0 cannot be told apart from none.
int CWnd::GetCheckedRadioButton(int first, int last) const {
    for (int id = first; id <= last; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED)
            return id;
    return 0;
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_STYLE));
}
DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(::GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE));
}

namespace {
// Returns false without writing when nothing changes. Example: old 0x5, remove 0x4, add 0x2 gives
// 0x3. A nonzero swpFlags makes the system apply the change without moving, sizing, reordering or
// activating the window.
bool ModifyLong(HWND hwnd, int index, DWORD remove, DWORD add, UINT swpFlags) {
    const auto old = static_cast<DWORD>(::GetWindowLongPtrA(hwnd, index));
    const DWORD now = (old & ~remove) | add;
    if (now == old)
        return false;
    ::SetWindowLongPtrA(hwnd, index, static_cast<LONG_PTR>(now));
    if (swpFlags != 0)
        ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    return true;
}
} // namespace

bool CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
    return ModifyLong(m_hWnd, GWL_STYLE, remove, add, swpFlags);
}
bool CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) {
    return ModifyLong(m_hWnd, GWL_EXSTYLE, remove, add, swpFlags);
}

bool CWnd::ShowWindow(int command) {
    return ::ShowWindow(m_hWnd, command) != FALSE;
}
bool CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd) != FALSE;
}
bool CWnd::EnableWindow(bool enable) {
    return ::EnableWindow(m_hWnd, enable ? TRUE : FALSE) != FALSE;
}
bool CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd) != FALSE;
}
CWnd* CWnd::SetFocus() {
    // Returns the window that had the focus before.
    return FromHandle(::SetFocus(m_hWnd));
}
CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}
CWnd* CWnd::GetActiveWindow() {
    return FromHandle(::GetActiveWindow());
}

void CWnd::SetFont(HFONT font, bool redraw) {
    ::SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw ? TRUE : FALSE);
}
void CWnd::SetFont(const CFont* font, bool redraw) {
    SetFont(font != nullptr ? font->Handle() : nullptr, redraw);
}
HFONT CWnd::GetFont() const {
    return reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
}
void CWnd::SetRedraw(bool redraw) {
    ::SendMessageA(m_hWnd, WM_SETREDRAW, redraw ? TRUE : FALSE, 0);
}
void CWnd::Invalidate(bool erase) {
    ::InvalidateRect(m_hWnd, nullptr, erase ? TRUE : FALSE);
}
void CWnd::InvalidateRect(const RECT* rect, bool erase) {
    ::InvalidateRect(m_hWnd, rect, erase ? TRUE : FALSE);
}
void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}
bool CWnd::RedrawWindow(const RECT* rect, HRGN region, UINT flags) {
    return ::RedrawWindow(m_hWnd, rect, region, flags) != FALSE;
}

void CWnd::GetWindowRect(RECT* rect) const {
    ::GetWindowRect(m_hWnd, rect);
}
void CWnd::GetClientRect(RECT* rect) const {
    ::GetClientRect(m_hWnd, rect);
}
void CWnd::ScreenToClient(POINT* point) const {
    ::ScreenToClient(m_hWnd, point);
}
// A RECT is two POINTs in a row, so both corners are mapped in one call.
void CWnd::ScreenToClient(RECT* rect) const {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2);
}
void CWnd::ClientToScreen(POINT* point) const {
    ::ClientToScreen(m_hWnd, point);
}
void CWnd::ClientToScreen(RECT* rect) const {
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(rect), 2);
}
void CWnd::MapWindowPoints(CWnd* to, RECT* rect) const {
    ::MapWindowPoints(m_hWnd, SafeHandle(to), reinterpret_cast<POINT*>(rect), 2);
}
void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint ? TRUE : FALSE);
}
void CWnd::MoveWindow(const RECT& rect, bool repaint) {
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}
bool CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(m_hWnd, SafeHandle(insertAfter), x, y, cx, cy, flags) != FALSE;
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    RECT self{};
    GetWindowRect(&self);
    const POINT at = CenteredPosition({self.right - self.left, self.bottom - self.top}, alternateOwner);
    ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Centres the window in the parent's client area for a child, otherwise in a visible,
// non-minimised owner's window rect, otherwise in the work area. Example: a 200x100 window in a
// 0,0-1000,800 work area goes to (400,350). For a child the point is turned back into parent
// client coordinates.
POINT CWnd::CenteredPosition(SIZE size, CWnd* alternateOwner) const {
    RECT area{};
    HWND owner = alternateOwner != nullptr ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    if ((GetStyle() & WS_CHILD) != 0) {
        HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        ::MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&area), 2);
    } else if (owner != nullptr && ::IsWindowVisible(owner) && !::IsIconic(owner)) {
        ::GetWindowRect(owner, &area);
    } else {
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    }
    POINT at{(area.left + area.right - size.cx) / 2, (area.top + area.bottom - size.cy) / 2};
    if ((GetStyle() & WS_CHILD) != 0)
        ::ScreenToClient(::GetParent(m_hWnd), &at);
    return at;
}

void CWnd::MapDialogRect(RECT* rect) const {
    ::MapDialogRect(m_hWnd, rect);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs) {
    // With no callback, the timer arrives as WM_TIMER to this window.
    return ::SetTimer(m_hWnd, id, elapseMs, nullptr);
}
bool CWnd::KillTimer(UINT_PTR id) {
    return ::KillTimer(m_hWnd, id) != FALSE;
}

// ---------------------------------------------------------------------------------------------------------
// Data exchange

void CWnd::DoDataExchange(CDataExchange*) {}

// The failing control's id is kept, and it is 0 after a run that succeeds.
bool CWnd::UpdateData(bool save) {
    MORVEK_SPAN("data exchange (UpdateData)");
    CDataExchange exchange(this, save);
    DoDataExchange(&exchange);
    m_ExchangeFailedControl = exchange.Failed() ? exchange.FailedControlId() : 0;
    return !exchange.Failed();
}

// After a failure every later call returns null, so the rest of DoDataExchange does nothing. A
// missing control counts as a failure itself.
HWND CDataExchange::PrepareCtrl(int id) {
    if (m_Failed)
        return nullptr;
    m_LastId = id;
    m_LastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (m_LastControl == nullptr)
        Fail();
    return m_LastControl;
}

// Only the first failure counts, and its id is the id of the control last prepared. When saving,
// focus goes back to that control, and an edit control has all its text selected.
void CDataExchange::Fail(const std::string& message) {
    if (m_Failed)
        return;
    m_Failed = true;
    m_FailedId = m_LastId;
    if (!message.empty())
        platform::ui::AppMessageBox(message, MB_ICONEXCLAMATION);
    if (m_bSaveAndValidate && m_LastControl != nullptr && ::IsWindow(m_LastControl)) {
        ::SetFocus(m_LastControl);
        char className[32] = {};
        ::GetClassNameA(m_LastControl, className, sizeof className);
        if (lstrcmpiA(className, "Edit") == 0)
            ::SendMessageA(m_LastControl, EM_SETSEL, 0, -1);
    }
}
