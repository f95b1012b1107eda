#include "driverui/OemDevMode.h"
#include "render/PrintOptionInjection.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Sink {
    DEVOBJ Device{};
    DRVPROCS Procs{};
    std::string Output;
};

std::uint32_t OEMKIT_API Write(DEVOBJ* device, void* buffer, std::uint32_t size) {
    reinterpret_cast<Sink*>(device)->Output.append(static_cast<const char*>(buffer), size);
    return size;
}

// Every line of the injection is a comment, a feature block line or empty: no option text started a line.
void CheckLines(std::string_view output) {
    while (!output.empty()) {
        const std::size_t end = output.find('\n');
        const std::string_view line = output.substr(0, end);
        const bool known = line.empty() || line.front() == '%' ||
                           line.rfind("/QV_dict where { pop ", 0) == 0 || line == "featurebegin{" ||
                           line == "}featurecleanup";
        if (!known)
            std::abort();
        if (end == std::string_view::npos)
            break;
        output.remove_prefix(end + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(OEM_DMEXTRAHEADER))
        return 0;
    // The driver hands a part no longer than the DEVMODE that holds it: the size field never claims more.
    std::vector<std::uint8_t> source(data, data + size);
    std::uint32_t claimed = 0;
    std::memcpy(&claimed, source.data(), 4);
    if (claimed > size) {
        claimed = static_cast<std::uint32_t>(size);
        std::memcpy(source.data(), &claimed, 4);
    }

    COEMDevMode part;
    part.SetDefaults(kOemDevModeSize);
    part.Convert(source.data());
    part.Merge(source.data());

    // The unmerged bytes as the job's part, with this layout's header.
    COEMDevMode raw;
    std::memset(&raw, 0, sizeof raw);
    std::memcpy(&raw, source.data(), size < sizeof raw ? size : sizeof raw);
    raw.dmOEMExtra = OEM_DMEXTRAHEADER{kOemDevModeSize, kOemDevModeSignature, kOemDevModeVersion};
    for (COEMDevMode* job : {&part, &raw}) {
        Sink sink;
        sink.Device.pOEMDM = job;
        sink.Device.pDrvProcs = &sink.Procs;
        sink.Procs.DrvWriteSpoolBuf = &Write;
        if (InjectPrintOptions(&sink.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr) != 0)
            std::abort();
        CheckLines(sink.Output);
    }
    return 0;
}
