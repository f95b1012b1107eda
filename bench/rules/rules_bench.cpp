// The rules' hot paths:
// - availability of every option key on a default record (target: under 100 us for all keys together);
// - one conflict check of a typical change in an open sheet (target: under 20 us; no file is read on the
//   path: the page-information store is read once, when the sheet opens).
#include "rules/Availability.h"
#include "rules/ConflictCheck.h"
#include "rules/SheetContext.h"

#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionValues.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <string>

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

// A printer-mode sheet over the printer sheet's own page-information file.
class BenchSheet final : public ISheetContext {
public:
    std::string GetPageInfoName() const override { return MORVEK_PAGEINFO_FILE; }
    int GetSheetMode() const override { return SheetMode_Printer; }
    int GetNoConflictCheck() const override { return 0; }
    const ddb::CPrintOption* GetDefaultOption() const override { return nullptr; }
    int GetLayoutCheck() const override { return 0; }
    int GetLengthUnit() const override { return 1; }
    bool IsOptionChecked(std::string_view) const override { return false; }
};

struct OpenSheet {
    BenchSheet sheet;
    const platform::ScopedMessageBoxHandler boxes{
        [](const platform::MessageBoxRequest&) { return int{platform::MsgBox_IdCancel}; }};
    OpenSheet() {
        rules::SetSheetContext(&sheet);
        CPageInfo::GetInstance(sheet.GetPageInfoName()); // read when the sheet opens
    }
    ~OpenSheet() {
        rules::SetSheetContext(nullptr);
        CPageInfo::DeleteInstance();
    }
};

// Duplex switched on with plain paper: the pair is checked in both orders and does not conflict.
void BM_ConflictCheckTypicalChange(benchmark::State& state) {
    OpenSheet open;
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, 15);
    ddb::CPrintOption scratch = defaults;
    SetOptionValue(&scratch, "1", "OUT_BOTH");
    SetOptionValue(&scratch, "0", "PG_PTYPE");
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckOptionConflict(&scratch, &defaults, "OUT_BOTH", "PG_PTYPE", 15));
}
BENCHMARK(BM_ConflictCheckTypicalChange)->Unit(benchmark::kMicrosecond);

// Duplex switched on with transparencies: captions, value texts and the question (answered by script).
void BM_ConflictCheckQuestionDeclined(benchmark::State& state) {
    OpenSheet open;
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, 15);
    ddb::CPrintOption scratch = defaults;
    SetOptionValue(&scratch, "1", "OUT_BOTH");
    SetOptionValue(&scratch, "3", "PG_PTYPE");
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckOptionConflict(&scratch, &defaults, "OUT_BOTH", "PG_PTYPE", 15));
}
BENCHMARK(BM_ConflictCheckQuestionDeclined)->Unit(benchmark::kMicrosecond);

} // namespace
