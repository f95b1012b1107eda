#include "favorites/FavoriteFile.h"

#include "optionmodel/OptionAccess.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_set>
#include <utility>

namespace favorites {
namespace {

constexpr std::string_view kDefaultExtension = ".pfj";
constexpr std::string_view kDefaultCommentPrefix = "Comment=";

std::string StringOr(unsigned id, std::string_view fallback) {
    std::string text = platform::LoadResString(id);
    return text.empty() ? std::string(fallback) : text;
}

// A text as the file may hold it: tab, CR and LF (which would end an entry or a line) become spaces.
void AppendFlattened(std::string& out, std::string_view text) {
    for (const char c : text)
        out.push_back(c == '\t' || c == '\r' || c == '\n' ? ' ' : c);
}

// One entry as the reader frames it, from pos: its key is every byte but a tab before the first "=", its
// value every byte up to the first tab after that "=", which ends the entry. nullopt when the end of the text
// cuts the entry off before that tab (with or without its "=").
struct EntrySpan {
    std::size_t eq;  // the "=" after the key
    std::size_t tab; // the tab that ends the value
};
std::optional<EntrySpan> NextEntry(std::string_view text, std::size_t pos) {
    const std::size_t eq = text.find('=', pos);
    if (eq == std::string_view::npos)
        return std::nullopt;
    const std::size_t tab = text.find('\t', eq + 1);
    if (tab == std::string_view::npos)
        return std::nullopt;
    return EntrySpan{eq, tab};
}

// Whether the bytes before an entry's "=" are key as the reader takes them: with their tabs passed over.
bool IsKeyOf(std::string_view keyBytes, std::string_view key) {
    std::size_t matched = 0;
    for (const char c : keyBytes) {
        if (c == '\t')
            continue;
        if (matched == key.size() || c != key[matched])
            return false;
        ++matched;
    }
    return matched == key.size();
}

// The entry of key in a pair text from pos on, as the reader frames the text, so that the reader takes what
// is put there under that key (a key with "=" inside another entry's value is never taken, nor is a key
// after a tab inside another entry's key). [start, tab) is the entry from its first byte that is not a tab
// to the tab that ends its value.
struct FoundEntry {
    std::size_t start;
    std::size_t tab;
};
std::optional<FoundEntry> FindEntry(std::string_view text, std::string_view key, std::size_t pos = 0) {
    while (const auto entry = NextEntry(text, pos)) {
        if (IsKeyOf(text.substr(pos, entry->eq - pos), key))
            return FoundEntry{text.find_first_not_of('\t', pos), entry->tab};
        pos = entry->tab + 1;
    }
    return std::nullopt;
}

// Takes an entry out of text with the tab that ends it and the second tab of its pair, so that the entries
// around it stay as they were.
void EraseEntry(std::string& text, const FoundEntry& entry) {
    std::size_t end = entry.tab + 1;
    if (end < text.size() && text[end] == '\t')
        ++end;
    text.erase(entry.start, end - entry.start);
}

// KEY=VALUE as a file holds it (tabs and line breaks of the value as blanks); nullopt when the key or the
// entry are over their limits, or the key holds a byte that would end it early ("=" or a tab).
std::optional<std::string> MakeEntry(std::string_view key, std::string_view value) {
    if (key.empty() || key.size() > KeyLimit || key.find_first_of("=\t") != std::string_view::npos)
        return std::nullopt;
    std::string entry;
    entry.reserve(key.size() + 1 + value.size());
    entry.append(key);
    entry.push_back('=');
    AppendFlattened(entry, value);
    if (entry.size() > EntryLimit)
        return std::nullopt;
    return entry;
}

// SetPair's step on any text: 0 when MakeEntry refuses the pair or the result would exceed limit. The key's
// entry keeps its place; a later entry of the same key (a hand-edited file), which the reader would take
// over it, goes.
int PutPair(std::string& text, std::string_view key, std::string_view value, std::size_t limit) {
    const auto entry = MakeEntry(key, value);
    if (!entry)
        return 0;
    const auto found = FindEntry(text, key);
    if (!found) {
        if (text.size() + entry->size() + 2 > limit)
            return 0;
        text.append(*entry);
        text.append("\t\t");
        return 1;
    }
    std::string updated = text;
    updated.replace(found->start, found->tab - found->start, *entry);
    const std::size_t after = found->start + entry->size() + 1;
    while (const auto later = FindEntry(updated, key, after))
        EraseEntry(updated, *later);
    if (updated.size() > limit)
        return 0;
    text = std::move(updated);
    return 1;
}

// The pairs of a file that ends inside its last entry (cut off before the tab that ends it) without that
// entry: the reader drops a cut entry, so the rewrite drops it too, with or without its "=" and wherever it
// was cut (inside a double-byte character, or after a tab inside its key, which the reader passes over).
// What goes starts where the reader starts that entry, after the tabs that end the last complete one.
// Closing it instead would make its shortened value an entry read from then on, and leaving any of it would
// run the pair appended after it into its key or value.
void DropCutEntry(std::string& pairs) {
    std::size_t end = 0;
    while (const auto entry = NextEntry(pairs, end))
        end = entry->tab + 1;
    const std::size_t cut = pairs.find_first_not_of('\t', end);
    if (cut != std::string::npos)
        pairs.erase(cut);
}

// The value text of key in option (favorites-file form); nullopt when the key gives none.
std::optional<std::string> ValueOf(std::string_view key, const ddb::CPrintOption& option) {
    return GetPrintOptionByKey(key, option, true);
}

} // namespace

bool IsAuthenticationKey(std::string_view key) noexcept {
    return std::find(std::begin(AuthenticationKeys), std::end(AuthenticationKeys), key) !=
           std::end(AuthenticationKeys);
}

bool IsPasswordKey(std::string_view key) noexcept {
    return std::find(std::begin(PasswordKeys), std::end(PasswordKeys), key) != std::end(PasswordKeys);
}

bool IsKeptOutOfFiles(std::string_view key) noexcept {
    return IsAuthenticationKey(key) || IsPasswordKey(key);
}

std::string GetFavoriteExtension() {
    return StringOr(IDS_FAVORITE_EXTENSION, kDefaultExtension);
}

std::string GetCommentPrefix() {
    return StringOr(IDS_FAVORITE_COMMENT_PREFIX, kDefaultCommentPrefix);
}

std::string MakeFavoritePath(std::string_view folder, std::string_view name) {
    return platform::JoinPath(std::string(folder), std::string(name) + GetFavoriteExtension());
}

std::int32_t ParseHeaderNumber(std::string_view text) noexcept {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), kLimit);
    if (negative)
        return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, kLimit - 1));
}

