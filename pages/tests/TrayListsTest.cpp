// Every tray list of the option pages and of the special-page item dialogs, in one table: the entries each
// list shows, in order (the tray codes the page stores for them, and the names the combo shows), and the
// entry a record's tray selects. Over two printer models whose tray orders and flags differ (13: the
// manual-feed and the special tray in its order, both offered; 15: neither in its order, the special tray
// offered, the stock entry 25 in every mode) and two sheet modes each: the printer's window and a job mode
// (for the 1-bit TIFF basic page its own two modes). No printer profile lists installed trays, so no entry
// carries a mark. The expected lists are written out by hand from the sheet's tray orders:
//   model 13: 0 1 2 3 7 8 9 5, then 25 in the job edit mode;   model 15: 0 1 2 3 4 25.
// Each (page, mode, model) runs in one sheet; the record is handed to it again between rows.
#include "../basic/PropBasic.h"
#include "../cover/CoverResources.h"
#include "../cover/PropCover.h"
#include "../imposition/ImpositionResources.h"
#include "../imposition/PropImposition.h"
#include "../indexprint/PropIndexPrint.h"
#include "../insertpaper/InsertPaperResources.h"
#include "../insertpaper/PropInsertPaper.h"
#include "../layoutoutput/LayoutOutputResources.h"
#include "../layoutoutput/PropLayoutOutput.h"
#include "../paper/PropPage.h"
#include "../special/PropSpecial.h"
#include "../special/SpecialPagesDialog.h"
#include "../special/SpecialResources.h"
#include "../tiffbasic/PropTiffBasic.h"
#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/PageResources.h"

#include "catalog/PaperTexts.h"
#include "device/PageInfo.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

// One tray list in one sheet: the page, the sheet mode and printer model, the list (a control of the page or
// of its shown pane; IDC_SLIP_TRAY and IDC_EXC_TRAY: the item dialogs the special pages page opens), the
// record that shows it (options over the model's factory defaults), the record's tray (key: the list's
// option; none: the item's tray), the entries in list order, and the code whose entry that tray selects.
// `sameAs`: the page's other lists that show the same entries.
struct TrayCase {
    const char* name;
    int pageType;
    SheetModeT mode;
    PrinterModelT model;
    int listId;
    std::vector<int> sameAs;
    Values values;
    OptionKey key;
    const char* tray;
    std::vector<int> entries;
    int shown;
};

constexpr SheetModeT kPrinter = SheetMode_Printer;
constexpr SheetModeT kJob = SheetMode_JobEdit;
constexpr SheetModeT kTiff = SheetMode_OneBit;
constexpr SheetModeT kTiffTemplate = SheetMode_OneBitTemp;

const Values kImpositionMode = {{key::OUT_IMPO, "1"}};
const Values kBookletMode = {{key::OUT_BKLP, "1"}};

