// Every leave runs the page's leave checks as its rules list them, whatever the user changed: a record that
// arrives with a pair of values a check refuses (or a value a check refuses), the page shown and left
// untouched, asks (or is refused) when the page is left, and the answers decide; a row the user cannot change
// on the page (its control shown disabled) is checked too, without a dead end. Each case gives the record,
// the leaves tried in turn (what the user does first, the answers, the boxes shown, whether the page was
// left, and for a refused leave the control the focus waits for, the value it shows and what the user agreed
// to on the way), and what the record holds once the page was left; the record the page then stored is left
// again without a question. A refused leave keeps what was agreed on it (an answered question's change is in
// the record at once) and asks only what is still refused the next time. Controls are named by the option of
// their row (the pages' resource headers reuse names). One table, its cases run page by page, each page in
// one sheet.
#include "../booklet/PropBooklet.h"
#include "../buildjob/PropBuildJob.h"
#include "../imposition/PropImposition.h"
#include "../layoutoutput/PropLayoutOutput.h"
#include "../mixsize/PropMixSize.h"
#include "../output/PropOutPut.h"
#include "../paper/PropPage.h"
#include "../preflight/PropSoftProof.h"
#include "../security/PropUserInfo.h"
#include "../special/PropSpecial.h"
#include "../spool/PropSpool.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/PageInfo.h"
#include "rules/LumpCheckManager.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

// One box shown on leaving: a conflict question (Asked) or warning (Warned) naming two options
// (NamesOptions), or a page's message (its text, UTF-8). A question asks OK or Cancel, a warning and a
// message tell: the conflict question and the mixed-size warning begin alike, with the two options they name,
// so the box's buttons tell them apart.
struct Box {
    OptionKey first;
    OptionKey second;
    bool question = false;
    const char* message = nullptr;
};
Box Asked(OptionKey first, OptionKey second) {
    return {first, second, true};
}
Box Warned(OptionKey first, OptionKey second) {
    return {first, second, false};
}
Box Message(const char* text) {
    return {{}, {}, false, text};
}

constexpr int kNotChecked = -99;

// The control of the option's row on the page or its shown pane.
HWND ControlOfKey(CPrintOptionPropPage& page, OptionKey key) {
    for (const sheet::PageBinding& row : page.GetBindings())
        if (row.key == key && page.IsRowPresent(row))
            return ControlWindow(page, row.controlId);
    return nullptr;
}
int ControlIdOf(CPrintOptionPropPage& page, OptionKey key) {
    const HWND control = ControlOfKey(page, key);
    return control != nullptr ? ::GetDlgCtrlID(control) : 0;
}

// What the user does: an entry chosen, a text typed, a box clicked, in the control of the option's row.
using Act = std::function<void(CPrintOptionPropPage& page)>;
Act Choose(OptionKey key, int index) {
    return [key, index](CPrintOptionPropPage& page) {
        const HWND control = ControlOfKey(page, key);
        ASSERT_NE(control, nullptr) << key;
        SelectComboIndex(::GetParent(control), ::GetDlgCtrlID(control), index);
    };
}
Act Type(OptionKey key, std::string text) {
    return [key, text](CPrintOptionPropPage& page) {
        const HWND control = ControlOfKey(page, key);
        ASSERT_NE(control, nullptr) << key;
        SetEditText(::GetParent(control), ::GetDlgCtrlID(control), text);
    };
}
Act Click(OptionKey key) {
    return [key](CPrintOptionPropPage& page) {
        const HWND control = ControlOfKey(page, key);
        ASSERT_NE(control, nullptr) << key;
        ClickButton(::GetParent(control), ::GetDlgCtrlID(control));
    };
}

// One try to leave the page: what the user does first, the answers to the boxes, the boxes, whether the page
// was left; refused, the option whose control the focus waits for, the record value the control shows
// (kNotChecked: not looked at) and the options a question answered OK on this leave changed in the record
// (text form; nothing else of the record changes).
struct Leave {
    Act act;
    std::vector<int> answers;
    std::vector<Box> boxes;
    bool left = false;
    OptionKey focus;
    int shows = kNotChecked;
    Values agreed;
};

