#include "DocumentSheet.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// The actions whose first word after them is a control id.
bool TakesControl(std::string_view action) {
    for (std::string_view name : {"click", "select", "choose", "text", "expect", "expect-check",
                                  "expect-enabled", "expect-entry", "expect-no-entry", "expect-entries"}) {
        if (action == name)
            return true;
    }
    return false;
}

// Takes the word at the start of rest (blanks before it skipped) and the one blank after it off rest; answers
// the word.
std::string_view TakeWord(std::string_view& rest) {
    const std::size_t start = std::min(rest.find_first_not_of(" \t"), rest.size());
    rest.remove_prefix(start);
    const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return word;
}

} // namespace

std::vector<SheetStep> ParseSheetScript(const std::string& text) {
    std::vector<SheetStep> steps;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string_view rest = line;
        SheetStep step;
        step.Action = std::string(TakeWord(rest));
        if (step.Action.empty() || step.Action.front() == '#')
            continue;
        if (TakesControl(step.Action))
            step.Id = std::atoi(std::string(TakeWord(rest)).c_str());
        step.Argument = std::string(rest);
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
    std::vector<SheetStep> steps;
    std::size_t next = 0; // the first step not begun yet
    HWND sheet = nullptr;
    std::ostream* report = nullptr;
    bool ended = false;
    std::size_t missedStep = SIZE_MAX; // the step whose control was looked for in vain since firstMiss
    ULONGLONG firstMiss = 0;           // tick count of that step's first look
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

// The kinds of control a script reads and drives, by window class.
enum class ControlKind { Button, Combo, ComboEx, List, Tree, TrackBar, Other };

ControlKind KindOf(HWND control) {
    char name[64] = {};
    ::GetClassNameA(control, name, sizeof name);
    const std::pair<const char*, ControlKind> kinds[] = {
        {WC_BUTTONA, ControlKind::Button},      {WC_COMBOBOXA, ControlKind::Combo},
        {WC_COMBOBOXEXA, ControlKind::ComboEx}, {WC_LISTBOXA, ControlKind::List},
        {WC_TREEVIEWA, ControlKind::Tree},      {TRACKBAR_CLASSA, ControlKind::TrackBar}};
    for (const auto& [className, kind] : kinds) {
        if (::lstrcmpiA(name, className) == 0)
            return kind;
    }
    return ControlKind::Other;
}

std::string WindowText(HWND window) {
    std::string text(static_cast<std::size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(::GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The items of a tree view in its order: each parent before its children.
std::vector<HTREEITEM> TreeItems(HWND tree) {
    std::vector<HTREEITEM> items;
    std::vector<HTREEITEM> pending{TreeView_GetRoot(tree)};
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        if (item == nullptr)
            continue;
        items.push_back(item);
        pending.push_back(TreeView_GetNextSibling(tree, item));
        pending.push_back(TreeView_GetChild(tree, item));
    }
    return items;
}

std::string TreeItemText(HWND tree, HTREEITEM item) {
    char text[512] = {};
    TVITEMA data{};
    data.mask = TVIF_TEXT;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = sizeof text;
    ::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
    return text;
}

// The number of entries of a list-like control (0 for other kinds) and the text of one.
int EntryCount(HWND control, ControlKind kind) {
    switch (kind) {
        case ControlKind::Combo:
        case ControlKind::ComboEx:
            return static_cast<int>(::SendMessageA(control, CB_GETCOUNT, 0, 0));
        case ControlKind::List:
            return static_cast<int>(::SendMessageA(control, LB_GETCOUNT, 0, 0));
        case ControlKind::Tree:
            return static_cast<int>(TreeItems(control).size());
        default:
            return 0;
    }
}

std::string EntryText(HWND control, ControlKind kind, int index) {
    if (index < 0)
        return {};
    const auto at = static_cast<WPARAM>(index);
    switch (kind) {
        case ControlKind::Combo: {
            const LRESULT length = ::SendMessageA(control, CB_GETLBTEXTLEN, at, 0);
            std::string text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
            const LRESULT got =
                ::SendMessageA(control, CB_GETLBTEXT, at, reinterpret_cast<LPARAM>(text.data()));
            text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
            return text;
        }
        case ControlKind::ComboEx: {
            // The entries of a ComboBoxEx live in the control itself; its window text is not the selection's.
            char text[512] = {};
            COMBOBOXEXITEMA item{};
            item.mask = CBEIF_TEXT;
            item.iItem = index;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ::SendMessageA(control, CBEM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
            return text;
        }
        case ControlKind::List: {
            const LRESULT length = ::SendMessageA(control, LB_GETTEXTLEN, at, 0);
            std::string text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
            const LRESULT got =
                ::SendMessageA(control, LB_GETTEXT, at, reinterpret_cast<LPARAM>(text.data()));
            text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
            return text;
        }
        case ControlKind::Tree: {
            const std::vector<HTREEITEM> items = TreeItems(control);
            return static_cast<std::size_t>(index) < items.size() ? TreeItemText(control, items[at])
                                                                  : std::string();
        }
        default:
            return {};
    }
}

// The position of the entry of exactly that text, or -1.
int FindEntry(HWND control, ControlKind kind, const std::string& text) {
    const int count = EntryCount(control, kind);
    for (int i = 0; i < count; ++i) {
        if (EntryText(control, kind, i) == text)
            return i;
    }
    return -1;
}

// How many entries are of exactly that text.
int CountEntries(HWND control, ControlKind kind, const std::string& text) {
    const int count = EntryCount(control, kind);
    int found = 0;
    for (int i = 0; i < count; ++i) {
        if (EntryText(control, kind, i) == text)
            ++found;
    }
    return found;
}

// What the control shows as its text (see `expect`).
std::string ShownText(HWND control, ControlKind kind) {
    switch (kind) {
        case ControlKind::Combo:
        case ControlKind::ComboEx:
            // A combo box with an edit field shows what the field holds, typed or chosen.
            if ((::GetWindowLongA(control, GWL_STYLE) & 3) != CBS_DROPDOWNLIST) {
                HWND edit = kind == ControlKind::ComboEx
                                ? reinterpret_cast<HWND>(::SendMessageA(control, CBEM_GETEDITCONTROL, 0, 0))
                                : control;
                return WindowText(edit != nullptr ? edit : control);
            }
            return EntryText(control, kind, static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0)));
        case ControlKind::List:
            return EntryText(control, kind, static_cast<int>(::SendMessageA(control, LB_GETCURSEL, 0, 0)));
        case ControlKind::Tree: {
            HTREEITEM selected = TreeView_GetSelection(control);
            return selected ? TreeItemText(control, selected) : std::string();
        }
        case ControlKind::TrackBar:
            return std::to_string(::SendMessageA(control, TBM_GETPOS, 0, 0));
        default:
            return WindowText(control);
    }
}

// Makes entry (or position) `index` the control's choice and tells its owner as the control tells it of a
// user's choice; false when there is no such entry.
bool Choose(HWND control, ControlKind kind, int index) {
    HWND owner = ::GetParent(control);
    const int id = ::GetDlgCtrlID(control);
    const auto handle = reinterpret_cast<LPARAM>(control);
    switch (kind) {
        case ControlKind::Combo:
        case ControlKind::ComboEx:
            if (index < 0 || index >= EntryCount(control, kind))
                return false;
            ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
            ::PostMessageA(owner, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), handle);
            ::PostMessageA(owner, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), handle);
            return true;
        case ControlKind::List:
            if (index < 0 || index >= EntryCount(control, kind))
                return false;
            ::SendMessageA(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
            ::PostMessageA(owner, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), handle);
            return true;
        case ControlKind::Tree: {
            // The tree view notifies its owner itself (TVN_SELCHANGING, TVN_SELCHANGED).
            const std::vector<HTREEITEM> items = TreeItems(control);
            if (index < 0 || static_cast<std::size_t>(index) >= items.size())
                return false;
            TreeView_SelectItem(control, items[static_cast<std::size_t>(index)]);
            return true;
        }
        case ControlKind::TrackBar: {
            ::SendMessageA(control, TBM_SETPOS, TRUE, index);
            const UINT scroll =
                (::GetWindowLongA(control, GWL_STYLE) & TBS_VERT) != 0 ? WM_VSCROLL : WM_HSCROLL;
            const int position = static_cast<int>(::SendMessageA(control, TBM_GETPOS, 0, 0));
            ::PostMessageA(owner, scroll, MAKEWPARAM(TB_THUMBPOSITION, position), handle);
            ::PostMessageA(owner, scroll, MAKEWPARAM(TB_ENDTRACK, 0), handle);
            return true;
        }
        default:
            return false;
    }
}

