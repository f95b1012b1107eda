// The settings overview page on real controls under Wine: a window a host opens on another page does not
// build the tree, the tree made when the page is first shown, lines brought up to date only for committed
// pages (and for every page after a colour-mode change), a double click on a page node and on an option line,
// the value lists emptied without a printer profile, and the tree left in place without a page list. Each
// table runs in one sheet.
#include "../OverviewResources.h"
#include "../PropSettingStates.h"

#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/SamplePages.h"

#include "catalog/OptionDisplayText.h"
#include "controls/PageListCtrl.h"
#include "device/LayoutMode.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "platform/Strings.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/PageBindings.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pagetest::PageHarness;
using pagetest::WithValues;
using platform::ui::test::ScriptedServices;

constexpr int kOverview = PageType_SettingStates;
constexpr int kCopiesPage = PageType_Memo;     // a sample page: colour mode, collate, copies, ...
constexpr int kSecondPage = PageType_Graphics; // another sample page, listing the duplex
constexpr int kModel = 15;

PageInfoPage Page(int type, const char* name, std::vector<PageInfoItem> items) {
    PageInfoPage page;
    page.Name = name;
    page.PageType = type;
    page.CaptionPath = name;
    page.Items = std::move(items);
    return page;
}
PageInfoItem Line(int controlId, OptionKey key, const char* caption) {
    PageInfoItem item = pagetest::Item(controlId, key);
    item.Caption = caption;
    return item;
}

PageHarness::Options OverviewSheet(ddb::CPrintOption record) {
    PageHarness::Options options;
    options.mode = SheetMode_Printer;
    options.model = kModel;
    options.pages = {Page(kOverview, "Overview", {pagetest::Item(IDC_OVERVIEW_TREE, "")}),
                     Page(kCopiesPage, "Copies", {Line(IDC_SAMPLE_COPIES, key::PG_NUMBR, "Copies")}),
                     Page(kSecondPage, "Second", {Line(IDC_SAMPLE_COLLATE, key::OUT_BOTH, "Duplex")})};
    options.factories = {
        {kOverview, [](const PageSlot&) { return std::make_unique<CPropSettingStates>(); }},
        {kCopiesPage, [](const PageSlot&) { return std::make_unique<CSampleOptionsPage>(); }},
        {kSecondPage, [](const PageSlot&) { return std::make_unique<CSampleOptionsPage>(); }}};
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, kModel);
    options.defaults.m_Record = defaults.m_Record;
    options.record = record;
    return options;
}

CPropSettingStates* Overview(PageHarness& harness) {
    return harness.Page<CPropSettingStates>(kOverview);
}

// The tree as text: "page(line,line),page(...)" (change marks included).
std::string Shape(CTreeCtrl& tree, HTREEITEM parent = nullptr) {
    std::string shape;
    for (HTREEITEM item = parent == nullptr ? tree.GetRootItem() : tree.GetChildItem(parent); item != nullptr;
         item = tree.GetNextSiblingItem(item)) {
        if (!shape.empty())
            shape += ",";
        shape += tree.GetItemText(item);
        if (tree.GetChildItem(item) != nullptr)
            shape += "(" + Shape(tree, item) + ")";
    }
    return shape;
}
HTREEITEM FindItem(CTreeCtrl& tree, const std::string& text, HTREEITEM parent = nullptr) {
    for (HTREEITEM item = parent == nullptr ? tree.GetRootItem() : tree.GetChildItem(parent); item != nullptr;
         item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item).find(text) != std::string::npos)
            return item;
        if (HTREEITEM found = FindItem(tree, text, item))
            return found;
    }
    return nullptr;
}

