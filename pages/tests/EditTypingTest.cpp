// The edit fields of every option page, as the user types into them: each edit is the control class its page
// names (option edit, single-byte edit, decimal edit, page-list edit, or a plain edit), and takes or refuses
// a letter, a double-byte character and a minus as that class and its settings say; typing past its byte
// limit (a double-byte character counting two) is refused with a beep, and a paste takes what fits without
// splitting a character; what the edit shows after typing is what the record gets when the page stores.
// One table over the pages: the pages of the printer mode in one sheet, those of the 1-bit TIFF modes in
// another; each page is shown over its record and its edits are reached where the record puts them (the
// layout output page once per layout). Every edit row of every page shown is in the table.
#include "../booklet/BookletResources.h"
#include "../cleartoner/ClearTonerResources.h"
#include "../formprint/FormPrintResources.h"
#include "../graphics/GraphicsResources.h"
#include "../imposition/ImpositionResources.h"
#include "../insertpaper/InsertPaperResources.h"
#include "../jobinfo/JobInfoResources.h"
#include "../layoutoutput/LayoutOutputResources.h"
#include "../memo/MemoResources.h"
#include "../mixsize/MixSizeResources.h"
#include "../output/OutputResources.h"
#include "../pagination/PaginationResources.h"
#include "../preflight/PreflightResources.h"
#include "../pressim/PressSimResources.h"
#include "../printposition/PrintPositionResources.h"
#include "../repeat/RepeatResources.h"
#include "../security/SecurityResources.h"
#include "../warning/WarningResources.h"
#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/PageSheet.h"

#include "RegisteredPages.h"

#include "pages/PageResources.h"

#include "controls/Edits.h"
#include "device/PageInfo.h"
#include "optionmodel/PaperGeometry.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/PageRegistry.h"
#include "resources/StringIds.h"
#include "sheet/test/SheetFixture.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using sheet::BindingKindT;
using sheet::PageBinding;

// The control class of an edit, as its page makes it.
enum class EditT {
    Plain,      // an ordinary EDIT control
    Option,     // CPrintOptionPropEdit
    SingleByte, // CCharacterEdit with SingleByteCharFilter
    Decimal,    // CPrintOptFloatEdit
    PageList,   // CPrintOptPageEdit
    Other,      // any other class
};

const char* Name(EditT type) {
    constexpr const char* names[] = {
        "plain edit",         "CPrintOptionPropEdit", "CCharacterEdit (single-byte)",
        "CPrintOptFloatEdit", "CPrintOptPageEdit",    "another class"};
    return names[static_cast<int>(type)];
}

EditT ClassOf(HWND edit) {
    CWnd* object = CWnd::FromHandlePermanent(edit);
    if (object == nullptr)
        return EditT::Plain;
    if (dynamic_cast<CPrintOptFloatEdit*>(object) != nullptr)
        return EditT::Decimal;
    if (dynamic_cast<CPrintOptPageEdit*>(object) != nullptr)
        return EditT::PageList;
    if (auto* filtered = dynamic_cast<CCharacterEdit*>(object))
        return filtered->charFilter == &controls::SingleByteCharFilter ? EditT::SingleByte : EditT::Other;
    if (typeid(*object) == typeid(CPrintOptionPropEdit))
        return EditT::Option;
    return EditT::Other;
}

// The keys typed into the emptied edit that it takes.
enum Keys : unsigned {
    kNone = 0,
    kLetter = 1,     // "a"
    kDoubleByte = 2, // "あ", its lead byte and trail byte
    kMinus = 4,      // "-"
    kAll = kLetter | kDoubleByte | kMinus,
};

const std::string kDoubleByteChar = testsupport::Cp932("あ");

// One edit of a page: its class, the keys it takes, its byte limit (0: not checked: a plain edit's limit
// counts characters, a read-only edit takes no typing), and a text typed key by key with what the edit then
// shows, which the record gets when the page stores (none: the page stores nothing of it here).
struct EditCase {
    int pageType;
    int controlId;
    EditT editClass;
    unsigned takes;
    unsigned limit;
    std::string typed;
    std::string shown;
};

