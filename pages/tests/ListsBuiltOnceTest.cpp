// The lists a page builds once per window: a later load (leaving the page and coming back, or the host
// handing the sheet a record) shows the record's value in the list as it was built, and only a refill for
// another printer profile builds it again. Two tables: the duplex lists that offer the two further modes
// because the record held one when the window was made, and the lists whose entries the printer profile
// marks (the saddle lists, the output destinations, the output page's finishing lists). Each row runs in one
// sheet.
#include "../basic/PropBasic.h"
#include "../booklet/BookletResources.h"
#include "../booklet/PropBooklet.h"
#include "../imposition/ImpositionResources.h"
#include "../imposition/PropImposition.h"
#include "../output/OutputResources.h"
#include "../output/PropOutPut.h"
#include "../spool/PropSpool.h"
#include "../spool/SpoolResources.h"
#include "../tiffbasic/PropTiffBasic.h"
#include "../tiffbasic/TiffBasicResources.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/PageResources.h"

#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

// ---- Duplex lists

struct DuplexList {
    const char* name;
    int pageType;
    int listId;
    void (*run)(const DuplexList&);
};

// Over a record with "両面(天地同じ)" the list offers five modes; the user chooses "長辺とじ", leaves the
// page and comes back: the five stay, and a record handed over later without a further mode keeps them too,
// so "両面(天地逆)" can still be chosen and stored.
template <class Page> void ExpectDuplexKeepsItsEntries(const DuplexList& list) {
    ScriptedServices services;
    services.AnswerMessageBox(IDOK);
    PageSheet<Page> sheet(SheetMode_Printer, list.pageType, WithValues({{key::OUT_BOTH, "3"}}));
    sheet.Run([&](Page&, HWND page) {
        EXPECT_EQ(ComboCount(page, list.listId), 5);
        EXPECT_EQ(ComboSel(page, list.listId), 3);
        SelectComboIndex(page, list.listId, 1);
        ASSERT_TRUE(sheet.LeavePage());
        EXPECT_EQ(sheet.Record().m_Record.OUT_BOTH, 3) << "the sheet's own record until OK";
        ASSERT_TRUE(sheet.ShowPage());
        EXPECT_EQ(ComboCount(page, list.listId), 5) << "after leaving and coming back";
        EXPECT_EQ(ComboSel(page, list.listId), 1);
        sheet.Reload(WithValues({{key::OUT_BOTH, "0"}}));
        EXPECT_EQ(ComboCount(page, list.listId), 5) << "over a record without a further mode";
        EXPECT_EQ(ComboSel(page, list.listId), 0);
        SelectComboIndex(page, list.listId, 4);
    });
    EXPECT_EQ(sheet.Record().m_Record.OUT_BOTH, 4);
}

TEST(ListsBuiltOnce, DuplexListsKeepTheFurtherModesTheyOffered) {
    const std::vector<DuplexList> lists = {
        {"spool", PageType_Spool, IDC_SPOOL_DUPLEX, &ExpectDuplexKeepsItsEntries<CPropSpool>},
        {"basic", PageType_Basic, IDC_BASIC_DUPLEX, &ExpectDuplexKeepsItsEntries<CPropBasic>},
    };
    for (const DuplexList& list : lists) {
        SCOPED_TRACE(list.name);
        list.run(list);
    }
}

// ---- Lists the printer profile marks

// The two profiles: one without the finishers, stackers and the external finisher, one with all of them.
const std::vector<const char*> kLacking = {"PrinterName=test", "HasOption_QVStaple=false",
                                           "HasOption_QVPunch=false", "HasOption_QVFold=false"};
const std::vector<const char*> kComplete = {"PrinterName=test",
                                            "HasOption_QVStaple=true",
                                            "HasOption_QVPunch=true",
                                            "HasOption_QVFold=true",
                                            "HasOption_OutputTray_StackerTray=true",
                                            "HasOption_OutputTray_StackerTray2=true",
                                            "HasOption_DFA=true"};

std::string WriteProfile(const char* name, const std::vector<const char*>& lines) {
    std::string text;
    for (const char* line : lines)
        text += testsupport::Cp932(line) + "\r\n";
    EXPECT_TRUE(testsupport::WriteAll(testsupport::TestTempDir() + "\\" + name, text));
    return name;
}

