/*
 * Describes every field of the OEM extra part in one constexpr table: name, offset, width, kind,
 * default and normalization rule. The file also offers lookups and text-driven setters over that
 * table. Fields are listed in offset order with the resource selections last. static_asserts check
 * the entry count, where the resource entries start, and that the fields tile the part after the
 * header, leaving only the known alignment gaps. SetOemFieldFromText writes one field by name, and
 * ApplyOemFieldsText feeds it name=value lines after undoing backslash escapes.
 */
#include "driverui/OemDevModeFields.h"

#include "platform/CodePage.h"
#include "platform/Hash.h"

#include <array>
#include <charconv>
#include <cstring>

namespace {

using F = OemDevModeField;
using K = OemFieldKindT;
using C = OemClampT;
using T = OemCleanT;

#define MV_AT(member) static_cast<std::uint16_t>(offsetof(COEMDevMode, member))
// A resource member's offset is the offset of Resources plus the member's offset inside
// ResourceSelectionTable.
#define MV_RES(member)                                                                                       \
    static_cast<std::uint16_t>(offsetof(COEMDevMode, Resources) + offsetof(ResourceSelectionTable, member))
#define MV_WIDTH(member) static_cast<std::uint16_t>(sizeof(COEMDevMode::member))

// Every number is 4 bytes wide; the range bounds and replacement stay 0 for any rule other than
// Range.
constexpr F Number(std::string_view name, std::uint16_t offset, std::uint32_t def, C clamp = C::None) {
    return F{name, offset, 4, K::Number, def, clamp, 0, 0, 0, T::Keep};
}
// Flags default to 0, and Merge turns any nonzero value into 1.
constexpr F Flag(std::string_view name, std::uint16_t offset) {
    return Number(name, offset, 0, C::Flag);
}
constexpr F Ranged(std::string_view name, std::uint16_t offset, std::uint32_t def, std::uint32_t low,
                   std::uint32_t high, std::uint32_t replacement) {
    return F{name, offset, 4, K::Number, def, C::Range, low, high, replacement, T::Keep};
}
// Text fields default to T::Clean, so Merge strips their control bytes unless Keep or
// CleanKeepCrLf is passed.
constexpr F Text(std::string_view name, std::uint16_t offset, std::uint16_t width, T clean = T::Clean) {
    return F{name, offset, width, K::Text, 0, C::None, 0, 0, 0, clean};
}

// Entries must stay in offset order. Convert stops at the first field past the part's size, and
// CoversLayout rejects any field that starts before the previous one ends.
constexpr std::array kFields{
    Flag("SaveTIFF", MV_AT(SaveTIFF)),
    Number("Changed", MV_AT(Changed), 0, C::Changed),
    Flag("Flag4301", MV_AT(Flag4301)),
    Ranged("TIFFResolution", MV_AT(TIFFResolution), 600, 1, 1200, 600),
    Ranged("HairlineWidth", MV_AT(HairlineWidth), 90, 0, 999, 90),
    Ranged("Value4304", MV_AT(Value4304), 1, 1, 500, 1),
    Ranged("FormNoForRegister", MV_AT(FormNoForRegister), 1, 1, 500, 1),
    Text("UserName", MV_AT(UserName), MV_WIDTH(UserName)),
    Text("Account", MV_AT(Account), MV_WIDTH(Account)),
    Text("Comment", MV_AT(Comment), MV_WIDTH(Comment)),
    Text("ProfileName", MV_AT(ProfileName), MV_WIDTH(ProfileName), T::Keep),
    Text("MemoComment", MV_AT(MemoComment), MV_WIDTH(MemoComment)),
    Text("FormName", MV_AT(FormName), MV_WIDTH(FormName)),
    Flag("TwoCPressSimulation", MV_AT(TwoCPressSimulation)),
    Flag("TwoCPressSimCPlate", MV_AT(TwoCPressSimCPlate)),
    Text("TwoCPressSimCSpot", MV_AT(TwoCPressSimCSpot), MV_WIDTH(TwoCPressSimCSpot)),
    Flag("TwoCPressSimMPlate", MV_AT(TwoCPressSimMPlate)),
    Text("TwoCPressSimMSpot", MV_AT(TwoCPressSimMSpot), MV_WIDTH(TwoCPressSimMSpot)),
    Flag("TwoCPressSimYPlate", MV_AT(TwoCPressSimYPlate)),
    Text("TwoCPressSimYSpot", MV_AT(TwoCPressSimYSpot), MV_WIDTH(TwoCPressSimYSpot)),
    Flag("TwoCPressSimKPlate", MV_AT(TwoCPressSimKPlate)),
    Text("TwoCPressSimKSpot", MV_AT(TwoCPressSimKSpot), MV_WIDTH(TwoCPressSimKSpot)),
    Flag("Security", MV_AT(Security)),
    Text("SecurityPassword", MV_AT(SecurityPassword), MV_WIDTH(SecurityPassword)),
    Number("Value4313", MV_AT(Value4313), 0),
    Ranged("Value4314", MV_AT(Value4314), 1, 1, 5, 1),
    Number("InkWarning", MV_AT(InkWarning), 0, C::ZeroOrOne),
    Ranged("WarningTotalAmount", MV_AT(WarningTotalAmount), 300, 100, 400, 300),
    Ranged("SeparatorsSets", MV_AT(SeparatorsSets), 1, 1, 9999, 1),
    Ranged("BookletNumberOfSheets", MV_AT(BookletNumberOfSheets), 16, 1, 30, 16),
    Flag("Flag4327", MV_AT(Flag4327)),
    Flag("Flag4328", MV_AT(Flag4328)),
    Flag("BookletPaperSizeCustom", MV_AT(BookletPaperSizeCustom)),
    Ranged("BookletCustomWidth", MV_AT(BookletCustomWidth), 29700, 1000, 33020, 29700),
    Ranged("BookletCustomLength", MV_AT(BookletCustomLength), 42000, 1000, 48800, 42000),
    Ranged("BookletBindingMargin", MV_AT(BookletBindingMargin), 0, 0, 5000, 0),
    Ranged("BookletMovingMargin", MV_AT(BookletMovingMargin), 0, 0, 2500, 0),
    Flag("RepeatPrintPaperSizeCustom", MV_AT(RepeatPrintPaperSizeCustom)),
    Ranged("RepeatPrintCustomWidth", MV_AT(RepeatPrintCustomWidth), 29700, 1000, 33020, 29700),
    Ranged("RepeatPrintCustomLength", MV_AT(RepeatPrintCustomLength), 42000, 1000, 48800, 42000),
    Ranged("RepeatPrintBeginningPointWidth", MV_AT(RepeatPrintBeginningPointWidth), 0, 0, 24400, 0),
    Ranged("RepeatPrintBeginningPointLength", MV_AT(RepeatPrintBeginningPointLength), 0, 0, 24400, 0),
    Ranged("RepeatPrintMarginWidth", MV_AT(RepeatPrintMarginWidth), 0, 0, 24400, 0),
    Ranged("RepeatPrintMarginLength", MV_AT(RepeatPrintMarginLength), 0, 0, 24400, 0),
    Text("ImpositionPageNumber", MV_AT(ImpositionPageNumber), MV_WIDTH(ImpositionPageNumber)),
    Flag("ImpositionOutputPaperSizeCustom", MV_AT(ImpositionOutputPaperSizeCustom)),
    Ranged("ImpositionCustomWidth", MV_AT(ImpositionCustomWidth), 29700, 1000, 33020, 29700),
    Ranged("ImpositionCustomLength", MV_AT(ImpositionCustomLength), 42000, 1000, 48800, 42000),
    Ranged("BookletTrimmerFinishedSize", MV_AT(BookletTrimmerFinishedSize), 20200, 11970, 22660, 20200),
    Ranged("ImpositionTrimmerFinishedSize", MV_AT(ImpositionTrimmerFinishedSize), 20200, 11970, 22660, 20200),
    Ranged("TrimmerFinishedSize", MV_AT(TrimmerFinishedSize), 20200, 11970, 22660, 20200),
    Text("PaginationPageNumber", MV_AT(PaginationPageNumber), MV_WIDTH(PaginationPageNumber)),
    Text("FormPassword", MV_AT(FormPassword), MV_WIDTH(FormPassword)),
    Number("PrintPositionForSurfaceWidth", MV_AT(PrintPositionForSurfaceWidth), 0),
    Number("PrintPositionForSurfaceLength", MV_AT(PrintPositionForSurfaceLength), 0),
    Number("PrintPositionForReverseWidth", MV_AT(PrintPositionForReverseWidth), 0),
    Number("PrintPositionForReverseLength", MV_AT(PrintPositionForReverseLength), 0),
    Number("PrintPositionForSurfaceWidthMag", MV_AT(PrintPositionForSurfaceWidthMag), 0),
    Number("PrintPositionForSurfaceLengthMag", MV_AT(PrintPositionForSurfaceLengthMag), 0),
    Number("PrintPositionForReverseWidthMag", MV_AT(PrintPositionForReverseWidthMag), 0),
    Number("PrintPositionForReverseLengthMag", MV_AT(PrintPositionForReverseLengthMag), 0),
    Text("MailAddress", MV_AT(MailAddress), MV_WIDTH(MailAddress)),
    Number("SpecificJobName", MV_AT(SpecificJobName), 0),
    Text("JobName", MV_AT(JobName), MV_WIDTH(JobName), T::Keep),
    Text("FavoriteName", MV_AT(FavoriteName), MV_WIDTH(FavoriteName), T::Keep),
    Text("BannerSheetComment", MV_AT(BannerSheetComment), MV_WIDTH(BannerSheetComment), T::CleanKeepCrLf),
    Ranged("MediaTypeSequence", MV_AT(MediaTypeSequence), 2, 2, 255, 2),
    Ranged("MediaTypeWeight2", MV_AT(MediaTypeWeight2), 90, 55, 350, 90),
    Flag("TwoCPressSimSpotPlate", MV_AT(TwoCPressSimSpotPlate)),
    Text("TwoCPressSimSSpot", MV_AT(TwoCPressSimSSpot), MV_WIDTH(TwoCPressSimSSpot)),
    Text("ClearProcessSpecifyColor", MV_AT(ClearProcessSpecifyColor), MV_WIDTH(ClearProcessSpecifyColor)),
    Text("ClearProcessPlateReplaceSpecifySpot", MV_AT(ClearProcessPlateReplaceSpecifySpot),
         MV_WIDTH(ClearProcessPlateReplaceSpecifySpot)),
    Text("StockName", MV_AT(StockName), MV_WIDTH(StockName)),
    Text("SeparatorsTrayStockName", MV_AT(SeparatorsTrayStockName), MV_WIDTH(SeparatorsTrayStockName)),
    Text("BlankPapersFrontTrayStockName", MV_AT(BlankPapersFrontTrayStockName),
         MV_WIDTH(BlankPapersFrontTrayStockName)),
    Text("BlankPapersBackTrayStockName", MV_AT(BlankPapersBackTrayStockName),
         MV_WIDTH(BlankPapersBackTrayStockName)),
    Text("Booklet1stTrayStockName", MV_AT(Booklet1stTrayStockName), MV_WIDTH(Booklet1stTrayStockName)),
    Text("BookletOtherTrayStockName", MV_AT(BookletOtherTrayStockName), MV_WIDTH(BookletOtherTrayStockName)),
    Text("ImpositionOutputTrayStockName", MV_AT(ImpositionOutputTrayStockName),
         MV_WIDTH(ImpositionOutputTrayStockName)),
    Text("Imposition1stTrayStockName", MV_AT(Imposition1stTrayStockName),
         MV_WIDTH(Imposition1stTrayStockName)),
    Text("ImpositionOtherTrayStockName", MV_AT(ImpositionOtherTrayStockName),
         MV_WIDTH(ImpositionOtherTrayStockName)),
    Ranged("SaveFileKind", MV_AT(SaveFileKind), 0, 0, 2, 0),
    Ranged("QRThreshold", MV_AT(QRThreshold), 128, 0, 255, 128),
    Text("UseICUserIDCont", MV_AT(UseICUserIDCont), MV_WIDTH(UseICUserIDCont)),
    Text("UseICUserIDPass", MV_AT(UseICUserIDPass), MV_WIDTH(UseICUserIDPass)),
    Text("UseICAccountID", MV_AT(UseICAccountID), MV_WIDTH(UseICAccountID)),
    Number("m_UseIcCard", MV_AT(m_UseIcCard), 0, C::FromSource),
    Number("m_UseIcCardId", MV_AT(m_UseIcCardId), 0, C::FromSource),
    Number("m_OverWriteFlag", MV_AT(m_OverWriteFlag), 0, C::FromSource),
    Number("m_A4A3SMix", MV_AT(m_A4A3SMix), 0, C::FromSource),
// The resource selections. Their defaults are 0 also where Merge makes 0 into 1.
#define MORVEK_RESOURCE_SELECTION(name, low, high, replacement, ...)                                         \
    Ranged(#name, MV_RES(name), 0, low, high, replacement),
#include "driverui/ResourceSelections.def"
};

#undef MV_AT
#undef MV_RES
#undef MV_WIDTH

// 90 fixed entries come before the resource selections, so adding a field above means raising this
// count.
static_assert(kFields.size() == 90 + kOemResourceSelectionCount);
// The first resource entry must sit at the start of Resources, since OemResourceSelectionFields
// takes the last entries of the table.
static_assert(kFields[kFields.size() - kOemResourceSelectionCount].Offset ==
              offsetof(COEMDevMode, Resources));

// The table covers the part without gaps except the four alignment runs, so no field is forgotten.
constexpr bool CoversLayout() {
    // Walks the fields in table order from the end of the header, summing the bytes skipped before
    // each field; e.g. a field ending at 41 followed by one at 44 adds 3.
    std::size_t at = sizeof(OEM_DMEXTRAHEADER);
    std::size_t gaps = 0;
    for (const F& field : kFields) {
        if (field.Offset < at)
            return false;
        gaps += field.Offset - at;
        at = field.Offset + field.Width;
    }
    // The last field must end exactly at kOemDevModeSize, and the skipped bytes must total 10: one
    // run of 1 and three runs of 3.
    return at == kOemDevModeSize && gaps == 1 + 3 + 3 + 3;
}
static_assert(CoversLayout());

} // namespace

std::span<const OemDevModeField> OemDevModeFields() {
    return kFields;
}

std::span<const OemDevModeField> OemResourceSelectionFields() {
    // Relies on the resource selections being the last kOemResourceSelectionCount entries, as the
    // static_asserts above check.
    return std::span<const OemDevModeField>(kFields).last(kOemResourceSelectionCount);
}

// Linear scan with exact, case-sensitive comparison that returns the first match, or null for an
// unknown name.
const OemDevModeField* FindOemDevModeField(std::string_view name) {
    for (const F& field : kFields)
        if (field.Name == name)
            return &field;
    return nullptr;
}

// Reads 4 raw bytes at the field's offset, without checking the field's kind or applying its rule.
std::uint32_t GetOemNumber(const COEMDevMode& part, const OemDevModeField& field) {
    std::uint32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&part) + field.Offset, sizeof value);
    return value;
}

