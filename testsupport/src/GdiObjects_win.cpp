/*
 * Counts this process's live GDI objects by asking GetObjectType about every handle-table index,
 * checks the walk against a probe bitmap, and reports counts as type names and growth.
 */
#include "testsupport/GdiObjects.h"

namespace testsupport {

namespace {
constexpr unsigned kHandleTableSize = 0x10000; // a handle's index is its low 16 bits
} // namespace

GdiObjectCounts CountLiveGdiObjects() {
    GdiObjectCounts counts;
    // Index 0 would be the null handle, so the walk asks each of the other 65,535 indexes once.
    for (unsigned index = 1; index < kHandleTableSize; ++index)
        if (const DWORD type = ::GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<UINT_PTR>(index))))
            ++counts[type];
    return counts;
}

bool SeesOwnObjects() {
    const GdiObjectCounts before = CountLiveGdiObjects();
    HBITMAP probe = ::CreateBitmap(1, 1, 1, 1, nullptr);
    // Without a probe nothing can be checked, so the walk counts as untrusted.
    if (probe == nullptr)
        return false;
    const GdiObjectCounts with = CountLiveGdiObjects();
    ::DeleteObject(probe);
    const GdiObjectCounts after = CountLiveGdiObjects();
    // A map with no bitmap entry counts as 0 bitmaps.
    const auto bitmaps = [](const GdiObjectCounts& counts) {
        const auto found = counts.find(OBJ_BITMAP);
        return found != counts.end() ? found->second : 0;
    };
    // The bitmap count must rise by one while the probe lives and fall back after deletion, e.g.
    // 12, 13, 12.
    return bitmaps(with) == bitmaps(before) + 1 && bitmaps(after) == bitmaps(before);
}

std::string GdiObjectTypeName(DWORD type) {
    switch (type) {
        case OBJ_PEN:
            return "pen";
        case OBJ_BRUSH:
            return "brush";
        case OBJ_DC:
            return "device context";
        case OBJ_METADC:
            return "metafile device context";
        case OBJ_PAL:
            return "palette";
        case OBJ_FONT:
            return "font";
        case OBJ_BITMAP:
            return "bitmap";
        case OBJ_REGION:
            return "region";
        case OBJ_METAFILE:
            return "metafile";
        case OBJ_MEMDC:
            return "memory device context";
        case OBJ_EXTPEN:
            return "extended pen";
        case OBJ_ENHMETADC:
            return "enhanced metafile device context";
        case OBJ_ENHMETAFILE:
            return "enhanced metafile";
        case OBJ_COLORSPACE:
            return "colour space";
        default:
            return "type " + std::to_string(type);
    }
}

std::string GdiObjectGrowth(const GdiObjectCounts& before, const GdiObjectCounts& after) {
    std::string growth;
    for (const auto& [type, count] : after) {
        const auto was = before.find(type);
        // A type missing from before counts from 0; types that shrank or vanished are not
        // reported.
        const int grown = count - (was != before.end() ? was->second : 0);
        if (grown > 0)
            growth += (growth.empty() ? "" : ", ") + GdiObjectTypeName(type) + " +" + std::to_string(grown);
    }
    return growth;
}

} // namespace testsupport