// The leaves over a pair whose conflict check offers a replacement for the other option: answered Cancel, the
// page stays with the focus on the changed option's control, which shows `shows`; answered OK, the page is
// left.
std::vector<Leave> CancelThenOk(OptionKey changed, OptionKey other, int shows) {
    return {{.answers = {IDCANCEL}, .boxes = {Asked(changed, other)}, .focus = changed, .shows = shows},
            {.answers = {IDOK}, .boxes = {Asked(changed, other)}, .left = true}};
}
// The leaves over two pairs asked on one leave: the first question agreed (its replacement, `agreed`, stored
// at once), the second refused, the page staying on its changed option, which shows `shows`; the next leave
// asks only the second question, and OK leaves the page.
std::vector<Leave> AgreedThenRefused(Box first, const char* agreed, Box second, int shows) {
    return {{.answers = {IDOK, IDCANCEL},
             .boxes = {first, second},
             .focus = second.first,
             .shows = shows,
             .agreed = {{first.second, agreed}}},
            {.answers = {IDOK}, .boxes = {second}, .left = true}};
}
// The leaves over a value refused with the page's message: the page stays with the focus on the option's
// control; once the user corrects it, the page is left.
std::vector<Leave> RefusedUntil(const char* message, OptionKey focus, Act correct) {
    return {{.answers = {IDOK}, .boxes = {Message(message)}, .focus = focus}, {.act = correct, .left = true}};
}

const char* const kMixedSizesOnly =
    "選択した設定はサイズ混在原稿をプリントするが有効の場合のみ指定可能です。";

// The leaves over a finishing list that shows a value for mixed-size documents without mixed sizes: the
// warning refuses the leave, the focus waits on the list, which still shows the value; once the user chooses
// its first entry, the page is left.
std::vector<Leave> WarnedUntilChosen(OptionKey list, int shows) {
    return {{.answers = {IDOK}, .boxes = {Message(kMixedSizesOnly)}, .focus = list, .shows = shows},
            {.act = Choose(list, 0), .left = true}};
}

struct LeaveCase {
    const char* name;
    int pageType;
    Values values;       // the record that arrives (over the factory defaults)
    Values replacements; // the sheet's defaults record: the values the conflict checks offer
    std::vector<Leave> leaves;
    Values stored; // the options (text form) the record holds once the page was left
};

const char* const kPasswordTooShort = "5文字以上入力してください。";
const char* const kMailSyntax = "メールアドレスの構文に誤りがあります。";
const char* const kUserIdRequired = "User IDを入力してください。";
const char* const kFolderRequired = "フォルダを指定してください。";
const char* const kDestinationRequired =
    "保存先を指定してください。（保存先は、保存・接続先設定の管理から登録できます。）";
const char* const kFolderBadName = "フォルダ名に : ; , * ? \" < > | は使えません。";
const char* const kFolderNoDrive = "フォルダ名にはドライブ名を含めたパスを指定してください。";

