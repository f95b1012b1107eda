#include "settingsui/FavoriteExports.h"

#include "platform/Strings.h"
#include "settingsui/FavoriteSummaryDialog.h"
#include "settingsui/PrintOptionSetting.h"

#include <cstdint>
#include <cstring>

namespace settingsui {
namespace {

// Zeroes the reserved bytes of an element that no member covers (after the code-page byte, after the
// extension, after the last header number): the receiver reads only named fields, but nothing of this
// library's heap may travel in them.
void ClearReservedBytes(CFavoriteSetting& element) {
    auto clear = [](const void* from, const void* to) {
        auto* begin = static_cast<char*>(const_cast<void*>(from));
        std::memset(begin, 0, static_cast<std::size_t>(static_cast<const char*>(to) - begin));
    };
    ddb::CPrintOption& option = element.m_PrintOption;
    clear(&option.m_CodePage932 + 1, &option.m_Extension);
    clear(&option.m_Extension + 1, &element.m_Name);
    clear(&element.m_HeaderValue3 + 1, &element + 1);
}

// A new array of copies of the list, made with this library's array allocation.
CFavoriteSetting* MakeArray(const std::vector<CFavoriteSetting>& list) {
    auto* array = new CFavoriteSetting[list.size()];
    for (std::size_t i = 0; i < list.size(); ++i) {
        array[i] = list[i];
        ClearReservedBytes(array[i]);
    }
    return array;
}

void FreeArray(CFavoriteSetting*& array) {
    delete[] array;
    array = nullptr;
}

} // namespace

std::string TextOrStringId(const char* argument) {
    const auto value = reinterpret_cast<std::uintptr_t>(argument);
    if (value == 0)
        return {};
    if (value <= 0xFFFF)
        return platform::LoadResString(static_cast<unsigned>(value));
    return argument;
}

std::vector<CFavoriteSetting> CopyFavoriteRecords(const void* records, int count) {
    std::vector<CFavoriteSetting> list;
    if (records == nullptr || count < 1)
        return list;
    const auto* elements = static_cast<const CFavoriteSetting*>(records);
    list.reserve(static_cast<std::size_t>(count));
    // The copy constructor takes the named fields only: the caller's class pointers never cross over.
    for (int i = 0; i < count; ++i)
        list.emplace_back(elements[i]);
    return list;
}

void FreeFavoriteArrays(FavoriteArrays& arrays) {
    FreeArray(arrays.list);
    FreeArray(arrays.deleted);
}

int RunFavoriteSummary(const FavoriteSummaryRequest& request, FavoriteArrays& arrays) {
    if (request.favoriteCount == nullptr || request.deletedCount == nullptr || request.current == nullptr ||
        request.defaults == nullptr || request.driverDir == nullptr)
        return 0;
    std::vector<CFavoriteSetting> favorites = CopyFavoriteRecords(request.favorites, *request.favoriteCount);
    std::vector<CFavoriteSetting> deleted = CopyFavoriteRecords(request.deleted, *request.deletedCount);
    std::string pageInfoKey;
    if (!BuildPageInfoKey(pageInfoKey, request.driverDir))
        return 0;
    CFavoriteSummaryDialog dialog(
        &favorites, request.current, request.defaults, pageInfoKey, TextOrStringId(request.favoriteDir),
        &deleted, TextOrStringId(request.profileFile),
        request.parent != nullptr ? CWnd::FromHandle(request.parent) : nullptr, request.notifyWnd);
    if (dialog.DoModal() != IDOK)
        return 0;
    FreeFavoriteArrays(arrays);
    arrays.list = MakeArray(favorites);
    *request.favoriteCount = static_cast<int>(favorites.size());
    arrays.deleted = MakeArray(deleted);
    *request.deletedCount = static_cast<int>(deleted.size());
    return 1;
}

} // namespace settingsui
