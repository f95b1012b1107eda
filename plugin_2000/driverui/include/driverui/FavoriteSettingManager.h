#pragma once
// The plug-in's presets: the current settings, the standard settings from the defaults file beside the
// driver, the favorites of the favorite folder and the option keys favorites store. One instance per process
// (one document-properties page at a time), used on the page's thread only.
//
// Files go through the one favorites reader and writer of the system (favorites/FavoriteFile.h): the
// authentication settings are never written, and files from elsewhere are read within its limits. A
// favorite's name becomes its file name; a file is read, written or deleted only for a name a favorite may
// carry (favorites/FavoriteName.h: nothing that leaves the favorite folder or opens a device).
#include "driverui/FavoriteSetting.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Line 2 of the plug-in's favorites.
inline constexpr std::int32_t kFavoriteFormatNumber = 15;

// The file functions, each on one favorite; the path is the favorite's folder, a separator, its name and
// the favorites extension.
int ReadFavoriteFile(::CFavoriteSetting& favorite);
int WriteFavoriteFile(::CFavoriteSetting& favorite, const std::vector<std::string>& keys,
                      bool moveIntoFavoriteFolder);
void DeleteFavoriteFile(const ::CFavoriteSetting& favorite, bool onlyInsideFavoriteFolder);
// The names of the favorites in the favorite folder (name at most 27 bytes, readable, line 2 reading 15),
// in the order in which the Windows file system lists them (upper-cased UTF-16 code units). 0 when the
// folder cannot be listed.
int EnumFavoriteFiles(std::vector<std::string>& names);

class CFavoriteSettingManager {
public:
    static CFavoriteSettingManager* GetInstance();
    static CFavoriteSettingManager* CreateInstance(const std::string& defaultsPath);
    static void DeleteInstance();

    // The option keys favorites store and presets are compared over: those of the list that the plug-in
    // carries between the settings and the job (IsCarriedOptionKey); the others never reach the session, so
    // they would only hold what the session never filled.
    void SetOptionKeyList(const char* const* keys, int count);
    // Reads the standard settings from the defaults file, writes their keyword values as the session's
    // defaults and puts them into the current settings under what the session holds (the options it does not
    // carry keep the standard values). 0, changing nothing, when the file cannot be read.
    int LoadDefaultSetting(const std::string& path);
    bool DefaultsLoaded() const noexcept { return m_DefaultsLoaded; }
    // The page information gave the page no option keys, so the defaults file was not read.
    void NoteNoOptionKeys() noexcept { m_NoOptionKeys = true; }
    // True once, the first time it is asked while the standard settings could not be read: the user is told
    // that then, once, with the message StandardSettingsMissingMessage names (a string id).
    bool TakeDefaultsUnreadNotice();
    unsigned StandardSettingsMissingMessage() const noexcept;
    void ResetToDefault();
    // Makes preset `index` the current settings and writes them to the session: favorite number index
    // (std::out_of_range outside the list), the standard settings for a negative index. The options the
    // session does not carry stand at the standard settings afterwards, as at opening: what the window shows
    // of them (disabled) is what the job gets, whatever a favorite's file holds for them. The authentication
    // settings stay as the session has them with every preset; the passwords stay with a favorite (whose file
    // never holds one) and are the standard settings' own (those of the defaults file as read: a file's
    // password is never taken over, so empty) with the standard settings. False, changing nothing, for the
    // standard settings when the defaults file could not be read (they would set every option to 0).
    bool ApplyPreset(int index);
    int LoadFavoriteSettingList();
    int GetFavoriteSettingListCount() const noexcept { return static_cast<int>(m_Favorites.size()); }
    // Throws std::out_of_range for an index outside the list.
    morvek::CFavoriteSetting& GetFavoriteSetting(int index);
    morvek::CFavoriteSetting* FindFavoriteSetting(std::string_view name);
    int FindFavoriteSettingIndex(std::string_view name) const;
    // The index of the favorite whose file `name` names (equal but for letter case, as the file system
    // compares names), or -1.
    int FindFavoriteFileIndex(std::string_view name) const;
    int AddFavoriteSetting(const ::CFavoriteSetting& favorite);
    void SetFavoriteSettingList(const ::CFavoriteSetting* favorites, std::size_t count);
    // Writes favorite number index (std::out_of_range outside the list); 1 whatever the write gave.
    int SaveFavoriteSetting(int index, bool moveIntoFavoriteFolder);
    void DeleteFavoriteSettingFile(const ::CFavoriteSetting& favorite, bool onlyInsideFavoriteFolder);
    // 1 when the current settings (refreshed from the session) differ from favorite number index, or from
    // the standard settings for a negative index, in the favorites text form.
    int IsModified(int index);
    // 1 when the two differ in the favorites text form over the option keys (the authentication settings,
    // which every preset keeps from the session, and the passwords, which no preset holds, left out), else 0.
    int CompareSettings(const ddb::CPrintOption& a, const ddb::CPrintOption& b) const;

    const std::vector<std::string>& OptionKeys() const noexcept { return m_OptionKeys; }

    CCurrentSetting m_Current;
    CDefaultSetting m_Default;
    std::vector<morvek::CFavoriteSetting> m_Favorites;
    std::vector<std::string> m_OptionKeys;

private:
    // The current settings: the session's values of what it carries, the standard settings for the rest.
    void ReadCurrentOverStandard();

    bool m_DefaultsLoaded = false;
    bool m_DefaultsUnreadTold = false;
    bool m_NoOptionKeys = false;
};
