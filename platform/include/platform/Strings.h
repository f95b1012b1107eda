#pragma once
// String-table resources. Every user-visible text of the system is a string-table entry asked for by its id
// from the current resource module: on Windows a module handle (the settings library itself or its English
// resource module); natively a table generated from the same resource sources.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Opaque module handle: an HMODULE on Windows, a generated table natively. Null means "no module".
using ResourceModule = const void*;

// One entry of a generated native string table (texts already in the process code page).
struct StringEntry {
    unsigned id;
    const char* text;
    unsigned length;
};
struct StringModule {
    const char* fileName; // the module file this table stands for, e.g. "MorvekUIENU.dll"
    const StringEntry* entries; // sorted by id
    std::size_t count;
};

// The module whose string table the binary carries itself (the DLL or program the caller is linked into).
ResourceModule GetOwnResourceModule();
// The module that LoadResString reads. Starts as GetOwnResourceModule().
void SetResourceInstance(ResourceModule module);
ResourceModule GetResourceInstance();

// The entry `id` of the current resource module, or of `module`, as process code-page bytes; the empty text
// when the module or the entry is missing.
std::string LoadResString(unsigned id);
std::string LoadResString(ResourceModule module, unsigned id);

// Loads a resource-only module by path (Windows: as a data file; natively: a registered table with the same
// file name). Null when it cannot be had. FreeResourceModule releases a loaded module.
ResourceModule LoadResourceModule(const std::string& path);
void FreeResourceModule(ResourceModule module);
// The file name of a module (full path on Windows; natively the file the table stands for); for the binary's
// own module the own module path (GetOwnModulePath). Empty for a null module or when it cannot be read.
std::string GetResourceModuleFileName(ResourceModule module);

// "…\MorvekUI.dll" -> "…\MorvekUIENU.dll": the file path with its extension replaced by "ENU.dll".
std::string AppendResourceModuleSuffix(std::string_view modulePath);

// Native tables register themselves at start-up (generated code); `own` marks the binary's own table.
void RegisterNativeStringModule(const StringModule* module, bool own);

} // namespace platform
