// One option across two records (compare, copy) goes through the whole records' option texts; the rules and
// the settings tree ask this for every item of a page. The printer information file is scanned once per name
// list.
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PrinterInfoFile.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace {

// Times a compare of one key between two records built from printer model 15's defaults; the key
// compared is the one altered on b, so the records match everywhere else.
void BM_IsOptionValueDifferent(benchmark::State& state) {
    auto a = std::make_unique<ddb::CPrintOption>();
    auto b = std::make_unique<ddb::CPrintOption>();
    SetDefaultSettings(*a, 15);
    SetDefaultSettings(*b, 15);
    b->m_Record.OUT_TRAY = 3;
    for (auto _ : state)
        benchmark::DoNotOptimize(IsOptionValueDifferent(a.get(), b.get(), "OUT_TRAY"));
}
BENCHMARK(BM_IsOptionValueDifferent);

// The destination keeps its constructed values instead of the defaults, so the first pass copies a
// default into it and every later pass copies that same value again.
void BM_CopyOptionValue(benchmark::State& state) {
    auto source = std::make_unique<ddb::CPrintOption>();
    auto destination = std::make_unique<ddb::CPrintOption>();
    SetDefaultSettings(*source, 15);
    for (auto _ : state)
        CopyOptionValue(destination.get(), source.get(), "CL_SIMLT");
}
BENCHMARK(BM_CopyOptionValue);

void BM_GetOptionValue(benchmark::State& state) {
    auto option = std::make_unique<ddb::CPrintOption>();
    SetDefaultSettings(*option, 15);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetOptionValue(option.get(), "ST_BLOSCOAT"));
}
BENCHMARK(BM_GetOptionValue);

// The name list is 200 lines such as "Profile1=Profile name 1\r\n". Rewind restarts each pass at
// the first line, so bytes processed counts the whole text once per pass.
void BM_PrinterInfoFileNameScan(benchmark::State& state) {
    std::string file;
    for (int i = 1; i <= 200; ++i)
        file += "Profile" + std::to_string(i) + "=Profile name " + std::to_string(i) + "\r\n";
    CPrinterInfoFile reader;
    reader.LoadBytes(file);
    std::array<char, 1040> key{};
    std::array<char, 1040> value{};
    for (auto _ : state) {
        reader.Rewind();
        // A negative count from ReadKey ends the scan, and an empty key (count 0) is skipped. The
        // value is read only when GetListEntryName reports the key as an entry of the CL_SIMLT
        // list.
        for (int n = 0; (n = reader.ReadKey(key.data(), CPrinterInfoFile::NameListKeyLimit)) >= 0;) {
            std::string entry(key.data());
            if (n > 0 && reader.GetListEntryName("CL_SIMLT", entry) != 0)
                reader.ReadValue(value.data(), CPrinterInfoFile::NameListValueLimit);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_PrinterInfoFileNameScan);

} // namespace
