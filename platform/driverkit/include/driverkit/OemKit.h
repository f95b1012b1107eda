#pragma once
// The PostScript driver's plug-in kit, portable part: the records the driver hands to its plug-ins and the
// numbers of its protocol, laid out exactly as the driver lays them out (pointer-sized fields follow the
// build's width). Usable without <windows.h>, so the DEVMODE handler and the PostScript injection build
// natively too.
#include <cstddef>
#include <cstdint>

// Calling convention of the driver's callbacks and of the drawing functions: stdcall on 32-bit Windows, the
// one convention of the platform everywhere else.
#if defined(_WIN32) && !defined(_WIN64)
#define OEMKIT_API __stdcall
#else
#define OEMKIT_API
#endif

// Header of every plug-in's private DEVMODE part; the driver walks the parts by their sizes.
struct OEM_DMEXTRAHEADER {
    std::uint32_t dwSize;      // bytes of the whole part, this header included
    std::uint32_t dwSignature; // the plug-in's signature
    std::uint32_t dwVersion;   // the plug-in's layout version
};
static_assert(sizeof(OEM_DMEXTRAHEADER) == 12);

// IPrintOemUI::DevMode / IPrintOemPS::DevMode modes.
inline constexpr std::uint32_t OEMDM_SIZE = 1;
inline constexpr std::uint32_t OEMDM_DEFAULT = 2;
inline constexpr std::uint32_t OEMDM_CONVERT = 3;
inline constexpr std::uint32_t OEMDM_MERGE = 4;

// Parameter block of the DevMode call. The DEVMODE pointers are the driver's DEVMODEW; the private parts are
// the plug-in's own blocks (input: from a stored or application DEVMODE; output: sized by OEMDM_SIZE).
struct OEMDMPARAM {
    std::uint32_t cbSize;
    void* pdriverobj;
    void* hPrinter;
    void* hModule;
    void* pPublicDMIn;
    void* pPublicDMOut;
    void* pOEMDMIn;
    void* pOEMDMOut;
    std::uint32_t cbBufSize; // OEMDM_SIZE: the plug-in writes the size of its private part here
};

// GetInfo modes.
inline constexpr std::uint32_t OEMGI_GETSIGNATURE = 1;
inline constexpr std::uint32_t OEMGI_GETINTERFACEVERSION = 2;
inline constexpr std::uint32_t OEMGI_GETVERSION = 3;
inline constexpr std::uint32_t OEMGI_GETPUBLISHERINFO = 4;

// QueryColorProfile query modes and profile kinds.
inline constexpr std::uint32_t QCP_DEVICEPROFILE = 0;
inline constexpr std::uint32_t QCP_TARGETPROFILE = 1;
inline constexpr std::uint32_t QCP_PROFILEMEMORY = 1;
inline constexpr std::uint32_t QCP_PROFILEDISK = 2;

// Interface version a rendering plug-in reports with its hook table.
inline constexpr std::uint32_t PRINTER_OEMINTF_VERSION = 0x00010000;

// PostScript injection points of IPrintOemPS::Command. <wingdi.h> names the same points as macros with the
// same numbers; the kit's constants take their place.
#undef PSINJECT_COMMENTS
#undef PSINJECT_ENDSETUP
inline constexpr std::uint32_t PSINJECT_COMMENTS = 11; // end of the header comments
inline constexpr std::uint32_t PSINJECT_ENDSETUP = 17; // end of the document set-up section

// Surface types of the drawing functions (SURFOBJ::iType).
inline constexpr std::uint16_t STYPE_BITMAP = 0;
inline constexpr std::uint16_t STYPE_DEVICE = 1;
inline constexpr std::uint16_t STYPE_DEVBITMAP = 3;

struct DEVOBJ;

// The driver's services to a rendering plug-in, as the device object carries them (the kit's table begins
// with these three; the plug-ins use no others).
using PFN_DrvWriteSpoolBuf = std::uint32_t(OEMKIT_API*)(DEVOBJ* pdevobj, void* pBuffer, std::uint32_t cbSize);
using PFN_DrvXMoveTo = std::int32_t(OEMKIT_API*)(DEVOBJ* pdevobj, std::int32_t x, std::uint32_t dwFlags);
using PFN_DrvYMoveTo = std::int32_t(OEMKIT_API*)(DEVOBJ* pdevobj, std::int32_t y, std::uint32_t dwFlags);

struct DRVPROCS {
    PFN_DrvWriteSpoolBuf DrvWriteSpoolBuf; // answers the bytes taken; 0 means the write failed
    PFN_DrvXMoveTo DrvXMoveTo;
    PFN_DrvYMoveTo DrvYMoveTo;
};

// The device object: one per device the driver renders to, handed to every plug-in call of a job.
struct DEVOBJ {
    std::uint32_t dwSize;
    void* pdevOEM; // the plug-in's per-device record (EnablePDEV's answer)
    void* hEngine;
    void* hPrinter;
    void* hOEM;
    void* pPublicDM; // the job's public DEVMODEW
    void* pOEMDM;    // the plug-in's private DEVMODE part of the job
    DRVPROCS* pDrvProcs;
};
static_assert(offsetof(DEVOBJ, pOEMDM) == (sizeof(void*) == 8 ? 48 : 24));
static_assert(offsetof(DEVOBJ, pDrvProcs) == (sizeof(void*) == 8 ? 56 : 28));

namespace driverkit {

// HRESULTs of the plug-in interfaces, as numbers (portable code answers these; the same values as the
// platform's).
using HResult = std::int32_t;
inline constexpr HResult kS_OK = 0;
inline constexpr HResult kS_FALSE = 1;
inline constexpr HResult kE_NOTIMPL = static_cast<HResult>(0x80004001u);
inline constexpr HResult kE_NOINTERFACE = static_cast<HResult>(0x80004002u);
inline constexpr HResult kE_FAIL = static_cast<HResult>(0x80004005u);
inline constexpr HResult kE_OUTOFMEMORY = static_cast<HResult>(0x8007000Eu);

// Win32 error codes the plug-ins answer or set as the thread's last error.
inline constexpr std::uint32_t kErrorWriteFault = 29;
inline constexpr std::uint32_t kErrorNotSupported = 50;
inline constexpr std::uint32_t kErrorInvalidParameter = 87;
inline constexpr std::uint32_t kErrorInsufficientBuffer = 122;

// Printer attributes (level-2 printer information) that mark a printer reached through a server.
inline constexpr std::uint32_t kPrinterAttributeShared = 0x8;
inline constexpr std::uint32_t kPrinterAttributeNetwork = 0x10;

} // namespace driverkit
