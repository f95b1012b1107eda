/*
 * Declares the engine's drawing-function table and the exact signatures that a rendering plug-in
 * needs in order to hook drawing calls and forward them. A table entry (DRVFN) pairs one of the
 * INDEX_ constants with a function stored as the generic PFN through ToPfn. DRVENABLEDATA carries
 * the count and the array of such entries. To call an entry, it must first be turned back with
 * FromPfn into the PFN_Drv type that matches its index. Every engine object except SURFOBJ stays
 * an incomplete type, so hooks can only carry pointers to them. SURFOBJ follows the engine's field
 * order so that a hook can read the device handle and surface type the engine hands it.
 */
#pragma once
// The drawing functions a rendering plug-in can hook (Windows binaries only): the engine's function indexes,
// the function table records and the exact parameter lists, so that a hook passes every argument on
// unchanged. The engine's objects that the hooks only pass along are named, not laid out; SURFOBJ is laid out
// because a hook reads its device handle and type.
#include "driverkit/OemKit.h"

#include <windows.h>

// The handle tag types are declared but never defined, so each handle is its own pointer type: it
// cannot be dereferenced, and the compiler rejects passing one handle kind where another is
// expected.
struct DHPDEV__;
using DHPDEV = DHPDEV__*; // the driver's device: for the PostScript driver, its DEVOBJ
struct DHSURF__;
struct HDEV__;
struct HSURF__;

// The field order and types must stay as they are, because hooks read dhpdev and iType at fixed
// offsets of a record the engine allocates. Inserting, removing or resizing a field shifts every
// later field, and hooks would then read the wrong bytes.
struct SURFOBJ {
    DHSURF__* dhsurf;
    HSURF__* hsurf;
    // The surface's driver device; through it a hook reaches the device object of the job the
    // surface belongs to.
    DHPDEV dhpdev;
    HDEV__* hdev;
    SIZEL sizlBitmap;
    ULONG cjBits;
    PVOID pvBits;
    PVOID pvScan0;
    LONG lDelta;
    ULONG iUniq;
    ULONG iBitmapFormat;
    USHORT iType; // STYPE_BITMAP, STYPE_DEVICE, STYPE_DEVBITMAP
    USHORT fjBitmap;
};

// These are only ever passed by pointer from the engine to the next function in the chain. Leaving
// them incomplete means any attempt to read a field fails to compile instead of guessing a layout.
struct BRUSHOBJ;
struct CLIPOBJ;
struct XLATEOBJ;
struct XFORMOBJ;
struct STROBJ;
struct FONTOBJ;
struct PATHOBJ;
struct LINEATTRS;
struct BLENDOBJ;
struct GLYPHDATA;
struct IFIMETRICS;
struct POINTFIX;

// A driver function in a table, whatever its real type.
using PFN = LONG_PTR(OEMKIT_API*)();

// A typed function as a table entry, and back (through the generic function type the compiler lets any
// function type pass through).
template <typename Fn> PFN ToPfn(Fn function) {
    // Fn must be a function-pointer type. Calling through a pointer converted to another function
    // type is undefined behaviour in C++, so a stored entry may only be called after FromPfn turns
    // it back into its original type.
    return reinterpret_cast<PFN>(reinterpret_cast<void (*)()>(function));
}
template <typename Fn> Fn FromPfn(PFN function) {
    // Nothing checks that Fn is the type the entry was stored with. For example, the entry
    // registered under INDEX_DrvBitBlt must be read back as PFN_DrvBitBlt, or the call passes its
    // eleven arguments to a function expecting a different list.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(function));
}

struct DRVFN {
    ULONG iFunc; // the engine's function index
    // Holds ToPfn of a function whose real type is the PFN_Drv type that belongs to iFunc.
    PFN pfn;
};

struct DRVENABLEDATA {
    ULONG iDriverVersion;
    ULONG c; // entries in pdrvfn
    // Points to an array of exactly c entries; the record owns nothing, so the array must outlive
    // every use the engine makes of it.
    DRVFN* pdrvfn;
};

