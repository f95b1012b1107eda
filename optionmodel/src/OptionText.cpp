/*
 * Turns a print option record into text entries of the form KEY=value, each closed by two tab
 * characters. WriteStream walks the steps of GetStreamSteps in order, and each step's code decides
 * how the field at its offset is read, converted, and skipped when unset. WriteText puts a few
 * fixed keys before those steps, and WriteTextEx puts the extension's user name and account before
 * that. Every writer builds its entries in a string through a TextSink. The stream entry points
 * then hand that string to the stream in one write and set the stream's fixed notation and
 * precision from the last tenths or hundredths value.
 */
#include "optionmodel/OptionText.h"

#include "RecordBytes.h"
#include "optionmodel/LogStream.h"
#include "optionmodel/OptionStreamOrder.h"

#include <array>
#include <charconv>
#include <ios>

using optionmodel::StreamCodeT;
using optionmodel::StreamStep;
using optionmodel::detail::LoadInt32;

namespace {

// An integer equal to -1 counts as unset, and WriteInt, WriteTenths and WriteHundredths write
// nothing for it; any other negative value is written.
constexpr std::int32_t kUnset = -1;

// Collects entries into a string and remembers the precision of the last tenths or hundredths value, which
// is the state a stream written value by value would be left in.
struct TextSink {
    // Entries are appended to whatever the referenced string already holds, so the Append entry
    // points add to the caller's text instead of replacing it.
    std::string& text;
    int precision = 0; // 0: no tenths or hundredths value written
};

// A 64-bit value needs at most 20 characters (19 digits and a sign), so the 24-byte buffer always
// holds the result.
void AppendInt(std::string& out, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendKey(std::string& out, std::string_view key) {
    out.append(key);
    out.push_back('=');
}

// The two tabs end every entry. FindOptionValueInText splits the text at each tab pair, which is
// why text values have their tabs replaced before this is appended.
void AppendEnd(std::string& out) {
    out.append("\t\t", 2);
}

// Writes without any unset check; the Write helpers below add the checks.
void PutInt(TextSink& sink, std::string_view key, std::int64_t value) {
    AppendKey(sink.text, key);
    AppendInt(sink.text, value);
    AppendEnd(sink.text);
}

// value / 10^decimals in fixed-point notation with exactly `decimals` digits.
void PutScaled(TextSink& sink, std::string_view key, std::int32_t value, int decimals) {
    // Divides in double and prints exactly `decimals` digits: 1234 with 2 decimals gives "12.34",
    // and -5 with 1 decimal gives "-0.5". Any decimals other than 1 divide by 100; callers pass
    // only 1 or 2.
    const double x = static_cast<double>(value) / (decimals == 1 ? 10.0 : 100.0);
    char digits[40];
    const auto result = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::fixed, decimals);
    AppendKey(sink.text, key);
    sink.text.append(digits, result.ptr);
    AppendEnd(sink.text);
    // Remembered so that Flush can leave a stream in fixed notation with this many digits; a later
    // scaled value overwrites it.
    sink.precision = decimals;
}

// Unlike integers, a text entry has no unset check here, so an empty text is written as "KEY=".
void PutText(TextSink& sink, std::string_view key, std::string_view text) {
    AppendOptionTextEntry(sink.text, key, text);
}

void WriteInt(TextSink& sink, std::string_view key, std::int32_t value) {
    if (value != kUnset)
        PutInt(sink, key, value);
}

void WriteTenths(TextSink& sink, std::string_view key, std::int32_t value) {
    if (value != kUnset)
        PutScaled(sink, key, value, 1);
}

// The signed variants compare against ddb::kUnsetSigned rather than kUnset, so a stored -1 is not
// treated as unset by them.
void WriteSignedTenths(TextSink& sink, std::string_view key, std::int32_t value) {
    if (value != ddb::kUnsetSigned)
        PutScaled(sink, key, value, 1);
}

void WriteHundredths(TextSink& sink, std::string_view key, std::int32_t value) {
    if (value != kUnset)
        PutScaled(sink, key, value, 2);
}

void WriteSignedHundredths(TextSink& sink, std::string_view key, std::int32_t value) {
    if (value != ddb::kUnsetSigned)
        PutScaled(sink, key, value, 2);
}

void WriteSizePair(TextSink& sink, std::string_view keyX, std::string_view keyY, std::int32_t x,
                   std::int32_t y) {
    // Both halves zero means no size, and nothing is written. Otherwise each half is still checked
    // for -1 on its own, so x = 0 and y = -1 writes only the X key, as "0.00".
    if (x == 0 && y == 0)
        return;
    WriteHundredths(sink, keyX, x);
    WriteHundredths(sink, keyY, y);
}

// Follows the same rule as WriteSizePair, but in tenths and under the fixed keys GR_SIZEX and
// GR_SIZEY.
void WriteGraphicPair(TextSink& sink, std::int32_t x, std::int32_t y) {
    if (x == 0 && y == 0)
        return;
    WriteTenths(sink, "GR_SIZEX", x);
    WriteTenths(sink, "GR_SIZEY", y);
}

// Depends only on the changed mark, so a text that was cleared and marked changed is written with
// an empty value.
void WriteTextIfChanged(TextSink& sink, std::string_view key, std::string_view text, bool changed) {
    if (changed)
        PutText(sink, key, text);
}

void WriteTextIfNotEmpty(TextSink& sink, std::string_view key, std::string_view text) {
    if (!text.empty())
        PutText(sink, key, text);
}

// Tray values 20 and 21 add a log line; the caller still writes the value unchanged.
void LogSpecialTray(std::int32_t tray) {
    if (tray == 20)
        WriteLogLine(0, "ddb::WritePrintOptionStream() ", "Tray()=TRAY_JOBSAME_TRAY");
    else if (tray == 21)
        WriteLogLine(0, "ddb::WritePrintOptionStream() ", "Tray()=TRAY_MOST_LARGE_TRYE");
}

void WriteStream(const ddb::PrintOptionRecord& record, TextSink& sink) {
    const unsigned char* bytes = record.Bytes();
    for (const StreamStep& step : optionmodel::GetStreamSteps()) {
        switch (step.code) {
            case StreamCodeT::Int:
                WriteInt(sink, step.key, LoadInt32(bytes, step.offset));
                break;
            case StreamCodeT::TrayWithLog: {
                const std::int32_t tray = LoadInt32(bytes, step.offset);
                LogSpecialTray(tray);
                WriteInt(sink, step.key, tray);
                break;
            }
            // Skips every negative value, not only -1.
            case StreamCodeT::IntIfNotNegative: {
                const std::int32_t value = LoadInt32(bytes, step.offset);
                if (value >= 0)
                    WriteInt(sink, step.key, value);
                break;
            }
            // The mapping runs before WriteInt's -1 check, and all three mappings return -1
            // unchanged, so an unset field stays unwritten. A set value is converted: SP_SPTIF 0
            // is written as 2, and a paper type stored as 4 is written as 10.
            case StreamCodeT::PaperTypeMapped:
                WriteInt(sink, step.key, PaperTypeToStream(LoadInt32(bytes, step.offset)));
                break;
            case StreamCodeT::UserAdjustMapped:
                WriteInt(sink, step.key, UserAdjustToStream(LoadInt32(bytes, step.offset)));
                break;
            case StreamCodeT::SpoolTiffMapped:
                WriteInt(sink, step.key, SP_SPTIFToStream(LoadInt32(bytes, step.offset)));
                break;
            // A byte has no unset value and is always written, as 0-255.
            case StreamCodeT::Byte:
                PutInt(sink, step.key, bytes[step.offset]);
                break;
            // A packed subfield is unset at -1, which is checked here before PutInt.
            case StreamCodeT::SmxField: {
                const std::int32_t value = record.GetSmxField(static_cast<ddb::SmxFieldT>(step.aux));
                if (value != -1)
                    PutInt(sink, step.key, value);
                break;
            }
            // Writes 0 under the key whatever the record holds.
            case StreamCodeT::Zero:
                PutInt(sink, step.key, 0);
                break;
            case StreamCodeT::SignedTenths:
                WriteSignedTenths(sink, step.key, LoadInt32(bytes, step.offset));
                break;
            case StreamCodeT::Hundredths:
                WriteHundredths(sink, step.key, LoadInt32(bytes, step.offset));
                break;
            case StreamCodeT::SignedHundredths:
                WriteSignedHundredths(sink, step.key, LoadInt32(bytes, step.offset));
                break;
            case StreamCodeT::SizePair:
                WriteSizePair(sink, step.key, step.key2, LoadInt32(bytes, step.offset),
                              LoadInt32(bytes, step.aux));
                break;
            case StreamCodeT::GraphicSizePair:
                WriteGraphicPair(sink, LoadInt32(bytes, step.offset), LoadInt32(bytes, step.aux));
                break;
            case StreamCodeT::TextIfChanged: {
                const auto field = static_cast<ddb::TextFieldT>(step.aux);
                WriteTextIfChanged(sink, step.key, record.GetText(field), record.IsTextChanged(field));
                break;
            }
            case StreamCodeT::TextIfNotEmpty:
                WriteTextIfNotEmpty(sink, step.key, record.GetText(static_cast<ddb::TextFieldT>(step.aux)));
                break;
            case StreamCodeT::FlagWord:
                // The flag word is converted to 32 bits and is skipped only if the result equals
                // -1.
                WriteInt(sink, step.key, static_cast<std::int32_t>(record.OptionFlagArray[step.offset]));
                break;
        }
    }
}

// These keys come before the stream steps and are written as stored, without the stream mappings.
void WriteText(const ddb::PrintOptionRecord& record, TextSink& sink) {
    WriteInt(sink, "PG_PTYPE", record.PG_PTYPE);
    WriteInt(sink, "PG_PTYPEB", record.PG_PTYPEB);
    WriteInt(sink, "CL_ADUSR", record.CL_ADUSR);
    WriteInt(sink, "CL_ADUSRI", record.CL_ADUSRI);
    WriteInt(sink, "CL_ADUSRT", record.CL_ADUSRT);
    WriteInt(sink, "SP_SPTIF", record.SP_SPTIF);
    WriteInt(sink, "OT_MNJE", record.OT_MNJE);
    WriteTextIfChanged(sink, "USR_MLAD", record.USR_MLAD.View(),
                       record.IsTextChanged(ddb::TextFieldT::USR_MLAD));
    WriteInt(sink, "OT_ATRAP", record.OT_ATRAP);
    WriteStream(record, sink);
}

// The extension's name and account are written even when empty, ahead of all record entries.
void WriteTextEx(const ddb::CPrintOption& option, TextSink& sink) {
    PutText(sink, "USR_NAME", option.m_Extension.USR_NAME.View());
    PutText(sink, "USR_ACNT", option.m_Extension.USR_ACNT.View());
    WriteText(option.m_Record, sink);
}

// Hands the collected text to the stream and leaves the stream's notation as value-by-value writing would.
void Flush(std::ostream& out, const TextSink& sink) {
    out.write(sink.text.data(), static_cast<std::streamsize>(sink.text.size()));
    // When no scaled value was written, the stream's format flags and precision are left as they
    // were.
    if (sink.precision != 0) {
        out.setf(std::ios_base::fixed, std::ios_base::floatfield);
        out.precision(sink.precision);
    }
}

// A fresh string per call limits the precision to this call's values, and the stream receives
// nothing until every entry is built.
template <typename Write> void WriteThroughSink(std::ostream& out, Write&& write) {
    std::string text;
    TextSink sink{text};
    write(sink);
    Flush(out, sink);
}

} // namespace

