#include "DocumentSheet.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <deque>
#include <sstream>

std::vector<SheetStep> ParseSheetScript(const std::string& text) {
    std::vector<SheetStep> steps;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        SheetStep step;
        if (!(words >> step.Action) || step.Action.front() == '#')
            continue;
        if (step.Action == "click" || step.Action == "select" || step.Action == "choose" || step.Action == "text" ||
            step.Action == "expect")
            words >> step.Id;
        std::getline(words >> std::ws, step.Argument);
        steps.push_back(step);
    }
    return steps;
}

LONG_PTR CALLBACK CDocumentSheet::Callback(HANDLE sheet, UINT function, LPARAM first, LPARAM second) {
    auto* self = static_cast<CDocumentSheet*>(sheet);
    ++self->Calls;
    if (function == CPSFUNC_ADD_PROPSHEETPAGEA && first) {
        HPROPSHEETPAGE page = ::CreatePropertySheetPageA(reinterpret_cast<const PROPSHEETPAGEA*>(first));
        if (page)
            self->Pages.push_back(page);
        return reinterpret_cast<LONG_PTR>(page);
    }
    if (function == CPSFUNC_SET_RESULT) {
        self->Result = second;
        return 1;
    }
    return 0;
}

namespace {

struct ScriptState {
    std::deque<SheetStep> steps;
    HWND sheet = nullptr;
    std::ostream* report = nullptr;
    bool ended = false;
    ULONGLONG firstMiss = 0; // tick count of the first look that did not find the step's control; 0: none
    bool scripted = false;
    std::wstring readyFile; // written once, then cleared
};
ScriptState* g_Script = nullptr;

BOOL CALLBACK Collect(HWND window, LPARAM found) {
    char name[16] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "#32770" && ::IsWindowVisible(window) && ::IsWindowEnabled(window))
        *reinterpret_cast<HWND*>(found) = window;
    return TRUE;
}

HWND TopDialog() {
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &Collect, reinterpret_cast<LPARAM>(&found));
    return found;
}