// Engine function indexes of the functions a rendering plug-in hooks.
inline constexpr ULONG INDEX_DrvRealizeBrush = 12;
// The numbers are the engine's own and must not be renumbered. A hook registered under the wrong
// index is called with another function's arguments, and the gaps in the sequence are engine
// functions that this kit does not hook.
inline constexpr ULONG INDEX_DrvStrokePath = 14;
inline constexpr ULONG INDEX_DrvFillPath = 15;
inline constexpr ULONG INDEX_DrvStrokeAndFillPath = 16;
inline constexpr ULONG INDEX_DrvBitBlt = 18;
inline constexpr ULONG INDEX_DrvCopyBits = 19;
inline constexpr ULONG INDEX_DrvStretchBlt = 20;
inline constexpr ULONG INDEX_DrvTextOut = 23;
inline constexpr ULONG INDEX_DrvEscape = 24;
inline constexpr ULONG INDEX_DrvQueryFont = 26;
inline constexpr ULONG INDEX_DrvQueryFontTree = 27;
inline constexpr ULONG INDEX_DrvQueryFontData = 28;
inline constexpr ULONG INDEX_DrvSendPage = 32;
inline constexpr ULONG INDEX_DrvStartPage = 33;
inline constexpr ULONG INDEX_DrvEndDoc = 34;
inline constexpr ULONG INDEX_DrvStartDoc = 35;
inline constexpr ULONG INDEX_DrvGetGlyphMode = 37;
inline constexpr ULONG INDEX_DrvFontManagement = 47;
inline constexpr ULONG INDEX_DrvQueryAdvanceWidths = 53;
inline constexpr ULONG INDEX_DrvIcmCreateColorTransform = 64;
inline constexpr ULONG INDEX_DrvIcmDeleteColorTransform = 65;
inline constexpr ULONG INDEX_DrvGradientFill = 68;
inline constexpr ULONG INDEX_DrvStretchBltROP = 69;
inline constexpr ULONG INDEX_DrvPlgBlt = 70;
inline constexpr ULONG INDEX_DrvAlphaBlend = 71;
inline constexpr ULONG INDEX_DrvTransparentBlt = 74;
inline constexpr ULONG INDEX_DrvQueryDeviceSupport = 76;

// The function types, with the engine's parameter lists.
using PFN_DrvRealizeBrush = BOOL(OEMKIT_API*)(BRUSHOBJ* pbo, SURFOBJ* psoTarget, SURFOBJ* psoPattern,
                                              SURFOBJ* psoMask, XLATEOBJ* pxlo, ULONG iHatch);
using PFN_DrvCopyBits = BOOL(OEMKIT_API*)(SURFOBJ* psoDest, SURFOBJ* psoSrc, CLIPOBJ* pco, XLATEOBJ* pxlo,
                                          RECTL* prclDest, POINTL* pptlSrc);
using PFN_DrvBitBlt = BOOL(OEMKIT_API*)(SURFOBJ* psoTrg, SURFOBJ* psoSrc, SURFOBJ* psoMask, CLIPOBJ* pco,
                                        XLATEOBJ* pxlo, RECTL* prclTrg, POINTL* pptlSrc, POINTL* pptlMask,
                                        BRUSHOBJ* pbo, POINTL* pptlBrush, ULONG rop4);
using PFN_DrvStretchBlt = BOOL(OEMKIT_API*)(SURFOBJ* psoDest, SURFOBJ* psoSrc, SURFOBJ* psoMask, CLIPOBJ* pco,
                                            XLATEOBJ* pxlo, COLORADJUSTMENT* pca, POINTL* pptlHTOrg,
                                            RECTL* prclDest, RECTL* prclSrc, POINTL* pptlMask, ULONG iMode);
using PFN_DrvStretchBltROP = BOOL(OEMKIT_API*)(SURFOBJ* psoDest, SURFOBJ* psoSrc, SURFOBJ* psoMask,
                                               CLIPOBJ* pco, XLATEOBJ* pxlo, COLORADJUSTMENT* pca,
                                               POINTL* pptlHTOrg, RECTL* prclDest, RECTL* prclSrc,
                                               POINTL* pptlMask, ULONG iMode, BRUSHOBJ* pbo, DWORD rop4);
using PFN_DrvPlgBlt = BOOL(OEMKIT_API*)(SURFOBJ* psoTrg, SURFOBJ* psoSrc, SURFOBJ* psoMsk, CLIPOBJ* pco,
                                        XLATEOBJ* pxlo, COLORADJUSTMENT* pca, POINTL* pptlBrushOrg,
                                        POINTFIX* pptfx, RECTL* prcl, POINTL* pptl, ULONG iMode);
using PFN_DrvTransparentBlt = BOOL(OEMKIT_API*)(SURFOBJ* psoDst, SURFOBJ* psoSrc, CLIPOBJ* pco,
                                                XLATEOBJ* pxlo, RECTL* prclDst, RECTL* prclSrc,
                                                ULONG iTransColor, ULONG ulReserved);
using PFN_DrvAlphaBlend = BOOL(OEMKIT_API*)(SURFOBJ* psoDest, SURFOBJ* psoSrc, CLIPOBJ* pco, XLATEOBJ* pxlo,
                                            RECTL* prclDest, RECTL* prclSrc, BLENDOBJ* pBlendObj);