// Stored codes 0-11 map through the table (stored 4 is written as 10), and PaperTypeFromStream's
// table undoes the mapping (10 goes back to 4). Values outside 0-11, -1 included, pass unchanged
// both ways.
std::int32_t PaperTypeToStream(std::int32_t stored) noexcept {
    static constexpr std::array<std::int32_t, 12> map{1, 2, 3, 4, 10, 11, 5, 7, 6, 9, 0, 8};
    return (stored >= 0 && stored < 12) ? map[static_cast<std::size_t>(stored)] : stored;
}

std::int32_t PaperTypeFromStream(std::int32_t text) noexcept {
    static constexpr std::array<std::int32_t, 12> map{10, 0, 1, 2, 3, 6, 8, 7, 11, 9, 4, 5};
    return (text >= 0 && text < 12) ? map[static_cast<std::size_t>(text)] : text;
}

// Positive values gain 9 (stored 5 is written as 14); zero and negative values, -1 included, pass
// unchanged.
std::int32_t UserAdjustToStream(std::int32_t stored) noexcept {
    // A stored value near the top of the range wraps as 32-bit arithmetic does, instead of overflowing.
    return stored > 0 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(stored) + 9u) : stored;
}

// Only 0 changes, to 2; every other value passes unchanged.
std::int32_t SP_SPTIFToStream(std::int32_t stored) noexcept {
    return stored == 0 ? 2 : stored;
}