std::string BuildFavoriteOptionText(const ddb::CPrintOption& option, std::span<const std::string> keys,
                                    bool includeAuthenticationKeys) {
    // The pairs as SetPair puts them into an empty text, in one pass: a key listed again keeps its first
    // entry, which already holds its value.
    std::string text;
    std::unordered_set<std::string_view> put;
    for (const std::string& key : keys) {
        if ((!includeAuthenticationKeys && IsKeptOutOfFiles(key)) || !put.insert(key).second)
            continue;
        const auto value = ValueOf(key, option);
        if (const auto entry = value ? MakeEntry(key, *value) : std::nullopt) {
            text.append(*entry);
            text.append("\t\t");
        }
    }
    return text;
}

// --- reading ---

int CFavoriteFile::Open(const std::string& path) {
    Close();
    auto bytes = platform::ReadFileBytes(path, MaxFileBytes);
    if (!bytes) {
        m_Error = FavoriteFileErrorT::Open;
        return 0;
    }
    Attach(std::move(*bytes));
    return 1;
}

void CFavoriteFile::Attach(std::string bytes) {
    m_Bytes = std::move(bytes);
    m_Pos = 0;
    m_Open = true;
    m_Error = FavoriteFileErrorT::None;
}

void CFavoriteFile::Close() noexcept {
    m_Bytes.clear();
    m_Bytes.shrink_to_fit();
    m_Pos = 0;
    m_Open = false;
}

bool CFavoriteFile::ReadLine(std::size_t limit, std::string_view& line) {
    const std::string_view rest = std::string_view(m_Bytes).substr(m_Pos);
    const std::size_t lf = rest.substr(0, limit + 1).find('\n');
    if (lf == std::string_view::npos)
        return false;
    line = rest.substr(0, lf);
    m_Pos += lf + 1;
    return true;
}

bool CFavoriteFile::ReadHeaderLines(std::int32_t& header1, std::int32_t& header2) {
    std::string_view line;
    if (!ReadLine(HeaderLineLimit, line))
        return false;
    header1 = ParseHeaderNumber(line);
    if (!ReadLine(HeaderLineLimit, line))
        return false;
    header2 = ParseHeaderNumber(line);
    return true;
}

int CFavoriteFile::ReadDigitLine(std::string& digit) {
    const std::size_t mark = m_Pos;
    std::string_view line;
    if (m_Open && ReadLine(HeaderLineLimit, line) && line.size() == 1 && line[0] >= '0' && line[0] <= '9') {
        digit.assign(1, line[0]);
        return 1;
    }
    m_Pos = mark;
    digit.clear();
    return 0;
}

int CFavoriteFile::ReadCommentLine(std::string& comment) {
    const std::size_t mark = m_Pos;
    const std::string prefix = GetCommentPrefix();
    std::string_view line;
    if (m_Open && ReadLine(CommentLineLimit, line) && line.starts_with(prefix)) {
        const std::string_view text = line.substr(prefix.size());
        comment.assign(text.substr(0, platform::FitBytes(text, CommentLimit)));
        return 1;
    }
    m_Pos = mark;
    comment.clear();
    return 0;
}