struct Search {
    int id;
    HWND found;
};
BOOL CALLBACK FindChild(HWND window, LPARAM search) {
    auto* s = reinterpret_cast<Search*>(search);
    if (::GetDlgCtrlID(window) == s->id && ::IsWindowVisible(window)) {
        s->found = window;
        return FALSE;
    }
    return TRUE;
}
HWND Control(HWND dialog, int id) {
    Search search{id, nullptr};
    ::EnumChildWindows(dialog, &FindChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The position of the page of a property sheet whose title (its tab's text) is `title`; -1 when none is.
int PageOfTitle(HWND sheet, const std::string& title) {
    HWND tab = PropSheet_GetTabControl(sheet);
    const int count = tab ? TabCtrl_GetItemCount(tab) : 0;
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        if (::SendMessageA(tab, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)) &&
            title == text)
            return i;
    }
    return -1;
}

// Runs a step; false when its control is not there (yet).
bool Run(const SheetStep& step, HWND dialog, ScriptState& state) {
    std::ostream& report = *state.report;
    const bool isSheet = dialog == state.sheet;
    if (step.Action == "ok" || step.Action == "cancel") {
        const bool ok = step.Action == "ok";
        if (isSheet)
            ::PostMessageA(dialog, PSM_PRESSBUTTON, ok ? PSBTN_OK : PSBTN_CANCEL, 0);
        else if (HWND button = ::GetDlgItem(dialog, ok ? IDOK : IDCANCEL))
            ::PostMessageA(button, BM_CLICK, 0, 0);
        else
            ::PostMessageA(dialog, WM_COMMAND, ok ? IDOK : IDCANCEL, 0);
        return true;
    }
    if (step.Action == "wait")
        return true;
    if (step.Action == "page") {
        // Another page of a property sheet: by its position, or by its title.
        const int index =
            IsNumber(step.Argument) ? std::atoi(step.Argument.c_str()) : PageOfTitle(dialog, step.Argument);
        if (index < 0)
            return false;
        ::SendMessageA(dialog, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
        return true;
    }
    HWND control = Control(dialog, step.Id);
    if (!control)
        return false;
    if (step.Action == "click") {
        ::PostMessageA(control, BM_CLICK, 0, 0);
    } else if (step.Action == "text") {
        ::SetWindowTextA(control, step.Argument.c_str());
    } else if (step.Action == "expect") {
        char shown[512] = {};
        ::GetWindowTextA(control, shown, sizeof shown);
        if (step.Argument != shown)
            report << "driverhost: script: mismatch: control " << step.Id << " shows \"" << shown
                   << "\", not \"" << step.Argument << "\"\n";
    } else if (step.Action == "select" || step.Action == "choose") {
        const LRESULT index =
            step.Action == "select"
                ? std::atoi(step.Argument.c_str())
                : ::SendMessageA(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(step.Argument.c_str()));
        if (index < 0)
            return false;
        ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        HWND parent = ::GetParent(control);
        const int id = ::GetDlgCtrlID(control);
        ::PostMessageA(parent, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(control));
        ::PostMessageA(parent, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), reinterpret_cast<LPARAM>(control));
    } else {
        report << "driverhost: script: unknown step \"" << step.Action << "\"\n";
    }
    return true;
}

void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
    ScriptState* state = g_Script;
    if (!state)
        return;
    HWND dialog = TopDialog();
    if (!dialog)
        return;
    if (!state->readyFile.empty() && dialog == state->sheet) {
        RECT rect{};
        ::GetWindowRect(dialog, &rect);
        const std::string line = std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
                                 std::to_string(rect.right - rect.left) + " " + std::to_string(rect.bottom - rect.top) +
                                 "\n";
        HANDLE file = ::CreateFileW(state->readyFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        if (file != INVALID_HANDLE_VALUE) {
            ::WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
            ::CloseHandle(file);
        }
        state->readyFile.clear();
    }
    if (!state->scripted)
        return;
    if (state->steps.empty()) {
        if (!state->ended)
            *state->report << "driverhost: script: a dialog waits after the last step; it is cancelled\n";
        state->ended = true;
        Run({"cancel", 0, {}}, dialog, *state);
        return;
    }
    // A control that is not there yet (a dialog still coming up, a page still being made) is looked for
    // again at the next ticks. The step is given up only after kControlWait: a guard against a script that
    // names a control no dialog has, far beyond what a dialog takes to come up on a loaded machine.
    constexpr ULONGLONG kControlWait = 120000;
    bool missed = false;
    if (!Run(state->steps.front(), dialog, *state)) {
        const ULONGLONG now = ::GetTickCount64();
        if (state->firstMiss == 0)
            state->firstMiss = now;
        if (now - state->firstMiss < kControlWait)
            return;
        missed = true;
    }
    {
        char title[128] = {};
        ::GetWindowTextA(dialog, title, sizeof title);
        const SheetStep& done = state->steps.front();
        *state->report << "driverhost: script: " << done.Action << " " << done.Id << " " << done.Argument << " in \""
                       << title << "\"\n";
    }
    if (missed) {
        char title[256] = {};
        char text[512] = {};
        ::GetWindowTextA(dialog, title, sizeof title);
        ::GetDlgItemTextA(dialog, 0xFFFF, text, sizeof text); // a message box's text
        *state->report << "driverhost: script: no control " << state->steps.front().Id << " in the dialog \""
                       << title << "\" " << text << "\n";
    }
    state->firstMiss = 0;
    state->steps.pop_front();
}

// The extent of a page's own controls in its client coordinates, and the left margin of the left-most one.
struct PageExtent {
    HWND page;
    LONG right = 0, bottom = 0, left = LONG_MAX, top = LONG_MAX;
};
BOOL CALLBACK MeasureChild(HWND window, LPARAM extent) {
    auto* e = reinterpret_cast<PageExtent*>(extent);
    if (::GetParent(window) != e->page)
        return TRUE;
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, e->page, reinterpret_cast<POINT*>(&rect), 2);
    e->right = std::max(e->right, rect.right);
    e->bottom = std::max(e->bottom, rect.bottom);
    e->left = std::min(e->left, rect.left);
    e->top = std::min(e->top, rect.top);
    return TRUE;
}

