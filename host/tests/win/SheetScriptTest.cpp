// The stand-in's sheet script: how its lines read, and its steps on every kind of control the pages use, in
// one window: what each read sees, and that each act reaches the control's owner as a user's would; and a
// script run in a sheet whose page asks a question when it is left.
#include "../../src/win/DocumentSheet.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(SheetScript, LinesReadIntoSteps) {
    struct Case {
        std::string line;
        std::string action;
        int id;
        std::string argument;
    };
    const Case cases[] = {
        {"click 1214", "click", 1214, ""},
        {"text 1226 E2E One", "text", 1226, "E2E One"},
        {"text 1226  lead", "text", 1226, " lead"}, // the text after the one blank that ends the id
        {"text 1226 trail  ", "text", 1226, "trail  "},
        {"text 1226 a\tb", "text", 1226, "a\tb"},
        {"text 1226\tcr\r", "text", 1226, "cr"},
        {"expect 1226", "expect", 1226, ""},
        {"  select 1036 2", "select", 1036, "2"},
        {"expect-check 1080 checked", "expect-check", 1080, "checked"},
        {"expect-no-entry 1057 dup", "expect-no-entry", 1057, "dup"},
        {"expect-entries 1057 2  lead", "expect-entries", 1057, "2  lead"},
        {"page User info", "page", 0, "User info"},
        {"ok", "ok", 0, ""},
    };
    for (const Case& c : cases) {
        const std::vector<SheetStep> steps = ParseSheetScript(c.line + "\n");
        ASSERT_EQ(steps.size(), 1u) << c.line;
        EXPECT_EQ(steps[0].Action, c.action) << c.line;
        EXPECT_EQ(steps[0].Id, c.id) << c.line;
        EXPECT_EQ(steps[0].Argument, c.argument) << c.line;
    }
    EXPECT_TRUE(ParseSheetScript("# a comment\n\n   \n").empty());
}

enum : int {
    IdPush = 100,
    IdCheck,
    IdRadio1,
    IdRadio2,
    IdThreeState,
    IdEdit,
    IdStatic,
    IdCombo,
    IdComboEx,
    IdList,
    IdTree,
    IdTrack,
    IdComboEdit,
};

// The owner's log of what its controls told it.
std::vector<std::string>* g_Notes = nullptr;

INT_PTR CALLBACK OwnerProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!g_Notes)
        return FALSE;
    if (message == WM_COMMAND && lParam != 0)
        g_Notes->push_back("command " + std::to_string(LOWORD(wParam)) + " " +
                           std::to_string(HIWORD(wParam)));
    else if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TVN_SELCHANGEDA)
        g_Notes->push_back("tree selected");
    else if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TVN_SELCHANGEDW)
        g_Notes->push_back("tree selected");
    else if (message == WM_HSCROLL)
        g_Notes->push_back("scroll " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
    return FALSE;
}

