#pragma once
// The page-information store: which option pages a settings window shows, in which order and under which tab
// titles, and which option lines (items) each page carries, read from a page-information file.
//
// File format (a format: hosts and installations write these files). Text in the process code page (CP932
// for the Japanese set), no byte-order mark and no header; one row per line (CR LF or LF); cells separated by
// single tabs, no quoting or escaping, no trimming; carriage returns at the end of a line are line end, never
// cell. A row whose cell 0 is exactly "#" is a comment. Every other row with cells is a data row of 33 cells
// (0-32; cells after 32 are ignored, cell 0 is not read; missing trailing cells, which an editor that trims
// trailing tabs drops, read as empty) that carries one page description (cells 1-5) and one item (6-32):
//    1 Name         2 PageType       3 ExtraValue    4 CaptionPath   5 Order (page)
//    6 Order (item) 7 ControlId      8 Caption       9 ApplyCaption 10 GroupCaption  11 (reserved)
//   12 ControlKind 13 Placement  14-17 PlaceLeft, PlaceTop, PlaceRight, PlaceBottom   18 (reserved)
//   19 Visibility  20 DisableStates 21 OptionKey    22 IsOption     23 ColorModes
//   24 LumpCheckRef 25 TemplateCheckRef 26 CommonCheckRef 27 ImpositionLock 28 ExtraValue (item)
//   29 Conditions (";;"-separated, at most 10) 30 DependencyRule ("action?then:else")
//   31 DependentPages ("::"-separated page types) 32 PrinterModels ("::"-separated model types)
// Integer cells read as strtol base 10 does (leading blanks, sign, digits; no digits gives 0) and saturate at
// the 32-bit range; flag cells store 1 for any non-zero value.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class LineReader;
}

// The page object of the property sheet that a page describes.
enum PageTypeT : std::int32_t {
    PageType_SettingStates = 0,
    PageType_Info = 1,
    PageType_InfoTemp = 2,
    PageType_Page = 3,
    PageType_Color = 4,
    PageType_ColorDetail = 5,
    PageType_ColorDetailRGB = 6,
    PageType_ColorDetailCMYK = 7,
    PageType_OutPut = 8,
    PageType_InsertPaper = 9,
    PageType_Spool = 10,
    PageType_Booklet = 11,
    PageType_FormPrint = 12,
    PageType_Memo = 13,
    PageType_Pagination = 14,
    PageType_WaterMark = 15,
    PageType_PrintPosition = 16,
    PageType_RepeatPrint = 17,
    PageType_SoftProof = 18,
    PageType_Extra = 19,
    PageType_ExtraDetail = 20,
    PageType_2CPressSim = 21,
    PageType_Warning = 22,
    PageType_Graphics = 23,
    PageType_UserInfo = 24,
    PageType_PreRIP = 25,
    PageType_Normalizer = 26,
    PageType_Cover = 27,
    PageType_BuildJob = 28,
    PageType_Imposition = 29,
    PageType_ImpositionPagination = 30,
    PageType_ColorSpot = 31,
    PageType_OtherSettings1 = 32,
    PageType_OtherSettings2 = 33,
    PageType_OtherSettings3 = 34,
    PageType_Special = 35,
    PageType_Basic = 36,
    PageType_IndexPrint = 37,
    PageType_PaperSetting = 38,
    PageType_UserInfo2 = 39,
    PageType_Layout = 40,
    PageType_LayoutOutput = 41,
    PageType_Clear = 42,
    PageType_RIP = 43,
    PageType_1BitTiffBasic = 44,
    PageType_MixSize = 45,
};
inline constexpr int PageTypeCount = 46;

// The page class of each page type, by type (type 16 is CProp1BitTiffPrintPosition in the 1-bit TIFF
// sheet modes).
inline constexpr std::array<std::string_view, PageTypeCount> kPageClassNames = {
    "CPropSettingStates",
    "CPropInfo",
    "CPropInfoTemp",
    "CPropPage",
    "CPropColor",
    "CPropColorDetail",
    "CPropColorDetailRGB",
    "CPropColorDetailCMYK",
    "CPropOutPut",
    "CPropInsertPaper",
    "CPropSpool",
    "CPropBooklet",
    "CPropFormPrint",
    "CPropMemo",
    "CPropPagination",
    "CPropWaterMark",
    "CPropPrintPosition",
    "CPropRepeatPrint",
    "CPropSoftProof",
    "CPropExtra",
    "CPropExtraDetail",
    "CProp2CPressSim",
    "CPropWarning",
    "CPropGraphics",
    "CPropUserInfo",
    "CPropPreRIP",
    "CPropNormalizer",
    "CPropCover",
    "CPropBuildJob",
    "CPropImposition",
    "CPropImpositionPagination",
    "CPropColorSpot",
    "CPropOtherSettings",
    "CPropOtherSettings",
    "CPropOtherSettings",
    "CPropSpecial",
    "CPropBasic",
    "CPropIndexPrint",
    "CPropPaperSetting",
    "CPropUserInfo2",
    "CPropLayout",
    "CPropLayoutOutput",
    "CPropClear",
    "CPropRIP",
    "CProp1BitTiffBasic",
    "CPropMixSize",
};

// Number of cells a data row must have.
inline constexpr std::size_t PageInfoCellCount = 33;
// Accepted control identifiers of items (inclusive); an item's check-column box is ControlId + 200.
inline constexpr std::int32_t PageInfoFirstControlId = 16500;
inline constexpr std::int32_t PageInfoLastControlId = 18499;
inline constexpr std::size_t PageInfoMaxConditions = 10;