const LeaveCase kCases[] = {
    // Paper and pages: the record division against the imposition's offset output, the chosen records
    // against the page range, the paper size against mixed sizes (a warning only: the size must change).
    {"paper: record division with the imposition's offset output",
     PageType_Page,
     {{key::OUT_IMPO, "1"}, {key::OUT_IMOF, "1"}, {key::PG_RECDV, "1"}},
     {{key::OUT_IMOF, "0"}},
     CancelThenOk(key::PG_RECDV, key::OUT_IMOF, 1),
     {{key::PG_RECDV, "1"}, {key::OUT_IMOF, "0"}, {key::OUT_IMPO, "1"}}},
    {"paper: chosen records with odd pages",
     PageType_Page,
     {{key::PG_RECDV, "1"}, {key::PG_RECSPC, "1"}, {key::PG_RECSPN, "1"}, {key::PG_RANGE, "1"}},
     {{key::PG_RANGE, "0"}},
     CancelThenOk(key::PG_RECSPC, key::PG_RANGE, 1),
     {{key::PG_RECSPC, "1"}, {key::PG_RANGE, "0"}}},
    // The record division against the booklet agreed, the chosen records against the page range refused:
    // the booklet stays off, and the next leave asks only about the chosen records.
    {"paper: record division agreed, chosen records refused",
     PageType_Page,
     {{key::PG_RECDV, "1"},
      {key::OUT_BKLP, "1"},
      {key::PG_RECSPC, "1"},
      {key::PG_RECSPN, "1"},
      {key::PG_RANGE, "1"}},
     {{key::OUT_BKLP, "0"}, {key::PG_RANGE, "0"}},
     AgreedThenRefused(Asked(key::PG_RECDV, key::OUT_BKLP), "0", Asked(key::PG_RECSPC, key::PG_RANGE), 1),
     {{key::PG_RECDV, "1"}, {key::OUT_BKLP, "0"}, {key::PG_RECSPC, "1"}, {key::PG_RANGE, "0"}}},
    {"paper: a paper size with mixed sizes",
     PageType_Page,
     {{key::PG_PSIZE, "20"}, {key::OUT_SMX, "1"}},
     {},
     {{.answers = {IDOK},
       .boxes = {Warned(key::PG_PSIZE, key::OUT_SMX)},
       .focus = key::PG_PSIZE,
       .shows = 20},
      {.act = Choose(key::PG_PSIZE, 0), .left = true}},
     {{key::PG_PSIZE, "0"}, {key::OUT_SMX, "1"}}},

    // Booklet: the saddle choice against the staple.
    {"booklet: saddle stitching with a staple",
     PageType_Booklet,
     {{key::OUT_BKLP, "1"}, {key::OUT_BKLT, "1"}, {key::OUT_STPL, "1"}},
     {{key::OUT_STPL, "0"}},
     CancelThenOk(key::OUT_BKLT, key::OUT_STPL, 1),
     {{key::OUT_BKLT, "1"}, {key::OUT_STPL, "0"}}},

    // Imposition: the offset output against record division, the saddle choice against the staple, and on
    // one leave the layout's question about the front cover agreed, the staple refused.
    {"imposition: offset output with record division",
     PageType_Imposition,
     {{key::OUT_IMPO, "1"}, {key::OUT_IMOF, "1"}, {key::PG_RECDV, "1"}},
     {{key::PG_RECDV, "0"}},
     CancelThenOk(key::OUT_IMOF, key::PG_RECDV, 1),
     {{key::OUT_IMOF, "1"}, {key::PG_RECDV, "0"}}},
    {"imposition: saddle stitching with a staple",
     PageType_Imposition,
     {{key::OUT_IMPO, "1"}, {key::OUT_IMFN, "1"}, {key::OUT_STPL, "1"}},
     {{key::OUT_STPL, "0"}},
     CancelThenOk(key::OUT_IMFN, key::OUT_STPL, 1),
     {{key::OUT_IMFN, "1"}, {key::OUT_STPL, "0"}}},
    {"imposition: the front cover agreed, the staple refused",
     PageType_Imposition,
     {{key::OUT_IMPO, "1"}, {key::BUILD_COVER_FRONT, "1"}, {key::OUT_IMFN, "1"}, {key::OUT_STPL, "1"}},
     {{key::BUILD_COVER_FRONT, "0"}, {key::OUT_STPL, "0"}},
     AgreedThenRefused(Asked(key::OUT_IMPO, key::BUILD_COVER_FRONT), "0", Asked(key::OUT_IMFN, key::OUT_STPL),
                       1),
     {{key::OUT_IMPO, "1"}, {key::BUILD_COVER_FRONT, "0"}, {key::OUT_IMFN, "1"}, {key::OUT_STPL, "0"}}},

    // Special pages: a cover against the layout mode.
    {"special pages: a front cover with booklets",
     PageType_Special,
     {{key::BUILD_COVER_FRONT, "1"}, {key::OUT_BKLP, "1"}},
     {{key::OUT_BKLP, "0"}},
     CancelThenOk(key::BUILD_COVER_FRONT, key::OUT_BKLP, 1),
     {{key::BUILD_COVER_FRONT, "1"}, {key::OUT_BKLP, "0"}}},

    // Output: the duplex against the paper type, a staple against the booklet's saddle choice, and the two on
    // one leave: the paper type agreed, the staple refused.
    {"output: duplex on a paper type that cannot take it",
     PageType_OutPut,
     {{key::OUT_BOTH, "1"}, {key::PG_PTYPE, "2"}, {key::PG_PTYPEB, "0"}, {key::PG_ATSB, "0"}},
     {{key::PG_PTYPE, "1"}},
     CancelThenOk(key::OUT_BOTH, key::PG_PTYPE, 1),
     {{key::OUT_BOTH, "1"}, {key::PG_PTYPE, "1"}}},
    {"output: a staple with saddle stitching",
     PageType_OutPut,
     {{key::OUT_BKLP, "1"}, {key::OUT_BKLT, "1"}, {key::OUT_STPL, "1"}},
     {{key::OUT_BKLT, "0"}},
     CancelThenOk(key::OUT_STPL, key::OUT_BKLT, 1),
     {{key::OUT_STPL, "1"}, {key::OUT_BKLT, "0"}}},
    {"output: the paper type agreed, the staple refused",
     PageType_OutPut,
     {{key::OUT_BOTH, "1"},
      {key::PG_PTYPE, "2"},
      {key::PG_PTYPEB, "0"},
      {key::PG_ATSB, "0"},
      {key::OUT_BKLP, "1"},
      {key::OUT_BKLT, "1"},
      {key::OUT_STPL, "1"}},
     {{key::PG_PTYPE, "1"}, {key::OUT_BKLT, "0"}},
     AgreedThenRefused(Asked(key::OUT_BOTH, key::PG_PTYPE), "1", Asked(key::OUT_STPL, key::OUT_BKLT), 1),
     {{key::OUT_BOTH, "1"}, {key::PG_PTYPE, "1"}, {key::OUT_STPL, "1"}, {key::OUT_BKLT, "0"}}},

    // Layout output, imposition pane: the sheet range against chosen records.
    {"layout output: a sheet range with chosen records",
     PageType_LayoutOutput,
     {{key::OUT_IMPO, "1"},
      {key::OUT_IMSR, "3"},
      {key::OUT_IMSN, "1-2"},
      {key::PG_RECDV, "1"},
      {key::PG_RECSPC, "1"}},
     {{key::PG_RECSPC, "0"}},
     CancelThenOk(key::OUT_IMSR, key::PG_RECSPC, 3),
     {{key::OUT_IMSR, "3"}, {key::PG_RECSPC, "0"}}},

    // Spool: the duplex against the paper type of the front.
    {"spool: duplex on a paper type that cannot take it",
     PageType_Spool,
     {{key::OUT_BOTH, "1"}, {key::PG_PTYPE, "2"}, {key::PG_PTYPEB, "0"}, {key::PG_ATSB, "0"}},
     {{key::PG_PTYPE, "1"}},
     CancelThenOk(key::OUT_BOTH, key::PG_PTYPE, 1),
     {{key::OUT_BOTH, "1"}, {key::PG_PTYPE, "1"}}},

    // Preflight: the export folder and the save destination.
    {"preflight: export into a folder without one",
     PageType_SoftProof,
     {{key::PR_SPPDFX, "1"}, {key::PR_PDFXD, "0"}, {key::PR_PDFXF, ""}},
     {},
     RefusedUntil(kFolderRequired, key::PR_PDFXF, Type(key::PR_PDFXF, "C:\\Jobs")),
     {{key::PR_SPPDFX, "1"}, {key::PR_PDFXF, "C:\\Jobs"}}},
    {"preflight: export into a network folder",
     PageType_SoftProof,
     {{key::PR_SPPDFX, "1"}, {key::PR_PDFXD, "0"}, {key::PR_PDFXF, "\\\\server\\share"}},
     {},
     RefusedUntil(kFolderNoDrive, key::PR_PDFXF, Type(key::PR_PDFXF, "C:\\Jobs")),
     {{key::PR_PDFXF, "C:\\Jobs"}}},
    {"preflight: export into a folder of a forbidden name",
     PageType_SoftProof,
     {{key::PR_SPPDFX, "1"}, {key::PR_PDFXD, "0"}, {key::PR_PDFXF, "C:\\Jo*bs"}},
     {},
     RefusedUntil(kFolderBadName, key::PR_PDFXF, Type(key::PR_PDFXF, "C:\\Jobs")),
     {{key::PR_PDFXF, "C:\\Jobs"}}},
    {"preflight: export to a save destination without one",
     PageType_SoftProof,
     {{key::PR_SPPDFX, "1"}, {key::PR_PDFXD, "1"}, {key::PR_PDFXS, ""}},
     {},
     RefusedUntil(kDestinationRequired, key::PR_PDFXS, Click(key::PR_SPPDFX)),
     {{key::PR_SPPDFX, "0"}}},

    // Security: the secure-print password, the mail address, the user ID to be typed.
    {"security: secure printing without a password",
     PageType_UserInfo,
     {{key::USR_SECURITY, "1"}},
     {},
     RefusedUntil(kPasswordTooShort, key::USR_SCPS, Type(key::USR_SCPS, "abcde")),
     {{key::USR_SECURITY, "1"}}},
    {"security: a mail address of double-byte characters",
     PageType_UserInfo,
     {{key::OT_MNJE, "1"}, {key::USR_MLAD, Cp932("宛先")}},
     {},
     RefusedUntil(kMailSyntax, key::USR_MLAD, Type(key::USR_MLAD, "a@b")),
     {{key::OT_MNJE, "1"}, {key::USR_MLAD, "a@b"}}},
    {"security: a user ID to be typed, empty",
     PageType_UserInfo,
     {{key::OT_USEICC, "1"}, {key::OT_USEICUID, "1"}, {key::OT_USEICUC, ""}},
     {},
     RefusedUntil(kUserIdRequired, key::OT_USEICUC, Type(key::OT_USEICUC, "user")),
     {{key::OT_USEICC, "1"}, {key::OT_USEICUC, "user"}}},
};

