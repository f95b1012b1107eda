// Dialog data exchange on real controls: byte limits, integers, check boxes, radio groups, list indexes
// and how a failed exchange is reported.
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/SampleSheet.h"
#include "platform/ui/test/ScriptedServices.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui::test;

// Each test drives a freshly created sample dialog. The services object records each message box
// shown and answers it as AnswerMessageBox arranged.
class Exchange : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create(IDD_SAMPLE_DIALOG)); }
    HWND Item(int id) const { return dialog.GetDlgItemHandle(id); }

    ScriptedServices services;
    CSampleDialog dialog;
};

// One byte-limit case: the text put in, the limit in bytes, and what both directions must yield.
struct TextCase {
    const char* text;
    std::size_t limit;
    const char* expected;
};

// あ = 82 A0, 表 = 95 5C (trail byte 0x5C), Ａ = 82 60.
constexpr TextCase kTextCases[] = {
    {"ABCDEFGHIJ", 8, "ABCDEFGH"},
    {"ABCDEFGH", 8, "ABCDEFGH"},
    {"\x82\xA0\x82\xA0\x82\xA0\x82\xA0", 7, "\x82\xA0\x82\xA0\x82\xA0"}, // never half a character
    {"A\x82\xA0\x82\xA0\x82\xA0", 6, "A\x82\xA0\x82\xA0"},               // 5 of 6 bytes
    {"\x95\x5C\x95\x5C\x95\x5C", 5, "\x95\x5C\x95\x5C"},                 // 0x5C trail bytes
    {"AB\x82\x60", 3, "AB"},                                             // lead byte at the limit
    {"\x82\x60\x82\x60", NoTextLimit, "\x82\x60\x82\x60"},               // no limit
    {"", 8, ""},
};

// Each case runs both ways. The member is written to the control; then the uncut text is put
// straight into the control and read back into the member. Both directions must give the same cut
// text.
TEST_F(Exchange, TextIsCutAtTheByteLimitOnACharacterBoundaryBothWays) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.text);
        dialog.m_NameLimit = c.limit;
        // Showing: the control gets the cut text.
        dialog.m_Values.name = c.text;
        ASSERT_TRUE(dialog.UpdateData(false));
        EXPECT_EQ(TextOf(Item(IDC_SAMPLE_NAME)), c.expected);
        // Reading: whatever the control holds, the member never exceeds the limit.
        ::SetWindowTextA(Item(IDC_SAMPLE_NAME), c.text);
        ASSERT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(dialog.m_Values.name, c.expected);
    }
}

TEST_F(Exchange, ShowingALimitedTextSetsTheEditsOwnLimit) {
    dialog.m_NameLimit = 12;
    ASSERT_TRUE(dialog.UpdateData(false));
    // Showing also sets the edit's own limit to the byte limit. The edit counts that limit in
    // characters, as ControlsTest shows, so the exchange still has to cut by bytes on reading.
    EXPECT_EQ(::SendMessageA(Item(IDC_SAMPLE_NAME), EM_GETLIMITTEXT, 0, 0), 12);
}

// One integer case: the control's text, whether the read must succeed, and the value expected if
// it does.
struct IntCase {
    const char* text;
    bool ok;
    int value;
};

// Accepted: surrounding spaces, a sign, and decimal digits across the full int range. Rejected:
// empty text, a lone sign, trailing or inner junk, one past the int maximum, hex, and the
// non-ASCII digits of the last entry.
constexpr IntCase kIntCases[] = {
    {"12", true, 12},
    {" 12 ", true, 12},
    {"-5", true, -5},
    {"+7", true, 7},
    {"0", true, 0},
    {"-2147483648", true, -2147483647 - 1},
    {"2147483647", true, 2147483647},
    {"", false, 0},
    {" ", false, 0},
    {"-", false, 0},
    {"1a", false, 0},
    {"1 2", false, 0},
    {"2147483648", false, 0},
    {"0x10", false, 0},
    {"\x82\x50\x82\x51", false, 0}, // full-width digits
};

TEST_F(Exchange, IntegersAreReadStrictlyAndAFailureIsToldAndFocused) {
    for (const IntCase& c : kIntCases) {
        SCOPED_TRACE(c.text);
        // -99 is a value no case parses to, so finding it unchanged shows a failed read did not
        // write.
        dialog.m_Values.copies = -99;
        ::SetWindowTextA(Item(IDC_SAMPLE_COPIES), c.text);
        // A failing read shows one message box. Answering it in advance lets UpdateData return
        // without a user.
        if (!c.ok)
            services.AnswerMessageBox(IDOK);
        // Counting from the current size keeps boxes from earlier iterations out of this case's
        // checks.
        const std::size_t boxesBefore = services.messageBoxes.size();
        EXPECT_EQ(dialog.UpdateData(true), c.ok);
        if (c.ok) {
            EXPECT_EQ(dialog.GetExchangeFailedControl(), 0);
            EXPECT_EQ(dialog.m_Values.copies, c.value);
            EXPECT_EQ(services.messageBoxes.size(), boxesBefore);
        } else {
            EXPECT_EQ(dialog.m_Values.copies, -99) << "the member keeps its value";
            ASSERT_EQ(services.messageBoxes.size(), boxesBefore + 1);
            EXPECT_EQ(services.messageBoxes.back().text,
                      platform::LoadResString(platform::ui::IdsParseInteger));
            EXPECT_EQ(services.messageBoxes.back().style, static_cast<UINT>(MB_ICONEXCLAMATION));
            EXPECT_EQ(dialog.GetExchangeFailedControl(), IDC_SAMPLE_COPIES);
            // The failing edit is expected to hold the focus, so the user can correct it.
            EXPECT_TRUE(HasFocusUnlessInBackground(Item(IDC_SAMPLE_COPIES)));
        }
    }
    // A negative member is shown with its minus sign.
    dialog.m_Values.copies = -12;
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(TextOf(Item(IDC_SAMPLE_COPIES)), "-12");
}