// The value is appended as given; only AppendOptionTextEntry replaces tabs and line breaks.
void AppendOptionEntry(std::string& out, std::string_view key, std::string_view value) {
    AppendKey(out, key);
    out.append(value);
    AppendEnd(out);
}

void AppendOptionTextEntry(std::string& out, std::string_view key, std::string_view text) {
    AppendKey(out, key);
    // Scanning starts after the key, so only the newly appended text is changed; the key and
    // earlier entries keep their bytes.
    const std::size_t start = out.size();
    out.append(text);
    // TAB, CR and LF are never trail bytes of a double-byte character, so each of them is a character.
    for (std::size_t i = start; i < out.size(); ++i) {
        if (out[i] == '\t' || out[i] == '\r' || out[i] == '\n')
            out[i] = ' ';
    }
    AppendEnd(out);
}

// These Append entry points add to the caller's string and set no stream state; the sink's
// precision is dropped.
void AppendPrintOptionText(const ddb::CPrintOptionBase& record, std::string& out) {
    TextSink sink{out};
    WriteText(record.m_Record, sink);
}

void AppendPrintOptionTextEx(const ddb::CPrintOption& option, std::string& out) {
    TextSink sink{out};
    WriteTextEx(option, sink);
}

void AppendPrintOptionStream(const ddb::CPrintOptionBase& record, std::string& out) {
    TextSink sink{out};
    WriteStream(record.m_Record, sink);
}