// A text of n double-byte characters.
std::string DoubleBytes(unsigned n) {
    std::string text;
    for (unsigned i = 0; i < n; ++i)
        text += kDoubleByteChar;
    return text;
}
// An option edit of text limited to `limit` bytes: typed one double-byte character more than fits.
EditCase TextEdit(int pageType, int id, unsigned limit, EditT type = EditT::Option) {
    return {pageType, id, type, kAll, limit, DoubleBytes(limit / 2 + 1), DoubleBytes(limit / 2)};
}
// A single-byte edit limited to `limit` bytes: typed one letter past the limit.
EditCase SingleByteEdit(int pageType, int id, unsigned limit) {
    return {pageType,
            id,
            EditT::SingleByte,
            kLetter | kMinus,
            limit,
            std::string(limit + 1, 'x'),
            std::string(limit, 'x')};
}
// An option edit of digits.
EditCase DigitsEdit(int pageType, int id, unsigned limit, const char* number) {
    return {pageType, id, EditT::Option, kNone, limit, number, number};
}
// A decimal edit (with or without a minus), at most `limit` characters.
EditCase DecimalEdit(int pageType, int id, unsigned limit, const char* number, bool minus = false) {
    return {pageType, id, EditT::Decimal, minus ? kMinus : kNone, limit, number, number};
}
EditCase PageListEdit(int pageType, int id, unsigned limit) {
    return {pageType, id, EditT::PageList, kMinus, limit, "1-3,5", "1-3,5"};
}
// An edit the user cannot type into (read-only): its class only.
EditCase ReadOnlyEdit(int pageType, int id, EditT type) {
    return {pageType, id, type, kNone, 0, {}, {}};
}
// A stock name: an option edit of the block's name (its store is the stock block's); a name of double-byte
// characters is held to the name's bytes as it is typed, not cut when stored.
EditCase StockEdit(int pageType, int id) {
    return TextEdit(pageType, id, 510);
}
// An edit typed into without a store here (the attached job's name: no job in these sheets).
EditCase Unstored(EditCase c) {
    c.typed.clear();
    c.shown.clear();
    return c;
}

// A page shown over a record (options over the factory defaults) and its edits there.
struct PageVisit {
    const char* name;
    int pageType;
    Values values;
    std::vector<EditCase> edits;
};