class ScriptOnControls : public ::testing::Test {
protected:
    ScriptOnControls() {
        INITCOMMONCONTROLSEX init{sizeof init, ICC_STANDARD_CLASSES | ICC_USEREX_CLASSES |
                                                   ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES};
        ::InitCommonControlsEx(&init);
        // An empty dialog of 300 x 200 units; the controls are made below.
        struct {
            DLGTEMPLATE header;
            WORD menu, windowClass, title;
        } empty{};
        empty.header.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
        empty.header.cx = 300;
        empty.header.cy = 200;
        g_Notes = &m_Notes;
        m_Dialog =
            ::CreateDialogIndirectParamA(::GetModuleHandleA(nullptr), &empty.header, nullptr, &OwnerProc, 0);
        Make(WC_BUTTONA, "Push", BS_PUSHBUTTON, IdPush);
        Make(WC_BUTTONA, "Check", BS_AUTOCHECKBOX, IdCheck);
        Make(WC_BUTTONA, "One", BS_AUTORADIOBUTTON | WS_GROUP, IdRadio1);
        Make(WC_BUTTONA, "Two", BS_AUTORADIOBUTTON, IdRadio2);
        Make(WC_BUTTONA, "Three", BS_AUTO3STATE | WS_GROUP, IdThreeState);
        Make(WC_EDITA, "typed", ES_AUTOHSCROLL, IdEdit);
        Make(WC_STATICA, "\x83\x89\x83\x78\x83\x8b", SS_LEFT, IdStatic); // ラベル
        HWND combo = Make(WC_COMBOBOXA, "", CBS_DROPDOWNLIST, IdCombo, 100);
        for (const char* text : {"zero", "one", "two"})
            ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        ::SendMessageA(combo, CB_SETCURSEL, 1, 0);
        HWND comboEx = Make(WC_COMBOBOXEXA, "", CBS_DROPDOWNLIST, IdComboEx, 100);
        const std::array<const char*, 3> colours = {"\x83\x4a\x83\x89\x81\x5b", "Mono", "Auto"}; // カラー
        for (int i = 0; i < 3; ++i) {
            COMBOBOXEXITEMA item{};
            item.mask = CBEIF_TEXT;
            item.iItem = i;
            item.pszText = const_cast<char*>(colours[static_cast<std::size_t>(i)]);
            ::SendMessageA(comboEx, CBEM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        }
        ::SendMessageA(comboEx, CB_SETCURSEL, 0, 0);
        HWND list = Make(WC_LISTBOXA, "", LBS_NOTIFY | WS_VSCROLL, IdList, 60);
        for (const char* text : {"<current>", "Standard", "Dup", "Dup"})
            ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        HWND tree = Make(WC_TREEVIEWA, "", TVS_HASLINES, IdTree, 60);
        HTREEITEM root = Insert(tree, TVI_ROOT, "Paper");
        Insert(tree, root, "Size : A4");
        Insert(tree, TVI_ROOT, "Colour");
        HWND track = Make(TRACKBAR_CLASSA, "", TBS_HORZ, IdTrack);
        ::SendMessageA(track, TBM_SETRANGE, TRUE, MAKELPARAM(0, 20));
        ::SendMessageA(track, TBM_SETPOS, TRUE, 5);
        HWND editable = Make(WC_COMBOBOXA, "", CBS_DROPDOWN, IdComboEdit, 100);
        ::SendMessageA(editable, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("listed"));
        ::SetWindowTextA(editable, "typed value");
    }
    ~ScriptOnControls() override {
        ::DestroyWindow(m_Dialog);
        g_Notes = nullptr;
    }

    HWND Make(const char* windowClass, const char* text, DWORD style, int id, int height = 14) {
        HWND control =
            ::CreateWindowExA(0, windowClass, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, m_Next,
                              200, height, m_Dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              ::GetModuleHandleA(nullptr), nullptr);
        m_Next += height + 2;
        return control;
    }
    static HTREEITEM Insert(HWND tree, HTREEITEM parent, const char* text) {
        TVINSERTSTRUCTA insert{};
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<char*>(text);
        return reinterpret_cast<HTREEITEM>(
            ::SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    }
    // Runs one script line; answers whether it found what it needed.
    bool Step(const std::string& line) {
        const std::vector<SheetStep> steps = ParseSheetScript(line);
        return !steps.empty() && RunSheetStep(steps[0], m_Dialog, nullptr, m_Report);
    }
    // The owner's notes of the messages the steps posted, and forgets them.
    std::vector<std::string> Notes() {
        MSG msg{};
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!::IsDialogMessageA(m_Dialog, &msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageA(&msg);
            }
        }
        return std::exchange(m_Notes, {});
    }
    HWND Item(int id) const { return ::GetDlgItem(m_Dialog, id); }

    HWND m_Dialog = nullptr;
    int m_Next = 0;
    std::vector<std::string> m_Notes;
    std::ostringstream m_Report;
};

std::string Command(int id, int code) {
    return "command " + std::to_string(id) + " " + std::to_string(code);
}

TEST_F(ScriptOnControls, ReadsWhatEachControlShows) {
    ASSERT_NE(m_Dialog, nullptr);
    struct Case {
        std::string line;
        bool mismatch;
    };
    const Case cases[] = {
        {"expect " + std::to_string(IdEdit) + " typed", false},
        {"expect " + std::to_string(IdEdit) + " other", true},
        {"expect " + std::to_string(IdStatic) + " \x83\x89\x83\x78\x83\x8b", false},
        {"expect " + std::to_string(IdPush) + " Push", false},
        {"expect " + std::to_string(IdCombo) + " one", false},
        {"expect " + std::to_string(IdCombo) + " zero", true},
        {"expect " + std::to_string(IdComboEx) + " \x83\x4a\x83\x89\x81\x5b", false},
        {"expect " + std::to_string(IdComboEx) + " Mono", true},
        {"expect " + std::to_string(IdList), false}, // nothing selected
        {"expect " + std::to_string(IdTree), false},
        {"expect " + std::to_string(IdTrack) + " 5", false},
        {"expect " + std::to_string(IdComboEdit) + " typed value", false}, // what its edit field holds
        {"expect-check " + std::to_string(IdCheck) + " unchecked", false},
        {"expect-check " + std::to_string(IdCheck) + " checked", true},
        {"expect-check " + std::to_string(IdRadio1) + " unchecked", false},
        {"expect-enabled " + std::to_string(IdEdit) + " yes", false},
        {"expect-enabled " + std::to_string(IdEdit) + " no", true},
        {"expect-entry " + std::to_string(IdCombo) + " two", false},
        {"expect-entry " + std::to_string(IdCombo) + " TWO", true}, // byte for byte, not the control's search
        {"expect-no-entry " + std::to_string(IdList) + " dup", false},
        {"expect-entry " + std::to_string(IdList) + " Dup", false},
        {"expect-entry " + std::to_string(IdComboEx) + " Mono", false},
        {"expect-no-entry " + std::to_string(IdComboEx) + " Auto", true},
        {"expect-entry " + std::to_string(IdTree) + " Size : A4", false},
        {"expect-entries " + std::to_string(IdList) + " 2 Dup", false},
        {"expect-entries " + std::to_string(IdList) + " 1 Dup", true},
        {"expect-entries " + std::to_string(IdList) + " 0 dup", false},  // byte for byte
        {"expect-entries " + std::to_string(IdList) + " 0  Dup", false}, // the text after the count's blank
        {"expect-entries " + std::to_string(IdList) + " 1 Standard", false},
        {"expect-entries " + std::to_string(IdCombo) + " 1 two", false},
        {"expect-entries " + std::to_string(IdComboEx) + " 2 Mono", true},
        {"expect-entries " + std::to_string(IdTree) + " 1 Size : A4", false},
        {"expect-entries " + std::to_string(IdList) + " Dup", true}, // no count
    };
    for (const Case& c : cases) {
        m_Report.str({});
        EXPECT_TRUE(Step(c.line)) << c.line;
        EXPECT_EQ(m_Report.str().find("mismatch") != std::string::npos, c.mismatch)
            << c.line << m_Report.str();
    }
    EXPECT_FALSE(Step("expect 999 x")) << "no such control";
}

// expect-ascii reads every shown control as expect does and reports each one whose text is not plain ASCII,
// once (the combo box inside the ComboBoxEx holds the items' data, not their texts: the ComboBoxEx is read).
TEST_F(ScriptOnControls, ExpectAsciiReportsEachControlWithAJapaneseText) {
    ASSERT_NE(m_Dialog, nullptr);
    EXPECT_TRUE(Step("expect-ascii"));
    const std::string report = m_Report.str();
    EXPECT_NE(report.find("mismatch: control " + std::to_string(IdStatic) + " shows"), std::string::npos)
        << report;
    EXPECT_NE(report.find("mismatch: control " + std::to_string(IdComboEx) + " shows"), std::string::npos)
        << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2) << report;

