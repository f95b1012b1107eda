/*
 * Reads, sets, copies and compares single print option values by key. The keys readable by value
 * are gathered once: the stream steps' keys plus USR_MLAD and OT_ATRAP, minus a fixed exclusion
 * list. Each key resolves to a FieldRef of kind, offset and aux, first through the key table and
 * otherwise through the step's code, and the list is sorted for binary search. Reading goes
 * straight to the record's bytes, and setting goes through SetPrintOptionByKey. Copying and
 * comparing take values from OptionText's formatted text and use a reset record to tell whether a
 * field holds its unset value; FindOptionValueInText parses that KEY=value text.
 */
#include "optionmodel/OptionValues.h"

#include "RecordBytes.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionStreamOrder.h"
#include "optionmodel/OptionText.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

using optionmodel::OptionKindT;
using optionmodel::StreamCodeT;
using optionmodel::detail::LoadInt32;

// Where a key's value lives.
enum class FieldKindT : std::uint8_t {
    Int32,         // a 32-bit field of the record
    Byte,          // a one-byte field of the record
    Smx,           // a subfield of the packed OUT_SMX word (aux: SmxFieldT)
    Text,          // a text of the record (aux: TextFieldT)
    ExtensionText, // a text of the extension (aux: field size)
    ExtensionByte, // a one-byte field of the extension
};

// offset is a byte offset into the record or the extension. aux means what the kind's comment
// above says, and it is 0 for plain integer and byte fields.
struct FieldRef {
    FieldKindT kind;
    std::uint16_t offset;
    std::uint16_t aux;
};

// The field of a key that AccessPrintOptionByKey sets; nullopt for keys it does not set.
std::optional<FieldRef> SettableField(std::string_view key) {
    // A key absent from the key table is not settable.
    const optionmodel::OptionKeyInfo* info = optionmodel::FindOptionKey(key);
    if (info == nullptr)
        return std::nullopt;
    switch (info->kind) {
        case OptionKindT::ByteFlag:
            return FieldRef{FieldKindT::Byte, info->offset, 0};
        case OptionKindT::Text:
            return FieldRef{FieldKindT::Text, info->offset, info->aux};
        case OptionKindT::ExtensionText:
            return FieldRef{FieldKindT::ExtensionText, info->offset, info->aux};
        case OptionKindT::ExtensionByteFlag:
            return FieldRef{FieldKindT::ExtensionByte, info->offset, 0};
        case OptionKindT::SmxField:
            return FieldRef{FieldKindT::Smx, info->offset, info->aux};
        case OptionKindT::SaveTiff: // set only together with SP_SPTIF
        case OptionKindT::Ignored:
            return std::nullopt;
        default:
            // Every kind not listed above is read as a 32-bit field at its offset.
            return FieldRef{FieldKindT::Int32, info->offset, 0};
    }
}

// The 38 keys of the option stream that GetOptionValue does not know.
constexpr std::string_view kNotReadByValue[] = {"PG_PPSIZE",
                                                "PG_PPSIZEX",
                                                "PG_PPSIZEY",
                                                "PG_MAGNI",
                                                "OUT_BKLI",
                                                "OUT_DFAF",
                                                "OUT_CUTR",
                                                "OUT_IMBH",
                                                "PR_RPDF",
                                                "OT_ITYPE",
                                                "OT_REDUC",
                                                "GR_PSIZE",
                                                "GR_SIZEX",
                                                "GR_SIZEY",
                                                "GR_CENTR",
                                                "GR_FITTN",
                                                "GR_DEPTH",
                                                "GR_REVRS",
                                                "BUILD_PRINT_SETUP_F",
                                                "BUILD_NOT_INSIDE_F",
                                                "BUILD_PRINT_SETUP_R",
                                                "BUILD_NOT_INSIDE_R",
                                                "BUILD_COMMON_SETTING_PAGE",
                                                "BUILD_COMMON_SETTING_COLOR",
                                                "BUILD_COMMON_SETTING_COLORRGB",
                                                "BUILD_COMMON_SETTING_COLORCMYK",
                                                "BUILD_COMMON_SETTING_INPAPEROUTTRAY",
                                                "BUILD_COMMON_SETTING_INPAPEROUTTRAY2",
                                                "BUILD_COMMON_SETTING_OUTPUT",
                                                "BUILD_COMMON_SETTING_OUTPUT2",
                                                "BUILD_COMMON_SETTING_SOFTPROOF",
                                                "BUILD_COMMON_SETTING_IMAGE",
                                                "BUILD_COMMON_SETTING_IMAGE2",
                                                "BUILD_COMMON_SETTING_GRAPHICS",
                                                "BUILD_COMMON_SETTING_PRERIP",
                                                "BUILD_COMMON_SETTING_NORMALIZER",
                                                "BUILD_COMMON_SETTING_RIP",
                                                "BUILD_COMMON_SETTING_BUILDJOB"};
