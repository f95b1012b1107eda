/*
 * Keeps the standard settings, the current settings and the list of favorites, and stores
 * favorites as files in the favorite folder. A single manager lives in g_FavoriteSettingManager;
 * GetInstance or CreateInstance makes it and DeleteInstance destroys it. LoadDefaultSetting must
 * succeed before the standard settings can be applied: it reads the defaults file, writes it to
 * the session and rebuilds the current settings over it. A preset is applied by copying a favorite
 * or the standard settings into the current record, restoring the values a preset does not
 * replace, and writing the result to the session. IsModified compares the session's values with a
 * preset through their favorites text form.
 */
#include "driverui/FavoriteSettingManager.h"

#include "driverui/DataFolders.h"
#include "driverui/FolderListing.h"
#include "driverui/SettingExchange.h"
#include "favorites/FavoriteFile.h"
#include "favorites/FavoriteName.h"
#include "optionmodel/OptionValues.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "resources/StringIds.h"

#include <cctype>
#include <new>
#include <stdexcept>

namespace {

std::unique_ptr<CFavoriteSettingManager> g_FavoriteSettingManager;

// Paths compared without regard to ASCII case, double-byte characters byte for byte.
bool SameFolder(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        // A lead byte in the last position has no trail byte and is compared like a single-byte
        // character.
        if (platform::IsLeadByte(x) && i + 1 < a.size()) {
            if (x != y || a[i + 1] != b[i + 1])
                return false;
            ++i;
            continue;
        }
        if (std::tolower(x) != std::tolower(y))
            return false;
    }
    return true;
}

std::string PathOf(const ::CFavoriteSetting& favorite) {
    return favorites::MakeFavoritePath(favorite.m_Folder.View(), favorite.m_Name.View());
}

void CopyOptionObject(ddb::CPrintOption& to, const ddb::CPrintOption& from) {
    // Only these three members are copied; any other members of the target stay as they were.
    to.m_Record = from.m_Record;
    to.m_CodePage932 = from.m_CodePage932;
    to.m_Extension = from.m_Extension;
}

// The favorites text form over keys, the authentication settings and the passwords left out: every preset
// keeps the session's authentication settings (a favorites file never carries them), and no preset holds a
// password (a favorites file never carries one, and choosing a favorite keeps the user's), so neither is a
// change of a preset.
std::string ComparisonText(const ddb::CPrintOption& option, const std::vector<std::string>& keys) {
    std::vector<std::string> compared;
    compared.reserve(keys.size());
    for (const std::string& key : keys) {
        // Both sides of a comparison pass the same key list, so the kept keys line up in the two
        // texts.
        if (!favorites::IsKeptOutOfFiles(key))
            compared.push_back(key);
    }
    return favorites::BuildFavoriteOptionText(option, compared, true);
}

} // namespace

int ReadFavoriteFile(::CFavoriteSetting& favorite) {
    // An invalid name fails before any path is built from it.
    if (!favorites::IsValidFavoriteName(favorite.m_Name.View()))
        return 0;
    favorites::CFavoriteFile file;
    // Returns 1 only when the file opens and reads into favorite.
    return file.Open(PathOf(favorite)) && file.Read(&favorite) ? 1 : 0;
}

int WriteFavoriteFile(::CFavoriteSetting& favorite, const std::vector<std::string>& keys,
                      bool moveIntoFavoriteFolder) {
    if (!favorites::IsValidFavoriteName(favorite.m_Name.View()))
        return 0;
    if (moveIntoFavoriteFolder) {
        const std::string folder = GetFavoriteFolder();
        // The favorite's folder is changed in place, so the caller's object points at the favorite
        // folder afterward. A folder that matches apart from ASCII case is kept as written.
        if (!SameFolder(favorite.m_Folder.View(), folder))
            favorite.m_Folder.AssignBytes(folder);
    }
    favorites::CFavoriteFile file;
    file.SetKeyList(keys);
    // Only the options named in keys are written.
    return file.Write(favorite, PathOf(favorite));
}

void DeleteFavoriteFile(const ::CFavoriteSetting& favorite, bool onlyInsideFavoriteFolder) {
    if (!favorites::IsValidFavoriteName(favorite.m_Name.View()))
        return;
    if (onlyInsideFavoriteFolder && !SameFolder(favorite.m_Folder.View(), GetFavoriteFolder()))
        return;
    // The result of removing the file is not checked.
    platform::RemoveFile(PathOf(favorite));
}