    ::SetWindowTextA(Item(IdStatic), "Label");
    EXPECT_TRUE(Step("choose " + std::to_string(IdComboEx) + " Mono"));
    Notes();
    m_Report.str({});
    EXPECT_TRUE(Step("expect-ascii"));
    EXPECT_EQ(m_Report.str(), "");
}

TEST_F(ScriptOnControls, ActsAsAUserAndReadsTheOutcomeBack) {
    ASSERT_NE(m_Dialog, nullptr);
    const std::string check = std::to_string(IdCheck);
    EXPECT_TRUE(Step("click " + check));
    EXPECT_EQ(Notes(), (std::vector<std::string>{Command(IdCheck, BN_CLICKED)}));
    EXPECT_EQ(::SendMessageA(Item(IdCheck), BM_GETCHECK, 0, 0), BST_CHECKED);

    EXPECT_TRUE(Step("click " + std::to_string(IdRadio2)));
    Notes();
    EXPECT_TRUE(Step("click " + std::to_string(IdThreeState)));
    EXPECT_TRUE(Step("click " + std::to_string(IdThreeState)));
    Notes();
    EXPECT_TRUE(Step("text " + std::to_string(IdEdit) + "  two  blanks"));
    Notes();

    EXPECT_TRUE(Step("select " + std::to_string(IdCombo) + " 2"));
    EXPECT_EQ(Notes(),
              (std::vector<std::string>{Command(IdCombo, CBN_SELCHANGE), Command(IdCombo, CBN_SELENDOK)}));
    EXPECT_FALSE(Step("select " + std::to_string(IdCombo) + " 3")) << "no fourth entry";
    EXPECT_TRUE(Step("choose " + std::to_string(IdComboEx) + " Auto"));
    EXPECT_EQ(Notes(), (std::vector<std::string>{Command(IdComboEx, CBN_SELCHANGE),
                                                 Command(IdComboEx, CBN_SELENDOK)}));
    EXPECT_FALSE(Step("choose " + std::to_string(IdComboEx) + " auto"))
        << "entries are matched byte for byte";
    EXPECT_TRUE(Step("choose " + std::to_string(IdList) + " Dup"));
    EXPECT_EQ(Notes(), (std::vector<std::string>{Command(IdList, LBN_SELCHANGE)}));
    EXPECT_FALSE(Step("choose " + std::to_string(IdList) + " dup"));
    EXPECT_TRUE(Step("select " + std::to_string(IdTree) + " 1"));
    EXPECT_EQ(Notes(), (std::vector<std::string>{"tree selected"}));
    EXPECT_TRUE(Step("select " + std::to_string(IdTrack) + " 12"));
    EXPECT_EQ(Notes(), (std::vector<std::string>{"scroll " + std::to_string(TB_THUMBPOSITION) + " 12",
                                                 "scroll " + std::to_string(TB_ENDTRACK) + " 0"}));

    m_Report.str({});
    for (const std::string& line :
         {"expect-check " + check + " checked", "expect-check " + std::to_string(IdRadio1) + " unchecked",
          "expect-check " + std::to_string(IdRadio2) + " checked",
          "expect-check " + std::to_string(IdThreeState) + " indeterminate",
          "expect " + std::to_string(IdEdit) + "  two  blanks", "expect " + std::to_string(IdCombo) + " two",
          "expect " + std::to_string(IdComboEx) + " Auto", "expect " + std::to_string(IdList) + " Dup",
          "expect " + std::to_string(IdTree) + " Size : A4", "expect " + std::to_string(IdTrack) + " 12"})
        EXPECT_TRUE(Step(line)) << line;
    EXPECT_EQ(m_Report.str(), "");
}

