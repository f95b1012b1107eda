// Feeds outside bytes to the favorites file reader as a whole file, then keeps its pairs the way a rewrite
// does and puts a few keys into them. Checks what the reader and the pair text promise: the authentication
// settings stay off, the comment stays within its field, and the pair text never exceeds its budget.
// Then rewrites the bytes as an old favorites file with a few keys of a favorite, and checks:
// - the rewrite reads back with every pair under its own key: each written key with the favorite's value,
//   every other key with the value the old file gave it;
// - a file cut off inside its last entry (whatever follows the end of its last complete entry, by the
//   reader's framing, below) reads and is rewritten exactly as the same file without that piece.
// The files of the rewrites go into a folder of this process, which is removed when the fuzzer ends.
#include "favorites/FavoriteFile.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"
#include "platform/Files.h"

#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

namespace {

// A folder of this process for the files of the rewrites; empty until the first rewrite makes it.
std::string& WorkFolderPath() {
    static std::string path;
    return path;
}

void RemoveWorkFolder() {
    if (WorkFolderPath().empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(WorkFolderPath(), ignored);
}

const std::string& WorkFolder() {
    std::string& path = WorkFolderPath();
    if (path.empty()) {
        path = (std::filesystem::temp_directory_path() / ("fuzz_favorites_" + std::to_string(::getpid())))
                   .string();
        std::filesystem::create_directories(path);
        // Removed when the fuzzer exits (its time is up), fails a check below or stops at a sanitizer's
        // report; libFuzzer's own ends (a time-out, an interrupt) leave it.
        std::atexit(RemoveWorkFolder);
        __sanitizer_set_death_callback(RemoveWorkFolder);
    }
    return path;
}

void Check(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_favorites: %s\n", what);
    RemoveWorkFolder();
    std::abort();
}

// Every key the record knows, to compare two reads whole.
const std::vector<std::string>& AllKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const auto& info : optionmodel::GetOptionKeyTable())
            all.emplace_back(info.key);
        return all;
    }();
    return keys;
}

// The field of the record that a key names; two keys of one field are one option under two names
// ("CL_STYLE" and "CL_OUTIT").
using Field = std::tuple<bool, std::uint16_t, std::uint16_t>;
Field FieldOf(const optionmodel::OptionKeyInfo& info) {
    using optionmodel::OptionKindT;
    const bool extension =
        info.kind == OptionKindT::ExtensionText || info.kind == OptionKindT::ExtensionByteFlag;
    return {extension, info.offset, info.aux};
}

// How many keys name each field.
const std::map<Field, int>& KeysOfField() {
    static const std::map<Field, int> counts = [] {
        std::map<Field, int> all;
        for (const auto& info : optionmodel::GetOptionKeyTable())
            ++all[FieldOf(info)];
        return all;
    }();
    return counts;
}

// The reader's framing of a file, written here from the format apart from the reader: lines 1 and 2 (each
// ended by its line feed within 256 bytes), the optional digit line (one digit) and comment line (the prefix,
// its line feed within 266 bytes), then entries, each up to the first tab after its first "=" (a tab before
// the "=" belongs to no key). Whatever follows the last complete entry is cut off: no entry.
struct Framing {
    bool header = false;      // lines 1 and 2 qualify: the file has pairs
    std::size_t pairs = 0;    // where the pairs start
    std::size_t entryEnd = 0; // just after the tab that ends the last complete entry (pairs when none)
};

bool TakeLine(std::string_view bytes, std::size_t& pos, std::size_t limit, std::string_view& line) {
    const std::size_t lf = bytes.substr(pos, limit + 1).find('\n');
    if (lf == std::string_view::npos)
        return false;
    line = bytes.substr(pos, lf);
    pos += lf + 1;
    return true;
}