// Keeps the list at the 38 keys its comment counts.
static_assert(std::size(kNotReadByValue) == 38);

struct ValueKey {
    std::string_view key;
    FieldRef field;
};

// The field of a stream key that AccessPrintOptionByKey does not know (BUILD_NEW_SHEET_BACK).
std::optional<FieldRef> StreamField(const optionmodel::StreamStep& step) {
    // Only codes whose value is a plain integer or byte at step.offset give a field. Mapped,
    // paired, packed and text steps give none, so their keys are value keys only when the key
    // table knows them.
    switch (step.code) {
        case StreamCodeT::Byte:
            return FieldRef{FieldKindT::Byte, step.offset, 0};
        case StreamCodeT::Int:
        case StreamCodeT::IntIfNotNegative:
        case StreamCodeT::SignedTenths:
        case StreamCodeT::Hundredths:
        case StreamCodeT::SignedHundredths:
            return FieldRef{FieldKindT::Int32, step.offset, 0};
        default:
            return std::nullopt;
    }
}

// The keys GetOptionValue knows, sorted by key bytes, each with its field.
const std::vector<ValueKey>& ValueKeys() {
    // Built on first use; a function-local static is initialised once, even with several threads.
    static const std::vector<ValueKey> keys = [] {
        std::vector<ValueKey> list;
        auto add = [&list](std::string_view key, std::optional<FieldRef> fallback) {
            // Skips the empty second key of single-key steps and every excluded key.
            if (key.empty() || std::ranges::find(kNotReadByValue, key) != std::end(kNotReadByValue))
                return;
            const optionmodel::OptionKeyInfo* info = optionmodel::FindOptionKey(key);
            std::optional<FieldRef> field = SettableField(key);
            // SaveTiff keys are not settable, but they are still readable as a 32-bit field at
            // their offset.
            if (info != nullptr && info->kind == OptionKindT::SaveTiff)
                field = FieldRef{FieldKindT::Int32, info->offset, 0};
            // The key table's field takes precedence; the step's field is used only when the table
            // gives none.
            if (!field)
                field = fallback;
            if (field)
                list.push_back({key, *field});
        };
        for (const optionmodel::StreamStep& step : optionmodel::GetStreamSteps()) {
            add(step.key, StreamField(step));
            // The second key of a pair has no step fallback, so it is listed only if the key table
            // knows it.
            add(step.key2, std::nullopt);
        }
        add("USR_MLAD", std::nullopt);
        add("OT_ATRAP", std::nullopt);
        const auto byKey = [](const ValueKey& a, const ValueKey& b) { return a.key < b.key; };
        // A key met in several steps, or also added by name, is kept once after sorting and
        // removing equal neighbours.
        std::sort(list.begin(), list.end(), byKey);
        list.erase(std::unique(list.begin(), list.end(),
                               [](const ValueKey& a, const ValueKey& b) { return a.key == b.key; }),
                   list.end());
        return list;
    }();
    return keys;
}

const FieldRef* FindValueKey(std::string_view key) {
    const std::vector<ValueKey>& keys = ValueKeys();
    // The search uses the same byte order as the sort, which lower_bound needs.
    const auto it = std::lower_bound(keys.begin(), keys.end(), key,
                                     [](const ValueKey& entry, std::string_view k) { return entry.key < k; });
    return (it != keys.end() && it->key == key) ? &it->field : nullptr;
}

const unsigned char* ExtensionBytes(const ddb::CPrintOption& option) {
    // The extension is viewed as raw bytes so that the key table's offsets and sizes apply to it.
    return reinterpret_cast<const unsigned char*>(&option.m_Extension);
}
unsigned char* ExtensionBytes(ddb::CPrintOption& option) {
    return reinterpret_cast<unsigned char*>(&option.m_Extension);
}

// Integers and bytes are returned as decimal text of the stored value, with no stream mapping, and
// texts are returned as they are. A field whose stream step maps it therefore reads back its
// stored value here.
std::string ReadField(const ddb::PrintOptionRecord& record, const FieldRef& field) {
    switch (field.kind) {
        case FieldKindT::Int32:
            return std::to_string(LoadInt32(record.Bytes(), field.offset));
        case FieldKindT::Byte:
            return std::to_string(record.Bytes()[field.offset]);
        case FieldKindT::Smx:
            return std::to_string(record.GetSmxField(static_cast<ddb::SmxFieldT>(field.aux)));
        case FieldKindT::Text:
            return std::string(record.GetText(static_cast<ddb::TextFieldT>(field.aux)));
        case FieldKindT::ExtensionText:
        case FieldKindT::ExtensionByte:
            break; // not among the value keys
    }
    // Extension kinds end here with "-1", the same string GetOptionValue gives for an unknown key.
    return "-1";
}