// A sheet of two pages; the first asks "Leave the first page?" (OK / Cancel) in a message box whenever it is
// left, and stays when the answer is Cancel. A page switch of the script opens the box before it returns.
std::vector<int>* g_Answers = nullptr;

constexpr int IdFirstLabel = 101;
constexpr int IdSecondLabel = 201;
const char kLeaveQuestion[] = "Leave the first page?";

void AddLabel(HWND page, const char* text, int id) {
    ::CreateWindowExA(0, WC_STATICA, text, WS_CHILD | WS_VISIBLE, 4, 4, 120, 14, page,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleA(nullptr),
                      nullptr);
}

INT_PTR CALLBACK FirstPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        AddLabel(page, "first", IdFirstLabel);
        return TRUE;
    }
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == PSN_KILLACTIVE) {
        const int answer = ::MessageBoxA(page, kLeaveQuestion, "Question", MB_OKCANCEL);
        if (g_Answers)
            g_Answers->push_back(answer);
        ::SetWindowLongPtrA(page, DWLP_MSGRESULT, answer == IDOK ? FALSE : TRUE);
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK SecondPageProc(HWND page, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        AddLabel(page, "second", IdSecondLabel);
        return TRUE;
    }
    return FALSE;
}

// How many lines of the report tell that the step of script line `line` was done in the dialog of that title.
std::size_t TimesDone(const std::string& report, const std::string& line, const std::string& dialog) {
    const SheetStep step = ParseSheetScript(line).at(0);
    const std::string done = "driverhost: script: " + step.Action + " " + std::to_string(step.Id) + " " +
                             step.Argument + " in \"" + dialog + "\"";
    std::size_t count = 0;
    std::istringstream lines(report);
    for (std::string read; std::getline(lines, read);)
        count += read == done ? 1 : 0;
    return count;
}

