/*
 * Maintains the OEM extra part of a device mode: a fixed header followed by the fields listed in
 * OemDevModeFields, which every routine here walks by table offset and width rather than by
 * member. SetDefaults stamps the header and each field's default. Convert copies fields from a
 * source part only when the source header matches this part's header. Merge normalizes every field
 * in place and takes a few numbers from the source. Numbers are 4-byte values moved with memcpy at
 * byte offsets, and texts are fixed-width byte arrays kept terminated within their width.
 */
#include "driverui/OemDevMode.h"

#include "driverui/OemDevModeFields.h"
#include "platform/CodePage.h"

#include <cstring>

namespace {

unsigned char* At(COEMDevMode& part, std::size_t offset) {
    return reinterpret_cast<unsigned char*>(&part) + offset;
}

// memcpy lets a 4-byte value be read at any byte offset, with no alignment or type-aliasing rules
// involved.
std::uint32_t ReadU32(const void* base, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, static_cast<const unsigned char*>(base) + offset, sizeof value);
    return value;
}
void WriteU32(void* base, std::size_t offset, std::uint32_t value) {
    std::memcpy(static_cast<unsigned char*>(base) + offset, &value, sizeof value);
}

// The size a part's header claims: how far the part may be read.
std::uint32_t ClaimedSize(const void* part) {
    return ReadU32(part, offsetof(OEM_DMEXTRAHEADER, dwSize));
}

// True when the source's claimed size covers the whole field; e.g. a field at offset 100 with
// width 4 needs a claimed size of at least 104.
bool SourceReaches(const void* source, const OemDevModeField& field) {
    return ClaimedSize(source) >= static_cast<std::uint32_t>(field.Offset) + field.Width;
}

// Applies the field's number rule; e.g. TIFFResolution allows 1..1200 with replacement 600, so 0
// or 1300 become 600 while 300 stays. Changed and FromSource depend on the source and are handled
// in Merge, so they pass through unchanged here.
std::uint32_t Clamped(const OemDevModeField& field, std::uint32_t value) {
    switch (field.Clamp) {
        case OemClampT::Flag:
            return value != 0 ? 1 : 0;
        case OemClampT::ZeroOrOne:
            return value <= 1 ? value : 0;
        case OemClampT::Range:
            return value < field.Low || value > field.High ? field.Replacement : value;
        case OemClampT::None:
        case OemClampT::Changed:
        case OemClampT::FromSource:
            break;
    }
    return value;
}

// Removes the bytes 1..31 of a text in place (the rest moves up); with keepCrLf a CR immediately followed by
// LF stays as a pair. The text ends at its terminator or at width - 1 bytes, and is terminated afterwards.
void CleanText(char* field, std::size_t width, bool keepCrLf) {
    const std::size_t length = platform::FitBytes(platform::FieldText(field, width), width - 1);
    std::size_t out = 0;
    // E.g. A, CR, LF, B, TAB, C becomes A CR LF BC with keepCrLf and ABC without it; a CR not
    // followed by LF is dropped either way.
    for (std::size_t in = 0; in < length; ++in) {
        const auto c = static_cast<unsigned char>(field[in]);
        if (c >= 1 && c <= 31) {
            if (keepCrLf && c == '\r' && in + 1 < length && field[in + 1] == '\n') {
                field[out++] = '\r';
                field[out++] = '\n';
                ++in;
            }
            continue;
        }
        field[out++] = field[in];
    }
    // out never exceeds length, so this zero-fills from the new end to the last byte, including
    // the bytes freed by removal.
    std::memset(field + out, 0, width - out);
}

} // namespace

// Only a part whose size, signature and version all equal the current constants counts as the
// current layout.
bool COEMDevMode::HasCurrentLayout(const void* part) {
    return ReadU32(part, offsetof(OEM_DMEXTRAHEADER, dwSize)) == kOemDevModeSize &&
           ReadU32(part, offsetof(OEM_DMEXTRAHEADER, dwSignature)) == kOemDevModeSignature &&
           ReadU32(part, offsetof(OEM_DMEXTRAHEADER, dwVersion)) == kOemDevModeVersion;
}

