#pragma once
// Text tests, cuts and fields, fixed texts and checks of user input shared by the settings library. Texts are
// bytes of the process code page; every search and cut is double-byte aware (a lead byte and the byte after
// it are one character). The splitting of escaped paths and the paths beside the host program and the
// resource module are in TextUtilities.h.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// 1 when every character of text is blank (space, tab, LF, VT, FF, CR or the full-width space), also for the
// empty text; else 0.
int IsBlankText(std::string_view text);
// What the byte at index is, judged by walking text from its start: 1 the lead byte of a double-byte
// character, 3 its trail byte, 0 a single-byte character (and an index past the end; a lead byte with no
// byte after it counts as a single byte).
int GetDbcsByteKind(std::string_view text, std::size_t index);
bool IsDbcsLeadByteAt(std::string_view text, std::size_t index);
// A text of 256 bytes or more cut to 255 bytes, or to 254 when byte 254 is a lead byte; shorter texts as
// they are.
std::string TruncateTo255Bytes(std::string_view text);
// Whether c (not the zero byte) is one of the bytes of set.
bool ContainsChar(char c, std::string_view set);

// Field `index` (from 0) of text cut at delimiter; the empty text when text has fewer fields (or index < 0).
std::string GetDelimitedField(std::string_view text, int index, char delimiter);
// The comma-separated field `index` with single-byte blanks trimmed, read as a decimal number (sign and
// digits; 0 when it does not start with one; out-of-range numbers saturate).
int GetCommaFieldInt(std::string_view text, int index);
// The number of commas plus one; 0 for the empty text.
int CountCommaFields(std::string_view text);

// "する" when flag is set, else "しない".
std::string GetYesNoText(int flag);
// "表紙へ印刷する" when flag is set, else "表紙への印刷はしない".
std::string GetCoverPrintText(int flag);
// The message for a typed password, or the empty text when it is acceptable: too short (by bytes; the
// empty text only when empty is not allowed) gives the minimum-length message, a byte outside printable
// ASCII the invalid-character message. maximumLength is not tested: the edit fields limit the input.
std::string CheckMinLengthText(std::string_view text, int minimumLength, int maximumLength,
                               bool emptyAllowed);
// prefix, the caption without its full-width colons, " : " and value: the text of an option line.
std::string FormatItemLineText(std::string_view prefix, std::string_view caption, std::string_view value);

// Reasons a user-entered file name is refused.
enum FileNameReasonT : int {
    FileName_Valid = 0,
    FileName_TooLong = 1,      // 257 bytes or more
    FileName_BadCharacter = 2, // a control byte, DEL or one of \ / : * ? " < > |
    FileName_DeviceName = 3, // the base name is a reserved device name (Con, prn, aux, nul, LPT1-10, COM1-10)
    FileName_EmptyBaseName = 4,  // nothing, or only spaces, before the first "."
    FileName_EdgeSpace = 5,      // begins or ends with a space
    FileName_TrailingPeriod = 6, // ends with "."
};
// Whether name may be used as a file name; reason (when given) receives the FileNameReasonT.
bool IsValidFileName(std::string_view name, int* reason = nullptr);

// The string id's text of the resource module in use, cut to the buffer at a character boundary and
// terminated: answers the bytes copied, 0 when there is no such string (or no room).
int LoadResourceString(unsigned id, std::span<char> buffer);

// Accepts a trace text of the exported functions and does nothing.
inline void DebugTrace(std::string_view) {}
