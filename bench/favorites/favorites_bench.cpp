// Reading a full favorites file (every known key set) into a record, and, in the same run, libcups's
// cupsParseOptions on a "key=value key=value ..." text of the same size built from the same pairs. The
// favorites reader is to take under 100 us and at least 4x less time than the cups parser.
#include "favorites/FavoriteFile.h"
#include "optionmodel/OptionKeyTable.h"

#include <benchmark/benchmark.h>
#include <cups/cups.h>

#include <string>
#include <vector>

namespace {

struct Sample {
    std::string file;    // the favorites file
    std::string options; // the same pairs as a cups option text, padded to the file's size
};

const Sample& GetSample() {
    static const Sample sample = [] {
        std::vector<std::string> keys;
        for (const auto& info : optionmodel::GetOptionKeyTable())
            keys.emplace_back(info.key);
        const ddb::CPrintOption option; // every option at its reset value
        const std::string pairs = favorites::BuildFavoriteOptionText(option, keys, false);
        Sample s;
        s.file = "2\n15\n0\nComment=bench\n" + pairs;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (pairs[i] == '\t' && i + 1 < pairs.size() && pairs[i + 1] == '\t') {
                s.options += ' ';
                ++i;
            } else {
                s.options += pairs[i];
            }
        }
        s.options.resize(s.file.size(), ' ');
        return s;
    }();
    return sample;
}

void BM_ReadFullFavoriteFile(benchmark::State& state) {
    const Sample& sample = GetSample();
    CFavoriteSetting favorite;
    for (auto _ : state) {
        favorites::CFavoriteFile file;
        file.Attach(sample.file);
        benchmark::DoNotOptimize(file.Read(&favorite));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.file.size()));
    state.counters["bytes"] = static_cast<double>(sample.file.size());
}
BENCHMARK(BM_ReadFullFavoriteFile)->Unit(benchmark::kMicrosecond);

void BM_CupsParseOptionsSameSize(benchmark::State& state) {
    const Sample& sample = GetSample();
    for (auto _ : state) {
        cups_option_t* options = nullptr;
        const int count = cupsParseOptions(sample.options.c_str(), 0, &options);
        benchmark::DoNotOptimize(options);
        cupsFreeOptions(count, options);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.options.size()));
    state.counters["bytes"] = static_cast<double>(sample.options.size());
}
BENCHMARK(BM_CupsParseOptionsSameSize)->Unit(benchmark::kMicrosecond);

} // namespace
