#pragma once
// The favorites entry of the settings library: the user-interface plug-in hands its favorites in, the user
// reviews, renames, comments, deletes, imports and exports them in the favorites summary window, and on OK
// the library hands the edited list and the deleted favorites back as two arrays of its own.
//
// Exported names (C++ decorated names of exactly these declarations, which the plug-in looks up):
//   int FavoriteSummary(void*, int*, ddb::CPrintOption*, ddb::CPrintOption*, char*, char*, void*, int*,
//                       char*, HWND, HWND);
//   void DeleteMember();
//   CFavoriteSetting* g_FavoriteList;
//   CFavoriteSetting* g_FavoriteDelList;
// An array behind g_FavoriteList / g_FavoriteDelList is one array allocation of this library (new[] with its
// element count kept by the allocation); the caller copies what it keeps and calls DeleteMember, which frees
// both arrays exactly once. Elements are FavoriteRecords (CFavoriteSetting, 19,904 bytes each).
#include "optionmodel/SettingHolders.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Asks the notification window for extra tree lines: wParam = FavoriteLinesQuery*, lParam = 0; sent.
inline constexpr UINT UM_QUERYFAVORITELINES = WM_USER + 100;

// One extra line of the settings tree, supplied by the notification window.
struct FavoriteTreeLine {
    std::uint32_t level; // 0 = top level
    std::uint8_t m_Reserved4[4];
    char text[260];    // zero-terminated
    std::int32_t mark; // 1 = a changed line
};
static_assert(sizeof(FavoriteTreeLine) == 272);
static_assert(offsetof(FavoriteTreeLine, text) == 8 && offsetof(FavoriteTreeLine, mark) == 268);

// What the summary asks the notification window for the selected entry.
struct FavoriteLinesQuery {
    std::int32_t kind; // 0 the standard entry, 1 the current settings, 2 a favorite
    std::uint8_t m_Reserved4[4];
    const char* name;   // the favorite's name (kind 2), else null
    std::int32_t count; // lines the receiver supplies; 0 before sending
    std::uint8_t m_Reserved20[4];
    const FavoriteTreeLine* lines; // the receiver's lines, read only until the message returns
};
static_assert(sizeof(void*) != 8 || sizeof(FavoriteLinesQuery) == 32);
static_assert(sizeof(void*) != 8 ||
              (offsetof(FavoriteLinesQuery, name) == 8 && offsetof(FavoriteLinesQuery, count) == 16 &&
               offsetof(FavoriteLinesQuery, lines) == 24));

namespace settingsui {

// The two arrays that a confirmed summary hands back, and their owner: made with new[] and freed with
// delete[] by this library only.
struct FavoriteArrays {
    CFavoriteSetting* list = nullptr;
    CFavoriteSetting* deleted = nullptr;
};

// The arguments of the favorites entry, checked and taken as texts.
struct FavoriteSummaryRequest {
    const void* favorites = nullptr; // favoriteCount consecutive FavoriteRecords, or null
    int* favoriteCount = nullptr;
    const ddb::CPrintOption* current = nullptr;
    const ddb::CPrintOption* defaults = nullptr;
    const char* driverDir = nullptr;
    const char* favoriteDir = nullptr; // a text, or a string id (a value up to 0xFFFF)
    const void* deleted = nullptr;
    int* deletedCount = nullptr;
    const char* profileFile = nullptr; // a text, or a string id
    HWND parent = nullptr;
    HWND notifyWnd = nullptr;
};

// The whole entry over the given arrays: 1 when the window ended with OK (the old arrays freed, new ones
// made, both counts written), else 0 with arrays and counts untouched. Refuses (0, no window) a null count,
// current or defaults pointer, and a driver folder from which no page-information key can be built.
int RunFavoriteSummary(const FavoriteSummaryRequest& request, FavoriteArrays& arrays);
// Frees both arrays (when there are any) and clears the pointers.
void FreeFavoriteArrays(FavoriteArrays& arrays);

// A text argument that may be a string id: a value above 0xFFFF is a zero-terminated text, a smaller
// non-zero value the text of that string of the resource module, null the empty text.
std::string TextOrStringId(const char* argument);

// Copies of count consecutive FavoriteRecords at records (none when records is null or count < 1).
std::vector<CFavoriteSetting> CopyFavoriteRecords(const void* records, int count);

} // namespace settingsui