// Whether an entry of the icon list carries the mark.
bool AnyMarked(HWND page, int id) {
    HWND combo = ::GetDlgItem(page, id);
    const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        COMBOBOXEXITEMA item{};
        item.mask = CBEIF_IMAGE;
        item.iItem = i;
        if (::SendMessageA(combo, CBEM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) != 0 && item.iImage == 0)
            return true;
    }
    return false;
}

struct MarkedLists {
    const char* name;
    SheetModeT mode;
    int pageType;
    PrinterModelT model;
    Values values; // the options that show the page
    std::vector<int> listIds;
    void (*run)(const MarkedLists&);
};

// The 1-bit TIFF basic page is listed by no file the printer has: the printer's file with the basic page's
// rows under its type too.
std::string PageInfoOf(int pageType) {
    return pageType != PageType_1BitTiffBasic
               ? PageInfoCopy()
               : PageInfoListingAs(pageType, PageType_Basic, "POptUI_PageInfo_ListsBuiltOnce");
}

// Shown first under the profile that lacks the hardware, the lists are marked; another profile chosen while
// the page is away changes nothing when the page is shown again or handed a record, until the page is told of
// the profile change (as the settings window tells it), which builds the lists again.
template <class Page> void ExpectMarksMadeOnce(const MarkedLists& c) {
    const std::string lacking = WriteProfile("lists_lacking.cps", kLacking);
    const std::string complete = WriteProfile("lists_complete.cps", kComplete);
    const std::string pageInfo = PageInfoOf(c.pageType);
    ASSERT_FALSE(pageInfo.empty());
    const ddb::CPrintOption record = WithValues(c.values, c.model);
    PageSheet<Page> sheet(c.mode, c.pageType, record, c.model, pageInfo);
    sheet.Sheet().m_ProfileEnabled = 1;
    sheet.Sheet().m_ProfileFolder = testsupport::TestTempDir();
    sheet.Sheet().m_ProfileName = lacking;
    bool shown = false;
    sheet.Run(
        [&](Page& page, HWND window) {
            shown = true;
            for (int id : c.listIds)
                EXPECT_TRUE(AnyMarked(window, id)) << id << " under the profile without the hardware";
            ASSERT_TRUE(sheet.LeavePage());
            sheet.Sheet().m_ProfileName = complete;
            ASSERT_TRUE(sheet.ShowPage());
            for (int id : c.listIds)
                EXPECT_TRUE(AnyMarked(window, id)) << id << " shown again: the marks it was built with";
            sheet.Reload(record);
            for (int id : c.listIds)
                EXPECT_TRUE(AnyMarked(window, id)) << id << " handed a record: the marks it was built with";
            page.SendMessage(UM_PROFILECHANGED);
            for (int id : c.listIds)
                EXPECT_FALSE(AnyMarked(window, id)) << id << " built again for the profile chosen";
            sheet.Sheet().m_ProfileEnabled = 0;
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

TEST(ListsBuiltOnce, ProfileMarksAreMadeWhenTheListIsBuilt) {
    const std::vector<MarkedLists> lists = {
        {"booklet saddle",
         SheetMode_Printer,
         PageType_Booklet,
         13,
         {{key::OUT_BKLP, "1"}},
         {IDC_BKL_SADDLE},
         &ExpectMarksMadeOnce<CPropBooklet>},
        {"imposition saddle",
         SheetMode_Printer,
         PageType_Imposition,
         13,
         {{key::OUT_IMPO, "1"}},
         {IDC_IMPO_SADDLE},
         &ExpectMarksMadeOnce<CPropImposition>},
        {"1-bit TIFF output destination",
         SheetMode_OneBit,
         PageType_1BitTiffBasic,
         15,
         {},
         {IDC_TIFF_OUTPUT_TRAY},
         &ExpectMarksMadeOnce<CProp1BitTiffBasic>},
        {"output page: destination and finishing",
         SheetMode_Printer,
         PageType_OutPut,
         15,
         {},
         {IDC_OUT_TRAY, IDC_OUT_STAPLE, IDC_OUT_PUNCH},
         &ExpectMarksMadeOnce<CPropOutPut>},
    };
    for (const MarkedLists& list : lists) {
        SCOPED_TRACE(list.name);
        list.run(list);
    }
}

} // namespace
