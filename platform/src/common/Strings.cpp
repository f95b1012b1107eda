/*
 * Chooses the module that resource strings are loaded from.
 */
#include "platform/Strings.h"

#include "platform/Files.h"

namespace platform {

namespace {
ResourceModule g_ResourceInstance = nullptr;
// This flag keeps an explicitly set null module from falling back to the own module.
bool g_ResourceInstanceSet = false;
} // namespace

void SetResourceInstance(ResourceModule module) {
    g_ResourceInstance = module;
    g_ResourceInstanceSet = true;
}

ResourceModule GetResourceInstance() { return g_ResourceInstanceSet ? g_ResourceInstance : GetOwnResourceModule(); }

std::string LoadResString(unsigned id) { return LoadResString(GetResourceInstance(), id); }

std::string AppendResourceModuleSuffix(std::string_view modulePath) {
    // For example, "C:\app\tool.dll" becomes "C:\app\toolENU.dll".
    return FolderPartOf(modulePath) + BaseNameOf(modulePath) + "ENU.dll";
}

} // namespace platform
