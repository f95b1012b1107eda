#pragma once
// The option items of the driver's common property sheet, as the PostScript driver's user-interface module
// hands them to its plug-in in CommonUIProp (portable part). An item (OPTITEM) is one line of the driver's
// tree: a standard document setting (its DMPubID says which) or one PPD feature (level 2, its item data names
// the PPD keyword). The item's option type (OPTTYPE) holds the options the user picks from; Sel is the
// position of the picked option (for the copies item the copy count).
//
// Everything reached through these records belongs to the driver and is data from outside: a plug-in checks
// every pointer for null and every selection against its list before it relies on it.
#include "driverkit/OemKit.h"

#include <cstddef>
#include <cstdint>

// One option of an option type.
struct OPTPARAM {
    std::uint16_t cbSize;
    std::uint8_t Flags;
    std::uint8_t Style;
    const char* pData; // the option's display name
    std::uintptr_t IconID;
    std::intptr_t lParam;
    std::uintptr_t dwReserved[2];
};

// The options of an item.
struct OPTTYPE {
    std::uint16_t cbSize;
    std::uint8_t Type; // TVOT_...
    std::uint8_t Flags;
    std::uint16_t Count; // options in pOptParam
    std::uint16_t BegCtrlID;
    OPTPARAM* pOptParam;
    std::uint16_t Style;
    std::uint16_t wReserved[3];
    std::uintptr_t dwReserved[3];
};

// Option types of the items this system meets.
inline constexpr std::uint8_t TVOT_2STATES = 0;
inline constexpr std::uint8_t TVOT_3STATES = 1;
inline constexpr std::uint8_t TVOT_UDARROW = 2;
inline constexpr std::uint8_t TVOT_LISTBOX = 5;
inline constexpr std::uint8_t TVOT_COMBOBOX = 7;

// The extended check box of an item (the copies item's collate box).
struct EXTCHKBOX {
    std::uint16_t cbSize;
    std::uint16_t Flags;
    const char* pTitle;
    const char* pSeparator;
    const char* pCheckedName;
    std::uintptr_t IconID;
    std::uint16_t wReserved[4];
    std::uintptr_t dwReserved[2];
};

struct OPTITEM {
    std::uint16_t cbSize;
    std::uint8_t Level; // 0 and 1 are groups; the PPD features are the run of level-2 items at the end
    std::uint8_t DlgPageIdx;
    std::uint32_t Flags;     // OPTIF_...
    std::uintptr_t UserData; // the driver's item data: a USERDATA* for the driver's own items
    const char* pName;       // the item's name, or a string resource id (a value below 0x10000)
    std::int32_t Sel;        // position of the picked option
    EXTCHKBOX* pExtChkBox;
    OPTTYPE* pOptType;
    std::uint32_t HelpIndex;
    std::uint8_t DMPubID; // DMPUB_... of a standard item; 0 for the others
    std::uint8_t UserItemID;
    std::uint16_t wReserved;
    void* pOIExt;
    std::uintptr_t dwReserved[3];
};

inline constexpr std::uint32_t OPTIF_COLLAPSE = 0x00000001;
inline constexpr std::uint32_t OPTIF_HIDE = 0x00000002;
inline constexpr std::uint32_t OPTIF_CALLBACK = 0x00000004;
inline constexpr std::uint32_t OPTIF_CHANGED = 0x00000008;
inline constexpr std::uint32_t OPTIF_CHANGEONCE = 0x00000010;
inline constexpr std::uint32_t OPTIF_DISABLED = 0x00000020;
inline constexpr std::uint32_t OPTIF_ECB_CHECKED = 0x00000040;
inline constexpr std::uint32_t OPTIF_EXT_HIDE = 0x00000080;

// The standard document settings, as DMPubID of their items.
inline constexpr std::uint8_t DMPUB_NONE = 0;
inline constexpr std::uint8_t DMPUB_ORIENTATION = 1;
inline constexpr std::uint8_t DMPUB_SCALE = 2;
inline constexpr std::uint8_t DMPUB_COPIES_COLLATE = 3;
inline constexpr std::uint8_t DMPUB_DEFSOURCE = 4;
inline constexpr std::uint8_t DMPUB_PRINTQUALITY = 5;
inline constexpr std::uint8_t DMPUB_COLOR = 6;
inline constexpr std::uint8_t DMPUB_DUPLEX = 7;
inline constexpr std::uint8_t DMPUB_TTOPTION = 8;
inline constexpr std::uint8_t DMPUB_FORMNAME = 9;
inline constexpr std::uint8_t DMPUB_ICMMETHOD = 10;
inline constexpr std::uint8_t DMPUB_ICMINTENT = 11;
inline constexpr std::uint8_t DMPUB_MEDIATYPE = 12;
inline constexpr std::uint8_t DMPUB_DITHERTYPE = 13;
inline constexpr std::uint8_t DMPUB_OUTPUTBIN = 14;
inline constexpr std::uint8_t DMPUB_QUALITY = 15;
inline constexpr std::uint8_t DMPUB_NUP = 16;
inline constexpr std::uint8_t DMPUB_PAGEORDER = 17;

// The PostScript driver's feature record: one per PPD feature of the printer. Only the default option is
// read by plug-ins; the rest belongs to the driver.
struct PSFEATURE {
    std::uint32_t dwFeatureID;
    std::uint32_t dwOptionCount;
    std::uint32_t dwFlags;
    std::uint32_t dwDefaultOptIndex; // byte 12: the position of the PPD's default option
};
static_assert(offsetof(PSFEATURE, dwDefaultOptIndex) == 12);

// The PostScript driver's item data (OPTITEM::UserData of its own items): the PPD keyword of a feature item
// and the feature record that the item stands for. A standard item has no keyword; an item the driver made
// for no feature has no feature record.
struct USERDATA {
    std::uint32_t dwSize;
    std::uintptr_t dwItemID;   // the feature's number in the driver's feature list
    const char* pKeyWordName;  // the PPD keyword, zero-ended; null for the standard items
    const PSFEATURE* pFeature; // the feature record dwItemID designates; null when there is none
};

// CommonUIProp modes.
inline constexpr std::uint32_t OEMCUIP_DOCPROP = 1;
inline constexpr std::uint32_t OEMCUIP_PRNPROP = 2;

// The driver's call-back of the plug-in's own items (unused by this system, kept for the layout).
using OEMCUIPCALLBACK = std::int32_t(OEMKIT_API*)(void* pCPSUICBParam, void* pOEMCUIPParam);

// Parameter block of IPrintOemUI::CommonUIProp.
struct OEMCUIPPARAM {
    std::uint32_t cbSize;
    void* poemuiobj; // the driver's user-interface object, passed back with every item update
    void* hPrinter;
    wchar_t* pPrinterName;
    void* hModule;
    void* hOEMHeap;  // the plug-in's heap of this sheet
    void* pPublicDM; // the document's public DEVMODEW, followed by the driver's private part
    void* pOEMDM;    // the plug-in's private part of the document
    std::uint32_t dwFlags;
    OPTITEM* pDrvOptItems; // the driver's items, cDrvOptItems of them
    std::uint32_t cDrvOptItems;
    OPTITEM* pOEMOptItems; // the plug-in's own items; null when the driver asks how many there are
    std::uint32_t cOEMOptItems;
    void* pOEMUserData;
    OEMCUIPCALLBACK OEMCUIPCallback;
};