std::vector<PageVisit> PrinterModeVisits() {
    return {
        {"paper and pages",
         PageType_Page,
         {{key::PG_PSIZE, "20"}},
         {DigitsEdit(PageType_Page, IDC_PAGE_COPIES, 4, "12"), StockEdit(PageType_Page, IDC_PAGE_STOCK_EDIT),
          PageListEdit(PageType_Page, IDC_PAGE_LIST, 255), DigitsEdit(PageType_Page, IDC_PAGE_RECPG, 4, "3"),
          PageListEdit(PageType_Page, IDC_PAGE_RECSPN, 255),
          DecimalEdit(PageType_Page, IDC_PAGE_WIDTH, 7, "200.5"),
          DecimalEdit(PageType_Page, IDC_PAGE_LENGTH, 7, "250")}},
        {"paper setting",
         PageType_PaperSetting,
         {},
         {DigitsEdit(PageType_PaperSetting, IDC_PAPER_WEIGHT_VALUE, 3, "100"),
          DigitsEdit(PageType_PaperSetting, IDC_PAPER_SHEETS, 3, "12")}},
        {"basic",
         PageType_Basic,
         {},
         {Unstored(TextEdit(PageType_Basic, IDC_BASIC_JOBNAME, 255)),
          DigitsEdit(PageType_Basic, IDC_BASIC_COPIES, 4, "12"),
          StockEdit(PageType_Basic, IDC_BASIC_STOCK_EDIT),
          PageListEdit(PageType_Basic, IDC_BASIC_PAGELIST, 255)}},
        {"user information",
         PageType_UserInfo2,
         {},
         {TextEdit(PageType_UserInfo2, IDC_USER_NAME, 31),
          SingleByteEdit(PageType_UserInfo2, IDC_USER_ACCOUNT, 31),
          TextEdit(PageType_UserInfo2, IDC_USER_COMMENT, 255),
          TextEdit(PageType_UserInfo2, IDC_USER_OUTPUT, 512)}},
        {"output",
         PageType_OutPut,
         {},
         {DigitsEdit(PageType_OutPut, IDC_OUT_OFFSET_UNIT, 4, "12"),
          DigitsEdit(PageType_OutPut, IDC_OUT_FOLD_SHEETS, 2, "3"),
          DecimalEdit(PageType_OutPut, IDC_OUT_FINISHED_SIZE, 6, "150.25")}},
        {"inserted paper",
         PageType_InsertPaper,
         {},
         {DigitsEdit(PageType_InsertPaper, IDC_INS_UNIT, 4, "12"),
          StockEdit(PageType_InsertPaper, IDC_INS_SET_STOCK_EDIT),
          StockEdit(PageType_InsertPaper, IDC_INS_START_STOCK_EDIT),
          StockEdit(PageType_InsertPaper, IDC_INS_END_STOCK_EDIT)}},
        {"booklet",
         PageType_Booklet,
         {{key::OUT_BKLP, "1"}},
         {DecimalEdit(PageType_Booklet, IDC_BKL_MARGIN, 7, "12.5"),
          DecimalEdit(PageType_Booklet, IDC_BKL_CREEP, 7, "1.25"),
          DigitsEdit(PageType_Booklet, IDC_BKL_SHEETS, 2, "5"),
          DecimalEdit(PageType_Booklet, IDC_BKL_FINISHED_SIZE, 6, "150.5")}},
        {"imposition",
         PageType_Imposition,
         {{key::OUT_IMPO, "1"}},
         {StockEdit(PageType_Imposition, IDC_IMPO_COVER_STOCK_EDIT),
          StockEdit(PageType_Imposition, IDC_IMPO_BODY_STOCK_EDIT),
          DecimalEdit(PageType_Imposition, IDC_IMPO_FINISHED_SIZE, 6, "150.5")}},
        {"repeat print",
         PageType_RepeatPrint,
         {{key::RPT_RPTP, "1"}},
         {DecimalEdit(PageType_RepeatPrint, IDC_RPT_WIDTH, 7, "200"),
          DecimalEdit(PageType_RepeatPrint, IDC_RPT_LENGTH, 7, "250.25"),
          DecimalEdit(PageType_RepeatPrint, IDC_RPT_ORIGIN_X, 7, "10"),
          DecimalEdit(PageType_RepeatPrint, IDC_RPT_ORIGIN_Y, 7, "10.5"),
          DecimalEdit(PageType_RepeatPrint, IDC_RPT_MARGIN_X, 7, "2"),
          DecimalEdit(PageType_RepeatPrint, IDC_RPT_MARGIN_Y, 7, "2.75")}},
        {"layout output, imposition",
         PageType_LayoutOutput,
         {{key::OUT_IMPO, "1"}},
         {PageListEdit(PageType_LayoutOutput, IDC_IMPO_SHEETS, 255),
          DecimalEdit(PageType_LayoutOutput, IDC_IMPO_WIDTH, 7, "200"),
          DecimalEdit(PageType_LayoutOutput, IDC_IMPO_LENGTH, 7, "250.5"),
          StockEdit(PageType_LayoutOutput, IDC_IMPO_STOCK_EDIT)}},
        {"layout output, booklet",
         PageType_LayoutOutput,
         {{key::OUT_BKLP, "1"}},
         {DecimalEdit(PageType_LayoutOutput, IDC_BKL_WIDTH, 7, "200.5"),
          DecimalEdit(PageType_LayoutOutput, IDC_BKL_LENGTH, 7, "250"),
          StockEdit(PageType_LayoutOutput, IDC_BKL_COVER_STOCK_EDIT),
          StockEdit(PageType_LayoutOutput, IDC_BKL_BODY_STOCK_EDIT)}},
        {"print position",
         PageType_PrintPosition,
         {{key::OUT_PRPS, "1"}},
         {DecimalEdit(PageType_PrintPosition, IDC_PRPOS_FRONT_X, 7, "-12.5", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_FRONT_Y, 7, "12.25", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_FRONT_XM, 7, "-2.5", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_FRONT_YM, 7, "2", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_BACK_X, 7, "1", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_BACK_Y, 7, "-244", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_BACK_XM, 7, "10", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_BACK_YM, 7, "-0.5", true)}},
        {"memo",
         PageType_Memo,
         {{key::SP_MEMO, "1"}, {key::SP_MEMOT, "1"}},
         {TextEdit(PageType_Memo, IDC_MEMO_COMMENT, 64)}},
        {"pagination",
         PageType_Pagination,
         {{key::OUT_PAGI, "1"}, {key::OUT_PGOWSTN, "1"}},
         {DigitsEdit(PageType_Pagination, IDC_PGN_START, 9, "123456789"),
          PageListEdit(PageType_Pagination, IDC_PGN_SHEETS, 255)}},
        {"clear toner",
         PageType_Clear,
         {},
         {TextEdit(PageType_Clear, IDC_CLEAR_COLOUR_SPEC, 512),
          TextEdit(PageType_Clear, IDC_CLEAR_SPOT_PLATE_TEXT, 512)}},
        {"form print",
         PageType_FormPrint,
         {},
         {SingleByteEdit(PageType_FormPrint, IDC_FORM_PASSWORD, 31),
          DigitsEdit(PageType_FormPrint, IDC_FORM_NUMBER, 3, "123"),
          TextEdit(PageType_FormPrint, IDC_FORM_NAME, 255)}},
        {"mixed size",
         PageType_MixSize,
         {},
         {ReadOnlyEdit(PageType_MixSize, IDC_MIX_OTHER_SIZE, EditT::Option)}},
        {"press simulation",
         PageType_2CPressSim,
         {},
         {TextEdit(PageType_2CPressSim, IDC_PRESSIM_C_TEXT, 64),
          TextEdit(PageType_2CPressSim, IDC_PRESSIM_M_TEXT, 64),
          TextEdit(PageType_2CPressSim, IDC_PRESSIM_Y_TEXT, 64),
          TextEdit(PageType_2CPressSim, IDC_PRESSIM_K_TEXT, 64),
          TextEdit(PageType_2CPressSim, IDC_PRESSIM_S_TEXT, 512)}},
        {"warnings",
         PageType_Warning,
         {},
         {DigitsEdit(PageType_Warning, IDC_WARNING_INK_EDIT, 3, "250"),
          DecimalEdit(PageType_Warning, IDC_WARNING_WIDTH_EDIT, 0, "0.125"),
          DigitsEdit(PageType_Warning, IDC_WARNING_QR_LEVEL, 3, "100")}},
        {"preflight",
         PageType_SoftProof,
         {},
         {DigitsEdit(PageType_SoftProof, IDC_PREFLIGHT_RESOLUTION, 4, "300"),
          // No limit on the page: a path longer than its field is refused when the page is left.
          {PageType_SoftProof, IDC_PREFLIGHT_FOLDER, EditT::Option, kAll, 0, "C:\\out", "C:\\out"}}},
        {"graphics", PageType_Graphics, {}, {TextEdit(PageType_Graphics, IDC_GR_TITLE, 31)}},
        {"security",
         PageType_UserInfo,
         {},
         {SingleByteEdit(PageType_UserInfo, IDC_SECURITY_PASSWORD, 31),
          SingleByteEdit(PageType_UserInfo, IDC_SECURITY_MAIL_ADDRESS, 128),
          SingleByteEdit(PageType_UserInfo, IDC_SECURITY_USER_ID, 32),
          SingleByteEdit(PageType_UserInfo, IDC_SECURITY_AUTH_PASSWORD, 12),
          Unstored(SingleByteEdit(PageType_UserInfo, IDC_SECURITY_ACCOUNT, 32))}},
        {"job information",
         PageType_Info,
         {},
         {Unstored(TextEdit(PageType_Info, IDC_INFO_JOBNAME, 255)),
          ReadOnlyEdit(PageType_Info, IDC_INFO_FILENAME, EditT::Plain),
          ReadOnlyEdit(PageType_Info, IDC_INFO_STATUS, EditT::Option)}},
        {"template information",
         PageType_InfoTemp,
         {},
         {ReadOnlyEdit(PageType_InfoTemp, IDC_TEMPLATE_NAME, EditT::Option),
          TextEdit(PageType_InfoTemp, IDC_TEMPLATE_COMMENT, 255)}},
    };
}