TEST(OverviewPageTest, OpensWithoutTreeAndBuildsItWhenShown) {
    ScriptedServices services;
    PageHarness harness(OverviewSheet(WithValues({{key::PG_NUMBR, "3"}, {key::OUT_BOTH, "1"}}, kModel)));
    harness.Sheet().m_CurrentPage = 1; // the host's start page
    harness.Run({[&](auto& sheet) {
                     EXPECT_NE(sheet.GetActivePage(), Overview(harness))
                         << "the window opens on the host's start page";
                     EXPECT_EQ(Overview(harness)->GetTree(), nullptr) << "no tree before the page is shown";
                 },
                 [&](auto&) {
                     ASSERT_TRUE(harness.ShowPage(kOverview));
                     CPageTreeCtrl* tree = Overview(harness)->GetTree();
                     ASSERT_NE(tree, nullptr);
                     ASSERT_NE(tree->m_hWnd, nullptr);
                     EXPECT_EQ(tree->GetDlgCtrlID(), IDC_OVERVIEW_TREE);
                     EXPECT_EQ(tree->GetStyle() & 0x50010027u, 0x50010027u);
                     const std::string shape = Shape(*tree);
                     EXPECT_NE(shape.find("Copies : 3"), std::string::npos) << shape;
                     EXPECT_NE(shape.find("Duplex : "), std::string::npos) << shape;
                     EXPECT_EQ(shape.find("Overview("), std::string::npos) << "the overview lists no lines";
                 },
                 PageHarness::PressCancel()});
    EXPECT_TRUE(services.messageBoxes.empty());
}

// Mended: a window opening on the overview (its first page) showed the page before it made the page list,
// and the tree kept the page template's small size; it is placed again when the opening is done and fills
// the page.
TEST(OverviewPageTest, WindowOpeningOnTheOverviewPlacesTheTreeOverThePage) {
    ScriptedServices services;
    PageHarness harness(OverviewSheet(WithValues({{key::PG_NUMBR, "3"}}, kModel)));
    harness.Run({[&](auto& sheet) {
                     ASSERT_EQ(sheet.GetActivePage(), Overview(harness));
                     CPageTreeCtrl* tree = Overview(harness)->GetTree();
                     ASSERT_NE(tree, nullptr);
                     RECT placed{};
                     RECT list{};
                     tree->GetWindowRect(&placed);
                     sheet.GetPageList()->GetWindowRect(&list);
                     Overview(harness)->PlaceTree(); // where the tree stands on a page turned to
                     RECT turnedTo{};
                     tree->GetWindowRect(&turnedTo);
                     EXPECT_TRUE(::EqualRect(&placed, &turnedTo));
                     EXPECT_GT(placed.bottom, (list.top + list.bottom) / 2) << "as tall as the page list";
                 },
                 PageHarness::PressCancel()});
    EXPECT_TRUE(services.messageBoxes.empty());
}

// A committed page shows its new lines at the next showing; a page whose option changed without a commit
// keeps its lines, until a colour-mode change recomputes every page.
TEST(OverviewPageTest, LinesFollowCommittedPages) {
    ScriptedServices services;
    PageHarness harness(OverviewSheet(WithValues({{key::PG_NUMBR, "3"}, {key::OUT_BOTH, "0"}}, kModel)));
    std::string duplexBefore;
    harness.Run(
        {[&](auto&) { ASSERT_TRUE(harness.ShowPage(kOverview)); },
         [&](auto&) {
             duplexBefore = Shape(*Overview(harness)->GetTree());
             ASSERT_TRUE(harness.ShowPage(kCopiesPage));
             pagetest::TypeText(harness.Page<CPrintOptionPropPage>(kCopiesPage), IDC_SAMPLE_COPIES, "7");
             // Changed behind the second page's back: it is not committed.
             SetOptionValue(&harness.Sheet().m_WorkingOption, "1", key::OUT_BOTH);
             ASSERT_TRUE(harness.ShowPage(kOverview));
             const std::string shape = Shape(*Overview(harness)->GetTree());
             EXPECT_NE(shape.find("Copies : 7"), std::string::npos) << shape;
             EXPECT_EQ(shape.find("Copies : 3"), std::string::npos) << shape;
             const std::string duplex =
                 Overview(harness)->GetTree()->GetItemText(FindItem(*Overview(harness)->GetTree(), "Duplex"));
             EXPECT_NE(duplexBefore.find(duplex), std::string::npos) << "the uncommitted page kept its line";
         },
         [&](auto& sheet) {
             ASSERT_TRUE(harness.ShowPage(kCopiesPage));
             sheet.m_ColourMode = sheet.m_ColourMode == 1 ? 0 : 1;
             ASSERT_TRUE(harness.ShowPage(kOverview));
             const std::string duplex =
                 Overview(harness)->GetTree()->GetItemText(FindItem(*Overview(harness)->GetTree(), "Duplex"));
             EXPECT_EQ(duplexBefore.find(duplex), std::string::npos)
                 << "after the colour mode changed every page is recomputed: " << duplex;
         },
         PageHarness::PressCancel()});
    EXPECT_TRUE(services.messageBoxes.empty());
}

