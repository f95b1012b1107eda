/*
 * Writes the job's private DEVMODE part into the PostScript stream at the end of the document
 * set-up, plus a character-set line at the comments point. InjectPrintOptions checks the device
 * object, writes the begin marker, then runs the feature writers and the comment tables in one
 * fixed order and closes with the end marker. Feature blocks are formatted into fixed-size
 * TextBuffers by WriteFeature and WriteFeatureBlock and are dropped without notice when they
 * overflow or their write fails, while a failed option comment stops the injection with
 * ERROR_WRITE_FAULT. All bytes pass through Spool, the wrapper around the driver's
 * DrvWriteSpoolBuf callback. Resource selections get their value texts from rules built from the
 * same definition list as the field table and looked up by name.
 */
#include "render/PrintOptionInjection.h"

#include "driverui/OemDevModeFields.h"
#include "platform/CodePage.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>

namespace {

using driverkit::kErrorNotSupported;
using driverkit::kErrorWriteFault;

// Bytes built up for one write. Stops taking bytes when full; an overfull text is not written.
template <std::size_t N> class TextBuffer {
public:
    // A string that would not fit is refused whole, never cut; the flag stays set while later,
    // smaller pieces still append, so callers check Overflow before using View.
    TextBuffer& operator<<(std::string_view s) {
        // Comparing against N - m_Length keeps the check itself from overflowing, since m_Length
        // never exceeds N.
        if (s.size() > N - m_Length) {
            m_Overflow = true;
            return *this;
        }
        std::memcpy(m_Bytes.data() + m_Length, s.data(), s.size());
        m_Length += s.size();
        return *this;
    }
    TextBuffer& operator<<(char c) { return *this << std::string_view(&c, 1); }
    // A signed decimal, as "%d" prints it.
    TextBuffer& Decimal(std::int64_t value) {
        // 24 bytes hold any signed 64-bit decimal (at most 20 characters), so to_chars always
        // succeeds and ptr marks the end.
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        return *this << std::string_view(digits, static_cast<std::size_t>(result.ptr - digits));
    }
    // value * 0.1 with one decimal, as "%.1f" prints it: exact, since value / 10 has one decimal.
    TextBuffer& Tenths(std::int64_t value) {
        // The magnitude is negated in unsigned arithmetic so the most negative value does not
        // overflow. Example: -25 writes '-', 2, '.', 5, giving -2.5; 7 gives 0.7.
        const bool negative = value < 0;
        const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : value;
        if (negative)
            *this << '-';
        Decimal(static_cast<std::int64_t>(magnitude / 10));
        return *this << '.' << static_cast<char>('0' + magnitude % 10);
    }
    std::string_view View() const { return {m_Bytes.data(), m_Length}; }
    bool Overflow() const { return m_Overflow; }

private:
    // Left uninitialised; only the first m_Length bytes are ever read.
    std::array<char, N> m_Bytes;
    std::size_t m_Length = 0;
    bool m_Overflow = false;
};

// A write counts only when the callback reports every byte taken; the const_cast is there because
// the callback takes a non-const buffer.
bool Spool(DEVOBJ* pdevobj, std::string_view bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    return pdevobj->pDrvProcs->DrvWriteSpoolBuf(pdevobj, const_cast<char*>(bytes.data()), length) == length;
}

// A feature block is formatted into this many bytes; a block that would not fit is not written.
constexpr std::size_t kFeatureBlockSize = 512;
using BlockText = TextBuffer<kFeatureBlockSize>;
using ValueText = TextBuffer<64>;

// One feature block: keyword F with value V on the BeginFeature line, option name N, and the line that calls
// procedure P of QV_dict with `operand` (normally "(" V ")").
void WriteFeatureBlock(DEVOBJ* pdevobj, std::string_view keyword, std::string_view value,
                       std::string_view name, std::string_view procedure, std::string_view operand) {
    // Example: keyword QVFoo, value 3 and name Foo give featurebegin{, %%BeginFeature: *QVFoo 3, a
    // blank line, %QV_PrintOption: Foo, the QV_dict call, a blank line, %%EndFeature and
    // }featurecleanup. The Spool result is dropped, so callers cannot tell whether the block was
    // written.
    BlockText block;
    block << "featurebegin{\n%%BeginFeature: *" << keyword << ' ' << value << "\n\n%QV_PrintOption: " << name
          << "\n/QV_dict where { pop " << operand << " QV_dict /" << procedure
          << " get exec } if\n\n%%EndFeature\n}featurecleanup\n";
    if (!block.Overflow())
        Spool(pdevobj, block.View());
}

// The usual block of option N: keyword "QV" N, procedure "Set" N, operand "(" V ")".
void WriteFeature(DEVOBJ* pdevobj, std::string_view name, std::string_view value) {
    // Example: name SeparatorsSets with value 2 gives keyword QVSeparatorsSets, procedure
    // SetSeparatorsSets and operand (2); a name over 77 bytes overflows the procedure buffer and
    // nothing is written.
    TextBuffer<80> keyword, procedure;
    keyword << "QV" << name;
    procedure << "Set" << name;
    TextBuffer<80> operand;
    operand << '(' << value << ')';
    if (keyword.Overflow() || procedure.Overflow() || operand.Overflow())
        return; // a block that would not fit is not written
    WriteFeatureBlock(pdevobj, keyword.View(), value, name, procedure.View(), operand.View());
}

// Keeps the low 16 bits as an unsigned number: 0x00010005 becomes 5, and a stored 0xFFFFFFFF
// becomes 65535, never a negative value.
std::uint32_t LowHalf(std::uint32_t field) {
    return field & 0xFFFFu;
}

void WriteDecimalFeature(DEVOBJ* pdevobj, std::string_view name, std::int64_t value) {
    ValueText text;
    text.Decimal(value);
    WriteFeature(pdevobj, name, text.View());
}
// The value is in tenths: 125 is written as 12.5.
void WriteTenthsFeature(DEVOBJ* pdevobj, std::string_view name, std::int64_t value) {
    ValueText text;
    text.Tenths(value);
    WriteFeature(pdevobj, name, text.View());
}
// Example: width 2100 and length 2970 give CUSTOM,210.0,297.0; the unsigned sizes widen to int64
// without changing sign.
void WriteCustomSizeFeature(DEVOBJ* pdevobj, std::string_view name, std::uint32_t width,
                            std::uint32_t length) {
    ValueText text;
    text << "CUSTOM,";
    text.Tenths(width) << ',';
    text.Tenths(length);
    WriteFeature(pdevobj, name, text.View());
}

// The texts and booleans of the option comments, in the order they are written.
struct CommentRow {
    std::string_view Name;
    // Byte offset of the member inside COEMDevMode, read either as a 32-bit number or as a text
    // field.
    std::uint16_t Offset;
    std::uint16_t Width; // 0 for a boolean
    OptionCommentFormT Form;
    bool ReadLowHalf = false; // a boolean read by its low 16 bits
};

// Records a text member's offset and its byte size, which WriteComments hands on as the field's
// limit.
#define MV_TEXT(name, member, form)                                                                          \
    CommentRow {                                                                                             \
        name, static_cast<std::uint16_t>(offsetof(COEMDevMode, member)),                                     \
            static_cast<std::uint16_t>(sizeof(COEMDevMode::member)), OptionCommentFormT::form                \
    }
// Width 0 is what makes WriteComments read a 32-bit number at the offset instead of text.
#define MV_BOOL(name, member, form)                                                                          \
    CommentRow {                                                                                             \
        name, static_cast<std::uint16_t>(offsetof(COEMDevMode, member)), 0, OptionCommentFormT::form         \
    }

// The plate flag is the only boolean read by its low half, so 0x00010000 reads as False.
constexpr std::array kPressSimSpotComments{
    CommentRow{"2CPressSimSpotPlate",
               static_cast<std::uint16_t>(offsetof(COEMDevMode, TwoCPressSimSpotPlate)), 0,
               OptionCommentFormT::QV, true},
    MV_TEXT("2CPressSimSSpot", TwoCPressSimSSpot, QV),
};
// Each table's order is the order on the stream; its first failing row ends the table and the
// injection.
constexpr std::array kStockAndUserComments{
    MV_TEXT("ClearProcessSpecifyColor", ClearProcessSpecifyColor, Plain),
    MV_TEXT("ClearProcessPlateReplaceSpecifySpot", ClearProcessPlateReplaceSpecifySpot, Plain),
    MV_TEXT("StockName", StockName, Plain),
    MV_TEXT("SeparatorsTrayStockName", SeparatorsTrayStockName, Plain),
    MV_TEXT("BlankPapersFrontTrayStockName", BlankPapersFrontTrayStockName, Plain),
    MV_TEXT("BlankPapersBackTrayStockName", BlankPapersBackTrayStockName, Plain),
    MV_TEXT("Booklet1stTrayStockName", Booklet1stTrayStockName, Plain),
    MV_TEXT("BookletOtherTrayStockName", BookletOtherTrayStockName, Plain),
    MV_TEXT("ImpositionOutputTrayStockName", ImpositionOutputTrayStockName, Plain),
    MV_TEXT("Imposition1stTrayStockName", Imposition1stTrayStockName, Plain),
    MV_TEXT("ImpositionOtherTrayStockName", ImpositionOtherTrayStockName, Plain),
    MV_TEXT("UserName", UserName, Plain),
    MV_TEXT("Account", Account, Plain),
    MV_TEXT("Comment", Comment, Plain),
    MV_TEXT("QVFormName", FormName, Plain),
    MV_TEXT("QVFormPassword", FormPassword, QV),
    MV_TEXT("QVBannerSheetComment", BannerSheetComment, Plain),
    MV_TEXT("QVMemoComment", MemoComment, Plain),
    MV_BOOL("Security", Security, QV),
    MV_TEXT("SecurityPassword", SecurityPassword, QV),
    MV_BOOL("2CPressSimulation", TwoCPressSimulation, QV),
    MV_BOOL("2CPressSimCPlate", TwoCPressSimCPlate, QV),
    MV_TEXT("2CPressSimCSpot", TwoCPressSimCSpot, QV),
    MV_BOOL("2CPressSimMPlate", TwoCPressSimMPlate, QV),
    MV_TEXT("2CPressSimMSpot", TwoCPressSimMSpot, QV),
    MV_BOOL("2CPressSimYPlate", TwoCPressSimYPlate, QV),
    MV_TEXT("2CPressSimYSpot", TwoCPressSimYSpot, QV),
    MV_BOOL("2CPressSimKPlate", TwoCPressSimKPlate, QV),
    MV_TEXT("2CPressSimKSpot", TwoCPressSimKSpot, QV),
    MV_TEXT("MailAddress", MailAddress, QV),
};
// Written after the IC-card feature blocks.
constexpr std::array kIcCardComments{
    MV_TEXT("UseICAccountID", UseICAccountID, QV),
    MV_TEXT("UseICUserIDPass", UseICUserIDPass, QV),
    MV_TEXT("UseICUserIDCont", UseICUserIDCont, QV),
};
// The last comments, just before the resource selections.
constexpr std::array kJobNameComments{
    MV_BOOL("SpecificJobName", SpecificJobName, QV),
    MV_TEXT("JobName", JobName, QV),
};

#undef MV_TEXT
#undef MV_BOOL

// memcpy reads the four bytes without needing the offset aligned for uint32_t; the offset must
// leave four bytes inside the part.
std::uint32_t NumberAt(const COEMDevMode& part, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&part) + offset, sizeof value);
    return value;
}