// The reservation only avoids regrowth; a longer text still grows the string.
std::string FormatPrintOptionTextEx(const ddb::CPrintOption& option) {
    std::string text;
    text.reserve(16384);
    AppendPrintOptionTextEx(option, text);
    return text;
}

void WritePrintOptionText(const ddb::CPrintOptionBase& record, std::ostream& out) {
    WriteThroughSink(out, [&](TextSink& sink) { WriteText(record.m_Record, sink); });
}

void WritePrintOptionTextEx(const ddb::CPrintOption& option, std::ostream& out) {
    WriteThroughSink(out, [&](TextSink& sink) { WriteTextEx(option, sink); });
}

void ddb::WritePrintOptionStream(const CPrintOptionBase& record, std::ostream& out) {
    WriteThroughSink(out, [&](TextSink& sink) { WriteStream(record.m_Record, sink); });
}

// Each single-entry writer follows the same rules as the record walk, including the notation that
// Flush sets on the stream after a tenths or hundredths value.
void WriteOptionInt(std::ostream& out, std::string_view key, std::int32_t value) {
    WriteThroughSink(out, [&](TextSink& sink) { WriteInt(sink, key, value); });
}

void WriteOptionTenths(std::ostream& out, std::string_view key, std::int32_t value) {
    WriteThroughSink(out, [&](TextSink& sink) { WriteTenths(sink, key, value); });
}

void WriteOptionSignedTenths(std::ostream& out, std::string_view key, std::int32_t value) {
    WriteThroughSink(out, [&](TextSink& sink) { WriteSignedTenths(sink, key, value); });
}

void WriteOptionHundredths(std::ostream& out, std::string_view key, std::int32_t value) {
    WriteThroughSink(out, [&](TextSink& sink) { WriteHundredths(sink, key, value); });
}

void WriteOptionSignedHundredths(std::ostream& out, std::string_view key, std::int32_t value) {
    WriteThroughSink(out, [&](TextSink& sink) { WriteSignedHundredths(sink, key, value); });
}

void WriteOptionSizePair(std::ostream& out, std::string_view keyX, std::string_view keyY, std::int32_t x,
                         std::int32_t y) {
    WriteThroughSink(out, [&](TextSink& sink) { WriteSizePair(sink, keyX, keyY, x, y); });
}

void WriteGraphicSizePair(std::ostream& out, std::int32_t x, std::int32_t y) {
    WriteThroughSink(out, [&](TextSink& sink) { WriteGraphicPair(sink, x, y); });
}

void WriteOptionTextIfChanged(std::ostream& out, std::string_view key, std::string_view text, bool changed) {
    WriteThroughSink(out, [&](TextSink& sink) { WriteTextIfChanged(sink, key, text, changed); });
}

void WriteOptionText(std::ostream& out, std::string_view key, std::string_view text) {
    // Writes nothing for an empty text, unlike WriteOptionTextIfChanged with a changed mark.
    WriteThroughSink(out, [&](TextSink& sink) { WriteTextIfNotEmpty(sink, key, text); });
}