// A double click on a page node opens the page without focusing a control; on an option line it opens the
// owning page and focuses the option's control.
TEST(OverviewPageTest, DoubleClickOpensThePageOfTheItem) {
    ScriptedServices services;
    PageHarness harness(OverviewSheet(WithValues({{key::PG_NUMBR, "3"}}, kModel)));
    harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kOverview)); },
                 [&](auto& sheet) {
                     CPageTreeCtrl& tree = *Overview(harness)->GetTree();
                     HTREEITEM page = FindItem(tree, "Second");
                     ASSERT_NE(page, nullptr);
                     Overview(harness)->SendMessage(UM_TREEITEMDBLCLK, reinterpret_cast<WPARAM>(page));
                     EXPECT_EQ(sheet.GetActivePage(), harness.Page<CPropertyPage>(kSecondPage));
                 },
                 [&](auto&) { ASSERT_TRUE(harness.ShowPage(kOverview)); },
                 [&](auto& sheet) {
                     CPageTreeCtrl& tree = *Overview(harness)->GetTree();
                     HTREEITEM line = FindItem(tree, "Copies : ");
                     ASSERT_NE(line, nullptr);
                     Overview(harness)->SendMessage(UM_TREEITEMDBLCLK, reinterpret_cast<WPARAM>(line));
                     CPropertyPage* copies = harness.Page<CPropertyPage>(kCopiesPage);
                     EXPECT_EQ(sheet.GetActivePage(), copies);
                     EXPECT_EQ(::GetFocus(), ::GetDlgItem(copies->m_hWnd, IDC_SAMPLE_COPIES));
                     // A null item does nothing.
                     Overview(harness)->SendMessage(UM_TREEITEMDBLCLK, 0);
                     EXPECT_EQ(sheet.GetActivePage(), copies);
                 },
                 PageHarness::PressCancel()});
    EXPECT_TRUE(services.messageBoxes.empty());
}