template <std::size_t N>
std::uint32_t WriteComments(DEVOBJ* pdevobj, const COEMDevMode& part, const std::array<CommentRow, N>& rows) {
    // Stops at the first failing row and returns its error, so the rows after it are not written.
    for (const CommentRow& row : rows) {
        std::uint32_t result = 0;
        if (row.Width == 0) {
            const std::uint32_t number = NumberAt(part, row.Offset);
            result = WriteOptionBoolComment(pdevobj, row.Name, row.ReadLowHalf ? LowHalf(number) : number,
                                            row.Form);
        } else {
            const char* field = reinterpret_cast<const char*>(&part) + row.Offset;
            // FieldText is given the member's size as the field's limit.
            result = WriteOptionComment(pdevobj, row.Name, platform::FieldText(field, row.Width), row.Form);
        }
        if (result != 0)
            return result;
    }
    return 0;
}

// The value rule of one resource selection (driverui/ResourceSelections.def), found by the selection's name.
struct ResourceRule {
    std::string_view Name;
    // Text written for exactly 0 when not empty.
    std::string_view Zero;
    // Text written for exactly 1 when not empty.
    std::string_view One;
    // Put before the decimal when neither Zero nor One applies.
    std::string_view Prefix;
    // Added to the stored number before it is printed.
    std::int32_t Addend;
    bool OnlyAboveZero; // no block at all for 0
};

