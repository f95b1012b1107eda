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
#include "sheet/pagetest/PageInfoEditor.h"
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

// One tray list (a control of the page or of its shown pane; IDC_SLIP_TRAY and IDC_EXC_TRAY: the item
// dialogs the special pages page opens) and its cases. `sameAs`: the page's other lists that show the same
// entries; `values`: the options that show the list's pane (over the model's factory defaults); `key`: the
// list's option (none: the item's tray).
struct ListCase {
    SheetModeT mode;
    PrinterModelT model;
    const char* tray;         // the record's (or item's) tray
    std::vector<int> entries; // the codes of the entries, in list order
    int shown;                // the code whose entry the tray selects
};
struct TrayList {
    const char* name;
    int pageType;
    int listId;
    std::vector<int> sameAs;
    Values values;
    OptionKey key;
    std::vector<ListCase> cases;
};

constexpr SheetModeT kPrinter = SheetMode_Printer;
constexpr SheetModeT kJob = SheetMode_JobEdit;
constexpr SheetModeT kTiff = SheetMode_OneBit;
constexpr SheetModeT kTiffTemplate = SheetMode_OneBitTemp;

const Values kImpositionMode = {{key::OUT_IMPO, "1"}};
const Values kBookletMode = {{key::OUT_BKLP, "1"}};

