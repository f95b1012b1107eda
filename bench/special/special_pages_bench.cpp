// The special-pages editor's page map (target: a 1,000-entry exception list on a 10,000-page document mapped
// in under 1 ms, and one added exception page, with its conflict check, claim, normalisation and rebuild, in
// under 1 ms as well).
#include "rules/ExceptionPageMap.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// 1,000 entries of ten pages each over pages 1 .. 10,000, every third one an entry of two fields.
std::vector<ddb::ExceptionPageItem> LongList() {
    std::vector<ddb::ExceptionPageItem> items(1000);
    for (int k = 0; k < 1000; ++k) {
        const int first = 10 * k + 1;
        items[static_cast<std::size_t>(k)].m_PageList =
            k % 3 == 0 ? std::to_string(first) + "-" + std::to_string(first + 4) + "," +
                             std::to_string(first + 5) + "-" + std::to_string(first + 9)
                       : std::to_string(first) + "-" + std::to_string(first + 9);
    }
    return items;
}

void BM_RebuildPageMap(benchmark::State& state) {
    ddb::CSpecialPageLists lists;
    lists.LoadLists({}, LongList());
    for (auto _ : state) {
        lists.RebuildPageMap();
        benchmark::DoNotOptimize(lists.PageMap().data());
    }
    state.counters["elements"] = static_cast<double>(lists.PageMap().size());
}
BENCHMARK(BM_RebuildPageMap)->Unit(benchmark::kMicrosecond);

void BM_AddOverlappingException(benchmark::State& state) {
    const std::vector<ddb::ExceptionPageItem> items = LongList();
    ddb::ExceptionPageItem claim;
    claim.m_PageList = "4995-5005";
    for (auto _ : state) {
        state.PauseTiming();
        ddb::CSpecialPageLists lists;
        lists.LoadLists({}, items);
        state.ResumeTiming();
        benchmark::DoNotOptimize(lists.FindPageConflict(claim, -1));
        lists.ClaimPages(claim);
        lists.NormalizeExceptionList();
        lists.RenumberExceptionIds();
        lists.RebuildPageMap();
        benchmark::DoNotOptimize(lists.PageMap().data());
    }
}
BENCHMARK(BM_AddOverlappingException)->Unit(benchmark::kMicrosecond);

} // namespace
