// The lists a page builds once per window: a later load (leaving the page and coming back, or the host
// handing the sheet a record) shows the record's value in the list as it was built; only the page's refill
// after a profile change builds again the lists it names (the output page's destinations, finishing lists and
// perfect-binding settings; the edit button the last), while the saddle lists, the 1-bit TIFF output
// destinations and the duplex lists keep what they were built with. Tables: the duplex lists that offer the
// two further modes because the record held one when the window was made, the lists whose entries the
// printer profile marks (which entries, exactly), and the perfect-binding settings. Each row runs in one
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
        sheet.GetPage().SendMessage(UM_PROFILECHANGED);
        EXPECT_EQ(ComboCount(page, list.listId), 5) << "after a profile change";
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

std::vector<std::string> Texts(const std::vector<const char*>& utf8) {
    std::vector<std::string> texts;
    for (const char* text : utf8)
        texts.push_back(testsupport::Cp932(text));
    return texts;
}

// One list the profile marks: the entries it marks under the profile without the hardware (UTF-8, in list
// order).
struct MarkedList {
    int id;
    std::vector<const char*> marked;
};

struct MarkedLists {
    const char* name;
    SheetModeT mode;
    int pageType;
    PrinterModelT model;
    Values values; // the options that show the page
    std::vector<MarkedList> lists;
    // Whether the page's refill after a profile change builds the lists again (the output page's); the
    // saddle lists and the 1-bit TIFF output destinations keep what they were built with.
    bool refilledForProfile;
    void (*run)(const MarkedLists&);
};

// The 1-bit TIFF basic page is listed by no file the printer has: the printer's file with the basic page's
// rows under its type too.
std::string PageInfoOf(int pageType) {
    return pageType != PageType_1BitTiffBasic
               ? PageInfoCopy()
               : PageInfoListingAs(pageType, PageType_Basic, "POptUI_PageInfo_ListsBuiltOnce");
}

// Shown first under the profile that lacks the hardware, the lists mark exactly the entries named; another
// profile chosen while the page is away changes nothing when the page is shown again or handed a record. When
// the page is told of the profile change (as the settings window tells it), the lists its refill names are
// built again for the profile chosen (nothing marked); the others keep their marks.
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
            const auto expectMarks = [&](const char* when, bool built) {
                for (const MarkedList& list : c.lists) {
                    EXPECT_GT(IconEntries(window, list.id).size(), list.marked.size()) << list.id;
                    EXPECT_EQ(MarkedTexts(IconEntries(window, list.id)),
                              built ? std::vector<std::string>{} : Texts(list.marked))
                        << list.id << " " << when;
                }
            };
            expectMarks("under the profile without the hardware", false);
            ASSERT_TRUE(sheet.LeavePage());
            sheet.Sheet().m_ProfileName = complete;
            ASSERT_TRUE(sheet.ShowPage());
            expectMarks("shown again: the marks it was built with", false);
            sheet.Reload(record);
            expectMarks("handed a record: the marks it was built with", false);
            page.SendMessage(UM_PROFILECHANGED);
            expectMarks("told of the profile change", c.refilledForProfile);
            sheet.Sheet().m_ProfileEnabled = 0;
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