// The unset value of every field: the record after Reset, but for the one stock colour whose reset value 0 is
// a real colour ("その他"), which is unset at -1 as the other integers are.
const ddb::PrintOptionRecord& UnsetRecord() {
    static const ddb::PrintOptionRecord record = [] {
        ddb::PrintOptionRecord reset;
        reset.ST_BLOS.PPCLR = -1;
        return reset;
    }();
    return record;
}

// Whether the record holds the unset value of the field (UnsetRecord; a text is unset when it is empty and
// not marked changed). The extension's fields are always written, so they are never unset.
bool IsUnset(const ddb::PrintOptionRecord& record, const FieldRef& field) {
    switch (field.kind) {
        case FieldKindT::Int32:
            // The four bytes are compared exactly with the same bytes of the unset record, so an
            // integer is unset only when it matches the reset value bit for bit.
            return std::memcmp(record.Bytes() + field.offset, UnsetRecord().Bytes() + field.offset, 4) == 0;
        case FieldKindT::Byte:
            return record.Bytes()[field.offset] == UnsetRecord().Bytes()[field.offset];
        case FieldKindT::Smx:
            // A packed subfield is unset at -1; it is not compared with the unset record.
            return record.GetSmxField(static_cast<ddb::SmxFieldT>(field.aux)) == -1;
        case FieldKindT::Text: {
            const auto text = static_cast<ddb::TextFieldT>(field.aux);
            // A text counts as set when it has content or is marked changed, so a cleared text
            // that is marked changed is set.
            return record.GetText(text).empty() && !record.IsTextChanged(text);
        }
        case FieldKindT::ExtensionText:
        case FieldKindT::ExtensionByte:
            return false;
    }
    return false;
}

// Copies the field's bytes (a text with its changed byte) from source to destination.
void CopyField(ddb::CPrintOption& destination, const ddb::CPrintOption& source, const FieldRef& field) {
    // Copies bytes as they are, with no conversion or check, so a field unset in the source holds
    // the same bytes in the destination.
    unsigned char* to = destination.m_Record.Bytes();
    const unsigned char* from = source.m_Record.Bytes();
    switch (field.kind) {
        case FieldKindT::Int32:
            std::memcpy(to + field.offset, from + field.offset, 4);
            break;
        case FieldKindT::Byte:
            to[field.offset] = from[field.offset];
            break;
        case FieldKindT::Smx: {
            const auto smx = static_cast<ddb::SmxFieldT>(field.aux);
            destination.m_Record.SetSmxField(smx, source.m_Record.GetSmxField(smx));
            break;
        }
        case FieldKindT::Text: {
            // A text copies its whole fixed-size area from TextFieldTable, not just the characters
            // in use, and copies its changed mark with it.
            const ddb::TextFieldInfo& info = ddb::TextFieldTable[field.aux];
            std::memcpy(to + info.offset, from + info.offset, info.size);
            destination.m_Record.m_Changed[field.aux] = source.m_Record.m_Changed[field.aux];
            break;
        }
        case FieldKindT::ExtensionText:
            // For extension texts, aux holds the field size in bytes.
            std::memcpy(ExtensionBytes(destination) + field.offset, ExtensionBytes(source) + field.offset,
                        field.aux);
            break;
        case FieldKindT::ExtensionByte:
            ExtensionBytes(destination)[field.offset] = ExtensionBytes(source)[field.offset];
            break;
    }
}

// The key's value for a comparison: empty when the option is unset in its record or the text has no entry.
std::string ComparedValue(const ddb::PrintOptionRecord& record, std::string_view text,
                          std::string_view key) {
    // The field comes from the value keys first and the key table second. settable is declared
    // outside the if so that field may point into it until the function returns.
    const FieldRef* field = FindValueKey(key);
    std::optional<FieldRef> settable;
    if (field == nullptr) {
        settable = SettableField(key);
        field = settable ? &*settable : nullptr;
    }
    // An unset field and a key missing from the text both give an empty string. Two records whose
    // option is unset therefore compare equal, whatever their texts hold.
    if (field != nullptr && IsUnset(record, *field))
        return {};
    return FindOptionValueInText(text, key).value_or(std::string{});
}

} // namespace

bool IsOptionValueKey(std::string_view key) noexcept {
    return FindValueKey(key) != nullptr;
}

// A null option gives an empty string and an unknown key gives "-1"; the model argument is not
// used.
std::string GetOptionValue(const ddb::CPrintOption* option, std::string_view key, PrinterModelT) {
    if (option == nullptr)
        return {};
    const FieldRef* field = FindValueKey(key);
    return field != nullptr ? ReadField(option->m_Record, *field) : std::string("-1");
}