Framing Frame(std::string_view bytes) {
    Framing framing;
    std::size_t pos = 0;
    std::string_view line;
    if (!TakeLine(bytes, pos, 255, line) || !TakeLine(bytes, pos, 255, line))
        return framing;
    framing.header = true;
    std::size_t at = pos;
    if (TakeLine(bytes, at, 255, line) && line.size() == 1 && line[0] >= '0' && line[0] <= '9')
        pos = at;
    at = pos;
    if (TakeLine(bytes, at, 265, line) && line.starts_with("Comment="))
        pos = at;
    framing.pairs = framing.entryEnd = pos;
    for (;;) {
        const std::size_t eq = bytes.find('=', framing.entryEnd);
        const std::size_t tab = eq == std::string_view::npos ? eq : bytes.find('\t', eq + 1);
        if (tab == std::string_view::npos)
            return framing;
        framing.entryEnd = tab + 1;
    }
}

struct ReadBack {
    int result = 0;
    CFavoriteSetting favorite;
};

ReadBack Read(const std::string& bytes) {
    ReadBack back;
    favorites::CFavoriteFile file;
    file.Attach(bytes);
    back.result = file.Read(&back.favorite);
    return back;
}

bool SameRead(const ReadBack& a, const ReadBack& b) {
    return a.result == b.result && a.favorite.m_HeaderValue1 == b.favorite.m_HeaderValue1 &&
           a.favorite.m_HeaderValue2 == b.favorite.m_HeaderValue2 &&
           a.favorite.m_HeaderValue3 == b.favorite.m_HeaderValue3 &&
           a.favorite.m_Comment.View() == b.favorite.m_Comment.View();
}

// The value text of key in favorite as a favorites file holds it (tabs and line breaks as blanks); "" for a
// key a file never carries or without a value text.
std::string Entry(const CFavoriteSetting& favorite, std::string_view key) {
    if (favorites::IsKeptOutOfFiles(key))
        return {};
    std::string value = GetPrintOptionByKey(key, favorite.m_PrintOption, true).value_or("");
    std::replace_if(
        value.begin(), value.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return value;
}

struct Rewrite {
    int result = 0;
    std::string bytes; // the file afterwards
};

// Writes `old` to `name` in the work folder and rewrites it with favorite over keys.
Rewrite RewriteFile(const std::string& name, const std::string& old, const CFavoriteSetting& favorite,
                    const std::vector<std::string>& keys) {
    const std::string path = platform::JoinPath(WorkFolder(), name);
    Check(platform::WriteFileAtomic(path, old), "the old file could not be written");
    favorites::CFavoriteFile file;
    file.SetKeyList(keys);
    Rewrite rewrite;
    rewrite.result = file.Write(favorite, path);
    rewrite.bytes = platform::ReadFileBytes(path, favorites::MaxFileBytes).value_or("<unreadable>");
    return rewrite;
}

// A favorite with a few keys and values of the input, as a page or the summary writes one.
CFavoriteSetting FavoriteOf(const std::string& bytes, std::vector<std::string>& written) {
    const auto keys = optionmodel::GetOptionKeyTable();
    CFavoriteSetting favorite;
    favorite.m_HeaderValue1 = favorites::AcceptedHeader1;
    favorite.m_HeaderValue2 = favorites::AcceptedHeader2;
    favorite.m_HeaderValue3 = static_cast<unsigned char>(bytes[0]) % 10;
    for (std::size_t i = 0; i < 3 && i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - 1 - i]);
        const std::string_view key = keys[(byte * 131u + i * 17u) % keys.size()].key;
        std::string value = bytes.substr(i, byte % 12);
        SetPrintOptionByKey(key, value, favorite.m_PrintOption, true);
        written.emplace_back(key);
    }
    return favorite;
}