// The 1-bit TIFF print position's front shifts start at 0, yet a minus may be typed (the range refuses it).
std::vector<PageVisit> OneBitVisits() {
    return {
        {"1-bit TIFF basic",
         PageType_1BitTiffBasic,
         {},
         {Unstored(TextEdit(PageType_1BitTiffBasic, IDC_BASIC_JOBNAME, 255)),
          DigitsEdit(PageType_1BitTiffBasic, IDC_BASIC_COPIES, 4, "12")}},
        {"1-bit TIFF print position",
         PageType_PrintPosition,
         {{key::OUT_PRPS, "1"}},
         {DecimalEdit(PageType_PrintPosition, IDC_PRPOS_FRONT_X, 7, "12.5", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_FRONT_Y, 7, "0", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_FRONT_XM, 7, "-2.5", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_FRONT_YM, 7, "2", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_BACK_X, 7, "-1", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_BACK_Y, 7, "244", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_BACK_XM, 7, "10", true),
          DecimalEdit(PageType_PrintPosition, IDC_PRPOS_BACK_YM, 7, "-0.5", true)}},
    };
}

// Puts a text on the clipboard, as the user's copy does.
void CopyToClipboard(HWND owner, const std::string& text) {
    ASSERT_TRUE(::OpenClipboard(owner));
    ::EmptyClipboard();
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    ASSERT_NE(block, nullptr);
    std::memcpy(::GlobalLock(block), text.c_str(), text.size() + 1);
    ::GlobalUnlock(block);
    EXPECT_NE(::SetClipboardData(CF_TEXT, block), nullptr);
    ::CloseClipboard();
}

// Empties the edit, with the caret at its start.
void Empty(HWND edit) {
    ::SetWindowTextA(edit, "");
    ::SendMessageA(edit, EM_SETSEL, 0, 0);
}

// The edit holds the text, with the caret at its end.
void Hold(HWND edit, const std::string& text) {
    ::SetWindowTextA(edit, text.c_str());
    ::SendMessageA(edit, EM_SETSEL, text.size(), text.size());
}

// What the page's record shows in the row (its own load for a custom row).
std::string RecordShows(CPrintOptionPropPage& page, const PageBinding& row) {
    const ddb::CPrintOption& record = *page.GetRecord();
    if (row.kind == BindingKindT::Custom)
        return row.custom.load != nullptr ? row.custom.load(page, record).text : std::string();
    return sheet::LoadBinding(row, record, page.GetBindingEnv()).text;
}

// Two texts that stand for the same thing: equal, or the same number ("12.5" and "12.50").
bool SameShown(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    char* endA = nullptr;
    char* endB = nullptr;
    const double x = std::strtod(a.c_str(), &endA);
    const double y = std::strtod(b.c_str(), &endB);
    return !a.empty() && !b.empty() && *endA == '\0' && *endB == '\0' && x == y;
}

