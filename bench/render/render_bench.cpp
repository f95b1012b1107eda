// The end-of-set-up injection of a fully populated private DEVMODE part into a memory sink, and the merge
// that validates a part from outside.
#include "driverui/OemDevModeFields.h"
#include "render/PrintOptionInjection.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The part is zeroed, given its defaults, then filled from full_part.txt. An empty file or a
// nonzero result from ApplyOemFieldsText is only reported on stderr, and the part is returned
// either way.
COEMDevMode FullPart() {
    COEMDevMode part;
    std::memset(&part, 0, sizeof part);
    part.SetDefaults(kOemDevModeSize);
    std::ifstream file(MORVEK_DATA_DIR "/render/full_part.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (text.str().empty() || ApplyOemFieldsText(part, text.str()) != 0)
        std::fprintf(stderr, "full_part.txt missing or not applicable\n");
    return part;
}

struct MemorySink {
    DEVOBJ Device{};
    DRVPROCS Procs{};
    std::string Output;

    explicit MemorySink(COEMDevMode* part) {
        Device.pOEMDM = part;
        Device.pDrvProcs = &Procs;
        // The callback casts the DEVOBJ pointer back to the sink, which relies on Device staying
        // the first member. The lambda captures nothing, so it converts to a plain function
        // pointer.
        Procs.DrvWriteSpoolBuf = [](DEVOBJ* device, void* buffer, std::uint32_t size) -> std::uint32_t {
            reinterpret_cast<MemorySink*>(device)->Output.append(static_cast<const char*>(buffer), size);
            return size;
        };
        // Reserving 32 KB keeps appends from reallocating inside the timed loop.
        Output.reserve(32 * 1024);
    }
};

void BM_InjectFullPart(benchmark::State& state) {
    COEMDevMode part = FullPart();
    MemorySink sink(&part);
    for (auto _ : state) {
        // Output is emptied on each pass, so afterwards it holds one pass's text, and bytes
        // processed is that length times the iterations.
        sink.Output.clear();
        benchmark::DoNotOptimize(InjectPrintOptions(&sink.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sink.Output.size()));
}
BENCHMARK(BM_InjectFullPart);

void BM_MergeFullPart(benchmark::State& state) {
    const COEMDevMode source = FullPart();
    // part starts as a copy of source, and on each pass the same source is converted and then
    // merged into it.
    COEMDevMode part = source;
    for (auto _ : state) {
        part.Convert(&source);
        part.Merge(&source);
        benchmark::DoNotOptimize(part);
    }
}
BENCHMARK(BM_MergeFullPart);

} // namespace
