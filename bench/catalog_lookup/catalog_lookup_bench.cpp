// The catalog's lookups by option key as the settings tree and the pages use them:
// - the display text of one option line from a whole record (the record's option text is written for every
//   line; target: under 200 us per line, so a page of 30 lines redraws within a few milliseconds);
// - the value text of one value by key (target: under 2 us);
// - the choice index of a value in a numbered list of about 100 entries (target: under 200 us), and the
//   longest choice list (500 imposition templates; target: under 1 ms).
#include "catalog/ChoiceListsByKey.h"
#include "catalog/OptionDisplayText.h"
#include "catalog/ValueTextByKey.h"

#include "optionmodel/Defaults.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DisplayTextFromRecord(benchmark::State& state) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, 15);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetOptionDisplayTextFromPrintOption(&record, "CL_CMODE", 1, 15));
}
BENCHMARK(BM_DisplayTextFromRecord);

void BM_ValueTextByKey(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(GetOptionValueText("ST_BLOSPPTYP", "3", 15, -1, 1)); // one of the last keys
}
BENCHMARK(BM_ValueTextByKey);

void BM_ChoiceIndexInNumberedList(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FindChoiceIndexOfValue("CL_RIPR", 99, 15));
}
BENCHMARK(BM_ChoiceIndexInNumberedList);

void BM_LongestChoiceList(benchmark::State& state) {
    catalog::StringList list;
    for (auto _ : state) {
        GetOptionChoiceList("OUT_IMTE", &list, 15, -1);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_LongestChoiceList);

} // namespace
