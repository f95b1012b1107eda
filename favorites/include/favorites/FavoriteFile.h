#pragma once
// The favorites file (".pfj"): one favorite as text, read and written by both the settings library and the
// user-interface plug-in, so both agree byte for byte. Layout (bytes of the process code page, LF line ends,
// no byte-order mark):
//
//   line 1   header1 as a decimal integer                          required on read
//   line 2   header2 as a decimal integer                          required on read
//   line 3   header3 as a decimal integer                          read only when it is exactly one digit
//   line 4   the comment prefix ("Comment="), then the comment     read only when it starts with the prefix
//   pairs    KEY=VALUE followed by two tabs, once per option, no line break, to the end of the file
//
// Limits: a header line holds at most 255 bytes before its LF, the comment line 265 (prefix included), a
// kept comment 255; a key at most 19 bytes, a value at most 599, one entry 609, all pairs 4,999.
//
// Safety rules of this implementation (the file may come from anywhere):
// - A file is read whole into memory, at most MaxFileBytes; a longer one is refused.
// - An entry whose key or value is longer than its limit is skipped whole: never cut and applied.
// - The five authentication keys (OT_USEICC, OT_USEICUID, OT_USEICUC, OT_USEICUP, OT_USEICAID) are never
//   written, never kept from an old file on a rewrite, and never applied when a file is read.
// - A write builds the whole file in memory and replaces the old file only when it is complete (temporary
//   file, then rename). A pair that does not fit the 4,999-byte budget fails the write: nothing is written.
// - Tabs and line breaks inside a value or the comment are written as spaces, so no text can end its entry
//   or its line early and inject entries of its own.
#include "optionmodel/SettingHolders.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace favorites {

inline constexpr std::size_t HeaderLineLimit = 255;  // bytes of a header line before its LF
inline constexpr std::size_t CommentLineLimit = 265; // bytes of the comment line before its LF
inline constexpr std::size_t CommentLimit = 255;     // bytes of a kept comment
inline constexpr std::size_t KeyLimit = 19;
inline constexpr std::size_t ValueLimit = 599;
inline constexpr std::size_t EntryLimit = 609;     // key, "=" and value
inline constexpr std::size_t PairTextLimit = 4999; // all entries with their tabs
inline constexpr std::size_t MaxFileBytes = 1u << 20;

// header1 and header2 of a favorite that the summary and the plug-in accept.
inline constexpr std::int32_t AcceptedHeader1 = 2;
inline constexpr std::int32_t AcceptedHeader2 = 15;

// The keys of the authentication settings, compared case-sensitively.
inline constexpr std::string_view AuthenticationKeys[] = {"OT_USEICC", "OT_USEICUID", "OT_USEICUC",
                                                          "OT_USEICUP", "OT_USEICAID"};
bool IsAuthenticationKey(std::string_view key) noexcept;
// The keys of the scrambled passwords (secure print, form). Scrambling is obfuscation, not protection, and a
// favorite is a file anyone may copy: a password is never written to a favorites file, and one found in a
// file is not taken over.
inline constexpr std::string_view PasswordKeys[] = {"USR_SCPS", "SP_FMPAS"};
bool IsPasswordKey(std::string_view key) noexcept;
// The keys a favorites file never carries: the authentication settings and the passwords.
bool IsKeptOutOfFiles(std::string_view key) noexcept;

// String 6007 of the resource module, or ".pfj" when it is empty.
std::string GetFavoriteExtension();
// String 6009 of the resource module, or "Comment=" when it is empty.
std::string GetCommentPrefix();
// folder, the path separator, name and the extension: the file of a favorite.
std::string MakeFavoritePath(std::string_view folder, std::string_view name);

// Why the last operation of a CFavoriteFile failed.
enum class FavoriteFileErrorT {
    None,
    Open,    // the file could not be opened or read, or is longer than MaxFileBytes
    Header,  // line 1 or line 2 is missing or too long
    Budget,  // a pair, or the pairs kept from the old file, do not fit the 4,999 bytes
    NoPairs, // the file got no pair at all (empty key list)
    Write,   // the file could not be written; the old file is unchanged
};

// Reader and writer of one favorites file. Reading: Open (or Attach), then Read. Writing: SetKeyList, then
// Write with the full path. One object serves one file at a time; the pair text starts cleared.
class CFavoriteFile {
public:
    CFavoriteFile() = default;

