// The records of the special-page lists and the page-list texts of exception pages.
#include "rules/SpecialPages.h"

#include "platform/CodePage.h"

#include <climits>
#include <cstring>

namespace ddb {

// Both name-set flags are cleared together with their texts, so a reset record has no stock name
// or file name set.
void SpecialPaperRecord::Reset() noexcept {
    m_NameSet = 0;
    m_StockName.Clear();
    m_FileNameSet = 0;
    m_FileName.Clear();
    m_Tray = 0;
    m_SizeCode = 3;
    m_Width = 21000;
    m_Length = 29700;
    m_Color = 1;
    m_ColorName.Clear();
    m_PaperType = 1;
    m_PaperTypeName.Clear();
    m_Order = 0;
    m_Drilled = 0;
    m_Weight = 90;
    m_Coating = 0;
    m_CoatingType = 0;
}

void SlipSheetItem::Reset() noexcept {
    m_Position = 0;
    m_Page = 0;
    m_SheetCount = 0;
    m_Tray = SpecialTray_Job;
    m_Paper.Reset();
}

void ExceptionPageItem::Reset() noexcept {
    m_PageList.clear();
    m_Tray = SpecialTray_Job;
    m_Paper.Reset();
    m_Duplex = SpecialValue_AsJob;
    m_PositionBasis = SpecialValue_AsJob;
    m_FrontShiftX = m_FrontShiftY = 0;
    m_Reserved1 = m_Reserved2 = 0;
    m_BackShiftX = m_BackShiftY = 0;
    m_Reserved3 = m_Reserved4 = 0;
}

// Compares the fields one by one, except the paper record, which is compared byte for byte with
// memcmp.
bool ExceptionPageItem::operator==(const ExceptionPageItem& other) const {
    return m_PageList == other.m_PageList && m_Tray == other.m_Tray &&
           std::memcmp(&m_Paper, &other.m_Paper, sizeof m_Paper) == 0 && m_Duplex == other.m_Duplex &&
           m_PositionBasis == other.m_PositionBasis && m_FrontShiftX == other.m_FrontShiftX &&
           m_FrontShiftY == other.m_FrontShiftY && m_Reserved1 == other.m_Reserved1 &&
           m_Reserved2 == other.m_Reserved2 && m_BackShiftX == other.m_BackShiftX &&
           m_BackShiftY == other.m_BackShiftY && m_Reserved3 == other.m_Reserved3 &&
           m_Reserved4 == other.m_Reserved4;
}

void CopyExceptionPageItem(const ExceptionPageItem& source, ExceptionPageItem& destination) {
    destination = source;
}

// Each overload cuts the text to the byte count that platform::FitBytes allows under its limit
// before assigning it to the field.
void AssignSpecialText(TextField<511>& field, std::string_view text) {
    field.AssignBytes(text.substr(0, platform::FitBytes(text, SpecialStockNameBytes)));
}
void AssignSpecialText(TextField<263>& field, std::string_view text) {
    field.AssignBytes(text.substr(0, platform::FitBytes(text, SpecialFileNameBytes)));
}
void AssignSpecialText(TextField<64>& field, std::string_view text) {
    field.AssignBytes(text.substr(0, platform::FitBytes(text, SpecialAttributeNameBytes)));
}

namespace {

// The byte length of the character at i (a lead byte with its trail byte is one character).
std::size_t CharLength(std::string_view text, std::size_t i) {
    // A lead byte at the very end has no trail byte and counts as one byte.
    return (platform::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
}

// The positions of the delimiters of text (never a trail byte).
std::vector<std::size_t> DelimiterPositions(std::string_view text, char delimiter) {
    std::vector<std::size_t> positions;
    // Steps by whole characters, so a trail byte equal to the delimiter is not taken for a
    // delimiter.
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i))
        if (text[i] == delimiter)
            positions.push_back(i);
    return positions;
}

// Field i of text with its delimiters at `delimiters` (see PageListField).
std::string_view FieldAt(std::string_view text, const std::vector<std::size_t>& delimiters, std::size_t i) {
    // Field i starts just past delimiter i-1, or at 0 for the first field. A start at or past the
    // end gives an empty field.
    const std::size_t start = i == 0 ? 0 : delimiters[i - 1] + 1;
    if (start >= text.size())
        return {};
    // The first delimiter at or after start; a field never ends at its own first character.
    std::size_t next = i;
    // When a delimiter sits at the field's start, the field runs on to the next delimiter. For
    // example, in "-5" split at '-', field 0 is the whole "-5".
    if (next < delimiters.size() && delimiters[next] == start)
        ++next;
    const std::size_t end = next < delimiters.size() ? delimiters[next] : text.size();
    return text.substr(start, end - start);
}

} // namespace

// The field index runs from 0 up to the delimiter count. A negative or larger index answers empty
// text.
std::string PageListField(std::string_view text, int index, char delimiter) {
    if (index < 0)
        return {};
    const std::vector<std::size_t> delimiters = DelimiterPositions(text, delimiter);
    if (static_cast<std::size_t>(index) > delimiters.size())
        return {};
    return std::string(FieldAt(text, delimiters, static_cast<std::size_t>(index)));
}

// Reads like atoi: leading white space, an optional sign, then digits up to the first non-digit;
// text with no digits reads as 0. The magnitude is held at INT_MAX + 1, so a huge negative number
// gives INT_MIN and a huge positive number gives INT_MAX.
int ReadPageNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

// Appends to fields without clearing it, adding one field per delimiter plus one. Empty text adds
// nothing.
void SplitPageList(std::string_view text, std::vector<std::string>& fields) {
    if (text.empty())
        return;
    const std::vector<std::size_t> delimiters = DelimiterPositions(text, ',');
    for (std::size_t i = 0; i <= delimiters.size(); ++i)
        fields.emplace_back(FieldAt(text, delimiters, i));
}

// A field without a '-' is a single page, so first and last are the same. Otherwise first and last
// come from the first two '-'-separated fields: "3-7" gives 3 and 7. "3-" gives last 0, which
// becomes MaxSpecialPage when openAsMaximum is set.
void ParsePageListField(std::string_view field, int& first, int& last, bool openAsMaximum) {
    const std::vector<std::size_t> hyphens = DelimiterPositions(field, '-');
    if (hyphens.empty()) {
        first = last = ReadPageNumber(field);
        return;
    }
    first = ReadPageNumber(FieldAt(field, hyphens, 0));
    last = ReadPageNumber(FieldAt(field, hyphens, 1));
    if (openAsMaximum && last == 0)
        last = MaxSpecialPage;
}

} // namespace ddb