// One edit of the shown page, its cases run over the page's record.
void RunEditCase(CPrintOptionPropPage& page, const EditCase& c, ScriptedServices& services) {
    SCOPED_TRACE("control " + std::to_string(c.controlId));
    const HWND edit = ControlOf(&page, c.controlId);
    ASSERT_NE(edit, nullptr) << "the page shows no such edit";
    EXPECT_EQ(Name(ClassOf(edit)), std::string(Name(c.editClass))) << "the control class";
    if (c.editClass == EditT::Plain)
        return; // the system's edit, whose typing is not the pages'

    // A letter, a double-byte character and a minus typed into the emptied edit.
    const std::pair<unsigned, std::string> keys[] = {
        {kLetter, "a"}, {kDoubleByte, kDoubleByteChar}, {kMinus, "-"}};
    for (const auto& [key, text] : keys) {
        Empty(edit);
        TypeChars(edit, text);
        EXPECT_EQ(TextOf(edit) == text, (c.takes & key) != 0)
            << "'" << text << "' typed into the empty edit shows '" << TextOf(edit) << "'";
    }

    if (c.limit != 0) {
        // Past the limit: one more character is refused with a beep, and so is a double-byte character
        // where one byte is left.
        const bool digits = (c.takes & kLetter) == 0;
        const std::string fill = digits ? "1" : "x";
        const std::string full(c.limit, fill[0]);
        Hold(edit, full);
        std::size_t beeps = services.beeps.size();
        TypeChars(edit, fill);
        EXPECT_EQ(TextOf(edit), full) << "a character past the limit was taken";
        EXPECT_GT(services.beeps.size(), beeps) << "no beep for a character past the limit";
        if ((c.takes & kDoubleByte) != 0) {
            const std::string almost(c.limit - 1, fill[0]);
            Hold(edit, almost);
            beeps = services.beeps.size();
            TypeChars(edit, kDoubleByteChar);
            EXPECT_EQ(TextOf(edit), almost) << "a double-byte character was taken with one byte left";
            EXPECT_GT(services.beeps.size(), beeps);
            // The full edit with its last character selected: the selection goes first, and stays gone when
            // the double-byte character then does not fit (two beeps for the lead byte, one for the trail).
            Hold(edit, full);
            ::SendMessageA(edit, EM_SETSEL, c.limit - 1, c.limit);
            beeps = services.beeps.size();
            TypeChars(edit, kDoubleByteChar);
            EXPECT_EQ(TextOf(edit), almost)
                << "the selection before a double-byte character refused for length";
            EXPECT_EQ(services.beeps.size(), beeps + 3);
        }
        // A paste takes the bytes that fit, never half a character.
        CopyToClipboard(edit, std::string(c.limit - 1, fill[0]) + kDoubleByteChar + fill);
        Empty(edit);
        ::SendMessageA(edit, WM_PASTE, 0, 0);
        EXPECT_EQ(TextOf(edit), std::string(c.limit - 1, fill[0])) << "the paste past the limit";
    }

    // Typed key by key, the edit shows what the record gets.
    if (!c.typed.empty()) {
        Empty(edit);
        TypeChars(edit, c.typed);
        EXPECT_EQ(TextOf(edit), c.shown) << "typed '" << c.typed << "'";
        const PageBinding* row = page.FindRow(c.controlId);
        ASSERT_NE(row, nullptr);
        page.StoreToRecord(page.GetRecord(), sheet::StoreT::WhatChanged);
        const std::string stored = RecordShows(page, *row);
        EXPECT_TRUE(SameShown(stored, TextOf(edit)))
            << "the edit shows '" << TextOf(edit) << "', the record gets '" << stored << "'";
    }
}

// The sheet of one sheet mode with every page the settings library registers for it, the stand-in page of
// the kit before them.
class AllPagesSheet {
public:
    AllPagesSheet(SheetModeT mode, const std::string& pageInfo) {
        for (const pagetest::RegisteredPage& page : pagetest::RegisteredPages()) {
            const PageSlot& slot = kPageSlots[static_cast<std::size_t>(page.slot)];
            if (PageSlotServesMode(slot, mode) && slot.pageType != kStandInPageType)
                m_Factories.emplace_back(page.slot, page.factory);
        }
        for (auto& [slot, factory] : m_Factories)
            m_Registrations.push_back(std::make_unique<ScopedPageRegistration>(slot, factory));
        m_Fixture.emplace(sheettest::SheetFixture::Options{
            .mode = mode, .pageInfoName = pageInfo, .pageTypes = {kStandInPageType}});
        Load(WithValues({}));
    }