const std::vector<TrayCase> kCases = {
    // Paper and pages, basic, 1-bit TIFF basic, index print: the automatic entry (0) kept, the manual-feed
    // tray where the sheet offers it, never the special tray (and so no 8 before 25).
    {"paper: 0 shows the automatic entry",
     PageType_Page,
     kPrinter,
     13,
     IDC_PAGE_TRAY,
     {},
     {},
     key::PG_PTRAY,
     "0",
     {0, 1, 2, 3, 7, 8, 5},
     0},
    {"paper",
     PageType_Page,
     kJob,
     13,
     IDC_PAGE_TRAY,
     {},
     {},
     key::PG_PTRAY,
     "0",
     {0, 1, 2, 3, 7, 8, 5, 25},
     0},
    {"paper", PageType_Page, kPrinter, 15, IDC_PAGE_TRAY, {}, {}, key::PG_PTRAY, "0", {0, 1, 2, 3, 4, 25}, 0},
    {"paper: 9 is not listed",
     PageType_Page,
     kJob,
     15,
     IDC_PAGE_TRAY,
     {},
     {},
     key::PG_PTRAY,
     "9",
     {0, 1, 2, 3, 4, 25},
     0},
    {"basic",
     PageType_Basic,
     kPrinter,
     13,
     IDC_BASIC_TRAY,
     {},
     {},
     key::PG_PTRAY,
     "0",
     {0, 1, 2, 3, 7, 8, 5},
     0},
    {"basic",
     PageType_Basic,
     kJob,
     13,
     IDC_BASIC_TRAY,
     {},
     {},
     key::PG_PTRAY,
     "5",
     {0, 1, 2, 3, 7, 8, 5, 25},
     5},
    {"basic: 0 shows the automatic entry",
     PageType_Basic,
     kPrinter,
     15,
     IDC_BASIC_TRAY,
     {},
     {},
     key::PG_PTRAY,
     "0",
     {0, 1, 2, 3, 4, 25},
     0},
    {"basic", PageType_Basic, kJob, 15, IDC_BASIC_TRAY, {}, {}, key::PG_PTRAY, "0", {0, 1, 2, 3, 4, 25}, 0},
    {"tiff",
     PageType_1BitTiffBasic,
     kTiff,
     13,
     IDC_BASIC_TRAY,
     {},
     {},
     key::PG_PTRAY,
     "0",
     {0, 1, 2, 3, 7, 8, 5},
     0},
    {"tiff",
     PageType_1BitTiffBasic,
     kTiffTemplate,
     13,
     IDC_BASIC_TRAY,
     {},
     {},
     key::PG_PTRAY,
     "0",
     {0, 1, 2, 3, 7, 8, 5, 25},
     0},
    {"tiff",
     PageType_1BitTiffBasic,
     kTiff,
     15,
     IDC_BASIC_TRAY,
     {},
     {},
     key::PG_PTRAY,
     "0",
     {0, 1, 2, 3, 4, 25},
     0},
    {"tiff",
     PageType_1BitTiffBasic,
     kTiffTemplate,
     15,
     IDC_BASIC_TRAY,
     {},
     {},
     key::PG_PTRAY,
     "25",
     {0, 1, 2, 3, 4, 25},
     25},
    {"index print",
     PageType_IndexPrint,
     kPrinter,
     13,
     IDC_INDEX_TRAY,
     {},
     {},
     key::OUT_IDXTRY,
     "0",
     {0, 1, 2, 3, 7, 8, 5},
     0},
    {"index print",
     PageType_IndexPrint,
     kJob,
     13,
     IDC_INDEX_TRAY,
     {},
     {},
     key::OUT_IDXTRY,
     "0",
     {0, 1, 2, 3, 7, 8, 5, 25},
     0},
    {"index print",
     PageType_IndexPrint,
     kPrinter,
     15,
     IDC_INDEX_TRAY,
     {},
     {},
     key::OUT_IDXTRY,
     "0",
     {0, 1, 2, 3, 4, 25},
     0},
    {"index print",
     PageType_IndexPrint,
     kJob,
     15,
     IDC_INDEX_TRAY,
     {},
     {},
     key::OUT_IDXTRY,
     "3",
     {0, 1, 2, 3, 4, 25},
     3},
    // Inserted paper: no automatic entry; the special tray (and 8 before 25) wherever the sheet offers it.
    {"inserted paper: 9 shows the special tray",
     PageType_InsertPaper,
     kPrinter,
     13,
     IDC_INS_SET_TRAY,
     {IDC_INS_START_TRAY, IDC_INS_END_TRAY},
     {},
     key::OUT_STRAY,
     "9",
     {1, 2, 3, 7, 8, 9, 5},
     9},
    {"inserted paper",
     PageType_InsertPaper,
     kJob,
     13,
     IDC_INS_SET_TRAY,
     {IDC_INS_START_TRAY, IDC_INS_END_TRAY},
     {},
     key::OUT_STRAY,
     "9",
     {1, 2, 3, 7, 8, 9, 5, 8, 25},
     9},
    {"inserted paper: 0 shows the first tray",
     PageType_InsertPaper,
     kPrinter,
     15,
     IDC_INS_START_TRAY,
     {IDC_INS_SET_TRAY, IDC_INS_END_TRAY},
     {},
     key::OUT_BPFT,
     "0",
     {1, 2, 3, 4, 8, 25},
     1},
    {"inserted paper",
     PageType_InsertPaper,
     kJob,
     15,
     IDC_INS_END_TRAY,
     {IDC_INS_SET_TRAY, IDC_INS_START_TRAY},
     {},
     key::OUT_BPBT,
     "8",
     {1, 2, 3, 4, 8, 25},
     8},
    // Imposition: the cover list offers the special tray only in the job modes (a condition of its own); the
    // body list "表紙と同じ" first, never the manual-feed or special tray, a tray it lacks on the automatic
    // entry.
    {"imposition cover",
     PageType_Imposition,
     kPrinter,
     13,
     IDC_IMPO_COVER_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMFT,
     "9",
     {0, 1, 2, 3, 7, 8, 5},
     0},
    {"imposition cover",
     PageType_Imposition,
     kJob,
     13,
     IDC_IMPO_COVER_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMFT,
     "9",
     {0, 1, 2, 3, 7, 8, 9, 5, 8, 25},
     9},
    {"imposition cover",
     PageType_Imposition,
     kPrinter,
     15,
     IDC_IMPO_COVER_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMFT,
     "0",
     {0, 1, 2, 3, 4, 25},
     0},
    {"imposition cover",
     PageType_Imposition,
     kJob,
     15,
     IDC_IMPO_COVER_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMFT,
     "8",
     {0, 1, 2, 3, 4, 8, 25},
     8},
    {"imposition body",
     PageType_Imposition,
     kPrinter,
     13,
     IDC_IMPO_BODY_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMOT,
     "5",
     {24, 0, 1, 2, 3, 7, 8},
     0},
    {"imposition body",
     PageType_Imposition,
     kJob,
     13,
     IDC_IMPO_BODY_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMOT,
     "24",
     {24, 0, 1, 2, 3, 7, 8, 25},
     24},
    {"imposition body",
     PageType_Imposition,
     kPrinter,
     15,
     IDC_IMPO_BODY_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMOT,
     "0",
     {24, 0, 1, 2, 3, 4, 25},
     0},
    {"imposition body",
     PageType_Imposition,
     kJob,
     15,
     IDC_IMPO_BODY_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMOT,
     "9",
     {24, 0, 1, 2, 3, 4, 25},
     0},
    // Layout output: the output tray as the paper's; the booklet's cover and body lists as the imposition's.
    {"layout output tray",
     PageType_LayoutOutput,
     kPrinter,
     13,
     IDC_IMPO_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMTR,
     "0",
     {0, 1, 2, 3, 7, 8, 5},
     0},
    {"layout output tray",
     PageType_LayoutOutput,
     kJob,
     13,
     IDC_IMPO_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMTR,
     "9",
     {0, 1, 2, 3, 7, 8, 5, 25},
     0},
    {"layout output tray",
     PageType_LayoutOutput,
     kPrinter,
     15,
     IDC_IMPO_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMTR,
     "4",
     {0, 1, 2, 3, 4, 25},
     4},
    {"layout output tray",
     PageType_LayoutOutput,
     kJob,
     15,
     IDC_IMPO_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMTR,
     "0",
     {0, 1, 2, 3, 4, 25},
     0},
    {"booklet cover",
     PageType_LayoutOutput,
     kPrinter,
     13,
     IDC_BKL_COVER_TRAY,
     {},
     kBookletMode,
     key::OUT_BKLFT,
     "9",
     {0, 1, 2, 3, 7, 8, 5},
     0},
    {"booklet cover",
     PageType_LayoutOutput,
     kJob,
     13,
     IDC_BKL_COVER_TRAY,
     {},
     kBookletMode,
     key::OUT_BKLFT,
     "9",
     {0, 1, 2, 3, 7, 8, 9, 5, 8, 25},
     9},
    {"booklet cover",
     PageType_LayoutOutput,
     kPrinter,
     15,
     IDC_BKL_COVER_TRAY,
     {},
     kBookletMode,
     key::OUT_BKLFT,
     "0",
     {0, 1, 2, 3, 4, 25},
     0},
    {"booklet cover",
     PageType_LayoutOutput,
     kJob,
     15,
     IDC_BKL_COVER_TRAY,
     {},
     kBookletMode,
     key::OUT_BKLFT,
     "0",
     {0, 1, 2, 3, 4, 8, 25},
     0},
    {"booklet body",
     PageType_LayoutOutput,
     kPrinter,
     13,
     IDC_BKL_BODY_TRAY,
     {},
     kBookletMode,
     key::OUT_BKLOT,
     "0",
     {24, 0, 1, 2, 3, 7, 8},
     0},
    {"booklet body",
     PageType_LayoutOutput,
     kJob,
     13,
     IDC_BKL_BODY_TRAY,
     {},
     kBookletMode,
     key::OUT_BKLOT,
     "9",
     {24, 0, 1, 2, 3, 7, 8, 25},
     0},
    {"booklet body",
     PageType_LayoutOutput,
     kPrinter,
     15,
     IDC_BKL_BODY_TRAY,
     {},
     kBookletMode,
     key::OUT_BKLOT,
     "24",
     {24, 0, 1, 2, 3, 4, 25},
     24},
    {"booklet body",
     PageType_LayoutOutput,
     kJob,
     15,
     IDC_BKL_BODY_TRAY,
     {},
     kBookletMode,
     key::OUT_BKLOT,
     "0",
     {24, 0, 1, 2, 3, 4, 25},
     0},
    // Cover page: the automatic entry kept, the special tray (and 8 before 25) wherever the sheet offers it.
    {"cover: 9 shows the special tray",
     PageType_Cover,
     kPrinter,
     13,
     IDC_COVER_FRONT_TRAY,
     {IDC_COVER_BACK_TRAY},
     {},
     key::BUILD_COVER_TRAY_F,
     "9",
     {0, 1, 2, 3, 7, 8, 9, 5},
     9},
    {"cover",
     PageType_Cover,
     kJob,
     13,
     IDC_COVER_BACK_TRAY,
     {IDC_COVER_FRONT_TRAY},
     {},
     key::BUILD_COVER_TRAY_R,
     "9",
     {0, 1, 2, 3, 7, 8, 9, 5, 8, 25},
     9},
    {"cover",
     PageType_Cover,
     kPrinter,
     15,
     IDC_COVER_FRONT_TRAY,
     {IDC_COVER_BACK_TRAY},
     {},
     key::BUILD_COVER_TRAY_F,
     "0",
     {0, 1, 2, 3, 4, 8, 25},
     0},
    {"cover",
     PageType_Cover,
     kJob,
     15,
     IDC_COVER_FRONT_TRAY,
     {IDC_COVER_BACK_TRAY},
     {},
     key::BUILD_COVER_TRAY_F,
     "25",
     {0, 1, 2, 3, 4, 8, 25},
     25},
    // Special pages: the job's own tray (20) first, no automatic entry, the special tray (and 8 before 25)
    // wherever the sheet offers it.
    {"special pages: 9 shows the special tray",
     PageType_Special,
     kPrinter,
     13,
     IDC_SPECIAL_FRONT_TRAY,
     {IDC_SPECIAL_BACK_TRAY},
     {},
     key::BUILD_COVER_TRAY_F,
     "9",
     {20, 1, 2, 3, 7, 8, 9, 5},
     9},
    {"special pages",
     PageType_Special,
     kJob,
     13,
     IDC_SPECIAL_FRONT_TRAY,
     {IDC_SPECIAL_BACK_TRAY},
     {},
     key::BUILD_COVER_TRAY_F,
     "0",
     {20, 1, 2, 3, 7, 8, 9, 5, 8, 25},
     20},
    {"special pages",
     PageType_Special,
     kPrinter,
     15,
     IDC_SPECIAL_BACK_TRAY,
     {IDC_SPECIAL_FRONT_TRAY},
     {},
     key::BUILD_COVER_TRAY_R,
     "8",
     {20, 1, 2, 3, 4, 8, 25},
     8},
    {"special pages",
     PageType_Special,
     kJob,
     15,
     IDC_SPECIAL_BACK_TRAY,
     {IDC_SPECIAL_FRONT_TRAY},
     {},
     key::BUILD_COVER_TRAY_R,
     "20",
     {20, 1, 2, 3, 4, 8, 25},
     20},
    // The exception page dialog: 20 first, no automatic entry, never the special tray.
    {"exception page",
     PageType_Special,
     kPrinter,
     13,
     IDC_EXC_TRAY,
     {},
     {},
     {},
     "9",
     {20, 1, 2, 3, 7, 8, 5},
     20},
    {"exception page",
     PageType_Special,
     kJob,
     13,
     IDC_EXC_TRAY,
     {},
     {},
     {},
     "5",
     {20, 1, 2, 3, 7, 8, 5, 25},
     5},
    {"exception page",
     PageType_Special,
     kPrinter,
     15,
     IDC_EXC_TRAY,
     {},
     {},
     {},
     "25",
     {20, 1, 2, 3, 4, 25},
     25},
    {"exception page", PageType_Special, kJob, 15, IDC_EXC_TRAY, {}, {}, {}, "8", {20, 1, 2, 3, 4, 25}, 20},
    // The slip sheet dialog: as the exception page's, and the special tray (8 before 25) wherever the sheet
    // offers it.
    {"slip sheet",
     PageType_Special,
     kPrinter,
     13,
     IDC_SLIP_TRAY,
     {},
     {},
     {},
     "9",
     {20, 1, 2, 3, 7, 8, 9, 5},
     9},
    {"slip sheet",
     PageType_Special,
     kJob,
     13,
     IDC_SLIP_TRAY,
     {},
     {},
     {},
     "8",
     {20, 1, 2, 3, 7, 8, 9, 5, 8, 25},
     8},
    {"slip sheet",
     PageType_Special,
     kPrinter,
     15,
     IDC_SLIP_TRAY,
     {},
     {},
     {},
     "8",
     {20, 1, 2, 3, 4, 8, 25},
     8},
    {"slip sheet", PageType_Special, kJob, 15, IDC_SLIP_TRAY, {}, {}, {}, "20", {20, 1, 2, 3, 4, 8, 25}, 20},
};

