// The favorites exports of MorvekUI.dll: thin shells over the favorites entry, under the decorated names of
// exactly these declarations, which the user-interface plug-in looks up.
#include "settingsui/FavoriteExports.h"

// The two arrays live in the library between calls: FavoriteSummary hands them to the favorites
// entry and takes back what it leaves, and DeleteMember frees them.
__declspec(dllexport) CFavoriteSetting* g_FavoriteList = nullptr;
__declspec(dllexport) CFavoriteSetting* g_FavoriteDelList = nullptr;

__declspec(dllexport) int FavoriteSummary(void* favorites, int* favoriteCount, ddb::CPrintOption* current,
                                          ddb::CPrintOption* defaults, char* driverDir, char* favoriteDir,
                                          void* deleted, int* deletedCount, char* profileFile, HWND parent,
                                          HWND notifyWnd) {
    // The entry may replace either array, so both are copied back afterwards, whatever result it
    // returns.
    settingsui::FavoriteArrays arrays{g_FavoriteList, g_FavoriteDelList};
    const int result =
        settingsui::RunFavoriteSummary({favorites, favoriteCount, current, defaults, driverDir, favoriteDir,
                                        deleted, deletedCount, profileFile, parent, notifyWnd},
                                       arrays);
    g_FavoriteList = arrays.list;
    g_FavoriteDelList = arrays.deleted;
    return result;
}

// Frees both arrays through the entry and keeps what it leaves in the globals, so the next
// FavoriteSummary starts from that state.
__declspec(dllexport) void DeleteMember() {
    settingsui::FavoriteArrays arrays{g_FavoriteList, g_FavoriteDelList};
    settingsui::FreeFavoriteArrays(arrays);
    g_FavoriteList = arrays.list;
    g_FavoriteDelList = arrays.deleted;
}
