// The edit fields on real EDIT controls, typed into with WM_CHAR as the system delivers keys (a double-byte
// character as lead byte, then trail byte).
#include "controls/Edits.h"

#include <platform/ui/Dialog.h>
#include <platform/ui/test/ModalDriver.h>
#include <platform/ui/test/SampleIds.h>
#include <platform/ui/test/ScriptedServices.h>

#include <gtest/gtest.h>

#include <imm.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::ui::test::TypeChars;

const std::string kA = "\x82\xA0"; // あ
const std::string kI = "\x82\xA2"; // い
const std::string kU = "\x82\xA4"; // う

// Records the notifications the page would get from its edits.
class CEditHost : public CDialog {
public:
    std::vector<UINT> notifications;
    void OnEditFocus() { notifications.push_back(EN_SETFOCUS); }
    UI_DECLARE_MESSAGE_MAP()
};

UI_MESSAGE_MAP(CEditHost, CDialog, Control<&CEditHost::OnEditFocus>(EN_SETFOCUS, 900))

// An edit whose clipboard is a member, so the tests never touch the session's clipboard.
template <class Base> class WithClipboard : public Base {
public:
    std::string clipboard;
    std::string GetClipboardText() override { return clipboard; }
};

// An edit of any class with its clipboard, for the tables that paste into several classes.
struct PasteTarget {
    const char* name;
    CPrintOptionPropEdit& edit;
    std::string& clipboard;
};
template <class Base> PasteTarget Target(const char* name, WithClipboard<Base>& edit) {
    return {name, edit, edit.clipboard};
}

// Ctrl+V as the keyboard delivers it to the edit (WM_CHAR 22).
const std::string kCtrlV = "\x16";

class Edits : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Create(IDD_SAMPLE_HOST));
        host.MoveWindow(0, 0, 400, 300);
    }
    // Creates the EDIT control the way a page's template does, then subclasses it with the object.
    template <class T> void Make(T& edit, DWORD style = ES_AUTOHSCROLL | WS_TABSTOP, int id = 900) {
        HWND hwnd = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | style, 5, 5, 200, 20, host,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        ASSERT_TRUE(edit.SubclassDlgItem(id, &host));
    }
    static std::pair<int, int> Selection(const CEdit& edit) {
        int start = 0, end = 0;
        edit.GetSel(start, end);
        return {start, end};
    }

    platform::ui::test::ScriptedServices services;
    CEditHost host;
};

TEST_F(Edits, ByteLimitRefusesADoubleByteCharacterWholeThatWouldNotFit) {
    CPrintOptionPropEdit edit;
    Make(edit);
    edit.SetLimitText(10);
    edit.SetWindowText("abcdefghi");
    edit.SetSel(9, 9);
    TypeChars(edit, kA);
    EXPECT_EQ(edit.GetWindowText(), "abcdefghi");
    EXPECT_EQ(services.beeps.size(), 3u) << "two for the lead byte, one for the trail byte";
    TypeChars(edit, "j");
    EXPECT_EQ(edit.GetWindowText(), "abcdefghij");
    TypeChars(edit, "k\b");
    EXPECT_EQ(edit.GetWindowText(), "abcdefghi") << "Backspace passes at the limit";
    TypeChars(edit, kA); // 9 + 2 > 10 again; then a fitting character is not joined with a stale lead byte
    TypeChars(edit, "Z");
    EXPECT_EQ(edit.GetWindowText(), "abcdefghiZ");
    for (UINT beep : services.beeps)
        EXPECT_EQ(beep, static_cast<UINT>(MB_ICONWARNING));

    // A double-byte character delivered in one WM_CHAR counts two bytes and leaves no mark behind.
    edit.SetWindowText("abcdefghi");
    edit.SetSel(9, 9);
    edit.SendMessage(WM_CHAR, 0x82A0, 1);
    EXPECT_EQ(edit.GetWindowText(), "abcdefghi");
    TypeChars(edit, "Z");
    EXPECT_EQ(edit.GetWindowText(), "abcdefghiZ");
}