// The names of a list's entries, in order.
std::vector<std::string> EntryNames(HWND combo) {
    std::vector<std::string> names;
    char className[32] = {};
    ::GetClassNameA(combo, className, sizeof className);
    const bool extended = std::string(className) == WC_COMBOBOXEXA;
    const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        if (extended) {
            COMBOBOXEXITEMA item{};
            item.mask = CBEIF_TEXT;
            item.iItem = i;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            ::SendMessageA(combo, CBEM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        } else {
            ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        }
        names.emplace_back(text);
    }
    return names;
}

// The name of each code's entry (the job's own tray, 20, in the job-setting wording).
std::vector<std::string> NamesOf(const std::vector<int>& codes) {
    std::vector<std::string> names;
    for (int code : codes)
        names.push_back(GetValueText_PG_PTRAY(code, 0, code == 20 ? 1 : 0));
    return names;
}

// A list as shown: its codes (the page's or the dialog's), the combo's entry names and its selection.
void ExpectList(const TrayCase& c, const std::vector<int>& codes, HWND combo) {
    ASSERT_NE(combo, nullptr) << c.listId;
    EXPECT_EQ(codes, c.entries) << "the codes of the entries";
    EXPECT_EQ(EntryNames(combo), NamesOf(c.entries)) << "the entries shown";
    // The record's tray selects the entry of the code, as the combo names it.
    const int selected = static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
    ASSERT_TRUE(selected >= 0 && selected < static_cast<int>(codes.size())) << "no entry of tray " << c.tray;
    EXPECT_EQ(codes[static_cast<std::size_t>(selected)], c.shown) << "the entry of tray " << c.tray;
    EXPECT_EQ(EntryNames(combo).at(static_cast<std::size_t>(selected)), NamesOf({c.shown}).front())
        << "the name the tray " << c.tray << " shows";
}

