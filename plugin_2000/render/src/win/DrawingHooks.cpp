// The hook table and the drawing hooks: every hook passes its call, arguments unchanged, to the driver's own
// function of the same index and returns its result.
#include "RenderPlugin.h"

#include <new>

namespace {

// The device object of a drawing call: the destination surface's device handle for the surface-based
// functions, the device handle argument itself for the font and colour-transform functions.
template <typename... Rest> DEVOBJ* DeviceFrom(SURFOBJ* pso, Rest...) {
    return pso ? reinterpret_cast<DEVOBJ*>(pso->dhpdev) : nullptr;
}
template <typename... Rest> DEVOBJ* DeviceFrom(DHPDEV dhpdev, Rest...) {
    return reinterpret_cast<DEVOBJ*>(dhpdev);
}
template <typename... Rest> DEVOBJ* DeviceFrom(BRUSHOBJ*, SURFOBJ* psoTarget, Rest... rest) {
    return DeviceFrom(psoTarget, rest...);
}

template <std::size_t Position, typename Fn> struct Hook;

template <std::size_t Position, typename R, typename... A> struct Hook<Position, R(OEMKIT_API*)(A...)> {
    using DriverFunction = R(OEMKIT_API*)(A...);
    static R OEMKIT_API Call(A... args) {
        const DEVOBJ* pdevobj = DeviceFrom(args...);
        const auto* record = pdevobj ? static_cast<const RenderPDEV*>(pdevobj->pdevOEM) : nullptr;
        const PFN driver = record ? record->m_DriverFunctions[Position] : nullptr;
        // The driver calls no hook of a function it does not have; a brush needs no realising without one.
        if (!driver) {
            if constexpr (Position == 0)
                return TRUE;
            else
                return R{};
        }
        return FromPfn<DriverFunction>(driver)(args...);
    }
};

#define MV_HOOK(position, name)                                                                              \
    DRVFN {                                                                                                  \
        INDEX_Drv##name, ToPfn(&Hook<position, PFN_Drv##name>::Call)                                         \
    }

} // namespace

const DRVFN HookTable[kHookCount] = {
    MV_HOOK(0, RealizeBrush),
    MV_HOOK(1, CopyBits),
    MV_HOOK(2, BitBlt),
    MV_HOOK(3, StretchBlt),
    MV_HOOK(4, StretchBltROP),
    MV_HOOK(5, PlgBlt),
    MV_HOOK(6, TransparentBlt),
    MV_HOOK(7, AlphaBlend),
    MV_HOOK(8, GradientFill),
    MV_HOOK(9, TextOut),
    MV_HOOK(10, StrokePath),
    MV_HOOK(11, FillPath),
    MV_HOOK(12, StrokeAndFillPath),
    MV_HOOK(13, StartPage),
    MV_HOOK(14, SendPage),
    MV_HOOK(15, Escape),
    MV_HOOK(16, StartDoc),
    MV_HOOK(17, EndDoc),
    MV_HOOK(18, QueryFont),
    MV_HOOK(19, QueryFontTree),
    MV_HOOK(20, QueryFontData),
    MV_HOOK(21, QueryAdvanceWidths),
    MV_HOOK(22, FontManagement),
    MV_HOOK(23, GetGlyphMode),
    MV_HOOK(24, IcmCreateColorTransform),
    MV_HOOK(25, IcmDeleteColorTransform),
    MV_HOOK(26, QueryDeviceSupport),
};

#undef MV_HOOK

BOOL FillDriverHookTable(DWORD, DWORD, DRVENABLEDATA* table) {
    table->iDriverVersion = PRINTER_OEMINTF_VERSION;
    table->c = kHookCount;
    table->pdrvfn = const_cast<DRVFN*>(HookTable);
    return TRUE;
}

RenderPDEV* CreateRenderPDEV(const DRVENABLEDATA* driverFunctions) {
    auto* record = new (std::nothrow) RenderPDEV{};
    if (!record)
        return nullptr;
    for (std::size_t position = 0; position < kHookCount; ++position) {
        if (!driverFunctions || !driverFunctions->pdrvfn)
            break;
        for (ULONG i = 0; i < driverFunctions->c; ++i) {
            if (driverFunctions->pdrvfn[i].iFunc == HookTable[position].iFunc) {
                record->m_DriverFunctions[position] = driverFunctions->pdrvfn[i].pfn;
                break;
            }
        }
    }
    return record;
}

void DeleteRenderPDEV(DEVOBJ* pdevobj) {
    if (!pdevobj)
        return;
    delete static_cast<RenderPDEV*>(pdevobj->pdevOEM);
    pdevobj->pdevOEM = nullptr;
}