// Copies is exchanged before duplex. The bad text "x" stops UpdateData there, so the checked
// duplex box never reaches the member.
TEST_F(Exchange, AFailureStopsTheRestOfTheExchange) {
    ::SetWindowTextA(Item(IDC_SAMPLE_COPIES), "x");
    ::SendMessageA(Item(IDC_SAMPLE_DUPLEX), BM_SETCHECK, BST_CHECKED, 0);
    dialog.m_Values.duplex = 0;
    services.AnswerMessageBox(IDOK);
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_Values.duplex, 0) << "exchanged after the failing field: not run";
    EXPECT_EQ(services.messageBoxes.size(), 1u) << "one message for one failure";
}

TEST_F(Exchange, CheckBoxes) {
    // State 2 is BST_INDETERMINATE. Whether the button keeps it depends on its style, so the
    // expected value is whatever the button itself reports.
    for (int state : {0, 1, 2}) {
        dialog.m_Values.duplex = state;
        ASSERT_TRUE(dialog.UpdateData(false));
        ::SendMessageA(Item(IDC_SAMPLE_DUPLEX), BM_SETCHECK, BST_UNCHECKED, 0);
        ::SendMessageA(Item(IDC_SAMPLE_DUPLEX), BM_SETCHECK, static_cast<WPARAM>(state), 0);
        dialog.m_Values.duplex = -1;
        ASSERT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(dialog.m_Values.duplex,
                  state == 2 ? static_cast<int>(::SendMessageA(Item(IDC_SAMPLE_DUPLEX), BM_GETCHECK, 0, 0))
                             : state);
    }
    // 3 is no check state, so showing it fails.
    dialog.m_Values.duplex = 3;
    EXPECT_FALSE(dialog.UpdateData(false));
}

TEST_F(Exchange, RadioGroupsExchangeTheIndexOfTheCheckedButton) {
    const int ids[] = {IDC_SAMPLE_PORTRAIT, IDC_SAMPLE_LANDSCAPE, IDC_SAMPLE_AUTO};
    // -1 means no button in the group is checked, and it reads back as -1.
    for (int index : {-1, 0, 1, 2}) {
        SCOPED_TRACE(index);
        dialog.m_Values.orientation = index;
        ASSERT_TRUE(dialog.UpdateData(false));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dialog.IsDlgButtonChecked(ids[i]), i == index ? 1u : 0u);
        dialog.m_Values.orientation = 99;
        ASSERT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(dialog.m_Values.orientation, index);
    }
    // Indexes beyond the three buttons, or below -1, make showing fail.
    for (int bad : {3, -2}) {
        dialog.m_Values.orientation = bad;
        EXPECT_FALSE(dialog.UpdateData(false)) << bad;
    }
}

TEST_F(Exchange, ComboAndListIndexesOutsideTheListAreRejectedWhenShown) {
    const int sizes = static_cast<int>(SamplePaperSizes().size());
    for (int index : {-1, 0, sizes - 1}) {
        dialog.m_Values.size = index;
        // For the last paper size, m_ListIndex is set to 1. Index 1 is accepted and 2 is rejected
        // at the end of the test.
        dialog.m_ListIndex = index == sizes - 1 ? 1 : index;
        ASSERT_TRUE(dialog.UpdateData(false));
        EXPECT_EQ(dialog.m_Size.GetCurSel(), index);
        dialog.m_Values.size = 99;
        ASSERT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(dialog.m_Values.size, index);
    }
    // sizes is one past the last entry.
    dialog.m_Values.size = sizes;
    EXPECT_FALSE(dialog.UpdateData(false));
    dialog.m_Values.size = 0;
    dialog.m_ListIndex = 2;
    EXPECT_FALSE(dialog.UpdateData(false));
}

// A dialog that exchanges a control its template does not have.
class CMissingControlDialog : public CDialog {
public:
    // The template has no control 4242, so both exchange directions hit a missing control.
    CMissingControlDialog() : CDialog(IDD_SAMPLE_HOST) {}
    std::string text;
    CDataExchange* last = nullptr;
    int failedId = 0;
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, 4242, text);
        // The failing id is captured inside the exchange because the test reads it after
        // UpdateData returns.
        failedId = dx->FailedControlId();
    }
};

TEST_F(Exchange, AMissingControlFailsBothWays) {
    CMissingControlDialog missing;
    ASSERT_TRUE(missing.Create(IDD_SAMPLE_HOST));
    EXPECT_FALSE(missing.UpdateData(true));
    EXPECT_EQ(missing.failedId, 4242);
    EXPECT_FALSE(missing.UpdateData(false));
    // Neither failure showed a message box.
    EXPECT_TRUE(services.messageBoxes.empty()) << "a program fault is not the user's to fix";
}

// The tree handle maps to dialog.m_Tree before and after two more exchanges, and the tree's count
// is still 5 afterwards.
TEST_F(Exchange, ControlBindingSubclassesOnce) {
    EXPECT_EQ(CWnd::FromHandlePermanent(Item(IDC_SAMPLE_TREE)), &dialog.m_Tree);
    ASSERT_TRUE(dialog.UpdateData(true));
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(CWnd::FromHandlePermanent(Item(IDC_SAMPLE_TREE)), &dialog.m_Tree);
    EXPECT_EQ(dialog.m_Tree.GetCount(), 5u);
}

} // namespace