// The item dialogs of the special pages page, over an item with the case's tray.
template <class Dialog, class Item> void ExpectDialogList(const TrayCase& c, CPropSpecial& page) {
    Item item;
    item.m_Tray = std::stoi(c.tray);
    Dialog dialog(&page);
    dialog.m_Item = &item;
    dialog.m_OwnerPage = &page;
    ModalScript script;
    script.Then([&](CWnd& modal) {
        ExpectList(c, dialog.m_TrayCodeList, ::GetDlgItem(modal.m_hWnd, c.listId));
        ClickButton(modal.m_hWnd, IDCANCEL);
    });
    dialog.DoModal();
}

// The 1-bit TIFF basic page is listed by no file the printer has: a stand-in and the page with its tray.
std::string PageInfoOf(int pageType) {
    if (pageType != PageType_1BitTiffBasic)
        return PageInfoCopy();
    PageInfoPage page;
    page.Name = "TIFF";
    page.PageType = pageType;
    page.CaptionPath = "TIFF";
    page.Items = {Item(IDC_BASIC_TRAY, std::string(key::PG_PTRAY))};
    return WritePageInfo("traylists_tiff.txt", {StandInPage(), page});
}

ddb::CPrintOption RecordOf(const TrayCase& c) {
    Values values = c.values;
    if (!c.key.IsNone())
        values.emplace_back(c.key, c.tray);
    return WithValues(values, c.model);
}

