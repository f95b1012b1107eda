/*
 * Handles the driver's OEM DEVMODE callback for the plug-in's private part: it reports the part's
 * size, sets defaults, converts, and merges it. After a merge it refills the IC-card fields from a
 * stored copy. hrOEMDevMode checks the mode and the buffers first. On a merge it converts and
 * merges the input part, then reads the printer's info to choose where the IC-card fields come
 * from. A shared or network printer with a server name uses its saved DEVMODE first and falls back
 * to the printer's per-user or global default DEVMODE. Any other printer uses only the default
 * DEVMODE. FindOemPartAtEnd finds the part as the last kOemDevModeSize bytes of a DEVMODE. Once
 * m_OverWriteFlag is set on a part, later default-part takeovers leave that part's fields alone.
 */
#include "driverui/OemDevModeHandler.h"

#include "driverui/OemDevModeFields.h"
#include "platform/CodePage.h"
#include "platform/Process.h"

#include <cstring>

using driverkit::HResult;

namespace {

// Every parameter rejection in hrOEMDevMode goes through here. The error code is recorded for the
// caller before the generic failure is returned.
HResult InvalidParameter() {
    platform::SetLastErrorCode(driverkit::kErrorInvalidParameter);
    return driverkit::kE_FAIL;
}

// Copies one IC-card text of the printer's copy, read within its width and cleaned like a merged text.
void TakeText(char* to, const char* from, std::size_t width) {
    std::string text(platform::FieldText(from, width));
    // Bytes 1 to 31 (tab, CR and LF among them) are dropped, and byte 0 is outside the range. For
    // example, "ab\tc" is kept as "abc".
    std::erase_if(text, [](char c) {
        return static_cast<unsigned char>(c) >= 1 && static_cast<unsigned char>(c) <= 31;
    });
    AssignFieldText(to, width, text);
}

// Copies both IC-card switches as whole numbers and the three texts. Each text is bounded by the
// destination field's own size, and both sides share one layout, so the widths agree.
void TakeIcCardFields(COEMDevMode& out, const COEMDevMode& saved) {
    out.m_UseIcCard = saved.m_UseIcCard;
    out.m_UseIcCardId = saved.m_UseIcCardId;
    TakeText(out.UseICUserIDPass, saved.UseICUserIDPass, sizeof out.UseICUserIDPass);
    TakeText(out.UseICAccountID, saved.UseICAccountID, sizeof out.UseICAccountID);
    TakeText(out.UseICUserIDCont, saved.UseICUserIDCont, sizeof out.UseICUserIDCont);
}

} // namespace

// The part is read from the tail. For example, a 1000-byte DEVMODE with a 300-byte part is read
// from offset 700. A shorter blob, or a tail that HasCurrentLayout rejects, gives nullopt. The
// memcpy into a local means the blob's alignment never matters.
std::optional<COEMDevMode> FindOemPartAtEnd(std::string_view devmode) {
    if (devmode.size() < kOemDevModeSize)
        return std::nullopt;
    const char* start = devmode.data() + devmode.size() - kOemDevModeSize;
    if (!COEMDevMode::HasCurrentLayout(start))
        return std::nullopt;
    COEMDevMode part;
    std::memcpy(&part, start, sizeof part);
    return part;
}

// Returns 1 only when the printer has a name and its saved DEVMODE can be read and ends in a part
// of the current layout. In every other case it returns 0 with `out` untouched, and the caller
// then falls back to the printer's default part.
int OverWriteRegistry(const PrinterInfo2& printer, COEMDevMode& out, const CPrinterAccess& printers) {
    if (printer.Name.empty() && printer.WideName.empty())
        return 0;
    const std::optional<std::string> value = printers.ReadSavedDevMode(printer);
    if (!value)
        return 0;
    const std::optional<COEMDevMode> saved = FindOemPartAtEnd(*value);
    if (!saved)
        return 0;
    TakeIcCardFields(out, *saved);
    return 1;
}

