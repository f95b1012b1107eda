/*
 * Checks and reshapes the texts on the driver's pages: the job name and favorite comment limits,
 * favorite names against reserved standard names, removing a marker, the name proposed from a
 * favorites entry, byte-bounded cutting, and the settings library path beside the driver file.
 * Marker search and cutting step over whole characters by lead byte. A marker is therefore matched
 * only at a character start, and a cut never splits a double-byte character.
 */
#include "driverui/PageTexts.h"

#include "favorites/FavoriteName.h"
#include "platform/CodePage.h"
#include "platform/Files.h"

#include <cstring>

// An empty name is refused. The limit counts bytes, so a double-byte character uses two.
bool IsJobNameAcceptable(std::string_view text) {
    return !text.empty() && text.size() <= kJobNameMaxBytes;
}

// Returns the standard entry name the given name stands for, or an empty view when the name is
// free. CheckFavoriteName treats any non-empty result as reserved. An empty standardName skips the
// first check.
std::string_view ReservedFavoriteName(std::string_view name, std::string_view standardName) {
    // In any letter case: the favorites summary finds its entries by a search that ignores it, so a favorite
    // named so in other letters would stand for the standard entry there too.
    if (!standardName.empty() && favorites::IsSameFavoriteName(name, standardName))
        return standardName;
    return favorites::StandardEntryNameOf(name);
}

// An invalid name is reported as Invalid even when it would also be reserved.
FavoriteNameCheckT CheckFavoriteName(std::string_view name, std::string_view standardName) {
    if (!favorites::IsValidFavoriteName(name))
        return FavoriteNameCheckT::Invalid;
    if (!ReservedFavoriteName(name, standardName).empty())
        return FavoriteNameCheckT::Reserved;
    return FavoriteNameCheckT::Accepted;
}

// Unlike a job name, an empty comment is accepted.
bool IsFavoriteCommentAcceptable(std::string_view comment) {
    return comment.size() <= kFavoriteCommentMaxBytes;
}

namespace {
// A lead byte counts as two only when a byte follows it. A lead byte at the very end counts as
// one, so no walk steps past the text.
std::size_t CharBytes(std::string_view text, std::size_t i) {
    return platform::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

// The first occurrence of `marker` at a character start of `text`, or npos.
std::size_t FindMarker(std::string_view text, std::string_view marker) {
    if (marker.empty())
        return std::string_view::npos;
    // Stepping by whole characters keeps the marker from matching a trail byte plus the next byte.
    // With a marker longer than the text, the loop never runs.
    for (std::size_t i = 0; i + marker.size() <= text.size(); i += CharBytes(text, i)) {
        if (text.substr(i, marker.size()) == marker)
            return i;
    }
    return std::string_view::npos;
}
} // namespace

// Removes only the first occurrence. The text comes back unchanged when the marker is empty or
// absent.
std::string StripMarker(std::string_view text, std::string_view marker) {
    const std::size_t at = FindMarker(text, marker);
    if (at == std::string_view::npos)
        return std::string(text);
    std::string out(text.substr(0, at));
    out.append(text.substr(at + marker.size()));
    return out;
}

// Returns 0 for any null pointer. `out` must hold the stripped text and its terminator, which is
// never longer than text including its own terminator.
int StripMarkerText(char* out, const char* text, const char* marker) {
    if (!out || !text || !marker)
        return 0;
    const std::string stripped = StripMarker(text, marker);
    std::memcpy(out, stripped.c_str(), stripped.size() + 1);
    return 1;
}

// Handles three cases. A leading marker is cut off. A text not starting with '<' is taken whole.
// Otherwise everything after the first '>' is taken, so "<Standard>Mine" gives "Mine" and
// "<Standard" gives an empty name.
std::string ProposedFavoriteName(std::string_view entryText, std::string_view marker) {
    if (BeginsWithMarker(entryText, marker))
        return std::string(entryText.substr(marker.size()));
    if (entryText.empty() || entryText.front() != '<')
        return std::string(entryText);
    const std::size_t close = entryText.find('>');
    return close == std::string_view::npos ? std::string() : std::string(entryText.substr(close + 1));
}

// An empty marker never matches, so ProposedFavoriteName never cuts an unmarked text.
bool BeginsWithMarker(std::string_view text, std::string_view marker) {
    return !marker.empty() && text.substr(0, marker.size()) == marker;
}

// Trace with maxBytes 5 and "ab" followed by two double-byte characters (6 bytes): the steps 1, 1
// and 2 reach 4. The next step would reach 6, which is over 5, so 4 bytes are kept.
std::string CutToBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return std::string(text);
    std::size_t end = 0;
    while (end < maxBytes) {
        const std::size_t step = CharBytes(text, end);
        if (end + step > maxBytes)
            break;
        end += step;
    }
    return std::string(text.substr(0, end));
}

// An empty driverFile leaves both parts empty. Library is the folder part followed directly by
// libraryName, joined by plain concatenation.
SettingsLibraryPath MakeSettingsLibraryPath(std::string_view driverFile, std::string_view libraryName) {
    SettingsLibraryPath path;
    if (driverFile.empty())
        return path;
    path.Folder = platform::FolderPartOf(driverFile);
    path.Library = path.Folder + std::string(libraryName);
    return path;
}