// A file that lists a page the sheet does not build before the layout pages: the tabs are then no store
// positions. A double click on a line opens the page the line belongs to: the layout pages' line the page of
// the record's layout mode, and a line of the page after them that page (its node carried the layout
// position, taken from the store's page at the tab's place, and the double click opened the layout page).
TEST(OverviewPageTest, DoubleClickOpensThePageOfTheLineWhenTheSheetLeavesAPageOut) {
    ScriptedServices services;
    PageHarness::Options options =
        OverviewSheet(WithValues({{key::PG_NUMBR, "3"}, {key::OUT_COLT, "1"}}, kModel));
    const std::string layout = platform::LoadResString(IDS_LAYOUT_TITLE);
    const std::string imposition = CLayoutMode::GetLayoutModeText(LAYOUT_IMPOSITION);
    PageInfoPage layoutPage = Page(PageType_Layout, "", {Line(IDC_SAMPLE_COLLATE, key::OUT_COLT, "Collate")});
    layoutPage.Name = layoutPage.CaptionPath = layout;
    PageInfoPage impositionPage =
        Page(PageType_Imposition, "", {Line(IDC_SAMPLE_COLLATE, key::OUT_COLT, "Sort")});
    impositionPage.Name = impositionPage.CaptionPath = imposition;
    options.pages = {options.pages[0],
                     Page(PageType_InsertPaper, "Left out", {Line(16610, key::PG_NUMBR, "X")}), layoutPage,
                     impositionPage, options.pages[1]};
    options.factories.emplace_back(PageType_Layout,
                                   [](const PageSlot&) { return std::make_unique<CSampleOptionsPage>(); });
    options.factories.emplace_back(PageType_Imposition,
                                   [](const PageSlot&) { return std::make_unique<CSampleOptionsPage>(); });
    PageHarness harness(options);
    const auto doubleClick = [&](const std::string& text) {
        CPageTreeCtrl& tree = *Overview(harness)->GetTree();
        HTREEITEM line = FindItem(tree, text);
        ASSERT_NE(line, nullptr) << text << " in " << Shape(tree);
        Overview(harness)->SendMessage(UM_TREEITEMDBLCLK, reinterpret_cast<WPARAM>(line));
    };
    harness.Run({[&](auto& sheet) {
                     ASSERT_EQ(sheet.GetPageCount(), 4) << "the page the file lists first has no class";
                     ASSERT_TRUE(harness.ShowPage(kOverview));
                     const std::string shape = Shape(*Overview(harness)->GetTree());
                     EXPECT_NE(shape.find(layout + "(Collate : "), std::string::npos) << shape;
                     EXPECT_EQ(shape.find(imposition), std::string::npos) << "one layout node: " << shape;
                 },
                 [&](auto& sheet) {
                     doubleClick("Copies : ");
                     CPropertyPage* copies = harness.Page<CPropertyPage>(kCopiesPage);
                     EXPECT_EQ(sheet.GetActivePage(), copies);
                     EXPECT_EQ(::GetFocus(), ::GetDlgItem(copies->m_hWnd, IDC_SAMPLE_COPIES));
                     EXPECT_EQ(sheet.GetPageList()->GetItemText(
                                   ListView_GetNextItem(sheet.GetPageList()->m_hWnd, -1, LVNI_SELECTED), 0),
                               "Copies");
                 },
                 [&](auto&) { ASSERT_TRUE(harness.ShowPage(kOverview)); },
                 [&](auto& sheet) {
                     doubleClick("Collate : ");
                     CPropertyPage* layoutShown = harness.Page<CPropertyPage>(PageType_Layout);
                     EXPECT_EQ(sheet.GetActivePage(), layoutShown);
                     EXPECT_EQ(::GetFocus(), ::GetDlgItem(layoutShown->m_hWnd, IDC_SAMPLE_COLLATE));
                     EXPECT_EQ(sheet.GetPageList()->GetItemText(
                                   ListView_GetNextItem(sheet.GetPageList()->m_hWnd, -1, LVNI_SELECTED), 0),
                               layout);
                 },
                 PageHarness::PressCancel()});
    EXPECT_TRUE(services.messageBoxes.empty());
}

// Without a printer profile the sheet's reload empties all 23 value lists of the tree; without a page list
// the tree keeps its place.
TEST(OverviewPageTest, ValueListsAndPlacementWithoutSheetParts) {
    ScriptedServices services;
    PageHarness harness(OverviewSheet(WithValues({}, kModel)));
    harness.Run({[&](auto&) { ASSERT_TRUE(harness.ShowPage(kOverview)); },
                 [&](auto& sheet) {
                     CPageTreeCtrl& tree = *Overview(harness)->GetTree();
                     const catalog::StringList names = {"A", "B"};
                     tree.SetValueList_CL_SIMLT(&names);
                     tree.SetValueList_PG_PTYPE(&names);
                     sheet.ReloadOverviewLists();
                     for (int list = 0; list < ValueList_Count; ++list)
                         EXPECT_TRUE(tree.GetValueList(static_cast<PageTreeValueListT>(list)).empty())
                             << list;

                     RECT before{};
                     tree.GetWindowRect(&before);
                     ASSERT_NE(sheet.GetPageList(), nullptr);
                     sheet.GetPageList()->DestroyWindow();
                     Overview(harness)->PlaceTree();
                     RECT after{};
                     tree.GetWindowRect(&after);
                     EXPECT_TRUE(::EqualRect(&before, &after));
                 },
                 PageHarness::PressCancel()});
    EXPECT_TRUE(services.messageBoxes.empty());
}

} // namespace