    // --- reading ---
    // Loads the file at path for reading; 0 when it cannot be read or is longer than MaxFileBytes.
    int Open(const std::string& path);
    // Takes the bytes of a file to read (tests, and callers that hold the bytes already).
    void Attach(std::string bytes);
    bool IsOpen() const noexcept { return m_Open; }
    // Reads the open file into favorite: header1 and header2 (required), header3 and the comment (each only
    // when its line qualifies; else the favorite keeps its value), then every pair. Fails (0) with no file
    // open, a null favorite, or when line 1 or 2 does not qualify; the favorite is then unchanged. Always
    // closes the file.
    int Read(CFavoriteSetting* favorite);
    // The optional third line: one decimal digit into digit. Restores the read position and clears digit
    // when the line does not qualify.
    int ReadDigitLine(std::string& digit);
    // The optional comment line: the text after the prefix (at most 255 bytes, cut at a character boundary)
    // into comment. Restores the read position and clears comment when the line does not qualify.
    int ReadCommentLine(std::string& comment);
    // Applies every complete pair from the read position to the end of the file to favorite's option object
    // (favorites-file value forms). Keys it does not know, overlong entries and the authentication keys
    // change nothing. 0 only for a null favorite.
    int ReadOptions(CFavoriteSetting* favorite);

    // --- writing ---
    // The keys whose values the writer stores, in order; borrowed, must outlive the writes.
    void SetKeyList(std::span<const std::string> keys) noexcept { m_Keys = keys; }
    void ClearPairText() noexcept { m_PairText.clear(); }
    const std::string& GetPairText() const noexcept { return m_PairText; }
    // Writes favorite to path: the three header lines, the comment line and the pairs; the entries of an
    // existing file at path whose keys are not in the key list stay as and where they were (authentication
    // keys excepted; an entry the file was cut off in, which the reader drops, goes). 1 on success. 0 when
    // the old file is not a favorites file it can keep pairs from (unreadable, or its kept pairs over
    // budget), when a pair does not fit, or when writing fails: then nothing was written. With no pair at
    // all, the header and comment lines are written and the result is 0.
    int Write(const CFavoriteSetting& favorite, const std::string& path);
    // Loads the pairs of the existing file at path into the pair text (authentication entries dropped, and
    // an entry cut off by the end of the file, which the reader drops too: what follows the tabs that end
    // the last complete entry).
    // Keeps nothing when lines 1 or 2 do not qualify. 0 when the file cannot be read or its pairs do not fit.
    int ReadRest(const std::string& path);
    // Appends the comment line (prefix, comment with line breaks as spaces, LF) to the output.
    int WriteComment(std::string_view comment);
    // Puts the value of every listed key (authentication keys and keys without a value text excepted) into
    // the pair text, then appends the pair text to the output. 0 when a pair does not fit or the pair text
    // is empty.
    int WriteOptions(const CFavoriteSetting& favorite);
    // Puts KEY=VALUE into the pair text: in place of the key's entry (keeping its place and its tabs), else
    // appended with two tabs. The key's entry is the first the reader takes under that key, the text framed
    // as the reader frames a file's pairs (an entry ends at the first tab after its "=", and a tab before the
    // "=" is passed over, so "USR_<TAB>NAME=x" is USR_NAME's entry and "X<TAB><TAB>USR_NAME=x" is none);
    // a later entry of the key, which the reader would take over it, is removed. 0, with the text
    // unchanged, for an empty key, a key over 19 bytes or with "=" or a tab, an entry over 609 bytes or a
    // text that would exceed 4,999 bytes. Tabs and line breaks in value are stored as spaces.
    int SetPair(std::string_view key, std::string_view value);
    // Removes the entry of key (as SetPair finds it) with its tabs; 1 when one was removed.
    int RemovePair(std::string_view key);

    void Close() noexcept;
    FavoriteFileErrorT GetLastError() const noexcept { return m_Error; }

private:
    // One line from the read position: its bytes without the LF, when the LF is among the first limit + 1
    // bytes. Advances past the LF only when the line qualifies.
    bool ReadLine(std::size_t limit, std::string_view& line);
    bool ReadHeaderLines(std::int32_t& header1, std::int32_t& header2);

    std::string m_Bytes; // the open file's bytes
    std::size_t m_Pos = 0;
    bool m_Open = false;
    std::span<const std::string> m_Keys;
    std::string m_PairText;
    std::string m_Out; // the file being written
    FavoriteFileErrorT m_Error = FavoriteFileErrorT::None;
};

// The favorites text form of option over keys, as the writer builds its pairs (tabs and line breaks of
// values as spaces, keys without a value text left out, nor the keys a file never carries); with
// includeAuthenticationKeys the five authentication keys and the passwords are included. Not bounded by the
// pair budget: for comparing two settings.
std::string BuildFavoriteOptionText(const ddb::CPrintOption& option, std::span<const std::string> keys,
                                    bool includeAuthenticationKeys);

// Reads a header number: leading blanks, an optional sign, then digits up to the first other byte; no digits
// give 0; values beyond the int32 range saturate.
std::int32_t ParseHeaderNumber(std::string_view text) noexcept;

} // namespace favorites