const std::vector<TrayList> kLists = {
    // Paper and pages, basic, 1-bit TIFF basic, index print: the automatic entry (0) kept, the manual-feed
    // tray where the sheet offers it, never the special tray (and so no 8 before 25). Tray 0 shows
    // "自動選択".
    {"paper and pages",
     PageType_Page,
     IDC_PAGE_TRAY,
     {},
     {},
     key::PG_PTRAY,
     {{kPrinter, 13, "0", {0, 1, 2, 3, 7, 8, 5}, 0},
      {kJob, 13, "0", {0, 1, 2, 3, 7, 8, 5, 25}, 0},
      {kPrinter, 15, "0", {0, 1, 2, 3, 4, 25}, 0},
      {kJob, 15, "9", {0, 1, 2, 3, 4, 25}, 0}}},
    {"basic",
     PageType_Basic,
     IDC_BASIC_TRAY,
     {},
     {},
     key::PG_PTRAY,
     {{kPrinter, 13, "0", {0, 1, 2, 3, 7, 8, 5}, 0},
      {kJob, 13, "5", {0, 1, 2, 3, 7, 8, 5, 25}, 5},
      {kPrinter, 15, "0", {0, 1, 2, 3, 4, 25}, 0},
      {kJob, 15, "0", {0, 1, 2, 3, 4, 25}, 0}}},
    {"1-bit TIFF basic",
     PageType_1BitTiffBasic,
     IDC_BASIC_TRAY,
     {},
     {},
     key::PG_PTRAY,
     {{kTiff, 13, "0", {0, 1, 2, 3, 7, 8, 5}, 0},
      {kTiffTemplate, 13, "0", {0, 1, 2, 3, 7, 8, 5, 25}, 0},
      {kTiff, 15, "0", {0, 1, 2, 3, 4, 25}, 0},
      {kTiffTemplate, 15, "25", {0, 1, 2, 3, 4, 25}, 25}}},
    {"index print",
     PageType_IndexPrint,
     IDC_INDEX_TRAY,
     {},
     {},
     key::OUT_IDXTRY,
     {{kPrinter, 13, "0", {0, 1, 2, 3, 7, 8, 5}, 0},
      {kJob, 13, "0", {0, 1, 2, 3, 7, 8, 5, 25}, 0},
      {kPrinter, 15, "0", {0, 1, 2, 3, 4, 25}, 0},
      {kJob, 15, "3", {0, 1, 2, 3, 4, 25}, 3}}},
    // Inserted paper: no automatic entry (a tray the list lacks shows the first); the special tray (and 8
    // before 25) wherever the sheet offers it.
    {"inserted paper",
     PageType_InsertPaper,
     IDC_INS_SET_TRAY,
     {IDC_INS_START_TRAY, IDC_INS_END_TRAY},
     {},
     key::OUT_STRAY,
     {{kPrinter, 13, "9", {1, 2, 3, 7, 8, 9, 5}, 9},
      {kJob, 13, "9", {1, 2, 3, 7, 8, 9, 5, 8, 25}, 9},
      {kPrinter, 15, "0", {1, 2, 3, 4, 8, 25}, 1},
      {kJob, 15, "8", {1, 2, 3, 4, 8, 25}, 8}}},
    // Imposition: the cover list offers the special tray only in the job modes (a condition of its own); the
    // body list "表紙と同じ" first, never the manual-feed or special tray, a tray it lacks on the automatic
    // entry.
    {"imposition cover",
     PageType_Imposition,
     IDC_IMPO_COVER_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMFT,
     {{kPrinter, 13, "9", {0, 1, 2, 3, 7, 8, 5}, 0},
      {kJob, 13, "9", {0, 1, 2, 3, 7, 8, 9, 5, 8, 25}, 9},
      {kPrinter, 15, "0", {0, 1, 2, 3, 4, 25}, 0},
      {kJob, 15, "8", {0, 1, 2, 3, 4, 8, 25}, 8}}},
    {"imposition body",
     PageType_Imposition,
     IDC_IMPO_BODY_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMOT,
     {{kPrinter, 13, "5", {24, 0, 1, 2, 3, 7, 8}, 0},
      {kJob, 13, "24", {24, 0, 1, 2, 3, 7, 8, 25}, 24},
      {kPrinter, 15, "0", {24, 0, 1, 2, 3, 4, 25}, 0},
      {kJob, 15, "9", {24, 0, 1, 2, 3, 4, 25}, 0}}},
    // Layout output: the output tray as the paper's; the booklet's cover and body lists as the imposition's.
    {"layout output tray",
     PageType_LayoutOutput,
     IDC_IMPO_TRAY,
     {},
     kImpositionMode,
     key::OUT_IMTR,
     {{kPrinter, 13, "0", {0, 1, 2, 3, 7, 8, 5}, 0},
      {kJob, 13, "9", {0, 1, 2, 3, 7, 8, 5, 25}, 0},
      {kPrinter, 15, "4", {0, 1, 2, 3, 4, 25}, 4},
      {kJob, 15, "0", {0, 1, 2, 3, 4, 25}, 0}}},
    {"booklet cover",
     PageType_LayoutOutput,
     IDC_BKL_COVER_TRAY,
     {},
     kBookletMode,
     key::OUT_BKLFT,
     {{kPrinter, 13, "9", {0, 1, 2, 3, 7, 8, 5}, 0},
      {kJob, 13, "9", {0, 1, 2, 3, 7, 8, 9, 5, 8, 25}, 9},
      {kPrinter, 15, "0", {0, 1, 2, 3, 4, 25}, 0},
      {kJob, 15, "0", {0, 1, 2, 3, 4, 8, 25}, 0}}},
    {"booklet body",
     PageType_LayoutOutput,
     IDC_BKL_BODY_TRAY,
     {},
     kBookletMode,
     key::OUT_BKLOT,
     {{kPrinter, 13, "0", {24, 0, 1, 2, 3, 7, 8}, 0},
      {kJob, 13, "9", {24, 0, 1, 2, 3, 7, 8, 25}, 0},
      {kPrinter, 15, "24", {24, 0, 1, 2, 3, 4, 25}, 24},
      {kJob, 15, "0", {24, 0, 1, 2, 3, 4, 25}, 0}}},
    // Cover page, filled as the page base's plain tray list: the automatic entry kept, the special tray
    // wherever the sheet offers it, and no 8 put before 25 (a tray the list lacks shows the first entry).
    {"cover",
     PageType_Cover,
     IDC_COVER_FRONT_TRAY,
     {IDC_COVER_BACK_TRAY},
     {},
     key::BUILD_COVER_TRAY_F,
     {{kPrinter, 13, "9", {0, 1, 2, 3, 7, 8, 9, 5}, 9},
      {kJob, 13, "9", {0, 1, 2, 3, 7, 8, 9, 5, 25}, 9},
      {kPrinter, 15, "8", {0, 1, 2, 3, 4, 25}, 0},
      {kJob, 15, "25", {0, 1, 2, 3, 4, 25}, 25}}},
    // Special pages: the job's own tray (20) first, no automatic entry, the special tray (and 8 before 25)
    // wherever the sheet offers it.
    {"special pages",
     PageType_Special,
     IDC_SPECIAL_BACK_TRAY,
     {IDC_SPECIAL_FRONT_TRAY},
     {},
     key::BUILD_COVER_TRAY_R,
     {{kPrinter, 13, "9", {20, 1, 2, 3, 7, 8, 9, 5}, 9},
      {kJob, 13, "0", {20, 1, 2, 3, 7, 8, 9, 5, 8, 25}, 20},
      {kPrinter, 15, "8", {20, 1, 2, 3, 4, 8, 25}, 8},
      {kJob, 15, "20", {20, 1, 2, 3, 4, 8, 25}, 20}}},
    // The exception page dialog: 20 first, no automatic entry, never the special tray.
    {"exception page",
     PageType_Special,
     IDC_EXC_TRAY,
     {},
     {},
     {},
     {{kPrinter, 13, "9", {20, 1, 2, 3, 7, 8, 5}, 20},
      {kJob, 13, "5", {20, 1, 2, 3, 7, 8, 5, 25}, 5},
      {kPrinter, 15, "25", {20, 1, 2, 3, 4, 25}, 25},
      {kJob, 15, "8", {20, 1, 2, 3, 4, 25}, 20}}},
    // The slip sheet dialog: as the exception page's, and the special tray (8 before 25) wherever the sheet
    // offers it.
    {"slip sheet",
     PageType_Special,
     IDC_SLIP_TRAY,
     {},
     {},
     {},
     {{kPrinter, 13, "9", {20, 1, 2, 3, 7, 8, 9, 5}, 9},
      {kJob, 13, "8", {20, 1, 2, 3, 7, 8, 9, 5, 8, 25}, 8},
      {kPrinter, 15, "8", {20, 1, 2, 3, 4, 8, 25}, 8},
      {kJob, 15, "20", {20, 1, 2, 3, 4, 8, 25}, 20}}},
};