std::optional<COEMDevMode> ReadPrinterDefaultPart(void* hPrinter, const CPrinterAccess& printers) {
    // A per-user DEVMODE without a part of this layout counts as none.
    if (const auto user = printers.ReadUserDefaultDevMode(hPrinter))
        if (std::optional<COEMDevMode> part = FindOemPartAtEnd(*user))
            return part;
    // Reached when the per-user DEVMODE is missing or holds no part. The global result is returned
    // as it is, which is nullopt when its tail is not a part either.
    if (const auto global = printers.ReadGlobalDefaultDevMode(hPrinter))
        return FindOemPartAtEnd(*global);
    return std::nullopt;
}

// Fails only when no default part is found. A set m_OverWriteFlag means the fields already came
// from the saved DEVMODE, so they are kept and the call still succeeds. When the marker file
// exists and the source's card-id switch is not 1, the container user id is replaced by the
// logged-on user name, if one is known.
HResult OverWritePrinterInfo(void* hPrinter, COEMDevMode& out, const CPrinterAccess& printers) {
    const std::optional<COEMDevMode> source = ReadPrinterDefaultPart(hPrinter, printers);
    if (!source)
        return driverkit::kE_FAIL;
    if (out.m_OverWriteFlag != 0)
        return driverkit::kS_OK;

    TakeIcCardFields(out, *source);
    if (printers.MarkerFileExists() && source->m_UseIcCardId != 1) {
        if (const std::optional<std::string> user = printers.LoggedOnUserName())
            out.SetUseICUserIDCont(*user);
    }
    return driverkit::kS_OK;
}

HResult hrOEMDevMode(std::uint32_t mode, OEMDMPARAM* param, const CPrinterAccess& printers) {
    // Any mode value from OEMDM_SIZE through OEMDM_MERGE passes. OEMDM_SIZE needs only param,
    // because it writes just cbBufSize.
    if (!param || mode < OEMDM_SIZE || mode > OEMDM_MERGE)
        return InvalidParameter();
    if (mode == OEMDM_SIZE) {
        param->cbBufSize = kOemDevModeSize;
        return driverkit::kS_OK;
    }
    // The driver always hands the parts for these modes; a missing one is refused rather than dereferenced.
    if (!param->pOEMDMOut || (mode != OEMDM_DEFAULT && !param->pOEMDMIn))
        return InvalidParameter();
    // The output buffer is treated as a whole COEMDevMode, the size reported for OEMDM_SIZE.
    auto& out = *static_cast<COEMDevMode*>(param->pOEMDMOut);

    switch (mode) {
        case OEMDM_DEFAULT:
            out.SetDefaults(kOemDevModeSize);
            return driverkit::kS_OK;
        case OEMDM_CONVERT:
            out.Convert(param->pOEMDMIn);
            return driverkit::kS_OK;
        default:
            break;
    }

    // Only OEMDM_MERGE reaches here. Convert runs before Merge, as in the OEMDM_CONVERT case, and
    // then the IC-card fields are refilled.
    out.Convert(param->pOEMDMIn);
    out.Merge(param->pOEMDMIn);
    const std::optional<PrinterInfo2> printer = printers.ReadPrinterInfo2(param->hPrinter);
    if (!printer)
        return driverkit::kE_FAIL;
    // Either attribute bit puts the printer on the shared path.
    const bool shared = (printer->Attributes &
                         (driverkit::kPrinterAttributeShared | driverkit::kPrinterAttributeNetwork)) != 0;
    // The saved DEVMODE wins, and the default part is taken only when the saved one is unusable.
    // The flag is set afterwards, so a later OverWritePrinterInfo on this part keeps these fields.
    // Results of the overwrite calls are ignored: the merge fails only when the printer info can't
    // be read.
    if (shared && printer->HasServerName) {
        if (!OverWriteRegistry(*printer, out, printers))
            OverWritePrinterInfo(param->hPrinter, out, printers);
        out.m_OverWriteFlag = 1;
    } else {
        OverWritePrinterInfo(param->hPrinter, out, printers);
    }
    return driverkit::kS_OK;
}