using PFN_DrvGradientFill = BOOL(OEMKIT_API*)(SURFOBJ* psoDest, CLIPOBJ* pco, XLATEOBJ* pxlo,
                                              TRIVERTEX* pVertex, ULONG nVertex, PVOID pMesh, ULONG nMesh,
                                              RECTL* prclExtents, POINTL* pptlDitherOrg, ULONG ulMode);
using PFN_DrvTextOut = BOOL(OEMKIT_API*)(SURFOBJ* pso, STROBJ* pstro, FONTOBJ* pfo, CLIPOBJ* pco,
                                         RECTL* prclExtra, RECTL* prclOpaque, BRUSHOBJ* pboFore,
                                         BRUSHOBJ* pboOpaque, POINTL* pptlOrg, ULONG mix);
using PFN_DrvStrokePath = BOOL(OEMKIT_API*)(SURFOBJ* pso, PATHOBJ* ppo, CLIPOBJ* pco, XFORMOBJ* pxo,
                                            BRUSHOBJ* pbo, POINTL* pptlBrushOrg, LINEATTRS* plineattrs,
                                            ULONG mix);
using PFN_DrvFillPath = BOOL(OEMKIT_API*)(SURFOBJ* pso, PATHOBJ* ppo, CLIPOBJ* pco, BRUSHOBJ* pbo,
                                          POINTL* pptlBrushOrg, ULONG mix, ULONG flOptions);
using PFN_DrvStrokeAndFillPath = BOOL(OEMKIT_API*)(SURFOBJ* pso, PATHOBJ* ppo, CLIPOBJ* pco, XFORMOBJ* pxo,
                                                   BRUSHOBJ* pboStroke, LINEATTRS* plineattrs,
                                                   BRUSHOBJ* pboFill, POINTL* pptlBrushOrg, ULONG mixFill,
                                                   ULONG flOptions);
using PFN_DrvStartPage = BOOL(OEMKIT_API*)(SURFOBJ* pso);
using PFN_DrvSendPage = BOOL(OEMKIT_API*)(SURFOBJ* pso);
using PFN_DrvEscape = ULONG(OEMKIT_API*)(SURFOBJ* pso, ULONG iEsc, ULONG cjIn, PVOID pvIn, ULONG cjOut,
                                         PVOID pvOut);
using PFN_DrvStartDoc = BOOL(OEMKIT_API*)(SURFOBJ* pso, LPWSTR pwszDocName, DWORD dwJobId);
using PFN_DrvEndDoc = BOOL(OEMKIT_API*)(SURFOBJ* pso, ULONG fl);
using PFN_DrvQueryFont = IFIMETRICS*(OEMKIT_API*)(DHPDEV dhpdev, ULONG_PTR iFile, ULONG iFace,
                                                  ULONG_PTR* pid);
using PFN_DrvQueryFontTree = PVOID(OEMKIT_API*)(DHPDEV dhpdev, ULONG_PTR iFile, ULONG iFace, ULONG iMode,
                                                ULONG_PTR* pid);
using PFN_DrvQueryFontData = LONG(OEMKIT_API*)(DHPDEV dhpdev, FONTOBJ* pfo, ULONG iMode, ULONG hg,
                                               GLYPHDATA* pgd, PVOID pv, ULONG cjSize);
using PFN_DrvQueryAdvanceWidths = BOOL(OEMKIT_API*)(DHPDEV dhpdev, FONTOBJ* pfo, ULONG iMode, ULONG* phg,
                                                    PVOID pvWidths, ULONG cGlyphs);
using PFN_DrvFontManagement = ULONG(OEMKIT_API*)(SURFOBJ* pso, FONTOBJ* pfo, ULONG iMode, ULONG cjIn,
                                                 PVOID pvIn, ULONG cjOut, PVOID pvOut);
using PFN_DrvGetGlyphMode = ULONG(OEMKIT_API*)(DHPDEV dhpdev, FONTOBJ* pfo);
using PFN_DrvIcmCreateColorTransform = HANDLE(OEMKIT_API*)(DHPDEV dhpdev, LOGCOLORSPACEW* pLogColorSpace,
                                                           PVOID pvSourceProfile, ULONG cjSourceProfile,
                                                           PVOID pvDestProfile, ULONG cjDestProfile,
                                                           PVOID pvTargetProfile, ULONG cjTargetProfile,
                                                           DWORD dwReserved);
using PFN_DrvIcmDeleteColorTransform = BOOL(OEMKIT_API*)(DHPDEV dhpdev, HANDLE hcmXform);
using PFN_DrvQueryDeviceSupport = BOOL(OEMKIT_API*)(SURFOBJ* pso, XLATEOBJ* pxlo, XFORMOBJ* pxo, ULONG iType,
                                                    ULONG cjIn, PVOID pvIn, ULONG cjOut, PVOID pvOut);