std::string GetOptionValueEx(const ddb::CPrintOption* option, std::string_view key, PrinterModelT model) {
    if (option == nullptr)
        return {};
    // The extension's name and account are answered here, before the value keys are searched.
    if (key == "USR_NAME")
        return std::string(option->m_Extension.USR_NAME.View());
    if (key == "USR_ACNT")
        return std::string(option->m_Extension.USR_ACNT.View());
    return GetOptionValue(option, key, model);
}

void SetOptionValue(ddb::CPrintOption* option, std::string_view value, std::string_view key, int) {
    if (option == nullptr)
        return;
    // The value is passed on as a std::string copied from the view; the trailing int argument is
    // not used.
    std::string copy(value);
    SetPrintOptionByKey(key, copy, *option, false);
}

void CopyOptionValue(ddb::CPrintOption* destination, const ddb::CPrintOption* source, std::string_view key) {
    if (destination == nullptr || source == nullptr)
        return;
    // An unset source field is copied byte for byte, since an unset value may have no entry in the
    // text to set from.
    const std::optional<FieldRef> field = SettableField(key);
    if (field && IsUnset(source->m_Record, *field)) {
        CopyField(*destination, *source, *field);
        return;
    }
    // A set value is taken from the whole formatted text of the source and passed to
    // SetPrintOptionByKey, the same path a value given by key takes. If the key has no entry, the
    // raw field is copied instead; a key with neither a field nor an entry changes nothing.
    const std::optional<std::string> value = FindOptionValueInText(FormatPrintOptionTextEx(*source), key);
    if (value)
        SetOptionValue(destination, *value, key);
    else if (field)
        CopyField(*destination, *source, *field);
}

int IsOptionValueDifferent(const ddb::CPrintOptionBase* a, const ddb::CPrintOptionBase* b,
                           std::string_view key) {
    if (a == nullptr || b == nullptr)
        return 0;
    std::string textA;
    std::string textB;
    // Neither text holds the extension entries, so USR_NAME and USR_ACNT always compare equal
    // here; IsOptionValueDifferentEx includes them.
    AppendPrintOptionText(*a, textA);
    AppendPrintOptionText(*b, textB);
    return ComparedValue(a->m_Record, textA, key) != ComparedValue(b->m_Record, textB, key) ? 1 : 0;
}

int IsOptionValueDifferentEx(const ddb::CPrintOption* a, const ddb::CPrintOption* b, std::string_view key) {
    if (a == nullptr || b == nullptr)
        return 0;
    return ComparedValue(a->m_Record, FormatPrintOptionTextEx(*a), key) !=
                   ComparedValue(b->m_Record, FormatPrintOptionTextEx(*b), key)
               ? 1
               : 0;
}

// Reuses texts the caller already formatted. The unset check reads the records while the values
// come from the texts, so each text is expected to be its own record's formatted text.
int IsOptionValueDifferentInTexts(const ddb::CPrintOptionBase& a, std::string_view textA,
                                  const ddb::CPrintOptionBase& b, std::string_view textB, std::string_view key) {
    return ComparedValue(a.m_Record, textA, key) != ComparedValue(b.m_Record, textB, key) ? 1 : 0;
}

int FindOptionValueInText(std::string_view text, std::string_view key, std::span<char> out) noexcept {
    // Returns 1 when the key is found and 0 otherwise; an empty out has no room even for the
    // terminating zero.
    if (out.empty() || key.empty() || text.empty())
        return 0;
    std::size_t pos = 0;
    // Entries are split at each tab pair. In "A=1\t\tB=22\t\t" the first entry is "A=1", pos moves
    // to 5, and key B yields "22"; the trailing pair leaves pos at the end and stops the loop.
    while (pos < text.size()) {
        const std::size_t end = text.find("\t\t", pos);
        const std::string_view entry =
            text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
        const std::size_t equals = entry.find('=');
        // Only the bytes before the first '=' form the key, and they must match exactly, so a
        // value may itself contain '='. The first matching entry wins.
        if (equals != std::string_view::npos && entry.substr(0, equals) == key) {
            const std::string_view value = entry.substr(equals + 1);
            // platform::FitBytes decides how many value bytes are kept, at most out.size() - 1,
            // which leaves room for the terminating zero written below.
            const std::size_t kept = platform::FitBytes(value, out.size() - 1);
            std::memcpy(out.data(), value.data(), kept);
            out[kept] = '\0';
            return 1;
        }
        if (end == std::string_view::npos)
            break;
        pos = end + 2;
    }
    return 0;
}

std::optional<std::string> FindOptionValueInText(std::string_view text, std::string_view key) {
    // A value longer than the buffer is cut, and the result also ends at the first zero byte of
    // the value.
    std::array<char, OptionValueBufferSize> buffer{};
    if (FindOptionValueInText(text, key, buffer) == 0)
        return std::nullopt;
    return std::string(buffer.data());
}