// A zero width writes nothing, not even a terminator.
void AssignFieldText(char* field, std::size_t width, std::string_view text) {
    if (width == 0)
        return;
    // FitBytes gives how many bytes of text fit in width - 1, keeping the last byte for the
    // terminator. The remainder is zeroed, so a shorter text leaves no old bytes behind.
    const std::size_t n = platform::FitBytes(text, width - 1);
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, width - n);
}

// Returns false for an unknown name or a number that doesn't parse; text fields always succeed,
// cut to fit.
bool SetOemFieldFromText(COEMDevMode& part, std::string_view name, std::string_view value) {
    const F* field = FindOemDevModeField(name);
    if (!field)
        return false;
    auto* at = reinterpret_cast<unsigned char*>(&part) + field->Offset;
    if (field->Kind == K::Text) {
        AssignFieldText(reinterpret_cast<char*>(at), field->Width, value);
        return true;
    }
    std::int64_t number = 0;
    // The whole value must be a decimal integer, with no spaces and no sign other than a leading
    // minus. Accepting INT32_MIN..UINT32_MAX lets a negative number be stored as its 32-bit two's
    // complement, so -1 and 4294967295 store the same bits. No range rule applies here.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < INT32_MIN ||
        number > UINT32_MAX)
        return false;
    const auto stored = static_cast<std::uint32_t>(number);
    std::memcpy(at, &stored, sizeof stored);
    return true;
}

