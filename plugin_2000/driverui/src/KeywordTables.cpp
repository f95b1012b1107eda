/*
 * Holds the keyword tables: PPDKeywordTable gives each keyword id its PPD name, and every id has a
 * list of values whose positions are the indexes the session stores. The value lists are built at
 * compile time from plain ranges and explicit lists. kTableUses pairs each list with the ids that
 * use it, and kByKeyword turns those pairs into one list per id: it fails the build on a duplicate
 * or out-of-range id and gives ids without a list {0, 1}. The lookup functions then convert
 * between index and value through that per-id list.
 */
#include "driverui/KeywordTables.h"

#include <algorithm>

namespace {

using Values = std::span<const std::int32_t>;
using Ids = std::span<const std::uint16_t>;

// a, a + 1, ..., b.
template <std::int32_t First, std::int32_t Last> constexpr auto MakeRange() {
    // Example: MakeRange<1, 3>() is {1, 2, 3}. The array size is Last - First + 1, so First must
    // not be greater than Last.
    std::array<std::int32_t, static_cast<std::size_t>(Last - First + 1)> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = First + static_cast<std::int32_t>(i);
    return values;
}

// head, then First .. Last.
template <std::size_t N, std::int32_t First, std::int32_t Last>
constexpr auto Append(const std::array<std::int32_t, N>& head) {
    // Example: Append<8, 11, 110>(head) gives the 8 head values and then 11 to 110, 108 values in
    // all.
    std::array<std::int32_t, N + static_cast<std::size_t>(Last - First + 1)> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = head[i];
    for (std::size_t i = N; i < values.size(); ++i)
        values[i] = First + static_cast<std::int32_t>(i - N);
    return values;
}

template <std::size_t N> using ValueList = std::array<std::int32_t, N>;
template <std::size_t N> using IdList = std::array<std::uint16_t, N>;

// Plain ranges. The mixed-size orientations (244, 245: 1..2) and rotation (246: 0..3) have the ranges of
// their options here; without them the shared {0, 1} would lose orientation 2 and rotations 2 and 3.
constexpr auto kRange0To1 = MakeRange<0, 1>();
// Every id listed here uses {0, 1}, the same list an id with no entry gets; listing an id here
// adds it to the own-list count.
constexpr IdList<105> kIds0To1{
    4,   10,  13,  17,  19,  22,  23,  24,  25,  26,  37,  38,  40,  41,  42,  45,  50,  52,  53,  54,  55,
    57,  58,  61,  62,  64,  65,  66,  71,  78,  79,  80,  81,  82,  92,  93,  98,  99,  100, 101, 102, 103,
    104, 105, 106, 110, 113, 115, 117, 118, 119, 124, 126, 130, 132, 133, 134, 136, 137, 138, 140, 141, 146,
    147, 148, 149, 150, 155, 160, 161, 168, 171, 174, 175, 177, 179, 184, 189, 193, 197, 198, 199, 201, 202,
    204, 205, 207, 210, 212, 213, 214, 218, 219, 220, 221, 222, 223, 224, 227, 229, 230, 233, 234, 235, 236};
constexpr auto kRange0To2 = MakeRange<0, 2>();
constexpr IdList<20> kIds0To2{1,   11,  18,  31,  34,  43,  47,  48,  51,  123,
                              128, 139, 157, 172, 176, 183, 196, 211, 231, 232};
constexpr auto kRange0To3 = MakeRange<0, 3>();
constexpr IdList<6> kIds0To3{30, 33, 166, 187, 208, 246};
constexpr auto kRange0To4 = MakeRange<0, 4>();
constexpr IdList<7> kIds0To4{8, 122, 200, 203, 206, 215, 217};
constexpr auto kRange0To5 = MakeRange<0, 5>();
constexpr IdList<2> kIds0To5{142, 144};
constexpr auto kRange0To7 = MakeRange<0, 7>();
constexpr IdList<1> kIds0To7{125};
constexpr auto kRange0To8 = MakeRange<0, 8>();
constexpr IdList<2> kIds0To8{181, 191};
constexpr auto kRange0To99 = MakeRange<0, 99>();
constexpr IdList<4> kIds0To99{135, 163, 173, 178};
constexpr auto kRange0To100 = MakeRange<0, 100>();
constexpr IdList<7> kIds0To100{16, 32, 67, 69, 185, 188, 237};
constexpr auto kRange0To101 = MakeRange<0, 101>();
constexpr IdList<1> kIds0To101{186};
constexpr auto kRange1To2 = MakeRange<1, 2>();
constexpr IdList<5> kIds1To2{21, 46, 195, 244, 245};
constexpr auto kRange1To3 = MakeRange<1, 3>();
constexpr IdList<1> kIds1To3{162};
constexpr auto kRange1To6 = MakeRange<1, 6>();
constexpr IdList<1> kIds1To6{167};
constexpr auto kRange1To13 = MakeRange<1, 13>();
constexpr IdList<3> kIds1To13{182, 192, 194};
constexpr auto kRange1To100 = MakeRange<1, 100>();
constexpr IdList<1> kIds1To100{216};
constexpr auto kRange1To500 = MakeRange<1, 500>();
constexpr IdList<1> kIds1To500{151};

// Lists that are not a plain range.
constexpr ValueList<6> kList0{5, 0, 1, 2, 3, 4};
constexpr IdList<1> kIdsList0{0};
// The 16 head values followed by 20 to 119, 116 values in all.
constexpr auto kList2 =
    Append<16, 20, 119>(ValueList<16>{180, 160, 162, 11, 13, 12, 10, 130, 131, 1, 15, 178, 4, 132, 133, 134});
constexpr IdList<1> kIdsList2{2};
constexpr auto kList3 = Append<8, 11, 110>(ValueList<8>{0, 2, 1, 3, 4, 5, 6, 7});
constexpr IdList<1> kIdsList3{3};
constexpr ValueList<4> kList5{1, 3, 4, 0};
constexpr IdList<1> kIdsList5{5};
constexpr ValueList<9> kList109{2, 6, 9, 13, 8, 16, 14, 15, 12};
constexpr IdList<1> kIdsList109{109};
// The 12 head values followed by 10 to 17, 20 values in all.
constexpr auto kList14 = Append<12, 10, 17>(ValueList<12>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 30, 31});
// Copies those 20 values and puts 36 and 37 at positions 20 and 21, so the list used for id 14 has
// 22 values.
constexpr ValueList<22> kList14Full = [] {
    ValueList<22> values{};
    for (std::size_t i = 0; i < kList14.size(); ++i)
        values[i] = kList14[i];
    values[20] = 36;
    values[21] = 37;
    return values;
}();
constexpr IdList<1> kIdsList14{14};
constexpr ValueList<5> kList15{3, 4, 7, 8, 5};
constexpr IdList<1> kIdsList15{15};
constexpr ValueList<3> kList27{0, 1, 4};
constexpr IdList<2> kIdsList27{27, 154};
constexpr ValueList<2> kList28{0, 3};
constexpr IdList<3> kIdsList28{28, 88, 152};
constexpr ValueList<10> kList29{0, 1, 9, 2, 3, 4, 5, 6, 7, 8};
constexpr IdList<1> kIdsList29{29};
constexpr ValueList<36> kList49{0,  2,  3,  1,  6,  7,  5,  80, 10, 11, 12, 13, 74, 14, 15, 16,  17,  65,
                                18, 57, 67, 19, 81, 23, 24, 69, 76, 77, 79, 96, 97, 98, 99, 100, 101, 20};