// One rule per entry of the definition list, in its order; the range and replacement arguments are
// dropped here.
constexpr ResourceRule kResourceRules[] = {
#define MORVEK_RESOURCE_SELECTION(name, low, high, replacement, zero, one, prefix, addend, onlyAboveZero)    \
    {#name, zero, one, prefix, addend, onlyAboveZero},
#include "driverui/ResourceSelections.def"
};
// Ties the rule count to the field table's count, since both come from the same definitions.
static_assert(std::size(kResourceRules) == kOemResourceSelectionCount);

// Linear search by exact name; null for a name with no rule, which callers turn into the empty
// text or a skipped selection.
const ResourceRule* FindResourceRule(std::string_view name) {
    for (const ResourceRule& rule : kResourceRules)
        if (rule.Name == name)
            return &rule;
    return nullptr;
}

// Zero and One win only for exactly 0 or 1 and only when non-empty. Example: prefix User, addend
// 0, number 3 gives User3; number 0 with Zero None gives None.
std::string_view FormatResourceValue(const ResourceRule& rule, std::uint32_t number, char (&buffer)[32]) {
    if (number == 0 && !rule.Zero.empty())
        return rule.Zero;
    if (number == 1 && !rule.One.empty())
        return rule.One;
    // "%d" of the number as the 32-bit signed value it is stored as.
    const auto shown = static_cast<std::int32_t>(number + static_cast<std::uint32_t>(rule.Addend));
    // The prefix plus up to 11 decimal characters must fit the 32-byte buffer; the view returned
    // points into buffer, which the caller must keep alive.
    std::memcpy(buffer, rule.Prefix.data(), rule.Prefix.size());
    const auto result = std::to_chars(buffer + rule.Prefix.size(), buffer + sizeof buffer, shown);
    return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

} // namespace

// position must be below the field table's size.
std::string_view ResourceSelectionValue(std::size_t position, std::uint32_t number, char (&buffer)[32]) {
    return ResourceSelectionValue(OemResourceSelectionFields()[position].Name, number, buffer);
}

std::string_view ResourceSelectionValue(std::string_view name, std::uint32_t number, char (&buffer)[32]) {
    const ResourceRule* rule = FindResourceRule(name);
    return rule ? FormatResourceValue(*rule, number, buffer) : std::string_view{};
}

// Room for 513 text bytes, each doubled, plus 128 bytes for prefix, name and line ends; anything
// longer overflows and answers ERROR_WRITE_FAULT with nothing written.
std::uint32_t WriteOptionComment(DEVOBJ* pdevobj, std::string_view name, std::string_view text,
                                 OptionCommentFormT form) {
    // Every text byte becomes at most two bytes.
    TextBuffer<2 * 513 + 128> line;
    line << (form == OptionCommentFormT::QV ? "%QV_PrintOption: " : "%%PrintOption: ") << name << " \"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\\') {
            line << '\\' << c;
        } else if (c == '\r' || c == '\n') {
            // A line break of any form would end the comment line: written as backslash n.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            line << "\\n";
        } else {
            line << c;
        }
    }
    line << "\"\n";
    // The QV form follows the comment with a line holding only a percent sign.
    if (form == OptionCommentFormT::QV)
        line << "%\n";
    if (line.Overflow())
        return kErrorWriteFault;
    return Spool(pdevobj, line.View()) ? 0 : kErrorWriteFault;
}

