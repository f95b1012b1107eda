/*
 * Feeds the same bytes to two readers. First, it parses them as a PostScript input and writes the
 * job into a sink that only counts bytes and accepts every call; any result but Printed aborts.
 * Second, it applies them as OEM field text to a defaulted part, and each text field must still
 * end in a zero byte.
 */
#include "driverui/OemDevModeFields.h"
#include "host/PsJobWriter.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Answers true to every call, so the sink never stops a job.
struct CountingSink : CPsJobSink {
    std::size_t Bytes = 0;
    bool WriteDocument(std::string_view bytes) override {
        Bytes += bytes.size();
        return true;
    }
    bool Inject(std::uint32_t) override { return true; }
    bool StartPage(int) override { return true; }
    bool SendPage(int) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PsInputDocument document = ParsePsInput(text);
    CountingSink sink;
    if (WritePsJob(document, "fuzz", sink) != PsJobResultT::Printed)
        std::abort();

    COEMDevMode part;
    part.SetDefaults(kOemDevModeSize);
    ApplyOemFieldsText(part, text);
    // Every text field stays terminated within its width.
    for (const OemDevModeField& field : OemDevModeFields())
        if (field.Kind == OemFieldKindT::Text &&
            reinterpret_cast<const char*>(&part)[field.Offset + field.Width - 1] != '\0')
            std::abort();
    return 0;
}