namespace {

std::optional<std::string> Unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A lead byte and the byte after it are copied as a pair without inspection; a lead byte
        // at the very end is handled as an ordinary byte.
        if (platform::IsLeadByte(static_cast<unsigned char>(value[i])) && i + 1 < value.size()) {
            out += value.substr(i, 2); // a trail byte may have the code of a backslash
            ++i;
            continue;
        }
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        if (++i >= value.size())
            return std::nullopt;
        switch (value[i]) {
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '\\':
                out += '\\';
                break;
            case 'x': {
                // Both hex digits must lie inside the value.
                if (i + 2 >= value.size())
                    return std::nullopt;
                const int high = platform::HexDigitValue(value[i + 1]);
                const int low = platform::HexDigitValue(value[i + 2]);
                if (high < 0 || low < 0)
                    return std::nullopt;
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

} // namespace

// Returns 0 when every line applies, otherwise the 1-based number of the first bad line; lines
// before it stay applied to part. Blank and comment lines still count toward the number.
std::size_t ApplyOemFieldsText(COEMDevMode& part, std::string_view text) {
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Text after the last newline forms the final line, while a trailing newline adds no extra
        // empty line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Strips one CR so that CR LF line ends work.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        // The name is everything before the first '=', spaces included, and the value is
        // everything after it, so a value may itself contain '='.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return lineNumber;
        const std::optional<std::string> value = Unescape(line.substr(equals + 1));
        if (!value || !SetOemFieldFromText(part, line.substr(0, equals), *value))
            return lineNumber;
    }
    return 0;
}