std::uint32_t WriteOptionBoolComment(DEVOBJ* pdevobj, std::string_view name, std::uint32_t number,
                                     OptionCommentFormT form) {
    // Only zero versus non-zero matters: 2 writes True just as 1 does.
    TextBuffer<160> line;
    line << (form == OptionCommentFormT::QV ? "%QV_PrintOption: " : "%%PrintOption: ") << name
         << (number != 0 ? " True\n" : " False\n");
    if (form == OptionCommentFormT::QV)
        line << "%\n";
    return Spool(pdevobj, line.View()) ? 0 : kErrorWriteFault;
}

void WriteSeparatorsSetsFeature(DEVOBJ* pdevobj, const COEMDevMode& part) {
    // Only the low 16 bits reach the stream, so 65536 is written as 0.
    WriteDecimalFeature(pdevobj, "SeparatorsSets", LowHalf(part.SeparatorsSets));
}

void WriteBookletNumberOfSheetsFeature(DEVOBJ* pdevobj, const COEMDevMode& part) {
    WriteDecimalFeature(pdevobj, "BookletNumberOfSheets", LowHalf(part.BookletNumberOfSheets));
}

// The custom size block appears only when its flag is set; both margins are always written, in
// tenths of their low halves.
void WriteBookletFeatures(DEVOBJ* pdevobj, const COEMDevMode& part) {
    if (part.BookletPaperSizeCustom != 0)
        WriteCustomSizeFeature(pdevobj, "BookletPaperSize", part.BookletCustomWidth,
                               part.BookletCustomLength);
    WriteTenthsFeature(pdevobj, "BookletBindingMargin", LowHalf(part.BookletBindingMargin));
    WriteTenthsFeature(pdevobj, "BookletMovingMargin", LowHalf(part.BookletMovingMargin));
}

