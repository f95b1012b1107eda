// The settings tree of a fully set record (every option at its default, every page, every line shown):
// - building it into the tree model (target: under 5 ms);
// - writing an unchanged tree back to its view: the counter item_changes must be 0.
#include "controls/ModelTreeView.h"
#include "controls/PageTree.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"

#include <benchmark/benchmark.h>

namespace {

class CWholeRecordTree {
public:
    CWholeRecordTree() {
        CPageInfo::GetInstance(MORVEK_PAGEINFO_FILE);
        SetDefaultSettings(m_Record, 15);
        SetDefaultSettings(m_Reference, 15);
        m_Tree.SetPrinterModel(15);
        m_Tree.SetPrintOption(&m_Record);
        m_Tree.SetComparePrintOption(&m_Reference);
        m_Tree.SetShowAllItems(1, 0);
        m_Tree.SetCollateSpecial(1);
    }
    ~CWholeRecordTree() { CPageInfo::DeleteInstance(); }
    CCommonPageTree& Tree() { return m_Tree; }

private:
    ddb::CPrintOption m_Record;
    ddb::CPrintOption m_Reference;
    CCommonPageTree m_Tree;
};

void BM_BuildWholeRecordTree(benchmark::State& state) {
    CWholeRecordTree whole;
    int nodes = 0;
    for (auto _ : state) {
        CTreeModel model;
        benchmark::DoNotOptimize(whole.Tree().BuildModel(model, -1));
        nodes = 0;
        for (TreeItem node = model.GetRootItem(); node != nullptr; node = model.GetNextVisibleItem(node))
            ++nodes;
    }
    state.counters["root_and_open_nodes"] = nodes;
}
BENCHMARK(BM_BuildWholeRecordTree)->Unit(benchmark::kMillisecond);

void BM_WriteBackUnchangedTree(benchmark::State& state) {
    CWholeRecordTree whole;
    CModelTreeView view;
    {
        CTreeModel model;
        whole.Tree().BuildModel(model, -1);
        model.WriteToTree(view);
    }
    view.ResetChanges();
    for (auto _ : state) {
        CTreeModel model;
        model.ReadFromTree(view);
        whole.Tree().BuildModel(model, -1);
        model.WriteToTree(view);
    }
    state.counters["item_changes"] = view.Changes().Total();
}
BENCHMARK(BM_WriteBackUnchangedTree)->Unit(benchmark::kMillisecond);

} // namespace