// The rewrite of the input as an old favorites file, read back, and the rewrite of a file cut off inside its
// last entry, against the reader's rule.
void CheckTheRewrite(const std::string& bytes) {
    if (bytes.empty())
        return;
    std::vector<std::string> written;
    const CFavoriteSetting favorite = FavoriteOf(bytes, written);
    const Rewrite rewrite = RewriteFile("old.pfj", bytes, favorite, written);
    if (rewrite.result) {
        // Every pair reads back under its own key: the written keys with the favorite's values, the others
        // with what the old file gave them (a file that is no favorites file gives nothing: every key unset).
        // A field with two keys reads as the later of its entries gives it: it is left out when one of its
        // keys is written.
        const ReadBack old = Read(bytes);
        const ReadBack back = Read(rewrite.bytes);
        Check(back.result == 1, "the rewrite does not read");
        std::set<Field> writtenFields;
        for (const std::string& key : written)
            writtenFields.insert(FieldOf(*optionmodel::FindOptionKey(key)));
        for (const auto& info : optionmodel::GetOptionKeyTable()) {
            const std::string_view key = info.key;
            const bool isWritten = std::find(written.begin(), written.end(), key) != written.end();
            if (writtenFields.contains(FieldOf(info)) && (!isWritten || KeysOfField().at(FieldOf(info)) > 1))
                continue;
            const std::string got = Entry(back.favorite, key);
            const std::string expected = Entry(isWritten ? favorite : old.favorite, key);
            if (got != expected)
                std::fprintf(stderr, "fuzz_favorites: %.*s reads back as [%s], not [%s]\n",
                             static_cast<int>(key.size()), key.data(), got.c_str(), expected.c_str());
            Check(got == expected, isWritten ? "a written pair does not read back under its own key"
                                             : "a kept pair does not read back under its own key");
        }
    }

    const Framing framing = Frame(bytes);
    if (!framing.header)
        return; // no header lines: no pairs, nothing cut
    // Tabs after the last complete entry end no entry and start none: the cut piece begins after them.
    const std::size_t cut = bytes.find_first_not_of('\t', framing.entryEnd);
    if (cut == std::string::npos)
        return; // the file ends with an entry's tabs: nothing is cut
    const std::string whole = bytes.substr(0, cut);
    const ReadBack fromCut = Read(bytes);
    const ReadBack fromWhole = Read(whole);
    // The lines before the pairs read the same; the cut piece is no entry (the reader's rule).
    Check(SameRead(fromCut, fromWhole), "a cut file's lines read otherwise than without the cut piece");
    Check(favorites::BuildFavoriteOptionText(fromCut.favorite.m_PrintOption, AllKeys(), true) ==
              favorites::BuildFavoriteOptionText(fromWhole.favorite.m_PrintOption, AllKeys(), true),
          "a cut file's pairs read otherwise than without the cut piece");
    const Rewrite rewriteOfWhole = RewriteFile("whole.pfj", whole, favorite, written);
    Check(rewrite.result == rewriteOfWhole.result, "a cut file's rewrite ends otherwise");
    if (rewrite.result)
        Check(rewrite.bytes == rewriteOfWhole.bytes,
              "a cut file is rewritten otherwise than without the piece");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CFavoriteSetting favorite;
    favorites::CFavoriteFile file;
    file.Attach(bytes);
    file.Read(&favorite);
    Check(!file.IsOpen(), "the reader left the file open");
    Check(favorite.m_Comment.View().size() <= favorites::CommentLimit, "the comment is over its limit");
    for (const std::string_view key : favorites::AuthenticationKeys) {
        const auto value = GetPrintOptionByKey(key, favorite.m_PrintOption, true);
        Check(!value || value->empty() || *value == "0", "a file switched an authentication setting on");
    }

    // The bytes as the pairs of an old file: authentication entries removed, then keys put in place.
    favorites::CFavoriteFile writer;
    writer.Attach(std::string());
    writer.ClearPairText();
    for (std::size_t at = 0; at < bytes.size() && at < favorites::PairTextLimit; at += 97) {
        const std::string_view key = std::string_view(bytes).substr(at, 1 + bytes[at] % 12);
        const std::string_view value = std::string_view(bytes).substr(at, bytes[at] % 40);
        writer.SetPair(key, value);
        Check(writer.GetPairText().size() <= favorites::PairTextLimit, "the pair text is over its budget");
    }
    for (const std::string_view key : favorites::AuthenticationKeys) {
        while (writer.RemovePair(key)) {
        }
    }
    const std::string text = writer.GetPairText();
    for (const std::string_view key : favorites::AuthenticationKeys) {
        const std::string entry = std::string(key) + "=";
        Check(!text.starts_with(entry) && text.find("\t" + entry) == std::string::npos,
              "an authentication entry stays in the pair text");
    }

    CheckTheRewrite(bytes);
    return 0;
}