// These fields are passed without LowHalf, so the whole field value becomes the tenths or decimal
// text.
void WritePrintPositionFeatures(DEVOBJ* pdevobj, const COEMDevMode& part) {
    WriteTenthsFeature(pdevobj, "PrintPositionForSurfaceWidth", part.PrintPositionForSurfaceWidth);
    WriteTenthsFeature(pdevobj, "PrintPositionForSurfaceLength", part.PrintPositionForSurfaceLength);
    WriteDecimalFeature(pdevobj, "PrintPositionForSurfaceWidthMag", part.PrintPositionForSurfaceWidthMag);
    WriteDecimalFeature(pdevobj, "PrintPositionForSurfaceLengthMag", part.PrintPositionForSurfaceLengthMag);
    WriteTenthsFeature(pdevobj, "PrintPositionForReverseWidth", part.PrintPositionForReverseWidth);
    WriteTenthsFeature(pdevobj, "PrintPositionForReverseLength", part.PrintPositionForReverseLength);
    WriteDecimalFeature(pdevobj, "PrintPositionForReverseWidthMag", part.PrintPositionForReverseWidthMag);
    WriteDecimalFeature(pdevobj, "PrintPositionForReverseLengthMag", part.PrintPositionForReverseLengthMag);
}

// Same pattern as the booklet: custom size only when flagged, then four tenths values from the low
// halves.
void WriteRepeatPrintFeatures(DEVOBJ* pdevobj, const COEMDevMode& part) {
    if (part.RepeatPrintPaperSizeCustom != 0)
        WriteCustomSizeFeature(pdevobj, "RepeatPrintPaperSize", part.RepeatPrintCustomWidth,
                               part.RepeatPrintCustomLength);
    WriteTenthsFeature(pdevobj, "RepeatPrintBeginningPointWidth",
                       LowHalf(part.RepeatPrintBeginningPointWidth));
    WriteTenthsFeature(pdevobj, "RepeatPrintBeginningPointLength",
                       LowHalf(part.RepeatPrintBeginningPointLength));
    WriteTenthsFeature(pdevobj, "RepeatPrintMarginWidth", LowHalf(part.RepeatPrintMarginWidth));
    WriteTenthsFeature(pdevobj, "RepeatPrintMarginLength", LowHalf(part.RepeatPrintMarginLength));
}

void WriteImpositionOutputPaperSizeFeature(DEVOBJ* pdevobj, const COEMDevMode& part) {
    if (part.ImpositionOutputPaperSizeCustom != 0)
        WriteCustomSizeFeature(pdevobj, "ImpositionOutputPaperSize", part.ImpositionCustomWidth,
                               part.ImpositionCustomLength);
}

void WriteInkWarningFeatures(DEVOBJ* pdevobj, const COEMDevMode& part) {
    // Any non-zero InkWarning is written as the word True.
    WriteFeature(pdevobj, "InkWarning", part.InkWarning != 0 ? "True" : "False");
    WriteDecimalFeature(pdevobj, "WarningTotalAmount", LowHalf(part.WarningTotalAmount));
}