// Each step runs once, in the dialog on top when it begins; a page switch that opens a message box lets the
// next steps run in the box (read its text, answer it) and, once it is closed, the step after them runs in
// the sheet. Before, the box's own message loop ran the switch again on the box: a switch by position did
// nothing there and was counted done, so the step after the answer was dropped; a switch by title found no
// such page in the box and waited for the ten-minute guard, the question unanswered. By position and by
// title, answered OK and Cancel (the page stays), in one sheet.
// Gives the sheet its two pages, "First" (which asks when it is left) and "Second".
void AddTwoPages(CDocumentSheet& sheet) {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&init);
    // The pages are made from the template when the sheet shows them.
    struct alignas(4) Template {
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    };
    static const Template empty{{WS_CHILD | WS_CAPTION, 0, 0, 0, 0, 200, 100}, 0, 0, 0};
    for (const auto& [title, proc] :
         {std::pair{"First", &FirstPageProc}, std::pair{"Second", &SecondPageProc}}) {
        PROPSHEETPAGEA page{};
        page.dwSize = sizeof page;
        page.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
        page.hInstance = ::GetModuleHandleA(nullptr);
        page.pResource = &empty.header;
        page.pszTitle = title;
        page.pfnDlgProc = proc;
        sheet.Pages.push_back(::CreatePropertySheetPageA(&page));
        ASSERT_NE(sheet.Pages.back(), nullptr);
    }
}

TEST(SheetScriptInASheet, AStepThatOpensAMessageBoxRunsOnceAndTheNextStepsAnswerIt) {
    CDocumentSheet sheet;
    AddTwoPages(sheet);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const std::string question = std::string("expect 65535 ") + kLeaveQuestion;
    const std::string first = "expect " + std::to_string(IdFirstLabel) + " first";
    const std::string second = "expect " + std::to_string(IdSecondLabel) + " second";
    const std::vector<std::string> lines = {
        "page 1",      question, "ok",     second,        // by position, answered OK
        "page 0",      first,                             // the second page asks nothing
        "page Second", question, "cancel", first,         // by title, refused: the first page stays
        "page Second", question, "ok",     second, "ok"}; // by title, answered OK; the sheet confirmed
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    const std::vector<SheetStep> script = ParseSheetScript(text);
    std::vector<int> answers;
    g_Answers = &answers;
    std::ostringstream report;
    const INT_PTR result = sheet.Show(&script, L"", report);
    g_Answers = nullptr;

    EXPECT_EQ(result, 1) << report.str();
    EXPECT_EQ(answers, (std::vector<int>{IDOK, IDCANCEL, IDOK})) << report.str();
    for (const char* trouble : {"mismatch", "no control", "unknown step", "waits after the last step"})
        EXPECT_EQ(report.str().find(trouble), std::string::npos) << trouble << "\n" << report.str();
    // Every step ran as often as the script names it, in the dialog it was meant for.
    const std::string sheetTitle = "Document Properties";
    const struct {
        std::string line;
        std::string dialog;
        std::size_t times;
    } steps[] = {
        {"page 1", sheetTitle, 1}, {"page 0", sheetTitle, 1}, {"page Second", sheetTitle, 2},
        {question, "Question", 3}, {"ok", "Question", 2},     {"cancel", "Question", 1},
        {first, sheetTitle, 2},    {second, sheetTitle, 2},   {"ok", sheetTitle, 1},
    };
    for (const auto& step : steps)
        EXPECT_EQ(TimesDone(report.str(), step.line, step.dialog), step.times)
            << step.line << " in " << step.dialog << "\n"
            << report.str();
}