int EnumFavoriteFiles(std::vector<std::string>& names) {
    names.clear();
    const std::string folder = GetFavoriteFolder();
    const std::string extension = favorites::GetFavoriteExtension();
    bool listed = false;
    const std::vector<std::string> files =
        folder.empty() ? std::vector<std::string>{} : ListFilesWithExtension(folder, extension, listed);
    if (!listed)
        return 0;
    for (const std::string& file : files) {
        // A short-name match of the search ("x.pfjx") is no favorites file.
        if (file.size() < extension.size() ||
            !SameFolder(std::string_view(file).substr(file.size() - extension.size()), extension))
            continue;
        const std::string name = file.substr(0, file.size() - extension.size());
        // Names longer than favorites::NameLimit are skipped.
        if (name.size() > favorites::NameLimit)
            continue;
        ::CFavoriteSetting favorite;
        favorite.m_Name.AssignBytes(name);
        favorite.m_Folder.AssignBytes(folder);
        // Each candidate is read in full, and only files whose header holds kFavoriteFormatNumber
        // are listed.
        if (ReadFavoriteFile(favorite) && favorite.m_HeaderValue2 == kFavoriteFormatNumber)
            names.push_back(name);
    }
    // Returns 1 once the folder could be listed, even when no file qualifies. Names keep the
    // listing's order.
    return 1;
}

CFavoriteSettingManager* CFavoriteSettingManager::GetInstance() {
    // nothrow new leaves the pointer null when allocation fails, and GetInstance then returns
    // null; the next call tries again.
    if (!g_FavoriteSettingManager)
        g_FavoriteSettingManager.reset(new (std::nothrow) CFavoriteSettingManager);
    return g_FavoriteSettingManager.get();
}

CFavoriteSettingManager* CFavoriteSettingManager::CreateInstance(const std::string& defaultsPath) {
    // Defaults are loaded only when this call makes the manager. An existing manager, including
    // one made by GetInstance, is returned and the path is ignored.
    if (g_FavoriteSettingManager)
        return g_FavoriteSettingManager.get();
    CFavoriteSettingManager* manager = GetInstance();
    // A failed load still returns the manager, with m_DefaultsLoaded left false.
    if (manager)
        manager->LoadDefaultSetting(defaultsPath);
    return manager;
}

void CFavoriteSettingManager::DeleteInstance() {
    g_FavoriteSettingManager.reset();
}

void CFavoriteSettingManager::SetOptionKeyList(const char* const* keys, int count) {
    // A null array leaves the current key list unchanged; a count of 0 or less empties it.
    if (!keys)
        return;
    m_OptionKeys.clear();
    // Null entries, and keys that IsCarriedOptionKey rejects, are dropped.
    for (int i = 0; i < count; ++i)
        if (keys[i] && IsCarriedOptionKey(keys[i]))
            m_OptionKeys.emplace_back(keys[i]);
}

int CFavoriteSettingManager::LoadDefaultSetting(const std::string& path) {
    morvek::CFavoriteSetting file;
    favorites::CFavoriteFile reader;
    // On failure, neither the standard nor the current settings change.
    if (!reader.Open(path) || !reader.Read(&file))
        return 0;
    CopyOptionObject(m_Default.m_PrintOption, file.m_PrintOption);
    // Writes the standard values to the session, then rebuilds the current settings from them and
    // from the session.
    m_Default.WriteToSession();
    ReadCurrentOverStandard();
    m_DefaultsLoaded = true;
    return 1;
}

void CFavoriteSettingManager::ResetToDefault() {
    CopyOptionObject(m_Current.m_PrintOption, m_Default.m_PrintOption);
}

bool CFavoriteSettingManager::TakeDefaultsUnreadNotice() {
    // Returns true once, the first time it is asked while the defaults are unread; every later
    // call returns false.
    if (m_DefaultsLoaded || m_DefaultsUnreadTold)
        return false;
    m_DefaultsUnreadTold = true;
    return true;
}

unsigned CFavoriteSettingManager::StandardSettingsMissingMessage() const noexcept {
    return m_NoOptionKeys ? IDS_DOCPROP_STANDARD_NO_OPTION_KEYS : IDS_DOCPROP_STANDARD_UNREAD;
}

bool CFavoriteSettingManager::ApplyPreset(int index) {
    // An index below 0 means the standard settings, which can only be applied once loaded. A
    // favorite index out of range throws from GetFavoriteSetting.
    if (index < 0 && !m_DefaultsLoaded)
        return false;
    // The session is read first so that kept holds the user's live values to restore.
    m_Current.ReadFromSession();
    const ddb::CPrintOption kept = m_Current.m_PrintOption;
    if (index < 0)
        ResetToDefault();
    else
        CopyOptionObject(m_Current.m_PrintOption, GetFavoriteSetting(index).m_PrintOption);
    // Authentication settings always stay those of the session, for favorites and the standard
    // settings alike.
    for (const std::string_view key : favorites::AuthenticationKeys)
        CopyOptionValue(&m_Current.m_PrintOption, &kept, key);
    // A favorite's file never holds a password, so a favorite keeps the user's; the standard settings
    // put the defaults file's passwords in place like every other option.
    if (index >= 0) {
        for (const std::string_view key : favorites::PasswordKeys)
            CopyOptionValue(&m_Current.m_PrintOption, &kept, key);
    }
    m_Current.WriteToSession();
    // As at opening: a favorite's file may hold a copy count or a paper tray, which the driver's own settings
    // decide.
    ReadCurrentOverStandard();
    return true;
}

