// Speed of the option record's hot paths: persisting, the whole-record option text and key access.
#include "FilledOption.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionText.h"
#include "optionmodel/PrintOption.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using optionmodel_bench::MakeFilledOption;

// One round trip through the persistent form: Store writes the filled record into a buffer of
// GetSize bytes, and Load reads it straight back. Throughput is counted as 19088 bytes per pass,
// the same figure the memcpy rows use, so the three rows compare directly.
void StoreLoadPrintOption(benchmark::State& state) {
    ddb::CPrintOption option = MakeFilledOption();
    std::vector<std::uint8_t> buffer(option.GetSize());
    for (auto _ : state) {
        option.Store(buffer);
        benchmark::DoNotOptimize(buffer.data());
        option.Load(buffer);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 19088);
}
BENCHMARK(StoreLoadPrintOption);

// A single copy of that byte count: the bare memory cost of one direction.
void MemcpyOfPersistentSize(benchmark::State& state) {
    std::vector<std::uint8_t> from(19088, 1);
    std::vector<std::uint8_t> to(19088);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 19088);
}
BENCHMARK(MemcpyOfPersistentSize);

// The floor of Store plus Load: the persistent size copied out and back in.
void MemcpyThereAndBack(benchmark::State& state) {
    std::vector<std::uint8_t> object(19088, 1);
    std::vector<std::uint8_t> buffer(19088);
    for (auto _ : state) {
        std::memcpy(buffer.data(), object.data(), buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        std::memcpy(object.data(), buffer.data(), object.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 19088);
}
BENCHMARK(MemcpyThereAndBack);

void WholeRecordToOptionText(benchmark::State& state) {
    const ddb::CPrintOption option = MakeFilledOption();
    std::string text;
    // The reserve keeps the text from growing inside the timed loop, and clear keeps that
    // capacity, so each pass times only the formatting. The bytes counter is the length of the
    // last pass's text.
    text.reserve(32768);
    for (auto _ : state) {
        text.clear();
        AppendPrintOptionTextEx(option, text);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(WholeRecordToOptionText)->Unit(benchmark::kMicrosecond);

void WholeRecordToOptionTextStream(benchmark::State& state) {
    const ddb::CPrintOption option = MakeFilledOption();
    for (auto _ : state) {
        // The stream is built anew on each pass, so its construction and growth count in the time,
        // unlike the reserved string above.
        std::ostringstream out;
        WritePrintOptionTextEx(option, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(WholeRecordToOptionTextStream)->Unit(benchmark::kMicrosecond);

// Every key goes twice through AccessPrintOptionByKey, with the fourth argument 0 and then 1,
// sharing one 513-byte buffer. Clearing its first byte before each key means that, if the first
// call leaves the buffer untouched, the second call gets empty text rather than the previous key's
// value.
void GetThenSetAllKeys(benchmark::State& state) {
    ddb::CPrintOption option = MakeFilledOption();
    const auto table = optionmodel::GetOptionKeyTable();
    std::array<char, 513> value{};
    for (auto _ : state) {
        for (const optionmodel::OptionKeyInfo& info : table) {
            value[0] = '\0';
            AccessPrintOptionByKey(info.key, value, option, 0, 0);
            AccessPrintOptionByKey(info.key, value, option, 1, 0);
        }
        benchmark::ClobberMemory();
    }
    state.counters["keys"] = static_cast<double>(table.size());
}
BENCHMARK(GetThenSetAllKeys)->Unit(benchmark::kMicrosecond);

} // namespace