// The leaves tried in turn on the shown page (see Leave), then what the record holds once the page was left;
// the record the page stored is left again without a question, and kept.
template <typename Page>
void ExpectLeaves(PageSheet<Page>& sheet, Page& page, const std::vector<Leave>& leaves, const Values& stored,
                  ScriptedServices& services) {
    int attempt = 0;
    for (const Leave& leave : leaves) {
        SCOPED_TRACE("leave " + std::to_string(++attempt));
        if (leave.act) {
            leave.act(page);
            PumpMessages();
        }
        const ddb::CPrintOption before = sheet.Sheet().m_WorkingOption;
        services.messageBoxes.clear();
        for (int answer : leave.answers)
            services.AnswerMessageBox(answer);
        ASSERT_EQ(sheet.LeavePage(), leave.left);
        ASSERT_EQ(services.messageBoxes.size(), leave.boxes.size());
        for (std::size_t i = 0; i < leave.boxes.size(); ++i) {
            const Box& box = leave.boxes[i];
            if (box.message != nullptr) {
                EXPECT_EQ(services.messageBoxes[i].text, Cp932(box.message));
            } else {
                EXPECT_TRUE(NamesOptions(services.messageBoxes[i].text, box.first, box.second))
                    << "box " << i + 1;
            }
            EXPECT_EQ(IsQuestion(services.messageBoxes[i]), box.question)
                << "box " << i + 1 << (box.question ? " tells, not asks" : " asks, not tells");
        }
        EXPECT_TRUE(services.AllAnswersUsed());
        if (leave.left)
            continue;
        EXPECT_TRUE(SameBytes(sheet.Sheet().m_WorkingOption, With(leave.agreed, before)))
            << "a refused leave stored more or less than what was agreed";
        const int focus = ControlIdOf(page, leave.focus);
        EXPECT_NE(focus, 0) << leave.focus;
        EXPECT_EQ(page.GetPendingFocus(), focus) << leave.focus;
        if (leave.shows != kNotChecked) {
            EXPECT_EQ(page.RowValue(focus), leave.shows) << leave.focus;
        }
    }
    const ddb::CPrintOption record = sheet.Sheet().m_WorkingOption;
    for (const auto& [key, value] : stored)
        EXPECT_EQ(TextValue(record, key), value) << key;
    services.messageBoxes.clear();
    ASSERT_TRUE(sheet.ShowPage());
    EXPECT_TRUE(sheet.LeavePage());
    EXPECT_TRUE(services.messageBoxes.empty()) << "the stored record asks again";
    EXPECT_TRUE(SameBytes(sheet.Sheet().m_WorkingOption, record)) << "the revisit changed it";
}

