// A whole session exchange over the stand-in's driver items of the sample printer: every keyword from the
// driver items into the session and a record, and back into the session, the driver items and the DEVMODE
// parts.
#include "driverui/FavoriteSetting.h"
#include "driverui/OemDevModeFields.h"
#include "driverui/OemDevModeHandler.h"
#include "host/DriverItems.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

std::vector<PpdFeature> SampleFeatures() {
    std::ifstream file(MORVEK_DATA_DIR "/host/sample_printer.ppd", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<PpdFeature> features = ReadPpdFeatures(text.str());
    if (features.size() != 257)
        std::fprintf(stderr, "sample_printer.ppd missing or incomplete\n");
    return features;
}

void BM_WholeSessionExchange(benchmark::State& state) {
    CDriverItems items(SampleFeatures());
    COEMDevMode part{};
    part.SetDefaults(kOemDevModeSize);
    const CStandInPrinterAccess printers;
    auto record = std::make_unique<SessionRecord>();
    CSessionAccessor::GetInstance()->SetSession(record.get());
    CCurrentSetting settings;
    std::int32_t round = 0;
    for (auto _ : state) {
        *record = SessionRecord{};
        record->pOemDriverUI = &items;
        record->pfnUpdateUISetting = &CDriverItems::UpdateUISettingOf;
        const OEMCUIPPARAM params = items.Params(&part);
        CSession::HidePrinterSetting(&params, record.get(), printers);
        settings.ReadFromSession();
        settings.m_PrintOption.m_Record.CL_GAMMA = (++round & 1) ? 0 : 5; // one item changes each round
        settings.WriteToSession();
        CSession(record.get()).UpdateDevMode();
        items.Updates.clear();
        benchmark::DoNotOptimize(part);
    }
    CSessionAccessor::DeleteInstance();
}
BENCHMARK(BM_WholeSessionExchange)->Unit(benchmark::kMicrosecond);

} // namespace
