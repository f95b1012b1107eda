/*
 * Keeps one process-wide set of callable hooks for catalog texts and paper-size lookup. The set is
 * built on first use from defaults that forward to the catalog and paper-geometry functions.
 * SetDeviceCatalogServices replaces the whole set and ResetDeviceCatalogServices restores the
 * defaults. The devicecatalog wrappers read the current set on every call, so a replacement
 * affects every later call. Each wrapper falls back to an empty string when its hook is empty, or
 * to a fixed index for FindPaperSizeIndex.
 */
#include "device/CatalogServices.h"

#include "catalog/PaperTexts.h"
#include "catalog/ValueTexts.h"
#include "optionmodel/PaperGeometry.h"

#include <utility>

namespace {
// A function-local static, so the default set is built on the first call from any function here
// rather than during static initialization; every accessor below goes through it.
DeviceCatalogServices& Services() {
    static DeviceCatalogServices services = GetDefaultDeviceCatalogServices();
    return services;
}
} // namespace

// Each call builds a fresh value whose hooks forward to the catalog functions, packing width and
// height into a PaperSizePair for the geometry calls; changing the returned copy does not touch
// the active set.
DeviceCatalogServices GetDefaultDeviceCatalogServices() {
    DeviceCatalogServices s;
    s.TrayText = [](int trayCode, int form, int flag) { return GetValueText_PG_PTRAY(trayCode, form, flag); };
    s.PaperSizeName = [](int sizeCode, int variant) { return GetValueText_PG_PSIZE(sizeCode, variant); };
    s.PaperTypeName = [](int paperType, int variant) { return GetValueText_PG_PTYPE(paperType, variant); };
    s.PaperSizeText = [](int sizeCode, int width, int height, int unit, int extra1, int extra2) {
        return GetPaperSizeText(sizeCode, PaperSizePair{width, height}, unit, extra1, extra2);
    };
    s.CustomPaperSizeText = [](int width, int height, int unit) {
        return FormatCustomPaperSizeFromTenthsMm(PaperSizePair{width, height}, unit);
    };
    s.MediaDescription = [](int paperType, std::uint16_t weight, int color, int preprinted, int punched,
                            int sheetsPerSet, int modelType) {
        return GetMediaDescription(paperType, weight, color, preprinted, punched, sheetsPerSet, modelType);
    };
    s.PaperTypeAndWeightText = [](int paperType, int weightClass, int modelType) {
        return GetPaperTypeAndWeightText(paperType, weightClass, modelType);
    };
    s.FindPaperSizeIndex = [](int width, int height, int tolerance, int modelType) {
        return ::FindPaperSizeIndex(PaperSizePair{width, height}, tolerance, modelType);
    };
    return s;
}

// Replaces the whole active set at once; a hook left empty in `services` makes the matching
// devicecatalog wrapper return its fallback from then on.
void SetDeviceCatalogServices(DeviceCatalogServices services) {
    Services() = std::move(services);
}

void ResetDeviceCatalogServices() {
    Services() = GetDefaultDeviceCatalogServices();
}

// Returns a reference to the live set, so a later Set or Reset call changes what an earlier
// caller's reference shows.
const DeviceCatalogServices& GetDeviceCatalogServices() {
    return Services();
}

namespace devicecatalog {

std::string TrayText(int trayCode, int form, int flag) {
    const auto& f = Services().TrayText;
    // An empty hook yields an empty string instead of a call; the other text wrappers below follow
    // the same rule.
    return f ? f(trayCode, form, flag) : std::string();
}

std::string PaperSizeName(int sizeCode, int variant) {
    const auto& f = Services().PaperSizeName;
    return f ? f(sizeCode, variant) : std::string();
}

std::string PaperTypeName(int paperType, int variant) {
    const auto& f = Services().PaperTypeName;
    return f ? f(paperType, variant) : std::string();
}

std::string PaperSizeText(int sizeCode, int width, int height, int unit, int extra1, int extra2) {
    const auto& f = Services().PaperSizeText;
    return f ? f(sizeCode, width, height, unit, extra1, extra2) : std::string();
}

std::string CustomPaperSizeText(int width, int height, int unit) {
    const auto& f = Services().CustomPaperSizeText;
    return f ? f(width, height, unit) : std::string();
}

std::string MediaDescription(int paperType, std::uint16_t weight, int color, int preprinted, int punched,
                             int sheetsPerSet, int modelType) {
    const auto& f = Services().MediaDescription;
    return f ? f(paperType, weight, color, preprinted, punched, sheetsPerSet, modelType) : std::string();
}

std::string PaperTypeAndWeightText(int paperType, int weightClass, int modelType) {
    const auto& f = Services().PaperTypeAndWeightText;
    return f ? f(paperType, weightClass, modelType) : std::string();
}

int FindPaperSizeIndex(int width, int height, int tolerance, int modelType) {
    const auto& f = Services().FindPaperSizeIndex;
    if (f)
        return f(width, height, tolerance, modelType);
    // Without a hook, a zero width or height gives -1 and any other size gives the fixed index 20;
    // for example 2100 by 2970 returns 20, and 0 by 2970 returns -1.
    return (width == 0 || height == 0) ? -1 : 20;
}

} // namespace devicecatalog
