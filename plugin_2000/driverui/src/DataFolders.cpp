/*
 * Builds the driver's data folder paths: a base folder, then the product folder from the
 * resources, the model folder and one subfolder per kind of data. The base comes from the override
 * slot when that slot is set, and otherwise from the build's system folder. Every path is held to
 * kDataPathMax bytes: parts that do not fit are cut or dropped, and an empty base makes every
 * derived path empty. The Ensure functions and CreateDataFolders create the folders level by level
 * through CreateFolderPath. HasForbiddenChar checks the single-byte characters of a text against a
 * set.
 */
#include "driverui/DataFolders.h"

#include "platform/CodePage.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"


namespace detail {
// Defined once per build; the POSIX build returns an empty folder and '/'.
std::string SystemDataBaseFolder();
char PathSeparator();

// A function-local static, so the slot exists from the first call and every caller shares the same
// one.
platform::OverrideSlot<std::string>& DataBaseFolderOverride() {
    static platform::OverrideSlot<std::string> slot;
    return slot;
}
} // namespace detail

namespace {

constexpr unsigned kProductFolderStringId = IDS_PRODUCT_FOLDER;

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Appends separator and part when the whole path still fits.
void AppendPart(std::string& path, std::string_view part) {
    // When the part does not fit, the path is left as it was and no separator is added, so callers
    // get a shorter path that still ends cleanly.
    if (path.size() + 1 + part.size() <= kDataPathMax) {
        path += detail::PathSeparator();
        path += part;
    }
}

// A relative folder text of the resources ("a\b") with the build's separators; trail bytes stay as they are.
std::string WithBuildSeparators(std::string_view text) {
    std::string out(text);
    for (std::size_t at = platform::FindByte(out, '\\'); at != std::string::npos;
         at = platform::FindByte(out, '\\', at + 1))
        out[at] = detail::PathSeparator();
    return out;
}

// An empty model folder stays empty instead of becoming a bare subfolder, and an empty subfolder
// returns the model folder itself.
std::string ModelFolderWith(std::string_view subfolder) {
    std::string path = GetModelDataFolder();
    if (!path.empty() && !subfolder.empty())
        AppendPart(path, WithBuildSeparators(subfolder));
    return path;
}

// The path is returned even when creating a level failed, so a non-empty result only means the
// path could be built.
std::string Ensured(std::string path) {
    if (!path.empty())
        CreateFolderPath(path);
    return path;
}

} // namespace

std::string GetDataBaseFolder() {
    std::string forced = detail::DataBaseFolderOverride().Get();
    // On the POSIX build the system folder is empty, so without an override every data folder
    // comes out empty.
    return !forced.empty() ? forced : detail::SystemDataBaseFolder();
}

std::string GetModelDataFolder() {
    std::string path = GetDataBaseFolder();
    // A base longer than the limit gives an empty path rather than a cut one.
    if (path.size() > kDataPathMax)
        return {};
    if (path.empty())
        return path;
    // The product folder is cut to what is left of the buffer, the model folder only added whole.
    const std::string product = WithBuildSeparators(platform::LoadResString(kProductFolderStringId));
    // Example: a base of kDataPathMax - 3 bytes gets the separator and at most 2 bytes of the
    // product folder. The model folder, which needs 7 more bytes, is then left off.
    if (path.size() + 1 < kDataPathMax) {
        path += detail::PathSeparator();
        path += product.substr(0, platform::FitBytes(product, kDataPathMax - path.size()));
    }
    AppendPart(path, "M5200Q");
    return path;
}

std::string GetFavoriteFolder() {
    return ModelFolderWith("favorite");
}
std::string GetProfileFolder() {
    return ModelFolderWith("profile");
}
std::string GetSpotColorFolder() {
    return ModelFolderWith("SpotColor");
}
std::string GetUserSpotColorFolder() {
    return ModelFolderWith("SpotColor\\User");
}

std::string EnsureFavoriteFolder() {
    return Ensured(GetFavoriteFolder());
}
std::string EnsureProfileFolder() {
    return Ensured(GetProfileFolder());
}
std::string EnsureSpotColorFolder() {
    return Ensured(GetSpotColorFolder());
}
std::string EnsureUserSpotColorFolder() {
    return Ensured(GetUserSpotColorFolder());
}

// Each folder is tried even when an earlier one came out empty. The result is 1 only when all four
// paths are non-empty, whether or not their creation worked.
int CreateDataFolders() {
    const bool favorite = !EnsureFavoriteFolder().empty();
    const bool profile = !EnsureProfileFolder().empty();
    const bool spotColor = !EnsureSpotColorFolder().empty();
    const bool userSpotColor = !EnsureUserSpotColorFolder().empty();
    return favorite && profile && spotColor && userSpotColor ? 1 : 0;
}

int CreateFolderPath(std::string_view path) {
    // The loop runs up to and including the end, so the full path is the last level handled. A
    // lead byte skips its trail byte, which may equal a separator. Example: C:\a\b gives C:
    // (skipped), then C:\a, then C:\a\b.
    for (std::size_t i = 0; i <= path.size();) {
        if (i == path.size() || IsSeparator(path[i])) {
            const std::string level(path.substr(0, i));
            // A root ("" or "C:") is no folder to create.
            if (!level.empty() && level.back() != ':' && !FolderExists(level))
                CreateFolder(level);
            if (i == path.size())
                break;
            ++i;
            continue;
        }
        i += platform::IsLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size() ? 2 : 1;
    }
    // Returns 1 whatever CreateFolder reported.
    return 1;
}

// Returns 1 at the first single-byte character found in set, otherwise 0. A lead byte in the last
// position moves i past the text, which ends the loop.
int HasForbiddenChar(std::string_view text, std::string_view set) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (platform::IsLeadByte(static_cast<unsigned char>(text[i]))) {
            ++i; // the trail byte belongs to the character, whatever its code
            continue;
        }
        if (set.find(text[i]) != std::string_view::npos)
            return 1;
    }
    return 0;
}
