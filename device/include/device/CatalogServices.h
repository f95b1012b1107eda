#pragma once
// The catalog's texts and the paper-size search that the job texts and the tray entries use, as a narrow
// interface. By default every service is the catalog's own function (or the paper geometry's size search);
// tests install fakes and restore the defaults with ResetDeviceCatalogServices. A service left empty answers
// the empty text (and the size search answers -1 for a missing side, else 20, the custom size).
#include <cstdint>
#include <functional>
#include <string>

struct DeviceCatalogServices {
    // GetValueText_PG_PTRAY(tray code, form 0-3, flag).
    std::function<std::string(int trayCode, int form, int flag)> TrayText;
    // GetValueText_PG_PSIZE(paper-size code, variant).
    std::function<std::string(int sizeCode, int variant)> PaperSizeName;
    // GetValueText_PG_PTYPE(paper type, variant, ignored).
    std::function<std::string(int paperType, int variant)> PaperTypeName;
    // GetPaperSizeText(code, width and height in 0.01 mm, length unit, and the two further integers).
    std::function<std::string(int sizeCode, int width, int height, int unit, int extra1, int extra2)>
        PaperSizeText;
    // FormatCustomPaperSizeFromTenthsMm(width and height in 0.1 mm, length unit).
    std::function<std::string(int width, int height, int unit)> CustomPaperSizeText;
    // GetMediaDescription(paper type, weight (0xFFFF none), colour, pre-printed, punched, sheets per set,
    // model type, 0).
    std::function<std::string(int paperType, std::uint16_t weight, int color, int preprinted, int punched,
                              int sheetsPerSet, int modelType)>
        MediaDescription;
    // GetPaperTypeAndWeightText(paper type, weight class, ignored, model type).
    std::function<std::string(int paperType, int weightClass, int modelType)> PaperTypeAndWeightText;
    // FindPaperSizeIndex(width and height in 0.1 mm, tolerance in 0.1 mm, model type).
    std::function<int(int width, int height, int tolerance, int modelType)> FindPaperSizeIndex;
};

// Installs the services (replacing all of them; members left empty answer as described above).
void SetDeviceCatalogServices(DeviceCatalogServices services);
// The catalog's own functions.
DeviceCatalogServices GetDefaultDeviceCatalogServices();
void ResetDeviceCatalogServices();
const DeviceCatalogServices& GetDeviceCatalogServices();

// The calls the device and job code make; each falls back as described above when its service is missing.
namespace devicecatalog {
std::string TrayText(int trayCode, int form, int flag);
std::string PaperSizeName(int sizeCode, int variant);
std::string PaperTypeName(int paperType, int variant);
std::string PaperSizeText(int sizeCode, int width, int height, int unit, int extra1, int extra2);
std::string CustomPaperSizeText(int width, int height, int unit);
std::string MediaDescription(int paperType, std::uint16_t weight, int color, int preprinted, int punched,
                             int sheetsPerSet, int modelType);
std::string PaperTypeAndWeightText(int paperType, int weightClass, int modelType);
int FindPaperSizeIndex(int width, int height, int tolerance, int modelType);
} // namespace devicecatalog