int CFavoriteFile::ReadOptions(CFavoriteSetting* favorite) {
    if (favorite == nullptr)
        return 0;
    const std::string_view bytes(m_Bytes);
    char key[KeyLimit + 1];
    char value[ValueLimit + 1];
    std::size_t pos = m_Pos;
    while (const auto entry = NextEntry(bytes, pos)) {
        const std::size_t keyStart = std::exchange(pos, entry->tab + 1);
        std::size_t keyLength = 0;
        bool overlong = false;
        for (std::size_t at = keyStart; at < entry->eq; ++at) {
            if (bytes[at] == '\t')
                continue;
            if (keyLength == KeyLimit) {
                overlong = true;
                break;
            }
            key[keyLength++] = bytes[at];
        }
        const std::size_t valueLength = entry->tab - entry->eq - 1;
        if (overlong || valueLength > ValueLimit)
            continue;
        const std::string_view keyText(key, keyLength);
        if (keyLength == 0 || IsKeptOutOfFiles(keyText))
            continue;
        std::memcpy(value, bytes.data() + entry->eq + 1, valueLength);
        value[valueLength] = '\0';
        AccessPrintOptionByKey(keyText, std::span<char>(value, valueLength + 1), favorite->m_PrintOption, 1,
                               1);
    }
    m_Pos = bytes.size();
    return 1;
}

int CFavoriteFile::Read(CFavoriteSetting* favorite) {
    int result = 0;
    std::int32_t header1 = 0;
    std::int32_t header2 = 0;
    if (!m_Open) {
        m_Error = FavoriteFileErrorT::Open;
    } else if (favorite == nullptr) {
        m_Error = FavoriteFileErrorT::None;
    } else if (!ReadHeaderLines(header1, header2)) {
        m_Error = FavoriteFileErrorT::Header;
    } else {
        favorite->m_HeaderValue1 = header1;
        favorite->m_HeaderValue2 = header2;
        std::string text;
        if (ReadDigitLine(text))
            favorite->m_HeaderValue3 = text[0] - '0';
        if (ReadCommentLine(text))
            favorite->m_Comment.AssignBytes(text);
        result = ReadOptions(favorite);
    }
    Close();
    return result;
}

// --- writing ---

int CFavoriteFile::SetPair(std::string_view key, std::string_view value) {
    return PutPair(m_PairText, key, value, PairTextLimit);
}

int CFavoriteFile::RemovePair(std::string_view key) {
    if (key.empty())
        return 0;
    const auto found = FindEntry(m_PairText, key);
    if (!found)
        return 0;
    EraseEntry(m_PairText, *found);
    return 1;
}

int CFavoriteFile::ReadRest(const std::string& path) {
    CFavoriteFile old;
    if (!old.Open(path)) {
        m_Error = FavoriteFileErrorT::Open;
        return 0;
    }
    std::int32_t header1 = 0;
    std::int32_t header2 = 0;
    if (!old.ReadHeaderLines(header1, header2))
        return 1; // not a favorites file: nothing of it is kept
    std::string skipped;
    old.ReadDigitLine(skipped);
    old.ReadCommentLine(skipped);
    m_PairText.assign(old.m_Bytes, old.m_Pos);
    DropCutEntry(m_PairText);
    for (const auto& keys : {std::span<const std::string_view>(AuthenticationKeys),
                             std::span<const std::string_view>(PasswordKeys)})
        for (const std::string_view key : keys) {
            while (RemovePair(key)) {
            }
        }
    if (m_PairText.size() > PairTextLimit) {
        m_PairText.clear();
        m_Error = FavoriteFileErrorT::Budget;
        return 0;
    }
    return 1;
}

int CFavoriteFile::WriteComment(std::string_view comment) {
    m_Out.append(GetCommentPrefix());
    AppendFlattened(m_Out, comment);
    m_Out.push_back('\n');
    return 1;
}

int CFavoriteFile::WriteOptions(const CFavoriteSetting& favorite) {
    for (const std::string& key : m_Keys) {
        if (IsKeptOutOfFiles(key))
            continue;
        // Each key is asked on its own: a key without a value text is left out, never given another's value.
        const auto value = ValueOf(key, favorite.m_PrintOption);
        if (!value)
            continue;
        if (!SetPair(key, *value)) {
            m_Error = FavoriteFileErrorT::Budget;
            return 0;
        }
    }
    if (m_PairText.empty()) {
        m_Error = FavoriteFileErrorT::NoPairs;
        return 0;
    }
    m_Out.append(m_PairText);
    return 1;
}

int CFavoriteFile::Write(const CFavoriteSetting& favorite, const std::string& path) {
    Close();
    m_Error = FavoriteFileErrorT::None;
    m_Out.clear();
    if (platform::FileExists(path) && !ReadRest(path))
        return 0;
    char number[16];
    for (const std::int32_t header :
         {favorite.m_HeaderValue1, favorite.m_HeaderValue2, favorite.m_HeaderValue3}) {
        const auto end = std::to_chars(number, number + sizeof number, header).ptr;
        m_Out.append(number, end);
        m_Out.push_back('\n');
    }
    WriteComment(favorite.m_Comment.View());
    const int pairs = WriteOptions(favorite);
    if (!pairs && m_Error == FavoriteFileErrorT::Budget)
        return 0;
    if (!platform::WriteFileAtomic(path, m_Out)) {
        m_Error = FavoriteFileErrorT::Write;
        return 0;
    }
    return pairs;
}

} // namespace favorites
