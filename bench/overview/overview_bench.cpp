// The settings overview on a fully set record (every option at its default, every page of the printer
// page-information file, page nodes and lines in the view):
// - one option changed on one page, that page committed, the overview shown again: the view read into a
//   model, the marked page's lines recomputed, the model written back (target: under 5 ms; item_changes is
//   the one changed line);
// - the same after a reload, every page recomputed (for comparison).
#include "pages/OverviewTree.h"

#include "controls/ModelTreeView.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

class CSheetPages : public pages::IOverviewPages {
public:
    explicit CSheetPages(const CPageInfo& store) {
        for (int i = 0; i < store.GetPageCount(); ++i)
            m_Pages.push_back(store.GetPage(i));
        m_Dirty.assign(m_Pages.size(), 0);
    }
    int GetPageCount() const override { return static_cast<int>(m_Pages.size()); }
    const PageInfoPage* GetPageInfo(int position) const override {
        return &m_Pages[static_cast<std::size_t>(position)];
    }
    bool IsOverviewDirty(int position) const override {
        return m_Dirty[static_cast<std::size_t>(position)] != 0;
    }
    bool HasEditedMark(int) const override { return false; }
    void SetOverviewDirty(int position, int dirty) override {
        m_Dirty[static_cast<std::size_t>(position)] = dirty;
    }
    void MarkPageOfKey(const CPageInfo& store, const char* key) {
        const std::string name = store.GetPageNameOfKey(key);
        for (std::size_t i = 0; i < m_Pages.size(); ++i)
            if (m_Pages[i].Name == name)
                m_Dirty[i] = 1;
    }

private:
    std::vector<PageInfoPage> m_Pages;
    std::vector<int> m_Dirty;
};

class COverview {
public:
    COverview() : m_Store(CPageInfo::GetInstance(MORVEK_PAGEINFO_FILE)), m_Pages(*m_Store) {
        SetDefaultSettings(m_Record, 15);
        SetDefaultSettings(m_Reference, 15);
        m_Tree.SetPrinterModel(15);
        m_Tree.SetPrintOption(&m_Record);
        m_Tree.CopyComparePrintOption(&m_Reference);
        CTreeModel model;
        m_Tree.BuildPageNodes(model, -1);
        pages::UpdateOverviewModel(m_Tree, model, m_Pages, {});
        model.WriteToTree(m_View);
        m_View.ResetChanges();
    }
    ~COverview() { CPageInfo::DeleteInstance(); }

    // What the overview does when it is shown again.
    bool Show(bool fullRebuild) {
        pages::OverviewUpdate update;
        update.fullRebuild = fullRebuild;
        CTreeModel model;
        model.ReadFromTree(m_View);
        if (!pages::UpdateOverviewModel(m_Tree, model, m_Pages, update))
            return false;
        model.WriteToTree(m_View);
        return true;
    }

    CPageInfo* m_Store;
    ddb::CPrintOption m_Record;
    ddb::CPrintOption m_Reference;
    CCommonPageTree m_Tree;
    CSheetPages m_Pages;
    CModelTreeView m_View;
};

void BM_OverviewAfterOneOptionChange(benchmark::State& state) {
    COverview overview;
    int copies = 1;
    for (auto _ : state) {
        copies = copies % 9 + 2; // 2 .. 10: a new value each time
        SetOptionValue(&overview.m_Record, std::to_string(copies), "PG_NUMBR");
        overview.m_Pages.MarkPageOfKey(*overview.m_Store, "PG_NUMBR");
        benchmark::DoNotOptimize(overview.Show(false));
    }
    state.counters["item_changes_per_update"] =
        benchmark::Counter(overview.m_View.Changes().Total(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OverviewAfterOneOptionChange)->Unit(benchmark::kMillisecond);

void BM_OverviewAfterReload(benchmark::State& state) {
    COverview overview;
    for (auto _ : state)
        benchmark::DoNotOptimize(overview.Show(true));
    state.counters["item_changes"] = overview.m_View.Changes().Total();
}
BENCHMARK(BM_OverviewAfterReload)->Unit(benchmark::kMillisecond);

} // namespace
