/*
 * Keeps a mutex-guarded registry of compiled-in string tables, used as resource modules. A module
 * handle is a StringModule pointer. LoadResourceModule finds a table by its file name, and
 * LoadResString binary-searches that table by id.
 */
#include "platform/Strings.h"

#include "platform/Files.h"
#include "platform/Process.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <vector>

namespace platform {

namespace {
struct Registry {
    std::mutex mutex;
    std::vector<const StringModule*> modules;
    const StringModule* own = nullptr;
};
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}
bool SameFileName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}
} // namespace

// Tables are appended in order, and a later table marked own replaces the earlier one.
void RegisterNativeStringModule(const StringModule* module, bool own) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.modules.push_back(module);
    if (own)
        registry.own = module;
}

ResourceModule GetOwnResourceModule() {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.own;
}

std::string LoadResString(ResourceModule module, unsigned id) {
    if (module == nullptr)
        return {};
    const auto* table = static_cast<const StringModule*>(module);
    const StringEntry* end = table->entries + table->count;
    // lower_bound needs the entries sorted by ascending id. An id that is not present gives an
    // empty string.
    const StringEntry* found =
        std::lower_bound(table->entries, end, id, [](const StringEntry& e, unsigned key) { return e.id < key; });
    if (found == end || found->id != id)
        return {};
    return std::string(found->text, found->length);
}

ResourceModule LoadResourceModule(const std::string& path) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    // Only the name parts are compared, without regard to ASCII case, and the first registered
    // match wins. So "C:\x\TOOLENU.DLL" finds a table named "toolenu.dll".
    for (const StringModule* module : registry.modules)
        if (SameFileName(FileNameOf(module->fileName), FileNameOf(path)))
            return module;
    return nullptr;
}

// The registry keeps every module, so releasing one does nothing.
void FreeResourceModule(ResourceModule) {}

std::string GetResourceModuleFileName(ResourceModule module) {
    if (module == nullptr)
        return {};
    // The own table reports the program's path rather than its stored file name.
    if (module == GetOwnResourceModule())
        return GetOwnModulePath();
    return static_cast<const StringModule*>(module)->fileName;
}

} // namespace platform
