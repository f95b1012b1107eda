#pragma once
// Texts between the process ANSI code page (the system's byte strings) and UTF-16 (the wide interfaces of the
// platform). Windows builds only. A character the code page cannot hold becomes the code page's default
// character; an embedded zero is kept as it is.
#include <string>
#include <string_view>

namespace platform {

std::wstring ToWide(std::string_view ansi);
std::string ToAnsi(std::wstring_view wide);

} // namespace platform
