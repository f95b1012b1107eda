// Applying a whole option text (every key, about 8 KB) to a record, measured beside libcups's
// cupsParseOptions on a key=value text of the same size and the same entries, in the same run.
// Target: under 100 microseconds, and at least 4 times ahead of cupsParseOptions.
#include "FilledOption.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionText.h"
#include "optionmodel/PrintOption.h"

#include <benchmark/benchmark.h>
#include <cups/cups.h>

#include <string>

namespace {

using optionmodel_bench::MakeFilledOption;

const std::string& OptionText() {
    static const std::string text = FormatPrintOptionTextEx(MakeFilledOption());
    return text;
}

// The same entries in the space-separated key=value form that cupsParseOptions reads; values with a blank are
// quoted.
const std::string& CupsOptionText() {
    static const std::string text = [] {
        const std::string& source = OptionText();
        std::string out;
        for (std::size_t pos = 0; pos < source.size();) {
            std::size_t end = source.find("\t\t", pos);
            if (end == std::string::npos)
                end = source.size();
            const std::string entry = source.substr(pos, end - pos);
            const std::size_t equals = entry.find('=');
            const std::string value = entry.substr(equals + 1);
            out += entry.substr(0, equals + 1);
            out += value.find(' ') == std::string::npos ? value : "'" + value + "'";
            out += ' ';
            pos = end + 2;
        }
        return out;
    }();
    return text;
}

void ApplyWholeOptionText(benchmark::State& state) {
    const std::string& text = OptionText();
    ddb::CPrintOption option;
    std::size_t applied = 0;
    for (auto _ : state) {
        applied = ApplyPrintOptionText(text, option, false);
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["entries"] = static_cast<double>(applied);
}
BENCHMARK(ApplyWholeOptionText)->Unit(benchmark::kMicrosecond);

void CupsParseOptionsOfTheSameText(benchmark::State& state) {
    const std::string& text = CupsOptionText();
    int parsed = 0;
    for (auto _ : state) {
        cups_option_t* options = nullptr;
        parsed = cupsParseOptions(text.c_str(), 0, &options);
        benchmark::DoNotOptimize(options);
        cupsFreeOptions(parsed, options);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["entries"] = static_cast<double>(parsed);
}
BENCHMARK(CupsParseOptionsOfTheSameText)->Unit(benchmark::kMicrosecond);

} // namespace