// The selection is deleted before the length is judged (not undoably), and stays deleted when the character
// is refused; a character the decimal edit's filter refuses never gets that far.
TEST_F(Edits, TypedCharacterDeletesTheSelectionFirstAndARefusedOneLeavesItDeleted) {
    CPrintOptionPropEdit edit;
    Make(edit);
    edit.SetLimitText(4);
    edit.SetWindowText("abcd");
    edit.SetSel(1, 2);
    TypeChars(edit, kA); // 3 kept + 2 > 4
    EXPECT_EQ(edit.GetWindowText(), "acd");
    EXPECT_EQ(Selection(edit), std::make_pair(1, 1));
    EXPECT_EQ(services.beeps.size(), 3u);
    edit.SendMessage(EM_UNDO);
    EXPECT_EQ(edit.GetWindowText(), "acd") << "the deletion is not undoable";
    edit.SetWindowText("abcd");
    edit.SetSel(1, 3);
    TypeChars(edit, kA); // 2 kept + 2 fits
    EXPECT_EQ(edit.GetWindowText(), "a" + kA + "d");

    CPrintOptFloatEdit decimal;
    Make(decimal, ES_AUTOHSCROLL | WS_TABSTOP, 901);
    decimal.SetLimitText(4);
    decimal.SetWindowText("12.5");
    decimal.SetSel(0, 2);
    TypeChars(decimal, "a");
    EXPECT_EQ(decimal.GetWindowText(), "12.5") << "refused by the filter: the selection stays";
    EXPECT_EQ(Selection(decimal), std::make_pair(0, 2));
}

TEST_F(Edits, PasteInsertsWhatFitsWithoutSplittingACharacter) {
    WithClipboard<CPrintOptionPropEdit> edit;
    Make(edit);
    edit.SetLimitText(10);
    edit.clipboard = kA + kI + kU;
    struct Case {
        int selStart, selEnd;
        std::string expected;
    } cases[] = {
        {0, 3, kA + kI + "defghi"}, // 4 bytes fit in place of three
        {0, 2, kA + "cdefghi"},     // 3 bytes fit: the second character would be split
        {9, 9, "abcdefghi"},        // one byte fits: nothing is inserted, nothing beeps
    };
    for (const auto& c : cases) {
        edit.SetWindowText("abcdefghi");
        edit.SetSel(c.selStart, c.selEnd);
        edit.SendMessage(WM_PASTE);
        EXPECT_EQ(edit.GetWindowText(), c.expected) << c.selStart << "-" << c.selEnd;
    }
    EXPECT_TRUE(services.beeps.empty());
    edit.SetWindowText("ab");
    EXPECT_EQ(edit.PasteText(), 1) << "what fits whole is left to the edit's own paste";
}

// A one-line field never holds a line break: a paste takes the text up to the first CR or LF, whether it fits
// or is cut to the limit (before, the cut text went in with its CR LF, and the option stored control
// characters that the renderer wrote into the job). A multi-line field keeps them.
TEST_F(Edits, AOneLineFieldTakesAPasteUpToItsFirstLineBreak) {
    WithClipboard<CPrintOptionPropEdit> oneLine;
    Make(oneLine);
    WithClipboard<CPrintOptionPropEdit> multiLine;
    Make(multiLine, ES_MULTILINE | ES_AUTOVSCROLL | WS_TABSTOP, 901);
    struct Case {
        bool multi;
        std::string start, clipboard, expected;
    };
    const Case cases[] = {
        {false, "ab", "cd\r\nef", "abcd"},         // fits
        {false, "abcdef", "xy\r\nzz", "abcdefxy"}, // cut to the limit: 4 bytes, CR LF among them
        {false, "abcdef", "xy\nzzzz", "abcdefxy"}, // a lone LF
        {false, "abcdef", "x\ry", "abcdefx"},      // a lone CR
        {false, "abcdefg", kA + "\r\n" + kI, "abcdefg" + kA},
        {false, "abcdefghi", "xyz\r\nw", "abcdefghix"}, // the first line cut to the limit
        {false, "ab", "\r\nline", "ab"},                // nothing before the break
        {false, "abcdefghij", "\r\n", "abcdefghij"},
        {true, "abcdef", "xy\r\nzz", "abcdefxy\r\n"}, // a multi-line field keeps its line breaks
    };
    for (const Case& c : cases) {
        auto& edit = c.multi ? multiLine : oneLine;
        edit.SetLimitText(10);
        edit.clipboard = c.clipboard;
        edit.SetWindowText(c.start);
        edit.SetSel(static_cast<int>(c.start.size()), static_cast<int>(c.start.size()));
        edit.SendMessage(WM_PASTE);
        EXPECT_EQ(edit.GetWindowText(), c.expected) << c.start << " + " << c.clipboard;
    }
    EXPECT_TRUE(services.beeps.empty());
}

