#pragma once
// The paper trays of a printer as the user may choose them: one TrayEntry per configured tray slot of the
// device (CDevice::BuildTrayEntries), or a default list when the device configures none, in tray order.
#include "device/Device.h"

#include <cstdint>
#include <string>
#include <vector>

struct TrayEntry {
    std::int32_t Code = -1;          // PG_PTRAY tray code
    std::int32_t PaperSize = -1;     // PG_PSIZE of the loaded paper: 20 no standard size, -1 a side is 0
    std::int32_t Width = 0;          // 0.1 mm
    std::int32_t Height = 0;         // 0.1 mm, less the tab allowance for index paper
    std::int32_t PaperType = -1;     // PG_PTYPE of the loaded paper
    std::int32_t BasePaperType = -1; // PG_PTYPE of the base paper of a custom paper
    std::int32_t WeightClass = -1;   // PG_MTWT
    std::int32_t Weight = 0xFFFF;    // g/m2 in the low 16 bits; 0xFFFF none
    std::int32_t Color = -1;         // PG_PPCL
    std::int32_t Level = 0;          // paper level, percent
    std::string PaperText;           // name of the base paper type, or of the type and weight
    std::int32_t ExtraAttribute = 0; // further media byte of model type 15; kept, not shown
    std::int32_t Preprinted = -1;    // PG_MTPRT
    std::int32_t Punched = -1;       // PG_MTDP
    std::int32_t SheetsPerSet = 0;
    std::int32_t MediaId = 0;       // media id of model type 15
    std::string MediaName;          // media name of model type 15
    std::int32_t AuxCode = 0;       // ConvertTrayAuxCode of the slot; kept, not shown
    std::vector<std::string> Texts; // never filled; copied with the entry

    // The display text: the tray name, with the paper in parentheses when anything is known about it
    // ("name (size,description)", "name (media-size,description)"); `unit` is the length unit of a custom
    // size.
    std::string FormatText(int unit, int modelType) const;
    std::string GetMediaName() const { return MediaName; }
};

// The sort key of a tray: the bypass tray (5) last, tray A2-1 (10) right after tray A1-2 (4).
int TrayEntrySortKey(std::int32_t code) noexcept;
// Whether a sorts before b; the list is sorted stably with it, so equal keys keep their order.
bool CompareTrayEntryOrder(const TrayEntry& a, const TrayEntry& b) noexcept;

// The standard paper size of a tray's paper in 0.1 mm: tolerance 1.8 mm, the sizes of model type 15.
std::int32_t FindDevicePaperSizeIndex(std::int32_t width, std::int32_t height);