// Every shown control inside `dialog` whose text (a list's selected entry) is not plain ASCII: a Japanese
// text, or the bytes of one read in another code page.
struct PlainTextCheck {
    std::ostream* report;
};
BOOL CALLBACK CheckPlainText(HWND control, LPARAM param) {
    // The combo box inside a ComboBoxEx holds the items' data, not their texts: the ComboBoxEx is read
    // instead.
    if (!::IsWindowVisible(control) || KindOf(::GetParent(control)) == ControlKind::ComboEx)
        return TRUE;
    const std::string shown = ShownText(control, KindOf(control));
    if (std::any_of(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        *reinterpret_cast<PlainTextCheck*>(param)->report << "driverhost: script: mismatch: control "
                                                          << ::GetDlgCtrlID(control) << " shows \"" << shown
                                                          << "\", not plain ASCII\n";
    return TRUE;
}

const char* CheckName(LRESULT state) {
    return state == BST_CHECKED ? "checked" : state == BST_INDETERMINATE ? "indeterminate" : "unchecked";
}

} // namespace

bool RunSheetStep(const SheetStep& step, HWND dialog, HWND sheet, std::ostream& report) {
    const bool isSheet = dialog == sheet;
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
    if (step.Action == "expect-ascii") {
        PlainTextCheck check{&report};
        ::EnumChildWindows(dialog, &CheckPlainText, reinterpret_cast<LPARAM>(&check));
        return true;
    }
    if (step.Action == "expect-page" || step.Action == "expect-no-page") {
        const bool wanted = step.Action == "expect-page";
        if ((PageOfTitle(dialog, step.Argument) >= 0) != wanted)
            report << "driverhost: script: mismatch: the sheet "
                   << (wanted ? "has no page \"" : "has the page \"") << step.Argument << "\"\n";
        return true;
    }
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
    const ControlKind kind = KindOf(control);
    const auto mismatch = [&]() -> std::ostream& {
        return report << "driverhost: script: mismatch: control " << step.Id << " ";
    };
    if (step.Action == "click") {
        ::PostMessageA(control, BM_CLICK, 0, 0);
    } else if (step.Action == "text") {
        ::SetWindowTextA(control, step.Argument.c_str());
    } else if (step.Action == "select") {
        return IsNumber(step.Argument) && Choose(control, kind, std::atoi(step.Argument.c_str()));
    } else if (step.Action == "choose") {
        return Choose(control, kind, FindEntry(control, kind, step.Argument));
    } else if (step.Action == "expect") {
        const std::string shown = ShownText(control, kind);
        if (shown != step.Argument)
            mismatch() << "shows \"" << shown << "\", not \"" << step.Argument << "\"\n";
    } else if (step.Action == "expect-check") {
        const char* state = CheckName(::SendMessageA(control, BM_GETCHECK, 0, 0));
        if (step.Argument != state)
            mismatch() << "is " << state << ", not " << step.Argument << "\n";
    } else if (step.Action == "expect-enabled") {
        const char* state = ::IsWindowEnabled(control) ? "yes" : "no";
        if (step.Argument != state)
            mismatch() << "takes input: " << state << ", not " << step.Argument << "\n";
    } else if (step.Action == "expect-entry" || step.Action == "expect-no-entry") {
        const bool wanted = step.Action == "expect-entry";
        if ((FindEntry(control, kind, step.Argument) >= 0) != wanted)
            mismatch() << (wanted ? "has no entry \"" : "has the entry \"") << step.Argument << "\"\n";
    } else if (step.Action == "expect-entries") {
        std::string_view rest = step.Argument;
        const std::string count(TakeWord(rest));
        const std::string text(rest);
        if (!IsNumber(count)) {
            mismatch() << "has no entry count in \"" << step.Argument << "\"\n";
        } else if (const int held = CountEntries(control, kind, text); held != std::atoi(count.c_str())) {
            mismatch() << "holds " << held << " entries \"" << text << "\", not " << count << "\n";
        }
    } else {
        report << "driverhost: script: unknown step \"" << step.Action << "\"\n";
    }
    return true;
}

namespace {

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
                                 std::to_string(rect.right - rect.left) + " " +
                                 std::to_string(rect.bottom - rect.top) + "\n";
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
    if (state->next >= state->steps.size()) {
        if (!state->ended)
            *state->report << "driverhost: script: a dialog waits after the last step; it is cancelled\n";
        state->ended = true;
        RunSheetStep({"cancel", 0, {}}, dialog, state->sheet, *state->report);
        return;
    }
    // A step is taken off the script before it runs, in the dialog on top now. An action that opens a dialog
    // before it returns (a page switch whose page asks a question in a message box) runs that dialog's
    // message loop, whose ticks come here again: they go on with the next steps, in that dialog, and the
    // step that opened it is not run a second time.
    const std::size_t index = state->next++;
    const SheetStep& step = state->steps[index];
    char title[256] = {};
    ::GetWindowTextA(dialog, title, sizeof title);
    // A control that is not there yet (a dialog still coming up, a page still being made) is looked for
    // again at the next ticks. The step is given up only after kControlWait: a guard against a script that
    // names a control no dialog has, far beyond what a dialog takes to come up on a loaded machine.
    constexpr ULONGLONG kControlWait = 600000;
    bool missed = false;
    if (!RunSheetStep(step, dialog, state->sheet, *state->report)) {
        // A step that finds nothing has not acted, so no tick ran in between: it is still the next one.
        const ULONGLONG now = ::GetTickCount64();
        if (state->missedStep != index) {
            state->missedStep = index;
            state->firstMiss = now;
        }
        if (now - state->firstMiss < kControlWait) {
            state->next = index;
            return;
        }
        missed = true;
    }
    // Written out at once (the report may be a file the stand-in's caller reads after ending it at a guard
    // time): a run that stops at a step still tells the steps done and the dialog it stopped in.
    *state->report << "driverhost: script: " << step.Action << " " << step.Id << " " << step.Argument
                   << " in \"" << title << "\"\n";
    if (missed) {
        char text[512] = {};
        ::GetDlgItemTextA(dialog, 0xFFFF, text, sizeof text); // a message box's text
        *state->report << "driverhost: script: no control " << step.Id << " in the dialog \"" << title
                       << "\" " << text << "\n";
    }
    state->report->flush();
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
        state.steps = *script;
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