constexpr IdList<1> kIdsList49{49};
constexpr ValueList<11> kList59{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
constexpr IdList<1> kIdsList59{59};
constexpr ValueList<10> kList60{6, 9, 5, 8, 4, 7, 3, 2, 1, 0};
constexpr IdList<1> kIdsList60{60};
constexpr ValueList<6> kList63{0, 1, 2, 3, 4, 13};
constexpr IdList<1> kIdsList63{63};
constexpr ValueList<3> kList74{0, 2, 4};
constexpr IdList<1> kIdsList74{74};
constexpr ValueList<7> kList75{6, 5, 4, 3, 2, 1, 0};
constexpr IdList<3> kIdsList75{75, 76, 77};
constexpr ValueList<4> kList97{0, 1, 3, 4};
constexpr IdList<1> kIdsList97{97};
constexpr ValueList<6> kList111{1, 2, 3, 4, 8, 25};
constexpr IdList<3> kIdsList111{111, 114, 116};
constexpr ValueList<6> kList120{0, 1, 2, 3, 4, 25};
constexpr IdList<3> kIdsList120{120, 156, 158};
constexpr ValueList<7> kList121{24, 0, 1, 2, 3, 4, 25};
constexpr IdList<2> kIdsList121{121, 159};
constexpr ValueList<5> kList129{1, 2, 3, 4, 0};
constexpr IdList<1> kIdsList129{129};
constexpr ValueList<35> kList131{2,  3,  1,  6,  7,  5,  80, 10, 11, 12, 13, 74, 14, 15, 16,  17,  65, 18,
                                 57, 67, 19, 81, 23, 24, 69, 76, 77, 79, 96, 97, 98, 99, 100, 101, 20};
constexpr IdList<1> kIdsList131{131};
// 201 at index 0, then 1 to 100 at indexes 1 to 100.
constexpr auto kList143 = Append<1, 1, 100>(ValueList<1>{201});
constexpr IdList<2> kIdsList143{143, 145};
constexpr ValueList<39> kList153{0,  2,  3,  1,  54, 6,  7,  5,  55, 80, 10,  11,  12,
                                 13, 74, 14, 15, 16, 17, 65, 18, 57, 67, 19,  81,  23,
                                 24, 69, 76, 77, 79, 66, 96, 97, 98, 99, 100, 101, 20};
constexpr IdList<1> kIdsList153{153};
constexpr ValueList<11> kList169{0, 11, 1, 2, 3, 4, 5, 6, 7, 8, 12};
constexpr IdList<1> kIdsList169{169};
// The 13 head values followed by 290 to 307, 31 values in all.
constexpr auto kList180 =
    Append<13, 290, 307>(ValueList<13>{280, 281, 282, 3, 4, 5, 286, 287, 288, 289, 283, 284, 285});
constexpr IdList<2> kIdsList180{180, 190};
constexpr ValueList<6> kList243{1, 2, 5, 6, 12, 16};
constexpr IdList<1> kIdsList243{243};

// values is the list; ids holds every keyword id that uses it, with one pair per list.
struct TableUse {
    Values values;
    Ids ids;
};

// More entries than kKeywordValueListCount fail the build; any spare entries would hold empty id
// spans and add nothing.
constexpr std::array<TableUse, kKeywordValueListCount> kTableUses{{
    {kRange0To1, kIds0To1},     {kRange0To2, kIds0To2},   {kRange0To3, kIds0To3},
    {kRange0To4, kIds0To4},     {kRange0To5, kIds0To5},   {kRange0To7, kIds0To7},
    {kRange0To8, kIds0To8},     {kRange0To99, kIds0To99}, {kRange0To100, kIds0To100},
    {kRange0To101, kIds0To101}, {kRange1To2, kIds1To2},   {kRange1To3, kIds1To3},
    {kRange1To6, kIds1To6},     {kRange1To13, kIds1To13}, {kRange1To100, kIds1To100},
    {kRange1To500, kIds1To500}, {kList0, kIdsList0},      {kList2, kIdsList2},
    {kList3, kIdsList3},        {kList5, kIdsList5},      {kList109, kIdsList109},
    {kList14Full, kIdsList14},  {kList15, kIdsList15},    {kList27, kIdsList27},
    {kList28, kIdsList28},      {kList29, kIdsList29},    {kList49, kIdsList49},
    {kList59, kIdsList59},      {kList60, kIdsList60},    {kList63, kIdsList63},
    {kList74, kIdsList74},      {kList75, kIdsList75},    {kList97, kIdsList97},
    {kList111, kIdsList111},    {kList120, kIdsList120},  {kList121, kIdsList121},
    {kList129, kIdsList129},    {kList131, kIdsList131},  {kList143, kIdsList143},
    {kList153, kIdsList153},    {kList169, kIdsList169},  {kList180, kIdsList180},
    {kList243, kIdsList243},
}};

// Every table id's list; a second list for one id fails the build.
struct ByKeyword {
    // Indexed by keyword id. ownLists counts the ids that kTableUses gives a list.
    std::array<Values, kKeywordCount> lists{};
    std::size_t ownLists = 0;
};
// The throw is reached while the constant is being evaluated, so an id at or past kKeywordCount
// stops the build as well.
constexpr ByKeyword kByKeyword = [] {
    ByKeyword table;
    // The spans stored here point into the constexpr arrays above, which live for the whole
    // program.
    for (const TableUse& use : kTableUses) {
        for (const std::uint16_t id : use.ids) {
            if (id >= kKeywordCount || !table.lists[id].empty())
                throw "a keyword id with two value lists or none of the keywords";
            table.lists[id] = use.values;
            ++table.ownLists;
        }
    }
    for (Values& list : table.lists)
        if (list.empty())
            list = kRange0To1;
    return table;
}();

} // namespace

