// The pages' rules read what the page shows. The availability rules and the checks on leaving judge the
// page's record with every row's shown value written over it: a stored value the page shows otherwise (an
// unset box shown clear, a list value the list lacks shown as its first entry, a check box's third state,
// a radio value no button has) is judged as shown, and a visit that leaves the controls alone keeps the
// stored value. One table over the pages, run in one sheet of the printer mode over the printer's page
// information (every other option at the model's defaults); each case hands the sheet its record, shows the
// page, reads its controls, leaves it and reads the record it stored.
#include "../insertpaper/InsertPaperResources.h"
#include "RegisteredPages.h"

#include "sheet/pagetest/PageInvariants.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/PageInfo.h"
#include "pages/ColourPageIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

// ---- The controls of a real check box

// What a check box shows and reads back after BM_SETCHECK with each state the pages' data exchange hands it
// (0, 1 and 2; a value outside 0..2 the exchange hands over as 0): a two-state auto check box, the kind of
// every box bound to an option, shows the third state as checked and reads it back as 1; only a three-state
// box keeps it.
TEST(CheckBoxControl, ATwoStateBoxShowsTheThirdStateChecked) {
    const HWND parent = ::CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr,
                                          ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    struct Box {
        DWORD style;
        const char* name;
        std::vector<LRESULT> reads; // BM_GETCHECK after BM_SETCHECK 0, 1, 2
    };
    const Box boxes[] = {
        {BS_AUTOCHECKBOX, "auto check box", {BST_UNCHECKED, BST_CHECKED, BST_CHECKED}},
        {BS_CHECKBOX, "check box", {BST_UNCHECKED, BST_CHECKED, BST_CHECKED}},
        {BS_AUTO3STATE, "three-state box", {BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE}},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        const HWND button = ::CreateWindowExA(0, "BUTTON", "box", WS_CHILD | WS_VISIBLE | box.style, 0, 0,
                                              100, 20, parent, nullptr, ::GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(button, nullptr);
        for (WPARAM state = 0; state < box.reads.size(); ++state) {
            ::SendMessageA(button, BM_SETCHECK, state, 0);
            EXPECT_EQ(::SendMessageA(button, BM_GETCHECK, 0, 0), box.reads[state]) << "state " << state;
            // The box paints what it reads back: the state bits of BM_GETSTATE.
            EXPECT_EQ(::SendMessageA(button, BM_GETSTATE, 0, 0) & 3, box.reads[state]) << "state " << state;
        }
        ::DestroyWindow(button);
    }
    ::DestroyWindow(parent);
}

// ---- The table

// A control of the table: by the option of its row (the first row of the option on the page or its shown
// pane), or by its id where the row's option is shown by several controls.
struct Control {
    OptionKey key;
    int id = 0;
};

// What a control of a row shows: a check box its state, a radio group the position of its checked button
// (-1: none), a list its selected position. The control of the option's first row, or the control `id` where
// several rows show the option.
struct Shows {
    OptionKey key;
    int value;
    int id = 0;
};

struct ShownCase {
    const char* name;
    int pageType;
    PrinterModelT model;
    Values values; // over the model's factory defaults
    std::vector<Shows> shows;
    std::vector<Control> disabled;
    std::vector<Control> enabled;
    // What leaving the untouched page writes whatever it shows (a page's forced values); nothing else
    // changes.
    Values stored = {};
};

constexpr PrinterModelT kModel = kDefaultModel;

// The output page's extended staple values (30: the staple of the trimming unit) are not offered on model 1.
constexpr PrinterModelT kModelWithoutTrimmingStaple = 1;
constexpr PrinterModelT kModelWithFinisher = 15;

const ShownCase kCases[] = {
    // ---- Unset values and values a list lacks, shown as the page shows them
    {"user information: an unset cover page shows the box clear",
     PageType_UserInfo2,
     kModel,
     {{key::BS_PRINT, "-1"}},
     {{key::BS_PRINT, 0}},
     {{key::BS_COMMENT}},
     {}},
    {"index print: an unset index print shows the box clear",
     PageType_IndexPrint,
     kModel,
     {{key::OUT_IDXPRN, "-1"}},
     {{key::OUT_IDXPRN, 0}},
     {{key::OUT_IDXSTF}, {key::OUT_IDXTRY}, {key::OUT_IDXWT}},
     {}},
    {"paper and pages: unset chosen records show the box clear",
     PageType_Page,
     kModel,
     {{key::PG_RECDV, "1"}, {key::PG_RECSPC, "-1"}},
     {{key::PG_RECSPC, 0}},
     {{key::PG_RECSPN}},
     {{key::PG_RECSPC}}},
    {"CMYK detail: an unset CMYK correction shows the box clear",
     PageType_ColorDetailCMYK,
     kModel,
     {{key::CL_CMYKM, "-1"}},
     {{key::CL_CMYKM, 0}},
     {{key::CL_SIMLT}},
     {}},
    {"RGB detail: an unset RGB correction shows none",
     PageType_ColorDetailRGB,
     kModel,
     {{key::CL_RGBMD, "-1"}},
     {{key::CL_RGBMD, 0, IDC_RGB_CORRECTION}, {key::CL_RGBMD, 0, IDC_RGB_PHOTO_CHECK}},
     {{key::CL_GAMMA},
      {key::CL_WHITE},
      {key::CL_BRGT},
      {key::CL_CNTR},
      {key::CL_VIVD},
      {key::CL_RCODI},
      {key::CL_AWBA},
      {key::CL_PSCR}},
     {}},
    {"output: an output tray the model lacks shows automatic",
     PageType_OutPut,
     kModelWithFinisher,
     {{key::OUT_TRAY, "17"}, {key::OUT_PBSTF, "0"}},
     {{key::OUT_TRAY, 0}},
     {{key::OUT_DFAS}},
     {}},
    {"output: a staple the model lacks shows none",
     PageType_OutPut,
     kModelWithoutTrimmingStaple,
     {{key::OUT_STPL, "30"}},
     {{key::OUT_STPL, 0}},
     {{key::OUT_TRM}, {key::OUT_SQF}},
     {{key::OUT_FACE}, {key::OUT_FRST}}},
    {"output: a punch the model lacks shows none, mixed sizes ask nothing",
     PageType_OutPut,
     kModelWithFinisher,
     {{key::OUT_PNCH, "5"}, {key::OUT_SMX, "1"}},
     {{key::OUT_PNCH, 0}},
     {},
     {}},
    {"output: an unset staple shows none, mixed sizes ask nothing",
     PageType_OutPut,
     kModelWithFinisher,
     {{key::OUT_STPL, "-1"}, {key::OUT_SMX, "1"}},
     {{key::OUT_STPL, 0}},
     {},
     {}},
    {"layout output: a sheet range the list lacks shows all",
     PageType_LayoutOutput,
     kModel,
     {{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "2"}},
     {{key::OUT_IMSR, 0}},
     {{key::OUT_IMSN}},
     {}},
    {"layout output: a sheet range the list lacks asks nothing of chosen records",
     PageType_LayoutOutput,
     kModel,
     {{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "2"}, {key::PG_RECDV, "1"}, {key::PG_RECSPC, "1"}},
     {{key::OUT_IMSR, 0}},
     {{key::OUT_IMSN}},
     {}},
    {"print position: an unset adjustment shows the box clear",
     PageType_PrintPosition,
     kModel,
     {{key::OUT_PRPS, "-1"}},
     {{key::OUT_PRPS, 0}},
     {{key::OUT_PRPSB},
      {key::OUT_PPSW},
      {key::OUT_PPSL},
      {key::OUT_PPSWM},
      {key::OUT_PPSLM},
      {key::OUT_PPRW},
      {key::OUT_PPRL},
      {key::OUT_PPRWM},
      {key::OUT_PPRLM}},
     {}},
    {"pagination: unset numbering shows the box clear, an empty sheet list asks nothing",
     PageType_Pagination,
     kModel,
     {{key::OUT_PAGI, "-1"}, {key::OUT_PGSR, "1"}, {key::OUT_PGSS, ""}},
     {{key::OUT_PAGI, 0}},
     {{key::OUT_PGSS}, {key::OUT_PGSR}},
     {}},
    {"memo: an unset memo shows the box clear, an empty comment asks nothing",
     PageType_Memo,
     kModel,
     {{key::SP_MEMO, "-1"}, {key::SP_MEMOT, "3"}, {key::MEMO_CMT, ""}},
     {{key::SP_MEMO, 0}},
     {{key::MEMO_CMT}, {key::SP_MEMOT}},
     {}},
    {"inserted paper: unset per-set insertion shows the box clear",
     PageType_InsertPaper,
     kModel,
     {{key::OUT_SPRT, "-1"}},
     {{key::OUT_SPRT, 0, IDC_INS_PER_SET}, {key::OUT_SPRT, 0, IDC_INS_PER_UNIT}},
     {{key::OUT_SPOS}, {key::OUT_STRAY}},
     {}},
    {"mixed sizes: unset mixed-size printing shows the box clear",
     PageType_MixSize,
     kModel,
     {{key::OUT_SMX, "-1"}},
     {{key::OUT_SMX, 0}},
     {{key::OUT_SMXFSZ}},
     {}},
    {"imposition: a saddle choice the list lacks shows none",
     PageType_Imposition,
     kModel,
     {{key::OUT_IMPO, "1"}, {key::OUT_IMFN, "99"}},
     {{key::OUT_IMFN, 0}},
     {{key::OUT_ITRM}, {key::OUT_ISQF}},
     {}},
    {"booklet: a saddle choice the list lacks shows none",
     PageType_Booklet,
     kModel,
     {{key::OUT_BKLP, "1"}, {key::OUT_BKLT, "99"}},
     {{key::OUT_BKLT, 0}},
     {{key::OUT_BTRM}, {key::OUT_BSQF}},
     {}},
    {"repeat print: an output size the list lacks shows its first entry",
     PageType_RepeatPrint,
     kModel,
     {{key::RPT_RPTP, "1"}, {key::RPT_OPSZ, "500"}},
     {{key::RPT_OPSZ, 0}},
     {{key::RPT_OPSX}, {key::RPT_OPSY}},
     {}},
    {"watermark: an unset watermark shows the box clear",
     PageType_WaterMark,
     kModel,
     {{key::OUT_WTMK, "-1"}},
     {{key::OUT_WTMK, 0}},
     {{key::OUT_WTNO}},
     {}},
    {"clear toner: unset special toner shows the box clear",
     PageType_Clear,
     kModel,
     {{key::OUT_UCT, "-1"}},
     {{key::OUT_UCT, 0}},
     {{key::OUT_CPM}},
     {}},
    {"imposition page numbers: unset page numbers show the box clear",
     PageType_ImpositionPagination,
     kModel,
     {{key::OUT_IMPO, "1"}, {key::OUT_IMPG, "-1"}},
     {{key::OUT_IMPG, 0}},
     {{key::OUT_IMPGS}},
     {}},
    {"paper setting: a paper type the list lacks is checked as the first listed type",
     PageType_PaperSetting,
     kModel,
     {{key::OUT_BOTH, "1"}, {key::PG_PTYPE, "255"}},
     {{key::PG_PTYPE, 0}},
     {},
     {}},
};

// A check box over an on/off option shows a stored value as the page's data exchange hands it to the box:
// 0, 1 and 2 as they are (a 2 checked, as the two-state box shows it), anything else clear; the rules judge
// the state shown. A radio group whose stored value matches none of its buttons checks none, where its page
// turns only the unset value into its first button.
const ShownCase kOddChoiceCases[] = {
    {"watermark: a stored 2 shows the box ticked",
     PageType_WaterMark,
     kModel,
     {{key::OUT_WTMK, "2"}},
     {{key::OUT_WTMK, 1}},
     {},
     {{key::OUT_WTNO}}},
    {"watermark: a stored 7 shows the box clear",
     PageType_WaterMark,
     kModel,
     {{key::OUT_WTMK, "7"}},
     {{key::OUT_WTMK, 0}},
     {{key::OUT_WTNO}},
     {}},
    {"repeat print: a stored 2 shows even margins ticked",
     PageType_RepeatPrint,
     kModel,
     {{key::RPT_RPTP, "1"}, {key::RPT_BLNK, "2"}},
     {{key::RPT_BLNK, 1}},
     {{key::RPT_BPTX}, {key::RPT_MGNX}},
     {}},
    {"security: a stored 2 shows the mail notification ticked",
     PageType_UserInfo,
     kModel,
     {{key::OT_MNJE, "2"}, {key::USR_MLAD, "a@b"}},
     {{key::OT_MNJE, 1}},
     {},
     {{key::USR_MLAD}}},
    {"preflight: a stored 2 shows the PDF export ticked",
     PageType_SoftProof,
     kModel,
     {{key::PR_SPPDFX, "2"}, {key::PR_PDFXD, "0"}, {key::PR_PDFXF, "C:\\Jobs"}},
     {{key::PR_SPPDFX, 1}},
     {},
     {{key::PR_PDFX}}},
    {"spot colour: a stored 2 shows the composite correction ticked",
     PageType_ColorSpot,
     kModel,
     {{key::CL_SPOTM, "2"}},
     {{key::CL_SPOTM, 1}},
     {},
     {}},
    {"colour: a stored 2 shows the raster correction ticked",
     PageType_Color,
     kModel,
     {{key::OT_RASCC, "2"}},
     {{key::OT_RASCC, 1}},
     {},
     {}},
    {"pagination: a stored 2 shows numbering ticked",
     PageType_Pagination,
     kModel,
     {{key::OUT_PAGI, "2"}, {key::OUT_PGSR, "0"}},
     {{key::OUT_PAGI, 1}},
     {},
     {{key::OUT_PGSR}}},
    {"basic: an unset spool option shows the first button",
     PageType_Basic,
     kModel,
     {{key::SP_SPOPT, "-1"}},
     {{key::SP_SPOPT, 0}},
     {},
     {}},
    {"basic: a spool option of no button checks none",
     PageType_Basic,
     kModel,
     {{key::SP_SPOPT, "3"}},
     {{key::SP_SPOPT, -1}},
     {{key::SP_SPRIP}},
     {}},
    {"spool: a spool option of no button checks none",
     PageType_Spool,
     kModel,
     {{key::SP_SPOPT, "5"}},
     {{key::SP_SPOPT, -1}},
     {{key::SP_SPRIP}},
     {}},
    {"RIP: an unset RIP kind shows CPSI",
     PageType_RIP,
     kModel,
     {{key::BS_RIPMODE, "-1"}},
     {{key::BS_RIPMODE, 0}},
     {},
     {}},
    {"RIP: a RIP kind of no button checks none",
     PageType_RIP,
     kModel,
     {{key::BS_RIPMODE, "2"}},
     {{key::BS_RIPMODE, -1}},
     {},
     {}},
    {"repeat print: a RIP size of no button checks none",
     PageType_RepeatPrint,
     kModel,
     {{key::RPT_RPTP, "1"}, {key::RPT_RIPS, "2"}},
     {{key::RPT_RIPS, -1}},
     {},
     {}},
    {"graphics: an unset title shows none",
     PageType_Graphics,
     kModel,
     {{key::GR_PTITL, "-1"}},
     {{key::GR_PTITL, 0}},
     {{key::GR_TITLE}},
     {}},
    {"graphics: title mode 3 checks no button",
     PageType_Graphics,
     kModel,
     {{key::GR_PTITL, "3"}},
     {{key::GR_PTITL, -1}},
     {},
     {}},
    {"graphics: title mode 7 checks no button",
     PageType_Graphics,
     kModel,
     {{key::GR_PTITL, "7"}},
     {{key::GR_PTITL, -1}},
     {},
     {}},
};

// The controls of the table's rows on the page or its shown pane.
HWND ControlOfKey(CPrintOptionPropPage& page, OptionKey key) {
    for (const sheet::PageBinding& row : page.GetBindings())
        if (row.key == key && page.IsRowPresent(row))
            return ControlWindow(page, row.controlId);
    return nullptr;
}
HWND ControlOfCase(CPrintOptionPropPage& page, const Control& control) {
    return control.id != 0 ? ControlWindow(page, control.id) : ControlOfKey(page, control.key);
}
std::string NameOf(const Control& control) {
    return control.id != 0 ? std::to_string(control.id) : std::string(control.key);
}

// What the controls of the option's first present row show (see Shows); nullopt without such a row.
std::optional<int> ShownValue(CPrintOptionPropPage& page, OptionKey key) {
    for (const sheet::PageBinding& row : page.GetBindings()) {
        if (row.key != key || !page.IsRowPresent(row))
            continue;
        if (sheet::ShownKind(row) == sheet::BindingKindT::Radio) {
            int checked = -1;
            for (int i = 0; i < row.radio.count; ++i)
                if (const HWND button = ControlWindow(page, sheet::RadioButtonId(row, i));
                    button != nullptr && ::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    checked = i;
            return checked;
        }
        if (const HWND control = ControlWindow(page, row.controlId))
            return ChoiceState(control);
        return std::nullopt;
    }
    return std::nullopt;
}

// One sheet of the printer mode with the page classes of the table (and a plain stand-in to leave them for).
class TableSheet {
public:
    explicit TableSheet(const std::vector<int>& pageTypes) {
        for (int pageType : pageTypes) {
            const int slot = FindPageSlot(pageType, SheetMode_Printer);
            if (const RegisteredPage* page = FindRegisteredPage(slot))
                m_Registrations.push_back(std::make_unique<ScopedPageRegistration>(slot, page->factory));
        }
        m_Fixture.emplace(sheettest::SheetFixture::Options{
            .mode = SheetMode_Printer, .pageInfoName = PageInfoCopy(), .pageTypes = {kStandInPageType}});
    }
    sheettest::CTestPropSheet& Sheet() { return m_Fixture->Sheet(); }
    void Load(const ddb::CPrintOption& record, PrinterModelT model) {
        m_Record = record;
        m_Model = model;
        ddb::CPrintOption defaults;
        SetDefaultSettings(defaults, model);
        m_Defaults.m_Record = defaults.m_Record;
        Sheet().SetOptionData(0, &m_Record, &m_Defaults, nullptr, 1, &m_Model, 0, nullptr, nullptr, 1, 0);
    }
    int PositionOf(const CPropertyPage* page) {
        for (int i = 0; i < Sheet().GetPageCount(); ++i)
            if (Sheet().CPropertySheet::GetPage(i) == page)
                return i;
        return -1;
    }
    CPrintOptionPropPage* Show(int pageType) {
        auto* page = dynamic_cast<CPrintOptionPropPage*>(Sheet().GetPageObject(pageType));
        if (page == nullptr || Sheet().SelectPage(PositionOf(page)) == 0 || Sheet().GetActivePage() != page)
            return nullptr;
        return page;
    }
    bool LeaveForStandIn() {
        Sheet().SelectPage(PositionOf(Sheet().GetPageObject(kStandInPageType)));
        return dynamic_cast<CPrintOptionPropPage*>(Sheet().GetActivePage()) == nullptr;
    }

private:
    ddb::CPrintOption m_Record;
    ddb::CPrintOptionTemplate m_Defaults;
    int m_Model = kModel;
    std::vector<std::unique_ptr<ScopedPageRegistration>> m_Registrations;
    std::optional<sheettest::SheetFixture> m_Fixture;
};

void RunShownCases(std::span<const ShownCase> cases) {
    std::vector<int> pageTypes;
    for (const ShownCase& c : cases)
        if (std::find(pageTypes.begin(), pageTypes.end(), c.pageType) == pageTypes.end())
            pageTypes.push_back(c.pageType);
    ScriptedServices services;
    TableSheet sheet(pageTypes);
    ModalScript script;
    script.Then([&](CWnd&) {
        for (const ShownCase& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(sheet.LeaveForStandIn());
            const ddb::CPrintOption record = WithValues(c.values, c.model);
            sheet.Load(record, c.model);
            CPrintOptionPropPage* page = sheet.Show(c.pageType);
            ASSERT_NE(page, nullptr) << "the page was not shown";
            for (const Shows& shows : c.shows) {
                if (shows.id != 0) {
                    const HWND control = ControlWindow(*page, shows.id);
                    ASSERT_NE(control, nullptr) << shows.id;
                    EXPECT_EQ(ChoiceState(control), shows.value)
                        << shows.key << " (" << shows.id << ") shows";
                } else {
                    EXPECT_EQ(ShownValue(*page, shows.key), std::optional(shows.value))
                        << shows.key << " shows";
                }
            }
            for (const Control& control : c.disabled) {
                const HWND window = ControlOfCase(*page, control);
                ASSERT_NE(window, nullptr) << NameOf(control);
                EXPECT_FALSE(::IsWindowEnabled(window)) << NameOf(control) << " is enabled";
            }
            for (const Control& control : c.enabled) {
                const HWND window = ControlOfCase(*page, control);
                ASSERT_NE(window, nullptr) << NameOf(control);
                EXPECT_TRUE(::IsWindowVisible(window) && ::IsWindowEnabled(window))
                    << NameOf(control) << " is not shown enabled";
            }
            // Left untouched: no question and no message, and the record keeps every value as stored.
            services.messageBoxes.clear();
            services.AnswerUnscriptedMessageBoxes(IDOK);
            const bool left = sheet.LeaveForStandIn();
            services.ClearUnscriptedAnswer();
            EXPECT_TRUE(left) << "the page refused to be left";
            for (const auto& box : services.messageBoxes)
                ADD_FAILURE() << "a box on leaving: " << box.text;
            services.messageBoxes.clear();
            if (!left) {
                // The next case starts from a page that lets itself be left.
                sheet.Load(WithValues(Values{}, c.model), c.model);
                page->SendMessage(UM_RELOADPAGE);
                services.AnswerUnscriptedMessageBoxes(IDOK);
                sheet.LeaveForStandIn();
                services.ClearUnscriptedAnswer();
                services.messageBoxes.clear();
                continue;
            }
            EXPECT_TRUE(SameBytes(sheet.Sheet().m_WorkingOption, With(c.stored, record)))
                << "leaving the page untouched changed the record";
        }
        sheet.Sheet().PressButton(PSBTN_CANCEL);
    });
    sheet.Sheet().DoModal();
    EXPECT_TRUE(script.Finished());
}

TEST(ShownValues, TheRulesJudgeWhatThePageShows) {
    RunShownCases(kCases);
}

TEST(ShownValues, OddValuesInBoxesAndRadioGroups) {
    RunShownCases(kOddChoiceCases);
}

} // namespace
