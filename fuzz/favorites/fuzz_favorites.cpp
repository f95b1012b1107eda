// Feeds outside bytes to the favorites file reader as a whole file, then keeps its pairs the way a rewrite
// does and puts a few keys into them. Checks what the reader and the pair text promise: the authentication
// settings stay off, the comment stays within its field, and the pair text never exceeds its budget.
// Then rewrites the bytes as an old favorites file. A file cut off inside its last entry (the bytes after its
// last tab) reads, by the reader's rule, as the same file without that piece: the check expects the cut file
// to read and to be rewritten exactly as that file does, byte for byte.
#include "favorites/FavoriteFile.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"
#include "platform/Files.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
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

// A folder of this process for the files of the rewrites.
const std::string& WorkFolder() {
    static const std::string folder = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("fuzz_favorites_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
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

struct Rewrite {
    int result = 0;
    std::string bytes; // the file afterwards
};

// Writes `old` to `name` in the work folder and rewrites it with favorite over keys.
Rewrite RewriteFile(const std::string& name, const std::string& old, const CFavoriteSetting& favorite,
                    const std::vector<std::string>& keys) {
    const std::string path = platform::JoinPath(WorkFolder(), name);
    Check(platform::WriteFileAtomic(path, old));
    favorites::CFavoriteFile file;
    file.SetKeyList(keys);
    Rewrite rewrite;
    rewrite.result = file.Write(favorite, path);
    rewrite.bytes = platform::ReadFileBytes(path, favorites::MaxFileBytes).value_or("<unreadable>");
    return rewrite;
}

// The rewrite of a file cut off inside its last entry, against the reader's rule.
void CheckTheRewriteOfACutFile(const std::string& bytes) {
    const std::size_t lastTab = bytes.rfind('\t');
    if (bytes.empty() || lastTab == bytes.size() - 1)
        return; // the file ends with an entry's tab: nothing is cut
    // A piece with a line feed ends a header or comment line that the file without it lacks: such a file is
    // read otherwise (a comment line without its line feed is read as pairs), it is not cut inside an entry.
    if (bytes.find('\n', lastTab == std::string::npos ? 0 : lastTab + 1) != std::string::npos)
        return;
    const std::string whole = lastTab == std::string::npos ? std::string() : bytes.substr(0, lastTab + 1);
    const ReadBack cut = Read(bytes);
    const ReadBack uncut = Read(whole);
    // The lines before the pairs read the same; the piece after the last tab is no entry (the reader's rule).
    Check(SameRead(cut, uncut));
    if (!cut.result)
        return; // no header lines: no pairs
    Check(favorites::BuildFavoriteOptionText(cut.favorite.m_PrintOption, AllKeys(), true) ==
          favorites::BuildFavoriteOptionText(uncut.favorite.m_PrintOption, AllKeys(), true));

    // A favorite with a few keys and values of the input, as a page or the summary writes one.
    const auto keys = optionmodel::GetOptionKeyTable();
    std::vector<std::string> written;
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
    const Rewrite fromCut = RewriteFile("cut.pfj", bytes, favorite, written);
    const Rewrite fromWhole = RewriteFile("whole.pfj", whole, favorite, written);
    Check(fromCut.result == fromWhole.result);
    if (fromCut.result)
        Check(fromCut.bytes == fromWhole.bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CFavoriteSetting favorite;
    favorites::CFavoriteFile file;
    file.Attach(bytes);
    file.Read(&favorite);
    Check(!file.IsOpen());
    Check(favorite.m_Comment.View().size() <= favorites::CommentLimit);
    for (const std::string_view key : favorites::AuthenticationKeys) {
        const auto value = GetPrintOptionByKey(key, favorite.m_PrintOption, true);
        Check(!value || value->empty() || *value == "0");
    }

    // The bytes as the pairs of an old file: authentication entries removed, then keys put in place.
    favorites::CFavoriteFile writer;
    writer.Attach(std::string());
    writer.ClearPairText();
    for (std::size_t at = 0; at < bytes.size() && at < favorites::PairTextLimit; at += 97) {
        const std::string_view key = std::string_view(bytes).substr(at, 1 + bytes[at] % 12);
        const std::string_view value = std::string_view(bytes).substr(at, bytes[at] % 40);
        writer.SetPair(key, value);
        Check(writer.GetPairText().size() <= favorites::PairTextLimit);
    }
    for (const std::string_view key : favorites::AuthenticationKeys) {
        while (writer.RemovePair(key)) {
        }
    }
    const std::string text = writer.GetPairText();
    for (const std::string_view key : favorites::AuthenticationKeys) {
        const std::string entry = std::string(key) + "=";
        Check(!text.starts_with(entry) && text.find("\t" + entry) == std::string::npos);
    }

    CheckTheRewriteOfACutFile(bytes);
    return 0;
}