    sheettest::CTestPropSheet& Sheet() { return m_Fixture->Sheet(); }
    void Load(const ddb::CPrintOption& record) {
        m_Record = record;
        Sheet().SetOptionData(0, &m_Record, &m_Defaults, nullptr, 1, &m_Model, 0, nullptr, nullptr, 1, 0);
    }
    // Shows the page of the type over the record (the page shown before is left for the stand-in first).
    CPrintOptionPropPage* Show(int pageType, const ddb::CPrintOption& record) {
        Sheet().SelectPage(0);
        Load(record);
        auto* page = dynamic_cast<CPrintOptionPropPage*>(Sheet().GetPageObject(pageType));
        if (page == nullptr)
            return nullptr;
        const int index = Sheet().GetPageIndex(page);
        return index >= 0 && Sheet().SelectPage(index) != 0 && Sheet().GetActivePage() == page ? page
                                                                                               : nullptr;
    }
    // The record again in the shown page, as after the sheet's reload.
    void Reload(CPrintOptionPropPage& page, const ddb::CPrintOption& record) {
        Load(record);
        page.SendMessage(UM_RELOADPAGE);
    }
    void Run(const std::function<void()>& steps) {
        ModalScript script;
        script.Then([&](CWnd&) {
            steps();
            Sheet().PressButton(PSBTN_CANCEL);
        });
        Sheet().DoModal();
        EXPECT_TRUE(script.Finished());
    }

private:
    std::vector<std::pair<int, PageFactory>> m_Factories;
    std::vector<std::unique_ptr<ScopedPageRegistration>> m_Registrations;
    std::optional<sheettest::SheetFixture> m_Fixture;
    ddb::CPrintOption m_Record;
    ddb::CPrintOptionTemplate m_Defaults;
    int m_Model = kDefaultModel;
};

// Every page of the visits shown in one sheet, each edit's cases run; the edit rows of each shown page are
// all in the table.
void RunVisits(AllPagesSheet& sheet, const std::vector<PageVisit>& visits, ScriptedServices& services) {
    sheet.Run([&] {
        for (const PageVisit& visit : visits) {
            SCOPED_TRACE(visit.name);
            const ddb::CPrintOption record = WithValues(visit.values);
            CPrintOptionPropPage* page = sheet.Show(visit.pageType, record);
            EXPECT_NE(page, nullptr) << "the page was not shown";
            if (page == nullptr)
                continue;
            std::set<int> listed;
            for (const EditCase& c : visit.edits) {
                listed.insert(c.controlId);
                RunEditCase(*page, c, services);
                sheet.Reload(*page, record);
            }
            for (const PageBinding& row : page->GetBindings()) {
                const HWND control = page->IsRowPresent(row) ? ControlOf(page, row.controlId) : nullptr;
                char className[16] = {};
                if (control != nullptr)
                    ::GetClassNameA(control, className, sizeof className);
                if (std::string_view(className) == "Edit") {
                    EXPECT_EQ(listed.count(row.controlId), 1u)
                        << "the edit of " << std::string(row.key) << " (" << row.controlId
                        << ") is not in the table";
                }
            }
        }
    });
}

// The printer's page information with the pages its file does not describe (job and template information,
// the 1-bit TIFF basic page) added behind its pages, with items of their edits.
std::string PageInfoWithEveryPage() {
    PageInfoEditor file = PageInfoEditor::Of(PageInfoCopy());
    const auto add = [&](int pageType, const char* name, std::vector<PageInfoItem> items) {
        PageInfoPage page;
        page.Name = name;
        page.PageType = pageType;
        page.CaptionPath = name;
        page.Items = std::move(items);
        file.AddPage(page, 9000 + pageType);
    };
    add(PageType_Info, "Info",
        {Item(IDC_INFO_JOBNAME, ""), Item(IDC_INFO_FILENAME, ""), Item(IDC_INFO_STATUS, "")});
    add(PageType_InfoTemp, "InfoTemp", {Item(IDC_TEMPLATE_NAME, ""), Item(IDC_TEMPLATE_COMMENT, "")});
    add(PageType_1BitTiffBasic, "TIFF",
        {Item(IDC_BASIC_JOBNAME, ""), Item(IDC_BASIC_COPIES, std::string(key::PG_NUMBR)),
         Item(IDC_BASIC_SPECIFY_COPIES, "")});
    return file.Write("EditTyping_PageInfo.txt");
}

TEST(EditTyping, EveryPageEditTypesAsItsClass) {
    ScriptedServices services; // a message box nobody expects fails the test
    const std::string pageInfo = PageInfoWithEveryPage();
    ASSERT_FALSE(pageInfo.empty());
    {
        AllPagesSheet sheet(SheetMode_Printer, pageInfo);
        RunVisits(sheet, PrinterModeVisits(), services);
    }
    AllPagesSheet sheet(SheetMode_OneBit, pageInfo);
    RunVisits(sheet, OneBitVisits(), services);
}

// A decimal field's text, judged when its page is left as the field's own edit reads it (the reading its
// store makes too): refused with the field's message and the focus waiting for it, or taken and stored (the
// record holds lengths in hundredths of a millimetre, magnifications in tenths of a percent, the hairline
// width in thousandths of a point).
struct DecimalCase {
    const char* name;
    int pageType;
    Values values;
    int controlId;
    std::string typed;
    std::string message; // empty: the page is left
    OptionKey key = {};  // left: the option and the text it then holds
    std::string stored = {};
};