void CFavoriteSettingManager::ReadCurrentOverStandard() {
    // The options the session does not carry stand at the standard settings in the current ones: the window
    // shows them so (disabled), and they are what a job gets for them.
    CopyOptionObject(m_Current.m_PrintOption, m_Default.m_PrintOption);
    // Reading after the copy lets every option the session carries replace the standard value; the
    // others keep it.
    m_Current.ReadFromSession();
}

int CFavoriteSettingManager::LoadFavoriteSettingList() {
    // The list is emptied first, so a failed enumeration leaves no favorites.
    m_Favorites.clear();
    std::vector<std::string> names;
    if (!EnumFavoriteFiles(names))
        return 0;
    const std::string folder = GetFavoriteFolder();
    for (const std::string& name : names) {
        morvek::CFavoriteSetting favorite;
        // Each favorite starts from the standard settings, so options a file does not hold keep
        // their standard values.
        CopyOptionObject(favorite.m_PrintOption, m_Default.m_PrintOption);
        favorite.m_Name.AssignBytes(name);
        favorite.m_Folder.AssignBytes(folder);
        // Files that fail to read here are skipped without notice.
        if (ReadFavoriteFile(favorite))
            m_Favorites.push_back(favorite);
    }
    return 1;
}

morvek::CFavoriteSetting& CFavoriteSettingManager::GetFavoriteSetting(int index) {
    // Negative indexes throw here, and at() throws for indexes past the end, so callers get either
    // an existing favorite or an exception.
    if (index < 0)
        throw std::out_of_range("favorite index");
    return m_Favorites.at(static_cast<std::size_t>(index));
}

morvek::CFavoriteSetting* CFavoriteSettingManager::FindFavoriteSetting(std::string_view name) {
    const int index = FindFavoriteSettingIndex(name);
    // The pointer stays valid only until m_Favorites is changed.
    return index < 0 ? nullptr : &m_Favorites[static_cast<std::size_t>(index)];
}

int CFavoriteSettingManager::FindFavoriteSettingIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_Favorites.size(); ++i)
        if (m_Favorites[i].m_Name.View() == name)
            return static_cast<int>(i);
    return -1;
}

int CFavoriteSettingManager::FindFavoriteFileIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_Favorites.size(); ++i)
        if (favorites::IsSameFavoriteName(m_Favorites[i].m_Name.View(), name))
            return static_cast<int>(i);
    return -1;
}

int CFavoriteSettingManager::AddFavoriteSetting(const ::CFavoriteSetting& favorite) {
    // Appending may move the vector's storage, which invalidates earlier references from
    // GetFavoriteSetting and pointers from FindFavoriteSetting. Returns the new favorite's index.
    m_Favorites.emplace_back(favorite);
    return static_cast<int>(m_Favorites.size()) - 1;
}

void CFavoriteSettingManager::SetFavoriteSettingList(const ::CFavoriteSetting* favorites, std::size_t count) {
    // A null array leaves the list unchanged; otherwise the list is replaced by count copies.
    if (!favorites)
        return;
    m_Favorites.clear();
    for (std::size_t i = 0; i < count; ++i)
        m_Favorites.emplace_back(favorites[i]);
}

int CFavoriteSettingManager::SaveFavoriteSetting(int index, bool moveIntoFavoriteFolder) {
    // Returns 1 whatever WriteFavoriteFile reports; a bad index throws.
    WriteFavoriteFile(GetFavoriteSetting(index), m_OptionKeys, moveIntoFavoriteFolder);
    return 1;
}

void CFavoriteSettingManager::DeleteFavoriteSettingFile(const ::CFavoriteSetting& favorite,
                                                        bool onlyInsideFavoriteFolder) {
    DeleteFavoriteFile(favorite, onlyInsideFavoriteFolder);
}

int CFavoriteSettingManager::IsModified(int index) {
    // Reads the session first so the comparison uses the live values. An index below 0 compares
    // with the standard settings, and the result is 1 when the two differ.
    m_Current.ReadFromSession();
    const ddb::CPrintOption& other =
        index >= 0 ? GetFavoriteSetting(index).m_PrintOption : m_Default.m_PrintOption;
    return CompareSettings(m_Current.m_PrintOption, other);
}

int CFavoriteSettingManager::CompareSettings(const ddb::CPrintOption& a, const ddb::CPrintOption& b) const {
    // Both texts are built over m_OptionKeys minus the keys kept out of files, so options outside
    // that list never count as changes.
    return ComparisonText(a, m_OptionKeys) != ComparisonText(b, m_OptionKeys) ? 1 : 0;
}
