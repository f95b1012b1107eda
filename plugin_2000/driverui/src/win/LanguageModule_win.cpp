/*
 * Finds and loads the language resource DLL beside the plug-in module, chosen from the user and
 * system UI languages, and loads strings from it. When no such DLL is loaded, strings come from
 * the plug-in itself. LoadLanguageResource and FreeLanguageResource must be called in pairs: a
 * shared count loads the DLL for the first user and frees it after the last.
 */
#include "driverui/LanguageModule.h"

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <atomic>
#include <cstdio>
#include <mutex>

// __ImageBase is the linker's header of this module, so its address serves as the module's
// HINSTANCE until SetPluginInstance sets another.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

constexpr unsigned kWarningCaptionId = IDS_WARNING_CAPTION;
// The caption is cut to at most 30 bytes.
constexpr std::size_t kWarningCaptionSize = 31;
constexpr LCID kSystemDefaultLocale = 0x0800;
constexpr LANGID kEnglishUnitedStates = 1033;

HINSTANCE g_PluginInstance = reinterpret_cast<HINSTANCE>(&__ImageBase);
// Plug-in objects are made and released on any thread: the count is atomic, and the first and last users load
// and free the module under the lock, so no user ever sees the module of another's half-done change.
std::atomic<HMODULE> g_LanguageModule{nullptr};
std::atomic<int> g_LanguageRefCount{0};
std::mutex g_LanguageMutex;

// Maps a language to the default locale of its primary language, with the sublanguage made neutral
// and then converted.
LCID PrimaryLocale(LANGID language) {
    return ::ConvertDefaultLocale(
        MAKELCID(MAKELANGID(PRIMARYLANGID(language), SUBLANG_NEUTRAL), SORT_DEFAULT));
}

} // namespace

LanguageEnvironment CurrentLanguageEnvironment() {
    return LanguageEnvironment{platform::GetAnsiCodePage(), ::GetUserDefaultUILanguage(),
                               ::GetSystemDefaultUILanguage()};
}

void SetPluginInstance(HINSTANCE instance) {
    g_PluginInstance = instance;
}
HINSTANCE GetPluginInstance() {
    return g_PluginInstance;
}

HMODULE LoadLanguageDLLByLocale(const std::string& pattern, LCID locale) {
    char abbreviation[16] = {};
    // The system-default locale uses the abbreviation "LOC". Any other locale uses its
    // LOCALE_SABBREVLANGNAME, and a missing or empty abbreviation loads nothing.
    if (locale == kSystemDefaultLocale) {
        std::snprintf(abbreviation, sizeof abbreviation, "LOC");
    } else if (::GetLocaleInfoA(locale, LOCALE_SABBREVLANGNAME, abbreviation, sizeof abbreviation) == 0 ||
               abbreviation[0] == '\0') {
        return nullptr;
    }
    char path[272] = {};
    // The pattern takes the abbreviation in its single %s. A path that would not fit in 272 bytes
    // loads nothing rather than being truncated.
    const int length = std::snprintf(path, sizeof path, pattern.c_str(), abbreviation);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof path)
        return nullptr;
    return ::LoadLibraryA(path);
}

HMODULE LoadLanguageDLLByUILanguage(const std::string& pattern, const LanguageEnvironment& environment) {
    // With ANSI code page 932, no language DLL is tried.
    if (environment.AnsiCodePage == 932)
        return nullptr;
    // Tried in order, and the first DLL that loads wins: user UI language, its primary-language
    // default, system UI language, its primary-language default, then the "LOC" file.
    const LCID candidates[] = {MAKELCID(environment.UserUiLanguage, SORT_DEFAULT),
                               PrimaryLocale(environment.UserUiLanguage),
                               MAKELCID(environment.SystemUiLanguage, SORT_DEFAULT),
                               PrimaryLocale(environment.SystemUiLanguage), kSystemDefaultLocale};
    for (const LCID locale : candidates)
        if (HMODULE module = LoadLanguageDLLByLocale(pattern, locale))
            return module;
    // If none loaded, the US English file is tried last, unless the user's UI primary language is
    // Japanese.
    if (PRIMARYLANGID(environment.UserUiLanguage) != LANG_JAPANESE)
        return LoadLanguageDLLByLocale(pattern, MAKELCID(kEnglishUnitedStates, SORT_DEFAULT));
    return nullptr;
}

HMODULE LoadLanguageDLL(HMODULE module, const LanguageEnvironment& environment) {
    char path[MAX_PATH] = {};
    // A zero length, or one that fills MAX_PATH (a possibly truncated path), loads nothing.
    const DWORD length = ::GetModuleFileNameA(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    const std::string file(path, length);
    // The abbreviation goes directly after the module's base name in its own folder; for example,
    // with "ENU" the file is the folder, the base name, "ENU.dll".
    const std::string pattern = platform::FolderPartOf(file) + platform::BaseNameOf(file);
    // The path becomes a format: a '%' of the path itself must stay a '%'.
    std::string format;
    for (const char c : pattern)
        format += c == '%' ? std::string("%%") : std::string(1, c);
    return LoadLanguageDLLByUILanguage(format + "%s.dll", environment);
}

HINSTANCE GetResourceHandle() {
    const HMODULE module = g_LanguageModule.load();
    // Falls back to the plug-in module while no language DLL is loaded.
    return module ? module : g_PluginInstance;
}

std::string LoadPluginText(UINT id, int size) {
    std::string text(static_cast<std::size_t>(size), '\0');
    // LoadStringA copies at most size-1 characters and returns the count. A missing string gives 0
    // and so an empty result.
    const int length = ::LoadStringA(GetResourceHandle(), id, text.data(), size);
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

HINSTANCE LoadLanguageResource() {
    std::lock_guard lock(g_LanguageMutex);
    // Only the first user loads the DLL. Every call adds one and points the platform's resource
    // instance at the current handle.
    if (g_LanguageRefCount.load() <= 0)
        g_LanguageModule = LoadLanguageDLL(g_PluginInstance, CurrentLanguageEnvironment());
    ++g_LanguageRefCount;
    platform::SetResourceInstance(GetResourceHandle());
    return GetResourceHandle();
}

int FreeLanguageResource() {
    std::lock_guard lock(g_LanguageMutex);
    const int before = g_LanguageRefCount--;
    // A count that was 1 or less frees the DLL and resets the count to 0, so extra calls never
    // leave it negative. It also points resources back at the plug-in and returns 0. Otherwise the
    // remaining count is returned.
    if (before <= 1) {
        if (const HMODULE module = g_LanguageModule.exchange(nullptr))
            ::FreeLibrary(module);
        g_LanguageRefCount = 0;
        platform::SetResourceInstance(g_PluginInstance);
        return 0;
    }
    return g_LanguageRefCount.load();
}

const char* GetWarningCaption() {
    // Loaded once on the first call and cut to fit. Later changes of the language module do not
    // change it.
    static const std::string caption = [] {
        const std::string text = platform::LoadResString(kWarningCaptionId);
        return text.substr(0, platform::FitBytes(text, kWarningCaptionSize - 1));
    }();
    return caption.c_str();
}