// One case of one list.
struct TrayCase {
    const TrayList* list;
    const ListCase* c;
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
void ExpectList(const ListCase& c, const std::vector<int>& codes, HWND combo) {
    ASSERT_NE(combo, nullptr);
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
    item.m_Tray = std::stoi(c.c->tray);
    Dialog dialog(&page);
    dialog.m_Item = &item;
    dialog.m_OwnerPage = &page;
    ModalScript script;
    script.Then([&](CWnd& modal) {
        ExpectList(*c.c, dialog.m_TrayCodeList, ::GetDlgItem(modal.m_hWnd, c.list->listId));
        ClickButton(modal.m_hWnd, IDCANCEL);
    });
    dialog.DoModal();
}

// The 1-bit TIFF basic page is listed by no file the printer has: the printer's file with the basic page's
// rows (the tray among them) under its type too.
std::string PageInfoOf(int pageType) {
    return pageType != PageType_1BitTiffBasic
               ? PageInfoCopy()
               : PageInfoListingAs(pageType, PageType_Basic, "POptUI_PageInfo_TrayLists");
}

ddb::CPrintOption RecordOf(const TrayCase& c) {
    Values values = c.list->values;
    if (!c.list->key.IsNone())
        values.emplace_back(c.list->key, c.c->tray);
    return WithValues(values, c.c->model);
}

// The cases of one page, mode and model, in one sheet.
template <class Page> void RunCases(const std::vector<TrayCase>& cases) {
    const TrayCase& first = cases.front();
    const int pageType = first.list->pageType;
    const std::string pageInfo = PageInfoOf(pageType);
    ASSERT_FALSE(pageInfo.empty());
    PageSheet<Page> sheet(first.c->mode, pageType, RecordOf(first), first.c->model, pageInfo);
    bool shown = false;
    sheet.Run(
        [&](Page& page, HWND) {
            shown = true;
            for (const TrayCase& c : cases) {
                const TrayList& list = *c.list;
                SCOPED_TRACE(::testing::Message() << list.name << ", tray " << c.c->tray);
                if (list.listId == IDC_SLIP_TRAY || list.listId == IDC_EXC_TRAY) {
                    if constexpr (std::is_same_v<Page, CPropSpecial>) {
                        if (list.listId == IDC_SLIP_TRAY)
                            ExpectDialogList<CPoSpecialCombPaper, ddb::SlipSheetItem>(c, page);
                        else
                            ExpectDialogList<CPoSpecialException, ddb::ExceptionPageItem>(c, page);
                    }
                    continue;
                }
                sheet.Reload(RecordOf(c));
                ExpectList(*c.c, page.RowList(list.listId).values, ControlWindow(page, list.listId));
                for (int other : list.sameAs) {
                    SCOPED_TRACE(other);
                    EXPECT_EQ(page.RowList(other).values, c.c->entries);
                    EXPECT_EQ(EntryNames(ControlWindow(page, other)), NamesOf(c.c->entries));
                }
            }
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

using Runner = void (*)(const std::vector<TrayCase>&);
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
    for (const TrayList& list : kLists)
        for (const ListCase& c : list.cases)
            if (std::find(groups.begin(), groups.end(), std::make_tuple(list.pageType, c.mode, c.model)) ==
                groups.end())
                groups.emplace_back(list.pageType, c.mode, c.model);
    for (const auto& [pageType, mode, model] : groups) {
        SCOPED_TRACE(::testing::Message() << "page " << pageType << ", mode " << mode << ", model " << model);
        std::vector<TrayCase> cases;
        for (const TrayList& list : kLists)
            for (const ListCase& c : list.cases)
                if (list.pageType == pageType && c.mode == mode && c.model == model)
                    cases.push_back({&list, &c});
        const Runner run = RunnerOf(pageType);
        ASSERT_NE(run, nullptr);
        run(cases);
    }
    EXPECT_TRUE(services.messageBoxes.empty());
}

} // namespace
