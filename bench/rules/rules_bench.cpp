// Availability of every option key on a default record (target: under 100 us for all keys together).
#include "rules/Availability.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/OptionKeyTable.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AvailabilityOfEveryKey(benchmark::State& state) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, 15);
    const auto keys = optionmodel::GetOptionKeyTable();
    for (auto _ : state) {
        int available = 0;
        for (const auto& info : keys)
            available += IsOptionAvailable(&record, info.key, 15, 1);
        benchmark::DoNotOptimize(available);
    }
    state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_AvailabilityOfEveryKey)->Unit(benchmark::kMicrosecond);

void BM_AvailabilityOfWidestKey(benchmark::State& state) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, 15);
    for (auto _ : state)
        benchmark::DoNotOptimize(IsOptionAvailable(&record, "CL_WHITE", 15, 1));
}
BENCHMARK(BM_AvailabilityOfWidestKey);

} // namespace
