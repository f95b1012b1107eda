#pragma once
// COEMDevMode: the plug-ins' private DEVMODE part, kept by the PostScript driver behind its own DEVMODE in
// every document, printer default and spooled job. A persisted format: 9,328 bytes of 32-bit little-endian
// numbers and fixed-width zero-ended texts (process ANSI code page), no pointers, so the 64-bit
// user-interface plug-in and the 32-bit rendering plug-in share it byte for byte. Sizes and lengths are
// hundredths of a millimetre.
//
// Parts handed to Convert and Merge come from outside (application DEVMODEs, stored printer DEVMODEs): they
// are read only as far as their own size field says they reach, and every text is read within its width.
#include "driverkit/OemKit.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::uint32_t kOemDevModeSize = 9328;
inline constexpr std::uint32_t kOemDevModeSignature = 0x4D534654; // the four characters 'MSFT'
inline constexpr std::uint32_t kOemDevModeVersion = 2;

// The 28 server-resource selections: numbers that pick a resource registered on the print server; 0 means
// none or the default. Each mirrors the current choice of one PPD keyword. The members, their ranges and
// their PostScript values are the rows of driverui/ResourceSelections.def.
struct ResourceSelectionTable {
#define MORVEK_RESOURCE_SELECTION(name, ...) std::uint32_t name;
#include "driverui/ResourceSelections.def"
};
static_assert(sizeof(ResourceSelectionTable) == 112);

class COEMDevMode {
public:
    OEM_DMEXTRAHEADER dmOEMExtra; // dwSize 9328, dwSignature 'MSFT', dwVersion 2
    std::uint32_t SaveTIFF;       // flag
    std::uint32_t Changed;        // set whenever a driver item of the session changes
    std::uint32_t Flag4301;       // printer-default state
    std::uint32_t TIFFResolution; // dpi
    std::uint32_t HairlineWidth;
    std::uint32_t Value4304;
    std::uint32_t FormNoForRegister;
    char UserName[32];
    char Account[32];
    char Comment[256];
    char ProfileName[260]; // printer profile, without folder and extension
    char MemoComment[65];
    char FormName[259];
    std::uint32_t TwoCPressSimulation;
    std::uint32_t TwoCPressSimCPlate;
    char TwoCPressSimCSpot[68];
    std::uint32_t TwoCPressSimMPlate;
    char TwoCPressSimMSpot[68];
    std::uint32_t TwoCPressSimYPlate;
    char TwoCPressSimYSpot[68];
    std::uint32_t TwoCPressSimKPlate;
    char TwoCPressSimKSpot[68];
    std::uint32_t Security;
    char SecurityPassword[68]; // as the user typed it
    std::uint32_t Value4313;
    std::uint32_t Value4314;
    std::uint32_t InkWarning;
    std::uint32_t WarningTotalAmount;
    std::uint32_t SeparatorsSets;
    std::uint32_t BookletNumberOfSheets;
    std::uint32_t Flag4327;
    std::uint32_t Flag4328;
    std::uint32_t BookletPaperSizeCustom;
    std::uint32_t BookletCustomWidth;
    std::uint32_t BookletCustomLength;
    std::uint32_t BookletBindingMargin;
    std::uint32_t BookletMovingMargin;
    std::uint32_t RepeatPrintPaperSizeCustom;
    std::uint32_t RepeatPrintCustomWidth;
    std::uint32_t RepeatPrintCustomLength;
    std::uint32_t RepeatPrintBeginningPointWidth;
    std::uint32_t RepeatPrintBeginningPointLength;
    std::uint32_t RepeatPrintMarginWidth;
    std::uint32_t RepeatPrintMarginLength;
    char ImpositionPageNumber[256];
    std::uint32_t ImpositionOutputPaperSizeCustom;
    std::uint32_t ImpositionCustomWidth;
    std::uint32_t ImpositionCustomLength;
    std::uint32_t BookletTrimmerFinishedSize;
    std::uint32_t ImpositionTrimmerFinishedSize;
    std::uint32_t TrimmerFinishedSize;
    char PaginationPageNumber[256];
    char FormPassword[67]; // as the user typed it
    char Reserved1991[1];
    std::int32_t PrintPositionForSurfaceWidth;
    std::int32_t PrintPositionForSurfaceLength;
    std::int32_t PrintPositionForReverseWidth;
    std::int32_t PrintPositionForReverseLength;
    std::int32_t PrintPositionForSurfaceWidthMag;
    std::int32_t PrintPositionForSurfaceLengthMag;
    std::int32_t PrintPositionForReverseWidthMag;
    std::int32_t PrintPositionForReverseLengthMag;
    char MailAddress[129];
    char Reserved2153[3];
    std::uint32_t SpecificJobName;
    char JobName[256];
    char FavoriteName[28];
    char BannerSheetComment[513];
    char Reserved2957[3];
    std::uint32_t MediaTypeSequence;
    std::uint32_t MediaTypeWeight2;
    std::uint32_t TwoCPressSimSpotPlate;
    char TwoCPressSimSSpot[513];
    char ClearProcessSpecifyColor[513];
    char ClearProcessPlateReplaceSpecifySpot[513];
    char StockName[510];
    char SeparatorsTrayStockName[510];
    char BlankPapersFrontTrayStockName[510];
    char BlankPapersBackTrayStockName[510];
    char Booklet1stTrayStockName[510];
    char BookletOtherTrayStockName[510];
    char ImpositionOutputTrayStockName[510];
    char Imposition1stTrayStockName[510];
    char ImpositionOtherTrayStockName[510];
    char Reserved9101[3];
    std::uint32_t SaveFileKind; // 0 none, 1 TIFF, 2 PDF
    std::uint32_t QRThreshold;
    char UseICUserIDCont[32]; // IC-card user identifier
    char UseICUserIDPass[24]; // IC-card password, as the user typed it
    char UseICAccountID[32];  // IC-card account identifier
    std::uint32_t m_UseIcCard;
    std::uint32_t m_UseIcCardId;
    std::uint32_t m_OverWriteFlag; // IC-card fields already taken from the printer's copy
    std::uint32_t m_A4A3SMix;      // A4/A3 mixed-size flag
    ResourceSelectionTable Resources;