void WriteTrimmerFinishedSizeFeatures(DEVOBJ* pdevobj, const COEMDevMode& part) {
    WriteTenthsFeature(pdevobj, "BookletTrimmerFinishedSize", LowHalf(part.BookletTrimmerFinishedSize));
    WriteTenthsFeature(pdevobj, "ImpositionTrimmerFinishedSize", LowHalf(part.ImpositionTrimmerFinishedSize));
    WriteTenthsFeature(pdevobj, "TrimmerFinishedSize", LowHalf(part.TrimmerFinishedSize));
}

void WriteMediaTypeSequenceFeature(DEVOBJ* pdevobj, const COEMDevMode& part) {
    WriteDecimalFeature(pdevobj, "MediaTypeSequence", LowHalf(part.MediaTypeSequence));
}

void WriteMediaTypeWeight2Feature(DEVOBJ* pdevobj, const COEMDevMode& part) {
    WriteDecimalFeature(pdevobj, "MediaTypeWeight2", LowHalf(part.MediaTypeWeight2));
}

void WriteSaveFileFeature(DEVOBJ* pdevobj, const COEMDevMode& part) {
    // Kind 1 gives TIFF and 2 gives PDF, each followed by the resolution; kind 2 at 600 gives
    // PDF600dpi. Any other kind gives None.
    const std::uint32_t kind = LowHalf(part.SaveFileKind);
    ValueText value;
    if (kind == 1 || kind == 2) {
        value << (kind == 1 ? "TIFF" : "PDF");
        value.Decimal(LowHalf(part.TIFFResolution)) << "dpi";
    } else {
        value << "None";
    }
    // The procedure receives two strings: the value and the option name.
    TextBuffer<96> operand;
    operand << '(' << value.View() << ") (SaveFile)";
    // Unlike WriteFeature, the shared SetPrintOption procedure is called, so its operand carries
    // the option name as a second string.
    WriteFeatureBlock(pdevobj, "QVSaveFile", value.View(), "SaveFile", "SetPrintOption", operand.View());
}

void WriteQRThresholdFeature(DEVOBJ* pdevobj, const COEMDevMode& part) {
    WriteDecimalFeature(pdevobj, "QRThreshold", LowHalf(part.QRThreshold));
}

void WriteUseICCardFeature(DEVOBJ* pdevobj, const COEMDevMode& part) {
    // Only exactly 1 counts as on; 2 writes False.
    const bool on = part.m_UseIcCard == 1;
    WriteFeatureBlock(pdevobj, "QVUseICCard", on ? "True" : "False", "UseICCard", "SetPrintOption",
                      on ? "true (UseICCard)" : "false (UseICCard)");
}

void WriteUseICUserIDFeature(DEVOBJ* pdevobj, const COEMDevMode& part) {
    // Only 0 is Auto; every other value is Id.
    const bool automatic = part.m_UseIcCardId == 0;
    WriteFeatureBlock(pdevobj, "QVUseICUserID", automatic ? "Auto" : "Id", "UseICUserID", "SetPrintOption",
                      automatic ? "(Auto) (UseICUserID)" : "(Id) (UseICUserID)");
}

void WriteUserSelectFeature(DEVOBJ* pdevobj, const COEMDevMode& part) {
    // Walks the field table in order; a selection without a rule is skipped, and so is one whose
    // rule is OnlyAboveZero when its number is 0.
    for (const OemDevModeField& field : OemResourceSelectionFields()) {
        const ResourceRule* rule = FindResourceRule(field.Name);
        const std::uint32_t number = NumberAt(part, field.Offset);
        if (!rule || (number == 0 && rule->OnlyAboveZero))
            continue;
        char buffer[32];
        WriteFeature(pdevobj, field.Name, FormatResourceValue(*rule, number, buffer));
    }
}