// Writes size into the header as given, without comparing it to kOemDevModeSize, then writes every
// table field; bytes between fields are not written. Always returns true.
bool COEMDevMode::SetDefaults(std::uint32_t size) {
    dmOEMExtra.dwSize = size;
    dmOEMExtra.dwSignature = kOemDevModeSignature;
    dmOEMExtra.dwVersion = kOemDevModeVersion;
    for (const OemDevModeField& field : OemDevModeFields()) {
        if (field.Kind == OemFieldKindT::Number)
            WriteU32(this, field.Offset, field.Default);
        else
            std::memset(At(*this, field.Offset), 0, field.Width);
    }
    return true;
}

bool COEMDevMode::Convert(const void* source) {
    // A null source, or one whose header differs in size, signature or version, leaves this part
    // untouched; the call still reports true.
    if (!source || ClaimedSize(source) != dmOEMExtra.dwSize ||
        ReadU32(source, offsetof(OEM_DMEXTRAHEADER, dwSignature)) != dmOEMExtra.dwSignature ||
        ReadU32(source, offsetof(OEM_DMEXTRAHEADER, dwVersion)) != dmOEMExtra.dwVersion)
        return true;
    // The sizes are equal, so the source reaches every field this part has.
    const auto* from = static_cast<const unsigned char*>(source);
    for (const OemDevModeField& field : OemDevModeFields()) {
        // Stops at the first field that would end past this part's claimed size; the table is in
        // offset order, so every later field would end past it too.
        if (field.Offset + field.Width > dmOEMExtra.dwSize)
            break;
        // Numbers are copied raw with no range rule; text is re-terminated within the field width
        // through AssignFieldText.
        if (field.Kind == OemFieldKindT::Number)
            std::memcpy(At(*this, field.Offset), from + field.Offset, 4);
        else
            AssignFieldText(
                reinterpret_cast<char*>(At(*this, field.Offset)), field.Width,
                platform::FieldText(reinterpret_cast<const char*>(from + field.Offset), field.Width));
    }
    return true;
}

// Normalizes this part in place. source may be null; it is read only for Changed and FromSource
// fields, and only as far as its claimed size reaches.
bool COEMDevMode::Merge(const void* source) {
    for (const OemDevModeField& field : OemDevModeFields()) {
        if (field.Kind == OemFieldKindT::Text) {
            // Cleaned fields lose their control bytes; Keep fields are assigned onto themselves,
            // which cuts them at the terminator or width - 1 bytes and zero-fills the rest.
            if (field.Clean != OemCleanT::Keep)
                CleanText(reinterpret_cast<char*>(At(*this, field.Offset)), field.Width,
                          field.Clean == OemCleanT::CleanKeepCrLf);
            else
                AssignFieldText(
                    reinterpret_cast<char*>(At(*this, field.Offset)), field.Width,
                    platform::FieldText(reinterpret_cast<const char*>(At(*this, field.Offset)), field.Width));
            continue;
        }
        switch (field.Clamp) {
            case OemClampT::Changed:
                // A source too short to hold the flag counts as unchanged.
                WriteU32(this, field.Offset,
                         source && SourceReaches(source, field) && ReadU32(source, field.Offset) != 0 ? 1
                                                                                                      : 0);
                break;
            // A FromSource number keeps this part's own value when the source is null or too
            // short.
            case OemClampT::FromSource:
                if (source && SourceReaches(source, field))
                    WriteU32(this, field.Offset, ReadU32(source, field.Offset));
                break;
            default:
                // Every other number gets its table rule applied to the value already stored.
                WriteU32(this, field.Offset, Clamped(field, ReadU32(this, field.Offset)));
                break;
        }
    }
    return true;
}

// Each setter cuts the text to fit its field, leaving room for the terminator, and zero-fills the
// rest.
void COEMDevMode::SetUseICUserIDCont(std::string_view text) {
    AssignFieldText(UseICUserIDCont, sizeof UseICUserIDCont, text);
}
void COEMDevMode::SetUseICUserIDPass(std::string_view text) {
    AssignFieldText(UseICUserIDPass, sizeof UseICUserIDPass, text);
}
void COEMDevMode::SetUseICAccountID(std::string_view text) {
    AssignFieldText(UseICAccountID, sizeof UseICAccountID, text);
}