// The cases of one page, mode and model, in one sheet.
template <class Page> void RunCases(const std::vector<const TrayCase*>& cases) {
    const TrayCase& first = *cases.front();
    const std::string pageInfo = PageInfoOf(first.pageType);
    ASSERT_FALSE(pageInfo.empty());
    PageSheet<Page> sheet(first.mode, first.pageType, RecordOf(first), first.model, pageInfo);
    bool shown = false;
    sheet.Run(
        [&](Page& page, HWND) {
            shown = true;
            for (const TrayCase* c : cases) {
                SCOPED_TRACE(c->name);
                if (c->listId == IDC_SLIP_TRAY || c->listId == IDC_EXC_TRAY) {
                    if constexpr (std::is_same_v<Page, CPropSpecial>) {
                        if (c->listId == IDC_SLIP_TRAY)
                            ExpectDialogList<CPoSpecialCombPaper, ddb::SlipSheetItem>(*c, page);
                        else
                            ExpectDialogList<CPoSpecialException, ddb::ExceptionPageItem>(*c, page);
                    }
                    continue;
                }
                sheet.Reload(RecordOf(*c));
                ExpectList(*c, page.RowList(c->listId).values, ControlWindow(page, c->listId));
                for (int other : c->sameAs) {
                    SCOPED_TRACE(other);
                    EXPECT_EQ(page.RowList(other).values, c->entries);
                    EXPECT_EQ(EntryNames(ControlWindow(page, other)), NamesOf(c->entries));
                }
            }
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

using Runner = void (*)(const std::vector<const TrayCase*>&);
Runner RunnerOf(int pageType) {
    switch (pageType) {
        case PageType_Page:
            return &RunCases<CPropPage>;
        case PageType_Basic:
            return &RunCases<CPropBasic>;
        case PageType_1BitTiffBasic:
            return &RunCases<CProp1BitTiffBasic>;
        case PageType_IndexPrint:
            return &RunCases<CPropIndexPrint>;
        case PageType_InsertPaper:
            return &RunCases<CPropInsertPaper>;
        case PageType_Imposition:
            return &RunCases<CPropImposition>;
        case PageType_LayoutOutput:
            return &RunCases<CPropLayoutOutput>;
        case PageType_Cover:
            return &RunCases<CPropCover>;
        case PageType_Special:
            return &RunCases<CPropSpecial>;
        default:
            return nullptr;
    }
}

TEST(TrayLists, EveryListShowsTheTraysOfItsPage) {
    ScriptedServices services;
    // The cases grouped by page, mode and model, in table order.
    std::vector<std::tuple<int, SheetModeT, PrinterModelT>> groups;
    for (const TrayCase& c : kCases) {
        const auto group = std::make_tuple(c.pageType, c.mode, c.model);
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    for (const auto& [pageType, mode, model] : groups) {
        SCOPED_TRACE(::testing::Message() << "page " << pageType << ", mode " << mode << ", model " << model);
        std::vector<const TrayCase*> cases;
        for (const TrayCase& c : kCases)
            if (c.pageType == pageType && c.mode == mode && c.model == model)
                cases.push_back(&c);
        const Runner run = RunnerOf(pageType);
        ASSERT_NE(run, nullptr);
        run(cases);
    }
    EXPECT_TRUE(services.messageBoxes.empty());
}

} // namespace
