#pragma once
// The user-interface plug-in's data folders: under the machine's common documents folder (the Windows folder
// before Windows NT 6.0) the folder of string IDS_PRODUCT_FOLDER ("Korlund\Quillon RS"), then "M5200Q" with
// "favorite", "profile", "SpotColor" and "SpotColor\User". Paths are process code-page bytes, at most 259
// bytes; a part that would make a path longer is left off. An empty path means the base folder could not be
// had.
#include "favorites/FavoriteName.h"
#include "platform/Override.h"

#include <string>
#include <string_view>

inline constexpr std::size_t kDataPathMax = 259;

std::string GetModelDataFolder();
std::string GetFavoriteFolder();
std::string GetProfileFolder();
std::string GetSpotColorFolder();
std::string GetUserSpotColorFolder();

// The same paths, after creating every missing level.
std::string EnsureFavoriteFolder();
std::string EnsureProfileFolder();
std::string EnsureSpotColorFolder();
std::string EnsureUserSpotColorFolder();

// Creates favorite, profile, SpotColor and SpotColor\User in this order; 1 when all four have a path, else 0.
int CreateDataFolders();
// Creates every missing level of the path (at each separator and at the end); failures are not reported.
int CreateFolderPath(std::string_view path);
bool FolderExists(const std::string& path);
bool CreateFolder(const std::string& path);

// 1 when a single-byte character of the text is in the set (double-byte characters are skipped whole), else
// 0.
int HasForbiddenChar(std::string_view text, std::string_view set);
// The characters a favorite name must not hold.
inline constexpr std::string_view kFavoriteNameForbiddenChars = favorites::NameForbiddenChars;

// The base folder: the system's answer unless a test set another; empty when it cannot be had.
std::string GetDataBaseFolder();

namespace detail {
platform::OverrideSlot<std::string>& DataBaseFolderOverride();
}
// Test seam: while it lives, GetDataBaseFolder answers `folder`.
class ScopedDataBaseFolder : platform::ScopedOverride<std::string> {
public:
    explicit ScopedDataBaseFolder(std::string folder)
        : ScopedOverride(detail::DataBaseFolderOverride(), std::move(folder)) {}
};