// The cases of one page in the printer's sheet: the record handed over, the page shown and left untouched
// (but for what a leave's `act` does), and the stored record left again.
template <typename Page> void RunLeaveCases(int pageType, ScriptedServices& services) {
    std::vector<const LeaveCase*> cases;
    for (const LeaveCase& c : kCases)
        if (c.pageType == pageType)
            cases.push_back(&c);
    ASSERT_FALSE(cases.empty());
    PageSheet<Page> sheet(SheetMode_Printer, pageType, WithValues({}));
    sheet.Run(
        [&](Page& page, HWND) {
            for (const LeaveCase* c : cases) {
                SCOPED_TRACE(c->name);
                ASSERT_TRUE(sheet.ShowPage());
                sheet.Reload(WithValues(c->values));
                sheet.Sheet().m_Defaults.m_Record = WithValues(c->replacements).m_Record;
                page.ClearPendingFocus();
                ExpectLeaves(sheet, page, c->leaves, c->stored, services);
            }
        },
        PSBTN_CANCEL);
    services.messageBoxes.clear();
}

// ---- A refused choice goes back to what it showed before its last change

// Where a choice's page keeps the value it had before the user's last change (the duplex of the spool and
// output pages, the imposition's offset output, the special-pages boxes, the record division and the record
// choice of the paper page), a refused leave shows that value, which after two changes that asked nothing is
// not the record's. In the job bulk-edit mode a pair is asked about only while the check-column boxes of both
// options are ticked (the sheet's check-column table): the choice changed twice with its box clear (no
// question), then its box and the other option's ticked; leaving asks, Cancel refuses. Each case: the record,
// the sheet's defaults (the replacements offered), the two changes, the choice and the option it is asked
// against, and what the choice showed before its last change.
struct SetBackCase {
    const char* name;
    int pageType;
    Values values;
    Values replacements;
    std::vector<Act> changes;
    OptionKey changed;
    OptionKey other;
    int before;
};

