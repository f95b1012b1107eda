// The settings overview's lazy update on the printer page-information file: which pages it recomputes
// (full rebuild, overview and edited marks, a colour-mode change), the layout pages of the record's mode
// only, pages it never lists, a page whose items are all hidden, and a failure that leaves the marks set.
#include "pages/OverviewTree.h"

#include "controls/ModelTreeView.h"
#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "platform/MessageBox.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The store's pages with their marks.
class CStorePages : public pages::IOverviewPages {
public:
    explicit CStorePages(const CPageInfo& store) {
        for (int i = 0; i < store.GetPageCount(); ++i)
            m_Pages.push_back(store.GetPage(i));
        m_Dirty.assign(m_Pages.size(), 0);
        m_Edited.assign(m_Pages.size(), 0);
    }
    int GetPageCount() const override { return static_cast<int>(m_Pages.size()); }
    const PageInfoPage* GetPageInfo(int position) const override {
        return &m_Pages[static_cast<std::size_t>(position)];
    }
    bool IsOverviewDirty(int position) const override {
        return m_Dirty[static_cast<std::size_t>(position)] != 0;
    }
    bool HasEditedMark(int position) const override {
        return m_Edited[static_cast<std::size_t>(position)] != 0;
    }
    void SetOverviewDirty(int position, int dirty) override {
        m_Dirty[static_cast<std::size_t>(position)] = dirty;
    }

    int PositionOf(int pageType) const {
        for (std::size_t i = 0; i < m_Pages.size(); ++i)
            if (m_Pages[i].PageType == pageType)
                return static_cast<int>(i);
        return -1;
    }
    void MarkAll() { std::fill(m_Dirty.begin(), m_Dirty.end(), 1); }
    std::vector<int> m_Dirty;
    std::vector<int> m_Edited;

private:
    std::vector<PageInfoPage> m_Pages;
};

// The tree, recording the pages whose lines it computed; it can fail at a page.
class CRecordingTree : public CCommonPageTree {
public:
    int GetPageLines(const std::string& pageName, std::vector<PageTreeLine>* lines) override {
        asked.push_back(pageName);
        if (pageName == failAt)
            return 0;
        return CCommonPageTree::GetPageLines(pageName, lines);
    }
    std::vector<std::string> asked;
    std::string failAt;
};

// The lines of each root node, as text ("line|line|..."; nested nodes depth first).
void AppendShape(const CTreeModel& model, TreeItem parent, std::string& shape) {
    for (TreeItem node = model.GetChildItem(parent); node != nullptr; node = model.GetNextSiblingItem(node)) {
        shape += node->Text + "|";
        AppendShape(model, node, shape);
    }
}
// By root node text (change mark taken off).
std::map<std::string, std::string> PageShapes(CCommonPageTree& tree, const CTreeModel& model) {
    std::map<std::string, std::string> shapes;
    for (TreeItem node = model.GetChildItem(TreeItemRoot); node != nullptr;
         node = model.GetNextSiblingItem(node))
        AppendShape(model, node, shapes[tree.RemoveMarks(node->Text)]);
    return shapes;
}

class OverviewTree : public ::testing::Test {
protected:
    void SetUp() override {
        CPageInfo::DeleteInstance();
        const std::string copy = testsupport::TestTempDir() + "/POptUI_PageInfo_Printer";
        ASSERT_TRUE(testsupport::WriteAll(
            copy, testsupport::ReadAll(testsupport::TestDataPath("pageinfo/POptUI_PageInfo_Printer"))));
        store = CPageInfo::GetInstance(copy);
        ASSERT_NE(store, nullptr);
        SetDefaultSettings(record, 15);
        SetDefaultSettings(reference, 15);
        tree.SetPrinterModel(15);
        tree.SetPrintOption(&record);
        tree.CopyComparePrintOption(&reference);
        pagesOf.emplace(*store);
        ASSERT_TRUE(Update({})); // the page nodes and every page's lines
    }
    void TearDown() override { CPageInfo::DeleteInstance(); }

    // One update on the view, as the page makes it: read, update, write back when it succeeded.
    bool Update(const pages::OverviewUpdate& update) {
        CTreeModel model;
        model.ReadFromTree(view);
        if (model.GetRootItem() == nullptr)
            tree.BuildPageNodes(model, -1);
        tree.asked.clear();
        if (!pages::UpdateOverviewModel(tree, model, *pagesOf, update))
            return false;
        model.WriteToTree(view);
        return true;
    }
    std::string NameOf(int pageType) const { return store->GetPageName(store->FindPageByType(pageType)); }

    platform::ScopedMessageBoxHandler noBoxes{[](const platform::MessageBoxRequest& box) {
        ADD_FAILURE() << "message box: " << box.text;
        return static_cast<int>(platform::MsgBox_IdOk);
    }};
    CPageInfo* store = nullptr;
    ddb::CPrintOption record;
    ddb::CPrintOption reference;
    CRecordingTree tree;
    std::optional<CStorePages> pagesOf;
    CModelTreeView view;
};

