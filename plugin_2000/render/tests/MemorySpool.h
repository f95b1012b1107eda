#pragma once
// A device object whose spool callback appends to memory, and can be made to fail the n-th write or to take
// fewer bytes than it is given.
#include "driverkit/OemKit.h"
#include "driverui/OemDevMode.h"

#include <string>
#include <vector>

namespace render_test {

struct MemorySpool {
    DEVOBJ Device{};
    DRVPROCS Procs{};
    std::string Output;
    std::vector<std::string> Writes; // every write the callback took, in order
    int Calls = 0;
    int FailAt = 0;  // 1-based call that answers 0; 0 for none
    int ShortAt = 0; // 1-based call that takes one byte less than given
    std::uint32_t LastErrorOnFailure = 0;

    explicit MemorySpool(COEMDevMode* part) {
        Device.dwSize = sizeof Device;
        Device.pOEMDM = part;
        Device.pDrvProcs = &Procs;
        Procs.DrvWriteSpoolBuf = &WriteSpool;
    }
    // The callbacks find their spool through the device object: the device is the first member.
    static std::uint32_t OEMKIT_API WriteSpool(DEVOBJ* device, void* buffer, std::uint32_t size) {
        auto* self = reinterpret_cast<MemorySpool*>(device);
        ++self->Calls;
        if (self->Calls == self->FailAt)
            return 0;
        std::uint32_t taken = size;
        if (self->Calls == self->ShortAt && taken > 0)
            --taken;
        self->Output.append(static_cast<const char*>(buffer), taken);
        self->Writes.emplace_back(static_cast<const char*>(buffer), size);
        return taken;
    }
};

} // namespace render_test