// One option line of a page.
struct PageInfoItem {
    std::int32_t ControlId = 0;    // cell 7
    std::string Caption;           // cell 8
    std::int32_t ApplyCaption = 0; // cell 9, 0 or 1
    std::string GroupCaption;      // cell 10, "::"-separated group captions
    std::int32_t ControlKind = 0;  // cell 12
    std::int32_t Placement = 0;    // cell 13
    std::int32_t PlaceLeft = 0;    // cells 14-17
    std::int32_t PlaceTop = 0;
    std::int32_t PlaceRight = 0;
    std::int32_t PlaceBottom = 0;
    std::int32_t Visibility = 0; // cell 19: 0 hidden, 1 shown, 2 shown disabled,
                                 // any other value: as the template has it
    std::string DisableStates;                                 // cell 20
    std::string OptionKey;                                     // cell 21
    std::int32_t IsOption = 0;                                 // cell 22, 0 or 1
    std::string ColorModes;                                    // cell 23
    std::int32_t LumpCheckRef = 0;                             // cell 24
    std::int32_t TemplateCheckRef = 0;                         // cell 25
    std::int32_t CommonCheckRef = 0;                           // cell 26
    std::int32_t ImpositionLock = 0;                           // cell 27
    std::int32_t ExtraValue = 0;                               // cell 28
    std::int32_t Order = 0;                                    // cell 6
    std::array<std::string, PageInfoMaxConditions> Conditions; // cell 29; filled entries first
    std::string DependencyRule;                                // cell 30
    std::string DependentPages;                                // cell 31
    std::string PrinterModels;                                 // cell 32

    bool operator==(const PageInfoItem&) const = default;
};

// One settings page.
struct PageInfoPage {
    std::string Name;                // cell 1
    std::int32_t PageType = -1;      // cell 2
    std::int32_t ExtraValue = 0;     // cell 3
    std::string CaptionPath;         // cell 4: tab title, "group::page" for a grouped page
    std::int32_t Order = 0;          // cell 5: 0 is not shown
    std::vector<PageInfoItem> Items; // in display order

    bool operator==(const PageInfoPage&) const = default;
};

// The single page-information store of the settings library. Every query hands out copies; an index out of
// range gives the default answer, never a failure.
class CPageInfo {
public:
    // The store. With no store: created and read from the file of pageInfoName, or null when the name is
    // empty. With a store: the store itself when the name is empty or the one it was read for; a different
    // name reads that name's file into the same store (callers keep a valid pointer), so a later settings
    // window never works with the file of an earlier one. A file that is missing, cannot be read whole or
    // gives no page is told in a message box (18502, or 18503 with the cause); the store is then empty or
    // without pages.
    static CPageInfo* GetInstance(const std::string& pageInfoName);
    static void DeleteInstance();

    // An empty store that belongs to no one (tools and tests); ReadRows fills it.
    CPageInfo() = default;

    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }
    PageInfoPage GetPage(int index) const;
    int GetPageType(int index) const;
    std::string GetPageName(int index) const;
    std::string GetPageCaptionPath(int index) const;
    // The page's position; with fold set the four layout pages (40, 29, 11, 17) count as one position, that
    // of the first of them, so the answer is the page's row in a page list that shows them as one entry.
    int FindPageIndex(int pageType, bool fold) const;
    int FindPageByType(int pageType) const;
    static bool IsValidPageType(int pageType) { return static_cast<unsigned>(pageType) < PageTypeCount; }
    void RemovePageAt(int index);
    // Removes the job and template information pages (types 1 and 2), where present.
    void RemoveBulkEditPages();
    // The first keyed item (IsOption set, in file order, whatever page holds it) of the key; a default item
    // when there is none. Keys compare byte for byte.
    PageInfoItem FindItemByKey(std::string_view key) const;
    // Name of the first page (page order) with an item (item order) of that key; empty when none.
    std::string GetPageNameOfKey(std::string_view key) const;

    // The name the store was read for, and the file it was read from.
    const std::string& GetPageInfoName() const { return m_Name; }
    const std::string& GetFilePath() const { return m_FilePath; }
    // Rows skipped because they had no cells (empty lines and lines without a tab).
    int GetMalformedRowCount() const { return m_MalformedRows; }
    int GetKeyedItemCount() const { return static_cast<int>(m_KeyedItems.size()); }

    // Replaces the content with the rows of the lines (all or nothing: the store is filled only after every
    // line was read).
    void ReadRows(platform::LineReader& lines);

private:
    void Clear();
    void SetFilePath(const std::string& pageInfoName);
    void Load();
    void ParseRows(const std::vector<std::vector<std::string>>& rows);
    void InsertPageByOrder(PageInfoPage page);
    static void InsertItemByOrder(std::vector<PageInfoItem>& items, PageInfoItem item);

    std::vector<PageInfoPage> m_Pages;
    std::string m_Name;
    std::string m_FilePath;
    std::vector<PageInfoItem> m_KeyedItems;
    int m_MalformedRows = 0;
};

// CL_CMODE value of a colour-mode entry of a ColorModes list: 1 -> 1, 2 -> 3, 3 -> 4, 4 -> 0, any other entry
// -1 (entry 5, "every mode", is matched by the callers themselves).
int ColorModeEntryToValue(int entry);

// An integer cell as strtol base 10 reads it, saturated to the 32-bit range.
std::int32_t ParsePageInfoInt(std::string_view cell);
