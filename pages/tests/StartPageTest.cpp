// The page the settings window opens on, over the printer's page-information file with every page the
// library registers: the file's first page, the settings overview (its tree made and shown with the window),
// and the layout page when a host names a layout page type. The page list selects the row of that page. The
// settings overview over both printer files: its nodes, and the page a double click on a line opens.
#include "../overview/PropSettingStates.h"
#include "pages/PageStore.h"
#include "sheet/test/SheetFixture.h"

#include "controls/PageListCtrl.h"
#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "platform/Strings.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/test/PrinterLanguages.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;

constexpr int kModel = 15; // the settings entry's printer model

// The tab of the first page of a type the sheet shows; -1 when none.
int TabOfType(CPrintOptionPropSheet& sheet, int pageType) {
    const CPropertySheet& tabs = sheet;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        const auto* page = dynamic_cast<const CPrintOptionPropPage*>(tabs.GetPage(i));
        if (page != nullptr && page->GetPageType() == pageType)
            return i;
    }
    return -1;
}

TEST(StartPage, TheWindowOpensOnTheOverviewOrOnTheLayoutPageNamed) {
    pages::RegisterOptionPages();
    ScriptedServices services;
    struct Case {
        const char* name;
        int layoutPageType; // -1: none named
        int openedOn;       // the type of the page the window opens on
    };
    const Case cases[] = {
        {"no layout page type", -1, PageType_SettingStates},
        {"the booklet page", PageType_Booklet, PageType_Booklet},
        {"the layout page", PageType_Layout, PageType_Layout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ddb::CPrintOption record;
        SetDefaultSettings(record, kModel);
        ddb::CPrintOptionTemplate defaults;
        defaults.m_Record = record.m_Record;
        int models[1] = {kModel};
        sheettest::CTestPropSheet sheet(SheetMode_Printer, sheettest::PrinterPageInfoPath());
        sheet.SetOptionData(0, &record, &defaults, nullptr, 1, models, 0, nullptr, nullptr, 1, 0);
        if (c.layoutPageType != -1)
            sheet.SetLayoutPageType(c.layoutPageType);
        bool opened = false;
        const auto look = [&] {
            opened = true;
            const int tab = TabOfType(sheet, c.openedOn);
            ASSERT_GE(tab, 0) << "the window shows the page";
            EXPECT_EQ(sheet.GetActiveIndex(), tab);
            EXPECT_EQ(sheet.m_CurrentPage, tab);
            if (c.openedOn != PageType_SettingStates)
                return;
            EXPECT_EQ(tab, 0) << "the overview is the file's first page";
            EXPECT_EQ(ListView_GetNextItem(sheet.GetPageList()->m_hWnd, -1, LVNI_SELECTED), 0)
                << "the page list selects its row";
            auto* overview = dynamic_cast<CPropSettingStates*>(sheet.GetActivePage());
            ASSERT_NE(overview, nullptr);
            ASSERT_NE(overview->GetTree(), nullptr) << "the overview shows its tree";
            EXPECT_TRUE(overview->GetTree()->IsWindowVisible());
        };
        ModalScript script;
        script.Then([&](CWnd&) {
            look();
            sheet.PressButton(PSBTN_CANCEL);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_TRUE(opened) << "the window opened";
    }
    EXPECT_TRUE(services.messageBoxes.empty());
}

// The settings overview over the delivered page-information files, in Japanese and in English, with every
// page the library registers: the four layout pages are one node "レイアウト" ("Layout") holding the lines of
// the record's layout mode (the files title them レイアウト, 面付け, 小冊子 and リピート, and the tree had
// nodes for the last three that never got a line), and a double click on a line of any page node opens the
// page the line belongs to, with its row selected in the page list.
TEST(StartPage, TheOverviewShowsTheLayoutPagesAsOneNodeAndOpensThePageOfEachLine) {
    pages::RegisterOptionPages();
    ScriptedServices services;
    sheettest::ForBothPrinterLanguages([&](const std::string& pageInfoName) {
        const std::string layoutTitle = platform::LoadResString(IDS_LAYOUT_TITLE);
        ddb::CPrintOption record;
        SetDefaultSettings(record, kModel);
        ddb::CPrintOptionTemplate defaults;
        defaults.m_Record = record.m_Record;
        CLayoutMode::SetLayoutMode(LAYOUT_BOOKLET, &record);
        int models[1] = {kModel};
        sheettest::CTestPropSheet sheet(SheetMode_Printer, pageInfoName);
        sheet.SetOptionData(0, &record, &defaults, nullptr, 1, models, 0, nullptr, nullptr, 1, 0);
        int opened = 0;
        ModalScript script;
        script.Then([&](CWnd&) {
            auto* overview = dynamic_cast<CPropSettingStates*>(sheet.GetActivePage());
            ASSERT_NE(overview, nullptr);
            CPageTreeCtrl& tree = *overview->GetTree();
            std::vector<std::string> nodes;
            for (HTREEITEM node = tree.GetRootItem(); node != nullptr; node = tree.GetNextSiblingItem(node))
                nodes.push_back(tree.GetItemText(node));
            EXPECT_EQ(std::count(nodes.begin(), nodes.end(), layoutTitle), 1);
            for (int mode = LAYOUT_IMPOSITION; mode <= LAYOUT_REPEAT; ++mode)
                EXPECT_EQ(std::count(nodes.begin(), nodes.end(), CLayoutMode::GetLayoutModeText(mode)), 0)
                    << CLayoutMode::GetLayoutModeText(mode);
            CPageListCtrl& list = *sheet.GetPageList();
            for (std::size_t index = 0; index < nodes.size(); ++index) {
                HTREEITEM node = tree.GetRootItem();
                for (std::size_t i = 0; i < index; ++i)
                    node = tree.GetNextSiblingItem(node);
                HTREEITEM line = tree.GetChildItem(node);
                while (line != nullptr && tree.GetChildItem(line) != nullptr)
                    line = tree.GetChildItem(line); // a line under a group caption
                if (nodes[index] == layoutTitle) {
                    ASSERT_NE(line, nullptr) << "the layout node holds the booklet page's lines";
                }
                if (line == nullptr)
                    continue;
                const auto pageKey = static_cast<int>(tree.GetItemData(node));
                const auto* tabPage = dynamic_cast<const CPrintOptionPropPage*>(
                    static_cast<CPropertySheet&>(sheet).GetPage(pageKey));
                ASSERT_NE(tabPage, nullptr) << nodes[index];
                const int expected = CLayoutMode::IsLayoutPage(tabPage->GetPageType())
                                         ? PageType_Booklet
                                         : tabPage->GetPageType();
                overview->SendMessage(UM_TREEITEMDBLCLK, reinterpret_cast<WPARAM>(line));
                const auto* shown = dynamic_cast<const CPrintOptionPropPage*>(sheet.GetActivePage());
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(shown->GetPageType(), expected) << nodes[index];
                EXPECT_EQ(list.GetItemText(ListView_GetNextItem(list.m_hWnd, -1, LVNI_SELECTED), 0),
                          nodes[index]);
                ++opened;
                ListView_SetItemState(list.m_hWnd, 0, LVIS_SELECTED | LVIS_FOCUSED,
                                      LVIS_SELECTED | LVIS_FOCUSED);
                ASSERT_EQ(sheet.GetActivePage(), overview) << "back to the overview";
            }
            sheet.PressButton(PSBTN_CANCEL);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_TRUE(script.Finished()) << "the window opened";
        EXPECT_GT(opened, 25) << "the pages with lines";
    });
    EXPECT_TRUE(services.messageBoxes.empty()) << services.messageBoxes.front().text;
}

} // namespace