const SetBackCase kSetBackCases[] = {
    {"paper: record division off and on again",
     PageType_Page,
     {{key::PG_RECDV, "1"}, {key::OUT_IMPO, "1"}, {key::OUT_IMOF, "1"}},
     {{key::OUT_IMOF, "0"}},
     {Choose(key::PG_RECDV, 0), Choose(key::PG_RECDV, 1)},
     key::PG_RECDV,
     key::OUT_IMOF,
     0},
    {"paper: chosen records off and on again",
     PageType_Page,
     {{key::PG_RECDV, "1"}, {key::PG_RECSPC, "1"}, {key::PG_RECSPN, "1"}, {key::PG_RANGE, "1"}},
     {{key::PG_RANGE, "0"}},
     {Click(key::PG_RECSPC), Click(key::PG_RECSPC)},
     key::PG_RECSPC,
     key::PG_RANGE,
     0},
    {"imposition: offset output off and on again",
     PageType_Imposition,
     {{key::OUT_IMPO, "1"}, {key::OUT_IMOF, "1"}, {key::PG_RECDV, "1"}},
     {{key::PG_RECDV, "0"}},
     {Click(key::OUT_IMOF), Click(key::OUT_IMOF)},
     key::OUT_IMOF,
     key::PG_RECDV,
     0},
    {"special pages: front cover off and on again",
     PageType_Special,
     {{key::BUILD_COVER_FRONT, "1"}, {key::OUT_BKLP, "1"}},
     {{key::OUT_BKLP, "0"}},
     {Click(key::BUILD_COVER_FRONT), Click(key::BUILD_COVER_FRONT)},
     key::BUILD_COVER_FRONT,
     key::OUT_BKLP,
     0},
    {"output: duplex off and on again",
     PageType_OutPut,
     {{key::OUT_BOTH, "1"}, {key::PG_PTYPE, "2"}, {key::PG_PTYPEB, "0"}, {key::PG_ATSB, "0"}},
     {{key::PG_PTYPE, "1"}},
     {Choose(key::OUT_BOTH, 0), Choose(key::OUT_BOTH, 1)},
     key::OUT_BOTH,
     key::PG_PTYPE,
     0},
    {"spool: duplex off and on again",
     PageType_Spool,
     {{key::OUT_BOTH, "1"}, {key::PG_PTYPE, "2"}, {key::PG_PTYPEB, "0"}, {key::PG_ATSB, "0"}},
     {{key::PG_PTYPE, "1"}},
     {Choose(key::OUT_BOTH, 0), Choose(key::OUT_BOTH, 1)},
     key::OUT_BOTH,
     key::PG_PTYPE,
     0},
};

template <typename Page> void RunSetBackCases(int pageType, ScriptedServices& services) {
    std::vector<const SetBackCase*> cases;
    for (const SetBackCase& c : kSetBackCases)
        if (c.pageType == pageType)
            cases.push_back(&c);
    ASSERT_FALSE(cases.empty());
    PageSheet<Page> sheet(SheetMode_JobBulkEdit, pageType, WithValues({}), kDefaultModel,
                          PageInfoWithBulkBoxes(pageType));
    sheet.Run(
        [&](Page& page, HWND) {
            CLumpCheckManager& boxes = *CLumpCheckManager::GetInstance();
            for (const SetBackCase* c : cases) {
                SCOPED_TRACE(c->name);
                ASSERT_TRUE(sheet.ShowPage());
                sheet.Reload(WithValues(c->values));
                sheet.Sheet().m_Defaults.m_Record = WithValues(c->replacements).m_Record;
                page.ClearPendingFocus();
                services.messageBoxes.clear();
                const int control = ControlIdOf(page, c->changed);
                ASSERT_NE(control, 0) << c->changed;
                ASSERT_EQ(boxes.IsChecked(std::string(c->changed)), 0) << "the choice's box starts clear";
                for (const Act& change : c->changes) {
                    change(page);
                    PumpMessages();
                }
                ASSERT_TRUE(services.messageBoxes.empty())
                    << "a change asked: " << services.messageBoxes[0].text;
                ASSERT_EQ(page.RowValue(control), Value(sheet.Sheet().m_WorkingOption, c->changed))
                    << "the second change shows the record's value again";
                for (OptionKey ticked : {c->changed, c->other})
                    boxes.SetChecked(std::string(ticked), 1);
                const ddb::CPrintOption before = sheet.Sheet().m_WorkingOption;
                services.AnswerMessageBox(IDCANCEL);
                EXPECT_FALSE(sheet.LeavePage());
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                EXPECT_TRUE(NamesOptions(services.messageBoxes[0].text, c->changed, c->other));
                EXPECT_TRUE(IsQuestion(services.messageBoxes[0])) << "the box tells, not asks";
                EXPECT_EQ(page.GetPendingFocus(), control);
                EXPECT_EQ(page.RowValue(control), c->before) << "the value before the last change";
                EXPECT_TRUE(SameBytes(sheet.Sheet().m_WorkingOption, before)) << "a refused leave stored";
                for (OptionKey ticked : {c->changed, c->other})
                    boxes.SetChecked(std::string(ticked), 0);
            }
        },
        PSBTN_CANCEL);
    services.messageBoxes.clear();
}

TEST(LeaveChecks, RefusedChoiceShowsItsValueBeforeTheLastChange) {
    ScriptedServices services;
    RunSetBackCases<CPropPage>(PageType_Page, services);
    RunSetBackCases<CPropImposition>(PageType_Imposition, services);
    RunSetBackCases<CPropSpecial>(PageType_Special, services);
    RunSetBackCases<CPropOutPut>(PageType_OutPut, services);
    RunSetBackCases<CPropSpool>(PageType_Spool, services);
}

