#pragma once
// The special pages of a job: its slip sheets (sheets inserted at the top of the job or after a page) and its
// exception pages (pages printed from another tray or stock, with their own duplex and print-position shift),
// the records of both lists and the page-list texts of exception pages.
//
// Page-list text: fields separated by ","; a field is a page ("7"), a range ("3-9"), an open range to the end
// of the job ("4-") or a range from page 1 ("-6"). Pages run from 1 to MaxSpecialPage.
//
// The lists come with a job (outside input): nothing here trusts a text to be well formed. Numbers saturate,
// fields may be empty or malformed, and the copies into the fixed text fields keep their terminator and never
// split a double-byte character.
#include "optionmodel/TextField.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ddb {

inline constexpr int MaxSpecialPage = 65535;
// What a special item's tray means beside the printer's trays: the job's own tray, a paper stock.
inline constexpr int SpecialTray_Job = 20;
inline constexpr int SpecialTray_Stock = 25;
// An item's duplex or print-position basis that follows the job.
inline constexpr int SpecialValue_AsJob = 200;

// The paper of one special page; the attribute part mirrors a paper-stock block of the option record
// (ST_NAME .. ST_CTTYP) in its order.
struct SpecialPaperRecord {
    SpecialPaperRecord() noexcept { Reset(); }
    void Reset() noexcept;

    std::uint8_t m_NameSet;     // 1 once an item dialog has stored the paper
    TextField<511> m_StockName; // as ST_NAME
    std::uint8_t m_FileNameSet; // 1 once an item dialog has stored the paper
    TextField<263> m_FileName;  // as ST_FNAME; copies take at most 260 bytes
    std::int32_t m_Tray;
    std::int32_t m_SizeCode; // 3: A4
    std::int32_t m_Width;    // 0.01 mm
    std::int32_t m_Length;   // 0.01 mm
    std::int32_t m_Color;
    TextField<64> m_ColorName; // copies take at most 60 bytes
    std::int32_t m_PaperType;
    TextField<64> m_PaperTypeName; // copies take at most 60 bytes
    std::int32_t m_Order;          // sheets per set
    std::int32_t m_Drilled;
    std::int32_t m_Weight; // g/m²
    std::int32_t m_Coating;
    std::int32_t m_CoatingType;
};

// Byte limits of the copies into the paper's texts (each field keeps room for its terminator).
inline constexpr std::size_t SpecialStockNameBytes = 510;
inline constexpr std::size_t SpecialFileNameBytes = 260;
inline constexpr std::size_t SpecialAttributeNameBytes = 60;

// One slip sheet. Copied byte for byte.
struct SlipSheetItem {
    SlipSheetItem() noexcept { Reset(); }
    void Reset() noexcept;

    std::int32_t m_Position;   // 0: at the top of the job ("先頭"); 1: after m_Page ("指定位置の後")
    std::int32_t m_Page;       // page after which the sheets go (position 1); 1 is stored for position 0
    std::int32_t m_SheetCount; // 1 .. 9999
    std::int32_t m_Tray;       // PG_PTRAY code; SpecialTray_Job, SpecialTray_Stock (m_Paper)
    SpecialPaperRecord m_Paper;
};

// One exception page or run of pages.
struct ExceptionPageItem {
    ExceptionPageItem() noexcept { Reset(); }
    // Every field to its default, the page list emptied.
    void Reset() noexcept;

    std::string m_PageList; // page-list text
    std::int32_t m_Tray = SpecialTray_Job;
    SpecialPaperRecord m_Paper;
    std::int32_t m_Duplex = SpecialValue_AsJob;        // OUT_BOTH 0, 1, 2; 200 as the job
    std::int32_t m_PositionBasis = SpecialValue_AsJob; // OUT_PRPSB 1, 2; 200 as the job (shifts unused)
    std::int32_t m_FrontShiftX = 0;                    // 0.01 mm, single-sided or front side
    std::int32_t m_FrontShiftY = 0;
    std::int32_t m_Reserved1 = 0; // carried along unchanged
    std::int32_t m_Reserved2 = 0;
    std::int32_t m_BackShiftX = 0; // 0.01 mm, back side
    std::int32_t m_BackShiftY = 0;
    std::int32_t m_Reserved3 = 0;
    std::int32_t m_Reserved4 = 0;

    bool operator==(const ExceptionPageItem& other) const;
};

// Copies the page list as a string and the tray, paper and the nine integers behind it as they are.
void CopyExceptionPageItem(const ExceptionPageItem& source, ExceptionPageItem& destination);

// A text cut to maxBytes at a character boundary, for the paper's fixed fields.
void AssignSpecialText(TextField<511>& field, std::string_view text);
void AssignSpecialText(TextField<263>& field, std::string_view text);
void AssignSpecialText(TextField<64>& field, std::string_view text);

// ---- Page-list texts

// Field `index` of a page-list text cut at `delimiter`, by the page lists' own field rule: field i begins
// after the i-th delimiter and never ends at its own first character, so a field that begins with the
// delimiter runs on to the next delimiter after it ("1,,3" gives "1", ",3" and "3"; "-6" cut at "-" gives
// "-6" and "6"). The empty text past the last field. Double-byte characters are never split.
std::string PageListField(std::string_view text, int index, char delimiter);
// A number as the page lists read it: blanks, a sign, then decimal digits up to the first other character;
// 0 without digits; saturated at the int range.
int ReadPageNumber(std::string_view text);
// Appends one element per comma-separated field (none for an empty text); elements are not trimmed.
void SplitPageList(std::string_view text, std::vector<std::string>& fields);
// The first and last page of one field. With "-": the fields 0 and 1 of the field cut at "-" ("4-" gives 4
// and 0, or 4 and MaxSpecialPage when openAsMaximum); without: the whole field for both. No range or order
// check ("-6" gives -6 and 6, "9-3" gives 9 and 3).
void ParsePageListField(std::string_view field, int& first, int& last, bool openAsMaximum);

} // namespace ddb