std::uint32_t InjectPrintOptions(DEVOBJ* pdevobj, std::uint32_t index, const void* /*data*/,
                                 std::uint32_t /*dataSize*/, void* /*driverInterface*/) {
    // Without a device object or write callback nothing can be written, so the index is answered
    // as not supported.
    if (!pdevobj || !pdevobj->pDrvProcs || !pdevobj->pDrvProcs->DrvWriteSpoolBuf)
        return kErrorNotSupported;

    // The character-set line is written, its result ignored, and the index still answers not
    // supported.
    if (index == PSINJECT_COMMENTS) {
        TextBuffer<32> line;
        line << "%QV_CharSet: ";
        line.Decimal(platform::GetAnsiCodePage()) << '\n';
        Spool(pdevobj, line.View());
        return kErrorNotSupported;
    }
    // Every other index, and a missing part or one of another layout, answers not supported before
    // anything is written; this check guards the cast below.
    if (index != PSINJECT_ENDSETUP || !pdevobj->pOEMDM || !COEMDevMode::HasCurrentLayout(pdevobj->pOEMDM))
        return kErrorNotSupported;
    const COEMDevMode& part = *static_cast<const COEMDevMode*>(pdevobj->pOEMDM);

    // A failed begin marker stops everything, so no option appears without it.
    if (!Spool(pdevobj, "%QV_BeginInjectOptions\n"))
        return kErrorWriteFault;
    if (part.SaveTIFF != 0) {
        // The resolution appears twice: e.g. 600dpi on the BeginFeature line and (600) for the
        // procedure.
        ValueText dpi, value, operand;
        value.Decimal(LowHalf(part.TIFFResolution));
        dpi << value.View() << "dpi";
        operand << '(' << value.View() << ')';
        WriteFeatureBlock(pdevobj, "QVSaveTIFF", dpi.View(), "SaveTIFF", "SetSaveTIFF", operand.View());
    }
    {
        // The BeginFeature line always names the standard width; the procedure gets the chosen one.
        ValueText operand;
        operand << '(';
        operand.Decimal(LowHalf(part.HairlineWidth)) << ')';
        WriteFeatureBlock(pdevobj, "QVHairlineWidth", "0.09", "HairlineWidth", "SetHairlineWidth",
                          operand.View());
    }
    // From here the call order is the stream order; a failed feature block does not stop the
    // injection, while a failed comment does.
    WriteDecimalFeature(pdevobj, "FormNoForRegister", LowHalf(part.FormNoForRegister));
    WriteSeparatorsSetsFeature(pdevobj, part);
    WriteBookletNumberOfSheetsFeature(pdevobj, part);
    WriteBookletFeatures(pdevobj, part);
    WritePrintPositionFeatures(pdevobj, part);
    WriteRepeatPrintFeatures(pdevobj, part);
    // Page-number texts go through the comment writer, so their failure ends the injection before
    // any later option.
    if (WriteOptionComment(pdevobj, "QVImpositionPageNumber",
                           platform::FieldText(part.ImpositionPageNumber, sizeof part.ImpositionPageNumber),
                           OptionCommentFormT::Plain) != 0)
        return kErrorWriteFault;
    WriteImpositionOutputPaperSizeFeature(pdevobj, part);
    WriteInkWarningFeatures(pdevobj, part);
    if (WriteOptionComment(pdevobj, "QVPaginationPageNumber",
                           platform::FieldText(part.PaginationPageNumber, sizeof part.PaginationPageNumber),
                           OptionCommentFormT::Plain) != 0)
        return kErrorWriteFault;
    WriteTrimmerFinishedSizeFeatures(pdevobj, part);
    WriteMediaTypeSequenceFeature(pdevobj, part);
    WriteMediaTypeWeight2Feature(pdevobj, part);
    // || skips the second table once the first has failed.
    if (WriteComments(pdevobj, part, kPressSimSpotComments) != 0 ||
        WriteComments(pdevobj, part, kStockAndUserComments) != 0)
        return kErrorWriteFault;
    WriteSaveFileFeature(pdevobj, part);
    WriteQRThresholdFeature(pdevobj, part);
    WriteUseICCardFeature(pdevobj, part);
    WriteUseICUserIDFeature(pdevobj, part);
    if (WriteComments(pdevobj, part, kIcCardComments) != 0 ||
        WriteComments(pdevobj, part, kJobNameComments) != 0)
        return kErrorWriteFault;
    // The resource selections come last, just before the end marker.
    WriteUserSelectFeature(pdevobj, part);
    if (!Spool(pdevobj, "%QV_EndInjectOptions\n"))
        return kErrorWriteFault;
    // 0 only when both markers and every option comment were written.
    return 0;
}