    // Writes the header (with `size` as its size) and every default. Answers true.
    bool SetDefaults(std::uint32_t size);
    // Copies every field after the header from `source` when its size, signature and version equal this
    // part's; otherwise copies nothing. Texts are copied within their widths and terminated. Answers true.
    bool Convert(const void* source);
    // After Convert from the same source: takes the changed flag, brings every number into its range, removes
    // control bytes from the cleaned texts and takes the four IC-card and mixed-size numbers from the source
    // (each only when the source's size field says the source reaches it). Answers true.
    bool Merge(const void* source);
    void SetChanged() { Changed = 1; }
    void SetUseICUserIDCont(std::string_view text);
    void SetUseICUserIDPass(std::string_view text);
    void SetUseICAccountID(std::string_view text);

    // Whether `part` starts with this layout's header (size, signature and version). Reads 12 bytes.
    static bool HasCurrentLayout(const void* part);
};

// The layout is a stored format: pinned here for every build (the i686 build of the rendering plug-in proves
// it for the 32-bit width).
static_assert(sizeof(COEMDevMode) == kOemDevModeSize);
static_assert(alignof(COEMDevMode) == 4);
static_assert(offsetof(COEMDevMode, SaveTIFF) == 12);
static_assert(offsetof(COEMDevMode, Changed) == 16);
static_assert(offsetof(COEMDevMode, Flag4301) == 20);
static_assert(offsetof(COEMDevMode, TIFFResolution) == 24);
static_assert(offsetof(COEMDevMode, HairlineWidth) == 28);
static_assert(offsetof(COEMDevMode, Value4304) == 32);
static_assert(offsetof(COEMDevMode, FormNoForRegister) == 36);
static_assert(offsetof(COEMDevMode, UserName) == 40);
static_assert(offsetof(COEMDevMode, Account) == 72);
static_assert(offsetof(COEMDevMode, Comment) == 104);
static_assert(offsetof(COEMDevMode, ProfileName) == 360);
static_assert(offsetof(COEMDevMode, MemoComment) == 620);
static_assert(offsetof(COEMDevMode, FormName) == 685);
static_assert(offsetof(COEMDevMode, TwoCPressSimulation) == 944);
static_assert(offsetof(COEMDevMode, TwoCPressSimCPlate) == 948);
static_assert(offsetof(COEMDevMode, TwoCPressSimCSpot) == 952);
static_assert(offsetof(COEMDevMode, TwoCPressSimMPlate) == 1020);
static_assert(offsetof(COEMDevMode, TwoCPressSimMSpot) == 1024);
static_assert(offsetof(COEMDevMode, TwoCPressSimYPlate) == 1092);
static_assert(offsetof(COEMDevMode, TwoCPressSimYSpot) == 1096);
static_assert(offsetof(COEMDevMode, TwoCPressSimKPlate) == 1164);
static_assert(offsetof(COEMDevMode, TwoCPressSimKSpot) == 1168);
static_assert(offsetof(COEMDevMode, Security) == 1236);
static_assert(offsetof(COEMDevMode, SecurityPassword) == 1240);
static_assert(offsetof(COEMDevMode, Value4313) == 1308);
static_assert(offsetof(COEMDevMode, Value4314) == 1312);
static_assert(offsetof(COEMDevMode, InkWarning) == 1316);
static_assert(offsetof(COEMDevMode, WarningTotalAmount) == 1320);
static_assert(offsetof(COEMDevMode, SeparatorsSets) == 1324);
static_assert(offsetof(COEMDevMode, BookletNumberOfSheets) == 1328);
static_assert(offsetof(COEMDevMode, Flag4327) == 1332);
static_assert(offsetof(COEMDevMode, Flag4328) == 1336);
static_assert(offsetof(COEMDevMode, BookletPaperSizeCustom) == 1340);
static_assert(offsetof(COEMDevMode, BookletCustomWidth) == 1344);
static_assert(offsetof(COEMDevMode, BookletCustomLength) == 1348);
static_assert(offsetof(COEMDevMode, BookletBindingMargin) == 1352);
static_assert(offsetof(COEMDevMode, BookletMovingMargin) == 1356);
static_assert(offsetof(COEMDevMode, RepeatPrintPaperSizeCustom) == 1360);
static_assert(offsetof(COEMDevMode, RepeatPrintCustomWidth) == 1364);
static_assert(offsetof(COEMDevMode, RepeatPrintCustomLength) == 1368);
static_assert(offsetof(COEMDevMode, RepeatPrintBeginningPointWidth) == 1372);
static_assert(offsetof(COEMDevMode, RepeatPrintBeginningPointLength) == 1376);
static_assert(offsetof(COEMDevMode, RepeatPrintMarginWidth) == 1380);
static_assert(offsetof(COEMDevMode, RepeatPrintMarginLength) == 1384);
static_assert(offsetof(COEMDevMode, ImpositionPageNumber) == 1388);
static_assert(offsetof(COEMDevMode, ImpositionOutputPaperSizeCustom) == 1644);
static_assert(offsetof(COEMDevMode, ImpositionCustomWidth) == 1648);
static_assert(offsetof(COEMDevMode, ImpositionCustomLength) == 1652);
static_assert(offsetof(COEMDevMode, BookletTrimmerFinishedSize) == 1656);
static_assert(offsetof(COEMDevMode, ImpositionTrimmerFinishedSize) == 1660);
static_assert(offsetof(COEMDevMode, TrimmerFinishedSize) == 1664);
static_assert(offsetof(COEMDevMode, PaginationPageNumber) == 1668);
static_assert(offsetof(COEMDevMode, FormPassword) == 1924);
static_assert(offsetof(COEMDevMode, PrintPositionForSurfaceWidth) == 1992);
static_assert(offsetof(COEMDevMode, PrintPositionForSurfaceLength) == 1996);
static_assert(offsetof(COEMDevMode, PrintPositionForReverseWidth) == 2000);
static_assert(offsetof(COEMDevMode, PrintPositionForReverseLength) == 2004);
static_assert(offsetof(COEMDevMode, PrintPositionForSurfaceWidthMag) == 2008);
static_assert(offsetof(COEMDevMode, PrintPositionForSurfaceLengthMag) == 2012);
static_assert(offsetof(COEMDevMode, PrintPositionForReverseWidthMag) == 2016);
static_assert(offsetof(COEMDevMode, PrintPositionForReverseLengthMag) == 2020);
static_assert(offsetof(COEMDevMode, MailAddress) == 2024);
static_assert(offsetof(COEMDevMode, SpecificJobName) == 2156);
static_assert(offsetof(COEMDevMode, JobName) == 2160);
static_assert(offsetof(COEMDevMode, FavoriteName) == 2416);
static_assert(offsetof(COEMDevMode, BannerSheetComment) == 2444);
static_assert(offsetof(COEMDevMode, MediaTypeSequence) == 2960);
static_assert(offsetof(COEMDevMode, MediaTypeWeight2) == 2964);
static_assert(offsetof(COEMDevMode, TwoCPressSimSpotPlate) == 2968);
static_assert(offsetof(COEMDevMode, TwoCPressSimSSpot) == 2972);
static_assert(offsetof(COEMDevMode, ClearProcessSpecifyColor) == 3485);
static_assert(offsetof(COEMDevMode, ClearProcessPlateReplaceSpecifySpot) == 3998);
static_assert(offsetof(COEMDevMode, StockName) == 4511);
static_assert(offsetof(COEMDevMode, SeparatorsTrayStockName) == 5021);
static_assert(offsetof(COEMDevMode, BlankPapersFrontTrayStockName) == 5531);
static_assert(offsetof(COEMDevMode, BlankPapersBackTrayStockName) == 6041);
static_assert(offsetof(COEMDevMode, Booklet1stTrayStockName) == 6551);
static_assert(offsetof(COEMDevMode, BookletOtherTrayStockName) == 7061);
static_assert(offsetof(COEMDevMode, ImpositionOutputTrayStockName) == 7571);
static_assert(offsetof(COEMDevMode, Imposition1stTrayStockName) == 8081);
static_assert(offsetof(COEMDevMode, ImpositionOtherTrayStockName) == 8591);
static_assert(offsetof(COEMDevMode, SaveFileKind) == 9104);
static_assert(offsetof(COEMDevMode, QRThreshold) == 9108);
static_assert(offsetof(COEMDevMode, UseICUserIDCont) == 9112);
static_assert(offsetof(COEMDevMode, UseICUserIDPass) == 9144);
static_assert(offsetof(COEMDevMode, UseICAccountID) == 9168);
static_assert(offsetof(COEMDevMode, m_UseIcCard) == 9200);
static_assert(offsetof(COEMDevMode, m_UseIcCardId) == 9204);
static_assert(offsetof(COEMDevMode, m_OverWriteFlag) == 9208);
static_assert(offsetof(COEMDevMode, m_A4A3SMix) == 9212);
static_assert(offsetof(COEMDevMode, Resources) == 9216);
static_assert(offsetof(COEMDevMode, Resources) + offsetof(ResourceSelectionTable, PerfectBinder) == 9324);
