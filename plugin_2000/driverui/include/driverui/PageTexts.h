#pragma once
// The text rules of the document-properties page and its two dialogs (portable): the checks of a typed job
// name, a favorite's name and comment, the preset-changed marker of the preset list, the settings library's
// file path beside the printer driver and the label shapes of the punch list. Texts are bytes of the process
// code page; every limit counts bytes and every search is double-byte aware.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// A typed job name: 1 to kJobNameMaxBytes bytes, whatever they hold.
inline constexpr std::size_t kJobNameMaxBytes = 255;
bool IsJobNameAcceptable(std::string_view text);

// A favorite's name and comment as the save dialog takes them. The name is refused by the rule of the
// favorites writer (favorites/FavoriteName.h), so that no name is accepted here that could not be written.
inline constexpr std::size_t kFavoriteCommentMaxBytes = 255;
enum class FavoriteNameCheckT {
    Accepted,
    Invalid,  // no name a favorite may carry (length, a forbidden character, only blanks, a device name, ...)
    Reserved, // a name of the standard entry, in any letter case
};
// standardName is the page's own name of the standard entry (its resource module's); the names the system's
// modules give it (favorites::StandardEntryNames) are reserved as well, since the settings library that
// lists the favorites too may speak another language than the page.
FavoriteNameCheckT CheckFavoriteName(std::string_view name, std::string_view standardName);
// The name of the standard entry that a Reserved name stands for (the page's own first), as the refusal
// quotes it; an empty view for any other name.
std::string_view ReservedFavoriteName(std::string_view name, std::string_view standardName);
// Up to kFavoriteCommentMaxBytes bytes. A line break is taken: the favorites file writes it as a blank, so
// that the comment stays on its line.
bool IsFavoriteCommentAcceptable(std::string_view comment);

// `text` without the first occurrence of `marker` (the text itself when it holds none).
std::string StripMarker(std::string_view text, std::string_view marker);
// The same into a buffer the caller sized to hold `text`; FALSE (0) when any of the three is null.
int StripMarkerText(char* out, const char* text, const char* marker);
// The name a preset entry proposes for saving: the changed entry without exactly its marker (a blank after it
// is the favorite's, whose name may begin with one); another entry that begins with "<" without everything up
// to and including the first ">" (the empty name when it has none); any other entry as it stands.
std::string ProposedFavoriteName(std::string_view entryText, std::string_view marker);
// Whether `text` begins with `marker` (an empty marker never matches).
bool BeginsWithMarker(std::string_view text, std::string_view marker);
// `text` cut to at most `maxBytes` bytes without splitting a double-byte character.
std::string CutToBytes(std::string_view text, std::size_t maxBytes);

// The settings library beside the printer driver: the drive and folder of the driver file (ending in its
// separator) and the library path made of them and the library's file name. Both empty for an empty driver
// path.
struct SettingsLibraryPath {
    std::string Folder;
    std::string Library;
};
SettingsLibraryPath MakeSettingsLibraryPath(std::string_view driverFile, std::string_view libraryName);

// The rows of the punch list: the punch position (a value of the punch option) and the label index of the
// hole count.
struct PunchHoleRow {
    int Position;
    int Holes;
};
inline constexpr std::array<PunchHoleRow, 16> m_punch_holes{{{0, 0},
                                                             {1, 0},
                                                             {2, 0},
                                                             {3, 0},
                                                             {4, 0},
                                                             {13, 0},
                                                             {1, 2},
                                                             {2, 2},
                                                             {3, 2},
                                                             {4, 2},
                                                             {13, 2},
                                                             {1, 1},
                                                             {2, 1},
                                                             {3, 1},
                                                             {4, 1},
                                                             {13, 1}}};
// The label index of a punch position in the punch list (position 13 is label 5).
constexpr int PunchPositionLabelIndex(int position) noexcept {
    return position == 13 ? 5 : position;
}

// The keywords whose labels and option texts the page asks the settings library for.
inline constexpr int KW_COLORMODEL = 5;
inline constexpr int KW_PRINTERMODE = 15;
inline constexpr int KW_SPOOLOPTION = 18;
inline constexpr int KW_PUNCH = 63;
inline constexpr int KW_WMSELECTION = 127;
inline constexpr int KW_PUNCHHOLES = 196;
inline constexpr int LABEL_STD_PRESET = 357;
// The longest option text the settings library hands over (its answer buffer less the terminator).
inline constexpr std::size_t kOptionTextMaxBytes = 255;