TEST_F(OverviewTree, OnlyMarkedPagesAreRecomputed) {
    pages::OverviewUpdate lazy;
    lazy.fullRebuild = false;
    struct Case {
        const char* name;
        std::vector<int> dirty;  // page types with the overview mark
        std::vector<int> edited; // page types with the edited mark
        int colourMode;
        std::vector<int> expected; // page types whose lines are computed
    };
    const Case cases[] = {
        {"NothingMarked", {}, {}, -1, {}},
        {"OneCommitted", {PageType_Basic}, {}, -1, {PageType_Basic}},
        {"OneEdited", {}, {PageType_OutPut}, -1, {PageType_OutPut}},
        {"ExcludedPagesNever", {PageType_SettingStates}, {}, -1, {}},
        // With no layout mode only the layout page itself is listed; the booklet page keeps its mark.
        {"LayoutOfTheMode", {PageType_Layout, PageType_Booklet}, {}, -1, {PageType_Layout}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(pagesOf->m_Dirty.begin(), pagesOf->m_Dirty.end(), 0);
        std::fill(pagesOf->m_Edited.begin(), pagesOf->m_Edited.end(), 0);
        for (int type : c.dirty)
            pagesOf->m_Dirty[static_cast<std::size_t>(pagesOf->PositionOf(type))] = 1;
        for (int type : c.edited)
            pagesOf->m_Edited[static_cast<std::size_t>(pagesOf->PositionOf(type))] = 1;
        lazy.colourMode = lazy.savedColourMode = c.colourMode;
        ASSERT_TRUE(Update(lazy));
        std::vector<std::string> expected;
        for (int type : c.expected)
            expected.push_back(NameOf(type));
        EXPECT_EQ(tree.asked, expected);
        for (int type : c.expected)
            EXPECT_EQ(pagesOf->m_Dirty[static_cast<std::size_t>(pagesOf->PositionOf(type))], 0);
    }
    EXPECT_EQ(pagesOf->m_Dirty[static_cast<std::size_t>(pagesOf->PositionOf(PageType_Booklet))], 1);
}

TEST_F(OverviewTree, LayoutPagesFollowTheRecordsMode) {
    pages::OverviewUpdate full;
    for (const auto& [mode, listed] : {std::pair{1, PageType_Imposition}, std::pair{2, PageType_Booklet},
                                       std::pair{3, PageType_RepeatPrint}, std::pair{0, PageType_Layout}}) {
        SCOPED_TRACE(mode);
        full.layoutMode = mode;
        ASSERT_TRUE(Update(full));
        for (int type : {PageType_Layout, PageType_Imposition, PageType_Booklet, PageType_RepeatPrint})
            EXPECT_EQ(std::count(tree.asked.begin(), tree.asked.end(), NameOf(type)), type == listed ? 1 : 0)
                << type;
        EXPECT_EQ(std::count(tree.asked.begin(), tree.asked.end(), NameOf(PageType_SettingStates)), 0);
    }
    full.showAll = true;
    ASSERT_TRUE(Update(full));
    for (int type : {PageType_Layout, PageType_Imposition, PageType_Booklet, PageType_RepeatPrint})
        EXPECT_EQ(std::count(tree.asked.begin(), tree.asked.end(), NameOf(type)), 1) << type;
}

// A changed colour mode recomputes every listed page; a changed option shows at the next update of its page
// only, and a page never marked keeps its lines.
TEST_F(OverviewTree, ColourModeChangeAndLazyLines) {
    ASSERT_TRUE(Update({}));
    const std::size_t everyPage = tree.asked.size();
    EXPECT_GT(everyPage, 20u);
    pages::OverviewUpdate lazy;
    lazy.fullRebuild = false;
    lazy.colourMode = 1;
    lazy.savedColourMode = 0;
    ASSERT_TRUE(Update(lazy));
    EXPECT_EQ(tree.asked.size(), everyPage);

    SetOptionValue(&record, "7", key::PG_NUMBR);
    lazy.savedColourMode = lazy.colourMode;
    view.ResetChanges();
    ASSERT_TRUE(Update(lazy));
    EXPECT_EQ(view.Changes().Total(), 0) << "no page marked: the lines stay as they were";
    const std::map<std::string, std::string> before = PageShapes(tree, view.Items());
    pagesOf->m_Dirty[static_cast<std::size_t>(pagesOf->PositionOf(PageType_Basic))] = 1;
    ASSERT_TRUE(Update(lazy));
    EXPECT_GT(view.Changes().Total(), 0);
    const std::map<std::string, std::string> after = PageShapes(tree, view.Items());
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [page, lines] : before) {
        EXPECT_EQ(after.at(page) != lines, page == NameOf(PageType_Basic))
            << "only the committed page changed";
    }
}

// The lines of one page cannot be computed: the update fails, and the pages not yet reached keep their marks.
TEST_F(OverviewTree, AFailureKeepsTheMarksOfTheRest) {
    pagesOf->MarkAll();
    tree.failAt = NameOf(PageType_Color);
    pages::OverviewUpdate lazy;
    lazy.fullRebuild = false;
    EXPECT_FALSE(Update(lazy));
    const int failed = pagesOf->PositionOf(PageType_Color);
    EXPECT_EQ(pagesOf->m_Dirty[static_cast<std::size_t>(failed)], 1);
    for (int position = failed + 1; position < pagesOf->GetPageCount(); ++position)
        EXPECT_EQ(pagesOf->m_Dirty[static_cast<std::size_t>(position)], 1) << position;
    tree.failAt.clear();
    EXPECT_TRUE(Update(lazy));
    EXPECT_EQ(pagesOf->m_Dirty[static_cast<std::size_t>(failed)], 0);
}

} // namespace