struct SheetGrowth {
    HWND sheet, tab, page;
    int dx, dy;
};
// The sheet's buttons below the page move with its lower right corner.
BOOL CALLBACK MoveButton(HWND window, LPARAM growth) {
    auto* g = reinterpret_cast<SheetGrowth*>(growth);
    if (::GetParent(window) != g->sheet || window == g->tab || window == g->page)
        return TRUE;
    RECT rect{};
    ::GetWindowRect(window, &rect);
    ::MapWindowPoints(nullptr, g->sheet, reinterpret_cast<POINT*>(&rect), 2);
    ::SetWindowPos(window, nullptr, rect.left + g->dx, rect.top + g->dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
}

// The sheet reserves room for a page from the page's template size in the sheet's own dialog font; a page
// whose template names a larger font (the plug-in's page: 9-point "ＭＳ Ｐゴシック") lays its controls out
// beyond that room. The sheet grows until the page's controls show with the page's own margins around them.
void FitSheetToPage(HWND sheet) {
    HWND page = PropSheet_GetCurrentPageHwnd(sheet);
    HWND tab = PropSheet_GetTabControl(sheet);
    if (!page || !tab)
        return;
    PageExtent extent{page};
    ::EnumChildWindows(page, &MeasureChild, reinterpret_cast<LPARAM>(&extent));
    if (extent.left == LONG_MAX)
        return;
    RECT client{};
    ::GetClientRect(page, &client);
    SheetGrowth growth{sheet, tab, page, std::max(0L, extent.right + extent.left - client.right),
                       std::max(0L, extent.bottom + extent.top - client.bottom)};
    if (growth.dx == 0 && growth.dy == 0)
        return;
    ::EnumChildWindows(sheet, &MoveButton, reinterpret_cast<LPARAM>(&growth));
    for (HWND window : {sheet, tab, page}) {
        RECT rect{};
        ::GetWindowRect(window, &rect);
        ::SetWindowPos(window, nullptr, 0, 0, rect.right - rect.left + growth.dx,
                       rect.bottom - rect.top + growth.dy, SWP_NOMOVE | SWP_NOZORDER);
    }
}

// The sheet's first page is made after the sheet's initialisation: the sheet is fitted to it at the first
// turn of the message loop.
constexpr UINT_PTR kFitTimer = 0x4D56;
void CALLBACK FitOnFirstTurn(HWND sheet, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(sheet, timer);
    FitSheetToPage(sheet);
}

int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM) {
    if (message == PSCB_INITIALIZED) {
        ::SetTimer(sheet, kFitTimer, 0, &FitOnFirstTurn);
        if (g_Script)
            g_Script->sheet = sheet;
    }
    return 0;
}

} // namespace

INT_PTR CDocumentSheet::Show(const std::vector<SheetStep>* script, const std::wstring& readyFile,
                             std::ostream& report) {
    if (Pages.empty())
        return -1;
    PROPSHEETHEADERA header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_NOAPPLYNOW | PSH_USECALLBACK;
    header.pszCaption = "Document Properties";
    header.nPages = static_cast<UINT>(Pages.size());
    header.phpage = Pages.data();
    header.pfnCallback = &SheetCallback;
    ScriptState state;
    state.report = &report;
    UINT_PTR timer = 0;
    state.readyFile = readyFile;
    if (script) {
        state.steps.assign(script->begin(), script->end());
        state.scripted = true;
    }
    if (script || !readyFile.empty()) {
        g_Script = &state;
        timer = ::SetTimer(nullptr, 0, 100, &OnTick);
    }
    const INT_PTR result = ::PropertySheetA(&header);
    if (timer)
        ::KillTimer(nullptr, timer);
    g_Script = nullptr;
    Pages.clear(); // the sheet destroyed them
    return result;
}
