// Feeds outside bytes to the favorites file reader as a whole file, then keeps its pairs the way a rewrite
// does and puts a few keys into them. Checks what the reader and the pair text promise: the authentication
// settings stay off, the comment stays within its field, and the pair text never exceeds its budget.
#include "favorites/FavoriteFile.h"
#include "optionmodel/OptionAccess.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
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
    return 0;
}