// A length range message (bounds in millimetres, shown in millimetres).
std::string LengthMessage(unsigned id, double low, double high) {
    return sheet::FormatLengthText(id, low, high, 1);
}

std::vector<DecimalCase> PrinterModeDecimalCases() {
    const Values position = {{key::OUT_PRPS, "1"}};
    const Values booklet = {{key::OUT_BKLP, "1"}, {key::OUT_BKLW, "10.00"}};
    const Values repeat = {{key::RPT_RPTP, "1"}};
    const Values trim = {{key::OUT_STPL, "9"}, {key::OUT_FOLD, "1"}, {key::OUT_TRM, "1"}};
    const Values impoTrim = {{key::OUT_IMPO, "1"}, {key::OUT_IMFN, "1"}, {key::OUT_ITRM, "1"}};
    const Values impoCustom = {{key::OUT_IMPO, "1"}, {key::OUT_IMPSIZE, "20"}};
    const Values hairlineOn = {{key::OT_HAIRW, "1"}};
    const std::string shiftX = LengthMessage(IDS_SHIFT_X_RANGE, -244, 244);
    const std::string magnificationX =
        platform::FormatPrintf(platform::LoadResString(IDS_MAGNIFICATION_X_RANGE), {-10.0, 10.0});
    const std::string margin = LengthMessage(IDS_BOOKLET_MARGIN_RANGE, 0, 50);
    const std::string finished = LengthMessage(IDS_OUTPUT_FINISHED_SIZE_RANGE, 119.7, 226.6);
    PaperSizePair low{};
    PaperSizePair high{};
    GetCustomPaperSizeRange(&low, &high, kDefaultModel, false);
    const std::string width = LengthMessage(IDS_CUSTOM_WIDTH_RANGE, low.width / 10.0, high.width / 10.0);
    const std::string hairline =
        platform::FormatPrintf(platform::LoadResString(IDS_WARNING_HAIRLINE_WIDTH_RANGE), {0.0, 0.999});
    const int pp = PageType_PrintPosition;
    return {
        {"front X -0", pp, position, IDC_PRPOS_FRONT_X, "-0", shiftX},
        {"front X +0", pp, position, IDC_PRPOS_FRONT_X, "+0", shiftX},
        {"front X .0", pp, position, IDC_PRPOS_FRONT_X, ".0", shiftX},
        {"front X -0.0", pp, position, IDC_PRPOS_FRONT_X, "-0.0", shiftX},
        {"front X 0.5", pp, position, IDC_PRPOS_FRONT_X, "0.5", {}, key::OUT_PPSW, "50"},
        {"front X -.5", pp, position, IDC_PRPOS_FRONT_X, "-.5", {}, key::OUT_PPSW, "-50"},
        {"front X above the shown bound", pp, position, IDC_PRPOS_FRONT_X, "244.004", shiftX},
        {"front X the shown bound", pp, position, IDC_PRPOS_FRONT_X, "244.00", {}, key::OUT_PPSW, "24400"},
        {"front X read whole", pp, position, IDC_PRPOS_FRONT_X, "1.00000000000000000000000000000000x",
         shiftX},
        {"front X empty", pp, position, IDC_PRPOS_FRONT_X, "", shiftX},
        {"front X magnification -0", pp, position, IDC_PRPOS_FRONT_XM, "-0", magnificationX},
        {"front X magnification .0", pp, position, IDC_PRPOS_FRONT_XM, ".0", magnificationX},
        {"front X magnification 10.04", pp, position, IDC_PRPOS_FRONT_XM, "10.04", magnificationX},
        {"front X magnification 0.5", pp, position, IDC_PRPOS_FRONT_XM, "0.5", {}, key::OUT_PPSWM, "5"},
        {"booklet margin .0", PageType_Booklet, booklet, IDC_BKL_MARGIN, ".0", margin},
        {"booklet margin -0", PageType_Booklet, booklet, IDC_BKL_MARGIN, "-0", margin},
        {"booklet margin 0.5", PageType_Booklet, booklet, IDC_BKL_MARGIN, "0.5", {}, key::OUT_BKLW, "50"},
        {"booklet creep .0", PageType_Booklet, booklet, IDC_BKL_CREEP, ".0",
         LengthMessage(IDS_BOOKLET_CREEP_RANGE, 0, 5)},
        {"booklet creep the limit", PageType_Booklet, booklet, IDC_BKL_CREEP, "5", {}, key::OUT_BKLM, "500"},
        {"repeat margin .0", PageType_RepeatPrint, repeat, IDC_RPT_MARGIN_X, ".0",
         LengthMessage(IDS_REPEAT_MARGIN_X_RANGE, 0, 244)},
        {"repeat margin 0.5", PageType_RepeatPrint, repeat, IDC_RPT_MARGIN_X, "0.5", {}, key::RPT_MGNX, "50"},
        {"repeat origin -0", PageType_RepeatPrint, repeat, IDC_RPT_ORIGIN_X, "-0",
         LengthMessage(IDS_REPEAT_ORIGIN_X_RANGE, 0, 244)},
        // What strtod reads is the number, as the edit reads it.
        {"paper width 2.5e2",
         PageType_Page,
         {{key::PG_PSIZE, "20"}},
         IDC_PAGE_WIDTH,
         "2.5e2",
         {},
         key::PG_CSIZX,
         "25000"},
        {"paper width .0", PageType_Page, {{key::PG_PSIZE, "20"}}, IDC_PAGE_WIDTH, ".0", width},
        {"output finished size .0", PageType_OutPut, trim, IDC_OUT_FINISHED_SIZE, ".0", finished},
        {"output finished size 1.5e2",
         PageType_OutPut,
         trim,
         IDC_OUT_FINISHED_SIZE,
         "1.5e2",
         {},
         key::OUT_TRMF,
         "15000"},
        {"imposition finished size 1.5e2",
         PageType_Imposition,
         impoTrim,
         IDC_IMPO_FINISHED_SIZE,
         "1.5e2",
         {},
         key::OUT_ITRMF,
         "15000"},
        {"layout output width -0", PageType_LayoutOutput, impoCustom, IDC_IMPO_WIDTH, "-0", width},
        {"layout output width 2.5e2",
         PageType_LayoutOutput,
         impoCustom,
         IDC_IMPO_WIDTH,
         "2.5e2",
         {},
         key::OUT_IMPSIZEX,
         "25000"},
        {"hairline width .0", PageType_Warning, hairlineOn, IDC_WARNING_WIDTH_EDIT, ".0", hairline},
        {"hairline width four places", PageType_Warning, hairlineOn, IDC_WARNING_WIDTH_EDIT, "0.1250",
         hairline},
        {"hairline width .5",
         PageType_Warning,
         hairlineOn,
         IDC_WARNING_WIDTH_EDIT,
         ".5",
         {},
         key::OT_HRLNW,
         "500"},
    };
}