// A row the user cannot change on the page (its control shown disabled by its page-information item, or by
// the page's own rule) is checked on leaving as its page's rules list it: a question that offers a fix is
// asked and its answer decides (Cancel keeps the page, OK adopts the replacement and the record is put
// right); a refusal the user could not resolve there (a conflict only warned about, or a question whose
// replacement would change nothing) is skipped, so that no locked value leaves Cancel as the only way out.
// Beside a locked case whose refusal is skipped stands its twin over the same row left usable: there the
// same record is refused, and the user resolves it on the page. Each case: the page, the option of the row,
// how its control is locked (or not), the record, the sheet's defaults (the replacements offered), the
// leaves tried in turn, and what the record holds once the page was left. The record stored is left again
// without a question.
enum class LockT {
    ByItem, // the page-information item shows the control disabled
    ByPage, // the page's own rule keeps it disabled
    None,   // the control is enabled: the usable twin of a locked case
};
struct LockedCase {
    const char* name;
    int pageType;
    OptionKey row;
    LockT lock;
    Values values;
    Values replacements;
    std::vector<Leave> leaves;
    Values stored;
};
const LockedCase kLockedCases[] = {
    // The special-pages box is disabled in the printer mode (no special-page lists): its layout question is
    // asked all the same, and OK puts the record right.
    {"special pages: special pages with booklets, the box disabled by the page",
     PageType_Special,
     key::BUILD_EXPG,
     LockT::ByPage,
     {{key::BUILD_EXPG, "1"}, {key::OUT_BKLP, "1"}},
     {{key::OUT_BKLP, "0"}},
     CancelThenOk(key::BUILD_EXPG, key::OUT_BKLP, 1),
     {{key::BUILD_EXPG, "1"}, {key::OUT_BKLP, "0"}}},
    // Against mixed sizes the check only warns: skipped over the locked box.
    {"special pages: special pages with mixed sizes, the box disabled by the page",
     PageType_Special,
     key::BUILD_EXPG,
     LockT::ByPage,
     {{key::BUILD_EXPG, "1"}, {key::OUT_SMX, "1"}},
     {},
     {{.left = true}},
     {{key::BUILD_EXPG, "1"}, {key::OUT_SMX, "1"}}},
    {"output: a staple with saddle stitching, the staple locked",
     PageType_OutPut,
     key::OUT_STPL,
     LockT::ByItem,
     {{key::OUT_BKLP, "1"}, {key::OUT_BKLT, "1"}, {key::OUT_STPL, "1"}},
     {{key::OUT_BKLT, "0"}},
     CancelThenOk(key::OUT_STPL, key::OUT_BKLT, 1),
     {{key::OUT_STPL, "1"}, {key::OUT_BKLT, "0"}}},
    // A finishing value for mixed-size documents without mixed sizes is only warned about: skipped over the
    // locked list; over the usable list the warning refuses the leave until the user chooses another value.
    {"output: a staple for mixed sizes without mixed sizes, the staple locked",
     PageType_OutPut,
     key::OUT_STPL,
     LockT::ByItem,
     {{key::OUT_STPL, "36"}, {key::OUT_SMX, "0"}},
     {},
     {{.left = true}},
     {{key::OUT_STPL, "36"}, {key::OUT_SMX, "0"}}},
    {"output: a staple for mixed sizes without mixed sizes, the staple usable",
     PageType_OutPut,
     key::OUT_STPL,
     LockT::None,
     {{key::OUT_STPL, "36"}, {key::OUT_SMX, "0"}},
     {},
     WarnedUntilChosen(key::OUT_STPL, 36),
     {{key::OUT_STPL, "0"}, {key::OUT_SMX, "0"}}},
    {"output: a fold for mixed sizes without mixed sizes, the fold locked",
     PageType_OutPut,
     key::OUT_FOLD,
     LockT::ByItem,
     {{key::OUT_FOLD, "12"}, {key::OUT_SMX, "0"}},
     {},
     {{.left = true}},
     {{key::OUT_FOLD, "12"}, {key::OUT_SMX, "0"}}},
    {"output: a fold for mixed sizes without mixed sizes, the fold usable",
     PageType_OutPut,
     key::OUT_FOLD,
     LockT::None,
     {{key::OUT_FOLD, "12"}, {key::OUT_SMX, "0"}},
     {},
     WarnedUntilChosen(key::OUT_FOLD, 12),
     {{key::OUT_FOLD, "0"}, {key::OUT_SMX, "0"}}},
    // The mixed-size and job-building pages' own checks follow the rule.
    {"mixed sizes: mixed sizes with a staple, the switch locked",
     PageType_MixSize,
     key::OUT_SMX,
     LockT::ByItem,
     {{key::OUT_SMX, "1"}, {key::OUT_STPL, "5"}},
     {{key::OUT_STPL, "0"}},
     CancelThenOk(key::OUT_SMX, key::OUT_STPL, 1),
     {{key::OUT_SMX, "1"}, {key::OUT_STPL, "0"}}},
    {"mixed sizes: a staple whose replacement is itself, the switch locked",
     PageType_MixSize,
     key::OUT_SMX,
     LockT::ByItem,
     {{key::OUT_SMX, "1"}, {key::OUT_STPL, "5"}},
     {{key::OUT_STPL, "5"}},
     {{.left = true}},
     {{key::OUT_SMX, "1"}, {key::OUT_STPL, "5"}}},
    {"job building: a sheet of its own with booklets, the box locked",
     PageType_BuildJob,
     key::BUILD_NEW_SHEET,
     LockT::ByItem,
     {{key::BUILD_NEW_SHEET, "1"}, {key::OUT_BKLP, "1"}},
     {{key::OUT_BKLP, "0"}},
     CancelThenOk(key::BUILD_NEW_SHEET, key::OUT_BKLP, 1),
     {{key::BUILD_NEW_SHEET, "1"}, {key::OUT_BKLP, "0"}}},
    {"job building: booklets whose replacement are booklets, the box locked",
     PageType_BuildJob,
     key::BUILD_NEW_SHEET,
     LockT::ByItem,
     {{key::BUILD_NEW_SHEET, "1"}, {key::OUT_BKLP, "1"}},
     {{key::OUT_BKLP, "1"}},
     {{.left = true}},
     {{key::BUILD_NEW_SHEET, "1"}, {key::OUT_BKLP, "1"}}},
};