// Whether the sheet has a page of a title (the settings window leaves out the pages whose options the driver
// cannot carry).
TEST(SheetScriptInASheet, ReadsWhichPagesTheSheetHas) {
    CDocumentSheet sheet;
    AddTwoPages(sheet);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const std::vector<SheetStep> script = ParseSheetScript(
        "expect-page First\nexpect-no-page Third\nexpect-no-page Second\nexpect-page Third\ncancel\n");
    std::ostringstream report;
    sheet.Show(&script, L"", report);
    EXPECT_EQ(report.str().find("mismatch: the sheet has the page \"First\""), std::string::npos)
        << report.str();
    EXPECT_NE(report.str().find("mismatch: the sheet has the page \"Second\""), std::string::npos)
        << report.str();
    EXPECT_NE(report.str().find("mismatch: the sheet has no page \"Third\""), std::string::npos)
        << report.str();
}

// A report that keeps what it held each time it was flushed.
class FlushedReport : public std::stringbuf {
public:
    std::vector<std::string> Flushed;

protected:
    int sync() override {
        Flushed.push_back(str());
        return 0;
    }
};

// The stand-in's report is its standard output, which goes to a file fully buffered: each step is written out
// as it is done, so a run that its caller ends after a guard time (a step waiting for a control no dialog
// shows, e.g. behind an unexpected message box) still tells which steps were done and in which dialog.
// Before, the report reached the file only when the program ended, and such a run left it empty.
TEST(SheetScriptInASheet, EachStepIsWrittenOutWhenItIsDone) {
    CDocumentSheet sheet;
    AddTwoPages(sheet);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const std::vector<std::string> lines = {"page 1", std::string("expect 65535 ") + kLeaveQuestion, "ok",
                                            "expect " + std::to_string(IdSecondLabel) + " second", "ok"};
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    const std::vector<SheetStep> script = ParseSheetScript(text);
    FlushedReport buffer;
    std::ostream report(&buffer);
    ASSERT_EQ(sheet.Show(&script, L"", report), 1) << buffer.str();

    const std::string whole = buffer.str();
    for (const std::string& line : lines) {
        const std::string done = "driverhost: script: " + ParseSheetScript(line).at(0).Action;
        const std::size_t at = whole.find(done);
        ASSERT_NE(at, std::string::npos) << line << "\n" << whole;
    }
    // Every line of a step was flushed right after it was written: each flush ends a step's line, and there
    // was one per step.
    EXPECT_EQ(buffer.Flushed.size(), lines.size()) << whole;
    for (const std::string& flushed : buffer.Flushed) {
        const std::size_t lastLine = flushed.rfind('\n', flushed.size() - 2);
        EXPECT_EQ(
            flushed.compare(lastLine == std::string::npos ? 0 : lastLine + 1, 20, "driverhost: script: "), 0)
            << flushed;
    }
    EXPECT_EQ(buffer.Flushed.empty() ? std::string() : buffer.Flushed.back(), whole);
}

} // namespace
