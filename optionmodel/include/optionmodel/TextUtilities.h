#pragma once
// Text and path helpers shared by the settings library: escaped-token splitting of caption paths and list
// cells, paths beside the host program, and the language suffix of file names. Texts are process code-page
// bytes; every search is double-byte aware.
#include <string>
#include <string_view>

// Takes the first token off text, which keeps what follows the token's separator. Separators at the start of
// text are dropped first. The token ends at the first separator that is not preceded by an odd number of
// backslashes (single-byte backslashes; a trail byte 0x5C of a double-byte character is no backslash); in the
// token a backslash followed by the separator becomes the separator and then two backslashes become one.
// Without such a separator the token is the whole text and text becomes empty; an empty text (or an empty
// separator) gives the whole text as the token.
std::string SplitEscapedToken(std::string& text, std::string_view separator);

// The drive and folder of the host program's executable followed by name; empty when the executable's path
// cannot be read.
std::string GetHostModulePath(std::string_view name);

// When the current resource module is not the library's own module and its base name is the library's base
// name plus a suffix (the English module "MorvekUIENU" beside "MorvekUI" adds "ENU"; both names in their long
// form, however either module was loaded), appends that suffix to the base name of path, keeping its drive,
// folder and extension. Every other case (own module, no module,
// names that cannot be read, a path without a base name, no common beginning, a base name that would exceed
// 255 bytes) leaves path unchanged.
void AppendResourceModuleSuffix(std::string& path);