template <typename Page> void RunLockedCases(int pageType, ScriptedServices& services) {
    for (const LockedCase& c : kLockedCases) {
        if (c.pageType != pageType)
            continue;
        SCOPED_TRACE(c.name);
        std::string pageInfo;
        if (c.lock == LockT::ByItem) {
            // The control of the option's first row (the binding table needs no window).
            const Page rows;
            int lockedId = 0;
            for (const sheet::PageBinding& row : rows.GetBindings())
                if (row.key == c.row && lockedId == 0)
                    lockedId = row.controlId;
            ASSERT_NE(lockedId, 0) << c.row;
            pageInfo = PageInfoWith("POptUI_PageInfo_Locked" + std::to_string(lockedId), pageType,
                                    {{lockedId, PageInfoCell::Visibility, "2"}});
            ASSERT_FALSE(pageInfo.empty());
        }
        PageSheet<Page> sheet(SheetMode_Printer, pageType, WithValues(c.values), kDefaultModel, pageInfo);
        sheet.Sheet().m_Defaults.m_Record = WithValues(c.replacements).m_Record;
        sheet.Run(
            [&](Page& page, HWND) {
                const HWND control = ControlOfKey(page, c.row);
                ASSERT_NE(control, nullptr);
                ASSERT_EQ(::IsWindowEnabled(control) != FALSE, c.lock == LockT::None)
                    << (c.lock == LockT::None ? "the control is usable" : "the control is locked");
                ExpectLeaves(sheet, page, c.leaves, c.stored, services);
            },
            PSBTN_CANCEL);
        services.messageBoxes.clear();
    }
}

TEST(LeaveChecks, LockedRowsAreCheckedWithoutADeadEnd) {
    ScriptedServices services;
    RunLockedCases<CPropSpecial>(PageType_Special, services);
    RunLockedCases<CPropOutPut>(PageType_OutPut, services);
    RunLockedCases<CPropMixSize>(PageType_MixSize, services);
    RunLockedCases<CPropBuildJob>(PageType_BuildJob, services);
}

TEST(LeaveChecks, RunOnEveryLeaveWhateverThePageShows) {
    ScriptedServices services;
    RunLeaveCases<CPropPage>(PageType_Page, services);
    RunLeaveCases<CPropBooklet>(PageType_Booklet, services);
    RunLeaveCases<CPropImposition>(PageType_Imposition, services);
    RunLeaveCases<CPropSpecial>(PageType_Special, services);
    RunLeaveCases<CPropOutPut>(PageType_OutPut, services);
    RunLeaveCases<CPropLayoutOutput>(PageType_LayoutOutput, services);
    RunLeaveCases<CPropSpool>(PageType_Spool, services);
    RunLeaveCases<CPropSoftProof>(PageType_SoftProof, services);
    RunLeaveCases<CPropUserInfo>(PageType_UserInfo, services);
}

} // namespace
