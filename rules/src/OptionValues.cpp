/*
 * Implements the keyed record reads and writes that the rules use. A read looks the key up in the
 * option key table and picks the way to access the field by the key's kind. A write passes the
 * text on to SetPrintOptionByKey.
 */
#include "OptionValues.h"

#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"

#include <cstdint>
#include <cstring>

namespace rules::detail {

using optionmodel::OptionKindT;

std::string ReadOptionValue(const ddb::CPrintOption* record, std::string_view key) {
    if (record == nullptr)
        return {};
    const optionmodel::OptionKeyInfo* info = optionmodel::FindOptionKey(key);
    if (info == nullptr)
        return "-1";
    const unsigned char* bytes = record->m_Record.Bytes();
    std::int32_t stored = 0;
    switch (info->kind) {
        case OptionKindT::Text:
            return GetPrintOptionByKey(key, *record, false).value_or(std::string{});
        case OptionKindT::ExtensionText:
        case OptionKindT::ExtensionByteFlag:
        case OptionKindT::Ignored:
        // These kinds have no value text for the rules and read as -1, the same as an unknown key.
        case OptionKindT::GraphicSizeTenths:
            return "-1";
        case OptionKindT::ByteFlag:
            // The byte is read unsigned, giving 0..255.
            stored = bytes[info->offset];
            break;
        case OptionKindT::SmxField:
            stored = record->m_Record.GetSmxField(static_cast<ddb::SmxFieldT>(info->aux));
            break;
        default: // every other kind is a 32-bit field read as it is stored
            // memcpy avoids an unaligned 32-bit load from the byte buffer.
            std::memcpy(&stored, bytes + info->offset, sizeof stored);
            break;
    }
    return std::to_string(stored);
}

void WriteOptionValue(ddb::CPrintOption* record, std::string_view key, std::string_view value) {
    if (record == nullptr)
        return;
    std::string text(value);
    SetPrintOptionByKey(key, text, *record, false);
}

} // namespace rules::detail