// Ctrl+V typed into the edits that filter characters reaches the same paste: their filters let the key
// through (the paste itself filters nothing: a character the single-byte filter refuses when typed is
// pasted), and the one-line field takes the text up to its first line break, whether it fits or is cut to
// the limit, in place of the selection. The insertion is one step the user can undo (EM_UNDO, which Ctrl+Z
// sends): the text before the paste comes back whole.
TEST_F(Edits, CtrlVTypedIntoAFilteringEditPastesUpToTheFirstLineBreakUndoably) {
    WithClipboard<CPrintOptFloatEdit> decimal;
    Make(decimal, ES_AUTOHSCROLL | WS_TABSTOP, 901);
    WithClipboard<CPrintOptPageEdit> pages;
    Make(pages, ES_AUTOHSCROLL | WS_TABSTOP, 902);
    WithClipboard<CCharacterEdit> singleByte;
    Make(singleByte, ES_AUTOHSCROLL | WS_TABSTOP, 903);
    singleByte.charFilter = &controls::SingleByteCharFilter;
    struct Case {
        PasteTarget target;
        std::string start;
        int selStart, selEnd;
        std::string clipboard, expected;
    };
    const Case cases[] = {
        {Target("decimal", decimal), "1", 1, 1, "2.5\r\n7", "12.5"}, // fits
        {Target("decimal", decimal), "12.5", 0, 2, "7\r\n", "7.5"},  // in place of the selection
        {Target("decimal", decimal), "123456789", 9, 9, "0.25\r\n", "1234567890"}, // cut to the limit
        {Target("page list", pages), "1,", 2, 2, "3-5\n9", "1,3-5"},               // a lone LF
        {Target("page list", pages), "1,2,3,4,5", 9, 9, "6,7\r8", "1,2,3,4,56"},
        {Target("single-byte", singleByte), "ab", 2, 2, kA + "\r\ncd", "ab" + kA},
        {Target("single-byte", singleByte), "abcdefgh", 8, 8, "x" + kA + "\r\ny", "abcdefghx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target.name) + ": " + c.start + " + " + c.clipboard);
        CPrintOptionPropEdit& edit = c.target.edit;
        edit.SetLimitText(10);
        c.target.clipboard = c.clipboard;
        edit.SetWindowText(c.start);
        edit.SetSel(c.selStart, c.selEnd);
        TypeChars(edit, kCtrlV);
        EXPECT_EQ(edit.GetWindowText(), c.expected);
        edit.SendMessage(EM_UNDO);
        EXPECT_EQ(edit.GetWindowText(), c.start) << "the paste undone";
    }
    EXPECT_TRUE(services.beeps.empty());
}

// A read-only edit takes no paste, as it takes no typed character: neither WM_PASTE nor Ctrl+V changes its
// text, in any edit class, whatever the clipboard holds (a line break, where the one-line paste cuts the text
// itself; more than fits, where the paste is cut to the limit; a text the control's own paste would take).
// Before, the text the edit cut itself went in (EM_REPLACESEL, which the control never refuses).
TEST_F(Edits, AReadOnlyEditTakesNoPaste) {
    constexpr DWORD kReadOnly = ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP;
    WithClipboard<CPrintOptionPropEdit> base;
    Make(base, kReadOnly, 901);
    WithClipboard<CExtendEdit> extended;
    Make(extended, kReadOnly, 902);
    WithClipboard<CPrintOptFloatEdit> decimal;
    Make(decimal, kReadOnly, 903);
    WithClipboard<CPrintOptPageEdit> pages;
    Make(pages, kReadOnly, 904);
    WithClipboard<CCharacterEdit> singleByte;
    Make(singleByte, kReadOnly, 905);
    singleByte.charFilter = &controls::SingleByteCharFilter;
    const PasteTarget targets[] = {Target("base", base), Target("extended", extended),
                                   Target("decimal", decimal), Target("page list", pages),
                                   Target("single-byte", singleByte)};
    for (const PasteTarget& target : targets) {
        for (const std::string clipboard : {"2\r\n3", "23456789012", "2"}) {
            for (const bool typed : {false, true}) {
                SCOPED_TRACE(std::string(target.name) + ", " + clipboard +
                             (typed ? ", Ctrl+V" : ", WM_PASTE"));
                target.edit.SetLimitText(10);
                target.clipboard = clipboard;
                target.edit.SetWindowText("1");
                target.edit.SetSel(1, 1);
                if (typed)
                    TypeChars(target.edit, kCtrlV);
                else
                    target.edit.SendMessage(WM_PASTE);
                EXPECT_EQ(target.edit.GetWindowText(), "1");
            }
        }
    }
    EXPECT_TRUE(services.beeps.empty());
}

TEST_F(Edits, CutToLimitKeepsWholeCharacters) {
    CPrintOptionPropEdit edit;
    Make(edit);
    edit.SetLimitText(5);
    std::string text = "abcdefg";
    edit.CutToLimit(text);
    EXPECT_EQ(text, "abcde");
    text = "ab" + kA + kI;
    edit.CutToLimit(text);
    EXPECT_EQ(text, "ab" + kA);
    edit.SetLimitText(3);
    text = kA + kI;
    edit.CutToLimit(text);
    EXPECT_EQ(text, kA);
    edit.SetLimitText(0); // the edit's largest limit
    text = "abcdefg";
    edit.CutToLimit(text);
    EXPECT_EQ(text, "abcdefg");
}

TEST_F(Edits, LineFeedsRefusedOnRequestReadOnlyIgnoresTypingSilently) {
    CPrintOptionPropEdit edit;
    Make(edit, ES_MULTILINE | ES_WANTRETURN);
    edit.lineFeedAllowed = 0;
    TypeChars(edit, "a\nb");
    EXPECT_EQ(edit.GetWindowText(), "ab");
    EXPECT_EQ(services.beeps.size(), 1u);

    CExtendEdit readOnly;
    Make(readOnly, ES_READONLY, 901);
    CPrintOptionPropEdit readOnlyBase;
    Make(readOnlyBase, ES_READONLY, 902);
    TypeChars(readOnly, "x" + kA);
    TypeChars(readOnlyBase, "x" + kA);
    EXPECT_EQ(readOnly.GetWindowText(), "");
    EXPECT_EQ(readOnlyBase.GetWindowText(), "");
    EXPECT_EQ(services.beeps.size(), 1u);
}

TEST_F(Edits, FocusSelectsEverythingAndIsNotReportedToThePage) {
    CPrintOptionPropEdit edit;
    Make(edit);
    edit.SetWindowText("hello");
    edit.SetSel(2, 2);
    // The notification as the page receives it when the edit gains the focus.
    host.SendMessage(WM_COMMAND, MAKEWPARAM(900, EN_SETFOCUS), reinterpret_cast<LPARAM>(edit.m_hWnd));
    EXPECT_EQ(Selection(edit), std::make_pair(0, 5));
    EXPECT_TRUE(host.notifications.empty());
}

TEST_F(Edits, NoWordBreaks) {
    char text[] = "a b";
    EXPECT_EQ(CPrintOptionPropEdit::NoWordBreakProc(text, 1, 3, WB_ISDELIMITER), 0);
    EXPECT_EQ(CPrintOptionPropEdit::NoWordBreakProc(text, 1, 3, WB_LEFT), 1);
    EXPECT_EQ(CPrintOptionPropEdit::NoWordBreakProc(text, 2, 3, WB_RIGHT), 2);
    CPrintOptionPropEdit edit;
    Make(edit);
    edit.DisableWordBreak();
    EXPECT_EQ(edit.SendMessage(EM_GETWORDBREAKPROC),
              reinterpret_cast<LRESULT>(&CPrintOptionPropEdit::NoWordBreakProc));
}

TEST_F(Edits, DecimalEditFiltersKeysAndSubstitutesExactBounds) {
    CPrintOptFloatEdit edit;
    Make(edit);
    edit.lowerBound = 0.1;
    edit.upperBound = 999.9;
    edit.lowerExact = 0.1;
    edit.upperExact = 1000.0;
    TypeChars(edit, "9a9" + kA + "9.-9");
    EXPECT_EQ(edit.GetWindowText(), "999.9");
    EXPECT_EQ(services.beeps.size(), 4u) << "'a', both bytes of the double-byte character, '-'";
    EXPECT_EQ(edit.GetValue(), 1000.0);
    EXPECT_EQ(edit.IsInvalid(), 0);

    struct Case {
        const char* text;
        int invalid;
    } cases[] = {{"1000", 1}, {"", 0},    {".0", 1},  {"-0", 1},
                 {"0", 1},    {"0.1", 0}, {"5 x", 1}, {"5.000000000000000000000000000000000x", 1}};
    for (const auto& c : cases) {
        edit.SetWindowText(c.text);
        EXPECT_EQ(edit.IsInvalid(), c.invalid) << c.text;
    }
    edit.SetWindowText("0.1");
    EXPECT_EQ(edit.GetValue(), 0.1);
    edit.SetWindowText("12.5");
    EXPECT_EQ(edit.GetValue(), 12.5);

    edit.lowerBound = -1;
    edit.SetWindowText("0");
    EXPECT_EQ(edit.IsInvalid(), 0) << "0 is valid once the bounds include it";

    edit.SetWindowText("999.9");
    edit.EnableWindow(false);
    EXPECT_EQ(edit.GetValue(), 999.9) << "a disabled edit gives the value as written";
    edit.SetWindowText("abc");
    EXPECT_EQ(edit.IsInvalid(), 0);
    edit.EnableWindow(true);

    edit.negativeAllowed = 1;
    edit.SetWindowText("");
    TypeChars(edit, "-1");
    EXPECT_EQ(edit.GetWindowText(), "-1");
}

TEST_F(Edits, TooManyDecimalPlacesSelectTheText) {
    CPrintOptFloatEdit edit;
    Make(edit);
    edit.lowerBound = 0;
    edit.upperBound = 10;
    edit.decimalPlaces = 1;
    edit.SetWindowText("2.55");
    edit.SetSel(0, 0);
    EXPECT_EQ(edit.IsInvalid(), 1);
    EXPECT_EQ(Selection(edit), std::make_pair(0, 4));
    EXPECT_TRUE(platform::ui::test::HasFocusUnlessInBackground(edit));
    edit.SetWindowText("2.5");
    EXPECT_EQ(edit.IsInvalid(), 0);
}

TEST_F(Edits, PageListValidation) {
    CPrintOptPageEdit edit;
    Make(edit);
    edit.SetLimitText(255);
    int noMax = -1;
    int mode1 = 1;
    struct Case {
        const char* text;
        int valid;
    } cases[] = {
        {"1,3,5-9", 1}, {"01", 1}, {",5", 1},    {"5,", 1},  {"1,,3", 0}, {"0", 0},
        {"0,1", 0},     {"00", 0}, {"1-2-3", 0}, {"3 4", 0}, {"a", 0},
    };
    for (const auto& c : cases) {
        edit.SetWindowText(c.text);
        std::string label = "\x83\x79\x81\x5B\x83\x57"; // ページ
        EXPECT_EQ(edit.ValidatePages(label, &noMax, &mode1, nullptr), c.valid) << c.text;
        if (c.valid == 0) {
            EXPECT_EQ(label,
                      "\x83\x79\x81\x5B\x83\x57\x82\xCC\x8E\x77\x92\xE8\x82\xAA\x90\xB3\x82\xB5\x82\xAD"
                      "\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81\x42")
                << c.text;
        }
    }
    edit.SetWindowText("-");
    std::string label = "X";
    EXPECT_EQ(edit.ValidatePages(label, nullptr, nullptr, nullptr), 0);
    edit.SetWindowText("");
    label = "X";
    EXPECT_EQ(edit.ValidatePages(label, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(label, "X\x82\xF0\x93\xFC\x97\xCD\x82\xB5\x82\xC4\x82\xAD\x82\xBE\x82\xB3\x82\xA2\x81\x42");

    int maxPage = 10, mode2 = 2, perUnit = 4;
    edit.SetWindowText("1-3");
    EXPECT_EQ(edit.ValidatePages(label, &maxPage, &mode2, &perUnit), 1);
    edit.SetWindowText("4");
    EXPECT_EQ(edit.ValidatePages(label, &maxPage, &mode2, &perUnit), 0);

    EXPECT_EQ(edit.IsWellFormed(), 1);
    for (const char* text : {"", "-", ",", "0", "1 2"}) {
        edit.SetWindowText(text);
        EXPECT_EQ(edit.IsWellFormed(), 0) << text;
    }
}

TEST_F(Edits, AWalkStoppedAtADoubleByteCharacterLeavesNoMark) {
    CPrintOptPageEdit edit;
    Make(edit);
    edit.SetWindowText("1" + kA);
    std::string label = "X";
    EXPECT_EQ(edit.ValidatePages(label, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(edit.IsWellFormed(), 0);
    edit.SetWindowText("12");
    EXPECT_EQ(edit.IsAcceptableKeyAt('1', 0), 1);
    EXPECT_EQ(edit.IsWellFormed(), 1);
}

TEST_F(Edits, PageListTypingJudgesSeparatorsOnTheTextWithoutTheSelection) {
    CPrintOptPageEdit edit;
    Make(edit);
    TypeChars(edit, ",1-3-,4 a" + kA + "-5");
    EXPECT_EQ(edit.GetWindowText(), "1-3,4-5");
    EXPECT_EQ(services.beeps.size(), 6u) << "',' first, the second '-', ' ', 'a', both bytes";
    edit.SetSel(5, 6); // the last '-' selected: another '-' replaces it
    TypeChars(edit, "-");
    EXPECT_EQ(edit.GetWindowText(), "1-3,4-5");
    EXPECT_EQ(services.beeps.size(), 6u);
    edit.SetSel(1, 2); // the caret plays no part: the last segment still holds a '-'
    TypeChars(edit, "-");
    EXPECT_EQ(edit.GetWindowText(), "1-3,4-5");
    EXPECT_EQ(services.beeps.size(), 7u);
    EXPECT_EQ(Selection(edit), std::make_pair(1, 2));
}

TEST_F(Edits, CharacterEditUsesThePagesFilterAndAcceptsAllWithoutOne) {
    CCharacterEdit edit;
    Make(edit);
    TypeChars(edit, "A" + kA);
    EXPECT_EQ(edit.GetWindowText(), "A" + kA) << "no filter set: everything is accepted";
    edit.charFilter = &controls::SingleByteCharFilter;
    edit.SetWindowText("");
    TypeChars(edit, "A" + kA + "B\b");
    EXPECT_EQ(edit.GetWindowText(), "A");
    EXPECT_EQ(services.beeps.size(), 2u);
    edit.SendMessage(WM_CHAR, 0x82A0, 1); // the same character in one message
    TypeChars(edit, "C");
    EXPECT_EQ(edit.GetWindowText(), "AC");
    EXPECT_EQ(services.beeps.size(), 3u);
}

// Text typed through the input method reaches the edits as characters: the completed composition comes as
// WM_IME_CHAR, whose default handling gives one WM_CHAR per byte (a double-byte character as lead byte, then
// trail byte), so the byte limit and the page's single-byte filter (the account field's) hold for it as for
// typed keys. Only a display driver gives an edit an input context: under the tests' null driver the test is
// skipped; the CTest entry controls_input_method_tests runs it in the display prefix on a virtual display
// (scripts/wine-display-run.sh), where it must run.
class EditsInputMethod : public Edits {
protected:
    // Types `text` (UTF-16) at the end of the edit's text as the input method's completed composition; false
    // when the edit has no input context or the composition was not taken.
    bool Compose(CEdit& edit, const std::wstring& text) {
        host.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(host.m_hWnd);
        edit.SetFocus(); // which selects the whole text
        const int end = static_cast<int>(edit.GetWindowText().size());
        edit.SetSel(end, end);
        const HIMC context = ::ImmGetContext(edit.m_hWnd);
        if (context == nullptr)
            return false;
        ::ImmSetOpenStatus(context, TRUE);
        const auto bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        const bool composed =
            ::ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(text.c_str()), bytes,
                                       nullptr, 0) != FALSE &&
            ::ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0) != FALSE;
        ::ImmReleaseContext(edit.m_hWnd, context);
        platform::ui::test::PumpMessages(); // the characters are posted
        return composed;
    }
};

TEST_F(EditsInputMethod, ACompletedCompositionMeetsTheByteLimitAndTheSingleByteFilter) {
    const bool displayRun = std::getenv("MORVEK_DISPLAY_TESTS") != nullptr;
    {
        CPrintOptionPropEdit probe;
        Make(probe, ES_AUTOHSCROLL | WS_TABSTOP, 899);
        const HIMC context = ::ImmGetContext(probe.m_hWnd);
        if (context != nullptr)
            ::ImmReleaseContext(probe.m_hWnd, context);
        else if (!displayRun)
            GTEST_SKIP()
                << "no input context without a display driver (controls_input_method_tests runs this)";
        ASSERT_NE(context, nullptr) << "the display run gives the edit an input context";
    }
    enum class KindT { Limited, SingleByte, Decimal };
    struct Case {
        KindT kind;
        int limit;
        std::string start;
        std::wstring composition;
        std::string expected;
        std::size_t beeps;
    };
    const Case cases[] = {
        // あいう into 5 bytes after "a": う would be byte 6 and 7, refused whole (two beeps, one more for its
        // trail byte).
        {KindT::Limited, 5, "a", L"\x3042\x3044\x3046", "a" + kA + kI, 3},
        {KindT::Limited, 0, "", L"\x3042x", kA + "x", 0},
        // The account field's filter: single bytes only; both bytes of あ refused.
        {KindT::SingleByte, 0, "", L"x\x3042y", "xy", 2},
        {KindT::Decimal, 0, "", L"1\x3042.5", "1.5", 2},
    };
    int id = 910;
    std::vector<std::unique_ptr<CPrintOptionPropEdit>> edits; // live as long as their windows
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        std::unique_ptr<CPrintOptionPropEdit>& edit = edits.emplace_back();
        if (c.kind == KindT::SingleByte) {
            auto filtered = std::make_unique<CCharacterEdit>();
            filtered->charFilter = &controls::SingleByteCharFilter;
            edit = std::move(filtered);
        } else if (c.kind == KindT::Decimal) {
            auto decimal = std::make_unique<CPrintOptFloatEdit>();
            decimal->upperBound = 100;
            edit = std::move(decimal);
        } else {
            edit = std::make_unique<CPrintOptionPropEdit>();
        }
        Make(*edit, ES_AUTOHSCROLL | WS_TABSTOP, id++);
        edit->SetLimitText(static_cast<UINT>(c.limit));
        edit->SetWindowText(c.start);
        services.beeps.clear();
        ASSERT_TRUE(Compose(*edit, c.composition));
        EXPECT_EQ(edit->GetWindowText(), c.expected);
        EXPECT_EQ(services.beeps.size(), c.beeps);
    }
}

} // namespace
