/*
 * Splits escaped tokens off the front of double-byte text, and builds module paths next to the
 * host module or carrying the resource module's name suffix. SplitEscapedToken consumes its input:
 * each call returns the next token and erases it, with its separator, from the caller's string, so
 * repeated calls walk a list until the string is empty. Backslash escapes count only on
 * single-byte characters, so a trailing byte with a backslash's value is never an escape. The path
 * helpers only read module information from the platform layer.
 */
#include "optionmodel/TextUtilities.h"

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Strings.h"

namespace {

// Un-escapes a token: "\<separator>" -> separator, then "\\" -> "\".
std::string Unescape(std::string_view token, std::string_view separator) {
    // Two passes, in this order: first "\<separator>" becomes the separator, then "\\" becomes
    // "\". With separator ",", the token a\,b\\c becomes a,b\c.
    std::string first;
    for (std::size_t i = 0; i < token.size();) {
        const bool lead = platform::IsLeadByte(static_cast<unsigned char>(token[i])) && i + 1 < token.size();
        // i + 1 never exceeds the size here, so compare does not throw at the end of the token.
        if (!lead && token[i] == '\\' && token.compare(i + 1, separator.size(), separator) == 0) {
            first.append(separator);
            i += 1 + separator.size();
            continue;
        }
        const std::size_t width = lead ? 2 : 1;
        first.append(token.substr(i, width));
        i += width;
    }
    std::string result;
    for (std::size_t i = 0; i < first.size();) {
        const bool lead = platform::IsLeadByte(static_cast<unsigned char>(first[i])) && i + 1 < first.size();
        if (!lead && first[i] == '\\' && i + 1 < first.size() && first[i + 1] == '\\') {
            result += '\\';
            i += 2;
            continue;
        }
        const std::size_t width = lead ? 2 : 1;
        result.append(first, i, width);
        i += width;
    }
    return result;
}

} // namespace

// With an empty separator the whole text is the token and the text is cleared.
std::string SplitEscapedToken(std::string& text, std::string_view separator) {
    if (separator.empty()) {
        std::string token = std::move(text);
        text.clear();
        return token;
    }
    // Leading separators are dropped: ",,a,b" with "," returns "a" and leaves "b". Text made only
    // of separators returns an empty token and is cleared.
    std::size_t start = 0;
    while (text.compare(start, separator.size(), separator) == 0)
        start += separator.size();
    // One pass over the characters, counting the single-byte backslashes that stand before the current
    // position; a separator after an odd count is escaped and the search goes on inside it, one character on.
    std::size_t backslashes = 0;
    for (std::size_t i = start; i < text.size();) {
        const bool lead = platform::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size();
        const std::size_t width = lead ? 2 : 1;
        if (text.compare(i, separator.size(), separator) == 0) {
            if (backslashes % 2 == 0) {
                // The erase includes the separator itself. "a\,b,c" with "," skips the escaped
                // comma at index 2, ends at index 4, returns "a,b" and leaves "c".
                std::string token = Unescape(std::string_view(text).substr(start, i - start), separator);
                text.erase(0, i + separator.size());
                return token;
            }
            backslashes = 0;
            i += width;
            continue;
        }
        // A lead byte or any other character breaks a run of backslashes.
        backslashes = (!lead && text[i] == '\\') ? backslashes + 1 : 0;
        i += width;
    }
    std::string token = Unescape(std::string_view(text).substr(start), separator);
    text.clear();
    return token;
}

// Returns empty when the host path is unknown; otherwise joins the folder part of the host path
// with name.
std::string GetHostModulePath(std::string_view name) {
    const std::string host = platform::GetHostModulePath();
    if (host.empty())
        return {};
    return platform::FolderPartOf(host) + std::string(name);
}

// Runs only when a resource module other than this module's own is in use. If the resource
// module's base name is longer than this module's and starts with it, compared byte for byte and
// case-sensitively, the extra tail is inserted into path after the folder part and the base name
// BaseNameOf reports. A folder part of 4 bytes and a base of 4 bytes puts the tail at offset 8.
void AppendResourceModuleSuffix(std::string& path) {
    const platform::ResourceModule resources = platform::GetResourceInstance();
    const platform::ResourceModule own = platform::GetOwnResourceModule();
    if (resources == nullptr || resources == own)
        return;
    // Both names in their long form: a library loaded by its short name ("MORVEK~1.DLL") is still the
    // library whose name the resource module's name extends.
    const std::string resourceBase =
        platform::BaseNameOf(platform::LongPathOf(platform::GetResourceModuleFileName(resources)));
    if (resourceBase.empty())
        return;
    const std::string ownBase =
        platform::BaseNameOf(platform::LongPathOf(platform::GetResourceModuleFileName(own)));
    if (ownBase.empty())
        return;
    const std::string base = platform::BaseNameOf(path);
    if (base.empty())
        return;
    if (resourceBase.size() <= ownBase.size() || resourceBase.compare(0, ownBase.size(), ownBase) != 0)
        return;
    const std::string_view suffix = std::string_view(resourceBase).substr(ownBase.size());
    // A base name plus tail over 255 bytes leaves path unchanged.
    if (base.size() + suffix.size() > 255)
        return;
    path.insert(platform::FolderPartOf(path).size() + base.size(), suffix);
}