// Indexed by keyword id: position i is the PPD name of keyword i, and i also selects that
// keyword's value list.
const std::array<std::string_view, kKeywordCount> PPDKeywordTable{
    "QVRGBGamma",
    "QVRGBWhitePoint",
    "QVCMYKSimulation",
    "QVRGBColorCorrect",
    "QVCMYKColorCorrect",
    "ColorModel",
    "Duplex",
    "MediaType",
    "QVManualFeedDuplex",
    "Collate",
    "QVOutputFaceUp",
    "Jog",
    "OutputBin",
    "QVReversePrint",
    "QVStaple",
    "QVPrinterMode",
    "QVUserCurve",
    "QVSpotColorCorrect",
    "QVSpoolOption",
    "QVSaveRaster",
    "QVSaveTIFF",
    "QVPreflight",
    "QVGrayscaleDetection",
    "Smoothing",
    "QVBlackOverprint",
    "QVCSWarning",
    "BlackSubstitution",
    "QVDocumentType",
    "QVPrintQuality",
    "QVUnseparate",
    "QVHairlineWarning",
    "QVOverPrintWarning",
    "QVRGBOutputProfile",
    "QVRGBOutputIntent",
    "QVPrintWithForm",
    "QVFormNo",
    "QVFormNoForRegister",
    "QVTreatWhiteAsTransparent",
    "QVForceToUpdateForm",
    "QVMemo",
    "QVMemoOverride",
    "QVGraySubstitution",
    "QVAutoTrapping",
    "QVImageEnhancement",
    "QVEdgeEnhancement",
    "QVBookletPrint",
    "QVBookletBind",
    "QVBookletArea",
    "QVBookletFace",
    "QVBookletPaperSize",
    "QVBookletAutoReduction",
    "QVBookletSeparate",
    "QVBookletOffset",
    "QVPrintPosition",
    "QVAutoSelect",
    "QVReceiveConscious",
    "QVCompressionMode",
    "QVBookletCatalog",
    "QVRasterColorCorrection",
    "QVBrightness",
    "QVSharpness",
    "QVGross",
    "QVSpotColorWarning",
    "QVPunch",
    "QVComposionOfDivisionImage",
    "QVRotation",
    "QVDeleteJob",
    "QVUserCurveImage",
    "QVDensityAdjustmentImage",
    "QVUserCurveCharacter",
    "QVDensityAdjustmentCharacter",
    "QVUnableObject",
    "QVIllustrationClassification",
    "QVProfileForPrinter",
    "QVTotalToner",
    "QVBrightnessSRGBAuto",
    "QVVividness",
    "QVContrasts",
    "QVAutoWhiteBalance",
    "QVPersonSkinCorrection",
    "QVEmbeddedPriorityRGB",
    "QVConvertCMYK",
    "QVComposionOfDivisionImageRGB",
    "QVProfileRGBForImage",
    "QVColorReproductionRGBForImage",
    "QVKSubstitutionForImage",
    "QVSharpnessForImage",
    "QVProfileRGBForChar",
    "QVColorReproductionRGBForChar",
    "QVKSubstitutionForChar",
    "QVProfileRGBForImageChar",
    "QVKSubstitutionForImageChar",
    "QVEmbeddedPriorityCMYK",
    "QVBlackhold",
    "QVProfileCMYKForImage",
    "QVColorReproductionCMYKForImage",
    "QVProfileCMYKForChar",
    "QVColorReproductionCMYKForChar",
    "QVPreserve1stAnd2ndForImage",
    "QVRetainK100ForImage",
    "QVRetainRGB100ForImage",
    "QVPreserve1stAnd2ndForChar",
    "QVRetainK100ForChar",
    "QVRetainRGB100ForChar",
    "QVPreserve1stAnd2ndForImageChar",
    "QVRetainK100ForImageChar",
    "QVRetainRGB100ForImageChar",
    "QVProfileCMYKForImageChar",
    "QVColorReproductionForImageChar",
    "OutputTray",
    "QVSeparators",
    "QVSeparatorsTray",
    "QVSeparatorsPosition",
    "QVBlankPapersFront",
    "QVBlankPapersFrontTray",
    "QVBlankPapersBack",
    "QVBlankPapersBackTray",
    "QVPrintAfterRIP",
    "QVCancelSmallImage",
    "QVCancelNoFont",
    "QVBooklet1stTray",
    "QVBookletOtherTray",
    "QVPSOverPrint",
    "QVSpotColorPermeability",
    "QVIgnoreOverPrint",
    "QVMemoColor",
    "QVWatermark",
    "QVWMSelection",
    "QVWMOrder",
    "QVWMPosition",
    "QVRepeatPrint",
    "QVRepeatPrintPaperSize",
    "QVRepeatPrint180",
    "QVRepeatPrintRotation",
    "QVRepeatPrintBlank",
    "QVAutoTrappingSetupFile",
    "QVIgnoreTrap",
    "QVHighSpeedEPS",
    "QVImageQuality",
    "QVStrokeAdjust",
    "QVGradation",
    "QVEdgeDensity",
    "QVImageScreen",
    "QVImageCalibration",
    "QVCharacterScreen",
    "QVCharacterCalibration",
    "QVInkWarning",
    "QVSecurity",
    "QVMailNotifyJobEnd",
    "QVPagination",
    "QVImposition",
    "QVImpositionTemplateFile",
    "QVImpositionPageRange",
    "QVImpositionOutputPaperSize",
    "QVImpositionAdjustToPaperSize",
    "QVImpositionPrintOnPaperCenter",
    "QVImpositionOutputTray",
    "QVImpositionOutputRange",
    "QVImposition1stTray",
    "QVImpositionOtherTray",
    "QVImpositionOffset",
    "QVImpositionHeadToTail",
    "QVPDFPreflight",
    "QVProfileForPDFPreflight",
    "QVReversePageOrder",
    "QVTotalToner2",
    "QVDFAFunction",
    "QVDFASetting",
    "QVCMYKAdjustmentSpotColor",
    "QVFold",
    "QVNumberOfFoldSheets",
    "QVBookletInsideBreak",
    "QVBookletFinishing",
    "QVPaginationTemplateFile",
    "QVPaginationPageRange",
    "QVImpositionBiFold",
    "QVImpositionFinishing",
    "QVImpositionPagination",
    "QVImpositionPaginationTempFile",
    "QVIQImageSettingToText",
    "QVMediaType",
    "QVMediaTypeWeight",
    "QVPaperColor",
    "QVOrientationOverride",
    "QVColorImageSettingToText",
    "QVReplaceColor",
    "QVSpotColorCorrectionProfile",
    "QVSpotColorCorrectionIntent",
    "QVAutoTrappingProcess",
    "QVAutoTraySettingToBypass",
    "QVMediaTypeBypass",
    "QVMediaTypeWeightBypass",
    "QVPaperColorBypass",
    "QVMemoPrint",
    "QVMemoMode",
    "QVPrintPositionBasis",
    "QVPunchHoles",
    "QVBannerSheetPrint",
    "QVImpositionTrimmer",
    "QVImpositionSquareFold",
    "QVImpositionSquareFoldStrength",
    "QVBookletTrimmer",
    "QVBookletSquareFold",
    "QVBookletSquareFoldStrength",
    "QVTrimmer",
    "QVSquareFold",
    "QVSquareFoldStrength",
    "QVMediaTypePreprinted",
    "QVMediaTypeDrilled",
    "QVMediaTypeTabbed",
    "QVImpositionAutoDuplex",
    "QVSpecifyPreflight",
    "QVWhiteObjectKnockout",
    "QVUseClearToner",
    "QVClearProcessMode",
    "QVClearProcessType",
    "QVClearProcessRegisterdPattern",
    "QVClearProcessPatternLocation",
    "QVClearProcessPatternTiling",
    "QVClearProcessPatternInvert",
    "QVClearProcessPlateReplaceC",
    "QVClearProcessPlateReplaceM",
    "QVClearProcessPlateReplaceY",
    "QVClearProcessPlateReplaceK",
    "QVClearProcessPlateReplaceSpot",
    "QVClearProcessNonWhiteInvert",
    "QVClearProcessNonWhiteEmboss",
    "QVClearProcessEmbossMode",
    "QVClearProcessFinishing",
    "QVSharpnessArea",
    "QVPDFXIntent",
    "QVGlossControl",
    "QVImgNoiseRed",
    "QVMirror",
    "QVQRWarning",
    "QVColorQRWarning",
    "QVQRWarningCount",
    "QVPerfectBinder",
    "QVChgPageSize",
    "QVPagePrintOnCenter",
    "QVPageFitSize",
    "Resolution",
    "QVMixSizePrint",
    "QVMixSizeFirstPageSize",
    "QVMixSizeFirstPageOrientation",
    "QVMixSizeMixedPageOrientation",
    "QVMixSizeRotation",
    "Copies",
    "Orientation",
    "Scale",
    "NUP",
    "Source",
    "ICMIntent",
    "ICMMethod",
    "TTOption",
    "PageOrder",
    "PageSize",
    "PSOutputOption",
    "TrueTypeFontDownload",
    "PSLanguageLevel",
    "PSSendErrorHandler",
    "MirrorPrint",
    "CustomPaperWidth",
    "CustomPaperHeight",
    "CustomPaperDirection",
};