TEST(ListsBuiltOnce, ProfileMarksAreMadeWhenTheListIsBuilt) {
    // Every entry but "しない" of the saddle and finishing lists (model 15's staple list without its extended
    // positions, its fold list with the Z-folds); the stacker and finisher destinations the profile does not
    // report, and on the output page the external finisher too.
    const std::vector<const char*> saddle = {"中とじ（2-25枚）", "中折り（1-15枚）"};
    const std::vector<const char*> destinations = {
        "スタッカートレイ",        "スタッカートレイ(自動切り替え)", "スタッカー排出トレイ",
        "スタッカートレイ2",       "スタッカー排出トレイ2",          "フィニッシャートレイ",
        "フィニッシャー排出トレイ"};
    std::vector<const char*> outputDestinations = destinations;
    outputDestinations.push_back("外部フィニッシャー");
    const std::vector<const char*> staples = {"左上１ヵ所",
                                              "右上１ヵ所",
                                              "左下１ヵ所",
                                              "右下１ヵ所",
                                              "上２ヵ所",
                                              "下２ヵ所",
                                              "左２ヵ所",
                                              "右２ヵ所",
                                              "中とじ",
                                              "中とじ(開始面が内側)",
                                              "中とじ(開始面が外側)",
                                              "中央上1ヵ所",
                                              "中央下1ヵ所",
                                              "中央左1ヵ所",
                                              "中央右1ヵ所",
                                              "上4ヵ所",
                                              "下4ヵ所",
                                              "左4ヵ所",
                                              "右4ヵ所",
                                              "１ヵ所(サイズ混在)",
                                              "２ヵ所(サイズ混在)"};
    const std::vector<const char*> punches = {"左", "右", "上", "下", "サイズ混在"};
    const std::vector<const char*> folds = {"二つ折り",
                                            "二つ折り(内側に印字)",
                                            "二つ折り(外側に印字)",
                                            "内三折り(内側に印字)",
                                            "内三折り(外側に印字)",
                                            "外三折り(内側に印字)",
                                            "外三折り(外側に印字)",
                                            "Z 折り（右とじ/上とじ）",
                                            "Z 折り（左とじ/下とじ）",
                                            "Z折り(サイズ混在)"};
    const std::vector<MarkedLists> lists = {
        {"booklet saddle",
         SheetMode_Printer,
         PageType_Booklet,
         13,
         {{key::OUT_BKLP, "1"}},
         {{IDC_BKL_SADDLE, saddle}},
         false,
         &ExpectMarksMadeOnce<CPropBooklet>},
        {"imposition saddle",
         SheetMode_Printer,
         PageType_Imposition,
         13,
         {{key::OUT_IMPO, "1"}},
         {{IDC_IMPO_SADDLE, saddle}},
         false,
         &ExpectMarksMadeOnce<CPropImposition>},
        {"1-bit TIFF output destination",
         SheetMode_OneBit,
         PageType_1BitTiffBasic,
         15,
         {},
         {{IDC_TIFF_OUTPUT_TRAY, destinations}},
         false,
         &ExpectMarksMadeOnce<CProp1BitTiffBasic>},
        {"output page: destination and finishing",
         SheetMode_Printer,
         PageType_OutPut,
         15,
         {},
         {{IDC_OUT_TRAY, outputDestinations},
          {IDC_OUT_STAPLE, staples},
          {IDC_OUT_PUNCH, punches},
          {IDC_OUT_FOLD, folds}},
         true,
         &ExpectMarksMadeOnce<CPropOutPut>},
    };
    for (const MarkedLists& list : lists) {
        SCOPED_TRACE(list.name);
        list.run(list);
    }
}

// The output page's perfect-binding list (the printer profile's settings) is built with the window, again
// after a profile change and by the edit button, not at every load: another profile chosen while the page is
// away shows when the page is told of the change, and a profile changed after that shows once the edit button
// reads the chosen setting again.
TEST(ListsBuiltOnce, PerfectBindingListIsBuiltWithTheWindowAndByItsRefills) {
    const auto profile = [](const char* name, const char* setting) {
        return WriteProfile(name, {"PrinterName=test", setting});
    };
    const std::string first = profile("lists_binding_a.cps", "PerfectBind1=A");
    const std::string second = profile("lists_binding_b.cps", "PerfectBind1=B");
    const ddb::CPrintOption record = WithValues({{key::OUT_PBSTF, "1"}}, 15);
    PageSheet<CPropOutPut> sheet(SheetMode_JobEdit, PageType_OutPut, record, 15);
    sheet.Sheet().m_ProfileEnabled = 1;
    sheet.Sheet().m_ProfileFolder = testsupport::TestTempDir();
    sheet.Sheet().m_ProfileName = first;
    bool shown = false;
    sheet.Run(
        [&](CPropOutPut& page, HWND window) {
            shown = true;
            const std::vector<std::string> withA = Texts({"しない", "1-A"});
            const std::vector<std::string> withB = Texts({"しない", "1-B"});
            EXPECT_EQ(EntryTexts(IconEntries(window, IDC_OUT_PB)), withA) << "built with the window";
            ASSERT_TRUE(sheet.LeavePage());
            sheet.Sheet().m_ProfileName = second;
            ASSERT_TRUE(sheet.ShowPage());
            EXPECT_EQ(EntryTexts(IconEntries(window, IDC_OUT_PB)), withA) << "shown again";
            sheet.Reload(record);
            EXPECT_EQ(EntryTexts(IconEntries(window, IDC_OUT_PB)), withA) << "handed a record";
            page.SendMessage(UM_PROFILECHANGED);
            EXPECT_EQ(EntryTexts(IconEntries(window, IDC_OUT_PB)), withB) << "after the profile change";
            sheet.Sheet().m_ProfileName = first;
            sheet.Reload(record);
            EXPECT_EQ(EntryTexts(IconEntries(window, IDC_OUT_PB)), withB) << "handed a record again";
            EXPECT_EQ(ComboSel(window, IDC_OUT_PB), 1);
            ClickButton(window, IDC_OUT_PB_EDIT);
            EXPECT_EQ(EntryTexts(IconEntries(window, IDC_OUT_PB)), withA) << "after the edit button";
            EXPECT_EQ(ComboSel(window, IDC_OUT_PB), 1) << "the choice kept";
            sheet.Sheet().m_ProfileEnabled = 0;
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the page was shown";
}

} // namespace