std::vector<DecimalCase> OneBitDecimalCases() {
    const Values position = {{key::OUT_PRPS, "1"}};
    const std::string shiftX = LengthMessage(IDS_SHIFT_X_RANGE, 0, 244);
    return {
        {"1-bit front X -0", PageType_PrintPosition, position, IDC_PRPOS_FRONT_X, "-0", shiftX},
        {"1-bit front X 0.5",
         PageType_PrintPosition,
         position,
         IDC_PRPOS_FRONT_X,
         "0.5",
         {},
         key::OUT_PPSW,
         "50"},
    };
}

// Each case in the one sheet: the page shown over its record, the text put into the field and the page left.
void RunDecimalCases(AllPagesSheet& sheet, const std::vector<DecimalCase>& cases,
                     ScriptedServices& services) {
    sheet.Run([&] {
        for (const DecimalCase& c : cases) {
            SCOPED_TRACE(c.name);
            const ddb::CPrintOption record = WithValues(c.values);
            CPrintOptionPropPage* page = sheet.Show(c.pageType, record);
            EXPECT_NE(page, nullptr) << "the page was not shown";
            if (page == nullptr)
                continue;
            const HWND edit = ControlOf(page, c.controlId);
            if (edit == nullptr || !::IsWindowVisible(edit) || !::IsWindowEnabled(edit)) {
                ADD_FAILURE() << "the field is not the user's";
                continue;
            }
            ::SetWindowTextA(edit, c.typed.c_str());
            page->ClearPendingFocus();
            services.messageBoxes.clear();
            if (!c.message.empty())
                services.AnswerMessageBox(IDOK);
            const bool left = page->OnKillActive() != 0;
            EXPECT_EQ(left, c.message.empty());
            if (!left) {
                EXPECT_TRUE(Refused(services, *page, c.message, c.controlId));
                EXPECT_EQ(TextOf(edit), c.typed) << "the refused text stays for the user to correct";
            } else {
                EXPECT_TRUE(services.messageBoxes.empty());
                EXPECT_EQ(GetOptionValue(page->GetRecord(), c.key), c.stored);
            }
            EXPECT_TRUE(services.AllAnswersUsed());
            sheet.Reload(*page, record);
        }
    });
}

TEST(EditTyping, EveryDecimalFieldIsJudgedByItsEdit) {
    ScriptedServices services;
    const std::string pageInfo = PageInfoWithEveryPage();
    ASSERT_FALSE(pageInfo.empty());
    {
        AllPagesSheet sheet(SheetMode_Printer, pageInfo);
        RunDecimalCases(sheet, PrinterModeDecimalCases(), services);
    }
    AllPagesSheet sheet(SheetMode_OneBit, pageInfo);
    RunDecimalCases(sheet, OneBitDecimalCases(), services);
}

} // namespace