// The ids that IsResourceKeyword reports; they are searched linearly, so their order does not
// matter.
const std::array<std::uint16_t, 27> ResourceKeywordIndexes{32,  35,  36,  67,  68,  69,  70,  73,  83,
                                                           87,  90,  94,  96,  107, 127, 135, 143, 145,
                                                           151, 163, 173, 178, 185, 186, 188, 216, 237};

int FindPPDKeyword(std::string_view name) noexcept {
    // Searches from the last entry, so if a name were listed twice the higher id would be
    // returned. An unknown name gives -1.
    for (int i = kKeywordCount - 1; i >= 0; --i)
        if (PPDKeywordTable[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

bool IsResourceKeyword(int keyword) noexcept {
    return std::find(ResourceKeywordIndexes.begin(), ResourceKeywordIndexes.end(), keyword) !=
           ResourceKeywordIndexes.end();
}

std::span<const std::int32_t> KeywordValueTable(int tableId) noexcept {
    // Ids outside the table get the same {0, 1} as ids without a list of their own.
    if (tableId < 0 || tableId >= kKeywordCount)
        return kRange0To1;
    return kByKeyword.lists[static_cast<std::size_t>(tableId)];
}

int GetKeywordValueTable(int tableId, std::span<const std::int32_t>& values) noexcept {
    // Always returns 1; an unknown id gets the default list rather than a failure.
    values = KeywordValueTable(tableId);
    return 1;
}

int KeywordIndexToValue(int tableId, int index, std::int32_t& value) noexcept {
    const Values list = KeywordValueTable(tableId);
    // The unsigned cast turns a negative index into a huge one, so one test rejects both ends.
    // Example with {1, 3, 4, 0}: index 1 gives 3, while index 4 fails and leaves value unchanged.
    if (static_cast<unsigned>(index) >= list.size())
        return 0;
    value = list[static_cast<std::size_t>(index)];
    return 1;
}

int KeywordValueToIndex(int tableId, std::int32_t value, int& index) noexcept {
    const Values list = KeywordValueTable(tableId);
    // Takes the first match. Example with {6, 9, 5, 8, 4, 7, 3, 2, 1, 0}: value 8 gives index 3. A
    // value not in the list returns 0 and leaves index unchanged.
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
        return 0;
    index = static_cast<int>(found - list.begin());
    return 1;
}

std::size_t KeywordIdsWithOwnList() noexcept {
    // Counted while kByKeyword was built; ids that get {0, 1} only by default are not counted.
    return kByKeyword.ownLists;
}
