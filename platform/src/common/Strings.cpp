#include "platform/Strings.h"

#include "platform/CodePage.h"

namespace platform {

namespace {
ResourceModule g_ResourceInstance = nullptr;
bool g_ResourceInstanceSet = false;
} // namespace

void SetResourceInstance(ResourceModule module) {
    g_ResourceInstance = module;
    g_ResourceInstanceSet = true;
}

ResourceModule GetResourceInstance() { return g_ResourceInstanceSet ? g_ResourceInstance : GetOwnResourceModule(); }

std::string LoadResString(unsigned id) { return LoadResString(GetResourceInstance(), id); }

std::string AppendResourceModuleSuffix(std::string_view modulePath) {
    const std::size_t slash = modulePath.find_last_of("\\/");
    const std::size_t dot = modulePath.find_last_of('.');
    const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    std::string result(hasExtension ? modulePath.substr(0, dot) : modulePath);
    result += "ENU.dll";
    return result;
}

} // namespace platform
